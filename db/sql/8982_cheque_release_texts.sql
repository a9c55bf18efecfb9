/* What the front says when a cheque it leaves cannot be freed at once: another
   workstation's transaction holds the cheque's row. The front frees it by itself as soon
   as that transaction ends. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'chequereleasewaits', 'Інше робоче місце саме змінює цей чек, тому його ще не звільнено. Чек звільниться сам, щойно те робоче місце завершить зміну.')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'chequereleasewaits', 'Another workstation is changing this cheque right now, so it is not released yet. It is released by itself as soon as that workstation finishes its change.')
    matching (LNG_ID, MSG_ID);
commit;
