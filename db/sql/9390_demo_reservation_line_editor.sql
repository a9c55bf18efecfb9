/* The demo hotel's night prices: a standard room by the retail price type, whole or by
   the place, with its additional beds; the staying demo guest is charged by them. */
insert into DIC_ROOM_CAT_PRICE (ID, CATEG_ID, TYPE_PRICE_ID, TYPE_SETL_ID, PRICE, PRICE_ADD_ADULT, PRICE_ADD_KID)
    values (9390, 8460, 1, 0, 1200, 300, 150);
insert into DIC_ROOM_CAT_PRICE (ID, CATEG_ID, TYPE_PRICE_ID, TYPE_SETL_ID, PRICE, PRICE_ADD_ADULT, PRICE_ADD_KID)
    values (9391, 8460, 1, 1, 700, 0, 0);
alter sequence GEN_DIC_ROOM_CAT_PRICE_ID restart with 9391;
update JOR_HT_RESERVATION_DT set TYPE_PRICE_ID = 1, TYPE_SETL_ID = 0 where ID = 8460;
commit;
execute procedure HT_ACCOM_CALC_EX(8460);
commit;
