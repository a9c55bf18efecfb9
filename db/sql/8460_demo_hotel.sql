/* The demo hotel: one building with a floor of two standard rooms, and a guest who lives
   in one of them for the days around the database's creation, so the front can hand a
   cheque over to her bill. The demo's managers may do so. */
insert into DIC_ROOMS_FUND_GRP (ID, PARENT_ID, NAME) values (8460, 0, 'Корпус А');
alter sequence GEN_DIC_ROOMS_FUND_GRP_ID restart with 8460;
insert into DIC_FLOOR (ID, NAME, FLOOR_, SUBDIV_ID) values (8460, '1 поверх', 1, null);
alter sequence GEN_DIC_FLOOR_ID restart with 8460;
insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, COLOR, CLEAN_INTERVAL) values (8460, 'Стандарт', 2, 1, 16777215, 1);
alter sequence GEN_DIC_ROOM_CAT_ID restart with 8460;
insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID, CATEG_ID, NN_SORT) values (8460, 8460, '101', 8460, 8460, 1);
insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID, CATEG_ID, NN_SORT) values (8461, 8460, '102', 8460, 8460, 2);
alter sequence GEN_DIC_ROOMS_FUND_ID restart with 8461;

insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID)
    values (8460, 0, 'Г-1', dateadd(-10 day to cast(current_date as timestamp)), 4690, 2, 4690);
alter sequence GEN_JOR_HT_RESERVATION_ID restart with 8460;
insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, EMPLOYEE_ID, PAYER_ID, PLAN_START_DATE, PLAN_STOP_DATE,
                                   FACT_START)
    values (8460, 8460, 2, 4690, 1, 4690, dateadd(14 hour to cast(current_date - 3 as timestamp)),
            dateadd(12 hour to cast(current_date + 7 as timestamp)), dateadd(15 hour to cast(current_date - 3 as timestamp)));
alter sequence GEN_JOR_HT_RESERVATION_DT_ID restart with 8460;
insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, ACTUAL_START, ACTUAL_STOP, TYPE_ID)
    values (8460, 8460, 8460, dateadd(14 hour to cast(current_date - 3 as timestamp)),
            dateadd(12 hour to cast(current_date + 7 as timestamp)), dateadd(15 hour to cast(current_date - 3 as timestamp)),
            dateadd(12 hour to cast(current_date + 7 as timestamp)), 0);
alter sequence GEN_JOR_HT_ACCOM_ID restart with 8460;

update SEC_FRONT_PRIVILEGES set CAN_MOVE_CHECK_TO_HOTEL = 1 where GROUP_ID = 1;
commit;
