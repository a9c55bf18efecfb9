/* Texts of the front's numeric pad. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'maxpaysum', 'Сума перевищує найбільшу дозволену:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'maxpaysum', 'The number is above the largest allowed:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'rest', 'Решта');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'rest', 'Change');
commit;
