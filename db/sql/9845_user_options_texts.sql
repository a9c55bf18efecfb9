/* The user options window in both languages. */
execute procedure LNG_TEXT_SET('fUSER_OPTIONS', 'fUSER_OPTIONS', 'Налаштування користувача', 'User options');
execute procedure LNG_TEXT_SET('fUSER_OPTIONS', 'tsInterface', 'Інтерфейс', 'Interface');
execute procedure LNG_TEXT_SET('fUSER_OPTIONS', 'lLNG_ID', 'Мова', 'Language');
execute procedure LNG_TEXT_SET('fUSER_OPTIONS', 'lFAST_FIND_TYPE', 'Тип швидкого пошуку', 'Fast find type');
execute procedure LNG_TEXT_SET('fUSER_OPTIONS', 'SKIN_ACTIVE', 'Використовувати оформлення', 'Use skin');
execute procedure LNG_TEXT_SET('fUSER_OPTIONS', 'RESTORE_TREES', 'Відновлювати дерева', 'Restore Tree');
execute procedure LNG_TEXT_SET('fUSER_OPTIONS', 'SEARCH_ANY_ENTRY', 'Шукати входження будь-де', 'Search any entry');
execute procedure LNG_TEXT_SET('fUSER_OPTIONS', 'SAVE_GRID_SORTING', 'Зберігати сортування таблиць',
    'Save grid sorting');
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, ITEMS)
    values (1, 'fUSER_OPTIONS', 'FAST_FIND_TYPE', 'фільтрування' || ascii_char(13) || ascii_char(10) || 'позиціонування'
    || ascii_char(13) || ascii_char(10)) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, ITEMS)
    values (2, 'fUSER_OPTIONS', 'FAST_FIND_TYPE', 'bolting' || ascii_char(13) || ascii_char(10) || 'positioning'
    || ascii_char(13) || ascii_char(10)) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
