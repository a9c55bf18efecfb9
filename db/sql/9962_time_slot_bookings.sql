/* Time-slot bookings: a client books a place of a hall (or the hall itself when it has no
   places) for a time range and a service. The booking brings its sales cheque, priced by
   the booked hours at the service's price, and a reservation that stands for it in the
   reservations; payments are bound to the cheque like those of any restaurant cheque. */
create table JOR_TS_SCHEDULER (
    ID D_ID not null constraint PK_JOR_TS_SCHEDULER primary key,
    GRP_ID D_ID,
    DATE_TIME timestamp not null,
    TIME_STOP timestamp not null,
    CLIENT_ID D_ID constraint FK_JOR_TS_SCHEDULER_CLIENT references DIC_CLIENT (ID) on update cascade,
    /* 0 preparation, 1 reservation (something paid), 2 closed. */
    STATUS smallint default 0 not null,
    ROOM_ID D_ID not null constraint FK_JOR_TS_SCHEDULER_ROOM references DIC_ROOMS (ID) on update cascade,
    PLACE_ID D_ID constraint FK_JOR_TS_SCHEDULER_PLACE references DIC_ROOMS_PLACES (ID)
        on update cascade on delete set null,
    PRICE_LIST_ID D_ID constraint FK_JOR_TS_SCHEDULER_PL references DIC_PRICE_LIST (ID) on update cascade,
    CHECK_ID D_ID,
    RESERV_ID D_ID,
    COLOR integer,
    DESCR varchar(1000),
    EMPLOYEE_ID D_ID,
    constraint CHK_JOR_TS_SCHEDULER_TIME check (TIME_STOP >= DATE_TIME),
    constraint CHK_JOR_TS_SCHEDULER_STATUS check (STATUS between 0 and 2)
);
create index IDX_JOR_TS_SCHEDULER_ROOM on JOR_TS_SCHEDULER (ROOM_ID, DATE_TIME);
create index IDX_JOR_TS_SCHEDULER_CHECK on JOR_TS_SCHEDULER (CHECK_ID);
create generator GEN_JOR_TS_SCHEDULER_ID;
commit;

set term ^ ;

/* A booking keeps its cheque and reservation in line with itself: a booking with a service
   gets an open cheque (once) whose one line is the service for the booked hours, and a
   reservation of the same period; while the cheque is open a change of the period, the
   service or the client prices it anew; a booking that has no reservation yet gets it with
   its next change. A closed booking keeps its period, place, service and client. */
