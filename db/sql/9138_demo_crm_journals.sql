/* The jobs and contacts journals in the administrator's menu of the demo. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_JOB', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_ORG_CHRONICS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
/* A folder of each journal where new jobs and contacts are written. */
update or insert into JOR_JOB_SCHEDULER_GRP (ID, PARENT_ID, NAME) values (9138, 0, 'Поточні роботи') matching (ID);
update or insert into JOR_ORG_CHRONICS_GRP (ID, PARENT_ID, NAME) values (9138, 0, 'Поточні контакти') matching (ID);
alter sequence GEN_JOR_JOB_SCHEDULER_GRP_ID restart with 9140;
alter sequence GEN_JOR_ORG_CHRONICS_GRP_ID restart with 9140;
commit;
