/* The date dialogs of the service actions in the users' languages: the period's two
   labels, and the one-date dialog's caption (the period takes the caption of its action,
   so its own entry has none). */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fDATE_FROM_TO', 'fDATE_FROM_TO', null, null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fDATE_FROM_TO', 'lDATETIME_FROM', 'Дата з', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fDATE_FROM_TO', 'lDATE_TIME_TO', 'Дата по', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fDATE_FROM_TO', 'fDATE_FROM_TO', null, null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fDATE_FROM_TO', 'lDATETIME_FROM', 'Date from', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fDATE_FROM_TO', 'lDATE_TIME_TO', 'Date to', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fInputDateTime', 'fInputDateTime', 'Дата', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fInputDateTime', 'fInputDateTime', 'Date', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
