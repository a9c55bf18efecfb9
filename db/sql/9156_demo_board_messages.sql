/* The demo desk shows the board's messages: one the channel manager left about tomorrow's
   booking in room 102, not yet seen, so the chessboard opens with its notice. */
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'TL_SHOW_MESSAGES', '1')
    matching (WS_ID, PARAM_NAME);
insert into JOR_CHECKBOARD_MESSAGES (DATE_TIME, MSG_CAPTION, MSG_VALUE, ALREDY_SEEN, ADDITIONAL_ID, INDEX_NUM)
    values (dateadd(9 hour to cast(current_date as timestamp)), 'Бронювання з менеджера каналів',
            'Г-2: номер 102, заїзд завтра, 2 ночі', 0, 8461, '102');
commit;