create trigger JOR_TS_SCHEDULER_BIU for JOR_TS_SCHEDULER
active before insert or update position 0
as
declare variable CHECK_STATE smallint;
declare variable GOODS_ID bigint;
declare variable PRICE_GRP bigint;
declare variable PRICE numeric(18, 4);
declare variable SUBDIV bigint;
declare variable PRINT_SUBDIV bigint;
declare variable CODE bigint;
declare variable CNT numeric(18, 4);
declare variable ROOM_SUBDIV bigint;
begin
    if (inserting and new.ID is null) then
        new.ID = gen_id(GEN_JOR_TS_SCHEDULER_ID, 1);
    if (updating) then
    begin
        if (old.STATUS = 2 and (new.DATE_TIME is distinct from old.DATE_TIME
                                or new.TIME_STOP is distinct from old.TIME_STOP
                                or new.ROOM_ID is distinct from old.ROOM_ID
                                or new.PLACE_ID is distinct from old.PLACE_ID
                                or new.PRICE_LIST_ID is distinct from old.PRICE_LIST_ID
                                or new.CLIENT_ID is distinct from old.CLIENT_ID)) then
            exception RAISE$ERROR 'tsbookingclosed';
        /* The cheque and reservation are the booking's own: no statement hands them over. */
        new.CHECK_ID = old.CHECK_ID;
        new.RESERV_ID = old.RESERV_ID;
        if (new.DATE_TIME is not distinct from old.DATE_TIME and new.TIME_STOP is not distinct from old.TIME_STOP
            and new.PRICE_LIST_ID is not distinct from old.PRICE_LIST_ID
            and new.CLIENT_ID is not distinct from old.CLIENT_ID and new.CHECK_ID is not null
            and new.RESERV_ID is not null) then
            exit;
    end
    else
    begin
        new.CHECK_ID = null;
        new.RESERV_ID = null;
    end
    if (new.PRICE_LIST_ID is null) then
        exit;
    select SUBDIVISION_ID from DIC_ROOMS where ID = new.ROOM_ID into :ROOM_SUBDIV;
    if (new.CHECK_ID is null) then
    begin
        new.CHECK_ID = gen_id(GEN_JOR_CHECKS_ID, 1);
        insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, IS_PRELIMINARY)
        values (new.CHECK_ID, (select NUMBER from GET_NUMBER(null, null, 'JOR_CHECKS')), new.DATE_TIME, 0,
                new.EMPLOYEE_ID, :ROOM_SUBDIV, new.CLIENT_ID, 1);
    end
    if (new.RESERV_ID is null) then
    begin
        new.RESERV_ID = gen_id(GEN_JOR_RESERVATION_ID, 1);
        insert into JOR_RESERVATION (ID, DATE_FROM, DATE_TO, SUBDIVISION_ID, CLIENT_ID, EMPLOYEE_ID, CHECK_ID)
        values (new.RESERV_ID, new.DATE_TIME, new.TIME_STOP, :ROOM_SUBDIV, new.CLIENT_ID, new.EMPLOYEE_ID,
                new.CHECK_ID);
    end
    else
        update JOR_RESERVATION set DATE_FROM = new.DATE_TIME, DATE_TO = new.TIME_STOP, CLIENT_ID = new.CLIENT_ID
         where ID = new.RESERV_ID and IS_ANNULLED = 0;
    CHECK_STATE = null;
    select DOC_STATE from JOR_CHECKS where ID = new.CHECK_ID into :CHECK_STATE;
    if (CHECK_STATE is distinct from 0) then
        exit;
    update JOR_CHECKS set CLIENT_ID = new.CLIENT_ID where ID = new.CHECK_ID and CLIENT_ID is distinct from new.CLIENT_ID;
    select first 1 GOODS_ID, PRICE_LIST_GROUP_ID, PRICE, SUBDIVISION_ID, PRINT_SUBDIVISION_ID, TAX_GROUP_ID
      from GET_FROM_PRICE_BY_ID(new.PRICE_LIST_ID)
      into :GOODS_ID, :PRICE_GRP, :PRICE, :SUBDIV, :PRINT_SUBDIV, :CODE;
    /* The booked time in hours, to the second. */
    CNT = round(datediff(second from new.DATE_TIME to new.TIME_STOP) / 3600.0000, 4);
    delete from JOR_CHECKS_DT where HD_ID = new.CHECK_ID;
    insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, SUBDIVISION_ID,
                               PRINT_SUBDIVISION_ID, PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE, ADD_EMP_ID)
    values (gen_id(GEN_JOR_CHECKS_DT_ID, 1), new.CHECK_ID, :GOODS_ID, :CNT, :PRICE, :PRICE, round(:CNT * :PRICE, 2),
            round(:CNT * :PRICE, 2), 0, coalesce(:SUBDIV, :ROOM_SUBDIV), coalesce(:PRINT_SUBDIV, :SUBDIV, :ROOM_SUBDIV),
            :PRICE_GRP, :CODE, :CODE, new.EMPLOYEE_ID);
end^

/* A booking taken away takes its reservation and its cheque while nothing was paid. */
create trigger JOR_TS_SCHEDULER_AD for JOR_TS_SCHEDULER
active after delete position 0
as
declare variable PAID numeric(18, 4);
begin
    if (old.RESERV_ID is not null) then
        delete from JOR_RESERVATION where ID = old.RESERV_ID;
    if (old.CHECK_ID is not null) then
    begin
        select coalesce(sum(RESULT), 0) from GET_DOC_PAYS(0, old.CHECK_ID) into :PAID;
        if (PAID = 0) then
            delete from JOR_CHECKS where ID = old.CHECK_ID and DOC_STATE = 0;
    end
