/* The cleaning journal of the hotel and the office journals: employees' timesheet, tasks,
   service requests with their chronicle, and SLA contracts with their catalogue of
   service levels. Every journal has a folder tree (root 0), a list procedure that runs
   the journal's filter only after SYS_CHECK_FILTER has read it against the journal's
   own columns, and its stored statements. */

/* Kinds of cleaning. The hotel's cleaning planner may have made them already. */
set term ^ ;
execute block as
begin
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_CLEANING_GRP')) then
        execute statement 'create table DIC_CLEANING_GRP (ID D_ID not null constraint PK_DIC_CLEANING_GRP primary key,
            PARENT_ID D_ID constraint FK_DIC_CLEANING_GRP_P references DIC_CLEANING_GRP (ID) on update cascade,
            NAME D_NAME not null)';
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_CLEANING')) then
        execute statement 'create table DIC_CLEANING (ID D_ID not null constraint PK_DIC_CLEANING primary key,
            GRP_ID D_ID default 0, NAME D_NAME not null, CATEG_ID D_ID, ROOM_ID D_ID, INTERVAL_TYPE_ID smallint default 3,
            INTERVAL integer default 0, IS_ACTIVE smallint default 1)';
    if (not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_DIC_CLEANING_ID')) then
        execute statement 'create generator GEN_DIC_CLEANING_ID';
    if (not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_DIC_CLEANING_GRP_ID')) then
        execute statement 'create generator GEN_DIC_CLEANING_GRP_ID';
end^
set term ; ^
commit;

create table JOR_CLEANING_GRP (
    ID D_ID not null constraint PK_JOR_CLEANING_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_CLEANING_GRP_P references JOR_CLEANING_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create table JOR_CLEANING (
    ID D_ID not null constraint PK_JOR_CLEANING primary key,
    GRP_ID D_ID default 0 not null constraint FK_JOR_CLEANING_GRP references JOR_CLEANING_GRP (ID) on update cascade,
    DATE_TIME timestamp not null,
    NUM varchar(40),
    EMPLOYEE_ID D_ID constraint FK_JOR_CLEANING_EMPLOYEE references DIC_EMPLOYEE (ID) on update cascade on delete set null,
    DOC_STATE smallint default 0 not null,
    DESCR varchar(1000)
);
create table JOR_CLEANING_DT (
    ID D_ID not null constraint PK_JOR_CLEANING_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_CLEANING_DT_HD references JOR_CLEANING (ID) on update cascade on delete cascade,
    ROOM_ID D_ID constraint FK_JOR_CLEANING_DT_ROOM references DIC_ROOMS_FUND (ID) on update cascade,
    CLEANING_ID D_ID constraint FK_JOR_CLEANING_DT_KIND references DIC_CLEANING (ID) on update cascade,
    DESCR varchar(1000)
);
create generator GEN_JOR_CLEANING_GRP_ID;
create generator GEN_JOR_CLEANING_ID;
create generator GEN_JOR_CLEANING_DT_ID;
create index IDX_JOR_CLEANING_DATE on JOR_CLEANING (DATE_TIME);

create table JOR_TIMESHEET_GRP (
    ID D_ID not null constraint PK_JOR_TIMESHEET_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_TIMESHEET_GRP_P references JOR_TIMESHEET_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create table JOR_TIMESHEET (
    ID D_ID not null constraint PK_JOR_TIMESHEET primary key,
    GRP_ID D_ID default 0 not null constraint FK_JOR_TIMESHEET_GRP references JOR_TIMESHEET_GRP (ID) on update cascade,
    DATE_TIME timestamp not null,
    NUM varchar(40),
    ENTER_TIME timestamp,
    EXIT_TIME timestamp,
    EMPLOYEE_ID D_ID constraint FK_JOR_TIMESHEET_EMPLOYEE references DIC_EMPLOYEE (ID) on update cascade on delete cascade,
    SUBDIVISION_ID D_ID constraint FK_JOR_TIMESHEET_SUBDIV references DIC_SUBDIVISION (ID) on update cascade on delete set null,
    DESCR varchar(1000)
);
create generator GEN_JOR_TIMESHEET_GRP_ID;
create generator GEN_JOR_TIMESHEET_ID;
create index IDX_JOR_TIMESHEET_ENTER on JOR_TIMESHEET (ENTER_TIME);

create table JOR_TASK_GRP (
    ID D_ID not null constraint PK_JOR_TASK_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_TASK_GRP_P references JOR_TASK_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create table JOR_TASK (
    ID D_ID not null constraint PK_JOR_TASK primary key,
    GRP_ID D_ID default 0 not null constraint FK_JOR_TASK_GRP references JOR_TASK_GRP (ID) on update cascade,
    DATE_TIME timestamp not null,
    NUM varchar(40),
    DOC_STATE smallint default 0 not null,
    TASK_ID D_ID constraint FK_JOR_TASK_TASK references DIC_TASK (ID) on update cascade,
    EMPLOYEE_ID D_ID constraint FK_JOR_TASK_EMPLOYEE references DIC_EMPLOYEE (ID) on update cascade on delete set null,
    SUBDIVISION_ID D_ID constraint FK_JOR_TASK_SUBDIV references DIC_SUBDIVISION (ID) on update cascade on delete set null
);
create generator GEN_JOR_TASK_GRP_ID;
create generator GEN_JOR_TASK_ID;

/* Service levels and the contracts that sell them to organisations. */
create table DIC_SLA_GRP (
    ID D_ID not null constraint PK_DIC_SLA_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_SLA_GRP_P references DIC_SLA_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create table DIC_SLA (
    ID D_ID not null constraint PK_DIC_SLA primary key,
    GRP_ID D_ID default 0 constraint FK_DIC_SLA_GRP references DIC_SLA_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_SLA_GRP_ID;
create generator GEN_DIC_SLA_ID;

create table JOR_SLA_GRP (
    ID D_ID not null constraint PK_JOR_SLA_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_SLA_GRP_P references JOR_SLA_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create table JOR_SLA (
    ID D_ID not null constraint PK_JOR_SLA primary key,
    GRP_ID D_ID default 0 not null constraint FK_JOR_SLA_GRP references JOR_SLA_GRP (ID) on update cascade,
    DATE_TIME timestamp not null,
    NUM varchar(40),
    ORG_ID D_ID constraint FK_JOR_SLA_ORG references DIC_ORG (ID) on update cascade,
    SLA_ID D_ID constraint FK_JOR_SLA_SLA references DIC_SLA (ID) on update cascade,
    DATE_TO date,
    SUM_ D_MONEY default 0 not null,
    DOC_STATE smallint default 0 not null,
    DESCR varchar(1000)
);
create generator GEN_JOR_SLA_GRP_ID;
create generator GEN_JOR_SLA_ID;

/* Service requests: statuses run in levels 10 ... 60; each change of the responsible or
   the status and each work note is a chronicle row. */
create table DIC_REQUEST_STATUSES (
    ID D_ID not null constraint PK_DIC_REQUEST_STATUSES primary key,
    NAME D_NAME not null
);
create table JOR_REQUESTS_GRP (
    ID D_ID not null constraint PK_JOR_REQUESTS_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_REQUESTS_GRP_P references JOR_REQUESTS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create table JOR_REQUESTS (
    ID D_ID not null constraint PK_JOR_REQUESTS primary key,
    GRP_ID D_ID default 0 not null constraint FK_JOR_REQUESTS_GRP references JOR_REQUESTS_GRP (ID) on update cascade,
    DATE_TIME timestamp not null,
    NUM varchar(40),
    ORG_ID D_ID constraint FK_JOR_REQUESTS_ORG references DIC_ORG (ID) on update cascade,
    ORG_EMPLOYEE_ID D_ID constraint FK_JOR_REQUESTS_CONTACT references DIC_EMPLOYEE (ID) on update cascade on delete set null,
    SLA_ID D_ID constraint FK_JOR_REQUESTS_SLA references DIC_SLA (ID) on update cascade on delete set null,
    EMPLOYEE_ID D_ID constraint FK_JOR_REQUESTS_EMPLOYEE references DIC_EMPLOYEE (ID) on update cascade on delete set null,
    STATUS_ID D_ID default 10 constraint FK_JOR_REQUESTS_STATUS references DIC_REQUEST_STATUSES (ID) on update cascade,
    MEMO varchar(4000)
);
create table JOR_REQUESTS_CHRONICLE (
    ID D_ID not null constraint PK_JOR_REQUESTS_CHRONICLE primary key,
    HD_ID D_ID not null constraint FK_JOR_REQUESTS_CHRONICLE_HD references JOR_REQUESTS (ID) on update cascade on delete cascade,
    DATE_TIME timestamp default current_timestamp not null,
    EMPLOYEE_ID D_ID constraint FK_JOR_REQUESTS_CHRONICLE_EMPL references DIC_EMPLOYEE (ID) on update cascade on delete set null,
    MEMO varchar(4000)
);
create generator GEN_JOR_REQUESTS_GRP_ID;
create generator GEN_JOR_REQUESTS_ID;
create generator GEN_JOR_REQUESTS_DT_ID;
create generator GEN_JOR_REQUESTS_CHRONICLE_ID;
create index IDX_JOR_REQUESTS_CHRONICLE_HD on JOR_REQUESTS_CHRONICLE (HD_ID);
commit;

set term ^ ;
create trigger JOR_REQUESTS_CHRONICLE_BI for JOR_REQUESTS_CHRONICLE active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_REQUESTS_CHRONICLE_ID, 1);
    if (new.DATE_TIME is null) then
        new.DATE_TIME = current_timestamp;
end^
set term ; ^
commit;

insert into DIC_CLEANING_GRP (ID, PARENT_ID, NAME)
    select 0, null, 'Види прибирань' from RDB$DATABASE where not exists(select 1 from DIC_CLEANING_GRP where ID = 0);
insert into JOR_CLEANING_GRP (ID, PARENT_ID, NAME) values (0, null, 'Прибирання');
insert into JOR_TIMESHEET_GRP (ID, PARENT_ID, NAME) values (0, null, 'Табель');
insert into JOR_TASK_GRP (ID, PARENT_ID, NAME) values (0, null, 'Завдання');
insert into DIC_SLA_GRP (ID, PARENT_ID, NAME) values (0, null, 'Рівні обслуговування');
insert into JOR_SLA_GRP (ID, PARENT_ID, NAME) values (0, null, 'Договори SLA');
insert into JOR_REQUESTS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Заявки на обслуговування');
insert into DIC_REQUEST_STATUSES (ID, NAME) values (10, 'Нова');
insert into DIC_REQUEST_STATUSES (ID, NAME) values (20, 'Прийнята');
insert into DIC_REQUEST_STATUSES (ID, NAME) values (30, 'У роботі');
insert into DIC_REQUEST_STATUSES (ID, NAME) values (40, 'Очікує клієнта');
insert into DIC_REQUEST_STATUSES (ID, NAME) values (50, 'Виконана');
insert into DIC_REQUEST_STATUSES (ID, NAME) values (60, 'Закрита');
commit;

set term ^ ;
/* The rows of folder ID (0: every folder) of one of these journals that the filter, a
   condition on the journal's own columns, leaves. The journal's name is one of a fixed
   list; the filter is read by SYS_CHECK_FILTER before it runs. */
create procedure Z$OFFICE_JOR_S (JOURNAL varchar(63), ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
declare variable T varchar(63);
begin
    T = upper(trim(coalesce(JOURNAL, '')));
    if (not (T in ('JOR_CLEANING', 'JOR_TIMESHEET', 'JOR_TASK', 'JOR_SLA', 'JOR_REQUESTS'))) then
        exception RAISE$ERROR 'wrongfilter';
    F = trim(coalesce(FILTER_, ''));
    if (char_length(F) >= 4 and upper(substring(F from char_length(F) - 3)) = ' AND') then
        F = trim(substring(F from 1 for char_length(F) - 4));
    select OK from SYS_CHECK_FILTER(:F, :T) into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select ID from ' || T || ' where (GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')')) (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* What is still to be paid of an SLA contract: its sum less the lines of the money
   documents that pay it. */
create procedure JOR_SLA_REST (ID bigint)
returns (REST_SUM numeric(18, 4))
as
begin
    REST_SUM = coalesce((select SUM_ from JOR_SLA where ID = :ID), 0)
             - coalesce((select sum(SUM_ROW) from JOR_CASH_DT where DOC_TYPE = 6 and SLA_ID = :ID), 0)
             - coalesce((select sum(SUM_ROW) from JOR_BANK_DT where DOC_TYPE = 6 and SLA_ID = :ID), 0);
    suspend;
end^

create procedure TMP_9670_TREE (FORM_NAME varchar(63), GRP_TABLE varchar(63))
as
begin
    delete from SYS_SQL where FORM_NAME = :FORM_NAME;
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 1,
        'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from ' || :GRP_TABLE
        || ' order by iif(ID = 0, 0, 1), NAME');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 2,
        'insert into ' || :GRP_TABLE || ' (ID, PARENT_ID, NAME) values (:ID, coalesce(nullif(:PARENT_ID, -1), 0), :NAME)');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 3,
        'update ' || :GRP_TABLE || ' set PARENT_ID = iif(ID = 0, null, coalesce(nullif(:PARENT_ID, -1), 0)), NAME = :NAME where ID = :OLD_ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 4,
        'delete from ' || :GRP_TABLE || ' where ID = :OLD_ID and ID <> 0');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 5,
        'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from ' || :GRP_TABLE
        || ' where ID = :ID');
end^

/* A grid's five statements over table T (alias H) with its joins: the list (of a
   journal, the rows its list procedure leaves; else the rows of LIST_WHERE), the row by
   its id, insert, update and delete. */
create procedure TMP_9670_GRID (FORM_NAME varchar(63), GRID varchar(63), COLS varchar(2000), T varchar(63),
    JOINS varchar(2000), LIST_WHERE varchar(500), ORDER_ varchar(200), INS varchar(2000), UPD varchar(2000),
    DEL varchar(500))
as
begin
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, :GRID, 1,
        'select ' || :COLS || ' from '
        || iif(:LIST_WHERE = '', 'Z$OFFICE_JOR_S(''' || :T || ''', :ID, :FILTER_) L join ' || :T || ' H on H.ID = L.R_ID ',
               :T || ' H ')
        || :JOINS || ' ' || :LIST_WHERE || ' order by ' || :ORDER_);
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, :GRID, 5,
        'select ' || :COLS || ' from ' || :T || ' H ' || :JOINS || ' where H.ID = :ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, :GRID, 2, :INS);
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, :GRID, 3, :UPD);
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, :GRID, 4, :DEL);
end^
set term ; ^
commit;

execute procedure TMP_9670_TREE('fJOR_CLEANING', 'JOR_CLEANING_GRP');
execute procedure TMP_9670_GRID('fJOR_CLEANING', 'frMaster',
    'H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, H.DOC_STATE, H.DESCR',
    'JOR_CLEANING', 'left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID',
    '', 'H.DATE_TIME, H.ID',
    'insert into JOR_CLEANING (ID, GRP_ID, NUM, DATE_TIME, EMPLOYEE_ID, DOC_STATE, DESCR) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, :EMPLOYEE_ID, 0, :DESCR)',
    'update JOR_CLEANING set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, EMPLOYEE_ID = :EMPLOYEE_ID, DESCR = :DESCR where ID = :OLD_ID',
    'delete from JOR_CLEANING where ID = :OLD_ID');
execute procedure TMP_9670_GRID('fJOR_CLEANING', 'frDetail',
    'H.ID, H.HD_ID, H.ROOM_ID, R.NAME as ROOM_NAME, H.CLEANING_ID, C.NAME as CLEANING_NAME, H.DESCR',
    'JOR_CLEANING_DT', 'left join DIC_ROOMS_FUND R on R.ID = H.ROOM_ID left join DIC_CLEANING C on C.ID = H.CLEANING_ID',
    'where H.HD_ID = :ID', 'R.NAME, H.ID',
    'insert into JOR_CLEANING_DT (ID, HD_ID, ROOM_ID, CLEANING_ID, DESCR) values (:ID, :HD_ID, :ROOM_ID, :CLEANING_ID, :DESCR)',
    'update JOR_CLEANING_DT set ROOM_ID = :ROOM_ID, CLEANING_ID = :CLEANING_ID, DESCR = :DESCR where ID = :OLD_ID',
    'delete from JOR_CLEANING_DT where ID = :OLD_ID');

execute procedure TMP_9670_TREE('fJOR_TIMESHEET', 'JOR_TIMESHEET_GRP');
execute procedure TMP_9670_GRID('fJOR_TIMESHEET', 'frMaster',
    'H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.ENTER_TIME, H.EXIT_TIME, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, H.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, H.DESCR',
    'JOR_TIMESHEET', 'left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID',
    '', 'H.ENTER_TIME, H.ID',
    'insert into JOR_TIMESHEET (ID, GRP_ID, NUM, DATE_TIME, ENTER_TIME, EXIT_TIME, EMPLOYEE_ID, SUBDIVISION_ID, DESCR) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, :ENTER_TIME, :EXIT_TIME, :EMPLOYEE_ID, :SUBDIVISION_ID, :DESCR)',
    'update JOR_TIMESHEET set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, ENTER_TIME = :ENTER_TIME, EXIT_TIME = :EXIT_TIME, EMPLOYEE_ID = :EMPLOYEE_ID, SUBDIVISION_ID = :SUBDIVISION_ID, DESCR = :DESCR where ID = :OLD_ID',
    'delete from JOR_TIMESHEET where ID = :OLD_ID');

execute procedure TMP_9670_TREE('fJOR_TASK', 'JOR_TASK_GRP');
execute procedure TMP_9670_GRID('fJOR_TASK', 'frMaster',
    'H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.TASK_ID, T.NAME as TASK_NAME, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, H.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME',
    'JOR_TASK', 'left join DIC_TASK T on T.ID = H.TASK_ID left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID',
    '', 'H.DATE_TIME, H.ID',
    'insert into JOR_TASK (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, TASK_ID, EMPLOYEE_ID, SUBDIVISION_ID) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, 0, :TASK_ID, :EMPLOYEE_ID, :SUBDIVISION_ID)',
    'update JOR_TASK set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, TASK_ID = :TASK_ID, EMPLOYEE_ID = :EMPLOYEE_ID, SUBDIVISION_ID = :SUBDIVISION_ID where ID = :OLD_ID',
    'delete from JOR_TASK where ID = :OLD_ID');

execute procedure TMP_9670_TREE('fJOR_SLA', 'JOR_SLA_GRP');
execute procedure TMP_9670_GRID('fJOR_SLA', 'frMaster',
    'H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.ORG_ID, O.NAME as ORG_NAME, H.SLA_ID, D.NAME as SLA_NAME, H.DATE_TO, H.SUM_, (select REST_SUM from JOR_SLA_REST(H.ID)) as REST_SUM, H.DOC_STATE, H.DESCR',
    'JOR_SLA', 'left join DIC_ORG O on O.ID = H.ORG_ID left join DIC_SLA D on D.ID = H.SLA_ID',
    '', 'H.DATE_TIME, H.ID',
    'insert into JOR_SLA (ID, GRP_ID, NUM, DATE_TIME, ORG_ID, SLA_ID, DATE_TO, SUM_, DOC_STATE, DESCR) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, :ORG_ID, :SLA_ID, :DATE_TO, coalesce(:SUM_, 0), 0, :DESCR)',
    'update JOR_SLA set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, ORG_ID = :ORG_ID, SLA_ID = :SLA_ID, DATE_TO = :DATE_TO, SUM_ = coalesce(:SUM_, 0), DESCR = :DESCR where ID = :OLD_ID',
    'delete from JOR_SLA where ID = :OLD_ID');

execute procedure TMP_9670_TREE('fJOR_REQUESTS', 'JOR_REQUESTS_GRP');
execute procedure TMP_9670_GRID('fJOR_REQUESTS', 'frMaster',
    'H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.ORG_ID, O.NAME as ORG_NAME, H.ORG_EMPLOYEE_ID, C.CODE_NAME as ORG_EMPLOYEE_NAME, H.SLA_ID, D.NAME as SLA_NAME, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, H.STATUS_ID, S.NAME as STATUS_NAME, H.MEMO',
    'JOR_REQUESTS', 'left join DIC_ORG O on O.ID = H.ORG_ID left join DIC_EMPLOYEE C on C.ID = H.ORG_EMPLOYEE_ID left join DIC_SLA D on D.ID = H.SLA_ID left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID left join DIC_REQUEST_STATUSES S on S.ID = H.STATUS_ID',
    '', 'H.DATE_TIME, H.ID',
    'insert into JOR_REQUESTS (ID, GRP_ID, NUM, DATE_TIME, ORG_ID, ORG_EMPLOYEE_ID, SLA_ID, EMPLOYEE_ID, STATUS_ID, MEMO) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, :ORG_ID, :ORG_EMPLOYEE_ID, :SLA_ID, :EMPLOYEE_ID, coalesce(:STATUS_ID, 10), :MEMO)',
    'update JOR_REQUESTS set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, ORG_ID = :ORG_ID, ORG_EMPLOYEE_ID = :ORG_EMPLOYEE_ID, SLA_ID = :SLA_ID, EMPLOYEE_ID = :EMPLOYEE_ID, STATUS_ID = coalesce(:STATUS_ID, 10), MEMO = :MEMO where ID = :OLD_ID',
    'delete from JOR_REQUESTS where ID = :OLD_ID');
execute procedure TMP_9670_GRID('fJOR_REQUESTS', 'frDetail',
    'H.ID, H.HD_ID, H.DATE_TIME, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, H.MEMO',
    'JOR_REQUESTS_CHRONICLE', 'left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID',
    'where H.HD_ID = :ID', 'H.DATE_TIME, H.ID',
    'insert into JOR_REQUESTS_CHRONICLE (ID, HD_ID, EMPLOYEE_ID, MEMO) values (:ID, :HD_ID, :EMPLOYEE_ID, :MEMO)',
    'update JOR_REQUESTS_CHRONICLE set MEMO = :MEMO where ID = :OLD_ID',
    'delete from JOR_REQUESTS_CHRONICLE where ID = :OLD_ID');

/* The catalogue of service levels. */
execute procedure TMP_9670_TREE('fDIC_SLA', 'DIC_SLA_GRP');
execute procedure TMP_9670_GRID('fDIC_SLA', 'frMaster', 'H.ID, H.GRP_ID, H.NAME', 'DIC_SLA', '',
    'where H.GRP_ID = :ID or :ID = 0', 'H.NAME, H.ID',
    'insert into DIC_SLA (ID, GRP_ID, NAME) values (:ID, coalesce(:GRP_ID, 0), :NAME)',
    'update DIC_SLA set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME where ID = :OLD_ID',
    'delete from DIC_SLA where ID = :OLD_ID');
commit;

drop procedure TMP_9670_TREE;
drop procedure TMP_9670_GRID;
commit;
