/* The jobs and contacts journals in the administrator's menu of the demo. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_JOB', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_ORG_CHRONICS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
