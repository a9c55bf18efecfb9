/* The tariff plan catalogue's stored statements and texts: the folders, the plans of a
   folder (all of them at the top folder), the room categories of a plan, the prices of a
   category and the lists of the editors. */
delete from SYS_SQL where FORM_NAME in ('fDIC_TARIFF_PLAN', 'fDIC_TARIFF_PLAN_DT_EDITOR', 'fDIC_TARIFF_PLAN_DT1_EDITOR');
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, coalesce(IS_FILTER, 0) as IS_FILTER from DIC_TARIFF_PLAN_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frTree', 2,
'insert into DIC_TARIFF_PLAN_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (:ID, nullif(:PARENT_ID, -1), :NAME, coalesce(:IS_FILTER, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frTree', 3,
'update DIC_TARIFF_PLAN_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frTree', 4,
'delete from DIC_TARIFF_PLAN_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, coalesce(IS_FILTER, 0) as IS_FILTER from DIC_TARIFF_PLAN_GRP where ID = :ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frMaster', 1,
'select P.ID, P.DATE_ST, P.DAYS_OF_WEEK, TP.NAME as PRICE_NAME, P.DESCR, FP.NAME as FT_PACK_NAME, TL.NAME as TL_TARIF_NAME, P.GRP_ID, P.PRICE_ID, P.FT_PACK_ID, P.TL_TARIF_ID, P.IS_OUTSIDE
   from DIC_TARIFF_PLAN P left join DIC_TYPE_PRICE TP on TP.ID = P.PRICE_ID left join DIC_FT_PACK FP on FP.ID = P.FT_PACK_ID
   left join DIC_TARIFF_PLAN_TL TL on TL.ID = P.TL_TARIF_ID
  where coalesce(P.GRP_ID, 0) = :ID or :ID = 0 order by P.DATE_ST desc, P.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frMaster', 5,
'select P.ID, P.DATE_ST, P.DAYS_OF_WEEK, TP.NAME as PRICE_NAME, P.DESCR, FP.NAME as FT_PACK_NAME, TL.NAME as TL_TARIF_NAME, P.GRP_ID, P.PRICE_ID, P.FT_PACK_ID, P.TL_TARIF_ID, P.IS_OUTSIDE
   from DIC_TARIFF_PLAN P left join DIC_TYPE_PRICE TP on TP.ID = P.PRICE_ID left join DIC_FT_PACK FP on FP.ID = P.FT_PACK_ID
   left join DIC_TARIFF_PLAN_TL TL on TL.ID = P.TL_TARIF_ID
  where P.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frMaster', 2,
