/* The texts of the window that builds bills from a supplier request, of its grids and of
   the journal's actions that open it. */
set term ^ ;
create procedure TMP_9261_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_9261_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(250), EN varchar(250),
    UK_ITEMS varchar(1000) = null, EN_ITEMS varchar(1000) = null)
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, :FORM_NAME,
        :CONTROL_NAME, :UK, :UK_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, :FORM_NAME,
        :CONTROL_NAME, :EN, :EN_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
/* A column without titles is a key the grid never shows. */
create procedure TMP_9261_COLUMN (GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, 'fCreateBillInOut', :GRID_NAME, :COL_NAME, coalesce(:UK, :COL_NAME), iif(:EN is null, 0, 1))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, 'fCreateBillInOut', :GRID_NAME, :COL_NAME, coalesce(:EN, :COL_NAME), iif(:EN is null, 0, 1))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_9261_MSG('miCreateBill', 'Створити за заявкою', 'Create by the request');
execute procedure TMP_9261_MSG('miEditBill', 'Продовжити документи заявки', 'Go on with the documents');
execute procedure TMP_9261_MSG('nocreatedbill', 'За цією заявкою ще не створено жодного документа.',
    'No document has been built from this request yet.');
execute procedure TMP_9261_MSG('closewindowsdatawillnotsave', 'Закрити вікно? Зміни не буде збережено.',
    'Close the window? The changes will not be saved.');
execute procedure TMP_9261_MSG('contragentkindorg', 'Організація', 'Organisation');
execute procedure TMP_9261_MSG('contragentkindemployee', 'Працівник', 'Employee');
execute procedure TMP_9261_MSG('contragentkindclient', 'Клієнт', 'Client');
execute procedure TMP_9261_MSG('wrongcnt', 'Кількість має бути більшою за нуль.', 'The count must be above zero.');
execute procedure TMP_9261_MSG('wrongmainvalue', 'Невідомий вид основної величини рядка.',
    'Unknown kind of the line''s main value.');
execute procedure TMP_9261_TEXT('fJOR_SUPPLIER_REQUEST', 'acCreateBillIn', 'Прибуткову накладну', 'Incoming bill');
execute procedure TMP_9261_TEXT('fJOR_SUPPLIER_REQUEST', 'acCreateBillOut', 'Видаткову накладну', 'Outgoing bill');
execute procedure TMP_9261_TEXT('fJOR_SUPPLIER_REQUEST', 'acEditBillIn', 'Прибуткові накладні', 'Incoming bills');
execute procedure TMP_9261_TEXT('fJOR_SUPPLIER_REQUEST', 'acEditBillOut', 'Видаткові накладні', 'Outgoing bills');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'fCreateBillInOut', 'Накладна за заявкою', 'Bill by the request');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'gbSupplierRequest', 'Заявка', 'Request');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lReqNUM', 'Номер', 'Number');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lReqSUPPLIER_NUM', 'Номер контрагента', 'Supplier number');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lReqDATE_TIME', 'Дата', 'Date');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lReqDELIVERY_DATE_TIME', 'Дата поставки', 'Delivery date');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lReqSUBDIVISION_NAME', 'Склад', 'Stock');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lReqCENTER_RESPONSIBLE_NAME', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lReqCONTRAGENT_TYPE', 'Вид контрагента', 'Contragent kind');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lReqCONTRAGENT_NAME', 'Контрагент', 'Contragent');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lReqDESCR', 'Опис', 'Description');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'gbBillInOutEdit', 'Накладна', 'Bill');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lDateTime', 'Дата', 'Date');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lNum', 'Номер', 'Number');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lNumEx', 'Зовнішній номер', 'External number');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lSum', 'Сума', 'Sum');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lContragent', 'Контрагент', 'Contragent');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'edContragentType', null, null, 'Організація
Працівник', 'Org
Employee');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lSubdivision', 'Склад', 'Stock');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lEmployee', 'Працівник', 'Employee');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'chbIS_RETURN', 'Повернення', 'Return');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'chbIS_TAX_IN', 'Ціни з ПДВ', 'Tax included');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lPOSTPONEMENT', 'Оплатити до', 'Pay till');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lSUM_TAX', 'ПДВ', 'Tax');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lSUM_WITHOUT_TAX', 'Сума без ПДВ', 'Sum without tax');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lAF1_ID', 'Додаткова ознака 1', 'Additional Feature 1');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'lDescr', 'Опис', 'Description');
execute procedure TMP_9261_TEXT('fCreateBillInOut', 'acMoveRight', 'Перенести', 'Carry over');
execute procedure TMP_9261_TEXT('fJOR_SUPPLIER_REQUEST', 'acCreateGoodsMove', 'Переміщення', 'Goods move');
execute procedure TMP_9261_TEXT('fJOR_SUPPLIER_REQUEST', 'acEditGoodsMove', 'Переміщення', 'Goods moves');
/* The goods-move window says what the bill window says, and its own fields. */
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
select LNG_ID, 'fCreateGoodsMoveBySupplierReq', CONTROL_NAME, CAPTION, ITEMS from LNG_INTERFACE
 where FORM_NAME = 'fCreateBillInOut' and CONTROL_NAME not in ('fCreateBillInOut', 'gbBillInOutEdit');
