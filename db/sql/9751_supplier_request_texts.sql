/* The texts of the supplier-request journal, its editors and its grids. */
set term ^ ;
create procedure TMP_9751_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_9751_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(250), EN varchar(250),
    UK_ITEMS varchar(1000) = null, EN_ITEMS varchar(1000) = null)
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, :FORM_NAME,
        :CONTROL_NAME, :UK, :UK_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, :FORM_NAME,
        :CONTROL_NAME, :EN, :EN_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
/* A column without titles is a key the grid never shows; one with titles is shown unless
   VISIBLE is 0. */
create procedure TMP_9751_COLUMN (GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250), EN varchar(250),
    VISIBLE smallint = 1)
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, 'fJOR_SUPPLIER_REQUEST', :GRID_NAME, :COL_NAME, coalesce(:UK, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, 'fJOR_SUPPLIER_REQUEST', :GRID_NAME, :COL_NAME, coalesce(:EN, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_9751_MSG('miShowBill', 'Документи заявки', 'Documents of the request');
execute procedure TMP_9751_MSG('supplierrequestin', 'Вхідна', 'In');
execute procedure TMP_9751_MSG('supplierrequestout', 'Вихідна', 'Out');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST', 'fJOR_SUPPLIER_REQUEST', 'Заявки постачальникам', 'Supplier requests');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST', 'acShowBillIn', 'Прибуткові накладні', 'Incoming bills');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST', 'acShowBillOut', 'Видаткові накладні', 'Outgoing bills');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST', 'acShowGoodsMove', 'Переміщення', 'Goods moves');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'fJOR_SUPPLIER_REQUEST_EDITOR', 'Заявка постачальнику', 'Supplier request');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'lSUPPLIER_NUM', 'Номер контрагента', 'Supplier number');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'lDateTime', 'Дата', 'Date');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'lDELIVERY_DATE_TIME', 'Дата поставки', 'Delivery date');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'rgDOC_TYPE_ID', 'Вид заявки', 'Kind');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'lContragent', 'Контрагент', 'Contragent');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'edContragentType', null, null, 'Організація
Працівник
Клієнт', 'Org
Employee
Client');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'lSubdivision', 'Склад', 'Stock');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'Рядок заявки', 'Supplier request line');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lPrice', 'Ціна', 'Price');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure TMP_9751_TEXT('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure TMP_9751_COLUMN('frMaster', 'NUM', 'Номер', 'Number');
execute procedure TMP_9751_COLUMN('frMaster', 'SUPPLIER_NUM', 'Номер контрагента', 'Supplier number');
execute procedure TMP_9751_COLUMN('frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_9751_COLUMN('frMaster', 'DELIVERY_DATE_TIME', 'Дата поставки', 'Delivery date');
execute procedure TMP_9751_COLUMN('frMaster', 'CONTRAGENT_NAME', 'Контрагент', 'Contragent');
execute procedure TMP_9751_COLUMN('frMaster', 'SUBDIVISION_NAME', 'Склад', 'Stock');
execute procedure TMP_9751_COLUMN('frMaster', 'CENTER_RESPONSIBLE_NAME', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9751_COLUMN('frMaster', 'DESCR', 'Опис', 'Description');
execute procedure TMP_9751_COLUMN('frMaster', 'ID', null, null);
execute procedure TMP_9751_COLUMN('frMaster', 'GRP_ID', null, null);
execute procedure TMP_9751_COLUMN('frMaster', 'DOC_STATE', null, null);
execute procedure TMP_9751_COLUMN('frMaster', 'DOC_TYPE_ID', null, null);
execute procedure TMP_9751_COLUMN('frMaster', 'CONTRAGENT_TYPE_ID', null, null);
execute procedure TMP_9751_COLUMN('frMaster', 'CONTRAGENT_TYPE', null, null);
execute procedure TMP_9751_COLUMN('frMaster', 'CONTRAGENT_ID', null, null);
execute procedure TMP_9751_COLUMN('frMaster', 'SUBDIVISION_ID', null, null);
execute procedure TMP_9751_COLUMN('frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure TMP_9751_COLUMN('frDetail', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9751_COLUMN('frDetail', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure TMP_9751_COLUMN('frDetail', 'CNT', 'Кількість', 'Count');
execute procedure TMP_9751_COLUMN('frDetail', 'CNT_BILL', 'Виконано', 'Carried into documents');
execute procedure TMP_9751_COLUMN('frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_9751_COLUMN('frDetail', 'SUM_', 'Сума', 'Sum');
execute procedure TMP_9751_COLUMN('frDetail', 'DESCR', 'Опис', 'Description');
execute procedure TMP_9751_COLUMN('frDetail', 'ID', null, null);
execute procedure TMP_9751_COLUMN('frDetail', 'HD_ID', null, null);
execute procedure TMP_9751_COLUMN('frDetail', 'GOODS_ID', null, null);
execute procedure TMP_9751_COLUMN('frDetail', 'UNIT_ID', null, null);
commit;

drop procedure TMP_9751_MSG;
drop procedure TMP_9751_TEXT;
drop procedure TMP_9751_COLUMN;
commit;
