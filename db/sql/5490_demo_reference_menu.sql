/* The reference catalogues and the price type rules in the administrators' menu of the
   demo database, with a task type, a refuse reason and a rule to start from. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_JOB_TITLE', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_LNG', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_CLIENT_STATUS', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_IO_ITEMS', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_REFUSE_REASON', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_TASK', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_COOK_STATUSES', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_MODIFIER', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_ADV_SOURCE', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_PRICE_TYPE_RULES', 1) matching (MENU_MODE_ID, ACTION_NAME);
insert into DIC_PRICE_TYPE_RULES (ID, GRP_ID, NAME, IS_ACTIVE, DATE_FROM, DATE_TO, IS_TIME_DISC, TIME_FROM, TIME_TO,
    DAYS_OF_WEEK, TYPE_PRICE_ID)
    values (5401, 0, 'Вихідні', 1, '2026-01-01', '2026-12-31', 1, '10:00', '16:00', 96, 1);
alter sequence GEN_DIC_PRICE_TYPE_RULES_ID restart with 5401;
commit;
