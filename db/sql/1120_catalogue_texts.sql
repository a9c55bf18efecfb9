/* The default editors of catalogue rows and groups and the filter editors: their own
   entries (a form is translated only with its own entry), and the labels of the plain
   filter editor. The catalogues' own actions, kept under fDicEx for every catalogue. */
execute procedure LNG_TEXT_SET('fBASE_EDITOR', 'fBASE_EDITOR', 'Запис', 'Record');
execute procedure LNG_TEXT_SET('fBASE_GRP_EDITOR', 'fBASE_GRP_EDITOR', 'Група', 'Group');
execute procedure LNG_TEXT_SET('fBASE_FILTER_EDITOR', 'fBASE_FILTER_EDITOR', 'Фільтр', 'Filter');
execute procedure LNG_TEXT_SET('fBASE_FILTER_EDITOR', 'lNAME', 'Назва фільтра', 'Filter name');
execute procedure LNG_TEXT_SET('fBASE_STATE_FILTER_EDITOR', 'fBASE_STATE_FILTER_EDITOR', 'Фільтр документів', 'Document filter');
execute procedure LNG_TEXT_HINT_SET('fDicEx', 'acPrint', 'Друк', 'Print', 'Друк списку (F4)', 'Print the list (F4)');
execute procedure LNG_TEXT_HINT_SET('fDicEx', 'acClose', 'Закрити', 'Close', 'Закрити вікно (Esc)', 'Close the window (Esc)');
execute procedure LNG_TEXT_HINT_SET('fDicEx', 'acMoveLeft', 'Вужче дерево', 'Narrower tree', 'Звузити дерево груп (Ctrl+Вліво)', 'Narrow the group tree (Ctrl+Left)');
execute procedure LNG_TEXT_HINT_SET('fDicEx', 'acMoveRight', 'Ширше дерево', 'Wider tree', 'Розширити дерево груп (Ctrl+Вправо)', 'Widen the group tree (Ctrl+Right)');
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS)
    values (1, 'fBASE_STATE_FILTER_EDITOR', 'cbDOC_STATE', null, null,
            'Всі->null' || ascii_char(10) || 'Непроведені->0' || ascii_char(10) || 'Проведені->1')
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS)
    values (2, 'fBASE_STATE_FILTER_EDITOR', 'cbDOC_STATE', null, null,
            'All->null' || ascii_char(10) || 'Not posted->0' || ascii_char(10) || 'Posted->1')
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
/* The Cancel button of every OK/Cancel panel (editors, pickers and dialogs) takes this
   text; without it the button stayed English. */
execute procedure LNG_TEXT_SET('fEditor', 'btCancel', 'Скасувати', 'Cancel');
commit;
