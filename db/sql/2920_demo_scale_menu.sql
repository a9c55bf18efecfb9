/* The administrators' menu mode of the demo shows the scale catalogue and the export. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_SCALES', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acScalesExport', 1);
commit;
