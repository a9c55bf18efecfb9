/* The manager at the restaurant front: the subdivisions a front's price list sells for,
   opening and closing their work shifts, the tasks that must be ticked before a shift
   changes, the administrator's list of the shift's cheques and the front's reports. */

/* Tasks of a subdivision that must be done before its shift opens (OPEN_CLOSE 0) or
   closes (1), and the record of each time one was done. */
create table FRONT_CHECK_LIST_TASKS (
    ID D_ID not null constraint PK_FRONT_CHECK_LIST_TASKS primary key,
    SUBDIVISION_ID D_ID not null
        constraint FK_FRONT_CHECK_LIST_TASKS_SUB references DIC_SUBDIVISION (ID) on update cascade on delete cascade,
    NAME D_NAME not null,
    OPEN_CLOSE smallint default 0 not null
);
create generator GEN_FRONT_CHECK_LIST_TASKS_ID;

create table FRONT_CHECK_LIST_DONE_GRP (
    ID D_ID not null constraint PK_FRONT_CHECK_LIST_DONE_GRP primary key,
    PARENT_ID D_ID,
    NAME D_NAME not null
);
create generator GEN_FRONT_CHECKLIST_GRP_ID;

create table FRONT_CHECK_LIST_DONE (
    ID D_ID not null constraint PK_FRONT_CHECK_LIST_DONE primary key,
    GRP_ID D_ID,
    TASK_ID D_ID not null
        constraint FK_FRONT_CHECK_LIST_DONE_TASK references FRONT_CHECK_LIST_TASKS (ID) on update cascade on delete cascade,
    SUBDIVISION_ID D_ID not null,
    EMPLOYEE_ID D_ID,
    DONE_TIME timestamp default current_timestamp not null
);
create index IDX_FRONT_CHECK_LIST_DONE on FRONT_CHECK_LIST_DONE (TASK_ID, SUBDIVISION_ID, DONE_TIME);
create generator GEN_FRONT_CHECK_LIST_DONE_ID;
commit;

/* Presence of staff marked at a front: each mark of an employee opens his day's row, the
   next one closes it. */
create table FRONT_TIMESHEET_MARKS (
    ID D_ID not null constraint PK_FRONT_TIMESHEET_MARKS primary key,
    EMPLOYEE_ID D_ID not null
        constraint FK_FRONT_TIMESHEET_MARKS_EMP references DIC_EMPLOYEE (ID) on update cascade on delete cascade,
    WS_ID D_ID,
    TIME_IN timestamp not null,
    TIME_OUT timestamp
);
create index IDX_FRONT_TIMESHEET_MARKS on FRONT_TIMESHEET_MARKS (EMPLOYEE_ID, TIME_IN);
create generator GEN_FRONT_TIMESHEET_MARKS_ID;
commit;

/* The shift rights the shift procedures check. */
set term ^ ;
execute block
as
declare variable R varchar(63);
begin
    for select R from (select 'CAN_OPEN_SHIFTS' as R from RDB$DATABASE
                       union all select 'CAN_CLOSE_SHIFTS' from RDB$DATABASE) into :R do
        if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'SEC_FRONT_PRIVILEGES'
                           and trim(RDB$FIELD_NAME) = :R)) then
            execute statement 'alter table SEC_FRONT_PRIVILEGES add ' || R || ' integer default 0';
end^
set term ; ^
commit;

set term ^ ;

/* 1 when the user holds the shift right RIGHT_NAME (CAN_OPEN_SHIFTS or CAN_CLOSE_SHIFTS)
   through one of his groups (or is an administrator), and is the user of this attachment's session when it has one: the
   shift procedures are not run in another user's name. */
create procedure FRONT_USER_HAS_RIGHT (USER_ID bigint, RIGHT_NAME varchar(63))
returns (RESULT smallint)
as
declare variable SES_USER bigint;
declare variable ADMIN_ smallint;
begin
    RESULT = 0;
    select USER_ID from SYS_SESSION_USER into :SES_USER;
    if (coalesce(SES_USER, 0) > 0 and SES_USER <> USER_ID) then
    begin
        suspend;
        exit;
    end
    select RESULT from IS_USER_ADMIN(:USER_ID) into :ADMIN_;
    if (ADMIN_ = 1) then
        RESULT = 1;
    else
        select coalesce(max(iif(:RIGHT_NAME = 'CAN_OPEN_SHIFTS', P.CAN_OPEN_SHIFTS,
                                iif(:RIGHT_NAME = 'CAN_CLOSE_SHIFTS', P.CAN_CLOSE_SHIFTS, 0))), 0)
          from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P on P.GROUP_ID = M.GROUP_ID
         where M.USER_ID = :USER_ID into :RESULT;
    suspend;
