/* The demo club's pack folder with a half-year pack for weekdays and a pack of ten
   visits. */
insert into DIC_FT_PACK_GRP (ID, PARENT_ID, NAME) values (9450, 0, 'Абонементи клубу');
insert into DIC_FT_PACK (ID, GRP_ID, NAME, IS_ACTIVE, DAYS_OF_WEEK, TIME_FROM, TIME_TO, FISCAL_GROUP)
    values (9450, 9450, 'Будній день', 1, 31, '07:00', '17:00', 1);
insert into DIC_FT_PACK (ID, GRP_ID, NAME, IS_ACTIVE, DAYS_OF_WEEK, FISCAL_GROUP)
    values (9451, 9450, 'Десять відвідувань', 1, 127, 1);
insert into DIC_FT_PACK_DT (ID, HD_ID, NAME, PACK_DURATION, PRICE, VISIT_CNT, DAYS_CNT, CLIENT_CNT, MIN_STOP, MAX_STOP)
    values (9450, 9450, 'Місяць', 1, 700, null, 30, 1, 1, 7);
insert into DIC_FT_PACK_DT (ID, HD_ID, NAME, PACK_DURATION, PRICE, VISIT_CNT, DAYS_CNT, CLIENT_CNT, MIN_STOP, MAX_STOP)
    values (9451, 9450, 'Пів року', 1, 3600, null, 180, 1, 1, 30);
insert into DIC_FT_PACK_DT (ID, HD_ID, NAME, PACK_DURATION, PRICE, VISIT_CNT, DAYS_CNT, CLIENT_CNT, MIN_STOP, MAX_STOP)
    values (9452, 9451, 'Десять', 1, 1000, 10, 60, 1, 0, 0);
set term ^ ;
execute block as
begin
    if (gen_id(GEN_DIC_FT_PACK_ID, 0) < 9460) then
        execute statement 'alter sequence GEN_DIC_FT_PACK_ID restart with 9460';
    if (gen_id(GEN_DIC_FT_PACK_DT_ID, 0) < 9460) then
        execute statement 'alter sequence GEN_DIC_FT_PACK_DT_ID restart with 9460';
    if (gen_id(GEN_DIC_FT_PACK_GRP_ID, 0) < 9460) then
        execute statement 'alter sequence GEN_DIC_FT_PACK_GRP_ID restart with 9460';
end^
set term ; ^
commit;

/* The administrators' menu offers the pack catalogue. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_FT_PACK', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