end^

/* The halls of a planner: every hall, or with a client's pack (JOR_FT_CLIENT_PACK) the
   halls that hold trainings of the services its variant includes (every hall when the
   variant names none). Only the times of day of the working hours count; a hall without
   hours is open from 08:00 to 22:00. */
create or alter procedure GET_ROOMS_FOR_CLIENT (PACK_ID bigint)
returns (ID bigint, NAME varchar(250), WORK_FROM time, WORK_TO time, COLOR integer, SUBDIVISION_ID bigint)
as
declare variable PRICE_ID bigint;
begin
    PRICE_ID = null;
    if (PACK_ID is not null) then
        select PACK_PRICE_ID from JOR_FT_CLIENT_PACK where ID = :PACK_ID into :PRICE_ID;
    for select R.ID, R.NAME, coalesce(R.WORK_TIME_FROM, time '08:00'), coalesce(R.WORK_TIME_TO, time '22:00'), R.COLOR,
               R.SUBDIVISION_ID
          from DIC_ROOMS R
         where :PRICE_ID is null
            or not exists(select 1 from DIC_FT_PACK_GOODS PG where PG.HD_ID = :PRICE_ID)
            or exists(select 1 from JOR_FT_SCHEDULER S join DIC_FT_PACK_GOODS PG on PG.GOODS_ID = S.GOODS_ID
                       where S.ROOM_ID = R.ID and PG.HD_ID = :PRICE_ID)
         order by R.NAME, R.ID
          into :ID, :NAME, :WORK_FROM, :WORK_TO, :COLOR, :SUBDIVISION_ID do
        suspend;
end^

/* The rows of a hall's planner: its places (the row id is the place's), or the hall
   itself as one row when it has none (the row id the hall's, negated, so that it never
   meets a place's; PLACE_ID Null). PRICE_LIST_ID is the service sold there: the hall's
   first service. */
create or alter procedure Z$JOR_FT_CHESS_RES_S (HALL_ID bigint)
returns (ID bigint, NAME varchar(250), COLOR integer, ROOM_ID bigint, PLACE_ID bigint, PRICE_LIST_ID bigint)
as
declare variable SERVICE bigint;
begin
    select min(PRICE_LIST_ID) from DIC_ROOMS_GOODS where ROOMS_ID = :HALL_ID into :SERVICE;
    PRICE_LIST_ID = SERVICE;
    ROOM_ID = HALL_ID;
    if (exists(select 1 from DIC_ROOMS_PLACES where ROOM_ID = :HALL_ID)) then
    begin
        for select P.ID, P.NAME, P.COLOR, P.ID from DIC_ROOMS_PLACES P where P.ROOM_ID = :HALL_ID order by P.NAME, P.ID
              into :ID, :NAME, :COLOR, :PLACE_ID do
            suspend;
    end
    else
    begin
        PLACE_ID = null;
        for select -R.ID, R.NAME, R.COLOR from DIC_ROOMS R where R.ID = :HALL_ID into :ID, :NAME, :COLOR do
            suspend;
    end
end^

/* The bookings of a hall as the planner shows them; those whose reservation was annulled
   are gone from it. RES_ID is the planner row: the place, or the hall without places (negated). */
create procedure Z$JOR_TS_CHESS_S (HALL_ID bigint)
returns (ID bigint, CAPTION varchar(600), EVENT_TYPE smallint, TIME_START timestamp, TIME_STOP timestamp,
    LABEL_COLOR integer, OPTIONS integer, RES_ID bigint, STATUS smallint, PLACE_ID bigint, RESERV_ID bigint,
    CLIENT_ID bigint, CLIENT_NAME varchar(250), GOODS_NAME varchar(250), SUMM numeric(18, 4), EMPLOYEE_ID bigint,
    CHECK_ID bigint, PRICE_LIST_ID bigint, ROOM_ID bigint)
