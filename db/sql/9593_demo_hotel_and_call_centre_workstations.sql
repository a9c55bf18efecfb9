/* Two more demo workstations on this computer: the hotel's reception desk (the settings
   file's code_appendix 5) and the call centre (code_appendix 6). Both are back-office
   workstations whose users have one menu mode each: the hotel's receptionist "hotel"
   works the room chessboard, the reservations and the hotel cheques; the call centre's
   operator "operator" takes telephone orders for the hall's kitchen. */
insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE, SUBDIVISION_ID)
    values (9594, 1, 'Рецепція готелю', 'DEMO-HOTEL', 0, 5101);
insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE, SUBDIVISION_ID)
    values (9595, 1, 'Кол-центр', 'DEMO-CALL-CENTRE', 0, 5101);

insert into SEC_GROUPS (ID, NAME, IS_ADMIN) values (9594, 'Рецепція готелю', 0);
insert into SEC_GROUPS (ID, NAME, IS_ADMIN) values (9595, 'Оператори кол-центру', 0);
insert into SEC_USERS (ID, LOGIN, FULL_NAME, IS_ADMIN, ALL_WS) values (9594, 'hotel', 'Адміністратор готелю', 0, 0);
insert into SEC_USERS (ID, LOGIN, FULL_NAME, IS_ADMIN, ALL_WS) values (9595, 'operator', 'Оператор кол-центру', 0, 0);
insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (9594, 9594);
insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (9595, 9595);
insert into SEC_USERS_WS (USER_ID, WS_ID) values (9594, 9594);
insert into SEC_USERS_WS (USER_ID, WS_ID) values (9595, 9595);
insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (9594, 9594, 'Рецепція Савчук');
insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (9595, 9595, 'Оператор Лисенко');

/* Both work in the back office; the operator prints the kitchen's order and the
   pre-cheque, changes the lines of the orders he takes and takes their payment in cash
   (the caller named on the telephone is the order's client, no card confirms him). */
/* The reception opens a guest's restaurant cheque, orders its dishes to the kitchen and
   closes it on the room (the guest is the stay's, no card confirms him). */
insert into SEC_FRONT_PRIVILEGES (ID, GROUP_ID, IS_FRONT_OPERATOR, IS_FRONT_ADMIN, IS_BACK_ALLOW, CAN_ADD_CHEQUE,
    CAN_PRINT_ORDER, CAN_CHANGE_COUNT, CAN_DEL_RECORD, CAN_CASH, CAN_PRINT_CHEQUE, CAN_PRINT_WITHOUT_PRECHECK,
    MANDATORY_CONFIRMATION_CLIENT)
    values (9594, 9594, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1);
insert into SEC_FRONT_PRIVILEGES (ID, GROUP_ID, IS_FRONT_OPERATOR, IS_FRONT_ADMIN, IS_BACK_ALLOW, CAN_ADD_CHEQUE,
    CAN_PRINT_ORDER, CAN_PRINT_PRECHEQUE, CAN_CHANGE_COUNT, CAN_DEL_RECORD, CAN_CASH, CAN_PRINT_CHEQUE,
    CAN_PRINT_WITHOUT_PRECHECK, MANDATORY_CONFIRMATION_CLIENT)
    values (9595, 9595, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
/* The receptionist books, checks guests in and out (the four states of a stay short of its
   cancel, which stays the administrator's). */
insert into SEC_HOTEL_PRIVILEGES (GROUP_ID, IS_HOTEL_ADMIN, CAN_SET_STATE_0, CAN_SET_STATE_1, CAN_SET_STATE_2,
    CAN_SET_STATE_3) values (9594, 0, 1, 1, 1, 1);
/* The operator adds the telephone orders of the call centre's folder and changes them
   there (deleting one is left to the administrator). */
insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, DATA_GRP_ID, CAN_INSERT, CAN_UPDATE, CAN_DELETE, CAN_UP, CAN_DOWN)
    values (gen_id(GEN_SEC_DATA_PRIVILEGES_ID, 1), 9595, 'JOR_CHECKS', 9590, 1, 1, 0, 0, 0);

