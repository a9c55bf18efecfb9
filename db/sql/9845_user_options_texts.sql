/* The user options window in both languages. */
set term ^ ;
create procedure TMP_UO_TEXT (CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, 'fUSER_OPTIONS', :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, 'fUSER_OPTIONS', :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_UO_TEXT('fUSER_OPTIONS', 'Налаштування користувача', 'User options');
execute procedure TMP_UO_TEXT('tsInterface', 'Інтерфейс', 'Interface');
execute procedure TMP_UO_TEXT('lLNG_ID', 'Мова', 'Language');
execute procedure TMP_UO_TEXT('lFAST_FIND_TYPE', 'Тип швидкого пошуку', 'Fast find type');
execute procedure TMP_UO_TEXT('SKIN_ACTIVE', 'Використовувати оформлення', 'Use skin');
execute procedure TMP_UO_TEXT('RESTORE_TREES', 'Відновлювати дерева', 'Restore Tree');
execute procedure TMP_UO_TEXT('SEARCH_ANY_ENTRY', 'Шукати входження будь-де', 'Search any entry');
execute procedure TMP_UO_TEXT('SAVE_GRID_SORTING', 'Зберігати сортування таблиць', 'Save grid sorting');
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, ITEMS)
    values (1, 'fUSER_OPTIONS', 'FAST_FIND_TYPE', 'фільтрування' || ascii_char(13) || ascii_char(10) || 'позиціонування'
    || ascii_char(13) || ascii_char(10)) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, ITEMS)
    values (2, 'fUSER_OPTIONS', 'FAST_FIND_TYPE', 'bolting' || ascii_char(13) || ascii_char(10) || 'positioning'
    || ascii_char(13) || ascii_char(10)) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
drop procedure TMP_UO_TEXT;
commit;
