/* The demo hotel's tariff plans: the main plan for every day with its two room categories
   and their prices (the standard room also by the place, with its additional beds), and
   a weekend plan for the suites. The staying demo guest is charged by them. */
insert into DIC_ROOM_CAT (ID, NAME, MAX_BASE, MAX_ADD, COLOR, CLEAN_INTERVAL) values (9894, 'Люкс', 2, 2, 13434879, 1);
insert into DIC_TARIFF_PLAN_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (9893, 0, 'Основні тарифи', 0);
insert into DIC_TARIFF_PLAN (ID, GRP_ID, DATE_ST, DAYS_OF_WEEK, PRICE_ID, DESCR, TL_TARIF_ID, IS_OUTSIDE)
    values (9893, 9893, date '2026-01-01', 127, 1, 'Основний тариф', 0, 0);
insert into DIC_TARIFF_PLAN (ID, GRP_ID, DATE_ST, DAYS_OF_WEEK, PRICE_ID, DESCR, TL_TARIF_ID, IS_OUTSIDE)
    values (9894, 9893, date '2026-01-01', 96, 1, 'Вихідні', 0, 0);
insert into DIC_TARIFF_PLAN_DT (ID, HD_ID, CATEG_ID) values (9893, 9893, 8460);
insert into DIC_TARIFF_PLAN_DT (ID, HD_ID, CATEG_ID) values (9894, 9893, 9894);
insert into DIC_TARIFF_PLAN_DT (ID, HD_ID, CATEG_ID) values (9895, 9894, 9894);
insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, TYPE_PLACE_ID, TYPE_CLIENT_ID, CNT_ADULT, CNT_KID, PRICE)
    values (9893, 9893, 0, 0, 0, 1, 0, 1200);
insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, TYPE_PLACE_ID, TYPE_CLIENT_ID, CNT_ADULT, CNT_KID, PRICE)
    values (9894, 9893, 0, 0, 0, 2, 0, 1500);
insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, TYPE_PLACE_ID, TYPE_CLIENT_ID, CNT_ADULT, CNT_KID, PRICE,
                                 ADDITIONAL_KID_AGE_FROM, ADDITIONAL_KID_AGE_TO)
    values (9895, 9893, 1, 1, 1, 0, 0, 300, 3, 12);
insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, TYPE_PLACE_ID, TYPE_CLIENT_ID, CNT_ADULT, CNT_KID, PRICE)
    values (9896, 9894, 0, 0, 0, 2, 0, 2500);
insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, TYPE_PLACE_ID, TYPE_CLIENT_ID, CNT_ADULT, CNT_KID, PRICE)
    values (9898, 9893, 1, 0, 0, 0, 0, 700);
insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, TYPE_PLACE_ID, TYPE_CLIENT_ID, CNT_ADULT, CNT_KID, PRICE)
    values (9899, 9893, 1, 1, 0, 0, 0, 300);
insert into DIC_TARIFF_PLAN_DT1 (ID, HD_ID, TYPE_SETL_ID, TYPE_PLACE_ID, TYPE_CLIENT_ID, CNT_ADULT, CNT_KID, PRICE)
    values (9897, 9895, 0, 0, 0, 2, 0, 2800);
insert into DIC_TARIFF_PLAN_GOODS (ID, HD_ID, GOODS_ID, CNT) values (9893, 9894, 5103, 2);
insert into DIC_TARIFF_PLAN_SHORT (ID, HD_ID, HOURS, PRICE) values (9893, 9894, 3, 600);
insert into DIC_HOTEL_SURCHARGE (ID, HD_ID, HOURS, PRICE, IS_APPLY_SALE) values (9893, 9894, 4, 400, 1);
commit;

set term ^ ;
execute block
as
begin
    if (gen_id(GEN_DIC_TARIFF_PLAN_GRP_ID, 0) < 9900) then
        execute statement 'alter sequence GEN_DIC_TARIFF_PLAN_GRP_ID restart with 9900';
    if (gen_id(GEN_DIC_TARIFF_PLAN_ID, 0) < 9900) then
        execute statement 'alter sequence GEN_DIC_TARIFF_PLAN_ID restart with 9900';
    if (gen_id(GEN_DIC_TARIFF_PLAN_DT_ID, 0) < 9900) then
        execute statement 'alter sequence GEN_DIC_TARIFF_PLAN_DT_ID restart with 9900';
    if (gen_id(GEN_DIC_TARIFF_PLAN_DT1_ID, 0) < 9900) then
        execute statement 'alter sequence GEN_DIC_TARIFF_PLAN_DT1_ID restart with 9900';
    if (gen_id(GEN_DIC_TARIFF_PLAN_GOODS_ID, 0) < 9900) then
        execute statement 'alter sequence GEN_DIC_TARIFF_PLAN_GOODS_ID restart with 9900';
    if (gen_id(GEN_DIC_TARIFF_PLAN_SHORT_ID, 0) < 9900) then
        execute statement 'alter sequence GEN_DIC_TARIFF_PLAN_SHORT_ID restart with 9900';
    if (gen_id(GEN_DIC_HOTEL_SURCHARGE_ID, 0) < 9900) then
        execute statement 'alter sequence GEN_DIC_HOTEL_SURCHARGE_ID restart with 9900';
end^
set term ; ^
commit;

/* The administrators' menu offers the tariff plans. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_TARIFF_PLAN', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;

execute procedure HT_ACCOM_CALC_EX(8460);
commit;