insert into SEC_MENU_MODES (ID, NAME) values (9594, 'Готель');
insert into SEC_MENU_MODES (ID, NAME) values (9595, 'Кол-центр');
insert into SEC_MENU_MODES_GROUPS (MENU_MODE_ID, GROUP_ID) values (9594, 9594);
insert into SEC_MENU_MODES_GROUPS (MENU_MODE_ID, GROUP_ID) values (9595, 9595);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (9594, 'acCHECKBOARD', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (9594, 'acJOR_HT_RESERVATION', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (9594, 'acJOR_HT_CHECKS', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (9594, 'acJOR_CLEANING', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (9594, 'acDIC_CLIENT', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (9594, 'acCHANGE_PWD', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (9595, 'acJOR_CALL_CENTER', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (9595, 'acDIC_CLIENT', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (9595, 'acCHANGE_PWD', 1);
update SEC_USERS set LAST_MENU_MODE_ID = 9594 where ID = 9594;
update SEC_USERS set LAST_MENU_MODE_ID = 9595 where ID = 9595;

/* The call centre takes orders from the hall's price list into the call centre's
   folder, as the administrator's workstation does. */
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9595, 'PRICE_LIST_ID', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9595, 'FRONT_GOODS_COLS', '4');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9595, 'FRONT_GOODS_ROWS', '5');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9595, 'DEF_PATH_CHECKS', '9590');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9595, 'DEF_PATH_CASH', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9595, 'DEF_PAY_TYPE', '0');
/* The reception desk writes off the materials of the rooms it cleans, and mails a stay's
   confirmation with the demo's report. */
insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, DATA_GRP_ID, CAN_INSERT, CAN_UPDATE, CAN_DELETE, CAN_UP,
    CAN_DOWN) values (gen_id(GEN_SEC_DATA_PRIVILEGES_ID, 1), 9594, 'JOR_WRITE_OFF', 0, 1, 0, 0, 0, 0);
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9594, 'REP_SEND_EMAIL', '9158');
/* The reception prints its hotel cheques with the demo's hotel bill on its default printer
   and takes their payments in cash unless told otherwise. */
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9184, 9594, 4, 9180, null, 1, null);
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9594, 'DEF_PAY_TYPE', '0');
/* The guests' restaurant cheques of the reception: the hall's dishes, in the reception's
   folder of cheques. */
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9594, 'PRICE_LIST_ID', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9594, 'FRONT_GOODS_COLS', '4');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9594, 'FRONT_GOODS_ROWS', '5');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9594, 'DEF_PATH_CHECKS', '9186');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9594, 'DEF_PATH_CASH', '2400');
insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, DATA_GRP_ID, CAN_INSERT, CAN_UPDATE, CAN_DELETE, CAN_UP,
    CAN_DOWN) values (gen_id(GEN_SEC_DATA_PRIVILEGES_ID, 1), 9594, 'JOR_CHECKS', 9186, 1, 1, 0, 0, 0);
/* Their receipt on the default printer, their dishes' order on the kitchen's. */
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9186, 9594, 0, 1, null, 1, null);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9187, 9594, 2, 2, 'kitchen', 0, 5101);
/* A new stay is priced by the retail price type, for the whole room, by the tariff plans. */
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9594, 'DEFAULT_TYPE_PRICE', '1');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9594, 'HT_TYPE_ID', '0');
/* The demo's orders are fetched and paid by the caller: their cheque prints without a
   courier and is nobody's debt. */
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9595, 'CALLC_CAN_PRINT_CHECK_EX', '1');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9595, 'CACE_DEBT', '2');
/* Its receipt and pre-cheque on the default printer, the kitchen's order on the kitchen's. */
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9595, 9595, 0, 1, null, 1, null);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9596, 9595, 1, 3, null, 1, null);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9597, 9595, 2, 2, 'kitchen', 0, 5101);
commit;
