/* Demo data for a first run: three users with their groups and rights, two
   workstations, the global options, one catalogue and one journal with their stored SQL.
   Passwords are not here: the creation command sets them from its settings.
   The workstation "Демо" has the placeholder machine identifier DEMO-WORKSTATION, which
   the creation command replaces by its setting TARVIK_DEMO_HARD_ID when given. */

/* The demo catalogue: goods in groups. */
create table DIC_DEMO_GRP (
    ID D_ID not null constraint PK_DIC_DEMO_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_DEMO_GRP_PARENT references DIC_DEMO_GRP (ID) on update cascade,
    NAME D_NAME not null,
    IS_FILTER D_FLAG
);
create table DIC_DEMO (
    ID D_ID not null constraint PK_DIC_DEMO primary key,
    GRP_ID D_ID constraint FK_DIC_DEMO_GRP references DIC_DEMO_GRP (ID) on update cascade,
    NAME D_NAME not null,
    PRICE D_MONEY default 0 not null,
    constraint UNQ_DIC_DEMO_NAME unique (NAME)
);
/* The demo journal: documents with lines of the catalogue's goods. */
create table JOR_DEMO (
    ID D_ID not null constraint PK_JOR_DEMO primary key,
    NUM varchar(40),
    DATE_TIME timestamp default current_timestamp not null,
    DOC_STATE smallint default 0 not null constraint CHK_JOR_DEMO_STATE check (DOC_STATE in (0, 1)),
    NOTE varchar(250)
);
create table JOR_DEMO_DT (
    ID D_ID not null constraint PK_JOR_DEMO_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_DEMO_DT_HD references JOR_DEMO (ID) on update cascade on delete cascade,
    DEMO_ID D_ID not null constraint FK_JOR_DEMO_DT_DEMO references DIC_DEMO (ID) on update cascade,
    QTY D_QTY default 1 not null
);
create sequence GEN_DEMO_ID;
create sequence GEN_DIC_DEMO_GRP_ID;
create sequence GEN_JOR_DEMO_ID;
create sequence GEN_JOR_DEMO_DT_ID;
commit;

set term ^ ;
/* Rows of the catalogue in a group (ID 0: all groups), filtered by the frame's filter
   text. The filter is built by the program with its values written as literals; one that
   is anything else is refused (SYS_CHECK_FILTER). It runs with the rights of the
   caller's own account. */
create procedure Z$DIC_DEMO_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, GRP_ID bigint, NAME varchar(250), PRICE numeric(18, 4))
as
declare variable OK smallint;
begin
    select OK from SYS_CHECK_FILTER(:FILTER_, 'DIC_DEMO') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select ID, GRP_ID, NAME, PRICE from DIC_DEMO where (GRP_ID = :G or :G = 0)'
                           || iif(coalesce(trim(FILTER_), '') = '', '', ' and (' || FILTER_ || ')')
                           || ' order by NAME') (G := coalesce(ID, 0))
        into :R_ID, :GRP_ID, :NAME, :PRICE do
        suspend;
end^

/* Documents of the journal, filtered by the frame's filter text (a date range or a
   stored filter); ID is the tree node, not used by this flat journal. */
create procedure Z$JOR_DEMO_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, NUM varchar(40), DATE_TIME timestamp, DOC_STATE smallint, NOTE varchar(250))
as
declare variable OK smallint;
begin
    select OK from SYS_CHECK_FILTER(:FILTER_, 'JOR_DEMO') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select ID, NUM, DATE_TIME, DOC_STATE, NOTE from JOR_DEMO'
                           || iif(coalesce(trim(FILTER_), '') = '', '', ' where (' || FILTER_ || ')')
                           || ' order by DATE_TIME')
        into :R_ID, :NUM, :DATE_TIME, :DOC_STATE, :NOTE do
        suspend;
end^
set term ; ^
commit;

insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (101, 'JOR_DEMO', 'Демо-документи');

update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 1, HIDE_IN_WS = 0, CNT_ROUND_TO = 3, PRC_ROUND_TO = 2 where ID = 1;

insert into SEC_GROUPS (ID, NAME, IS_ADMIN) values (1, 'Адміністратори', 1);
insert into SEC_GROUPS (ID, NAME, IS_ADMIN) values (2, 'Офіціанти', 0);
insert into SEC_GROUPS (ID, NAME, IS_ADMIN) values (3, 'Касири', 0);
alter sequence GEN_SEC_GROUPS_ID restart with 3;

