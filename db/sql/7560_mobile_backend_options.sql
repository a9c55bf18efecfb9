/* The second mobile back end's options window: its message and the administrators' demo
   menu item. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'noandr2', 'Не вдалося записати налаштування мобільної служби') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'noandr2', 'The mobile back end''s settings could not be written') matching (LNG_ID, MSG_ID);
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fAndroidServiceOptions2', 'fAndroidServiceOptions2', 'Налаштування мобільної служби');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fAndroidServiceOptions2', 'fAndroidServiceOptions2', 'Android service options');
commit;
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acAndroidService2', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acAndroidService2');
commit;