'insert into DIC_TARIFF_PLAN (ID, GRP_ID, DATE_ST, DAYS_OF_WEEK, PRICE_ID, FT_PACK_ID, DESCR, TL_TARIF_ID, IS_OUTSIDE)
 values (:ID, :GRP_ID, :DATE_ST, coalesce(:DAYS_OF_WEEK, 127), :PRICE_ID, :FT_PACK_ID, :DESCR, coalesce(:TL_TARIF_ID, 0), coalesce(:IS_OUTSIDE, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frMaster', 3,
'update DIC_TARIFF_PLAN set GRP_ID = :GRP_ID, DATE_ST = :DATE_ST, DAYS_OF_WEEK = coalesce(:DAYS_OF_WEEK, 127), PRICE_ID = :PRICE_ID, FT_PACK_ID = :FT_PACK_ID,
 DESCR = :DESCR, TL_TARIF_ID = coalesce(:TL_TARIF_ID, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frMaster', 4, 'delete from DIC_TARIFF_PLAN where ID = :OLD_ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail', 1,
'select D.ID, C.NAME as CATEG_NAME, D.HD_ID, D.CATEG_ID from DIC_TARIFF_PLAN_DT D left join DIC_ROOM_CAT C on C.ID = D.CATEG_ID where D.HD_ID = :ID order by C.NAME, D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail', 5,
'select D.ID, C.NAME as CATEG_NAME, D.HD_ID, D.CATEG_ID from DIC_TARIFF_PLAN_DT D left join DIC_ROOM_CAT C on C.ID = D.CATEG_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail', 2,
'insert into DIC_TARIFF_PLAN_DT (ID, HD_ID, CATEG_ID) values (:ID, :HD_ID, :CATEG_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail', 3,
'update DIC_TARIFF_PLAN_DT set CATEG_ID = :CATEG_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail', 4, 'delete from DIC_TARIFF_PLAN_DT where ID = :OLD_ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail1', 1,
'select R.ID, R.TYPE_SETL_ID, R.TYPE_PLACE_ID, R.TYPE_CLIENT_ID, R.CNT_ADULT, R.CNT_KID, R.PRICE, R.ADDITIONAL_KID_AGE_FROM, R.ADDITIONAL_KID_AGE_TO, R.HD_ID
   from DIC_TARIFF_PLAN_DT1 R where R.HD_ID = :ID order by R.TYPE_SETL_ID, R.TYPE_PLACE_ID, R.TYPE_CLIENT_ID, R.CNT_ADULT, R.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail1', 5,
'select R.ID, R.TYPE_SETL_ID, R.TYPE_PLACE_ID, R.TYPE_CLIENT_ID, R.CNT_ADULT, R.CNT_KID, R.PRICE, R.ADDITIONAL_KID_AGE_FROM, R.ADDITIONAL_KID_AGE_TO, R.HD_ID
   from DIC_TARIFF_PLAN_DT1 R where R.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail1', 2,
'insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, TYPE_PLACE_ID, TYPE_CLIENT_ID, CNT_ADULT, CNT_KID, PRICE, ADDITIONAL_KID_AGE_FROM, ADDITIONAL_KID_AGE_TO)
 values (:ID, :HD_ID, coalesce(:TYPE_SETL_ID, 0), coalesce(:TYPE_PLACE_ID, 0), coalesce(:TYPE_CLIENT_ID, 0), coalesce(:CNT_ADULT, 0), coalesce(:CNT_KID, 0),
         coalesce(:PRICE, 0), coalesce(:ADDITIONAL_KID_AGE_FROM, 0), coalesce(:ADDITIONAL_KID_AGE_TO, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail1', 3,
'update DIC_TARIFF_PLAN_DT1 set TYPE_SETL_ID = coalesce(:TYPE_SETL_ID, 0), TYPE_PLACE_ID = coalesce(:TYPE_PLACE_ID, 0), TYPE_CLIENT_ID = coalesce(:TYPE_CLIENT_ID, 0),
 CNT_ADULT = coalesce(:CNT_ADULT, 0), CNT_KID = coalesce(:CNT_KID, 0), PRICE = coalesce(:PRICE, 0), ADDITIONAL_KID_AGE_FROM = coalesce(:ADDITIONAL_KID_AGE_FROM, 0),
 ADDITIONAL_KID_AGE_TO = coalesce(:ADDITIONAL_KID_AGE_TO, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN', 'frDetail1', 4, 'delete from DIC_TARIFF_PLAN_DT1 where ID = :OLD_ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 1,
'select T.ID, G.NAME as GOODS_NAME, T.CNT, T.HD_ID, T.GOODS_ID from DIC_TARIFF_PLAN_GOODS T left join DIC_GOODS G on G.ID = T.GOODS_ID where T.HD_ID = :ID order by G.NAME, T.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 5,
'select T.ID, G.NAME as GOODS_NAME, T.CNT, T.HD_ID, T.GOODS_ID from DIC_TARIFF_PLAN_GOODS T left join DIC_GOODS G on G.ID = T.GOODS_ID where T.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 2,
'insert into DIC_TARIFF_PLAN_GOODS (ID, HD_ID, GOODS_ID, CNT) values (:ID, :HD_ID, :GOODS_ID, coalesce(:CNT, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 3,
'update DIC_TARIFF_PLAN_GOODS set GOODS_ID = :GOODS_ID, CNT = coalesce(:CNT, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 4, 'delete from DIC_TARIFF_PLAN_GOODS where ID = :OLD_ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgShorttime', 1,
'select ID, HOURS, PRICE, HD_ID from DIC_TARIFF_PLAN_SHORT where HD_ID = :ID order by HOURS, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgShorttime', 5,
'select ID, HOURS, PRICE, HD_ID from DIC_TARIFF_PLAN_SHORT where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgShorttime', 2,
'insert into DIC_TARIFF_PLAN_SHORT (ID, HD_ID, HOURS, PRICE) values (:ID, :HD_ID, coalesce(:HOURS, 0), coalesce(:PRICE, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgShorttime', 3,
'update DIC_TARIFF_PLAN_SHORT set HOURS = coalesce(:HOURS, 0), PRICE = coalesce(:PRICE, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgShorttime', 4, 'delete from DIC_TARIFF_PLAN_SHORT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 1,
'select ID, HOURS, PRICE, IS_APPLY_SALE, HD_ID from DIC_HOTEL_SURCHARGE where HD_ID = :ID order by HOURS, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 5,
'select ID, HOURS, PRICE, IS_APPLY_SALE, HD_ID from DIC_HOTEL_SURCHARGE where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 2,
'insert into DIC_HOTEL_SURCHARGE (ID, HD_ID, HOURS, PRICE, IS_APPLY_SALE) values (:ID, :HD_ID, coalesce(:HOURS, 0), coalesce(:PRICE, 0), coalesce(:IS_APPLY_SALE, 1))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 3,
'update DIC_HOTEL_SURCHARGE set HOURS = coalesce(:HOURS, 0), PRICE = coalesce(:PRICE, 0), IS_APPLY_SALE = coalesce(:IS_APPLY_SALE, 1) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 4, 'delete from DIC_HOTEL_SURCHARGE where ID = :OLD_ID');
commit;

execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN', 'fDIC_TARIFF_PLAN', 'Тарифні плани', 'Tariff plans');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN', 'acMoveUp', 'Межу вгору', 'Border up');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN', 'acMoveDown', 'Межу вниз', 'Border down');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN', 'acTLLoadTariffs', 'Завантажити тарифи з менеджера каналів', 'Load the rate plans from the channel manager');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN', 'acTLSendTariffs', 'Надіслати ціни в менеджер каналів', 'Send the prices to the channel manager');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'DATE_ST', 'Діє з', 'Valid from');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'DAYS_OF_WEEK', 'Дні тижня', 'Days of week');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'PRICE_NAME', 'Тип цін', 'Price list');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'FT_PACK_NAME', 'Абонемент', 'Pack');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'TL_TARIF_NAME', 'Тариф менеджера каналів', 'Channel manager rate plan');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'GRP_ID', 'Папка', 'Folder', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'PRICE_ID', 'Код типу цін', 'Price list id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'FT_PACK_ID', 'Код абонемента', 'Pack id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'TL_TARIF_ID', 'Код тарифу', 'Rate plan id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frMaster', 'IS_OUTSIDE', 'З менеджера каналів', 'From the channel manager', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail', 'CATEG_NAME', 'Категорія номера', 'Room category');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail', 'HD_ID', 'Тарифний план', 'Tariff plan', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail', 'CATEG_ID', 'Код категорії', 'Category id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'TYPE_SETL_ID', 'Поселення: 0 номер, 1 місце', 'Settlement: 0 room, 1 place');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'TYPE_PLACE_ID', 'Місце: 0 основне, 1 додаткове', 'Place: 0 base, 1 additional');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'TYPE_CLIENT_ID', 'Гість: 0 дорослий, 1 дитина', 'Guest: 0 adult, 1 kid');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'CNT_ADULT', 'Дорослих', 'Adults');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'CNT_KID', 'Дітей', 'Kids');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'ADDITIONAL_KID_AGE_FROM', 'Вік дитини від', 'Kid''s age from');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'ADDITIONAL_KID_AGE_TO', 'Вік дитини до', 'Kid''s age to');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN', 'frDetail1', 'HD_ID', 'Категорія плану', 'Plan category', 0);

execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_EDITOR', 'fDIC_TARIFF_PLAN_EDITOR', 'Тарифний план', 'Tariff plan');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_EDITOR', 'lDATE_ST', 'Діє з', 'Valid from');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_EDITOR', 'lPRICE_ID', 'Тип цін', 'Price list');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_EDITOR', 'lFT_PACK_ID', 'Абонемент', 'Pack');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_EDITOR', 'lDAYS_OF_WEEK', 'Дні тижня', 'Days of week');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_EDITOR', 'lTL_TARIF_ID', 'Тариф менеджера каналів', 'Rate plan of the channel manager');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT_EDITOR', 'fDIC_TARIFF_PLAN_DT_EDITOR', 'Категорія номера тарифного плану', 'Tariff plans category of room');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT_EDITOR', 'tsGeneral', 'Загальні', 'General');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT_EDITOR', 'tsGoods', 'Товари в ціні', 'Goods in the price');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT_EDITOR', 'lCATEG_ID', 'Категорія номера', 'Room category');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 'CNT', 'Кількість', 'Quantity');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 'HD_ID', 'Категорія плану', 'Plan category', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT_EDITOR', 'frAddGoods', 'GOODS_ID', 'Код товару', 'Goods id', 0);
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'fDIC_TARIFF_PLAN_DT1_EDITOR', 'Типи місць', 'Type places');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'tsGeneral', 'Загальні', 'General');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'tsShorttime', 'Короткочасне перебування', 'Short stay');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'tsSurcharge', 'Доплати', 'Surcharges');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'lTypeSetl', 'Поселення', 'Settlement');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'gbRoom', 'Номер', 'Room');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'gbPlace', 'Місце', 'Place');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'lCNT_ADULT', 'Дорослих', 'Adults');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'lCNT_KID', 'Дітей', 'Kids');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'lTypePlace', 'Вид місця', 'Kind of place');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'lTypeClient', 'Вид гостя', 'Kind of guest');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'lKidAgeFrom', 'Вік дитини від', 'Kid''s age from');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'lKidAgeTo', 'Вік дитини до', 'Kid''s age to');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgShorttime', 'HOURS', 'Годин', 'Hours');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgShorttime', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgShorttime', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgShorttime', 'HD_ID', 'Ціна плану', 'Plan price', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 'HOURS', 'Годин', 'Hours');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 'IS_APPLY_SALE', 'Зі знижкою', 'Sale applies');
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'dbgSurcharge', 'HD_ID', 'Ціна плану', 'Plan price', 0);
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_GOODS_EDITOR', 'fDIC_TARIFF_PLAN_GOODS_EDITOR', 'Товар у ціні', 'Goods in the price');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_GOODS_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_GOODS_EDITOR', 'lCNT', 'Кількість', 'Quantity');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_SHORT_EDITOR', 'fDIC_TARIFF_PLAN_SHORT_EDITOR', 'Короткочасне перебування', 'Short stay');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_SHORT_EDITOR', 'lHOURS', 'Годин', 'Hours');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_SHORT_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_SURCHARGE_EDITOR', 'fDIC_TARIFF_PLAN_SURCHARGE_EDITOR', 'Доплата', 'Surcharge');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_SURCHARGE_EDITOR', 'lHOURS', 'Годин', 'Hours');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_SURCHARGE_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fDIC_TARIFF_PLAN_SURCHARGE_EDITOR', 'chIS_APPLY_SALE', 'Застосовувати знижку', 'Apply the sale');
execute procedure LNG_ITEMS_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'cbTypeSetl', 'номер|місце|', 'room|place|');
execute procedure LNG_ITEMS_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'cbTypePlace', 'основне|додаткове|', 'base|additional|');
execute procedure LNG_ITEMS_SET('fDIC_TARIFF_PLAN_DT1_EDITOR', 'cbTypeClient', 'дорослий|дитина|', 'Adult|Kid|');
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'Record not copied!', 'Запис не скопійовано!') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'Record not copied!', 'Record not copied!') matching (LNG_ID, MSG_ID);
commit;