execute procedure TMP_9261_TEXT('fCreateGoodsMoveBySupplierReq', 'fCreateGoodsMoveBySupplierReq', 'Переміщення за заявкою', 'Goods move by the request');
execute procedure TMP_9261_TEXT('fCreateGoodsMoveBySupplierReq', 'gbGoodsMoveEdit', 'Переміщення', 'Goods move');
execute procedure TMP_9261_TEXT('fCreateGoodsMoveBySupplierReq', 'lSUBDIVISION_FROM_ID', 'Зі складу', 'From the stock');
execute procedure TMP_9261_TEXT('fCreateGoodsMoveBySupplierReq', 'lSUBDIVISION_TO_ID', 'На склад', 'To the stock');
execute procedure TMP_9261_TEXT('fCreateGoodsMoveBySupplierReq', 'lEMPLOYEE_FROM_ID', 'Передав', 'Handed over by');
execute procedure TMP_9261_TEXT('fCreateGoodsMoveBySupplierReq', 'lEMPLOYEE_TO_ID', 'Прийняв', 'Taken over by');
execute procedure TMP_9261_TEXT('fCreateGoodsMoveBySupplierReq', 'lOUT_PRICE_FROM_ID', 'Ціни продажу складу', 'Sale prices of');
execute procedure TMP_9261_TEXT('fCreateGoodsMoveBySupplierReq', 'cbOUT_PRICE_FROM_ID', null, null, 'Звідки->0
Куди->1', 'From->0
To->1');
commit;

execute procedure TMP_9261_COLUMN('frSupplierRequest', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'CNT', 'Кількість', 'Count');
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'CNT_BILL', 'Виконано', 'Carried');
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'SUM_', 'Сума', 'Sum');
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'DESCR', 'Опис', 'Description');
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'ID', null, null);
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'HD_ID', null, null);
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'GOODS_ID', null, null);
execute procedure TMP_9261_COLUMN('frSupplierRequest', 'UNIT_ID', null, null);
/* The lists of the bills built from a request; the lines of the bill being built take the
   columns of the bill journal's own lines. */
set term ^ ;
execute block as
declare variable G varchar(63);
begin
    for select G from (select 'frBillIn' as G from RDB$DATABASE union all select 'frBillOut' from RDB$DATABASE)
        into :G do
    begin
        execute procedure TMP_9261_COLUMN(:G, 'NUM', 'Номер', 'Number');
        execute procedure TMP_9261_COLUMN(:G, 'DATE_TIME', 'Дата', 'Date');
        execute procedure TMP_9261_COLUMN(:G, 'DOC_SUM', 'Сума', 'Sum');
        execute procedure TMP_9261_COLUMN(:G, 'DESCR', 'Опис', 'Description');
        execute procedure TMP_9261_COLUMN(:G, 'ID', null, null);
        execute procedure TMP_9261_COLUMN(:G, 'DOC_STATE', null, null);
    end
end^
set term ; ^
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
select LNG_ID, 'fCreateBillInOut', 'frBillInDT', COL_NAME, COL_TITLE, IS_VISIBLE from LNG_COLUMNS
 where FORM_NAME = 'fJOR_BILL_IN' and GRID_NAME = 'frDetail';
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
select LNG_ID, 'fCreateBillInOut', 'frBillOutDT', COL_NAME, COL_TITLE, IS_VISIBLE from LNG_COLUMNS
 where FORM_NAME = 'fJOR_BILL_OUT' and GRID_NAME = 'frDetail';
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
select LNG_ID, 'fCreateGoodsMoveBySupplierReq', 'frGoodsMoveDT', COL_NAME, COL_TITLE, IS_VISIBLE from LNG_COLUMNS
 where FORM_NAME = 'fJOR_GOODS_MOVE' and GRID_NAME = 'frDetail';
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
select LNG_ID, 'fCreateGoodsMoveBySupplierReq', iif(GRID_NAME = 'frBillIn', 'frGoodsMove', GRID_NAME), COL_NAME,
       COL_TITLE, IS_VISIBLE from LNG_COLUMNS
 where FORM_NAME = 'fCreateBillInOut' and GRID_NAME in ('frSupplierRequest', 'frBillIn');
commit;

drop procedure TMP_9261_MSG;
drop procedure TMP_9261_TEXT;
drop procedure TMP_9261_COLUMN;
commit;
