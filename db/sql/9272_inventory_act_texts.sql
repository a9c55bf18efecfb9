/* The texts of the inventory acts journal, its editors and the counting window. */
set term ^ ;
create procedure TMP_9272_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_9272_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, :FORM_NAME,
        :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, :FORM_NAME,
        :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
/* A column without titles is a key the grid never shows; one with titles is shown unless
   VISIBLE is 0. */
create procedure TMP_9272_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250), VISIBLE smallint = 1)
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, coalesce(:UK, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, coalesce(:EN, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_9272_MSG('fillactconfirm', 'Заповнити акт залишками складу?', 'Fill the act with the stock''s goods?');
execute procedure TMP_9272_MSG('refillactconfirm', 'Перечитати облікові залишки акта? Підраховані кількості залишаться.',
    'Read the act''s quantities on record again? The counted quantities stay.');
execute procedure TMP_9272_MSG('fillsuccess', 'Акт заповнено.', 'The act is filled.');
execute procedure TMP_9272_MSG('zeroconfirm', 'Обнулити підраховані кількості?', 'Set the counted quantities to zero?');
execute procedure TMP_9272_MSG('selectgoodgrpforzero', 'Обнулити лише одну групу товарів?', 'Zero only one goods group?');
execute procedure TMP_9272_MSG('zerosuccess', 'Підраховані кількості обнулено.', 'The counted quantities are zero.');
execute procedure TMP_9272_MSG('importfactcnt', 'Імпорт підрахованих кількостей', 'Import of counted quantities');
execute procedure TMP_9272_MSG('inventoryactwillbeclear', 'Інша зміна: рядки акта буде видалено. Продовжити?',
    'Another shift: the act''s lines will be deleted. Go on?');
execute procedure TMP_9272_MSG('invclosequery', 'Закрити вікно? Введені кількості не буде збережено.',
    'Close the window? The entered counts will not be saved.');
execute procedure TMP_9272_MSG('inventorynostock', 'Акт не має складу: оберіть зміну.',
    'The act has no stock: choose its shift.');
execute procedure TMP_9272_MSG('goodsnotininventory', 'Товару зі штрихкодом %s немає в акті.',
    'The act has no goods with the barcode %s.');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT', 'fJOR_INVENTORY_ACT', 'Акти інвентаризації', 'Inventory acts');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT', 'acInventory', 'Підрахунок', 'Count');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT', 'acFillAct', 'Заповнити акт', 'Fill the act');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT', 'acRefillAct', 'Перезаповнити акт', 'Fill the act again');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT', 'acZeroFact', 'Обнулити підраховане', 'Counted quantities to zero');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT', 'acImportFactCntByBarcode', 'Імпорт кількостей за штрихкодами',
    'Import counted quantities');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT_EDITOR', 'fJOR_INVENTORY_ACT_EDITOR', 'Акт інвентаризації', 'Inventory act');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT_EDITOR', 'lSHIFTS_ID', 'Зміна', 'Shift');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9272_TEXT('fJOR_INVENTORY_ACT_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure TMP_9272_TEXT('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'ledNUM', 'Номер', 'Number');
execute procedure TMP_9272_TEXT('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'ledNUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9272_TEXT('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'ledSUM_', 'Сума', 'Sum');
execute procedure TMP_9272_TEXT('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'ledDELTA', 'Різниця', 'Difference');
execute procedure TMP_9272_TEXT('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Склад', 'Stock');
execute procedure TMP_9272_TEXT('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9272_TEXT('fINVENTORY_EDITOR', 'fINVENTORY_EDITOR', 'Інвентаризація', 'Inventory');
execute procedure TMP_9272_TEXT('fINVENTORY_EDITOR', 'lCNT_FACT', 'Підраховано', 'Counted');
execute procedure TMP_9272_TEXT('fINVENTORY_EDITOR', 'cbShowDetail', 'Штрихкоди', 'Barcodes');
execute procedure TMP_9272_TEXT('fINVENTORY_EDITOR', 'acSetScanModeF9', 'Знайти за штрихкодом', 'Find by barcode');
execute procedure TMP_9272_TEXT('fINVENTORY_EDITOR', 'acSetScanModeIns', 'Рахувати за штрихкодом', 'Count by barcode');
execute procedure TMP_9272_TEXT('fINVENTORY_EDITOR', 'imgScanModePosition', 'F9: пошук', 'F9: find');
execute procedure TMP_9272_TEXT('fINVENTORY_EDITOR', 'imgScanModeIncrement', 'F10: підрахунок', 'F10: count');
commit;

execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'NUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'DT_STOP', 'Дата', 'Date');
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'SHIFT_NAME', 'Зміна', 'Shift');
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'SUBDIVISION_NAME', 'Склад', 'Stock');
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'CENTER_RESPONSIBLE_NAME', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'SUM_', 'Сума', 'Sum');
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'DELTA', 'Різниця', 'Difference');
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'ID', null, null);
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'GRP_ID', null, null);
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'DATE_TIME', 'Дата акта', 'Date of the act', 0);
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'DOC_STATE', null, null);
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'SHIFTS_ID', null, null);
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure TMP_9272_COLUMN('fJOR_INVENTORY_ACT', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'ARTICLE', 'Артикул', 'Article');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'CNT', 'Облік', 'On record');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'CNT_FACT', 'Підраховано', 'Counted');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'CNT_DELTA', 'Різниця', 'Difference');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'PRICE_INV', 'Ціна', 'Price');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'ID', null, null);
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'HD_ID', null, null);
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'GOODS_ID', null, null);
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frMaster', 'HAND_EDIT_ID', null, null);
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frDetail', 'BARCODE', 'Штрихкод', 'Barcode');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frDetail', 'CNT', 'Облік', 'On record');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frDetail', 'CNT_FACT', 'Підраховано', 'Counted');
execute procedure TMP_9272_COLUMN('fINVENTORY_EDITOR', 'frDetail', 'ID', null, null);
commit;

drop procedure TMP_9272_MSG;
drop procedure TMP_9272_TEXT;
drop procedure TMP_9272_COLUMN;
commit;
