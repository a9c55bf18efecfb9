/* The demo shop sells one excise goods whose bottles carry a stamp each, and its cashier
   may print a line's label sticker. */
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT, IS_EXCISE, ARTICLE)
    values (5604, 5600, 'Пиво світле 0,5 л', 5600, 0, 0, 1, '5604');
insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (5604, 5604, '4820000005604');
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (5604, 5601, 5604);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (5604, 5604, '2026-01-01', 45, 1);
insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (5604, 5600, 48);

update SEC_SHOP_PRIVILEGES set SHOP_CAN_PRINT_STICKER = 1 where GROUP_ID = 3;
commit;

/* The sticker button of the shop cashier screen. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_FRONT', 'btPrintSticker', 'Стікер') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_FRONT', 'btPrintSticker', 'Sticker') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
