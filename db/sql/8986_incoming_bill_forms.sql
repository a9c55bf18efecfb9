/* The incoming-bill journal's stored statements, its texts and messages, and its place in
   the administrator's menu. */
delete from SYS_SQL where FORM_NAME = 'fJOR_BILL_IN';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_BILL_IN_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frTree', 2,
'insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frTree', 3,
'update JOR_BILL_IN_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frTree', 4,
'delete from JOR_BILL_IN_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_BILL_IN_GRP where ID = :ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.SUPPLIER_NUM, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, iif(H.CONTRAGENT_TYPE_ID = 1, E.CODE_NAME, O.NAME) as CONTRAGENT, H.DOC_SUM, H.SUM_WITHOUT_TAX, H.SUM_TAX, L.REST_SUM, L.PAY_TYPE, H.POSTPONEMENT, H.IS_TAX_IN, H.IS_RETURN, H.CENTER_RESPONSIBLE_ID, H.RECV_EMPLOYEE_ID, H.AF1_ID, H.ADD_ORG_ID, H.INVENTORY_ACT_ID, H.AUTOCALC_DATE_TIME, H.DESCR from Z$JOR_BILL_IN_S(:ID, :FILTER_) L join JOR_BILL_IN H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_ORG O on O.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 0 left join DIC_EMPLOYEE E on E.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 1');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.SUPPLIER_NUM, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, iif(H.CONTRAGENT_TYPE_ID = 1, E.CODE_NAME, O.NAME) as CONTRAGENT, H.DOC_SUM, H.SUM_WITHOUT_TAX, H.SUM_TAX, (select REST_SUM from JOR_BILL_IN_PAY_STATE(H.ID)) as REST_SUM, (select PAY_TYPE from JOR_BILL_IN_PAY_STATE(H.ID)) as PAY_TYPE, H.POSTPONEMENT, H.IS_TAX_IN, H.IS_RETURN, H.CENTER_RESPONSIBLE_ID, H.RECV_EMPLOYEE_ID, H.AF1_ID, H.ADD_ORG_ID, H.INVENTORY_ACT_ID, H.AUTOCALC_DATE_TIME, H.DESCR from JOR_BILL_IN H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_ORG O on O.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 0 left join DIC_EMPLOYEE E on E.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 1 where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frMaster', 2,
'insert into JOR_BILL_IN (ID, GRP_ID, NUM, SUPPLIER_NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, CENTER_RESPONSIBLE_ID, RECV_EMPLOYEE_ID, IS_TAX_IN, IS_RETURN, POSTPONEMENT, AF1_ID, ADD_ORG_ID, DESCR, CONTRAGENT_TYPE, ORG_ID, EMPLOYEE_ID) values (:ID, :GRP_ID, :NUM, :SUPPLIER_NUM, :DATE_TIME, 0, :SUBDIVISION_ID, coalesce(:CONTRAGENT_TYPE_ID, 0), :CONTRAGENT_ID, :CENTER_RESPONSIBLE_ID, :RECV_EMPLOYEE_ID, coalesce(:IS_TAX_IN, 0), coalesce(:IS_RETURN, 0), :POSTPONEMENT, :AF1_ID, :ADD_ORG_ID, :DESCR, 1, iif(:CONTRAGENT_TYPE_ID = 0, :CONTRAGENT_ID, null), :RECV_EMPLOYEE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frMaster', 3,
'update JOR_BILL_IN set GRP_ID = :GRP_ID, NUM = :NUM, SUPPLIER_NUM = :SUPPLIER_NUM, DATE_TIME = :DATE_TIME, SUBDIVISION_ID = :SUBDIVISION_ID, CONTRAGENT_TYPE_ID = coalesce(:CONTRAGENT_TYPE_ID, 0), CONTRAGENT_ID = :CONTRAGENT_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, RECV_EMPLOYEE_ID = :RECV_EMPLOYEE_ID, IS_TAX_IN = coalesce(:IS_TAX_IN, 0), IS_RETURN = coalesce(:IS_RETURN, 0), POSTPONEMENT = :POSTPONEMENT, AF1_ID = :AF1_ID, ADD_ORG_ID = :ADD_ORG_ID, DESCR = :DESCR, ORG_ID = iif(:CONTRAGENT_TYPE_ID = 0, :CONTRAGENT_ID, null), EMPLOYEE_ID = :RECV_EMPLOYEE_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frMaster', 4,
'delete from JOR_BILL_IN where ID = :OLD_ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE_WITH_TAX, D.PRICE, D.TAX, D.PRICE_BASE, D.SUM_WITH_TAX, D.ROW_SUM, D.SUM_TAX, D.SUM_BASE, D.SUM_DISC, D.OUT_PRICE, D.PERCENT, D.RECOMM_PERCENT, D.RECOMM_OUT_PRICE, D.IS_EDITED from JOR_BILL_IN_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE_WITH_TAX, D.PRICE, D.TAX, D.PRICE_BASE, D.SUM_WITH_TAX, D.ROW_SUM, D.SUM_TAX, D.SUM_BASE, D.SUM_DISC, D.OUT_PRICE, D.PERCENT, D.RECOMM_PERCENT, D.RECOMM_OUT_PRICE, D.IS_EDITED from JOR_BILL_IN_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frDetail', 2,
'insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, MAIN_VALUE, PRICE_WITH_TAX, PRICE, TAX, PRICE_BASE, SUM_WITH_TAX, ROW_SUM, SUM_TAX, SUM_BASE, SUM_DISC, OUT_PRICE, PERCENT, RECOMM_PERCENT, RECOMM_OUT_PRICE, IS_EDITED) values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, coalesce(cast(:CNT as numeric(18, 4)), 0), coalesce(cast(:CNT as numeric(18, 4)), 0), coalesce(cast(:PRICE_WITH_TAX as numeric(18, 6)), 0), coalesce(cast(:PRICE as numeric(18, 6)), 0), coalesce(cast(:TAX as numeric(18, 4)), 0), coalesce(cast(:PRICE_BASE as numeric(18, 6)), 0), coalesce(cast(:SUM_WITH_TAX as numeric(18, 4)), 0), coalesce(cast(:ROW_SUM as numeric(18, 4)), 0), coalesce(cast(:SUM_TAX as numeric(18, 4)), 0), coalesce(cast(:SUM_BASE as numeric(18, 4)), 0), coalesce(cast(:SUM_DISC as numeric(18, 4)), 0), :OUT_PRICE, :PERCENT, :RECOMM_PERCENT, :RECOMM_OUT_PRICE, coalesce(:IS_EDITED, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frDetail', 3,
'update JOR_BILL_IN_DT set GOODS_ID = :GOODS_ID, UNIT_ID = :UNIT_ID, CNT = coalesce(cast(:CNT as numeric(18, 4)), 0), MAIN_VALUE = coalesce(cast(:CNT as numeric(18, 4)), 0), PRICE_WITH_TAX = coalesce(cast(:PRICE_WITH_TAX as numeric(18, 6)), 0), PRICE = coalesce(cast(:PRICE as numeric(18, 6)), 0), TAX = coalesce(cast(:TAX as numeric(18, 4)), 0), PRICE_BASE = coalesce(cast(:PRICE_BASE as numeric(18, 6)), 0), SUM_WITH_TAX = coalesce(cast(:SUM_WITH_TAX as numeric(18, 4)), 0), ROW_SUM = coalesce(cast(:ROW_SUM as numeric(18, 4)), 0), SUM_TAX = coalesce(cast(:SUM_TAX as numeric(18, 4)), 0), SUM_BASE = coalesce(cast(:SUM_BASE as numeric(18, 4)), 0), SUM_DISC = coalesce(cast(:SUM_DISC as numeric(18, 4)), 0), OUT_PRICE = :OUT_PRICE, PERCENT = :PERCENT, RECOMM_PERCENT = :RECOMM_PERCENT, RECOMM_OUT_PRICE = :RECOMM_OUT_PRICE, IS_EDITED = coalesce(:IS_EDITED, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BILL_IN', 'frDetail', 4,
'delete from JOR_BILL_IN_DT where ID = :OLD_ID');
commit;