as
begin
    for select T.ID, T.DATE_TIME, T.TIME_STOP, T.COLOR, coalesce(T.PLACE_ID, -T.ROOM_ID), T.STATUS, T.PLACE_ID,
               T.RESERV_ID, T.CLIENT_ID, C.CODE_NAME, G.NAME, (select DOC_SUM from JOR_CHECKS where ID = T.CHECK_ID),
               T.EMPLOYEE_ID, T.CHECK_ID, T.PRICE_LIST_ID, T.ROOM_ID
          from JOR_TS_SCHEDULER T
          left join DIC_CLIENT C on C.ID = T.CLIENT_ID
          left join DIC_PRICE_LIST PL on PL.ID = T.PRICE_LIST_ID
          left join DIC_GOODS G on G.ID = PL.GOODS_ID
         where T.ROOM_ID = :HALL_ID
           and not exists(select 1 from JOR_RESERVATION R where R.ID = T.RESERV_ID and R.IS_ANNULLED = 1)
         order by T.DATE_TIME, T.ID
          into :ID, :TIME_START, :TIME_STOP, :LABEL_COLOR, :RES_ID, :STATUS, :PLACE_ID, :RESERV_ID, :CLIENT_ID,
               :CLIENT_NAME, :GOODS_NAME, :SUMM, :EMPLOYEE_ID, :CHECK_ID, :PRICE_LIST_ID, :ROOM_ID do
    begin
        EVENT_TYPE = 0;
        OPTIONS = 0;
        CAPTION = trim(coalesce(CLIENT_NAME, '') || ' ' || coalesce(GOODS_NAME, ''));
        suspend;
    end
end^

/* One booking as the planner shows it, also when its reservation was annulled. */
create procedure Z$JOR_TS_CHESS_R (EVENT_ID bigint)
returns (ID bigint, CAPTION varchar(600), EVENT_TYPE smallint, TIME_START timestamp, TIME_STOP timestamp,
    LABEL_COLOR integer, OPTIONS integer, RES_ID bigint, STATUS smallint, PLACE_ID bigint, RESERV_ID bigint,
    CLIENT_ID bigint, CLIENT_NAME varchar(250), GOODS_NAME varchar(250), SUMM numeric(18, 4), EMPLOYEE_ID bigint,
    CHECK_ID bigint, PRICE_LIST_ID bigint, ROOM_ID bigint)
as
begin
    for select T.ID, T.DATE_TIME, T.TIME_STOP, T.COLOR, coalesce(T.PLACE_ID, -T.ROOM_ID), T.STATUS, T.PLACE_ID,
               T.RESERV_ID, T.CLIENT_ID, C.CODE_NAME, G.NAME, (select DOC_SUM from JOR_CHECKS where ID = T.CHECK_ID),
               T.EMPLOYEE_ID, T.CHECK_ID, T.PRICE_LIST_ID, T.ROOM_ID
          from JOR_TS_SCHEDULER T
          left join DIC_CLIENT C on C.ID = T.CLIENT_ID
          left join DIC_PRICE_LIST PL on PL.ID = T.PRICE_LIST_ID
          left join DIC_GOODS G on G.ID = PL.GOODS_ID
         where T.ID = :EVENT_ID
          into :ID, :TIME_START, :TIME_STOP, :LABEL_COLOR, :RES_ID, :STATUS, :PLACE_ID, :RESERV_ID, :CLIENT_ID,
               :CLIENT_NAME, :GOODS_NAME, :SUMM, :EMPLOYEE_ID, :CHECK_ID, :PRICE_LIST_ID, :ROOM_ID do
    begin
        EVENT_TYPE = 0;
        OPTIONS = 0;
        CAPTION = trim(coalesce(CLIENT_NAME, '') || ' ' || coalesce(GOODS_NAME, ''));
        suspend;
    end
end^

/* The place of a planner row of a hall: the row itself when it is one of the hall's places. */
create procedure Z$TS_PLACE_OF (ROOM_ID bigint, RES_ID bigint, PLACE_ID bigint)
returns (RESULT bigint)
as
begin
    RESULT = PLACE_ID;
    if (exists(select 1 from DIC_ROOMS_PLACES where ID = :RES_ID and ROOM_ID = :ROOM_ID)) then
        RESULT = RES_ID;
    else if (not exists(select 1 from DIC_ROOMS_PLACES where ID = :PLACE_ID and ROOM_ID = :ROOM_ID)) then
        RESULT = null;
    suspend;
