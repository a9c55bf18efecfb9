/* The demo hall's waiter splits cheques, takes returns, runs table timers and books cash
   from and to organisations. */
update SEC_FRONT_PRIVILEGES set CAN_DIV_CHEQUE = 1, CAN_RETURN = 1, CAN_TIMER_ON_OFF = 1, CAN_DOWN_TIMER = 1,
    CAN_OFFICIANT_CREATE_CASH = 1, CAN_ORG_IN = 1, CAN_ORG_OUT = 1
 where GROUP_ID = 2;
commit;
