/* The captions of the order screen's client choice by a tax number or a phone. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'acFindClientByNIP', 'Податковий номер') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'acFindClientByNIP', 'Tax number') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'acFindClientByPhone', 'Телефон') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'acFindClientByPhone', 'Phone') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
