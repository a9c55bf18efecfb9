/* The title of the goods models' activity column, in both languages. */
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
    values (1, 'fDIC_GOODS_EDITOR', 'frModels', 'IS_ACTIVE', 'Активна') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
    values (2, 'fDIC_GOODS_EDITOR', 'frModels', 'IS_ACTIVE', 'Active') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
