/* The pack catalogue's stored statements and texts: the folders, the packs of a folder
   (all of them at the top folder) and the price variants of a pack. */
insert into DIC_FT_PACK_GRP (ID, PARENT_ID, NAME) values (0, null, 'Абонементи');
commit;

delete from SYS_SQL where FORM_NAME = 'fDIC_FT_PACK';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_FT_PACK_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frTree', 2,
'insert into DIC_FT_PACK_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frTree', 3,
'update DIC_FT_PACK_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frTree', 4,
'delete from DIC_FT_PACK_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_FT_PACK_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frMaster', 1,
'select P.ID, P.GRP_ID, P.NAME, P.IS_ACTIVE, P.DAYS_OF_WEEK, P.TIME_FROM, P.TIME_TO, P.FISCAL_GROUP, P.CODE, P.CLASSIFIER_UKTZED_ID from DIC_FT_PACK P where coalesce(P.GRP_ID, 0) = :ID or :ID = 0 order by P.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frMaster', 5,
'select P.ID, P.GRP_ID, P.NAME, P.IS_ACTIVE, P.DAYS_OF_WEEK, P.TIME_FROM, P.TIME_TO, P.FISCAL_GROUP, P.CODE, P.CLASSIFIER_UKTZED_ID from DIC_FT_PACK P where P.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frMaster', 2,
'insert into DIC_FT_PACK (ID, GRP_ID, NAME, IS_ACTIVE, DAYS_OF_WEEK, TIME_FROM, TIME_TO, FISCAL_GROUP, CODE, CLASSIFIER_UKTZED_ID) values (:ID, :GRP_ID, :NAME, coalesce(:IS_ACTIVE, 0), coalesce(:DAYS_OF_WEEK, 127), :TIME_FROM, :TIME_TO, coalesce(:FISCAL_GROUP, 0), :CODE, :CLASSIFIER_UKTZED_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frMaster', 3,
'update DIC_FT_PACK set GRP_ID = :GRP_ID, NAME = :NAME, IS_ACTIVE = coalesce(:IS_ACTIVE, 0), DAYS_OF_WEEK = coalesce(:DAYS_OF_WEEK, 127), TIME_FROM = :TIME_FROM, TIME_TO = :TIME_TO, FISCAL_GROUP = coalesce(:FISCAL_GROUP, 0), CODE = :CODE, CLASSIFIER_UKTZED_ID = :CLASSIFIER_UKTZED_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frMaster', 4,
'delete from DIC_FT_PACK where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frDetail', 1,
'select D.ID, D.HD_ID, D.NAME, D.PRICE, D.DAYS_CNT, D.VISIT_CNT, D.CLIENT_CNT, D.MIN_STOP, D.MAX_STOP, D.PACK_DURATION, D.GOODS_ID, D.IS_WRITE_OFF_GOODS_BY_END, G.NAME as GOODS from DIC_FT_PACK_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.HD_ID = :ID order by D.PRICE, D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frDetail', 5,
'select D.ID, D.HD_ID, D.NAME, D.PRICE, D.DAYS_CNT, D.VISIT_CNT, D.CLIENT_CNT, D.MIN_STOP, D.MAX_STOP, D.PACK_DURATION, D.GOODS_ID, D.IS_WRITE_OFF_GOODS_BY_END, G.NAME as GOODS from DIC_FT_PACK_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frDetail', 2,
'insert into DIC_FT_PACK_DT (ID, HD_ID, NAME, PRICE, DAYS_CNT, VISIT_CNT, CLIENT_CNT, MIN_STOP, MAX_STOP, PACK_DURATION, GOODS_ID, IS_WRITE_OFF_GOODS_BY_END) values (:ID, :HD_ID, :NAME, coalesce(:PRICE, 0), maxvalue(coalesce(:DAYS_CNT, 1), 1), :VISIT_CNT, maxvalue(coalesce(:CLIENT_CNT, 1), 1), coalesce(:MIN_STOP, 0), coalesce(:MAX_STOP, 0), :PACK_DURATION, :GOODS_ID, coalesce(:IS_WRITE_OFF_GOODS_BY_END, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frDetail', 3,
'update DIC_FT_PACK_DT set NAME = :NAME, PRICE = coalesce(:PRICE, 0), DAYS_CNT = maxvalue(coalesce(:DAYS_CNT, 1), 1), VISIT_CNT = :VISIT_CNT, CLIENT_CNT = maxvalue(coalesce(:CLIENT_CNT, 1), 1), MIN_STOP = coalesce(:MIN_STOP, 0), MAX_STOP = coalesce(:MAX_STOP, 0), PACK_DURATION = :PACK_DURATION, GOODS_ID = :GOODS_ID, IS_WRITE_OFF_GOODS_BY_END = coalesce(:IS_WRITE_OFF_GOODS_BY_END, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_FT_PACK', 'frDetail', 4,
'delete from DIC_FT_PACK_DT where ID = :OLD_ID');
commit;