insert into SEC_USERS (ID, LOGIN, FULL_NAME, IS_ADMIN, ALL_WS) values (1, 'admin', 'Адміністратор', 1, 1);
insert into SEC_USERS (ID, LOGIN, FULL_NAME, IS_ADMIN, ALL_WS) values (2, 'waiter', 'Офіціант', 0, 1);
/* The cashier works only at the demo workstation. */
insert into SEC_USERS (ID, LOGIN, FULL_NAME, IS_ADMIN, ALL_WS) values (3, 'cashier', 'Касир', 0, 0);
alter sequence GEN_SEC_USERS_ID restart with 3;

insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (1, 1);
insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (2, 2);
insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (3, 3);

insert into SEC_FRONT_PRIVILEGES (ID, GROUP_ID, IS_FRONT_OPERATOR, IS_FRONT_ADMIN, IS_BACK_ALLOW) values (1, 1, 1, 1, 1);
insert into SEC_FRONT_PRIVILEGES (ID, GROUP_ID, IS_FRONT_OPERATOR, IS_FRONT_ADMIN, IS_BACK_ALLOW) values (2, 2, 1, 0, 0);
insert into SEC_FRONT_PRIVILEGES (ID, GROUP_ID, IS_FRONT_OPERATOR, IS_FRONT_ADMIN, IS_BACK_ALLOW) values (3, 3, 1, 0, 1);
alter sequence GEN_SEC_FRONT_PRIVILEGES_ID restart with 3;
insert into SEC_SHOP_PRIVILEGES (GROUP_ID, IS_SHOP_CASHIER, IS_SHOP_SENIOR_CASHIER) values (3, 1, 0);
insert into SEC_HOTEL_PRIVILEGES (GROUP_ID, IS_HOTEL_ADMIN) values (1, 1);

/* Waiters may add goods to the catalogue; cashiers may add, change, post and unpost
   demo documents but not delete them, and change goods of group 1 only. */
insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, DATA_GRP_ID, CAN_INSERT, CAN_UPDATE, CAN_DELETE, CAN_UP, CAN_DOWN)
    values (1, 2, 'DIC_DEMO', null, 1, 0, 0, 0, 0);
insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, DATA_GRP_ID, CAN_INSERT, CAN_UPDATE, CAN_DELETE, CAN_UP, CAN_DOWN)
    values (2, 3, 'JOR_DEMO', null, 1, 1, 0, 1, 1);
insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, DATA_GRP_ID, CAN_INSERT, CAN_UPDATE, CAN_DELETE, CAN_UP, CAN_DOWN)
    values (3, 3, 'DIC_DEMO', 1, 1, 1, 1, 0, 0);
alter sequence GEN_SEC_DATA_PRIVILEGES_ID restart with 3;
insert into SEC_GENERAL_PRIVILEGES (GROUP_ID, NAME, OPTION_VALUE) values (3, 'CAN_CHANGE_CNT_WEIGHT', 1);

insert into SEC_MENU_MODES (ID, NAME) values (1, 'Адміністрування');
insert into SEC_MENU_MODES (ID, NAME) values (2, 'Каса');
alter sequence GEN_SEC_MENU_MODES_ID restart with 2;
insert into SEC_MENU_MODES_GROUPS (MENU_MODE_ID, GROUP_ID) values (1, 1);
insert into SEC_MENU_MODES_GROUPS (MENU_MODE_ID, GROUP_ID) values (2, 3);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_DEMO', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_DEMO', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acSEC_USERS', 1);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (2, 'acJOR_DEMO', 1);

insert into SEC_WORKSTATIONS_GRP (ID, NAME) values (1, 'Головний офіс');
alter sequence GEN_SEC_WORKSTATIONS_GRP_ID restart with 1;
insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE) values (1, 1, 'Демо', 'DEMO-WORKSTATION', 0);
insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE) values (2, 1, 'Кухня', 'DEMO-KITCHEN', 5);
alter sequence GEN_SEC_WORKSTATIONS_ID restart with 2;
insert into SEC_USERS_WS (USER_ID, WS_ID) values (3, 1);
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2, 'IS_RESTAURANT_FRONT', '5');

insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (1, 2, 'Офіціант Іваненко');
insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (2, 3, 'Касир Петренко');
alter sequence GEN_DIC_EMPLOYEE_ID restart with 2;

insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME) values (1, null, 'Напої');
insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME) values (2, null, 'Страви');
insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME) values (3, 2, 'Гарячі страви');
alter sequence GEN_DIC_DEMO_GRP_ID restart with 3;
insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) values (1, 1, 'Кава', 45);
insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) values (2, 1, 'Чай', 30);
insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) values (3, 3, 'Борщ', 95);
alter sequence GEN_DEMO_ID restart with 3;
insert into JOR_DEMO (ID, NUM, DATE_TIME, DOC_STATE, NOTE) values (1, '1', timestamp '2026-01-05 10:00:00', 1, 'Перший');
insert into JOR_DEMO (ID, NUM, DATE_TIME, DOC_STATE, NOTE) values (2, '2', timestamp '2026-01-06 11:30:00', 0, 'Другий');
alter sequence GEN_JOR_DEMO_ID restart with 2;
insert into JOR_DEMO_DT (ID, HD_ID, DEMO_ID, QTY) values (1, 1, 1, 2);
insert into JOR_DEMO_DT (ID, HD_ID, DEMO_ID, QTY) values (2, 1, 3, 1);
insert into JOR_DEMO_DT (ID, HD_ID, DEMO_ID, QTY) values (3, 2, 2, 1);
alter sequence GEN_JOR_DEMO_DT_ID restart with 3;
insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER) values ('JOR_DEMO', 0, 2);

/* Stored SQL of the two forms. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frTree', 1,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, IS_FILTER from DIC_DEMO_GRP order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frTree', 2,
'insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (:ID, nullif(:PARENT_ID, -1), :NAME, coalesce(:IS_FILTER, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frTree', 3,
'update DIC_DEMO_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME, IS_FILTER = coalesce(:IS_FILTER, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frTree', 4,
'delete from DIC_DEMO_GRP where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frTree', 5,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, IS_FILTER from DIC_DEMO_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frMaster', 1,
'select R_ID as ID, GRP_ID, NAME, PRICE from Z$DIC_DEMO_S(:ID, :FILTER_) order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frMaster', 2,
'insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) values (:ID, :GRP_ID, :NAME, :PRICE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frMaster', 3,
'update DIC_DEMO set GRP_ID = :GRP_ID, NAME = :NAME, PRICE = :PRICE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frMaster', 4,
'delete from DIC_DEMO where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DEMO', 'frMaster', 5,
'select ID, GRP_ID, NAME, PRICE from DIC_DEMO where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frMaster', 1,
'select R_ID as ID, NUM, DATE_TIME, DOC_STATE, NOTE from Z$JOR_DEMO_S(:ID, :FILTER_) order by DATE_TIME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frMaster', 2,
'insert into JOR_DEMO (ID, NUM, DATE_TIME, DOC_STATE, NOTE) values (:ID, :NUM, :DATE_TIME, 0, :NOTE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frMaster', 3,
'update JOR_DEMO set NUM = :NUM, DATE_TIME = :DATE_TIME, NOTE = :NOTE where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frMaster', 4,
'delete from JOR_DEMO where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frMaster', 5,
'select ID, NUM, DATE_TIME, DOC_STATE, NOTE from JOR_DEMO where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frDetail', 1,
'select T.ID, T.HD_ID, T.DEMO_ID, D.NAME, T.QTY, D.PRICE from JOR_DEMO_DT T join DIC_DEMO D on D.ID = T.DEMO_ID where T.HD_ID = :ID order by T.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frDetail', 2,
'insert into JOR_DEMO_DT (ID, HD_ID, DEMO_ID, QTY) values (:ID, :HD_ID, :DEMO_ID, :QTY)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frDetail', 3,
'update JOR_DEMO_DT set DEMO_ID = :DEMO_ID, QTY = :QTY where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frDetail', 4,
'delete from JOR_DEMO_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frDetail', 5,
'select T.ID, T.HD_ID, T.DEMO_ID, D.NAME, T.QTY, D.PRICE from JOR_DEMO_DT T join DIC_DEMO D on D.ID = T.DEMO_ID where T.ID = :ID');

insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_DEMO', 'fDIC_DEMO', 'Демо-каталог');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_DEMO', 'fDIC_DEMO', 'Demo catalogue');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fJOR_DEMO', 'fJOR_DEMO', 'Демо-журнал');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fJOR_DEMO', 'fJOR_DEMO', 'Demo journal');
commit;

/* The waiters' menu mode, the menu items staged by 0690, and the administrator's mode
   that the back office opens with. */
insert into SEC_MENU_MODES (ID, NAME) values (3, 'Зала');
alter sequence GEN_SEC_MENU_MODES_ID restart with 3;
insert into SEC_MENU_MODES_GROUPS (MENU_MODE_ID, GROUP_ID) values (3, 2);
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select s.MENU_MODE_ID, s.ACTION_NAME, 1 from TMP_DEMO_MENU_ITEMS s
     where not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = s.MENU_MODE_ID and i.ACTION_NAME = s.ACTION_NAME);
commit;
drop table TMP_DEMO_MENU_ITEMS;
update SEC_USERS set LAST_MENU_MODE_ID = 1 where ID = 1;
commit;
