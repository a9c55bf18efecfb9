/* The demo shop's senior-cashier functions: the demo cashier opens the senior window,
   takes returns by cheque, reprints and collects supplier requests; the folders and
   items its returns and requests are booked in, and its return documents on the
   default printer. The shop numbers its cheques apart from the restaurant ("M-1"), so
   that a cheque is found by the number printed on it. */
insert into JOR_BILL_IN_GRP (ID, NAME) values (5600, 'Повернення магазину');
insert into JOR_SUPPLIER_REQUEST_GRP (ID, NAME) values (5600, 'Заявки магазину');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PATH_BILL_IN', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PATH_COMPL_CERT', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_MONEY_ITEM_OUT', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PATH_SUPPLIER_REQUEST', '5600');
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (5607, 5600, 7, 1, null, 1, null);
update SEC_SHOP_PRIVILEGES set CAN_LANCH_MAJ_CAS = 1, SHOP_CAN_REPRINT = 1, CAN_CREATE_SUPPLE_REQ = 1
 where GROUP_ID = 3;
insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER, PREFIX) values ('JOR_CHECKS', 5600, 0, 'M-');
commit;
