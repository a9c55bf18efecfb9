/* The stored SQL of the address dictionary: the grid lists the elements of one level
   (parameter ID, 0 for the top); a new element hangs under the level it is made in. The
   root row 0 is neither changed nor deleted. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ADDRESS', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_ADDRESS_GRP where ID = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ADDRESS', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_ADDRESS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ADDRESS', 'frMaster', 1,
'select ID, PARENT_ID, GRP_ID, NAME from DIC_ADDRESS_GRP where PARENT_ID = :ID and ID <> 0 order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ADDRESS', 'frMaster', 2,
'insert into DIC_ADDRESS_GRP (ID, PARENT_ID, NAME) values (:ID, coalesce(:GRP_ID, 0), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ADDRESS', 'frMaster', 3,
'update DIC_ADDRESS_GRP set NAME = :NAME where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ADDRESS', 'frMaster', 4,
'delete from DIC_ADDRESS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ADDRESS', 'frMaster', 5,
'select ID, PARENT_ID, GRP_ID, NAME from DIC_ADDRESS_GRP where ID = :ID');
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_ADDRESS', 'fDIC_ADDRESS', 'Адреси')
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_ADDRESS', 'fDIC_ADDRESS', 'Addresses')
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_ADDRESS', 'frMaster', 'NAME', 'Назва')
    matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_ADDRESS', 'frMaster', 'NAME', 'Name')
    matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
