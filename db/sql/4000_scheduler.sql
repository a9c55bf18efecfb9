/* The scheduled-task service: the schedule rows that the scheduler forms write and the
   service runs, and the settings rows of each task kind (keyed by the schedule row's ID).
   The settings rows carry no reference to their schedule row: the scheduler editor saves
   them before it posts a new schedule row. */
create table JOR_SERVICE_SCHEDULER (
    ID D_ID not null constraint PK_JOR_SERVICE_SCHEDULER primary key,
    GRP_ID D_ID,
    NAME varchar(250),
    IS_ACTIVE smallint default 1 not null,
    SDL_TYPE smallint default 0 not null,
    TASK_TYPE smallint default 0 not null,
    TASK_ID D_ID,
    USE_STARTDATE smallint default 0 not null,
    START_DATE timestamp,
    SDL_TIME time,
    /* day digits 1 (Monday) to 7 (Sunday) */
    DAYSOFWEEK varchar(20) default '1234567',
    /* month codes 1-9, then 00, 01, 02 for October to December */
    MONTHSOFYEAR varchar(30) default '123456789000102',
    SDL_INTERVAL integer default 1,
    LASTEXECUTE timestamp,
    RUN_NOW smallint default 0
);
create generator GEN_JOR_SERVICE_SCHEDULER_ID;
create generator GEN_JOR_SER_SCHEDULER_GRP_ID;

/* SQL texts that tasks of kind 0 run, one statement each, without parameters. */
create table SDL_SQL_REQUEST (
    ID D_ID not null constraint PK_SDL_SQL_REQUEST primary key,
    NAME varchar(250),
    SQL_TEXT blob sub_type text
);
create generator GEN_SDL_SQL_REQUEST_ID;

create table SDL_BACKUP_DB (
    ID D_ID not null constraint PK_SDL_BACKUP_DB primary key,
    FILENAME varchar(1000),
    IS_ARCHIVE smallint default 0,
    IS_LOADTOFTP smallint default 0,
    FTP_URL varchar(1000),
    FTP_LOGIN varchar(250),
    FTP_PASSWORD varchar(250),
    IS_DELETE smallint default 0
);

create table SDL_MAIL_REPORT (
    ID D_ID not null constraint PK_SDL_MAIL_REPORT primary key,
    MAIL_THEME varchar(1000),
    REPORT_ID D_ID,
    EMAIL_FROM varchar(250),
    EMAIL_TO varchar(2000),
    SMTP_HOST varchar(250),
    SMTP_PORT integer,
    SMTP_LOGIN varchar(250),
    SMTP_PASSWORD varchar(250),
    EMAIL_TIMEOUT integer,
    /* 0 none, 1 SSL (TLS from the first byte), 2 TLS (STARTTLS) */
    USE_SSL smallint default 0
);

create table SDL_MAIL_REP_PARAMS_VALUES (
    MAIL_REPORT_ID D_ID not null
        constraint FK_SDL_MAIL_REP_PARAMS_TASK references SDL_MAIL_REPORT (ID) on delete cascade on update cascade,
    PARAM_NAME varchar(250) not null,
    PARAM_VALUE varchar(4000),
    constraint PK_SDL_MAIL_REP_PARAMS_VALUES primary key (MAIL_REPORT_ID, PARAM_NAME)
);

create table SDL_CLIENT_BIRTHDAY (
    ID D_ID not null constraint PK_SDL_CLIENT_BIRTHDAY primary key,
    GREETING_TEMPLATE blob sub_type text,
    FILE_ATTACHMENT varchar(1000),
    DAYS_BEFORE integer,
    MAIL_THEME varchar(1000),
    MAIL_FROM varchar(250),
    SMTP_HOST varchar(250),
    SMTP_PORT integer,
    SMTP_LOGIN varchar(250),
    SMTP_PASSWORD varchar(250),
    /* 0 none, 1 SSL (TLS from the first byte), 2 TLS (STARTTLS) */
    USE_TLS smallint default 0
);
commit;

