/* Demo user exchange of the main window (ids from 1001, clear of the tests' own rows): an export of the goods list to CSV with a part of
   the name asked, a function renaming a goods group, an import definition, and a data
   export of the goods into a DBF file. */
insert into USER_EXPORT_EX (ID, NAME, SQL, TYPE_ID, CODE_PAGE, SEPARATOR, FORM_NAME_ID)
values (1001, 'Товари (CSV)', 'select G.ID, G.NAME, GG.NAME as GRP_NAME from DIC_GOODS G left join DIC_GOODS_GRP GG on GG.ID = G.GRP_ID where position(upper(cast(:PART as varchar(250))) in upper(G.NAME)) > 0 order by G.NAME, G.ID', 1, 1, ';', 'fMain');
insert into USER_EXPORT_EX_PARAMS (ID, EXPORT_EX_ID, NAME, DISPLAY_NAME, PARAM_TYPE, IS_ASK_USER, DEFAULT_SOURCE, ORDER_IDX)
values (1001, 1001, 'PART', 'Частина назви', 0, 1, '', 1);
alter sequence GEN_USER_EXPORT_EX_ID restart with 1100;
alter sequence GEN_USER_EXPORT_EX_PARAMS_ID restart with 1100;

insert into USER_FUNCTIONS (ID, NAME, SQL, FORM_NAME_ID)
values (1001, 'Перейменувати групу товарів', 'update DIC_GOODS_GRP set NAME = :NEW_NAME where ID = :GRP_ID', 'fMain');
insert into USER_FUNCTIONS_PARAMETERS (ID, FUNC_ID, NAME, DISPLAY_NAME, PARAM_TYPE, IS_ASK_USER, DIC_ID, ORDER_IDX)
values (1001, 1001, 'GRP_ID', 'Група', 7, 1, 'DIC_GOODS', 1);
insert into USER_FUNCTIONS_PARAMETERS (ID, FUNC_ID, NAME, DISPLAY_NAME, PARAM_TYPE, IS_ASK_USER, ORDER_IDX)
values (1002, 1001, 'NEW_NAME', 'Нова назва', 0, 1, 2);
alter sequence GEN_USER_FUNCTIONS_ID restart with 1100;
alter sequence GEN_USER_FUNCTIONS_PARAMS_ID restart with 1100;

insert into USER_IMPORT (ID, NAME, SQL, IMPORT_TYPE, START_ROW, FINISH_ROW, SEPARATOR, QUOTECHAR, CODE_PAGE, FORM_NAME_ID)
values (1001, 'Назви товарів з CSV', 'update DIC_GOODS set NAME = :NAME where ID = :ID', 1, 2, 10000, ';', '"', 2, 'fMain');
insert into USER_IMPORT_PARAMS (ID, IMPORT_ID, NAME, DISPLAY_NAME, COLUMN_NUM) values (1001, 1001, 'ID', 'Код', 1);
insert into USER_IMPORT_PARAMS (ID, IMPORT_ID, NAME, DISPLAY_NAME, COLUMN_NUM) values (1002, 1001, 'NAME', 'Назва', 2);
alter sequence GEN_USER_IMPORT_ID restart with 1100;
alter sequence GEN_USER_IMPORT_PARAMS_ID restart with 1100;

insert into USER_EXPORT (ID, SELECT_SQL, CAPTION, DEFAULT_FILE_NAME, ASK_FILE_NAME)
values (1, 'select ID, NAME from DIC_GOODS where ID >= :FROM_ID order by ID', 'Товари у DBF', 'goods_[DATE].dbf', 1);
insert into USER_EXPORT_PARAMS (ID, EXPORT_ID, NAME, ORDER_IDX, DISPLAY_NAME, PARAM_TYPE, IS_ASK_USER, DEFAULT_SOURCE)
values (1, 1, 'FROM_ID', 0, 'Від коду', 1, 1, '0');
alter sequence GEN_USER_EXPORT_ID restart with 10;
alter sequence GEN_USER_EXPORT_PARAMS_ID restart with 10;

/* The administrator's mode offers the customise window of the data exports. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acExportCustomize', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
