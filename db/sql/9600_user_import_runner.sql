/* Texts of the user-import run window and of the office-suite exports. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'importerrorlinenumber', 'Помилка імпорту в рядку');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'importerrorlinenumber', 'Import error at line');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'oofficenotwritten', 'Офісний пакет на цьому робочому місці не запускається: файл не записано');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'oofficenotwritten', 'The office suite does not start on this workstation: nothing was written');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fASK_USER_IMPORT_PARAMETERS', 'lSTART_ROW', 'Перший рядок');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fASK_USER_IMPORT_PARAMETERS', 'lSTART_ROW', 'Start row');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fASK_USER_IMPORT_PARAMETERS', 'lFINISH_ROW', 'Останній рядок');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fASK_USER_IMPORT_PARAMETERS', 'lFINISH_ROW', 'Finish row');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fASK_USER_IMPORT_PARAMETERS', 'lSEPARATOR', 'Роздільник');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fASK_USER_IMPORT_PARAMETERS', 'lSEPARATOR', 'Separator');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fASK_USER_IMPORT_PARAMETERS', 'lQUOTECHAR', 'Лапки');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fASK_USER_IMPORT_PARAMETERS', 'lQUOTECHAR', 'Quote');
commit;
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fASK_USER_IMPORT_PARAMETERS', 'fASK_USER_IMPORT_PARAMETERS', 'Імпорт');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fASK_USER_IMPORT_PARAMETERS', 'fASK_USER_IMPORT_PARAMETERS', 'Import');
commit;
