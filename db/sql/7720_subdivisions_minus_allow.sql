/* The global options window's list of the subdivisions whose goods may be sold below
   zero stock (after the table, 5600): the procedure its "add" runs and the grid's
   statements. */
set term ^ ;
create procedure SUBDIV_MINUS_ALLOW_SET (SUBDIVISION_ID bigint)
as
begin
    update or insert into CFG_SUBDIV_MINUS_ALLOW (SUBDIVISION_ID) values (:SUBDIVISION_ID) matching (SUBDIVISION_ID);
end^
set term ; ^
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frSubDivMinusAllow', 1,
'select M.SUBDIVISION_ID as ID, S.NAME from CFG_SUBDIV_MINUS_ALLOW M join DIC_SUBDIVISION S on S.ID = M.SUBDIVISION_ID order by S.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frSubDivMinusAllow', 4,
'delete from CFG_SUBDIV_MINUS_ALLOW where SUBDIVISION_ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frSubDivMinusAllow', 5,
'select M.SUBDIVISION_ID as ID, S.NAME from CFG_SUBDIV_MINUS_ALLOW M join DIC_SUBDIVISION S on S.ID = M.SUBDIVISION_ID where M.SUBDIVISION_ID = :ID');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frSubDivMinusAllow', 'NAME', 'Підрозділ', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frSubDivMinusAllow', 'NAME', 'Subdivision', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
