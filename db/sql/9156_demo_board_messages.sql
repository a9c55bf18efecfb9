/* The demo desk shows the board's messages: the one the channel manager's import leaves
   about tomorrow's booking in room 102, not yet seen, so the chessboard opens with its
   notice. Caption and text as the import writes them. */
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'TL_SHOW_MESSAGES', '1')
    matching (WS_ID, PARAM_NAME);
insert into JOR_CHECKBOARD_MESSAGES (DATE_TIME, MSG_CAPTION, MSG_VALUE, ALREDY_SEEN, ADDITIONAL_ID, INDEX_NUM)
    select dateadd(9 hour to cast(current_date as timestamp)), C.MSG_VALUE,
           R.MSG_VALUE || ' Г-2, 102, '
           || lpad(extract(day from current_date + 1), 2, '0') || '.' || lpad(extract(month from current_date + 1), 2, '0')
           || '.' || extract(year from current_date + 1) || ' - '
           || lpad(extract(day from current_date + 3), 2, '0') || '.' || lpad(extract(month from current_date + 3), 2, '0')
           || '.' || extract(year from current_date + 3),
           0, 8461, '102'
      from LNG_MESSAGES C join LNG_MESSAGES R on R.LNG_ID = C.LNG_ID and R.MSG_ID = 'tlmsgreserv'
     where C.LNG_ID = 1 and C.MSG_ID = 'tlmsgnewreserv';
commit;
