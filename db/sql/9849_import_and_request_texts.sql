/* The entries of the paste-grid import's pop-up menu, and the title of the supplier-request
   journal's contragent-kind column (a key column the debug run shows), in both languages. */
set term ^ ;
create procedure TMP_9849_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_9849_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK, 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN, 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_9849_MSG('importaddprevcolumn', 'Додати стовпець перед', 'Add prev column');
execute procedure TMP_9849_MSG('importaddaftercolumn', 'Додати стовпець після', 'Add after column');
execute procedure TMP_9849_MSG('importdeletecolumn', 'Видалити стовпець', 'Delete column');
execute procedure TMP_9849_MSG('importdeleterow', 'Видалити рядок', 'Delete row');
execute procedure TMP_9849_MSG('importsetcolumnvalue', 'Заповнити стовпець', 'Set column value');
execute procedure TMP_9849_COLUMN('fJOR_SUPPLIER_REQUEST', 'frMaster', 'CONTRAGENT_TYPE', 'Вид контрагента', 'Contragent kind');
drop procedure TMP_9849_MSG;
drop procedure TMP_9849_COLUMN;
commit;
