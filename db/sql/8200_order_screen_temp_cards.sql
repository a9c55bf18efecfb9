/* The order screen's buttons of the temporary card operations and of the fiscal device's
   operations, in the users' languages, and
   the workstation option that offers those operations (off unless chosen). */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btTempUID', 'Картки') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btTempUID', 'Cards') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'acFrontFP', 'Фіскальний реєстратор') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'acFrontFP', 'Fiscal device') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_USE_TEMP_UID', '0', 'Temporary cards') matching (NAME);
commit;
