/* The stored statements and the texts of the processing journal, its editors and its
   filter. */
delete from SYS_SQL where FORM_NAME = 'fJOR_PROCESSING';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_PROCESSING_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frTree', 2,
'insert into JOR_PROCESSING_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frTree', 3,
'update JOR_PROCESSING_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frTree', 4,
'delete from JOR_PROCESSING_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_PROCESSING_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.NUM_EX, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, H.CENTER_RESPONSIBLE_ID, H.DOC_SUM, H.DESCR from Z$JOR_PROCESSING_S(:ID, :FILTER_) L join JOR_PROCESSING H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.NUM_EX, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, H.CENTER_RESPONSIBLE_ID, H.DOC_SUM, H.DESCR from JOR_PROCESSING H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frMaster', 2,
'insert into JOR_PROCESSING (ID, GRP_ID, NUM, NUM_EX, DATE_TIME, DOC_STATE, SUBDIVISION_ID, EMPLOYEE_ID, CENTER_RESPONSIBLE_ID, DESCR) values (:ID, :GRP_ID, :NUM, :NUM_EX, :DATE_TIME, 0, :SUBDIVISION_ID, :EMPLOYEE_ID, :CENTER_RESPONSIBLE_ID, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frMaster', 3,
'update JOR_PROCESSING set GRP_ID = :GRP_ID, NUM = :NUM, NUM_EX = :NUM_EX, DATE_TIME = :DATE_TIME, SUBDIVISION_ID = :SUBDIVISION_ID, EMPLOYEE_ID = :EMPLOYEE_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frMaster', 4,
'delete from JOR_PROCESSING where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE, D.ROW_SUM from JOR_PROCESSING_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE, D.ROW_SUM from JOR_PROCESSING_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail', 2,
'insert into JOR_PROCESSING_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT) values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, coalesce(cast(:CNT as numeric(18, 4)), 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail', 3,
'update JOR_PROCESSING_DT set GOODS_ID = :GOODS_ID, UNIT_ID = :UNIT_ID, CNT = coalesce(cast(:CNT as numeric(18, 4)), 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail', 4,
'delete from JOR_PROCESSING_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail1', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE, D.ROW_SUM from JOR_PROCESSING_DT1 D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail1', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE, D.ROW_SUM from JOR_PROCESSING_DT1 D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail1', 2,
'insert into JOR_PROCESSING_DT1 (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, ROW_SUM) values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, coalesce(cast(:CNT as numeric(18, 4)), 0), coalesce(cast(:PRICE as numeric(18, 6)), 0), coalesce(cast(:ROW_SUM as numeric(18, 4)), 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail1', 3,
'update JOR_PROCESSING_DT1 set GOODS_ID = :GOODS_ID, UNIT_ID = :UNIT_ID, CNT = coalesce(cast(:CNT as numeric(18, 4)), 0), PRICE = coalesce(cast(:PRICE as numeric(18, 6)), 0), ROW_SUM = coalesce(cast(:ROW_SUM as numeric(18, 4)), 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROCESSING', 'frDetail1', 4,
'delete from JOR_PROCESSING_DT1 where ID = :OLD_ID');
commit;

execute procedure LNG_MESSAGE_SET('processingdtinfo', 'Не розподілено на продукцію', 'Not split into products yet');
execute procedure LNG_MESSAGE_SET('processingbatchused', 'З партій переробки вже взято товар: розпровести її не можна.', 'Goods were taken from the batches of the processing: it cannot be unposted.');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING', 'fJOR_PROCESSING', 'Переробка', 'Processing');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING', 'acCreateGoodsMove', 'Створити переміщення', 'Make Goods Move');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING', 'acCreateWriteOff', 'Створити списання', 'Make Write-off');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING', 'acCreateBillOut', 'Створити накладну повернення', 'Make Return Bill');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING', 'acDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING', 'miDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING', 'tbDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING', 'acScanModePosition', 'Пошук товару сканером', 'Find goods by scanner');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING', 'acScanModeIncrement', 'Додавання товару сканером', 'Add goods by scanner');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_EDITOR', 'fJOR_PROCESSING_EDITOR', 'Переробка', 'Processing');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_EDITOR', 'lSUBDIVISION_ID', 'Склад', 'Stock');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_EDITOR', 'lDOC_SUM', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_FILTER_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_FILTER_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Склад', 'Stock');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_FILTER_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DET_EDITOR', 'fJOR_PROCESSING_DET_EDITOR', 'Сировина переробки', 'Processed goods');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DET_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DET_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DET_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DET_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DET_EDITOR', 'lPrice', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DET_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DT1_EDITOR', 'fJOR_PROCESSING_DT1_EDITOR', 'Продукція переробки', 'Processing product');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DT1_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DT1_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DT1_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DT1_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DT1_EDITOR', 'lPrice', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DT1_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DET_EDITOR', 'lFromCnt', 'Залишок', 'Rest');
execute procedure LNG_TEXT_SET('fJOR_PROCESSING_DET_EDITOR', 'btBatches', 'Партії', 'Batches');
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'NUM', 'Номер', 'Number', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'NUM_EX', 'Зовнішній номер', 'External number', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'DATE_TIME', 'Дата', 'Date', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'SUBDIVISION', 'Склад', 'Stock', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'EMPLOYEE', 'Працівник', 'Employee', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'DOC_SUM', 'Сума', 'Sum', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'DESCR', 'Опис', 'Description', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail', 'GOODS_NAME', 'Сировина', 'Processed goods', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail', 'UNIT_NAME', 'Од.', 'Unit', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail', 'CNT', 'Кількість', 'Count', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail', 'PRICE', 'Ціна', 'Price', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail', 'ROW_SUM', 'Сума', 'Sum', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail', 'UNIT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail1', 'GOODS_NAME', 'Продукція', 'Product', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail1', 'UNIT_NAME', 'Од.', 'Unit', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail1', 'CNT', 'Кількість', 'Count', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail1', 'PRICE', 'Ціна', 'Price', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail1', 'ROW_SUM', 'Сума', 'Sum', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail1', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail1', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail1', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROCESSING', 'frDetail1', 'UNIT_ID', null, null);
commit;
