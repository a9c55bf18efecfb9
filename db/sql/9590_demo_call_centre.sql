/* The demo call centre: the administrator's workstation takes telephone orders from the
   hall's price list for the kitchen's subdivision (its open shift), and the journal opens
   on an order of the day still to be sent to the kitchen and one paid (the demo kitchen's
   screen is the hall's). */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_CALL_CENTER', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update SEC_WORKSTATIONS set SUBDIVISION_ID = 5101 where ID = 1 and SUBDIVISION_ID is null;
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'PRICE_LIST_ID', '2400')
    matching (WS_ID, PARAM_NAME);
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'FRONT_GOODS_COLS', '4')
    matching (WS_ID, PARAM_NAME);
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'FRONT_GOODS_ROWS', '5')
    matching (WS_ID, PARAM_NAME);
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'DEF_PATH_CHECKS', '9590')
    matching (WS_ID, PARAM_NAME);
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'DEF_PATH_CASH', '2400')
    matching (WS_ID, PARAM_NAME);
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'DEF_PAY_TYPE', '0')
    matching (WS_ID, PARAM_NAME);
commit;

insert into JOR_CHECKS_GRP (ID, NAME) values (9590, 'Кол-центр');
insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, AF1_ID) values (9590, 'Марченко Ольга', 'Марченко', 'Ольга', 11);
insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, NUM_TEL) values (9590, 2, 9590, 9590, '0937770099');

insert into JOR_CALL_CENTER (ID, DATE_TIME, SHIPPING_AGENT_ID, DESCR) values (9590, dateadd(11 hour to cast(current_date as timestamp)), null, 'Подзвонити за 10 хвилин');
insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, CALL_CENTER_DOC_ID)
    values (9590, 9590, 'КЦ-1', dateadd(11 hour to cast(current_date as timestamp)), 0, 2400, 7600, 5101, 9590, 9590);
insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, PRICE_GROUP_ID,
                           PRICE_LIST_ID, FISCAL_CODE, SUBDIVISION_ID, PRINT_SUBDIVISION_ID, ADD_EMP_ID, ADD_TIME)
    values (9590, 9590, 2404, 2, 160, 160, 320, 320, 0, 2401, 2404, 2404, 5101, 5101, 7600, dateadd(11 hour to cast(current_date as timestamp)));

insert into JOR_CALL_CENTER (ID, DATE_TIME, SHIPPING_AGENT_ID) values (9591, dateadd(10 hour to cast(current_date as timestamp)), 7600);
insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, CALL_CENTER_DOC_ID,
                        PRINT_CNT, PRINT_TIME)
    values (9591, 9590, 'КЦ-2', dateadd(10 hour to cast(current_date as timestamp)), 1, 2400, 7600, 5101, 9590, 9591, 1,
            dateadd(615 minute to cast(current_date as timestamp)));
insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, PRICE_GROUP_ID,
                           PRICE_LIST_ID, FISCAL_CODE, SUBDIVISION_ID, PRINT_SUBDIVISION_ID, ADD_EMP_ID, ADD_TIME)
    values (9591, 9591, 2405, 1, 70, 70, 70, 70, 0, 2401, 2405, 2405, 5101, 5101, 7600, dateadd(10 hour to cast(current_date as timestamp)));
commit;
