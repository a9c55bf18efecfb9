/* Texts of the hall plan and its table choice. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'timeralreadyruned', 'Час минув:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'timeralreadyruned', 'Time is up:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'timeryetdyruned', 'Залишилось:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'timeryetdyruned', 'Time left:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'notablesavailable', 'Немає доступних столів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'notablesavailable', 'No tables are available');
commit;

/* The tables catalogue, its editor and the hall plan editor in both languages. */
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_TABLES', 'fDIC_TABLES', 'Столи');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_TABLES', 'fDIC_TABLES', 'Tables');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_TABLES_EDITOR', 'fDIC_TABLES_EDITOR', 'Стіл');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_TABLES_EDITOR', 'fDIC_TABLES_EDITOR', 'Table');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_TABLES_EDITOR', 'lNAME', 'Назва');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_TABLES_EDITOR', 'lNAME', 'Name');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_TABLES_EDITOR', 'lSERVICE_PERCENT', 'Обслуговування, %');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_TABLES_EDITOR', 'lSERVICE_PERCENT', 'Service, %');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_TABLES_MAP', 'fDIC_TABLES_MAP', 'План зали');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_TABLES_MAP', 'fDIC_TABLES_MAP', 'Hall plan');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_TABLES_MAP', 'btLoad', 'Завантажити...');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_TABLES_MAP', 'btLoad', 'Load...');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_TABLES_MAP', 'btClr', 'Очистити');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_TABLES_MAP', 'btClr', 'Clear');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_TABLES_MAP', 'btResize', 'Розмір');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_TABLES_MAP', 'btResize', 'Resize');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_TABLES_MAP', 'btCancel', 'Скасувати');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_TABLES_MAP', 'btCancel', 'Cancel');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_TABLES', 'frMaster', 'NAME', 'Назва');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_TABLES', 'frMaster', 'NAME', 'Name');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_TABLES', 'frMaster', 'SERVICE_PERCENT', 'Обслуговування, %');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_TABLES', 'frMaster', 'SERVICE_PERCENT', 'Service, %');
commit;
