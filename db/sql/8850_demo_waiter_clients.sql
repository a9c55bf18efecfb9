/* The demo hall's waiter gives a cheque its client, also one he finds by tax number or
   phone. */
update SEC_FRONT_PRIVILEGES set CAN_CHANGE_CLIENT = 1 where GROUP_ID = 2;
commit;
