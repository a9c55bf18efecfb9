/* The bank terminals of the installation, listed on the global options window. A new
   terminal is of model 0 over a serial connection until it is set otherwise. */
create table CFG_PAY_TERMINALS (
    ID D_ID not null constraint PK_CFG_PAY_TERMINALS primary key,
    NAME D_NAME,
    MODEL_ID integer default 0 not null,
    CONNECT_TYPE_ID integer default 0 not null
);
create generator GEN_CFG_PAY_TERMINALS_ID;
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frPayTerminals', 1,
'select ID, NAME, MODEL_ID, CONNECT_TYPE_ID from CFG_PAY_TERMINALS order by NAME, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frPayTerminals', 2,
'insert into CFG_PAY_TERMINALS (ID, NAME, MODEL_ID, CONNECT_TYPE_ID) values (:ID, :NAME, :MODEL_ID, :CONNECT_TYPE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frPayTerminals', 3,
'update CFG_PAY_TERMINALS set NAME = :NAME, MODEL_ID = :MODEL_ID, CONNECT_TYPE_ID = :CONNECT_TYPE_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frPayTerminals', 4,
'delete from CFG_PAY_TERMINALS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frPayTerminals', 5,
'select ID, NAME, MODEL_ID, CONNECT_TYPE_ID from CFG_PAY_TERMINALS where ID = :ID');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frPayTerminals', 'NAME', 'Назва', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frPayTerminals', 'NAME', 'Name', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frPayTerminals', 'MODEL_ID', 'Модель', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frPayTerminals', 'MODEL_ID', 'Model', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frPayTerminals', 'CONNECT_TYPE_ID', 'З''єднання', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frPayTerminals', 'CONNECT_TYPE_ID', 'Connection', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
