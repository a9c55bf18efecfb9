/* The demo shop takes cash and cards: the folders of its cash and card documents, and
   cheques printed on the fiscal device the workstation is given. */
insert into JOR_CASH_GRP (ID, NAME) values (5600, 'Каса магазину');
insert into JOR_CARD_GRP (ID, NAME) values (5600, 'Картки магазину');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PATH_CASH', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PATH_CARD', '5600');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, 'DEF_PAY_TYPE', '0');
commit;
