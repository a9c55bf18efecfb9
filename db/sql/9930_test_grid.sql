/* Fixture objects of the grid frame tests: a small catalogue with the field kinds the
   frames treat specially, a delete the trigger refuses, a post the trigger refuses and a
   commit that the database refuses after a successful post. */
create table T_GRID (
    ID bigint not null constraint PK_T_GRID primary key,
    NAME varchar(100),
    ARTICLE varchar(30),
    NUM integer,
    DOC_STATE smallint,
    PHOTO blob sub_type binary,
    PRICE numeric(15, 4),
    IS_ACTIVE smallint,
    COLOR integer,
    GRP_ID bigint
);
create generator GEN_T_GRID_ID;
commit;

set term ^ ;

create trigger T_GRID_BD for T_GRID active before delete position 0 as
begin
    if (old.NAME starting with 'LOCKED') then
        exception RAISE$ERROR 'cantdeletelocked';
end^

create trigger T_GRID_BIU for T_GRID active before insert or update position 0 as
begin
    if (new.NAME = 'BAD') then
        exception RAISE$ERROR 'badname';
    if (new.NAME = 'FAIL ON COMMIT') then
        rdb$set_context('USER_TRANSACTION', 'T_GRID_FAIL_COMMIT', '1');
end^

/* The only way a commit fails after every statement succeeded: the database refuses it. */
create trigger T_GRID_COMMIT active on transaction commit position 0 as
begin
    if (rdb$get_context('USER_TRANSACTION', 'T_GRID_FAIL_COMMIT') = '1') then
        exception RAISE$ERROR 'commitrefused';
end^

set term ; ^

insert into T_GRID (ID, NAME, ARTICLE, NUM, DOC_STATE, PRICE, IS_ACTIVE, COLOR, GRP_ID)
    values (1, 'Abacus', 'ART-1', 11, 1, 10.5, 1, 255, 7);
insert into T_GRID (ID, NAME, ARTICLE, NUM, DOC_STATE, PRICE, IS_ACTIVE, COLOR, GRP_ID)
    values (2, 'LOCKED Beta', 'ART-2', 12, 0, 20, 0, 65280, 7);
insert into T_GRID (ID, NAME, ARTICLE, NUM, DOC_STATE, PRICE, IS_ACTIVE, COLOR, GRP_ID)
    values (3, 'abbey', 'ART-3', 13, 0, 30, 1, 0, 8);
insert into T_GRID (ID, NAME, ARTICLE, NUM, DOC_STATE, PRICE, IS_ACTIVE, COLOR, GRP_ID)
    values (4, 'Gamma', 'ART-4', 14, 0, 40, 0, 0, 8);
insert into T_GRID (ID, NAME, ARTICLE, NUM, DOC_STATE, PRICE, IS_ACTIVE, COLOR, GRP_ID)
    values (5, 'O''Hara', 'ART-5', 15, 0, 50, 1, 0, 8);
insert into T_GRID (ID, NAME, ARTICLE, NUM, DOC_STATE, PRICE, IS_ACTIVE, COLOR, GRP_ID)
    values (6, 'Abyss', 'ART-6', 16, 0, 60, 0, 0, 8);
set generator GEN_T_GRID_ID to 100;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fT_GRID', 'frMaster', 1,
'select ID, NAME, ARTICLE, NUM, DOC_STATE, PHOTO, PRICE, IS_ACTIVE, COLOR, GRP_ID
from T_GRID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fT_GRID', 'frMaster', 2,
'insert into T_GRID (ID, NAME, ARTICLE, NUM, DOC_STATE, PHOTO, PRICE, IS_ACTIVE, COLOR, GRP_ID)
values (:ID, :NAME, :ARTICLE, :NUM, :DOC_STATE, :PHOTO, :PRICE, :IS_ACTIVE, :COLOR, :GRP_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fT_GRID', 'frMaster', 3,
'update T_GRID set NAME = :NAME, ARTICLE = :ARTICLE, NUM = :NUM, DOC_STATE = :DOC_STATE, PHOTO = :PHOTO,
PRICE = :PRICE, IS_ACTIVE = :IS_ACTIVE, COLOR = :COLOR, GRP_ID = :GRP_ID
where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fT_GRID', 'frMaster', 4,
'delete from T_GRID where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fT_GRID', 'frMaster', 5,
'select ID, NAME, ARTICLE, NUM, DOC_STATE, PHOTO, PRICE, IS_ACTIVE, COLOR, GRP_ID
from T_GRID where ID = :ID');
commit;
