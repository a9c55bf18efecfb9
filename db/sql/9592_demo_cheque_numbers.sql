/* The demo's printed cheque carries number 1: the cheques a front makes go on from 2, so
   that no two cheques of a day share a number. */
update or insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER)
    values ('JOR_CHECKS', 0, (select max(cast(NUM as integer)) from JOR_CHECKS where NUM similar to '[0-9]+'))
    matching (JOURNAL_NAME, WS_ID);
commit;
