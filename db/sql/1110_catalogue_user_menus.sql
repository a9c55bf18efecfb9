/* The user menus of the catalogue and journal grids: the user functions, imports and
   exports offered on a form key (the stored form name followed by the grid frame's name,
   e.g. fDIC_GOODSfrMaster), and the report cubes of that key. */

create table FAST_CUBE (
    ID D_ID not null constraint PK_FAST_CUBE primary key,
    NAME D_NAME not null,
    SQL D_TEXT,
    FORM_NAME_ID D_KEY not null,
    /* The saved pivot layout; Null until the cube window was first closed. */
    FAST_SCHEME D_BLOB,
    REP_TEMPL D_BLOB,
    REP_CHART_TEMPL D_BLOB
);
create index IX_FAST_CUBE_FORM on FAST_CUBE (FORM_NAME_ID);
create sequence GEN_FAST_CUBE_ID;
commit;

set term ^ ;

create procedure Z$USER_FUNCTIONS_S (FORM_NAME varchar(100))
returns (ID bigint, NAME varchar(250))
as
begin
    for select ID, NAME from FD_USER_FUNCTIONS where FORM_NAME = :FORM_NAME order by ID into :ID, :NAME do
        suspend;
end^

create procedure Z$USER_IMPORT_S (FORM_NAME varchar(100))
returns (ID bigint, NAME varchar(250))
as
begin
    for select ID, NAME from FD_USER_IMPORT where FORM_NAME = :FORM_NAME order by ID into :ID, :NAME do
        suspend;
end^

create procedure Z$USER_EXPORT_EX_S (FORM_NAME_ID varchar(100))
returns (ID bigint, NAME varchar(250))
as
begin
    for select ID, NAME from FD_USER_EXPORT_EX where FORM_NAME = :FORM_NAME_ID order by ID into :ID, :NAME do
        suspend;
end^

set term ; ^
commit;