end^

/* A new booking (preparation) from the planner. */
create procedure Z$JOR_TS_CHESS_I (ID bigint, RES_ID bigint, ROOM_ID bigint, PLACE_ID bigint, CLIENT_ID bigint,
    TIME_START timestamp, TIME_STOP timestamp, PRICE_LIST_ID bigint, EMPLOYEE_ID bigint)
as
begin
    insert into JOR_TS_SCHEDULER (ID, DATE_TIME, TIME_STOP, CLIENT_ID, STATUS, ROOM_ID, PLACE_ID, PRICE_LIST_ID,
                                  EMPLOYEE_ID)
    values (coalesce(:ID, gen_id(GEN_JOR_TS_SCHEDULER_ID, 1)), :TIME_START, :TIME_STOP, :CLIENT_ID, 0, :ROOM_ID,
            (select RESULT from Z$TS_PLACE_OF(:ROOM_ID, :RES_ID, :PLACE_ID)), :PRICE_LIST_ID, :EMPLOYEE_ID);
end^

/* A booking moved, stretched or edited in the planner; a closed one refuses. */
create procedure Z$JOR_TS_CHESS_U (ID bigint, RES_ID bigint, ROOM_ID bigint, PLACE_ID bigint, CLIENT_ID bigint,
    TIME_START timestamp, TIME_STOP timestamp, PRICE_LIST_ID bigint)
as
begin
    if (exists(select 1 from JOR_TS_SCHEDULER where ID = :ID and STATUS = 2)) then
        exception RAISE$ERROR 'tsbookingclosed';
    update JOR_TS_SCHEDULER
       set DATE_TIME = :TIME_START, TIME_STOP = :TIME_STOP, CLIENT_ID = :CLIENT_ID, ROOM_ID = :ROOM_ID,
           PLACE_ID = (select RESULT from Z$TS_PLACE_OF(:ROOM_ID, :RES_ID, :PLACE_ID)), PRICE_LIST_ID = :PRICE_LIST_ID
     where ID = :ID;
end^

/* Binds SUM_ of pay document PAY_ID (pay kind PAY_TYPE: 0 cash, 1 card, 2 bank, 3 bonus)
   to the open booking cheque CHECK_ID. The caller's REST_SUM is not trusted: the sum may
   not pass what the cheque still lacks nor what the document has not yet spent. */
create procedure Z$TS_CHECK_PAY (PAY_TYPE smallint, PAY_ID bigint, SUM_ D_MONEY, REST_SUM D_MONEY, CHECK_ID bigint)
as
declare variable REST D_MONEY;
begin
    if (SUM_ is null or SUM_ <= 0) then
        exception RAISE$ERROR 'tswrongpaysum';
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    select DOC_SUM - (select coalesce(sum(RESULT), 0) from GET_DOC_PAYS(0, :CHECK_ID)) from JOR_CHECKS
     where ID = :CHECK_ID into :REST;
    if (SUM_ > REST) then
        exception RAISE$ERROR 'tswrongpaysum';
    execute procedure PAY_DOC_LINE_ADD(:PAY_TYPE, :PAY_ID, :SUM_, 0, :CHECK_ID, 1, 'tswrongpaysum');
end^

/* A booking cheque with what was paid for it and what it still lacks. */
create procedure Z$TS_CHECK_S (CHECK_ID bigint, STATE_ smallint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, DOC_STATE smallint, DOC_SUM D_MONEY, PAID_SUM D_MONEY,
    REST_SUM D_MONEY)
as
begin
    for select C.ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.DOC_SUM from JOR_CHECKS C
         where C.ID = :CHECK_ID and C.DOC_STATE = :STATE_
          into :ID, :NUM, :DATE_TIME, :DOC_STATE, :DOC_SUM do
    begin
        select coalesce(sum(RESULT), 0) from GET_DOC_PAYS(0, :ID) into :PAID_SUM;
        REST_SUM = DOC_SUM - PAID_SUM;
        suspend;
    end
