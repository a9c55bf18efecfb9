/* The column titles of the shop cashier screen's lines in both languages. */
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSHOP_FRONT', 'frSHOP', 'GOODS_NAME', 'Товар') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSHOP_FRONT', 'frSHOP', 'GOODS_NAME', 'Goods') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSHOP_FRONT', 'frSHOP', 'CNT', 'Кількість') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSHOP_FRONT', 'frSHOP', 'CNT', 'Count') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSHOP_FRONT', 'frSHOP', 'PRICE', 'Ціна') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSHOP_FRONT', 'frSHOP', 'PRICE', 'Price') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSHOP_FRONT', 'frSHOP', 'ROW_SUM', 'Сума') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSHOP_FRONT', 'frSHOP', 'ROW_SUM', 'Sum') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
