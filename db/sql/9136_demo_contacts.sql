/* Demo contacts of the manager with the supplier today: a call in the morning, a meeting
   after lunch. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_ORG_CHRONICS_SCHEDULER', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into DIC_ORG_EMPLOYEE (ORG_ID, EMPLOYEE_ID) values (4690, 2) matching (ORG_ID, EMPLOYEE_ID);
insert into JOR_ORG_CHRONICS (ID, GRP_ID, ORG_ID, CONTACT_ID, EMPLOYEE_ID, DATE_TIME, DATE_TIME_TO, STATE, PRIORITY_ID, MESSAGE_)
    values (9136, 0, 4690, 2, 7600, dateadd(10 hour to cast(current_date as timestamp)),
            dateadd(630 minute to cast(current_date as timestamp)), 0, 0, 'Узгодити ціни на овочі');
insert into JOR_ORG_CHRONICS (ID, GRP_ID, ORG_ID, CONTACT_ID, EMPLOYEE_ID, DATE_TIME, DATE_TIME_TO, STATE, PRIORITY_ID, MESSAGE_)
    values (9137, 0, 4690, null, 7600, dateadd(14 hour to cast(current_date as timestamp)),
            dateadd(15 hour to cast(current_date as timestamp)), 0, 1, null);
alter sequence GEN_JOR_ORG_CHRONICS_ID restart with 9140;
commit;
