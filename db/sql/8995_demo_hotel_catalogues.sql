/* The hotel's catalogues and reservation journal in the administrators' menu of the demo
   database, and demo rows: the features of the demo rooms, visit purposes and guarantees. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_HT_RESERVATION', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_ROOMS_FUND', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_FLOOR', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_ROOM_CAT', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_ROOM_FEAT', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_VISIT', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_RESERV_GUARANTS', 1) matching (MENU_MODE_ID, ACTION_NAME);

/* Demo rows: what the demo rooms offer, why guests come and how they guarantee a booking. */
insert into DIC_ROOM_FEAT (ID, GRP_ID, NAME) values (8993, 0, 'Кондиціонер');
insert into DIC_ROOM_FEAT (ID, GRP_ID, NAME) values (8994, 0, 'Балкон');
insert into DIC_ROOM_FEAT (ID, GRP_ID, NAME) values (8995, 0, 'Wi-Fi');
alter sequence GEN_DIC_ROOM_FEAT_ID restart with 8995;
insert into DIC_ROOMS_FUND_FEAT (ROOM_ID, FEAT_ID) values (8460, 8993);
insert into DIC_ROOMS_FUND_FEAT (ROOM_ID, FEAT_ID) values (8460, 8995);
insert into DIC_ROOMS_FUND_FEAT (ROOM_ID, FEAT_ID) values (8461, 8995);
insert into DIC_VISIT (ID, GRP_ID, NAME, IS_TOURIST_FEE, TOURIST_TYPE_ID, TOURSIT_SUM_PERCENT, IS_USE_PERSON_CNT)
    values (8993, 0, 'Відпочинок', 1, 0, 0.5, 1);
insert into DIC_VISIT (ID, GRP_ID, NAME, IS_TOURIST_FEE, TOURIST_TYPE_ID, TOURSIT_SUM_PERCENT, IS_USE_PERSON_CNT)
    values (8994, 0, 'Відрядження', 0, 0, 0, 1);
alter sequence GEN_DIC_VISIT_ID restart with 8994;
insert into DIC_RESERV_GUARANTS (ID, GRP_ID, NAME) values (8993, 0, 'Передоплата');
insert into DIC_RESERV_GUARANTS (ID, GRP_ID, NAME) values (8994, 0, 'Банківська картка');
alter sequence GEN_DIC_RESERV_GUARANTS_ID restart with 8994;
commit;
/* A booking taken on the day the database was made: a guest arriving tomorrow in room 102
   for two nights, so that the reservation journal opens on the day's bookings. */
insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID)
    values (8461, 0, 'Г-2', dateadd(9 hour to cast(current_date as timestamp)), 4690, 2, 4690);
alter sequence GEN_JOR_HT_RESERVATION_ID restart with 8461;
insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, EMPLOYEE_ID, PAYER_ID, PLAN_START_DATE, PLAN_STOP_DATE)
    values (8461, 8461, 1, 4690, 1, 4690, dateadd(14 hour to cast(current_date + 1 as timestamp)),
            dateadd(12 hour to cast(current_date + 3 as timestamp)));
alter sequence GEN_JOR_HT_RESERVATION_DT_ID restart with 8461;
insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID)
    values (8461, 8461, 8461, dateadd(14 hour to cast(current_date + 1 as timestamp)),
            dateadd(12 hour to cast(current_date + 3 as timestamp)), 0);
alter sequence GEN_JOR_HT_ACCOM_ID restart with 8461;
commit;