end^

/* The subdivisions whose goods the price list (with all its groups) sells, each once, in
   the order of the groups. */
create procedure GET_AVALIBLE_SUBDIVISIONS (ID bigint)
returns (RESULT bigint)
as
begin
    for with recursive TREE as (
            select G.ID, G.SUBDIVISION_ID from DIC_PRICE_LIST_GRP G where G.ID = :ID
            union all
            select G.ID, G.SUBDIVISION_ID from DIC_PRICE_LIST_GRP G join TREE T on G.PARENT_ID = T.ID)
        select SUBDIVISION_ID from TREE where SUBDIVISION_ID is not null group by SUBDIVISION_ID
         order by min(ID)
          into :RESULT do
        suspend;
end^

/* Opens a new work shift of the subdivision, filed in the folder GRP_ID, with the
   employee as its starter. Refused without the right CAN_OPEN_SHIFTS and while the
   subdivision has an open shift. */
create procedure FRONT_SHIFTS_OPEN (USER_ID bigint, WS_ID bigint, EMPLOYEE_ID bigint, SUBDIVISION_ID bigint,
    GRP_ID bigint)
returns (SHIFT_ID bigint)
as
declare variable R smallint;
declare variable N integer;
begin
    select RESULT from FRONT_USER_HAS_RIGHT(:USER_ID, 'CAN_OPEN_SHIFTS') into :R;
    if (R <> 1) then
        exception RAISE$ERROR 'deniedshifts';
    if (exists(select 1 from JOR_SHIFTS where SUBDIVISION_ID = :SUBDIVISION_ID and DT_STOP is null)) then
        exception RAISE$ERROR 'shiftisopened';
    select count(*) from JOR_SHIFTS where SUBDIVISION_ID = :SUBDIVISION_ID into :N;
    SHIFT_ID = gen_id(GEN_JOR_SHIFTS_ID, 1);
    insert into JOR_SHIFTS (ID, GRP_ID, NUM, SUBDIVISION_ID, DT_START, STARTER_ID, DOC_STATE)
        values (:SHIFT_ID, nullif(:GRP_ID, 0), :N + 1, :SUBDIVISION_ID, current_timestamp,
                nullif(:EMPLOYEE_ID, 0), 0);
    suspend;
end^

/* Closes the open shift of the subdivision with the employee as its stopper. Refused
   without the right CAN_CLOSE_SHIFTS, without an open shift, and while a cheque of the
   shift has had its bill printed but is not paid: "cantcloseshifssn" followed by the id
   of that cheque's subdivision. */
create procedure FRONT_SHIFTS_CLOSE (USER_ID bigint, WS_ID bigint, EMPLOYEE_ID bigint, SUBDIVISION_ID bigint)
returns (SHIFT_ID bigint)
as
declare variable R smallint;
declare variable BLOCKING bigint;
begin
    select RESULT from FRONT_USER_HAS_RIGHT(:USER_ID, 'CAN_CLOSE_SHIFTS') into :R;
    if (R <> 1) then
        exception RAISE$ERROR 'deniedshifts';
    SHIFT_ID = null;
    select first 1 ID from JOR_SHIFTS where SUBDIVISION_ID = :SUBDIVISION_ID and DT_STOP is null
     order by DT_START desc, ID desc into :SHIFT_ID;
    if (SHIFT_ID is null) then
        exception RAISE$ERROR 'noopenedshifts';
    BLOCKING = null;
    select first 1 coalesce(C.SUBDIVISION_ID, :SUBDIVISION_ID) from JOR_CHECKS C
     where C.SHIFTS_ID = :SHIFT_ID and C.DOC_STATE = 0 and C.PREPRINT_CNT > 0
     order by C.ID into :BLOCKING;
    if (BLOCKING is not null) then
        exception RAISE$ERROR 'cantcloseshifssn' || BLOCKING;
    update JOR_SHIFTS set DT_STOP = current_timestamp, STOPPER_ID = nullif(:EMPLOYEE_ID, 0), DOC_STATE = 1
     where ID = :SHIFT_ID;
    suspend;
end^

/* When the subdivision's shift last changed: the check-list ticks count from then. */
create procedure FRONT_CHECK_LIST_SINCE (SUBDIVISION_ID bigint)
returns (SINCE timestamp, OPEN_CLOSE smallint)
as
declare variable STARTED timestamp;
declare variable STOPPED timestamp;
begin
    STARTED = null;
    STOPPED = null;
    select first 1 DT_START, DT_STOP from JOR_SHIFTS where SUBDIVISION_ID = :SUBDIVISION_ID
     order by DT_START desc, ID desc into :STARTED, :STOPPED;
    /* An open shift waits for its closing tasks, a closed one (or none) for the opening ones. */
    OPEN_CLOSE = iif(STARTED is not null and STOPPED is null, 1, 0);
    SINCE = coalesce(STOPPED, STARTED, cast('1900-01-01' as timestamp));
    suspend;
