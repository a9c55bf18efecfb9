/* Demo imports of the main window: the current prices of the price list from a CSV file
   and from an office spreadsheet (price-list row in the first column, price in the
   second, a header line above the rows). A spreadsheet's rows past the filled ones come
   with empty cells: they change nothing. */
insert into USER_IMPORT (ID, NAME, SQL, IMPORT_TYPE, START_ROW, FINISH_ROW, SEPARATOR, QUOTECHAR, CODE_PAGE, FORM_NAME_ID)
values (1002, 'Ціни прайс-листа з CSV', 'update DIC_PRICE_LIST_DT set PRICE = cast(nullif(cast(:PRICE as varchar(30)), '''') as numeric(18, 6)) where HD_ID = cast(nullif(cast(:PRICE_LIST_ID as varchar(30)), '''') as bigint) and IS_CURRENT = 1', 1, 2, 100000, ';', '"', 2, 'fMain');
insert into USER_IMPORT_PARAMS (ID, IMPORT_ID, NAME, DISPLAY_NAME, COLUMN_NUM) values (1003, 1002, 'PRICE_LIST_ID', 'Рядок прайс-листа', 1);
insert into USER_IMPORT_PARAMS (ID, IMPORT_ID, NAME, DISPLAY_NAME, COLUMN_NUM) values (1004, 1002, 'PRICE', 'Ціна', 2);
insert into USER_IMPORT (ID, NAME, SQL, IMPORT_TYPE, START_ROW, FINISH_ROW, SEPARATOR, QUOTECHAR, CODE_PAGE, FORM_NAME_ID)
values (1003, 'Ціни прайс-листа з таблиці', 'update DIC_PRICE_LIST_DT set PRICE = cast(nullif(cast(:PRICE as varchar(30)), '''') as numeric(18, 6)) where HD_ID = cast(nullif(cast(:PRICE_LIST_ID as varchar(30)), '''') as bigint) and IS_CURRENT = 1', 3, 2, 1000, null, null, 2, 'fMain');
insert into USER_IMPORT_PARAMS (ID, IMPORT_ID, NAME, DISPLAY_NAME, COLUMN_NUM) values (1005, 1003, 'PRICE_LIST_ID', 'Рядок прайс-листа', 1);
insert into USER_IMPORT_PARAMS (ID, IMPORT_ID, NAME, DISPLAY_NAME, COLUMN_NUM) values (1006, 1003, 'PRICE', 'Ціна', 2);
commit;
