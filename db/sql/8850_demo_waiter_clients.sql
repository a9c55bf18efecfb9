/* The demo's administrators have the documents catalogue on their menu (of the
   call-centre start); the demo hall's waiter gives a cheque its client, also one he finds
   by tax number or phone. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_DOCUMENTS', 1) matching (MENU_MODE_ID, ACTION_NAME);
update SEC_FRONT_PRIVILEGES set CAN_CHANGE_CLIENT = 1 where GROUP_ID = 2;
commit;
