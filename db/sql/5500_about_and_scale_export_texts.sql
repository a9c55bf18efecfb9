/* The About box and the scale export window in the users' languages: the box's caption,
   version line and description, the export window's caption, labels, buttons, group
   kinds and column titles. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'abouttitle', 'Про програму');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'abouttitle', 'About');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'aboutversion', 'Версія');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'aboutversion', 'Version');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'aboutdescription', 'Каса і бек-офіс');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'aboutdescription', 'Point of sale and back office');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'scalesbypricelist', 'Прайс-лист');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'scalesbypricelist', 'Price list');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'scalesbygoods', 'Товари');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'scalesbygoods', 'Goods');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'scalescolplu', 'PLU');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'scalescolplu', 'PLU');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'scalescolarticle', 'Артикул');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'scalescolarticle', 'Article');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'scalescolgoods', 'Товар');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'scalescolgoods', 'Goods');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'scalescolprice', 'Ціна');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'scalescolprice', 'Price');

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fScalesExim', 'fScalesExim', 'Вивантаження у ваги', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fScalesExim', 'lScales', 'Ваги', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fScalesExim', 'lFilter', 'Фільтр', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fScalesExim', 'btMarkStart', 'Позначити з', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fScalesExim', 'btMarkStop', 'Позначити по', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fScalesExim', 'btFillPLU', 'Заповнити PLU', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fScalesExim', 'btFillPluByArticle', 'PLU за артикулом', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fScalesExim', 'btFreePLU', 'Звільнити PLU', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fScalesExim', 'fScalesExim', 'Export into scales', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fScalesExim', 'lScales', 'Scales', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fScalesExim', 'lFilter', 'Filter', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fScalesExim', 'btMarkStart', 'Mark Start', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fScalesExim', 'btMarkStop', 'Mark Stop', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fScalesExim', 'btFillPLU', 'Fill PLU', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fScalesExim', 'btFillPluByArticle', 'Fill PLU by article', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fScalesExim', 'btFreePLU', 'Free PLU', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
