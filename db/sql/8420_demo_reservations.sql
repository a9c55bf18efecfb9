/* A demo table reservation for tomorrow evening: its cheque comes with it. */
insert into JOR_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, DATE_FROM, DATE_TO, SUBDIVISION_ID, CLIENT_ID, EMPLOYEE_ID,
                             TABLE_ID, CHECK_ID)
values (8400, 0, 'Б-1', dateadd(10 hour to cast(current_date as timestamp)), dateadd(19 hour to cast(current_date + 1 as timestamp)),
        dateadd(23 hour to cast(current_date + 1 as timestamp)), 5101, 4690, 1, 902, 8400);
insert into JOR_RESERVATION_TABLES (ID, RESERVATION_ID, TABLE_ID) values (8400, 8400, 902);
insert into JOR_RESERVATION_TABLES (ID, RESERVATION_ID, TABLE_ID) values (8401, 8400, 903);
commit;
