/* Print settings of the workstations: for each kind of document (REP_TYPE) the report
   body to print, on which printer, optionally only for the lines of one print
   subdivision, and how a matrix printer is driven (a text file, the export switches of
   MTR_BIT_MASK, the scales). Kinds: 0 cheque, 1 pre-cheque, 2 kitchen order, 3 refusal,
   4 hotel cheque, 5 shift closing, 6 subdivision shift closing, 7 return cheque,
   8 fitness cheque, 9 hotel e-mail cheque, 10 sticker, 11 hotel order, 12 invoice for
   payment, 13 hotel reservation invoice, 14 hotel reservation, 15 hotel client card,
   16 hotel cleaning. */
create table CFG_PRINT_SETTINGS (
    ID D_ID not null constraint PK_CFG_PRINT_SETTINGS primary key,
    WS_ID D_ID not null
        constraint FK_CFG_PRINT_SETTINGS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    REP_TYPE smallint default 0 not null,
    REP_ID D_ID constraint FK_CFG_PRINT_SETTINGS_REP references REP_REPORTS (ID) on update cascade on delete set null,
    PRINTER_NAME varchar(255),
    /* 1: the computer's default printer instead of PRINTER_NAME. */
    USE_DEF_PRINTER smallint default 0 not null,
    SUBDIVISION_ID D_ID
        constraint FK_CFG_PRINT_SETTINGS_SUBDIV references DIC_SUBDIVISION (ID) on update cascade on delete set null,
    IS_MATRIX smallint default 0 not null,
    /* Text export switches: bit 0 page breaks, 1 OEM code page, 2 empty lines, 3 leading
       spaces, 4 borders, 5 pseudographic borders. */
    MTR_BIT_MASK integer default 0 not null,
    MTR_SCALE_X numeric(15, 4) default 1 not null,
    MTR_SCALE_Y numeric(15, 4) default 1 not null,
    /* The text file a matrix row writes. */
    FILE_NAME varchar(255),
    /* 1: the front sends the matrix file to PRINTER_NAME unchanged. */
    RAW_DIRECT_PRINT smallint default 0 not null,
    /* Mobile receipt printers: set up by model (0) or by hand (1). */
    SETTINGS_TYPE_ID smallint default 0,
    MODEL_ID varchar(50),
    PORT_ID smallint,
    PAPER_ID smallint,
    CHARSET_ID varchar(20),
    ADDRESS varchar(255)
);
create index IDX_CFG_PRINT_SETTINGS_WS on CFG_PRINT_SETTINGS (WS_ID, REP_TYPE);
create generator GEN_CFG_PRINT_SETTINGS_ID;
commit;

/* Call-centre orders: the document a call-centre cheque (JOR_CHECKS.CALL_CENTER_DOC_ID)
   belongs to, with the shipping agent who delivers it. */
create table JOR_CALL_CENTER (
    ID D_ID not null constraint PK_JOR_CALL_CENTER primary key,
    DATE_TIME timestamp default current_timestamp,
    SHIPPING_AGENT_ID D_ID
        constraint FK_JOR_CALL_CENTER_AGENT references DIC_EMPLOYEE (ID) on update cascade on delete set null,
    SALE_ID D_ID,
    DESCR varchar(1000),
    IS_RESERV smallint default 0,
    IS_INET smallint default 0
);
create generator GEN_JOR_CALL_CENTER_ID;

/* What an employee owes for a cheque he took away unpaid (the shipping agent of a
   call-centre order, or the cheque's waiter). One row per cheque. */
create table JOR_EMPLOYEE_DEBTS (
    ID D_ID not null constraint PK_JOR_EMPLOYEE_DEBTS primary key,
    DATE_TIME timestamp default current_timestamp not null,
    CHECK_ID D_ID not null
        constraint FK_JOR_EMPLOYEE_DEBTS_CHECK references JOR_CHECKS (ID) on update cascade on delete cascade,
    EMPLOYEE_ID D_ID not null
        constraint FK_JOR_EMPLOYEE_DEBTS_EMPL references DIC_EMPLOYEE (ID) on update cascade,
    SUM_ D_MONEY default 0 not null,
    USER_ID D_ID,
    WS_ID D_ID,
    constraint UNQ_JOR_EMPLOYEE_DEBTS_CHECK unique (CHECK_ID)
);
create generator GEN_JOR_EMPLOYEE_DEBTS_ID;
commit;

