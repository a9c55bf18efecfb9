/* The texts of the inventory acts journal, its editors and the counting window. */
execute procedure LNG_MESSAGE_SET('fillactconfirm', 'Заповнити акт залишками складу?', 'Fill the act with the stock''s goods?');
execute procedure LNG_MESSAGE_SET('refillactconfirm', 'Перечитати облікові залишки акта? Підраховані кількості залишаться.',
    'Read the act''s quantities on record again? The counted quantities stay.');
execute procedure LNG_MESSAGE_SET('fillsuccess', 'Акт заповнено.', 'The act is filled.');
execute procedure LNG_MESSAGE_SET('zeroconfirm', 'Обнулити підраховані кількості?', 'Set the counted quantities to zero?');
execute procedure LNG_MESSAGE_SET('selectgoodgrpforzero', 'Обнулити лише одну групу товарів?', 'Zero only one goods group?');
execute procedure LNG_MESSAGE_SET('zerosuccess', 'Підраховані кількості обнулено.', 'The counted quantities are zero.');
execute procedure LNG_MESSAGE_SET('importfactcnt', 'Імпорт підрахованих кількостей', 'Import of counted quantities');
execute procedure LNG_MESSAGE_SET('inventoryactwillbeclear', 'Інша зміна: рядки акта буде видалено. Продовжити?',
    'Another shift: the act''s lines will be deleted. Go on?');
execute procedure LNG_MESSAGE_SET('invclosequery', 'Закрити вікно? Введені кількості не буде збережено.',
    'Close the window? The entered counts will not be saved.');
execute procedure LNG_MESSAGE_SET('inventorynostock', 'Акт не має складу: оберіть зміну.',
    'The act has no stock: choose its shift.');
execute procedure LNG_MESSAGE_SET('goodsnotininventory', 'Товару зі штрихкодом %s немає в акті.',
    'The act has no goods with the barcode %s.');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT', 'fJOR_INVENTORY_ACT', 'Акти інвентаризації', 'Inventory acts');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT', 'acInventory', 'Підрахунок', 'Count');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT', 'acFillAct', 'Заповнити акт', 'Fill the act');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT', 'acRefillAct', 'Перезаповнити акт', 'Fill the act again');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT', 'acZeroFact', 'Обнулити підраховане', 'Counted quantities to zero');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT', 'acImportFactCntByBarcode', 'Імпорт кількостей за штрихкодами',
    'Import counted quantities');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT_EDITOR', 'fJOR_INVENTORY_ACT_EDITOR', 'Акт інвентаризації', 'Inventory act');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT_EDITOR', 'lSHIFTS_ID', 'Зміна', 'Shift');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_SET('fJOR_INVENTORY_ACT_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'ledNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'ledNUM_EX', 'Зовнішній номер', 'External number');
execute procedure LNG_TEXT_SET('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'ledSUM_', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'ledDELTA', 'Різниця', 'Difference');
execute procedure LNG_TEXT_SET('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Склад', 'Stock');
execute procedure LNG_TEXT_SET('fJOR_INVERTORY_ACT_FILTER_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_SET('fINVENTORY_EDITOR', 'fINVENTORY_EDITOR', 'Інвентаризація', 'Inventory');
execute procedure LNG_TEXT_SET('fINVENTORY_EDITOR', 'lCNT_FACT', 'Підраховано', 'Counted');
execute procedure LNG_TEXT_SET('fINVENTORY_EDITOR', 'cbShowDetail', 'Штрихкоди', 'Barcodes');
execute procedure LNG_TEXT_SET('fINVENTORY_EDITOR', 'acSetScanModeF9', 'Знайти за штрихкодом', 'Find by barcode');
execute procedure LNG_TEXT_SET('fINVENTORY_EDITOR', 'acSetScanModeIns', 'Рахувати за штрихкодом', 'Count by barcode');
execute procedure LNG_TEXT_SET('fINVENTORY_EDITOR', 'imgScanModePosition', 'F9: пошук', 'F9: find');
execute procedure LNG_TEXT_SET('fINVENTORY_EDITOR', 'imgScanModeIncrement', 'F10: підрахунок', 'F10: count');
commit;

execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'NUM_EX', 'Зовнішній номер', 'External number');
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'DT_STOP', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'SHIFT_NAME', 'Зміна', 'Shift');
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'SUBDIVISION_NAME', 'Склад', 'Stock');
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'CENTER_RESPONSIBLE_NAME', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'DELTA', 'Різниця', 'Difference');
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'DATE_TIME', 'Дата акта', 'Date of the act', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'SHIFTS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_INVENTORY_ACT', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'ARTICLE', 'Артикул', 'Article');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'CNT', 'Облік', 'On record');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'CNT_FACT', 'Підраховано', 'Counted');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'CNT_DELTA', 'Різниця', 'Difference');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'PRICE_INV', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frMaster', 'HAND_EDIT_ID', null, null);
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frDetail', 'BARCODE', 'Штрихкод', 'Barcode');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frDetail', 'CNT', 'Облік', 'On record');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frDetail', 'CNT_FACT', 'Підраховано', 'Counted');
execute procedure LNG_COLUMN_SET('fINVENTORY_EDITOR', 'frDetail', 'ID', null, null);
commit;
