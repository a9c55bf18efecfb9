/* The stored statements and the texts of the production journal, its editors and its
   filter. */
delete from SYS_SQL where FORM_NAME = 'fJOR_PROD';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_PROD_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frTree', 2,
'insert into JOR_PROD_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frTree', 3,
'update JOR_PROD_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frTree', 4,
'delete from JOR_PROD_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_PROD_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.NUM_EX, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, H.CENTER_RESPONSIBLE_ID, H.AF1_ID, H.DOC_SUM, H.DESCR from Z$JOR_PROD_S(:ID, :FILTER_) L join JOR_PROD H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.NUM_EX, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, H.CENTER_RESPONSIBLE_ID, H.AF1_ID, H.DOC_SUM, H.DESCR from JOR_PROD H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frMaster', 2,
'insert into JOR_PROD (ID, GRP_ID, NUM, NUM_EX, DATE_TIME, DOC_STATE, SUBDIVISION_ID, EMPLOYEE_ID, CENTER_RESPONSIBLE_ID, AF1_ID, DESCR) values (:ID, :GRP_ID, :NUM, :NUM_EX, :DATE_TIME, 0, :SUBDIVISION_ID, :EMPLOYEE_ID, :CENTER_RESPONSIBLE_ID, :AF1_ID, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frMaster', 3,
'update JOR_PROD set GRP_ID = :GRP_ID, NUM = :NUM, NUM_EX = :NUM_EX, DATE_TIME = :DATE_TIME, SUBDIVISION_ID = :SUBDIVISION_ID, EMPLOYEE_ID = :EMPLOYEE_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, AF1_ID = :AF1_ID, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frMaster', 4,
'delete from JOR_PROD where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE, D.ROW_SUM from JOR_PROD_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE, D.ROW_SUM from JOR_PROD_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frDetail', 2,
'insert into JOR_PROD_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT) values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, coalesce(cast(:CNT as numeric(18, 4)), 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frDetail', 3,
'update JOR_PROD_DT set GOODS_ID = :GOODS_ID, UNIT_ID = :UNIT_ID, CNT = coalesce(cast(:CNT as numeric(18, 4)), 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frDetail', 4,
'delete from JOR_PROD_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frWriteOff', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE, D.ROW_SUM from JOR_PROD_WO_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frWriteOff', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.PRICE, D.ROW_SUM from JOR_PROD_WO_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frWriteOff', 2,
'insert into JOR_PROD_WO_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT) values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, coalesce(cast(:CNT as numeric(18, 4)), 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frWriteOff', 3,
'update JOR_PROD_WO_DT set GOODS_ID = :GOODS_ID, UNIT_ID = :UNIT_ID, CNT = coalesce(cast(:CNT as numeric(18, 4)), 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PROD', 'frWriteOff', 4,
'delete from JOR_PROD_WO_DT where ID = :OLD_ID');
commit;