end^

/* The tasks every subdivision of the price list has before its next shift change, and
   whether each was done since the last one. */
create procedure Z$FRONT_CHECK_LIST_S (ROOT_ID bigint)
returns (TASK_ID bigint, TASK_NAME varchar(250), SUBDIV_ID bigint, SUBDIV_NAME varchar(250),
    IS_TASK_EXECUTED smallint, DONE_TIME timestamp)
as
declare variable SINCE timestamp;
declare variable STAGE smallint;
begin
    for select P.RESULT, S.NAME from GET_AVALIBLE_SUBDIVISIONS(:ROOT_ID) P join DIC_SUBDIVISION S on S.ID = P.RESULT
          into :SUBDIV_ID, :SUBDIV_NAME do
    begin
        select SINCE, OPEN_CLOSE from FRONT_CHECK_LIST_SINCE(:SUBDIV_ID) into :SINCE, :STAGE;
        for select T.ID, T.NAME from FRONT_CHECK_LIST_TASKS T
             where T.SUBDIVISION_ID = :SUBDIV_ID and T.OPEN_CLOSE = :STAGE order by T.ID
              into :TASK_ID, :TASK_NAME do
        begin
            DONE_TIME = null;
            select max(D.DONE_TIME) from FRONT_CHECK_LIST_DONE D
             where D.TASK_ID = :TASK_ID and D.SUBDIVISION_ID = :SUBDIV_ID and D.DONE_TIME >= :SINCE
              into :DONE_TIME;
            IS_TASK_EXECUTED = iif(DONE_TIME is null, 0, 1);
            suspend;
        end
    end
end^

create procedure Z$FRONT_CHECK_LIST_R (TASK_ID bigint, SUBDIV_ID bigint)
returns (TASK_ID_ bigint, TASK_NAME varchar(250), SUBDIV_ID_ bigint, SUBDIV_NAME varchar(250),
    IS_TASK_EXECUTED smallint, DONE_TIME timestamp)
as
declare variable SINCE timestamp;
declare variable STAGE smallint;
begin
    select SINCE, OPEN_CLOSE from FRONT_CHECK_LIST_SINCE(:SUBDIV_ID) into :SINCE, :STAGE;
    for select T.ID, T.NAME, T.SUBDIVISION_ID, S.NAME from FRONT_CHECK_LIST_TASKS T
          join DIC_SUBDIVISION S on S.ID = T.SUBDIVISION_ID
         where T.ID = :TASK_ID and T.SUBDIVISION_ID = :SUBDIV_ID
          into :TASK_ID_, :TASK_NAME, :SUBDIV_ID_, :SUBDIV_NAME do
    begin
        DONE_TIME = null;
        select max(D.DONE_TIME) from FRONT_CHECK_LIST_DONE D
         where D.TASK_ID = :TASK_ID and D.SUBDIVISION_ID = :SUBDIV_ID and D.DONE_TIME >= :SINCE into :DONE_TIME;
        IS_TASK_EXECUTED = iif(DONE_TIME is null, 0, 1);
        suspend;
    end
end^

/* 1 when every task of the subdivision for opening (0) or closing (1) its shift was
   done since the shift last changed. */
create procedure Z$FRONT_CHECK_CHECK_LIST (SUBDIV_ID bigint, OPEN_CLOSE smallint)
returns (CAN_WORK smallint)
as
declare variable SINCE timestamp;
declare variable STAGE smallint;
begin
    select SINCE, OPEN_CLOSE from FRONT_CHECK_LIST_SINCE(:SUBDIV_ID) into :SINCE, :STAGE;
    CAN_WORK = iif(exists(select 1 from FRONT_CHECK_LIST_TASKS T
                            where T.SUBDIVISION_ID = :SUBDIV_ID and T.OPEN_CLOSE = :OPEN_CLOSE
                              and not exists(select 1 from FRONT_CHECK_LIST_DONE D
                                              where D.TASK_ID = T.ID and D.SUBDIVISION_ID = :SUBDIV_ID
                                                and D.DONE_TIME >= :SINCE)), 0, 1);
    suspend;
end^

