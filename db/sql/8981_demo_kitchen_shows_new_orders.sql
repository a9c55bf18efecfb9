/* The demo kitchen shows the dishes themselves as they come in, not only a count on its
   "active" button: its poll reloads the orders whenever there is news. */
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2, 'COOK_SHOW_NEW_ORDERS', '1')
    matching (WS_ID, PARAM_NAME);
commit;
