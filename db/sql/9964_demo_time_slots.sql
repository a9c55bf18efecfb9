/* The demo's time slots in the administrators' menu: the tennis hall belongs to the club,
   an hour on a court is sold as its service, and a client has booked court 2 for an hour
   of today. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acTS_SCHEDULER', 1) matching (MENU_MODE_ID, ACTION_NAME);
update DIC_ROOMS set SUBDIVISION_ID = 9400 where ID = 9960;
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_SERVICE) values (9962, 9400, 'Оренда корту, година', 5600, 1, 1);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (9962, 9400, 9962);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (9962, 9962, '2026-01-01', 200, 1);
insert into DIC_ROOMS_GOODS (ROOMS_ID, PRICE_LIST_ID) values (9960, 9962);
insert into JOR_TS_SCHEDULER (ID, DATE_TIME, TIME_STOP, CLIENT_ID, STATUS, ROOM_ID, PLACE_ID, PRICE_LIST_ID, EMPLOYEE_ID)
    values (9962, dateadd(10 hour to cast(current_date as timestamp)), dateadd(11 hour to cast(current_date as timestamp)),
            9400, 0, 9960, 9961, 9962, 7600);
alter sequence GEN_JOR_TS_SCHEDULER_ID restart with 9962;
set term ^ ;
execute block as
declare variable G varchar(63);
declare variable V bigint;
begin
    for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS
         where trim(RDB$GENERATOR_NAME) in ('GEN_DIC_GOODS_ID', 'GEN_DIC_PRICE_LIST_ID', 'GEN_DIC_PRICE_LIST_DT_ID')
          into :G do
    begin
        execute statement 'select gen_id(' || G || ', 0) from RDB$DATABASE' into :V;
        if (V < 9962) then
            execute statement 'alter sequence ' || G || ' restart with 9962';
    end
end^
set term ; ^
commit;