execute procedure LNG_MESSAGE_SET('billincntzero', 'Кількість не може дорівнювати нулю.', 'The count cannot be 0.');
execute procedure LNG_MESSAGE_SET('errorcnt', 'Неправильна кількість.', 'The count is wrong.');
execute procedure LNG_MESSAGE_SET('goodnotfoundindocument', 'Товару немає в документі (', 'The goods is not in the document (');
execute procedure LNG_MESSAGE_SET('reupallassigneddocs', 'Від накладної залежать пізніші документи. Перепровести їх?',
    'Later documents depend on the bill. Re-post them?');
execute procedure LNG_MESSAGE_SET('billinisinventory', 'Накладну створено актом інвентаризації, її не оплачують.',
    'The bill was made by an inventory act and is not paid.');
execute procedure LNG_MESSAGE_SET('biisfixed', 'Накладну проведено. Продовжити?', 'The bill is posted. Go on?');
execute procedure LNG_MESSAGE_SET('billinisposted', 'Накладну проведено: її рядки, склад і дату не змінюють.',
    'The bill is posted: its lines, stock and date do not change.');
execute procedure LNG_MESSAGE_SET('billinpostedinsert', 'Нову накладну створюють непроведеною.',
    'A new bill is made open.');
execute procedure LNG_MESSAGE_SET('billinbatchused', 'З партії накладної вже взято товар: провести її назад не можна.',
    'Goods were taken from a batch of the bill: it cannot be unposted.');
execute procedure LNG_MESSAGE_SET('billinnosubdivision', 'У накладній не вказано склад.', 'The bill names no stock.');
execute procedure LNG_MESSAGE_SET('wrongdocstate', 'Неправильний стан документа.', 'Wrong document state.');
execute procedure LNG_MESSAGE_SET('newpricedatetime', 'Нові ціни діють з', 'The new prices hold from');
execute procedure LNG_MESSAGE_SET('goodidnull', 'Не вибрано товар.', 'No goods is chosen.');

execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN', 'fJOR_BILL_IN', 'Прибуткові накладні', 'Incoming bills');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN', 'acPayCash', 'Готівкою', 'Cash');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN', 'acPayBank', 'Через банк', 'Bank');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN', 'miPay', 'Оплатити', 'Pay');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN', 'acAutoCalcOutPrices', 'Автоматичні ціни продажу', 'Automatic out prices');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN', 'acDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN', 'acScanModePosition', 'Пошук товару сканером', 'Find goods by scanner');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN', 'acScanModeIncrement', 'Додавання товару сканером', 'Add goods by scanner');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'fJOR_BILL_IN_EDITOR', 'Прибуткова накладна', 'Incoming bill');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lNumEx', 'Номер постачальника', 'Supplier number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lDateTime', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lContragent', 'Контрагент', 'Contragent');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'edContragentType', null, null, 'Організація
Працівник', 'Org
Employee');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lOrgAdd', 'Додаткова організація', 'Additional organisation');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lSubdivision', 'Склад', 'Stock');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lEMPLOYEE_ID', 'Прийняв', 'Received by');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lPOSTPONEMENT', 'Відстрочка до', 'Grace Period');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'chbIS_TAX_IN', 'З ПДВ', 'Tax In');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'chbIS_RETURN', 'Повернення', 'Return');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lSum', 'Сума', 'Sum');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lSUM_TAX', 'Сума ПДВ', 'Tax sum');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lSUM_WITHOUT_TAX', 'Сума без ПДВ', 'Sum without tax');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'fJOR_BILL_IN_DET_EDITOR', 'Рядок прибуткової накладної', 'Incoming bill line');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lPrice', 'Ціна без ПДВ', 'Price');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lSUM', 'Сума без ПДВ', 'Sum');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lWithTax', 'Ціна з ПДВ', 'Price with tax');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lTax', 'ПДВ, %', 'Tax %');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lOriginPrice', 'Базова ціна', 'Base');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lSumWithTax', 'Сума з ПДВ', 'Sum with tax');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lSumTax', 'Сума ПДВ', 'Tax sum');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lSumBase', 'Базова сума', 'Base sum');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lSumDisc', 'Знижка', 'Discount sum');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'gpOutPrice', 'Ціна продажу', 'Out Price');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lOutPrice', 'Ціна продажу', 'Out Price');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lPercent', 'Націнка, %', 'Markup %');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lRecommPerc', 'Рекомендована, %', 'Recommended %');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_DET_EDITOR', 'lRecomPrice', 'Рекомендована ціна', 'Recommended price');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lPAY_TYPE', 'Оплата', 'Pay State');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'cbPAY_TYPE', null, null, 'Усі->null
Не сплачені->0
Сплачені частково->1
Сплачені повністю->2', 'All->null
NO Payed->0
Half Payed->1
All Payed->2');

execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'SUPPLIER_NUM', 'Номер постачальника', 'Supplier number');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'SUBDIVISION', 'Склад', 'Stock');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'CONTRAGENT', 'Постачальник', 'Supplier');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'DOC_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'SUM_WITHOUT_TAX', 'Без ПДВ', 'Without tax');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'SUM_TAX', 'ПДВ', 'Tax');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'REST_SUM', 'До сплати', 'Unpaid');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'POSTPONEMENT', 'Сплатити до', 'Due');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'CONTRAGENT_TYPE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'CONTRAGENT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'PAY_TYPE', 'Стан оплати', 'Pay state', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'IS_TAX_IN', 'Ціни з ПДВ', 'Prices with tax', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'IS_RETURN', 'Повернення', 'Return', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'RECV_EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'AF1_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'ADD_ORG_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'INVENTORY_ACT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frMaster', 'AUTOCALC_DATE_TIME', 'Ціни продажу пораховано',
    'Out prices computed', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'CNT', 'Кількість', 'Count');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'PRICE_WITH_TAX', 'Ціна з ПДВ', 'Price with tax');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'TAX', 'ПДВ, %', 'Tax %');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'SUM_WITH_TAX', 'Сума з ПДВ', 'Sum with tax');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'ROW_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'SUM_TAX', 'ПДВ', 'Tax sum');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'SUM_DISC', 'Знижка', 'Discount');
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'UNIT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'PRICE_BASE', 'Базова ціна', 'Base price', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'SUM_BASE', 'Базова сума', 'Base sum', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'OUT_PRICE', 'Ціна продажу', 'Out price', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'PERCENT', 'Націнка, %', 'Markup %', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'RECOMM_PERCENT', 'Рекомендована націнка, %',
    'Recommended markup %', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'RECOMM_OUT_PRICE', 'Рекомендована ціна',
    'Recommended price', 0);
execute procedure LNG_COLUMN_SET('fJOR_BILL_IN', 'frDetail', 'IS_EDITED', 'Змінено вручну', 'Edited by hand', 0);
commit;