end^
set term ; ^
commit;

/* The stored statements: the bookings journal's (which the booking editor also uses for a
   booking opened from the planner) and the booking editor's cheque grid. */
delete from SYS_SQL where FORM_NAME in ('fJOR_TS_SCHEDULER', 'fTS_SCHEDULER_EDITOR');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frMaster', 1,
'select T.ID, T.GRP_ID, T.DATE_TIME, T.TIME_STOP, T.CLIENT_ID, C.CODE_NAME as CLIENT_NAME, T.STATUS, T.ROOM_ID,
R.NAME as ROOM_NAME, T.PLACE_ID, P.NAME as PLACE_NAME, T.PRICE_LIST_ID, G.NAME as GOODS_NAME, T.CHECK_ID, T.RESERV_ID,
T.COLOR, T.DESCR, T.EMPLOYEE_ID
from JOR_TS_SCHEDULER T left join DIC_CLIENT C on C.ID = T.CLIENT_ID left join DIC_ROOMS R on R.ID = T.ROOM_ID
left join DIC_ROOMS_PLACES P on P.ID = T.PLACE_ID left join DIC_PRICE_LIST PL on PL.ID = T.PRICE_LIST_ID
left join DIC_GOODS G on G.ID = PL.GOODS_ID order by T.DATE_TIME desc, T.ID desc');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frMaster', 2,
'insert into JOR_TS_SCHEDULER (ID, GRP_ID, DATE_TIME, TIME_STOP, CLIENT_ID, STATUS, ROOM_ID, PLACE_ID, PRICE_LIST_ID,
COLOR, DESCR, EMPLOYEE_ID) values (:ID, :GRP_ID, :DATE_TIME, :TIME_STOP, :CLIENT_ID, coalesce(:STATUS, 0), :ROOM_ID,
:PLACE_ID, :PRICE_LIST_ID, :COLOR, :DESCR, :EMPLOYEE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frMaster', 3,
'update JOR_TS_SCHEDULER set GRP_ID = :GRP_ID, DATE_TIME = :DATE_TIME, TIME_STOP = :TIME_STOP, CLIENT_ID = :CLIENT_ID,
STATUS = coalesce(:STATUS, 0), ROOM_ID = :ROOM_ID, PLACE_ID = :PLACE_ID, PRICE_LIST_ID = :PRICE_LIST_ID, DESCR = :DESCR
where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frMaster', 4,
'execute procedure Z$DEL_SIMPLE (''JOR_TS_SCHEDULER'', :OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frMaster', 5,
'select T.ID, T.GRP_ID, T.DATE_TIME, T.TIME_STOP, T.CLIENT_ID, C.CODE_NAME as CLIENT_NAME, T.STATUS, T.ROOM_ID,
R.NAME as ROOM_NAME, T.PLACE_ID, P.NAME as PLACE_NAME, T.PRICE_LIST_ID, G.NAME as GOODS_NAME, T.CHECK_ID, T.RESERV_ID,
T.COLOR, T.DESCR, T.EMPLOYEE_ID
from JOR_TS_SCHEDULER T left join DIC_CLIENT C on C.ID = T.CLIENT_ID left join DIC_ROOMS R on R.ID = T.ROOM_ID
left join DIC_ROOMS_PLACES P on P.ID = T.PLACE_ID left join DIC_PRICE_LIST PL on PL.ID = T.PRICE_LIST_ID
left join DIC_GOODS G on G.ID = PL.GOODS_ID where T.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 1,
'select ID, NUM, DATE_TIME, DOC_STATE, DOC_SUM, PAID_SUM, REST_SUM from Z$TS_CHECK_S(:ID, :DOC_STATE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 5,
'select ID, NUM, DATE_TIME, DOC_STATE, DOC_SUM, PAID_SUM, REST_SUM from Z$TS_CHECK_S(:ID, 0)');
commit;
