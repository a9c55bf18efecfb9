/* The demo shop takes cash and cards: the folders of its cash and card documents, and
   its receipts on the default printer (a fiscal device, once the workstation is given
   one, prints them instead). */
insert into JOR_CASH_GRP (ID, NAME) values (5600, 'Каса магазину');
insert into JOR_CARD_GRP (ID, NAME) values (5600, 'Картки магазину');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PATH_CASH', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PATH_CARD', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PAY_TYPE', '0');
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (5601, 5600, 0, 1, null, 1, null);
commit;