/* The clients a greeting goes to. */
alter table DIC_CLIENT add EMAIL varchar(250);
set term ^ ;
execute block as
begin
    /* The front's client operations may have added it already. */
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'DIC_CLIENT' and RDB$FIELD_NAME = 'BIRTHDAY')) then
        execute statement 'alter table DIC_CLIENT add BIRTHDAY date';
end^
set term ; ^
commit;

/* The working role only reads the schedule and the tasks (0590): administrators write
   them through these procedures. */
set term ^ ;
/* A schedule row of the scheduled-task service: a new one (ID null or 0) or changes. */
create procedure SDL_SCHEDULE_SET (ID bigint, GRP_ID bigint, NAME varchar(250), IS_ACTIVE smallint,
    SDL_TYPE smallint, TASK_TYPE smallint, TASK_ID bigint, USE_STARTDATE smallint, START_DATE timestamp,
    SDL_TIME time, DAYSOFWEEK varchar(20), MONTHSOFYEAR varchar(30), SDL_INTERVAL integer, RUN_NOW smallint)
returns (NEW_ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_SCHEDULE_SET');
    NEW_ID = ID;
    if (coalesce(NEW_ID, 0) = 0) then
        NEW_ID = gen_id(GEN_JOR_SERVICE_SCHEDULER_ID, 1);
    update or insert into JOR_SERVICE_SCHEDULER (ID, GRP_ID, NAME, IS_ACTIVE, SDL_TYPE, TASK_TYPE, TASK_ID,
        USE_STARTDATE, START_DATE, SDL_TIME, DAYSOFWEEK, MONTHSOFYEAR, SDL_INTERVAL, RUN_NOW)
        values (:NEW_ID, :GRP_ID, :NAME, coalesce(:IS_ACTIVE, 1), coalesce(:SDL_TYPE, 0), coalesce(:TASK_TYPE, 0),
                :TASK_ID, coalesce(:USE_STARTDATE, 0), :START_DATE, :SDL_TIME, coalesce(:DAYSOFWEEK, '1234567'),
                coalesce(:MONTHSOFYEAR, '123456789000102'), coalesce(:SDL_INTERVAL, 1), coalesce(:RUN_NOW, 0))
        matching (ID);
    suspend;
end^

create procedure SDL_SCHEDULE_DELETE (ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_SCHEDULE_DELETE');
    delete from JOR_SERVICE_SCHEDULER where ID = :ID;
end^

/* The SQL text of a task of kind 0. */
create procedure SDL_SQL_REQUEST_SET (ID bigint, NAME varchar(250), SQL_TEXT blob sub_type text)
returns (NEW_ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_SQL_REQUEST_SET');
    NEW_ID = ID;
    if (coalesce(NEW_ID, 0) = 0) then
        NEW_ID = gen_id(GEN_SDL_SQL_REQUEST_ID, 1);
    update or insert into SDL_SQL_REQUEST (ID, NAME, SQL_TEXT) values (:NEW_ID, :NAME, :SQL_TEXT) matching (ID);
    suspend;
end^

create procedure SDL_SQL_REQUEST_DELETE (ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_SQL_REQUEST_DELETE');
    delete from SDL_SQL_REQUEST where ID = :ID;
end^

/* The list window's "run now" of a schedule row. */
create procedure SDL_SCHEDULE_RUN_NOW (ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_SCHEDULE_RUN_NOW');
    update JOR_SERVICE_SCHEDULER set RUN_NOW = 1 where ID = :ID;
end^

/* The settings rows of the task kinds, each under its schedule row's ID, as the editor
   saves them. The mail and greeting rows hold mail accounts and the backup row the
   target and FTP account of the database's copies: administrators only. */
create procedure SDL_BACKUP_DB_SET (ID bigint, FILENAME varchar(1000), IS_ARCHIVE smallint, IS_LOADTOFTP smallint,
    FTP_URL varchar(1000), FTP_LOGIN varchar(250), FTP_PASSWORD varchar(250), IS_DELETE smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_BACKUP_DB_SET');
    /* The editor never reads the password back: Null keeps the stored one. */
    if (FTP_PASSWORD is null) then
        select FTP_PASSWORD from SDL_BACKUP_DB where ID = :ID into :FTP_PASSWORD;
    update or insert into SDL_BACKUP_DB (ID, FILENAME, IS_ARCHIVE, IS_LOADTOFTP, FTP_URL, FTP_LOGIN, FTP_PASSWORD,
        IS_DELETE)
        values (:ID, :FILENAME, coalesce(:IS_ARCHIVE, 0), coalesce(:IS_LOADTOFTP, 0), :FTP_URL, :FTP_LOGIN,
                :FTP_PASSWORD, coalesce(:IS_DELETE, 0))
        matching (ID);
end^

create procedure SDL_MAIL_REPORT_SET (ID bigint, MAIL_THEME varchar(1000), REPORT_ID bigint, EMAIL_FROM varchar(250),
    EMAIL_TO varchar(2000), SMTP_HOST varchar(250), SMTP_PORT integer, SMTP_LOGIN varchar(250),
    SMTP_PASSWORD varchar(250), EMAIL_TIMEOUT integer, USE_SSL smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_MAIL_REPORT_SET');
    update or insert into SDL_MAIL_REPORT (ID, MAIL_THEME, REPORT_ID, EMAIL_FROM, EMAIL_TO, SMTP_HOST, SMTP_PORT,
        SMTP_LOGIN, SMTP_PASSWORD, EMAIL_TIMEOUT, USE_SSL)
        values (:ID, :MAIL_THEME, :REPORT_ID, :EMAIL_FROM, :EMAIL_TO, :SMTP_HOST, :SMTP_PORT, :SMTP_LOGIN,
                :SMTP_PASSWORD, :EMAIL_TIMEOUT, coalesce(:USE_SSL, 0))
        matching (ID);
end^

/* The report's parameter values of a mailing row: cleared, then one row each. */
create procedure SDL_MAIL_REP_PARAMS_CLEAR (MAIL_REPORT_ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_MAIL_REP_PARAMS_CLEAR');
    delete from SDL_MAIL_REP_PARAMS_VALUES where MAIL_REPORT_ID = :MAIL_REPORT_ID;
end^

create procedure SDL_MAIL_REP_PARAM_SET (MAIL_REPORT_ID bigint, PARAM_NAME varchar(250), PARAM_VALUE varchar(4000))
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_MAIL_REP_PARAM_SET');
    update or insert into SDL_MAIL_REP_PARAMS_VALUES (MAIL_REPORT_ID, PARAM_NAME, PARAM_VALUE)
        values (:MAIL_REPORT_ID, :PARAM_NAME, :PARAM_VALUE)
        matching (MAIL_REPORT_ID, PARAM_NAME);
end^

create procedure SDL_CLIENT_BIRTHDAY_SET (ID bigint, GREETING_TEMPLATE blob sub_type text,
    FILE_ATTACHMENT varchar(1000), DAYS_BEFORE integer, MAIL_THEME varchar(1000), MAIL_FROM varchar(250),
    SMTP_HOST varchar(250), SMTP_PORT integer, SMTP_LOGIN varchar(250), SMTP_PASSWORD varchar(250), USE_TLS smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_CLIENT_BIRTHDAY_SET');
    update or insert into SDL_CLIENT_BIRTHDAY (ID, GREETING_TEMPLATE, FILE_ATTACHMENT, DAYS_BEFORE, MAIL_THEME,
        MAIL_FROM, SMTP_HOST, SMTP_PORT, SMTP_LOGIN, SMTP_PASSWORD, USE_TLS)
        values (:ID, :GREETING_TEMPLATE, :FILE_ATTACHMENT, :DAYS_BEFORE, :MAIL_THEME, :MAIL_FROM, :SMTP_HOST,
                :SMTP_PORT, :SMTP_LOGIN, :SMTP_PASSWORD, coalesce(:USE_TLS, 0))
        matching (ID);
end^

set term ; ^
commit;

/* The service stamps the rows it ran (and ends a one-time row). */
grant update (IS_ACTIVE, LASTEXECUTE, RUN_NOW) on JOR_SERVICE_SCHEDULER to role R_MIRELLON;
commit;
