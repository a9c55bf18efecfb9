/* The demo numbers its cheques as a shop does: from 1 every day, on the hall's counter and
   on the shop's own ("M-1", "M-2", ...). Today's counters go on after the demo's cheques
   of today (their last number is set after this script). */
update or insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER, RESTART_DAILY, LAST_DATE)
    values ('JOR_CHECKS', 0, coalesce((select LAST_NUMBER from SYS_NUMBERS where JOURNAL_NAME = 'JOR_CHECKS' and WS_ID = 0), 0),
            1, current_date)
    matching (JOURNAL_NAME, WS_ID);
update SYS_NUMBERS set RESTART_DAILY = 1, LAST_DATE = current_date where JOURNAL_NAME = 'JOR_CHECKS';
commit;
