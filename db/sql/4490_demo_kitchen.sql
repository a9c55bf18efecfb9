/* The demo kitchen: the workstation "Кухня" on this computer (the settings file's
   code_appendix 2 chooses it) shows the dishes the waiter orders in the hall; the cook's
   statuses, the hall's first status for a sent line, and the waiter's rights there. */
insert into DIC_COOK_STATUSES (ID, NAME, IS_DISPLAY_STATUS_CHANGE, IS_OCCUPIES_KITCHEN) values (4401, 'Готується', 0, 1);
insert into DIC_COOK_STATUSES (ID, NAME, IS_DISPLAY_STATUS_CHANGE, IS_OCCUPIES_KITCHEN) values (4402, 'Готово', 1, 0);
alter sequence GEN_DIC_COOK_STATUSES_ID restart with 4402;

update SEC_WORKSTATIONS set SUBDIVISION_ID = 5101 where ID = 2;
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2, 'COOK_REFRESH_TIMEOUT', '5');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2, 'PRICE_LIST_ID', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'DEFAULT_COOK_STATUS', '4401');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'SHOW_PREPARED', '1');

/* The waiter also cooks in the demo: he corrects weighed counts and keeps the stop list. */
update SEC_FRONT_PRIVILEGES set CAN_CHANGE_START_STOP_LIST = 1, CAN_MODIFY_AFTER_PREPRINT = 1 where GROUP_ID = 2;
commit;
