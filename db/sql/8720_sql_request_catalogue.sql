/* The catalogue of the SQL texts that tasks of kind 0 run: listed for everyone who may see
   it, written and deleted by administrators through the scheduler's gates. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSDL_SQL_REQUEST', 'frTree', 1,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSDL_SQL_REQUEST', 'frTree', 5,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSDL_SQL_REQUEST', 'frMaster', 1,
'select R.ID, cast(0 as bigint) as GRP_ID, R.NAME, R.SQL_TEXT from SDL_SQL_REQUEST R order by R.NAME, R.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSDL_SQL_REQUEST', 'frMaster', 2,
'execute procedure SDL_SQL_REQUEST_SET(:ID, :NAME, :SQL_TEXT)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSDL_SQL_REQUEST', 'frMaster', 3,
'execute procedure SDL_SQL_REQUEST_SET(:ID, :NAME, :SQL_TEXT)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSDL_SQL_REQUEST', 'frMaster', 4,
'execute procedure SDL_SQL_REQUEST_DELETE(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSDL_SQL_REQUEST', 'frMaster', 5,
'select R.ID, cast(0 as bigint) as GRP_ID, R.NAME, R.SQL_TEXT from SDL_SQL_REQUEST R where R.ID = :ID');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSDL_SQL_REQUEST', 'fSDL_SQL_REQUEST', 'SQL-запити');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSDL_SQL_REQUEST', 'fSDL_SQL_REQUEST', 'SQL requests');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSDL_SQL_REQUEST_EDITOR', 'fSDL_SQL_REQUEST_EDITOR', 'SQL-запит');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSDL_SQL_REQUEST_EDITOR', 'fSDL_SQL_REQUEST_EDITOR', 'SQL request');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fSDL_SQL_REQUEST', 'frMaster', 'NAME', 'Назва', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fSDL_SQL_REQUEST', 'frMaster', 'NAME', 'Name', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fSDL_SQL_REQUEST', 'frMaster', 'SQL_TEXT', 'SQL_TEXT', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fSDL_SQL_REQUEST', 'frMaster', 'SQL_TEXT', 'SQL_TEXT', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fSDL_SQL_REQUEST', 'frMaster', 'GRP_ID', 'GRP_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fSDL_SQL_REQUEST', 'frMaster', 'GRP_ID', 'GRP_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
