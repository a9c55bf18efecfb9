/* The fronts' floating calculator: its caption. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'calcex', 'Калькулятор');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'calcex', 'Calculator');
commit;
