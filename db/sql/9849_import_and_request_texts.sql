/* The entries of the paste-grid import's pop-up menu, and the title of the supplier-request
   journal's contragent-kind column (a key column the debug run shows), in both languages. */
execute procedure LNG_MESSAGE_SET('importaddprevcolumn', 'Додати стовпець перед', 'Add prev column');
execute procedure LNG_MESSAGE_SET('importaddaftercolumn', 'Додати стовпець після', 'Add after column');
execute procedure LNG_MESSAGE_SET('importdeletecolumn', 'Видалити стовпець', 'Delete column');
execute procedure LNG_MESSAGE_SET('importdeleterow', 'Видалити рядок', 'Delete row');
execute procedure LNG_MESSAGE_SET('importsetcolumnvalue', 'Заповнити стовпець', 'Set column value');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'CONTRAGENT_TYPE', 'Вид контрагента',
    'Contragent kind', 0);
commit;