set term ^;

/* The print settings of the calling session's workstation for one kind of document, in
   the order they were made, with the report's body and name. */
create procedure GET_PRINT_SETTINGS (DOC_TYPE smallint)
returns (ID bigint, WS_ID bigint, REP_TYPE smallint, REP_ID bigint, SUBDIVISION_ID bigint, IS_MATRIX smallint,
         PRINTER_NAME varchar(255), USE_DEF_PRINTER smallint, REP_BODY blob sub_type binary, REP_NAME varchar(250),
         MTR_BIT_MASK integer, MTR_SCALE_X numeric(15, 4), MTR_SCALE_Y numeric(15, 4), FILE_NAME varchar(255),
         RAW_DIRECT_PRINT smallint)
as
declare variable CUR_WS bigint;
begin
    select WS_ID from SYS_SESSIONS where ID = current_connection into :CUR_WS;
    for select S.ID, S.WS_ID, S.REP_TYPE, S.REP_ID, S.SUBDIVISION_ID, S.IS_MATRIX, S.PRINTER_NAME,
               S.USE_DEF_PRINTER, R.BODY, R.NAME, S.MTR_BIT_MASK, S.MTR_SCALE_X, S.MTR_SCALE_Y, S.FILE_NAME,
               S.RAW_DIRECT_PRINT
          from CFG_PRINT_SETTINGS S
          left join REP_REPORTS R on R.ID = S.REP_ID
         where S.WS_ID = :CUR_WS and S.REP_TYPE = :DOC_TYPE
         order by S.ID
          into :ID, :WS_ID, :REP_TYPE, :REP_ID, :SUBDIVISION_ID, :IS_MATRIX, :PRINTER_NAME, :USE_DEF_PRINTER,
               :REP_BODY, :REP_NAME, :MTR_BIT_MASK, :MTR_SCALE_X, :MTR_SCALE_Y, :FILE_NAME, :RAW_DIRECT_PRINT do
        suspend;
end^

/* The cheque's sum becomes the debtor's debt. A cheque printed again keeps one debt,
   made out to the last debtor. USER_ID and WS_ID null take the calling session's. */
create procedure MAKE_DEBT (USER_ID bigint, WS_ID bigint, CHECK_ID bigint, EMPLOYEE_ID bigint)
as
declare variable S numeric(18, 4);
begin
    if (CHECK_ID is null or EMPLOYEE_ID is null) then
        exception RAISE$ERROR 'emplempty';
    if (USER_ID is null or WS_ID is null) then
        select coalesce(:USER_ID, USER_ID), coalesce(:WS_ID, WS_ID) from SYS_SESSIONS where ID = current_connection
          into :USER_ID, :WS_ID;
    select coalesce(DOC_SUM, 0) from JOR_CHECKS where ID = :CHECK_ID into :S;
    update or insert into JOR_EMPLOYEE_DEBTS (ID, CHECK_ID, EMPLOYEE_ID, SUM_, USER_ID, WS_ID, DATE_TIME)
        values (coalesce((select ID from JOR_EMPLOYEE_DEBTS where CHECK_ID = :CHECK_ID),
                         gen_id(GEN_JOR_EMPLOYEE_DEBTS_ID, 1)),
                :CHECK_ID, :EMPLOYEE_ID, coalesce(:S, 0), :USER_ID, :WS_ID, current_timestamp)
        matching (CHECK_ID);
end^

/* A report's name in a language: its translation in LNG_REPORTS (REP_NAME compared
   ignoring case) when there is one, else the name itself. */
create function REP_LOCAL_NAME (NAME varchar(250), LNG integer)
returns varchar(250)
as
begin
    return coalesce((select first 1 L.REP_LOCAL_NAME from LNG_REPORTS L
                      where upper(L.REP_NAME) = upper(:NAME) and L.LNG_ID = :LNG
                        and L.REP_LOCAL_NAME is not null and L.REP_LOCAL_NAME <> ''), :NAME);
end^

