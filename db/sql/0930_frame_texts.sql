/* Texts of the grid and tree frames' actions (every grid frame translates itself as "frGrid",
   every tree frame as "frTree"), of the catalogue and journal base forms and their messages, and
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

execute procedure TMP_FRAME_TEXT('frTree', 'acAdd', 'Група', 'Додати групу (Ins)', 'Group', 'Add a group (Ins)');
execute procedure TMP_FRAME_TEXT('frTree', 'acAddSubNode', 'Підгрупа', 'Додати підгрупу (Shift+Ins)', 'Subgroup', 'Add a subgroup (Shift+Ins)');
execute procedure TMP_FRAME_TEXT('frTree', 'acEdit', 'Змінити', 'Змінити групу (F2)', 'Edit', 'Edit the group (F2)');
execute procedure TMP_FRAME_TEXT('frTree', 'acDel', 'Видалити', 'Видалити групу (Del)', 'Delete', 'Delete the group (Del)');
execute procedure TMP_FRAME_TEXT('frTree', 'acRefresh', 'Оновити', 'Оновити дерево (F5)', 'Refresh', 'Refresh the tree (F5)');
execute procedure TMP_FRAME_TEXT('frTree', 'acAddDynNode', 'Фільтр', 'Додати групу-фільтр', 'Filter', 'Add a filter group');
execute procedure TMP_FRAME_TEXT('frTree', 'acAddDynsubNode', 'Підфільтр', 'Додати підгрупу-фільтр', 'Subfilter', 'Add a filter subgroup');
execute procedure TMP_FRAME_TEXT('fJorDSEx', 'acStateUp', 'Провести', 'Провести документи (Ctrl+S)', 'Post', 'Post the documents (Ctrl+S)');
execute procedure TMP_FRAME_TEXT('fJorDSEx', 'acStateDown', 'Розпровести', 'Розпровести документи (Ctrl+R)', 'Unpost', 'Unpost the documents (Ctrl+R)');
execute procedure TMP_FRAME_TEXT('fJorEx', 'lFrom', 'З', null, 'From', null);
execute procedure TMP_FRAME_TEXT('fJorEx', 'lTo', 'по', null, 'To', null);
execute procedure TMP_FRAME_TEXT('fBASE_EDITOR', 'lNAME', 'Назва', null, 'Name', null);
execute procedure TMP_FRAME_TEXT('fBASE_GRP_EDITOR', 'lNAME', 'Назва групи', null, 'Group name', null);
execute procedure TMP_FRAME_TEXT('fBASE_STATE_FILTER_EDITOR', 'lNAME', 'Назва фільтра', null, 'Filter name', null);
execute procedure TMP_FRAME_TEXT('fBASE_STATE_FILTER_EDITOR', 'lDate', 'Період', null, 'Period', null);
execute procedure TMP_FRAME_TEXT('fBASE_STATE_FILTER_EDITOR', 'lStat', 'Стан', null, 'State', null);

drop procedure TMP_FRAME_TEXT;
commit;

update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'delnodeconfirm', 'Видалити групу «%s»?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'delnodeconfirm', 'Delete the group "%s"?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdelnode', 'Групу «%s» не можна видалити') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdelnode', 'The group "%s" cannot be deleted') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'confirmdatamove', 'Перемістити записи з «%s» до «%s»?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'confirmdatamove', 'Move the records from "%s" to "%s"?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'reupallbydoc', 'Перепровести всі документи після цього?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'reupallbydoc', 'Re-post every document after this one?') matching (LNG_ID, MSG_ID);
commit;
