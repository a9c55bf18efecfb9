/* The demo hall: a front workstation whose waiter sells from a small price list (first
   courses in the kitchen, drinks at the bar, a top seller and a goods on the stop list),
   cheques in their own folder and an open shift of the kitchen. */
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (2404, 5101, 'Котлета по-київськи', 5101);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (2405, 5101, 'Салат олів''є', 5101);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (2406, 5101, 'Кава американо', 5101);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (2407, 5101, 'Лимонад', 5101);

insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (2400, null, 'Меню залу');
insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, SUBDIVISION_ID, PRINT_SUBDIVISION_ID)
    values (2401, 2400, 'Страви', 5101, 5101);
insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, SUBDIVISION_ID, PRINT_SUBDIVISION_ID)
    values (2402, 2400, 'Напої', 5102, 5102);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (2401, 2401, 5101, -1);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (2402, 2401, 5102, -1);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (2404, 2401, 2404, -1);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (2405, 2401, 2405, -1);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (2403, 2402, 5103, -1);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (2406, 2402, 2406, 0);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (2407, 2402, 2407, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (2401, 2401, '2026-01-01', 85, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (2402, 2402, '2026-01-01', 95.5, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (2403, 2403, '2026-01-01', 30, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (2404, 2404, '2026-01-01', 160, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (2405, 2405, '2026-01-01', 70, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (2406, 2406, '2026-01-01', 45, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (2407, 2407, '2026-01-01', 40, 1);

insert into JOR_CHECKS_GRP (ID, NAME) values (2400, 'Чеки залу');
insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START) values (2400, 5101, '2026-01-01 08:00:00');

insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE, SUBDIVISION_ID) values (2400, 1, 'Зала', 'DEMO-FRONT', 0, 5101);
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'IS_RESTAURANT_FRONT', '1');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'PRICE_LIST_ID', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'DEF_PATH_CHECKS', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'FRONT_GOODS_COLS', '4');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'FRONT_GOODS_ROWS', '4');

/* The demo waiter takes orders: new cheques, tables, counts and deleting unordered lines. */
update SEC_FRONT_PRIVILEGES set CAN_ADD_CHEQUE = 1, CAN_CHANGE_TABLE = 1, CAN_DEL_RECORD = 1, CAN_CHANGE_COUNT = 1,
    CAN_PRINT_PRECHEQUE = 1, CAN_CHANGE_PERSON_CNT = 1, CAN_BARCODE_SEARCH = 1
 where GROUP_ID = 2;
commit;

/* The waiter is offered a table for a new cheque and chooses it on the plan of the demo halls. */
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'TABLE_REQUIRED', '2');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'FRONT_GRAPHIG_TABLES', '1');
commit;
