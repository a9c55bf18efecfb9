/* The tables catalogue with its halls as the tree, and what a table's deletion asks
   about: the billiard relays that switch a table's light, and the reservations of tables.
   Halls form a tree like every catalogue's groups: PARENT_ID, under the root row ID 0
   (all halls), which is no hall itself. */
alter table DIC_TABLES_GRP add PARENT_ID D_ID;
/* A table's service charge is edited with six decimals. */
alter table DIC_TABLES alter SERVICE_PERCENT type numeric(18, 6);
commit;

create table CFG_BILLARD_DEVICES (
    ID D_ID not null constraint PK_CFG_BILLARD_DEVICES primary key,
    WS_ID D_ID not null constraint FK_CFG_BILLARD_DEVICES_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    DEVICE_TYPE smallint default 2 not null,
    COM_PORT_NUM integer
);
create generator GEN_CFG_BILLARD_DEVICES_ID;

create table CFG_BILLARD_ASSIGN (
    ID D_ID not null constraint PK_CFG_BILLARD_ASSIGN primary key,
    DEVICE_ID D_ID not null constraint FK_CFG_BILLARD_ASSIGN_DEVICE references CFG_BILLARD_DEVICES (ID) on update cascade on delete cascade,
    TABLE_ID D_ID not null constraint FK_CFG_BILLARD_ASSIGN_TABLE references DIC_TABLES (ID) on update cascade,
    CHANEL_NO integer,
    PRICE_LIST_ID D_ID
);
create index IDX_CFG_BILLARD_ASSIGN_TABLE on CFG_BILLARD_ASSIGN (TABLE_ID);
create generator GEN_CFG_BILLARD_ASSIGN_ID;

create table JOR_RESERVATION (
    ID D_ID not null constraint PK_JOR_RESERVATION primary key,
    GRP_ID D_ID,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DATE_FROM timestamp,
    DATE_TO timestamp,
    SUBDIVISION_ID D_ID,
    CLIENT_ID D_ID,
    EMPLOYEE_ID D_ID,
    IS_ANNULLED smallint default 0 not null
);
create generator GEN_JOR_RESERVATION_ID;

create table JOR_RESERVATION_TABLES (
    ID D_ID not null constraint PK_JOR_RESERVATION_TABLES primary key,
    RESERVATION_ID D_ID not null constraint FK_JOR_RESERVATION_TABLES_R references JOR_RESERVATION (ID) on update cascade on delete cascade,
    TABLE_ID D_ID not null
);
create index IDX_JOR_RESERVATION_TABLES_T on JOR_RESERVATION_TABLES (TABLE_ID);
create generator GEN_JOR_RESERVATION_TABLES_ID;
commit;

/* The catalogue's stored statements: the halls, and the tables of the chosen hall. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_TABLES_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frTree', 2,
'insert into DIC_TABLES_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frTree', 3,
'update DIC_TABLES_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frTree', 4,
'delete from DIC_TABLES_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_TABLES_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frMaster', 1,
'select ID, GRP_ID, NAME, SERVICE_PERCENT from DIC_TABLES where GRP_ID = :ID or cast(:ID as bigint) = 0 order by NAME, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frMaster', 2,
'insert into DIC_TABLES (ID, GRP_ID, NAME, SERVICE_PERCENT) values (:ID, :GRP_ID, :NAME, :SERVICE_PERCENT)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frMaster', 3,
'update DIC_TABLES set GRP_ID = :GRP_ID, NAME = :NAME, SERVICE_PERCENT = :SERVICE_PERCENT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frMaster', 4,
'delete from DIC_TABLES where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TABLES', 'frMaster', 5,
'select ID, GRP_ID, NAME, SERVICE_PERCENT from DIC_TABLES where ID = :ID');
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'deletewstable', 'Стіл керується більярдним пристроєм робочого місця');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'deletewstable', 'The table is switched by the billiard device of workstation');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'deleterestable', 'Стіл є в бронюванні');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'deleterestable', 'The table is booked in reservation');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'deletetablecheck', 'Стіл є в проведених чеках.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'deletetablecheck', 'The table is used in posted cheques.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'tmpdeletetable', 'Все одно видалити стіл?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'tmpdeletetable', 'Delete the table anyway?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'formaterror', 'Невідомий формат файлу');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'formaterror', 'Unknown file format');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'scmaproom', 'Вмістити план у вікно?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'scmaproom', 'Fit the plan into the window?');
commit;
