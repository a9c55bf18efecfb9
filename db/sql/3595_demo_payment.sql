/* The demo hall's waiter also takes the payment: cash with the change shown, the kitchen
   order, the pre-cheque and the receipt on the default printer, the cash documents in a
   folder of the hall. */
insert into JOR_CASH_GRP (ID, NAME) values (2400, 'Каса залу');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'DEF_PATH_CASH', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'DEF_PAY_TYPE', '0');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'FRONT_SHOW_CHANGE', '1');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'MAX_EMPTY_CHEQUES', '3');
update SEC_FRONT_PRIVILEGES set IS_PAYMENT = 1, CAN_CASH = 1, CAN_PRINT_CHEQUE = 1, CAN_PRINT_ORDER = 1,
    CAN_PREPRINT_WITHOUT_ORDER = 1, CAN_DESCRIBE_CHEQUE = 1
 where GROUP_ID = 2;
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (2401, 2400, 0, 1, null, 1, null);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (2402, 2400, 1, 3, null, 1, null);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (2403, 2400, 2, 2, 'kitchen', 0, 5101);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (2404, 2400, 2, 2, 'bar', 0, 5102);
commit;

/* The options above are read only where the workstation options know them. */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MAX_EMPTY_CHEQUES', '0', 'Empty cheques a waiter may hold') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CONFIRM_ON_TWO_EMPTY_CHEQUES', '0', '1: a further empty cheque is confirmed') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_CASH', '', 'Folder of the cash documents') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PAY_TYPE', '0', 'Default pay type') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_SHOW_CHANGE', '0', '1: the change is shown') matching (NAME);
commit;
