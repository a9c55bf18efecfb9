/* The texts of the window that builds bills from a supplier request, of its grids and of
   the journal's actions that open it. */
execute procedure LNG_MESSAGE_SET('miCreateBill', 'Створити за заявкою', 'Create by the request');
execute procedure LNG_MESSAGE_SET('miEditBill', 'Продовжити документи заявки', 'Go on with the documents');
execute procedure LNG_MESSAGE_SET('nocreatedbill', 'За цією заявкою ще не створено жодного документа.',
    'No document has been built from this request yet.');
execute procedure LNG_MESSAGE_SET('closewindowsdatawillnotsave', 'Закрити вікно? Зміни не буде збережено.',
    'Close the window? The changes will not be saved.');
execute procedure LNG_MESSAGE_SET('contragentkindorg', 'Організація', 'Organisation');
execute procedure LNG_MESSAGE_SET('contragentkindemployee', 'Працівник', 'Employee');
execute procedure LNG_MESSAGE_SET('contragentkindclient', 'Клієнт', 'Client');
execute procedure LNG_MESSAGE_SET('wrongcnt', 'Кількість має бути більшою за нуль.', 'The count must be above zero.');
execute procedure LNG_MESSAGE_SET('wrongmainvalue', 'Невідомий вид основної величини рядка.',
    'Unknown kind of the line''s main value.');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'acCreateBillIn', 'Прибуткову накладну', 'Incoming bill');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'acCreateBillOut', 'Видаткову накладну', 'Outgoing bill');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'acEditBillIn', 'Прибуткові накладні', 'Incoming bills');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'acEditBillOut', 'Видаткові накладні', 'Outgoing bills');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'fCreateBillInOut', 'Накладна за заявкою', 'Bill by the request');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'gbSupplierRequest', 'Заявка', 'Request');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lReqNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lReqSUPPLIER_NUM', 'Номер контрагента', 'Supplier number');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lReqDATE_TIME', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lReqDELIVERY_DATE_TIME', 'Дата поставки', 'Delivery date');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lReqSUBDIVISION_NAME', 'Склад', 'Stock');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lReqCENTER_RESPONSIBLE_NAME', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lReqCONTRAGENT_TYPE', 'Вид контрагента', 'Contragent kind');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lReqCONTRAGENT_NAME', 'Контрагент', 'Contragent');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lReqDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'gbBillInOutEdit', 'Накладна', 'Bill');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lDateTime', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lNum', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lNumEx', 'Зовнішній номер', 'External number');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lSum', 'Сума', 'Sum');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lContragent', 'Контрагент', 'Contragent');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'edContragentType', null, null, 'Організація
Працівник', 'Org
Employee');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lSubdivision', 'Склад', 'Stock');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lEmployee', 'Працівник', 'Employee');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'chbIS_RETURN', 'Повернення', 'Return');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'chbIS_TAX_IN', 'Ціни з ПДВ', 'Tax included');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lPOSTPONEMENT', 'Оплатити до', 'Pay till');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lSUM_TAX', 'ПДВ', 'Tax');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lSUM_WITHOUT_TAX', 'Сума без ПДВ', 'Sum without tax');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lAF1_ID', 'Додаткова ознака 1', 'Additional Feature 1');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'lDescr', 'Опис', 'Description');
execute procedure LNG_TEXT_ITEMS_SET('fCreateBillInOut', 'acMoveRight', 'Перенести', 'Carry over');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'acCreateGoodsMove', 'Переміщення', 'Goods move');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'acEditGoodsMove', 'Переміщення', 'Goods moves');
/* The goods-move window says what the bill window says, and its own fields. */
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
select LNG_ID, 'fCreateGoodsMoveBySupplierReq', CONTROL_NAME, CAPTION, ITEMS from LNG_INTERFACE
 where FORM_NAME = 'fCreateBillInOut' and CONTROL_NAME not in ('fCreateBillInOut', 'gbBillInOutEdit');
execute procedure LNG_TEXT_ITEMS_SET('fCreateGoodsMoveBySupplierReq', 'fCreateGoodsMoveBySupplierReq', 'Переміщення за заявкою', 'Goods move by the request');
execute procedure LNG_TEXT_ITEMS_SET('fCreateGoodsMoveBySupplierReq', 'gbGoodsMoveEdit', 'Переміщення', 'Goods move');
execute procedure LNG_TEXT_ITEMS_SET('fCreateGoodsMoveBySupplierReq', 'lSUBDIVISION_FROM_ID', 'Зі складу', 'From the stock');
execute procedure LNG_TEXT_ITEMS_SET('fCreateGoodsMoveBySupplierReq', 'lSUBDIVISION_TO_ID', 'На склад', 'To the stock');
execute procedure LNG_TEXT_ITEMS_SET('fCreateGoodsMoveBySupplierReq', 'lEMPLOYEE_FROM_ID', 'Передав', 'Handed over by');
execute procedure LNG_TEXT_ITEMS_SET('fCreateGoodsMoveBySupplierReq', 'lEMPLOYEE_TO_ID', 'Прийняв', 'Taken over by');
execute procedure LNG_TEXT_ITEMS_SET('fCreateGoodsMoveBySupplierReq', 'lOUT_PRICE_FROM_ID', 'Ціни продажу складу', 'Sale prices of');
execute procedure LNG_TEXT_ITEMS_SET('fCreateGoodsMoveBySupplierReq', 'cbOUT_PRICE_FROM_ID', null, null, 'Звідки->0
Куди->1', 'From->0
To->1');
commit;

execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'CNT', 'Кількість', 'Count');
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'CNT_BILL', 'Виконано', 'Carried');
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fCreateBillInOut', 'frSupplierRequest', 'UNIT_ID', null, null);
/* The lists of the bills built from a request; the lines of the bill being built take the
   columns of the bill journal's own lines. */
set term ^ ;
execute block as
declare variable G varchar(63);
begin
    for select G from (select 'frBillIn' as G from RDB$DATABASE union all select 'frBillOut' from RDB$DATABASE)
        into :G do
    begin
        execute procedure LNG_COLUMN_SET('fCreateBillInOut', :G, 'NUM', 'Номер', 'Number');
        execute procedure LNG_COLUMN_SET('fCreateBillInOut', :G, 'DATE_TIME', 'Дата', 'Date');
        execute procedure LNG_COLUMN_SET('fCreateBillInOut', :G, 'DOC_SUM', 'Сума', 'Sum');
        execute procedure LNG_COLUMN_SET('fCreateBillInOut', :G, 'DESCR', 'Опис', 'Description');
        execute procedure LNG_COLUMN_SET('fCreateBillInOut', :G, 'ID', null, null);
        execute procedure LNG_COLUMN_SET('fCreateBillInOut', :G, 'DOC_STATE', null, null);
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
