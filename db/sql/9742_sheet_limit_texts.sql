/* The preview's refusal of a report wider or longer than a sheet of the binary
   spreadsheet format. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'sheettoolarge', 'Звіт має більше рядків або стовпців, ніж вміщує аркуш цього формату (65536 рядків, 256 стовпців)')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'sheettoolarge', 'The report has more rows or columns than a sheet of this format holds (65536 rows, 256 columns)')
    matching (LNG_ID, MSG_ID);
commit;
