/* The demo goods and price list as the back office keeps them: the menu's goods in a
   group for the kitchen and one for the bar, each bound to its price group, two barcodes,
   and the goods, price list, units and price types in the
   administrators' menu. */
insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME, WRITE_OFF_KIND) values (5110, 5101, 'Страви', 1);
insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME, WRITE_OFF_KIND) values (5111, 5101, 'Напої', 1);
alter sequence GEN_DIC_GOODS_GRP_ID restart with 5111;
update DIC_GOODS set GRP_ID = 5110 where ID in (5101, 5102, 2404, 2405);
update DIC_GOODS set GRP_ID = 5111 where ID in (5103, 2406, 2407);
update DIC_GOODS set IS_DIVISIBLE = 0 where ID in (5101, 5102, 5103, 2404, 2405, 2406, 2407);
/* Bread is served with every order: it stands in the menu's own group, which the hall's
   whole price list is bound to, and is given no price of its own. */
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_MODEL, IS_DIVISIBLE) values (5104, 5101, 'Хліб', 5101, 0, 0);
alter sequence GEN_DIC_GOODS_ID restart with 5104;
update DIC_PRICE_LIST_GRP set GOODS_GRP_ID = 5101 where ID = 2400;
update DIC_PRICE_LIST_GRP set GOODS_GRP_ID = 5110 where ID = 2401;
update DIC_PRICE_LIST_GRP set GOODS_GRP_ID = 5111 where ID = 2402;
insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (5101, 2407, '4820000000017');
insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (5102, 2406, '4820000000024');
alter sequence GEN_DIC_GOODS_BARCODES_ID restart with 5102;
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_GOODS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_PRICE_LIST', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_UNIT', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_TYPE_PRICE', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