/* A task done now by the employee, recorded in the folder GRP_ID. */
create procedure Z$FRONT_CHECK_LIST_SET (GRP_ID bigint, TASK_ID bigint, SUBDIV bigint, EMPLOYEE_ID bigint)
as
begin
    if (not exists(select 1 from FRONT_CHECK_LIST_TASKS where ID = :TASK_ID and SUBDIVISION_ID = :SUBDIV)) then
        exception RAISE$ERROR 'checkdeleted';
    insert into FRONT_CHECK_LIST_DONE (ID, GRP_ID, TASK_ID, SUBDIVISION_ID, EMPLOYEE_ID, DONE_TIME)
        values (gen_id(GEN_FRONT_CHECK_LIST_DONE_ID, 1), nullif(:GRP_ID, 0), :TASK_ID, :SUBDIV,
                nullif(:EMPLOYEE_ID, 0), current_timestamp);
end^

/* The sum paid on a cheque by its money documents. */
create procedure FRONT_CHECK_PAID_SUM (CHECK_ID bigint)
returns (PAID_SUM numeric(18, 4))
as
declare variable S numeric(18, 4);
begin
    PAID_SUM = 0;
    select coalesce(sum(SUM_ROW), 0) from JOR_CASH_DT where DOC_TYPE = 0 and DOC_ID = :CHECK_ID into :S;
    PAID_SUM = PAID_SUM + S;
    select coalesce(sum(SUM_ROW), 0) from JOR_CARD_DT where DOC_TYPE = 0 and DOC_ID = :CHECK_ID into :S;
    PAID_SUM = PAID_SUM + S;
    select coalesce(sum(SUM_ROW), 0) from JOR_BANK_DT where DOC_TYPE = 0 and DOC_ID = :CHECK_ID into :S;
    PAID_SUM = PAID_SUM + S;
    select coalesce(sum(SUM_ROW), 0) from JOR_BONUS_DT where DOC_TYPE = 0 and DOC_ID = :CHECK_ID into :S;
    PAID_SUM = PAID_SUM + S;
    suspend;
end^

/* One cheque of the administrator's list. */
create procedure Z$JOR_CHECKS_R_F_ADMIN (ID bigint)
returns (DOC_STATE smallint, NUM varchar(50), DATE_TIME timestamp, DOC_SUM numeric(18, 2), PAID_SUM numeric(18, 2),
    REST_SUM numeric(18, 2), EMPLOYEE_ID bigint, EMPLOYEE_NAME varchar(250), SUBDIVISION_NAME varchar(250),
    CLIENT_ID bigint, CLIENT_NAME varchar(250), TABLE_ID bigint, TABLE_NAME varchar(250), PREPRINT_CNT integer,
    PREPRINT_TIME timestamp, PRINT_CNT integer, PRINT_TIME timestamp, ID_ bigint)
as
begin
    for select C.ID, C.DOC_STATE, C.NUM, C.DATE_TIME, coalesce(C.DOC_SUM, 0), C.EMPLOYEE_ID, E.CODE_NAME, S.NAME,
               C.CLIENT_ID, CL.CODE_NAME, C.TABLE_ID, T.NAME, C.PREPRINT_CNT, C.PREPRINT_TIME, C.PRINT_CNT,
               C.PRINT_TIME
          from JOR_CHECKS C
          left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
          left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID
          left join DIC_CLIENT CL on CL.ID = C.CLIENT_ID
          left join DIC_TABLES T on T.ID = C.TABLE_ID
         where C.ID = :ID
          into :ID_, :DOC_STATE, :NUM, :DATE_TIME, :DOC_SUM, :EMPLOYEE_ID, :EMPLOYEE_NAME, :SUBDIVISION_NAME,
               :CLIENT_ID, :CLIENT_NAME, :TABLE_ID, :TABLE_NAME, :PREPRINT_CNT, :PREPRINT_TIME, :PRINT_CNT,
               :PRINT_TIME do
    begin
        select PAID_SUM from FRONT_CHECK_PAID_SUM(:ID_) into :PAID_SUM;
        REST_SUM = DOC_SUM - PAID_SUM;
        suspend;
    end
end^

/* The cheques of a shift for the front administrator: IN_STATE 0 all, 1 closed, 2 not
   closed; the waiter, client and table filters count when above 0. No shift, no rows. */
create procedure Z$JOR_CHECKS_S_F_ADMIN (CURR_USER bigint, CURR_WS bigint, IN_STATE smallint, IN_EMPLOYEE bigint,
    IN_CLIENT bigint, IN_TABLE bigint, SHIFTS_ID bigint)
