/* The demo club's group trainings: a hall for group classes with its hours, a trainer,
   a weekly timetable of the current week (Monday, Wednesday and Friday mornings) that the
   administrator copies forward, today's evening training moved into the hall, and a
   second member with a phone to find and sign up. */
insert into DIC_ROOMS (ID, GRP_ID, NAME, COLOR, WORK_TIME_FROM, WORK_TIME_TO)
    values (9610, 0, 'Зал групових занять', 16777215, '08:00', '22:00');
insert into DIC_EMPLOYEE (ID, CODE_NAME) values (9610, 'Тренер Бондар');
update JOR_FT_SCHEDULER set ROOM_ID = 9610, TRAINER_ID = 9610 where ID = 9400;

set term ^ ;
execute block as
declare variable MONDAY date;
declare variable D integer;
declare variable N integer = 0;
begin
    MONDAY = current_date - mod(extract(weekday from current_date) + 6, 7);
    for select 0 from RDB$DATABASE union all select 2 from RDB$DATABASE union all select 4 from RDB$DATABASE
        into :D do
    begin
        insert into JOR_FT_SCHEDULER (ID, DATE_TIME, TIME_STOP, TRAINER_ID, ROOM_ID, GOODS_ID, PRICE_LIST_ID,
                                      MAX_CLIENTS, DESCR)
            values (9610 + :N, dateadd(10 hour to cast(:MONDAY + :D as timestamp)),
                    dateadd(11 hour to cast(:MONDAY + :D as timestamp)), 9610, 9610, 7942, 7942, 10,
                    'Функціональний тренінг');
        N = N + 1;
    end
    if (gen_id(GEN_JOR_FT_SCHEDULER_ID, 0) < 9639) then
        execute statement 'alter sequence GEN_JOR_FT_SCHEDULER_ID restart with 9639';
    if (gen_id(GEN_JOR_FT_SCHEDULER_DT_ID, 0) < 9639) then
        execute statement 'alter sequence GEN_JOR_FT_SCHEDULER_DT_ID restart with 9639';
end^
set term ; ^

insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME)
    values (9610, 'Іваненко С. В.', 'Іваненко', 'Сергій', 'Васильович');
insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) values (9610, 0, 9610, 9610, '044', '1234567');
/* The first Monday training has one member signed up by the receptionist. */
insert into JOR_FT_SCHEDULER_DT (ID, HD_ID, CLIENT_ID, EMPLOYEE_ID) values (9610, 9610, 9400, 3);
set term ^ ;
execute block as
begin
    if (gen_id(GEN_DIC_CLIENT_ID, 0) < 9610) then
        execute statement 'alter sequence GEN_DIC_CLIENT_ID restart with 9610';
    if (gen_id(GEN_DIC_PHONE_ID, 0) < 9610) then
        execute statement 'alter sequence GEN_DIC_PHONE_ID restart with 9610';
end^
set term ; ^
commit;

/* The journals in the administrators' menu, and the member's pack sale as a posted
   fitness cheque of the club's shift. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_FT_SCHEDULER', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_FT_CHECKS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
insert into JOR_FT_CHECKS (ID, GRP_ID, DATE_TIME, NUM, DOC_STATE, CLIENT_ID, EMPLOYEE_ID, CLIENT_PACK_ID, PACK_ID,
                           PACK_PRICE_ID, SUBDIVISION_ID, SHIFTS_ID, SUM_BASE, SUM_)
    values (9610, 0, dateadd(9 hour to cast(current_date as timestamp)), '1', 1, 9400, 3, 9400, 9400, 9400, 9400,
            9400, 900, 900);
set term ^ ;
execute block as
begin
    if (gen_id(GEN_JOR_FT_CHECKS_ID, 0) < 9610) then
        execute statement 'alter sequence GEN_JOR_FT_CHECKS_ID restart with 9610';
end^
set term ; ^
commit;