execute procedure LNG_TEXT_SET('fDIC_FT_PACK', 'fDIC_FT_PACK', 'Абонементи', 'Fitness packs');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK', 'acMoveUp', 'Межу вгору', 'Border up');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK', 'acMoveDown', 'Межу вниз', 'Border down');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'IS_ACTIVE', 'Діючий', 'Active');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'DAYS_OF_WEEK', 'Дні тижня', 'Days of week');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'TIME_FROM', 'З', 'From');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'TIME_TO', 'До', 'To');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'FISCAL_GROUP', 'Податкова група', 'Tax group');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'CODE', 'Код', 'Code');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'GRP_ID', 'Папка', 'Folder', 0);
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frMaster', 'CLASSIFIER_UKTZED_ID', 'Класифікатор', 'Classifier', 0);
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'DAYS_CNT', 'Днів', 'Days');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'VISIT_CNT', 'Відвідувань', 'Visits');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'CLIENT_CNT', 'Клієнтів', 'Clients');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'MIN_STOP', 'Мін. зупинка', 'Least stop');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'MAX_STOP', 'Макс. зупинка', 'Longest stop');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'PACK_DURATION', 'Тривалість', 'Duration');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'GOODS', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'HD_ID', 'Абонемент', 'Pack', 0);
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'GOODS_ID', 'Код товару', 'Goods id', 0);
execute procedure LNG_COLUMN_SET('fDIC_FT_PACK', 'frDetail', 'IS_WRITE_OFF_GOODS_BY_END', 'Списати в кінці', 'Write off at the end', 0);
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'fDIC_FT_PACK_EDITOR', 'Абонемент', 'Pack');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'tsGeneral', 'Загальні', 'General');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'tsFiscal', 'Фіскальні параметри', 'Fiscal options');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'chIS_ACTIVE', 'Діючий', 'Active');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'lTIME_FROM', 'Діє з', 'Valid from');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'lTIME_TO', 'Діє до', 'Valid to');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'lDAYS_OF_WEEK', 'Дні тижня', 'Days of week');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'lFISCAL_GROUP', 'Податкова група', 'Tax group');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_EDITOR', 'lCODE', 'Код класифікатора', 'Classifier code');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'fDIC_FT_PACK_DT_EDITOR', 'Варіант ціни', 'Price variant');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'lDAYS_CNT', 'Днів', 'Days');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'lVISIT_CNT', 'Відвідувань', 'Visits');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'lCLIENT_CNT', 'Клієнтів', 'Clients');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'lMIN_STOP', 'Мін. зупинка, днів', 'Least stop, days');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'lMAX_STOP', 'Макс. зупинка, днів', 'Longest stop, days');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'lPACK_DURATION', 'Тривалість', 'Duration');
execute procedure LNG_TEXT_SET('fDIC_FT_PACK_DT_EDITOR', 'chIS_WRITE_OFF_GOODS_BY_END', 'Списати товари в кінці', 'Write off goods at the end');
commit;
