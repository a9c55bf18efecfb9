/* The demo's cleaning journal and office journals, each opening on rows of the day: the
   morning's cleaning of two rooms, today's timesheet (one employee still at work), a
   task, a posted SLA contract of the coffee shop with its service request and the
   request's chronicle, and the journals in the administrator's menu. Documents take
   their ids from their generators. */
insert into DIC_CLEANING (ID, GRP_ID, NAME, INTERVAL_TYPE_ID, INTERVAL, IS_ACTIVE)
    select 9670, 0, 'Поточне прибирання', 0, 1, 1 from RDB$DATABASE where not exists(select 1 from DIC_CLEANING where ID = 9670);
insert into DIC_CLEANING (ID, GRP_ID, NAME, INTERVAL_TYPE_ID, INTERVAL, IS_ACTIVE)
    select 9671, 0, 'Генеральне прибирання', 2, 0, 1 from RDB$DATABASE where not exists(select 1 from DIC_CLEANING where ID = 9671);
insert into JOR_CLEANING_GRP (ID, PARENT_ID, NAME) values (9670, 0, 'Корпус А');
insert into JOR_CLEANING (ID, GRP_ID, DATE_TIME, NUM, EMPLOYEE_ID, DOC_STATE, DESCR)
    values (gen_id(GEN_JOR_CLEANING_ID, 1), 9670, dateadd(10 hour to cast(current_date as timestamp)), 'ПР-1', 3, 0,
        'Ранкове прибирання');
insert into JOR_CLEANING_DT (ID, HD_ID, ROOM_ID, CLEANING_ID, DESCR)
    select gen_id(GEN_JOR_CLEANING_DT_ID, 1), ID, 8460, 9670, null from JOR_CLEANING where NUM = 'ПР-1';
insert into JOR_CLEANING_DT (ID, HD_ID, ROOM_ID, CLEANING_ID, DESCR)
    select gen_id(GEN_JOR_CLEANING_DT_ID, 1), ID, 8461, 9671, 'Після виїзду' from JOR_CLEANING where NUM = 'ПР-1';

insert into JOR_TIMESHEET (ID, GRP_ID, DATE_TIME, NUM, ENTER_TIME, EXIT_TIME, EMPLOYEE_ID, SUBDIVISION_ID)
    values (gen_id(GEN_JOR_TIMESHEET_ID, 1), 0, dateadd(8 hour to cast(current_date as timestamp)), 'Т-1',
        dateadd(8 hour to cast(current_date as timestamp)), dateadd(17 hour to cast(current_date as timestamp)), 1, 5101);
insert into JOR_TIMESHEET (ID, GRP_ID, DATE_TIME, NUM, ENTER_TIME, EXIT_TIME, EMPLOYEE_ID, SUBDIVISION_ID)
    values (gen_id(GEN_JOR_TIMESHEET_ID, 1), 0, dateadd(9 hour to cast(current_date as timestamp)), 'Т-2',
        dateadd(9 hour to cast(current_date as timestamp)), null, 7600, 5101);

insert into JOR_TASK (ID, GRP_ID, DATE_TIME, NUM, DOC_STATE, TASK_ID, EMPLOYEE_ID, SUBDIVISION_ID)
    values (gen_id(GEN_JOR_TASK_ID, 1), 0, cast(current_date as timestamp), 'З-1', 0, 5491, 1, 5101);

insert into DIC_SLA (ID, GRP_ID, NAME) values (9670, 0, 'Базовий');
insert into DIC_SLA (ID, GRP_ID, NAME) values (9671, 0, 'Цілодобовий');
alter sequence GEN_DIC_SLA_ID restart with 9671;
insert into JOR_SLA (ID, GRP_ID, DATE_TIME, NUM, ORG_ID, SLA_ID, DATE_TO, SUM_, DOC_STATE)
    values (gen_id(GEN_JOR_SLA_ID, 1), 0, dateadd(9 hour to cast(current_date as timestamp)), 'SLA-1', 9050, 9670,
        dateadd(365 day to current_date), 12000, 1);

insert into JOR_REQUESTS (ID, GRP_ID, DATE_TIME, NUM, ORG_ID, SLA_ID, EMPLOYEE_ID, STATUS_ID, MEMO)
    values (gen_id(GEN_JOR_REQUESTS_ID, 1), 0, dateadd(11 hour to cast(current_date as timestamp)), 'З-1', 9050, 9670,
        7600, 20, 'Не друкує касовий апарат');
insert into JOR_REQUESTS_CHRONICLE (HD_ID, DATE_TIME, EMPLOYEE_ID, MEMO)
    select ID, dateadd(11 hour to cast(current_date as timestamp)), 7600, 'Изменение статуса из Нова на Прийнята'
      from JOR_REQUESTS where NUM = 'З-1';

update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_CLEANING', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_TIMESHEET', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_TASK', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_REQUESTS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_SLA', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_SLA', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