execute procedure LNG_MESSAGE_SET('futureoutcomedown', 'Товар, зроблений цим документом, уже видавали зі складу пізніше. Розпровести документ?', 'Goods this document made were already taken out of the stock later. Unpost the document?');
execute procedure LNG_MESSAGE_SET('prodbatchused', 'З партій виробництва вже взято товар: розпровести його не можна.', 'Goods were taken from the batches of the production: it cannot be unposted.');
execute procedure LNG_TEXT_SET('fJOR_PROD', 'fJOR_PROD', 'Виробництво', 'Production');
execute procedure LNG_TEXT_SET('fJOR_PROD', 'acMakeGoodsMove', 'Створити переміщення', 'Make Goods Move');
execute procedure LNG_TEXT_SET('fJOR_PROD', 'acMakeWriteOff', 'Створити списання', 'Make Write-off');
execute procedure LNG_TEXT_SET('fJOR_PROD', 'acMakeBillOut', 'Створити видаткову накладну', 'Make Outgoing Bill');
execute procedure LNG_TEXT_SET('fJOR_PROD', 'acDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure LNG_TEXT_SET('fJOR_PROD', 'miDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure LNG_TEXT_SET('fJOR_PROD', 'tbDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure LNG_TEXT_SET('fJOR_PROD', 'acScanModePosition', 'Пошук товару сканером', 'Find goods by scanner');
execute procedure LNG_TEXT_SET('fJOR_PROD', 'acScanModeIncrement', 'Додавання товару сканером', 'Add goods by scanner');
execute procedure LNG_TEXT_SET('fJOR_PROD_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_PROD_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure LNG_TEXT_SET('fJOR_PROD_EDITOR', 'lDateTime', 'Дата', 'Date');
execute procedure LNG_TEXT_SET('fJOR_PROD_EDITOR', 'lSubdivision', 'Склад', 'Stock');
execute procedure LNG_TEXT_SET('fJOR_PROD_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure LNG_TEXT_SET('fJOR_PROD_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_SET('fJOR_PROD_EDITOR', 'lSum', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_PROD_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fJOR_PROD_EDITOR', 'fJOR_PROD_EDITOR', 'Виробництво', 'Production');
execute procedure LNG_TEXT_SET('fJOR_PROD_FILTER_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_PROD_FILTER_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure LNG_TEXT_SET('fJOR_PROD_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Склад', 'Stock');
execute procedure LNG_TEXT_SET('fJOR_PROD_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure LNG_TEXT_SET('fJOR_PROD_FILTER_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_SET('fJOR_PROD_DET_EDITOR', 'fJOR_PROD_DET_EDITOR', 'Продукція', 'Production detail');
execute procedure LNG_TEXT_SET('fJOR_PROD_DET_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure LNG_TEXT_SET('fJOR_PROD_DET_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fJOR_PROD_DET_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_SET('fJOR_PROD_DET_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fJOR_PROD_DET_EDITOR', 'lPrice', 'Собівартість', 'Cost price');
execute procedure LNG_TEXT_SET('fJOR_PROD_DET_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_PROD_WO_DET_EDITOR', 'fJOR_PROD_WO_DET_EDITOR', 'Списання сировини', 'Raw goods written off');
execute procedure LNG_TEXT_SET('fJOR_PROD_WO_DET_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure LNG_TEXT_SET('fJOR_PROD_WO_DET_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fJOR_PROD_WO_DET_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_SET('fJOR_PROD_WO_DET_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fJOR_PROD_WO_DET_EDITOR', 'lPrice', 'Собівартість', 'Cost price');
execute procedure LNG_TEXT_SET('fJOR_PROD_WO_DET_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_PROD_WO_DET_EDITOR', 'lFromCnt', 'Залишок', 'Rest');
execute procedure LNG_TEXT_SET('fJOR_PROD_WO_DET_EDITOR', 'btBatches', 'Партії', 'Batches');
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'NUM', 'Номер', 'Number', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'NUM_EX', 'Зовнішній номер', 'External number', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'DATE_TIME', 'Дата', 'Date', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'SUBDIVISION', 'Склад', 'Stock', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'EMPLOYEE', 'Працівник', 'Employee', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'DOC_SUM', 'Сума', 'Sum', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'DESCR', 'Опис', 'Description', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frMaster', 'AF1_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frDetail', 'GOODS_NAME', 'Продукція', 'Product', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frDetail', 'UNIT_NAME', 'Од.', 'Unit', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frDetail', 'CNT', 'Кількість', 'Count', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frDetail', 'PRICE', 'Собівартість', 'Cost price', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frDetail', 'ROW_SUM', 'Сума', 'Sum', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frDetail', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frDetail', 'UNIT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frWriteOff', 'GOODS_NAME', 'Сировина', 'Raw goods', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frWriteOff', 'UNIT_NAME', 'Од.', 'Unit', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frWriteOff', 'CNT', 'Кількість', 'Count', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frWriteOff', 'PRICE', 'Собівартість', 'Cost price', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frWriteOff', 'ROW_SUM', 'Сума', 'Sum', 1);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frWriteOff', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frWriteOff', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frWriteOff', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_PROD', 'frWriteOff', 'UNIT_ID', null, null);
commit;