/* GET_REPORT through the same name rule. */
create or alter procedure GET_REPORT (USER_ID bigint, WS_ID bigint, REP_ID bigint)
returns (ID bigint, REP_NAME varchar(250), REP_BODY blob sub_type binary)
as
declare variable LNG integer;
begin
    if (USER_ID is not null) then
        select LNG_ID from SYS_USER_LNG(:USER_ID) into :LNG;
    else
        select REP_LANGUAGE from CFG_GLOBAL_OPTIONS where ID = 1 into :LNG;
    for select R.ID, REP_LOCAL_NAME(R.NAME, :LNG), R.BODY
          from REP_REPORTS R
         where R.ID = :REP_ID
          into :ID, :REP_NAME, :REP_BODY do
        suspend;
end^

/* The reports a form's print dialog offers: those made for the form by name, directly
   or through their group (FORM_NAME compared ignoring case). "fMain" is the main window. */
create procedure GET_AVALIBLE_REPORTS (USER_ID bigint, FORM_NAME varchar(100))
returns (REPORT_ID bigint, REPORT_NAME varchar(250), REPORT_BODY_ID blob sub_type binary)
as
declare variable LNG integer;
begin
    if (USER_ID is not null) then
        select LNG_ID from SYS_USER_LNG(:USER_ID) into :LNG;
    for select R.ID, REP_LOCAL_NAME(R.NAME, :LNG), R.BODY
          from REP_REPORTS R
          left join REP_REPORTS_GRP G on G.ID = R.GRP_ID
         where upper(R.FORM_NAME) = upper(:FORM_NAME) or upper(G.FORM_NAME) = upper(:FORM_NAME)
         order by 2
          into :REPORT_ID, :REPORT_NAME, :REPORT_BODY_ID do
        suspend;
end^

/* Stores a report body edited in the designer. Only administrators design reports. */
create procedure SET_REPORT (USER_ID bigint, REPORT_ID bigint, REPORT_BODY blob sub_type binary)
as
declare variable A smallint;
declare variable U bigint;
begin
    /* The session's user decides; without one, the database's owner accounts may. */
    select USER_ID from SYS_SESSION_USER into :U;
    if (U > 0) then
        select RESULT from IS_USER_ADMIN(:U) into :A;
    else
        select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) <> 1) then
        exception RAISE$ERROR 'noupdateright';
    update REP_REPORTS set BODY = :REPORT_BODY where ID = :REPORT_ID;
    if (row_count = 0) then
        exception RAISE$ERROR 'repnotfnd';
end^

/* The template reports of one kind: the reports in groups marked with that TEMPLATE_TYPE. */
create procedure Z$GET_TEMPLATE_REPORTS (TYPE_TEMPL smallint)
returns (REPORT_ID bigint, REPORT_NAME varchar(250), REPORT_BODY blob sub_type binary)
as
begin
    for select R.ID, R.NAME, R.BODY
          from REP_REPORTS R
          join REP_REPORTS_GRP G on G.ID = R.GRP_ID
         where G.TEMPLATE_TYPE = :TYPE_TEMPL and G.TEMPLATE_TYPE <> 0
         order by R.NAME
          into :REPORT_ID, :REPORT_NAME, :REPORT_BODY do
        suspend;
end^

set term ;^
commit;

/* Messages of the document printing and the report windows. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'noprintersettings', 'Для цього документа на робочому місці не налаштовано друк');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'noprintersettings', 'This workstation has no print settings for this document');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'printernotfound', 'Принтер не знайдено:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'printernotfound', 'Printer not found:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'shipempty', 'У замовлення не вказано кур''єра');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'shipempty', 'The order has no shipping agent');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'emplempty', 'У чека не вказано працівника');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'emplempty', 'The cheque has no employee');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'preparationreport', 'Підготовка звіту...');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'preparationreport', 'Preparing the report...');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'reportprepared', 'Звіт підготовлено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'reportprepared', 'The report is ready');
commit;

/* Workstation options the document printing reads. */
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_DEBT', '0', 'call-centre cheque: 0 the shipping agent owes it, 1 the cheque''s employee, 2 and more no debt');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_CHECKS', '0', 'default folder of cheques');
commit;
