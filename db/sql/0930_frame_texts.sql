/* Texts of the grid frames' actions (every grid frame translates itself as "frGrid") and
   of the main window's catalogue menu, in both languages. */
set term ^;
create procedure TMP_FRAME_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK_CAPTION varchar(1000),
    UK_HINT varchar(1000), EN_CAPTION varchar(1000), EN_HINT varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK_CAPTION, :UK_HINT) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN_CAPTION, :EN_HINT) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ;^

execute procedure TMP_FRAME_TEXT('frGrid', 'acAdd', 'Додати', 'Додати запис (Ins)', 'Add', 'Add a record (Ins)');
execute procedure TMP_FRAME_TEXT('frGrid', 'acCopy', 'Копіювати', 'Копіювати запис (Ctrl+Ins)', 'Copy', 'Copy the record (Ctrl+Ins)');
execute procedure TMP_FRAME_TEXT('frGrid', 'acEdit', 'Змінити', 'Змінити запис (F2)', 'Edit', 'Edit the record (F2)');
execute procedure TMP_FRAME_TEXT('frGrid', 'acDel', 'Видалити', 'Видалити запис (Del)', 'Delete', 'Delete the record (Del)');
execute procedure TMP_FRAME_TEXT('frGrid', 'acRefresh', 'Оновити', 'Оновити список (F5)', 'Refresh', 'Refresh the list (F5)');
execute procedure TMP_FRAME_TEXT('frGrid', 'acExcFilter', 'Фільтр', 'Відібрати записи (F6)', 'Filter', 'Filter the records (F6)');
execute procedure TMP_FRAME_TEXT('frGrid', 'acColPref', 'Стовпці', 'Налаштувати стовпці', 'Columns', 'Set up the columns');
execute procedure TMP_FRAME_TEXT('fMain', 'miCatalogues', 'Довідники', null, 'Catalogues', null);

drop procedure TMP_FRAME_TEXT;
commit;
