/* The default editors of catalogue rows and groups and the filter editors: their own
   entries (a form is translated only with its own entry), and the labels of the plain
   filter editor. The catalogues' own actions, kept under fDicEx for every catalogue. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fBASE_EDITOR', 'fBASE_EDITOR', 'Запис', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fBASE_EDITOR', 'fBASE_EDITOR', 'Record', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fBASE_GRP_EDITOR', 'fBASE_GRP_EDITOR', 'Група', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fBASE_GRP_EDITOR', 'fBASE_GRP_EDITOR', 'Group', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fBASE_FILTER_EDITOR', 'fBASE_FILTER_EDITOR', 'Фільтр', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fBASE_FILTER_EDITOR', 'fBASE_FILTER_EDITOR', 'Filter', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fBASE_FILTER_EDITOR', 'lNAME', 'Назва фільтра', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fBASE_FILTER_EDITOR', 'lNAME', 'Filter name', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fBASE_STATE_FILTER_EDITOR', 'fBASE_STATE_FILTER_EDITOR', 'Фільтр документів', null)
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fBASE_STATE_FILTER_EDITOR', 'fBASE_STATE_FILTER_EDITOR', 'Document filter', null)
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fDicEx', 'acPrint', 'Друк', 'Друк списку (F4)') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fDicEx', 'acPrint', 'Print', 'Print the list (F4)') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fDicEx', 'acClose', 'Закрити', 'Закрити вікно (Esc)') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fDicEx', 'acClose', 'Close', 'Close the window (Esc)') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fDicEx', 'acMoveLeft', 'Вужче дерево', 'Звузити дерево груп (Ctrl+Вліво)') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fDicEx', 'acMoveLeft', 'Narrower tree', 'Narrow the group tree (Ctrl+Left)') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fDicEx', 'acMoveRight', 'Ширше дерево', 'Розширити дерево груп (Ctrl+Вправо)') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fDicEx', 'acMoveRight', 'Wider tree', 'Widen the group tree (Ctrl+Right)') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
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
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (1, 'fEditor', 'btCancel', 'Скасувати', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
    values (2, 'fEditor', 'btCancel', 'Cancel', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
