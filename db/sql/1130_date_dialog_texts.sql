/* The date dialogs of the service actions in the users' languages: the period's two
   labels, and the one-date dialog's caption (the period takes the caption of its action,
   so its own entry has none). */
execute procedure LNG_TEXT_SET('fDATE_FROM_TO', 'fDATE_FROM_TO', null, null);
execute procedure LNG_TEXT_SET('fDATE_FROM_TO', 'lDATETIME_FROM', 'Дата з', 'Date from');
execute procedure LNG_TEXT_SET('fDATE_FROM_TO', 'lDATE_TIME_TO', 'Дата по', 'Date to');
execute procedure LNG_TEXT_SET('fInputDateTime', 'fInputDateTime', 'Дата', 'Date');
commit;
