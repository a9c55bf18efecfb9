/* The demo's time slots in the administrators' menu: the tennis hall belongs to the club,
   an hour on a court is sold as its service, and a client has booked court 2 for an hour
   of today. The booking is written with its cheque as the booking's own rules would make
   it, with ids of its own (the cheque's below those of the online orders' demo cheques),
   so that the demo takes no number of any journal; its reservation is made with its first
   change, as for a booking taken before reservations were kept. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acTS_SCHEDULER', 1) matching (MENU_MODE_ID, ACTION_NAME);
update DIC_ROOMS set SUBDIVISION_ID = 9400 where ID = 9960;
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_SERVICE) values (9962, 9400, 'Оренда корту, година', 5600, 1, 1);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (9962, 9400, 9962);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (9962, 9962, '2026-01-01', 200, 1);
insert into DIC_ROOMS_GOODS (ROOMS_ID, PRICE_LIST_ID) values (9960, 9962);
insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME) values (9962, 'Шевченко А. В.', 'Шевченко', 'Андрій', 'Васильович');
commit;

alter trigger JOR_TS_SCHEDULER_BIU inactive;
commit;
insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, IS_PRELIMINARY)
    values (5962, 'Т-9962', dateadd(10 hour to cast(current_date as timestamp)), 0, 7600, 9400, 9962, 1);
insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, SUBDIVISION_ID,
                           PRINT_SUBDIVISION_ID, PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE, ADD_TIME, ADD_EMP_ID)
    values (9962, 5962, 9962, 1, 200, 200, 200, 200, 0, 9400, 9400, 9400, 9962, 9962,
            dateadd(8 hour to cast(current_date as timestamp)), 7600);
insert into JOR_TS_SCHEDULER (ID, DATE_TIME, TIME_STOP, CLIENT_ID, STATUS, ROOM_ID, PLACE_ID, PRICE_LIST_ID, CHECK_ID,
                              RESERV_ID, EMPLOYEE_ID)
    values (9962, dateadd(10 hour to cast(current_date as timestamp)), dateadd(11 hour to cast(current_date as timestamp)),
            9962, 0, 9960, 9961, 9962, 5962, null, 7600);
commit;
alter trigger JOR_TS_SCHEDULER_BIU active;
commit;

set term ^ ;
execute block as
declare variable G varchar(63);
declare variable V bigint;
begin
    for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS
         where trim(RDB$GENERATOR_NAME) in ('GEN_DIC_GOODS_ID', 'GEN_DIC_PRICE_LIST_ID', 'GEN_DIC_PRICE_LIST_DT_ID',
                                            'GEN_JOR_TS_SCHEDULER_ID')
          into :G do
    begin
        execute statement 'select gen_id(' || G || ', 0) from RDB$DATABASE' into :V;
        if (V < 9962) then
            execute statement 'alter sequence ' || G || ' restart with 9962';
    end
end^
set term ; ^
commit;
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_TS_SCHEDULER', 1) matching (MENU_MODE_ID, ACTION_NAME);
commit;
