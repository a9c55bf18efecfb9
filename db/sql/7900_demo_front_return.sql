/* The demo hall's returns by cheque: its waiter takes goods of a sold cheque back in the
   senior cashier's window opened from the order screen; the hall's return bills and card
   documents have folders of their own, the completion certificates and the money item
   are the shop's, and return documents go to the default printer. The return itself
   needs the shop right CAN_RETURN_CHECK, which the owner gives in the rights window (the
   demo's waiters do not hold it). */
insert into JOR_BILL_IN_GRP (ID, NAME) values (2400, 'Повернення залу');
insert into JOR_CARD_GRP (ID, NAME) values (2400, 'Картки залу');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'DEF_PATH_BILL_IN', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'DEF_PATH_CARD', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'DEF_PATH_COMPL_CERT', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'DEF_MONEY_ITEM_OUT', '5600');
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (2407, 2400, 7, 1, null, 1, null);
commit;
