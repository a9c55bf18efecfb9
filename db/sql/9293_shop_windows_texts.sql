/* What the shop cashier's keys open, in the user's language: the goods choice of the search
   (with the goods' article), the question of Del on a line, and the lines of the senior
   cashier's supplier request. */
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'BY_BARCODE', 'ARTICLE', 'Артикул', 'Article');
execute procedure LNG_MESSAGE_SET('confirmdelrecord', 'Видалити рядок чека?', 'Delete the cheque line?');

execute procedure LNG_COLUMN_SET('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure LNG_COLUMN_SET('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 'CNT', 'Кількість', 'Count');
execute procedure LNG_COLUMN_SET('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 'DESCR', 'Примітка', 'Note');
commit;
