/* Titles of the hall's plan and the number pad, which the order screen and the payment
   open, in the users' languages. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'tableselecttitle', 'Столи');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'tableselecttitle', 'Tables');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'numpadtitle', 'Цифрова клавіатура');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'numpadtitle', 'Number pad');
commit;
