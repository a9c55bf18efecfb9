/* Texts of the hall plan and its table choice. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'timeralreadyruned', 'Час минув:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'timeralreadyruned', 'Time is up:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'timeryetdyruned', 'Залишилось:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'timeryetdyruned', 'Time left:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'notablesavailable', 'Немає доступних столів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'notablesavailable', 'No tables are available');
commit;
