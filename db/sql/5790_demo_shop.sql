/* The demo shop: a shop workstation on this computer (the settings file's code_appendix 1
   chooses it), its subdivision with an open shift and stock, a small price list with
   barcodes, one weighed goods and one sold only whole, and the cashier's shop rights. */
insert into DIC_SUBDIVISION (ID, NAME) values (5600, 'Магазин');
insert into DIC_GOODS_GRP (ID, NAME) values (5600, 'Товари магазину');
insert into DIC_UNIT (ID, NAME) values (5600, 'шт');
insert into DIC_UNIT (ID, NAME) values (5601, 'кг');
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT, ARTICLE) values (5601, 5600, 'Молоко 2,5% 0,9 л', 5600, 0, 0, '5601');
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT, ARTICLE) values (5602, 5600, 'Хліб житній', 5600, 0, 0, '5602');
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT, ARTICLE) values (5603, 5600, 'Сир твердий', 5601, 1, 1, '2207780');
insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (5601, 5601, '4820000000011');
insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (5602, 5602, '4820000000028');
insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (5600, null, 'Прайс магазину');
insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, SUBDIVISION_ID, FISCAL_SUBDIVISION_ID, PRINT_SUBDIVISION_ID)
    values (5601, 5600, 'Продукти', 5600, 5600, 5600);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (5601, 5601, 5601);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (5602, 5601, 5602);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (5603, 5601, 5603);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (5601, 5601, '2026-01-01', 38.9, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (5602, 5602, '2026-01-01', 27.5, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (5603, 5603, '2026-01-01', 420, 1);
insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (5601, 5600, 120);
insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (5602, 5600, 40);
insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (5603, 5600, 25.5);
insert into JOR_CHECKS_GRP (ID, NAME) values (5600, 'Чеки магазину');
insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START) values (5600, 5600, '2026-01-01 08:00:00');

insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE, SUBDIVISION_ID)
    values (5600, 1, 'Каса магазину', 'DEMO-SHOP', 0, 5600);
insert into SEC_USERS_WS (USER_ID, WS_ID) values (3, 5600);
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'IS_RESTAURANT_FRONT', '4');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'PRICE_LIST_ID', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PATH_CHECKS', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'SHOP_FIND_TYPE', '0');

/* The demo cashier sells, counts, deletes lines, holds and deletes cheques, changes the
   pay type and takes returns. */
update SEC_FRONT_PRIVILEGES set CAN_ADD_CHEQUE = 1, CAN_CHANGE_COUNT = 1, CAN_PRINT_PRECHEQUE = 1 where GROUP_ID = 3;
update SEC_SHOP_PRIVILEGES set CAN_DEL_POS_IN_CHECK = 1, CAN_DEL_CHECK = 1, CAN_EDIT_CNT_IN_CHECK = 1,
    CAN_RETURN_CHECK = 1, CAN_CHANGE_PAY_TYPE = 1, CAN_HOLD_CHECK = 1
 where GROUP_ID = 3;
commit;
