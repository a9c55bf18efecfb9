/* The self-service schedule of a workstation (when, on which days, for which client
   group and with which price list self service applies) and the statements of the
   workstation options window's grids of the schedule and of the mobile POS station's
   departments. DAY_OF_WEEK is a bit mask, bit 0 Monday to bit 6 Sunday. */
create table CFG_SELF_SERVICE (
    ID D_ID not null constraint PK_CFG_SELF_SERVICE primary key,
    WS_ID D_ID not null
        constraint FK_CFG_SELF_SERVICE_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    TIME_FROM time,
    TIME_TO time,
    DAY_OF_WEEK smallint default 127 not null,
    DAY_OF_MONTH smallint default 0 not null constraint CHK_CFG_SELF_SERVICE_MONTH_DAY check (DAY_OF_MONTH between 0 and 31),
    CLIENT_GRP_ID D_ID
        constraint FK_CFG_SELF_SERVICE_CLIENT_GRP references DIC_CLIENT_GRP (ID) on update cascade on delete set null,
    PRICE_LIST_ID D_ID
        constraint FK_CFG_SELF_SERVICE_PRICE references DIC_PRICE_LIST_GRP (ID) on update cascade on delete set null
);
create index IDX_CFG_SELF_SERVICE_WS on CFG_SELF_SERVICE (WS_ID);
create generator GEN_CFG_SELF_SERVICE_ID;
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frSelfService', 1,
'select S.ID, S.WS_ID, S.TIME_FROM, S.TIME_TO, S.DAY_OF_WEEK, S.DAY_OF_MONTH, S.CLIENT_GRP_ID, C.NAME as CLIENT_GRP_NAME, S.PRICE_LIST_ID, P.NAME as PRICE_LIST_NAME from CFG_SELF_SERVICE S left join DIC_CLIENT_GRP C on C.ID = S.CLIENT_GRP_ID left join DIC_PRICE_LIST_GRP P on P.ID = S.PRICE_LIST_ID where S.WS_ID = :WS_ID order by S.TIME_FROM, S.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frSelfService', 2,
'insert into CFG_SELF_SERVICE (ID, WS_ID, TIME_FROM, TIME_TO, DAY_OF_WEEK, DAY_OF_MONTH, CLIENT_GRP_ID, PRICE_LIST_ID) values (:ID, :WS_ID, :TIME_FROM, :TIME_TO, coalesce(:DAY_OF_WEEK, 127), coalesce(:DAY_OF_MONTH, 0), :CLIENT_GRP_ID, :PRICE_LIST_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frSelfService', 3,
'update CFG_SELF_SERVICE set TIME_FROM = :TIME_FROM, TIME_TO = :TIME_TO, DAY_OF_WEEK = coalesce(:DAY_OF_WEEK, 0), DAY_OF_MONTH = coalesce(:DAY_OF_MONTH, 0), CLIENT_GRP_ID = :CLIENT_GRP_ID, PRICE_LIST_ID = :PRICE_LIST_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frSelfService', 4,
'delete from CFG_SELF_SERVICE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frSelfService', 5,
'select S.ID, S.WS_ID, S.TIME_FROM, S.TIME_TO, S.DAY_OF_WEEK, S.DAY_OF_MONTH, S.CLIENT_GRP_ID, C.NAME as CLIENT_GRP_NAME, S.PRICE_LIST_ID, P.NAME as PRICE_LIST_NAME from CFG_SELF_SERVICE S left join DIC_CLIENT_GRP C on C.ID = S.CLIENT_GRP_ID left join DIC_PRICE_LIST_GRP P on P.ID = S.PRICE_LIST_ID where S.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPOSDeparts', 1,
'select D.ID, D.MPOS_ID as WS_ID, D.DEPARTMENT, D.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME from MPOS_DEPARTMENTS D left join DIC_SUBDIVISION S on S.ID = D.SUBDIVISION_ID where D.MPOS_ID = :ID order by D.DEPARTMENT');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPOSDeparts', 2,
'insert into MPOS_DEPARTMENTS (ID, MPOS_ID, DEPARTMENT, SUBDIVISION_ID) values (:ID, :WS_ID, :DEPARTMENT, :SUBDIVISION_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPOSDeparts', 3,
'update MPOS_DEPARTMENTS set DEPARTMENT = :DEPARTMENT, SUBDIVISION_ID = :SUBDIVISION_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPOSDeparts', 4,
'delete from MPOS_DEPARTMENTS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPOSDeparts', 5,
'select D.ID, D.MPOS_ID as WS_ID, D.DEPARTMENT, D.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME from MPOS_DEPARTMENTS D left join DIC_SUBDIVISION S on S.ID = D.SUBDIVISION_ID where D.ID = :ID');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frSelfService', 'TIME_FROM', 'З', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frSelfService', 'TIME_FROM', 'From', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frSelfService', 'TIME_TO', 'До', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frSelfService', 'TIME_TO', 'To', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frSelfService', 'DAY_OF_WEEK', 'Дні тижня', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frSelfService', 'DAY_OF_WEEK', 'Days of the week', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frSelfService', 'DAY_OF_MONTH', 'День місяця', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frSelfService', 'DAY_OF_MONTH', 'Day of the month', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frSelfService', 'CLIENT_GRP_NAME', 'Група клієнтів', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frSelfService', 'CLIENT_GRP_NAME', 'Client group', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frSelfService', 'PRICE_LIST_NAME', 'Прайс-лист', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frSelfService', 'PRICE_LIST_NAME', 'Price list', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPOSDeparts', 'DEPARTMENT', 'Відділ', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPOSDeparts', 'DEPARTMENT', 'Department', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPOSDeparts', 'SUBDIVISION_NAME', 'Підрозділ', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPOSDeparts', 'SUBDIVISION_NAME', 'Subdivision', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
