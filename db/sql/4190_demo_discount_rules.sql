/* Demo discounts for the regular guests' client folder: a tenth off the whole hall menu,
   a lunch discount on the dishes on weekdays, and no discount on the drinks. Only
   clients of that folder get them. */
insert into DIC_CLIENT_GRP (ID, PARENT_ID, NAME) values (4190, 0, 'Постійні гості');

insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID, DATE_START, DATE_STOP, IS_ACTIVE)
    values (4190, 0, 'Постійні гості', 0, '2026-01-01', '2099-12-31', 1);
insert into DIC_SALES_DT (ID, HD_ID, NAME, IS_ACTIVE, DATE_FROM, DATE_TO, PRICE_GROUP_ID, TYPE_ID, SALE_PERCENT,
                          CLIENT_GRP_ID)
    values (4190, 4190, '10% на меню залу', 1, '2026-01-01', '2099-12-31', 2400, 0, 10, 4190);
insert into DIC_SALES_DT (ID, HD_ID, NAME, IS_ACTIVE, APPLY_SALE_ON_ID, DATE_FROM, DATE_TO, TIME_DISC, TIME_START,
                          TIME_STOP, DAYS_OF_WEEK, PRICE_GROUP_ID, TYPE_ID, SALE_PERCENT, CLIENT_GRP_ID)
    values (4191, 4190, 'Обід у будні: 15% на страви', 1, 1, '2026-01-01', '2099-12-31', 1, '12:00', '15:00', 31, 2401,
            0, 15, 4190);
insert into DIC_SALES_DT (ID, HD_ID, NAME, IS_ACTIVE, DATE_FROM, DATE_TO, PRICE_GROUP_ID, APPLY_OR_ELIMINATE_SALE_ID,
                          CLIENT_GRP_ID)
    values (4192, 4190, 'Напої без знижки', 1, '2026-01-01', '2099-12-31', 2402, 1, 4190);
commit;
set generator GEN_DIC_SALES_ID to 4190;
set generator GEN_DIC_SALES_DT_ID to 4192;
commit;
