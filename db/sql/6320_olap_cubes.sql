/* Report cubes: the parameters of a cube's statement, the cube list of a form key and a
   demo cube of the sales. */
create table FAST_CUBE_PARAMS (
    ID D_ID not null constraint PK_FAST_CUBE_PARAMS primary key,
    CUBE_ID D_ID not null constraint FK_FAST_CUBE_PARAMS_CUBE references FAST_CUBE (ID)
        on update cascade on delete cascade,
    NAME varchar(31) not null,
    DISPLAY_NAME varchar(250),
    /* 0 Text, 1 Numeric, 2 Date, 3 DateTime, 4 Time, 5 Dic, 6 List, 7 Groups */
    PARAM_TYPE smallint default 0 not null constraint CHK_FAST_CUBE_PARAMS_TYPE check (PARAM_TYPE between 0 and 7),
    IS_ASK_USER smallint default 0 not null,
    DEFAULT_SOURCE varchar(1000),
    DIC_ID varchar(63),
    TABLE_NAME varchar(63),
    KEY_FIELD varchar(63),
    DISPLAY_FIELD varchar(63),
    LIST_ varchar(4000),
    ORDER_IDX smallint default 1
);
create sequence GEN_FAST_CUBE_PARAMS_ID;
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE', 1,
'select ID, NAME, SQL, FORM_NAME_ID, FAST_SCHEME from FAST_CUBE where FORM_NAME_ID = :FORM_NAME_ID order by NAME, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE', 2,
'insert into FAST_CUBE (ID, NAME, SQL, FORM_NAME_ID) values (:ID, :NAME, :SQL, :FORM_NAME_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE', 3,
'update FAST_CUBE set NAME = :NAME, SQL = :SQL, FORM_NAME_ID = :FORM_NAME_ID, FAST_SCHEME = :FAST_SCHEME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE', 4,
'delete from FAST_CUBE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE', 5,
'select ID, NAME, SQL, FORM_NAME_ID, FAST_SCHEME from FAST_CUBE where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE_PARAMS', 1,
'select ID, CUBE_ID, NAME, DISPLAY_NAME, PARAM_TYPE as PARAM_TYPE_ID, IS_ASK_USER, DEFAULT_SOURCE, DIC_ID, TABLE_NAME as TABLE_NAME_HID, KEY_FIELD as KEY_FIELD_HID, DISPLAY_FIELD as DISPLAY_FIELD_HID, LIST_ as LIST_HID, ORDER_IDX from FAST_CUBE_PARAMS where CUBE_ID = :ID order by ORDER_IDX, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE_PARAMS', 2,
'insert into FAST_CUBE_PARAMS (ID, CUBE_ID, NAME, DISPLAY_NAME, PARAM_TYPE, IS_ASK_USER, DEFAULT_SOURCE, DIC_ID, TABLE_NAME, KEY_FIELD, DISPLAY_FIELD, LIST_, ORDER_IDX) values (:ID, :CUBE_ID, :NAME, :DISPLAY_NAME, coalesce(:PARAM_TYPE_ID, 0), coalesce(:IS_ASK_USER, 0), :DEFAULT_SOURCE, :DIC_ID, :TABLE_NAME_HID, :KEY_FIELD_HID, :DISPLAY_FIELD_HID, :LIST_HID, coalesce(:ORDER_IDX, 1))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE_PARAMS', 3,
'update FAST_CUBE_PARAMS set NAME = :NAME, DISPLAY_NAME = :DISPLAY_NAME, PARAM_TYPE = coalesce(:PARAM_TYPE_ID, 0), IS_ASK_USER = coalesce(:IS_ASK_USER, 0), DEFAULT_SOURCE = :DEFAULT_SOURCE, DIC_ID = :DIC_ID, TABLE_NAME = :TABLE_NAME_HID, KEY_FIELD = :KEY_FIELD_HID, DISPLAY_FIELD = :DISPLAY_FIELD_HID, LIST_ = :LIST_HID, ORDER_IDX = :ORDER_IDX where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE_PARAMS', 4,
'delete from FAST_CUBE_PARAMS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFAST_CUBE', 'frFAST_CUBE_PARAMS', 5,
'select ID, CUBE_ID, NAME, DISPLAY_NAME, PARAM_TYPE as PARAM_TYPE_ID, IS_ASK_USER, DEFAULT_SOURCE, DIC_ID, TABLE_NAME as TABLE_NAME_HID, KEY_FIELD as KEY_FIELD_HID, DISPLAY_FIELD as DISPLAY_FIELD_HID, LIST_ as LIST_HID, ORDER_IDX from FAST_CUBE_PARAMS where ID = :ID');
commit;

insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFAST_CUBE', 'fFAST_CUBE', 'Куби звітів');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFAST_CUBE', 'fFAST_CUBE', 'Report cubes');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFAST_CUBE_EDITOR', 'fFAST_CUBE_EDITOR', 'Куб');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFAST_CUBE_EDITOR', 'fFAST_CUBE_EDITOR', 'Cube');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFAST_CUBE_EDITOR', 'btClearScheme', 'Очистити схему');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFAST_CUBE_EDITOR', 'btClearScheme', 'Clear Scheme');
commit;