returns (ID bigint, DOC_STATE smallint, NUM varchar(50), DATE_TIME timestamp, DOC_SUM numeric(18, 2),
    PAID_SUM numeric(18, 2), REST_SUM numeric(18, 2), EMPLOYEE_ID bigint, EMPLOYEE_NAME varchar(250),
    SUBDIVISION_NAME varchar(250), CLIENT_ID bigint, CLIENT_NAME varchar(250), TABLE_ID bigint,
    TABLE_NAME varchar(250), PREPRINT_CNT integer, PREPRINT_TIME timestamp, PRINT_CNT integer,
    PRINT_TIME timestamp)
as
begin
    for select C.ID from JOR_CHECKS C
         where C.SHIFTS_ID = :SHIFTS_ID
           and (coalesce(:IN_STATE, 0) = 0 or (:IN_STATE = 1 and C.DOC_STATE > 0)
                or (:IN_STATE = 2 and C.DOC_STATE = 0))
           and (coalesce(:IN_EMPLOYEE, 0) <= 0 or C.EMPLOYEE_ID = :IN_EMPLOYEE)
           and (coalesce(:IN_CLIENT, 0) <= 0 or C.CLIENT_ID = :IN_CLIENT)
           and (coalesce(:IN_TABLE, 0) <= 0 or C.TABLE_ID = :IN_TABLE)
         order by C.ID
          into :ID do
    begin
        select DOC_STATE, NUM, DATE_TIME, DOC_SUM, PAID_SUM, REST_SUM, EMPLOYEE_ID, EMPLOYEE_NAME, SUBDIVISION_NAME,
               CLIENT_ID, CLIENT_NAME, TABLE_ID, TABLE_NAME, PREPRINT_CNT, PREPRINT_TIME, PRINT_CNT, PRINT_TIME
          from Z$JOR_CHECKS_R_F_ADMIN(:ID)
          into :DOC_STATE, :NUM, :DATE_TIME, :DOC_SUM, :PAID_SUM, :REST_SUM, :EMPLOYEE_ID, :EMPLOYEE_NAME,
               :SUBDIVISION_NAME, :CLIENT_ID, :CLIENT_NAME, :TABLE_ID, :TABLE_NAME, :PREPRINT_CNT, :PREPRINT_TIME,
               :PRINT_CNT, :PRINT_TIME;
        suspend;
    end
end^

/* The front's reports for the user and workstation: those filed for the front reports
   window (form name fFRONT_REPORTS) that the user has not deselected. */
create procedure FRONT_REP_SELECT (USER_ID bigint, WS_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select REPORT_ID, REPORT_NAME from GET_AVALIBLE_REPORTS(:USER_ID, 'fFRONT_REPORTS')
          into :ID, :NAME do
        suspend;
end^

/* A mark of the employee: he comes (a new row of today) or, with a row still open, goes. */
create procedure FRONT_MARK_TIMESHEET (EMPLOYEE_ID bigint)
as
declare variable OPEN_ID bigint;
declare variable WS bigint;
begin
    if (not exists(select 1 from DIC_EMPLOYEE where ID = :EMPLOYEE_ID)) then
        exception RAISE$ERROR 'noemployee';
    OPEN_ID = null;
    select first 1 ID from FRONT_TIMESHEET_MARKS
     where EMPLOYEE_ID = :EMPLOYEE_ID and TIME_OUT is null and TIME_IN >= current_date
     order by TIME_IN desc into :OPEN_ID;
    if (OPEN_ID is not null) then
        update FRONT_TIMESHEET_MARKS set TIME_OUT = current_timestamp where ID = :OPEN_ID;
    else
    begin
        select WS_ID from SYS_SESSION_USER into :WS;
        insert into FRONT_TIMESHEET_MARKS (ID, EMPLOYEE_ID, WS_ID, TIME_IN)
            values (gen_id(GEN_FRONT_TIMESHEET_MARKS_ID, 1), :EMPLOYEE_ID, nullif(:WS, 0), current_timestamp);
    end
end^

/* Today's marks, the latest first. */
create procedure FRONT_SHOW_TIMESHEET
returns (ID bigint, EMPLOYEE_ID bigint, EMPLOYEE_NAME varchar(250), TIME_IN timestamp, TIME_OUT timestamp)
as
begin
    for select M.ID, M.EMPLOYEE_ID, E.CODE_NAME, M.TIME_IN, M.TIME_OUT from FRONT_TIMESHEET_MARKS M
          left join DIC_EMPLOYEE E on E.ID = M.EMPLOYEE_ID
         where M.TIME_IN >= current_date
         order by M.TIME_IN desc, M.ID desc
          into :ID, :EMPLOYEE_ID, :EMPLOYEE_NAME, :TIME_IN, :TIME_OUT do
        suspend;
end^

set term ; ^
commit;
