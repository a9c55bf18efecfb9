/* Texts of the grid and tree frames' actions (every grid frame translates itself as "frGrid",
   every tree frame as "frTree"), of the catalogue and journal base forms and their messages, and
   of the main window's catalogue menu, in both languages. */
execute procedure LNG_TEXT_HINT_SET('frGrid', 'acAdd', 'Додати', 'Add', 'Додати запис (Ins)', 'Add a record (Ins)');
execute procedure LNG_TEXT_HINT_SET('frGrid', 'acCopy', 'Копіювати', 'Copy', 'Копіювати запис (Ctrl+Ins)', 'Copy the record (Ctrl+Ins)');
execute procedure LNG_TEXT_HINT_SET('frGrid', 'acEdit', 'Змінити', 'Edit', 'Змінити запис (F2)', 'Edit the record (F2)');
execute procedure LNG_TEXT_HINT_SET('frGrid', 'acDel', 'Видалити', 'Delete', 'Видалити запис (Del)', 'Delete the record (Del)');
execute procedure LNG_TEXT_HINT_SET('frGrid', 'acRefresh', 'Оновити', 'Refresh', 'Оновити список (F5)', 'Refresh the list (F5)');
execute procedure LNG_TEXT_HINT_SET('frGrid', 'acExcFilter', 'Фільтр', 'Filter', 'Відібрати записи (F6)', 'Filter the records (F6)');
execute procedure LNG_TEXT_HINT_SET('frGrid', 'acColPref', 'Стовпці', 'Columns', 'Налаштувати стовпці', 'Set up the columns');
execute procedure LNG_TEXT_HINT_SET('fMain', 'miCatalogues', 'Довідники', 'Catalogues', null, null);

execute procedure LNG_TEXT_HINT_SET('frTree', 'acAdd', 'Група', 'Group', 'Додати групу (Ins)', 'Add a group (Ins)');
execute procedure LNG_TEXT_HINT_SET('frTree', 'acAddSubNode', 'Підгрупа', 'Subgroup', 'Додати підгрупу (Shift+Ins)', 'Add a subgroup (Shift+Ins)');
execute procedure LNG_TEXT_HINT_SET('frTree', 'acEdit', 'Змінити', 'Edit', 'Змінити групу (F2)', 'Edit the group (F2)');
execute procedure LNG_TEXT_HINT_SET('frTree', 'acDel', 'Видалити', 'Delete', 'Видалити групу (Del)', 'Delete the group (Del)');
execute procedure LNG_TEXT_HINT_SET('frTree', 'acRefresh', 'Оновити', 'Refresh', 'Оновити дерево (F5)', 'Refresh the tree (F5)');
execute procedure LNG_TEXT_HINT_SET('frTree', 'acAddDynNode', 'Фільтр', 'Filter', 'Додати групу-фільтр', 'Add a filter group');
execute procedure LNG_TEXT_HINT_SET('frTree', 'acAddDynsubNode', 'Підфільтр', 'Subfilter', 'Додати підгрупу-фільтр', 'Add a filter subgroup');
execute procedure LNG_TEXT_HINT_SET('fJorDSEx', 'acStateUp', 'Провести', 'Post', 'Провести документи (Ctrl+S)', 'Post the documents (Ctrl+S)');
execute procedure LNG_TEXT_HINT_SET('fJorDSEx', 'acStateDown', 'Розпровести', 'Unpost', 'Розпровести документи (Ctrl+R)', 'Unpost the documents (Ctrl+R)');
execute procedure LNG_TEXT_HINT_SET('fJorEx', 'lFrom', 'З', 'From', null, null);
execute procedure LNG_TEXT_HINT_SET('fJorEx', 'lTo', 'по', 'To', null, null);
execute procedure LNG_TEXT_HINT_SET('fBASE_EDITOR', 'lNAME', 'Назва', 'Name', null, null);
execute procedure LNG_TEXT_HINT_SET('fBASE_GRP_EDITOR', 'lNAME', 'Назва групи', 'Group name', null, null);
execute procedure LNG_TEXT_HINT_SET('fBASE_STATE_FILTER_EDITOR', 'lNAME', 'Назва фільтра', 'Filter name', null, null);
execute procedure LNG_TEXT_HINT_SET('fBASE_STATE_FILTER_EDITOR', 'lDate', 'Період', 'Period', null, null);
execute procedure LNG_TEXT_HINT_SET('fBASE_STATE_FILTER_EDITOR', 'lStat', 'Стан', 'State', null, null);


update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'delnodeconfirm', 'Видалити групу «%s»?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'delnodeconfirm', 'Delete the group "%s"?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdelnode', 'Групу «%s» не можна видалити') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdelnode', 'The group "%s" cannot be deleted') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'confirmdatamove', 'Перемістити записи з «%s» до «%s»?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'confirmdatamove', 'Move the records from "%s" to "%s"?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'reupallbydoc', 'Перепровести всі документи після цього?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'reupallbydoc', 'Re-post every document after this one?') matching (LNG_ID, MSG_ID);
commit;
