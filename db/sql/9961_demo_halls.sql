/* The demo's halls in the administrators' menu: the hall and terrace get working hours,
   and a tennis hall with two courts as its places and a turnstile into it. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_ROOMS', 1) matching (MENU_MODE_ID, ACTION_NAME);
update DIC_ROOMS set WORK_TIME_FROM = '09:00', WORK_TIME_TO = '22:00' where ID in (8041, 8042);
insert into DIC_ROOMS (ID, GRP_ID, NAME, COLOR, WORK_TIME_FROM, WORK_TIME_TO) values (9960, 0, 'Тенісний зал', 16777215, '08:00', '21:00');
alter sequence GEN_DIC_ROOMS_ID restart with 9960;
insert into DIC_ROOMS_PLACES (ID, ROOM_ID, NAME, COLOR) values (9960, 9960, 'Корт 1', 13434828);
insert into DIC_ROOMS_PLACES (ID, ROOM_ID, NAME, COLOR) values (9961, 9960, 'Корт 2', 16764108);
alter sequence GEN_DIC_ROOMS_PLACES_ID restart with 9961;
insert into DIC_ROOMS_TOURNIQUET (ID, HD_ID, UID) values (9960, 9960, 'T-01');
alter sequence GEN_DIC_ROOMS_TOURNIQUET_ID restart with 9960;
commit;
