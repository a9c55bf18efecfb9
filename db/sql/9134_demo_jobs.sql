/* Demo jobs of the manager: two jobs on this week's chart, the second after the first. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_JOB_SCHEDULER', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
insert into JOR_JOB_SCHEDULER (ID, GRP_ID, CREATER_ID, CAPTION, START_, FINISH, TASK_COMPLETE, JOB_WEIGHT, IS_CHECKED)
    values (9134, 0, 7600, 'Інвентаризація складу', dateadd(9 hour to cast(current_date as timestamp)),
            dateadd(42 hour to cast(current_date as timestamp)), 40, 50, 0);
insert into JOR_JOB_SCHEDULER (ID, GRP_ID, CREATER_ID, CAPTION, START_, FINISH, TASK_COMPLETE, JOB_WEIGHT, IS_CHECKED)
    values (9135, 0, 7600, 'Оновлення меню', dateadd(57 hour to cast(current_date as timestamp)),
            dateadd(90 hour to cast(current_date as timestamp)), 0, 50, 0);
insert into JOR_JOB_EMPLOYEE (EVENT_ID, EMPLOYEE_ID) values (9134, 7600);
insert into JOR_JOB_EMPLOYEE (EVENT_ID, EMPLOYEE_ID) values (9135, 7600);
insert into JOR_JOB_SCHEDULER_LINKS (EVENT_ID, LINK_ID, RELATION_ID) values (9134, 9135, 3);
/* TASK_LINKS of job 9134: one start-to-finish link to job 9135. */
update JOR_JOB_SCHEDULER set TASK_LINKS = x'0C20000017000000010201010203020304AF2300000000000002FF' where ID = 9134;
alter sequence GEN_JOR_JOB_SCHEDULER_ID restart with 9140;
commit;
