/* A guest who stayed in room 102 three weeks before the database's creation: her bill, a
   closed hotel cheque, was made out on the day of the creation, and a completion
   certificate from it. */
insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID)
    values (9640, 0, 'Г-2', dateadd(-25 day to cast(current_date as timestamp)), 4690, 2, 4690);
insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, EMPLOYEE_ID, PAYER_ID, PLAN_START_DATE, PLAN_STOP_DATE,
                                   FACT_START, FACT_STOP)
    values (9640, 9640, 3, 4690, 1, 4690, dateadd(14 hour to cast(current_date - 21 as timestamp)),
            dateadd(12 hour to cast(current_date - 19 as timestamp)), dateadd(14 hour to cast(current_date - 21 as timestamp)),
            dateadd(11 hour to cast(current_date - 19 as timestamp)));
insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, ACTUAL_START, ACTUAL_STOP, TYPE_ID, SUMM)
    values (9640, 9640, 8461, dateadd(14 hour to cast(current_date - 21 as timestamp)),
            dateadd(12 hour to cast(current_date - 19 as timestamp)), dateadd(14 hour to cast(current_date - 21 as timestamp)),
            dateadd(11 hour to cast(current_date - 19 as timestamp)), 0, 1600);
insert into JOR_HT_CHECKS (ID, GRP_ID, NUM, DATE_TIME, HD_ID, DOC_STATE, PAYER_TYPE_ID, PAYER_ID, CREATER_EMPL_ID, SUMM)
    values (9640, 0, 'ГЧ-1', dateadd(9 hour to cast(current_date as timestamp)), 9640, 1, 2, 4690, 1, 1600);
insert into JOR_HT_CHECKS_DT (ID, HD_ID, ACCOM_ID, SERVICE_NAME, CATEGORY_NAME, PRICE, BASE_SUM, SUM_)
    values (9640, 9640, 9640, 'Проживання, 102', 'Стандарт', 800, 1600, 1600);
insert into JOR_COMPL_CERT (ID, GRP_ID, DATE_TIME, NUM, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, DESCR,
                            HT_CHECK_ID)
    values (9640, 0, dateadd(10 hour to cast(current_date as timestamp)), 'А-1', 0, 1, 2, 4690,
            'За готельним чеком ГЧ-1', 9640);
insert into JOR_COMPL_CERT_DT (ID, HD_ID, NAME, CNT, PRICE, SUM_, HT_CHECK_DT_ID)
    values (9640, 9640, 'Проживання, 102', 1, 1600, 1600, 9640);
alter sequence GEN_JOR_COMPL_CERT_ID restart with 9640;
alter sequence GEN_JOR_COMPL_CERT_DT_ID restart with 9640;
/* The administrator's mode shows both journals. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_HT_CHECKS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_COMPL_CERT', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
