/* The front rights of table time, cash operations and deposits; none is held until given. */
alter table SEC_FRONT_PRIVILEGES
    add CAN_TIMER_ON_OFF integer default 0,
    add CAN_DOWN_TIMER integer default 0,
    add CAN_OFFICIANT_CREATE_CASH integer default 0,
    add CAN_CHANGE_PRINT_CASH_FP integer default 0,
    add CAN_ORG_IN integer default 0,
    add CAN_ORG_OUT integer default 0,
    add CAN_EMPLOYEE_IN integer default 0,
    add CAN_EMPLOYEE_OUT integer default 0,
    add CAN_CLIENT_IN integer default 0,
    add CAN_CLIENT_OUT integer default 0,
    add CAN_SUBDIV_IN integer default 0,
    add CAN_SUBDIV_OUT integer default 0,
    add CAN_CLIENT_SALDO_MINUS_DELIV integer default 0,
    add ASK_IO_ITEMS integer default 0,
    add ASK_CENTER_RESPONSIBLE integer default 0;
commit;
