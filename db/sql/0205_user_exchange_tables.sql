/* The user-defined exports, functions and imports offered on a form key ("fMain" for the
   main window, else the grid owner's stored form name followed by the grid frame's name),
   with the parameter rows of each. The statements they hold run in the session of
   whoever runs them, so only an administrator's session writes them: the guards of 8962
   refuse every other writer, whichever statement or window he uses. */
create table USER_EXPORT_EX (
    ID D_ID not null constraint PK_USER_EXPORT_EX primary key,
    NAME D_NAME not null,
    SQL D_TEXT,
    /* 0 spreadsheet of the office program, 1 CSV, 2 DBF, 3 office-suite spreadsheet */
    TYPE_ID smallint default 1 not null constraint CHK_USER_EXPORT_EX_TYPE check (TYPE_ID between 0 and 3),
    /* DBF text: 0 Windows ANSI, 1 OEM (code page 866) */
    CODE_PAGE smallint default 1 not null constraint CHK_USER_EXPORT_EX_CP check (CODE_PAGE in (0, 1)),
    SEPARATOR varchar(10) default ';',
    FORM_NAME_ID D_KEY not null
);
create index IX_USER_EXPORT_EX_FORM on USER_EXPORT_EX (FORM_NAME_ID);
create sequence GEN_USER_EXPORT_EX_ID;

/* One parameter description of an export, a function or a cube. */
create table USER_EXPORT_EX_PARAMS (
    ID D_ID not null constraint PK_USER_EXPORT_EX_PARAMS primary key,
    EXPORT_EX_ID D_ID not null constraint FK_USER_EXPORT_EX_PARAMS_EXP references USER_EXPORT_EX (ID)
        on update cascade on delete cascade,
    NAME varchar(31) not null,
    DISPLAY_NAME varchar(250),
    /* 0 Text, 1 Numeric, 2 Date, 3 DateTime, 4 Time, 5 Dic, 6 List, 7 Groups */
    PARAM_TYPE smallint default 0 not null constraint CHK_USER_EXPORT_EX_PARAMS_TYPE check (PARAM_TYPE between 0 and 7),
    IS_ASK_USER smallint default 0 not null,
    DEFAULT_SOURCE varchar(1000),
    DIC_ID varchar(63),
    TABLE_NAME varchar(63),
    KEY_FIELD varchar(63),
    DISPLAY_FIELD varchar(63),
    LIST_ varchar(4000),
    ORDER_IDX smallint default 1
);
create sequence GEN_USER_EXPORT_EX_PARAMS_ID;

create table USER_FUNCTIONS (
    ID D_ID not null constraint PK_USER_FUNCTIONS primary key,
    NAME D_NAME not null,
    SQL D_TEXT,
    FORM_NAME_ID D_KEY not null
);
create index IX_USER_FUNCTIONS_FORM on USER_FUNCTIONS (FORM_NAME_ID);
create sequence GEN_USER_FUNCTIONS_ID;

create table USER_FUNCTIONS_PARAMETERS (
    ID D_ID not null constraint PK_USER_FUNCTIONS_PARAMETERS primary key,
    FUNC_ID D_ID not null constraint FK_USER_FUNCTIONS_PARAMETERS_F references USER_FUNCTIONS (ID)
        on update cascade on delete cascade,
    NAME varchar(31) not null,
    DISPLAY_NAME varchar(250),
    PARAM_TYPE smallint default 0 not null constraint CHK_USER_FUNCTIONS_PARAMS_TYPE check (PARAM_TYPE between 0 and 7),
    IS_ASK_USER smallint default 0 not null,
    DEFAULT_SOURCE varchar(1000),
    DIC_ID varchar(63),
    TABLE_NAME varchar(63),
    KEY_FIELD varchar(63),
    DISPLAY_FIELD varchar(63),
    LIST_ varchar(4000),
    ORDER_IDX smallint default 1
);
create sequence GEN_USER_FUNCTIONS_PARAMS_ID;

create table USER_IMPORT (
    ID D_ID not null constraint PK_USER_IMPORT primary key,
    NAME D_NAME not null,
    SQL D_TEXT,
    /* 0 spreadsheet of the office program, 1 CSV, 2 DBF, 3 office-suite spreadsheet */
    IMPORT_TYPE smallint default 1 not null,
    START_ROW integer default 1,
    FINISH_ROW integer default 1000,
    SEPARATOR varchar(10) default ';',
    QUOTECHAR varchar(1),
    /* 0 ANSI, 1 OEM, 2 UTF-8 */
    CODE_PAGE smallint default 1 not null constraint CHK_USER_IMPORT_CP check (CODE_PAGE between 0 and 2),
    FORM_NAME_ID D_KEY not null
);
create index IX_USER_IMPORT_FORM on USER_IMPORT (FORM_NAME_ID);
create sequence GEN_USER_IMPORT_ID;

create table USER_IMPORT_PARAMS (
    ID D_ID not null constraint PK_USER_IMPORT_PARAMS primary key,
    IMPORT_ID D_ID not null constraint FK_USER_IMPORT_PARAMS_IMP references USER_IMPORT (ID)
        on update cascade on delete cascade,
    NAME varchar(31) not null,
    DISPLAY_NAME varchar(250),
    /* the file column the value is read from: 1 is column A of a sheet */
    COLUMN_NUM integer,
    DEFAULT_SOURCE varchar(1000)
);
create sequence GEN_USER_IMPORT_PARAMS_ID;
commit;

/* What the start-up cache reads before login: the id, form key and name of each entry,
   never its statement. The login account reads these views only. */
create view FD_USER_FUNCTIONS (ID, FORM_NAME, NAME) as select ID, FORM_NAME_ID, NAME from USER_FUNCTIONS;
create view FD_USER_EXPORT_EX (ID, FORM_NAME, NAME) as select ID, FORM_NAME_ID, NAME from USER_EXPORT_EX;
create view FD_USER_IMPORT (ID, FORM_NAME, NAME) as select ID, FORM_NAME_ID, NAME from USER_IMPORT;
commit;
