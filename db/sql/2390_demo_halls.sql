/* Demo halls (ids from 901, clear of the ids tests use): the main hall with six tables and the terrace with two; the demo
   workstation chooses tables on the plan. */
insert into DIC_TABLES_GRP (ID, PARENT_ID, NAME) values (0, null, 'Всі зали');
insert into DIC_TABLES_GRP (ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT) values (901, 'Основна зала', 0, 0, 900, 600);
insert into DIC_TABLES_GRP (ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT) values (902, 'Тераса', 0, 0, 600, 400);
insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT, SERVICE_PERCENT) values (901, 901, 'Стіл 1', 40, 40, 140, 110, 0);
insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT, SERVICE_PERCENT) values (902, 901, 'Стіл 2', 40, 260, 140, 110, 0);
insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT, SERVICE_PERCENT) values (903, 901, 'Стіл 3', 40, 480, 140, 110, 0);
insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT, SERVICE_PERCENT) values (904, 901, 'Стіл 4', 240, 40, 140, 110, 0);
insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT, SERVICE_PERCENT) values (905, 901, 'Стіл 5', 240, 260, 140, 110, 0);
insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT, SERVICE_PERCENT) values (906, 901, 'VIP', 240, 480, 220, 160, 10);
insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT, SERVICE_PERCENT) values (907, 902, 'Тераса 1', 40, 40, 140, 110, 0);
insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT, SERVICE_PERCENT) values (908, 902, 'Тераса 2', 40, 260, 140, 110, 0);
update DIC_TABLES_GRP set PARENT_ID = 0 where ID in (901, 902);
alter sequence GEN_DIC_TABLES_GRP_ID restart with 902;
alter sequence GEN_DIC_TABLES_ID restart with 908;
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'FRONT_GRAPHIG_TABLES', '1');
commit;
commit;

/* The administrators' menu offers the tables catalogue. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_TABLES', 1);
commit;
