/* The shop cashier screen: its lines' column titles and the pre-cheque button's caption in both languages. */
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSHOP_FRONT', 'frSHOP', 'GOODS_NAME', 'Товар') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSHOP_FRONT', 'frSHOP', 'GOODS_NAME', 'Goods') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSHOP_FRONT', 'frSHOP', 'CNT', 'Кількість') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSHOP_FRONT', 'frSHOP', 'CNT', 'Count') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSHOP_FRONT', 'frSHOP', 'PRICE', 'Ціна') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSHOP_FRONT', 'frSHOP', 'PRICE', 'Price') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSHOP_FRONT', 'frSHOP', 'ROW_SUM', 'Сума') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSHOP_FRONT', 'frSHOP', 'ROW_SUM', 'Sum') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;

/* The pre-cheque button. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_FRONT', 'btPrecheck', 'Передчек') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_FRONT', 'btPrecheck', 'Pre-cheque') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
