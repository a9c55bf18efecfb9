/* Column titles of the demo catalogue's list. */
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_DEMO', 'frMaster', 'NAME', 'Назва');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_DEMO', 'frMaster', 'PRICE', 'Ціна');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_DEMO', 'frMaster', 'NAME', 'Name');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_DEMO', 'frMaster', 'PRICE', 'Price');
commit;
