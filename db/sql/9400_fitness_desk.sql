/* The fitness desk: the clients' packs (season tickets) with their stop periods and group
   members, the club entries with their locker keys, the trainings and their sign-ups, the
   visits marked on them, and the procedures the visit desk calls. */
alter table DIC_FT_PACK_DT
    add TIME_FROM time,
    add TIME_TO time;
commit;

create table JOR_FT_CLIENT_PACK (
    ID D_ID not null constraint PK_JOR_FT_CLIENT_PACK primary key,
    CLIENT_ID D_ID not null,
    PACK_ID D_ID constraint FK_JOR_FT_CLIENT_PACK_PACK references DIC_FT_PACK (ID) on update cascade,
    PACK_PRICE_ID D_ID constraint FK_JOR_FT_CLIENT_PACK_PRICE references DIC_FT_PACK_DT (ID) on update cascade,
    VISIT_CNT integer default 0,
    PRICE D_MONEY,
    ALL_DAYS_CNT integer,
    ALL_VISIT_CNT integer,
    TRAINER_ID D_ID,
    DATE_START date,
    DATE_STOP date,
    IS_GROUP smallint default 0,
    /* 0 while the client has stopped the pack. */
    IS_ACTIVE smallint default 1
);
create index IDX_JOR_FT_CLIENT_PACK_CLIENT on JOR_FT_CLIENT_PACK (CLIENT_ID);
create generator GEN_JOR_FT_CLIENT_PACK_ID;

/* A stop of a pack: from STOP_FROM up to, not including, STOP_TO. */
create table JOR_FT_CLIENT_PACK_STOP (
    ID D_ID not null constraint PK_JOR_FT_CLIENT_PACK_STOP primary key,
    CLIENT_PACK_ID D_ID not null constraint FK_JOR_FT_CLIENT_PACK_STOP_P references JOR_FT_CLIENT_PACK (ID)
        on update cascade on delete cascade,
    STOP_FROM date not null,
    STOP_TO date not null
);
create generator GEN_JOR_FT_CLIENT_PACK_STOP_ID;

/* The members of a group pack; IS_CURATOR_HID 1 marks the group's curator. */
create table JOR_FT_CLIENT_PACK_GROUP (
    ID D_ID not null constraint PK_JOR_FT_CLIENT_PACK_GROUP primary key,
    CLIENT_PACK_ID D_ID not null constraint FK_JOR_FT_CLIENT_PACK_GROUP_P references JOR_FT_CLIENT_PACK (ID)
        on update cascade on delete cascade,
    CLIENT_ID D_ID not null,
    IS_CURATOR_HID smallint default 0
);
create index IDX_JOR_FT_CLIENT_PACK_GROUP_C on JOR_FT_CLIENT_PACK_GROUP (CLIENT_ID);
create generator GEN_JOR_FT_CLIENT_PACK_GROUP_ID;

/* A client's stay in the club: in, out, the locker key handed out and the minutes he
   stayed beyond his pack's time. */
create table JOR_FT_CLIENT_ENTER (
    ID D_ID not null constraint PK_JOR_FT_CLIENT_ENTER primary key,
    CLIENT_ID D_ID not null,
    DATE_TIME_IN timestamp,
    DATE_TIME_OUT timestamp,
    LOCK_KEY varchar(50),
    EMPLOYEE_IN_ID D_ID,
    EMPLOYEE_OUT_ID D_ID,
    LATE integer
);
create index IDX_JOR_FT_CLIENT_ENTER_CLIENT on JOR_FT_CLIENT_ENTER (CLIENT_ID);
create generator GEN_JOR_FT_CLIENT_ENTER_ID;

/* Trainings and the clients signed up for them. */
create table JOR_FT_SCHEDULER (
    ID D_ID not null constraint PK_JOR_FT_SCHEDULER primary key,
    GRP_ID D_ID,
    DATE_TIME timestamp not null,
    TIME_STOP timestamp,
    TRAINER_ID D_ID,
    ROOM_ID D_ID,
    PLACE_ID D_ID,
    GOODS_ID D_ID,
    PRICE_LIST_ID D_ID,
    MAX_CLIENTS integer,
    NOW_CLIENTS integer default 0,
    COLOR integer,
    DESCR varchar(1000)
);
create generator GEN_JOR_FT_SCHEDULER_ID;
create table JOR_FT_SCHEDULER_DT (
    ID D_ID not null constraint PK_JOR_FT_SCHEDULER_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_FT_SCHEDULER_DT_HD references JOR_FT_SCHEDULER (ID)
        on update cascade on delete cascade,
    CLIENT_ID D_ID not null,
    EMPLOYEE_ID D_ID,
    VISIT_ID D_ID
);
create index IDX_JOR_FT_SCHEDULER_DT_CLIENT on JOR_FT_SCHEDULER_DT (CLIENT_ID);
create generator GEN_JOR_FT_SCHEDULER_DT_ID;

/* A visit marked on a training; CHECK_DT_ID is the cheque line that carries it. */
create table JOR_FT_VISIT (
    ID D_ID not null constraint PK_JOR_FT_VISIT primary key,
    CLIENT_PACK_ID D_ID constraint FK_JOR_FT_VISIT_PACK references JOR_FT_CLIENT_PACK (ID) on update cascade,
    CHECK_DT_ID D_ID,
    DATE_TIME_IN timestamp
);
create index IDX_JOR_FT_VISIT_CHECK_DT on JOR_FT_VISIT (CHECK_DT_ID);
create generator GEN_JOR_FT_VISIT_ID;
commit;

set term ^ ;

/* Each marked visit counts on its pack; a visit taken away gives the count back. */
create trigger JOR_FT_VISIT_AI for JOR_FT_VISIT active after insert position 0
as
begin
    update JOR_FT_CLIENT_PACK set VISIT_CNT = coalesce(VISIT_CNT, 0) + 1 where ID = new.CLIENT_PACK_ID;
end^
create trigger JOR_FT_VISIT_AD for JOR_FT_VISIT active after delete position 0
as
begin
    update JOR_FT_CLIENT_PACK set VISIT_CNT = maxvalue(coalesce(VISIT_CNT, 0) - 1, 0) where ID = old.CLIENT_PACK_ID;
    update JOR_FT_SCHEDULER_DT set VISIT_ID = null where VISIT_ID = old.ID;
end^

/* A sold pack runs its days from the day its sale is posted: a pack with neither start nor
   stop gets today and today plus its days when its first cheque is posted. */
create trigger JOR_FT_CHECKS_AIU_PACK_START for JOR_FT_CHECKS active after insert or update position 10
as
begin
    if (new.DOC_STATE > 0 and new.CLIENT_PACK_ID is not null and (inserting or old.DOC_STATE = 0)) then
        update JOR_FT_CLIENT_PACK set DATE_START = current_date, DATE_STOP = current_date + ALL_DAYS_CNT
         where ID = new.CLIENT_PACK_ID and DATE_START is null and DATE_STOP is null;
end^

/* A pack is usable today when it is not stopped, its dates hold today and visits are
   left; IS_ACTIVE 1 then. */
create procedure CAN_FT_CLIENT_ENTER_PACK_PACK (ID bigint)
returns (IS_ACTIVE smallint)
as
begin
    IS_ACTIVE = 0;
    if (exists(select 1 from JOR_FT_CLIENT_PACK P
                where P.ID = :ID and coalesce(P.IS_ACTIVE, 1) = 1
                  and (P.DATE_START is null or P.DATE_START <= current_date)
                  and (P.DATE_STOP is null or P.DATE_STOP >= current_date)
                  and (coalesce(P.ALL_VISIT_CNT, 0) = 0 or coalesce(P.VISIT_CNT, 0) < P.ALL_VISIT_CNT)
                  and not exists(select 1 from JOR_FT_CLIENT_PACK_STOP S
                                  where S.CLIENT_PACK_ID = P.ID and current_date >= S.STOP_FROM
                                    and current_date < S.STOP_TO))) then
        IS_ACTIVE = 1;
    suspend;
end^

/* The packs a client may use: his own and the group packs he is a member of, not ended. */
create procedure Z$JOR_FT_CLIENT_PACK_FILL_CB (CLIENT_ID bigint)
returns (ID bigint, PACK_NAME varchar(400), IS_ACTIVE smallint)
as
declare variable DATE_START date;
declare variable DATE_STOP date;
begin
    for select P.ID, coalesce(F.NAME, ''), P.DATE_START, P.DATE_STOP
          from JOR_FT_CLIENT_PACK P
          left join DIC_FT_PACK F on F.ID = P.PACK_ID
         where (P.CLIENT_ID = :CLIENT_ID
                or exists(select 1 from JOR_FT_CLIENT_PACK_GROUP G where G.CLIENT_PACK_ID = P.ID and G.CLIENT_ID = :CLIENT_ID))
           and (P.DATE_STOP is null or P.DATE_STOP >= current_date)
         order by P.DATE_START, P.ID
          into :ID, :PACK_NAME, :DATE_START, :DATE_STOP do
    begin
        PACK_NAME = PACK_NAME
            || coalesce(' ' || lpad(cast(extract(day from DATE_START) as varchar(2)), 2, '0') || '.'
                        || lpad(cast(extract(month from DATE_START) as varchar(2)), 2, '0') || '.'
                        || cast(extract(year from DATE_START) as varchar(4)), '')
            || coalesce(' - ' || lpad(cast(extract(day from DATE_STOP) as varchar(2)), 2, '0') || '.'
                        || lpad(cast(extract(month from DATE_STOP) as varchar(2)), 2, '0') || '.'
                        || cast(extract(year from DATE_STOP) as varchar(4)), '');
        select IS_ACTIVE from CAN_FT_CLIENT_ENTER_PACK_PACK(:ID) into :IS_ACTIVE;
        suspend;
    end
end^

/* What the desk shows of a pack, by position: 0 ID, 1 DATE_START, 2 DATE_STOP, 3 TIME_FROM,
   4 TIME_TO, 5 ALL_VISIT_CNT, 6 ALL_DAYS_CNT, 7 VISIT_CNT, 8 STOP_FROM, 9 STOP_TO (the stop
   of today or the next one), 10 STOP_DAYS, 11 MIN_STOP, 12 MAX_STOP; then IS_ACTIVE, 1 while
   the pack is not stopped by its client. */
create procedure GET_FT_CLIENT_PACK_INFO (ID bigint)
returns (CLIENT_PACK_ID bigint, DATE_START date, DATE_STOP date, TIME_FROM time, TIME_TO time,
    ALL_VISIT_CNT integer, ALL_DAYS_CNT integer, VISIT_CNT integer, STOP_FROM date, STOP_TO date,
    STOP_DAYS integer, MIN_STOP integer, MAX_STOP integer, IS_ACTIVE smallint)
as
begin
    for select P.ID, P.DATE_START, P.DATE_STOP, D.TIME_FROM, D.TIME_TO, P.ALL_VISIT_CNT, P.ALL_DAYS_CNT,
               coalesce(P.VISIT_CNT, 0), D.MIN_STOP, D.MAX_STOP, coalesce(P.IS_ACTIVE, 1)
          from JOR_FT_CLIENT_PACK P
          left join DIC_FT_PACK_DT D on D.ID = P.PACK_PRICE_ID
         where P.ID = :ID
          into :CLIENT_PACK_ID, :DATE_START, :DATE_STOP, :TIME_FROM, :TIME_TO, :ALL_VISIT_CNT, :ALL_DAYS_CNT,
               :VISIT_CNT, :MIN_STOP, :MAX_STOP, :IS_ACTIVE do
    begin
        STOP_FROM = null;
        STOP_TO = null;
        select first 1 S.STOP_FROM, S.STOP_TO from JOR_FT_CLIENT_PACK_STOP S
         where S.CLIENT_PACK_ID = :ID and S.STOP_TO > current_date
         order by S.STOP_FROM
          into :STOP_FROM, :STOP_TO;
        STOP_DAYS = iif(STOP_FROM is null, null, datediff(day, STOP_FROM, STOP_TO));
        suspend;
    end
end^

/* Stops a pack for STOP days from today (VAL 0; its end moves by as many days) or starts
   it again (VAL 1: a stop running today ends today and the days it did not use come off
   the pack's end). */
create procedure SET_FT_CLIENT_PACK_STATE (ID bigint, VAL smallint, STOP integer)
as
declare variable STOP_ID bigint;
declare variable STOP_TO date;
begin
    if (VAL = 0) then
    begin
        if (coalesce(STOP, 0) <= 0) then
            exception RAISE$ERROR 'ftwrongstopdays';
        if (exists(select 1 from JOR_FT_CLIENT_PACK_STOP S where S.CLIENT_PACK_ID = :ID and S.STOP_TO > current_date)) then
            exception RAISE$ERROR 'ftpackalreadystopped';
        insert into JOR_FT_CLIENT_PACK_STOP (ID, CLIENT_PACK_ID, STOP_FROM, STOP_TO)
            values (next value for GEN_JOR_FT_CLIENT_PACK_STOP_ID, :ID, current_date, current_date + :STOP);
        update JOR_FT_CLIENT_PACK set IS_ACTIVE = 0, DATE_STOP = DATE_STOP + :STOP where ID = :ID;
    end
    else
    begin
        STOP_ID = null;
        select first 1 S.ID, S.STOP_TO from JOR_FT_CLIENT_PACK_STOP S
         where S.CLIENT_PACK_ID = :ID and current_date >= S.STOP_FROM and current_date < S.STOP_TO
          into :STOP_ID, :STOP_TO;
        if (STOP_ID is not null) then
        begin
            update JOR_FT_CLIENT_PACK set DATE_STOP = DATE_STOP - datediff(day, current_date, :STOP_TO) where ID = :ID;
            update JOR_FT_CLIENT_PACK_STOP set STOP_TO = current_date where ID = :STOP_ID;
        end
        update JOR_FT_CLIENT_PACK set IS_ACTIVE = 1 where ID = :ID;
    end
end^

/* Whether a client may come in now: 1 with a usable pack whose weekdays (Monday bit 0)
   and hours hold now, -1 with a usable pack only at another day or hour, 0 without one. */
create procedure Z$FT_CAN_ENTER (CID bigint)
returns (RESULT smallint)
as
declare variable PACK_ID bigint;
declare variable DAYS integer;
declare variable TIME_FROM time;
declare variable TIME_TO time;
declare variable USABLE smallint;
declare variable WEEKDAY integer;
begin
    RESULT = 0;
    /* extract(weekday) counts from Sunday 0; the packs from Monday 0. */
    WEEKDAY = mod(extract(weekday from current_date) + 6, 7);
    for select P.ID, coalesce(F.DAYS_OF_WEEK, 0), D.TIME_FROM, D.TIME_TO
          from Z$JOR_FT_CLIENT_PACK_FILL_CB(:CID) C
          join JOR_FT_CLIENT_PACK P on P.ID = C.ID
          left join DIC_FT_PACK F on F.ID = P.PACK_ID
          left join DIC_FT_PACK_DT D on D.ID = P.PACK_PRICE_ID
         where C.IS_ACTIVE = 1
          into :PACK_ID, :DAYS, :TIME_FROM, :TIME_TO do
    begin
        if ((DAYS = 0 or bin_and(DAYS, bin_shl(1, WEEKDAY)) <> 0)
            and (TIME_FROM is null or current_time >= TIME_FROM)
            and (TIME_TO is null or current_time <= TIME_TO)) then
        begin
            RESULT = 1;
            suspend;
            exit;
        end
        RESULT = -1;
    end
    suspend;
end^

/* The client comes in with the locker key he was given. */
create procedure Z$JOR_FT_CLIENT_IN (CLIENT_ID bigint, KNUM varchar(50), EMPL_ID bigint)
as
begin
    if (not exists(select 1 from DIC_CLIENT where ID = :CLIENT_ID)) then
        exception RAISE$ERROR 'clientnotfound';
    if (exists(select 1 from JOR_FT_CLIENT_ENTER E
                where E.ID = (select first 1 L.ID from JOR_FT_CLIENT_ENTER L where L.CLIENT_ID = :CLIENT_ID order by L.ID desc)
                  and E.DATE_TIME_OUT is null and E.DATE_TIME_IN is not null)) then
        exception RAISE$ERROR 'clientalreadyinside';
    insert into JOR_FT_CLIENT_ENTER (ID, CLIENT_ID, DATE_TIME_IN, LOCK_KEY, EMPLOYEE_IN_ID)
        values (next value for GEN_JOR_FT_CLIENT_ENTER_ID, :CLIENT_ID, current_timestamp, nullif(trim(:KNUM), ''),
                :EMPL_ID);
end^

/* RESULT 1 when the client inside has stayed beyond the hours of the pack he came in
   on; LATE_INTERVAL is by how many seconds. */
create procedure Z$FT_IS_LATE_EXIT (CLIENT_ID bigint)
returns (RESULT smallint, LATE_INTERVAL integer)
as
declare variable DT_IN timestamp;
declare variable TIME_TO time;
declare variable UNTIL timestamp;
begin
    RESULT = 0;
    LATE_INTERVAL = 0;
    DT_IN = null;
    select first 1 E.DATE_TIME_IN from JOR_FT_CLIENT_ENTER E
     where E.CLIENT_ID = :CLIENT_ID and E.DATE_TIME_OUT is null
     order by E.ID desc
      into :DT_IN;
    if (DT_IN is null) then
    begin
        suspend;
        exit;
    end
    /* The latest end of the hours among the packs usable on the day of the entry. */
    select max(D.TIME_TO)
      from Z$JOR_FT_CLIENT_PACK_FILL_CB(:CLIENT_ID) C
      join JOR_FT_CLIENT_PACK P on P.ID = C.ID
      join DIC_FT_PACK_DT D on D.ID = P.PACK_PRICE_ID
     where C.IS_ACTIVE = 1
      into :TIME_TO;
    if (TIME_TO is not null) then
    begin
        UNTIL = dateadd(second, datediff(second, time '00:00:00', TIME_TO), cast(cast(DT_IN as date) as timestamp));
        if (current_timestamp > UNTIL) then
        begin
            RESULT = 1;
            LATE_INTERVAL = datediff(second, UNTIL, current_timestamp);
        end
    end
    suspend;
end^

/* The client leaves; LATE is the minutes he stayed too long. */
create procedure Z$JOR_FT_CLIENT_OUT (CLIENT_ID bigint, LATE integer, EMPL_ID bigint)
as
declare variable ENTER_ID bigint;
begin
    ENTER_ID = null;
    select first 1 E.ID from JOR_FT_CLIENT_ENTER E
     where E.CLIENT_ID = :CLIENT_ID and E.DATE_TIME_OUT is null and E.DATE_TIME_IN is not null
     order by E.ID desc
      into :ENTER_ID;
    if (ENTER_ID is null) then
        exception RAISE$ERROR 'clientnotinside';
    update JOR_FT_CLIENT_ENTER set DATE_TIME_OUT = current_timestamp, LATE = coalesce(:LATE, 0),
        EMPLOYEE_OUT_ID = :EMPL_ID
     where ID = :ENTER_ID;
end^

/* Prepaid service units whose time is over are written off. */
create procedure FT_WRITE_OFF_GOODS_BY_PACK_END (CLIENT_ID bigint)
as
begin
    update JOR_CLIENT_AVALIB_SERV set CNT = 0
     where CLIENT_ID = :CLIENT_ID and CNT > 0 and DATE_EXPIRE is not null and DATE_EXPIRE < current_date;
end^

/* A price-list row as a cheque line takes it; TAX_GROUP_ID is the line's code, the row
   itself, as every front line keeps it. */
create procedure GET_FROM_PRICE_BY_ID (ID bigint)
returns (GOODS_ID bigint, PRICE_LIST_GROUP_ID bigint, PRICE numeric(18, 4), SUBDIVISION_ID bigint,
    PRINT_SUBDIVISION_ID bigint, TAX_GROUP_ID bigint)
as
begin
    for select PL.GOODS_ID, PL.GRP_ID, G.SUBDIVISION_ID, coalesce(G.PRINT_SUBDIVISION_ID, G.SUBDIVISION_ID), PL.ID
          from DIC_PRICE_LIST PL
          left join DIC_PRICE_LIST_GRP G on G.ID = PL.GRP_ID
         where PL.ID = :ID
          into :GOODS_ID, :PRICE_LIST_GROUP_ID, :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :TAX_GROUP_ID do
    begin
        select PRICE from FRONT_PRICE_OF(:TAX_GROUP_ID) into :PRICE;
        suspend;
    end
end^

/* A new line of an open cheque. A line given without prices, not prepaid and without its
   price-list row (a visit marked at the fitness desk) is priced by the first price-list row
   of its goods in its subdivision's price list, or in any; a prepaid one stays at 0. A
   line at its list price takes the price the discount rules give the cheque's client. */
create or alter procedure Z$JOR_CHECKS_DT_I_F (USER_ID bigint, WORKSTATION_ID bigint, ID bigint, HD_ID bigint,
    GOODS_ID bigint, CNT numeric(18, 4), ORIGIN_PRICE numeric(18, 4), PRICE numeric(18, 4), SUBDIVISION_ID bigint,
    PRINT_SUBDIVISION_ID bigint, PRICE_GROUP_ID bigint, CODE bigint, IS_FROM_RESERV smallint,
    ROW_SUM numeric(18, 4), ADD_EMP_ID bigint, B_TB_ID bigint = null, B_ROUND_TO integer = null)
as
declare variable E varchar(100);
declare variable CLIENT bigint;
begin
    select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:HD_ID) into :E;
    if (E <> '') then
        exception RAISE$ERROR 'checkdeleted';
    execute procedure FRONT_DEMAND_CHEQUE_CHANGE(:HD_ID);
    if (coalesce(ORIGIN_PRICE, 0) = 0 and coalesce(PRICE, 0) = 0 and coalesce(IS_FROM_RESERV, 0) = 0
        and CODE is null) then
    begin
        select first 1 PL.ID, PL.GRP_ID
          from DIC_PRICE_LIST PL
          left join DIC_PRICE_LIST_GRP G on G.ID = PL.GRP_ID
         where PL.GOODS_ID = :GOODS_ID and coalesce(PL.IS_ACTIVE, 1) = 1
         order by iif(G.SUBDIVISION_ID = :SUBDIVISION_ID, 0, 1), PL.ID
          into :CODE, :PRICE_GROUP_ID;
        if (CODE is not null) then
        begin
            select PRICE from FRONT_PRICE_OF(:CODE) into :ORIGIN_PRICE;
            PRICE = ORIGIN_PRICE;
        end
    end
    ORIGIN_PRICE = coalesce(ORIGIN_PRICE, 0);
    PRICE = coalesce(PRICE, 0);
    if (ORIGIN_PRICE > 0 and PRICE = ORIGIN_PRICE and coalesce(IS_FROM_RESERV, 0) = 0 and B_TB_ID is null) then
    begin
        select CLIENT_ID from JOR_CHECKS where ID = :HD_ID into :CLIENT;
        select PRICE from FRONT_LINE_SALE_PRICE(:HD_ID, :CLIENT, :SUBDIVISION_ID, :PRICE_GROUP_ID, :GOODS_ID,
                                                :ORIGIN_PRICE, current_timestamp)
          into :PRICE;
    end
    insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM,
                               SUBDIVISION_ID, PRINT_SUBDIVISION_ID, PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE,
                               IS_FROM_RESERV, ADD_EMP_ID, B_TB_ID, B_ROUND_TO)
    values (:ID, :HD_ID, :GOODS_ID, :CNT, :ORIGIN_PRICE, :PRICE, round(:CNT * :ORIGIN_PRICE, 2),
            round(:CNT * :PRICE, 2), round(:CNT * :ORIGIN_PRICE, 2) - round(:CNT * :PRICE, 2),
            :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :PRICE_GROUP_ID, :CODE, :CODE, coalesce(:IS_FROM_RESERV, 0),
            :ADD_EMP_ID, :B_TB_ID, :B_ROUND_TO);
end^

/* A line taken off a cheque at the desk: a closed cheque refuses, and a visit the line
   carried is taken away with it (the sign-up is free to be marked again). */
create procedure FT_DESK_CHECK_LINE_D (ID bigint)
as
declare variable HD_ID bigint;
begin
    HD_ID = null;
    select HD_ID from JOR_CHECKS_DT where ID = :ID into :HD_ID;
    if (HD_ID is null) then
        exit;
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:HD_ID);
    delete from JOR_FT_VISIT where CHECK_DT_ID = :ID;
    delete from JOR_CHECKS_DT where ID = :ID;
end^

/* A cheque deleted at the desk takes the visits of its lines away first. */
create procedure FT_DESK_CHECK_D (ID bigint)
as
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:ID);
    delete from JOR_FT_VISIT V where exists(select 1 from JOR_CHECKS_DT D where D.ID = V.CHECK_DT_ID and D.HD_ID = :ID);
    execute procedure Z$JOR_CHECKS_D(:ID);
end^

set term ; ^
commit;

/* The visit desk's grids. */
delete from SYS_SQL where FORM_NAME = 'fFT_VISIT';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_VISIT', 'frTrain', 1,
'select DT.ID as DT_ID, S.ID, S.DATE_TIME, S.TIME_STOP, S.GOODS_ID, G.NAME as GOODS_NAME, E.CODE_NAME as TRAINER, iif(DT.VISIT_ID is null, 0, 1) as STATE_HID from JOR_FT_SCHEDULER_DT DT join JOR_FT_SCHEDULER S on S.ID = DT.HD_ID join JOR_FT_CLIENT_PACK CP on CP.ID = :CLIENT_PACK_ID left join DIC_GOODS G on G.ID = S.GOODS_ID left join DIC_EMPLOYEE E on E.ID = S.TRAINER_ID where DT.CLIENT_ID = :CLIENT_ID and S.DATE_TIME >= :DATE and S.DATE_TIME < dateadd(day, 1, cast(:DATE as date)) and (not exists(select 1 from DIC_FT_PACK_GOODS PG where PG.HD_ID = CP.PACK_PRICE_ID) or exists(select 1 from DIC_FT_PACK_GOODS PG where PG.HD_ID = CP.PACK_PRICE_ID and PG.GOODS_ID = S.GOODS_ID)) order by S.DATE_TIME, DT.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_VISIT', 'frClientAvalibServ', 1,
'select S.ID, S.GOODS_ID, G.NAME as GOODS_NAME, S.CNT, S.DATE_EXPIRE from JOR_CLIENT_AVALIB_SERV S left join DIC_GOODS G on G.ID = S.GOODS_ID where S.CLIENT_ID = :ID and S.CNT > 0 and (S.DATE_EXPIRE is null or S.DATE_EXPIRE >= current_date) order by G.NAME, S.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_VISIT', 'frJOR_CHECKS', 1,
'select C.ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.DOC_SUM, C.SUBDIVISION_ID, coalesce(C.IS_PRELIMINARY, 0) as IS_PRELIMINARY from JOR_CHECKS C where C.SHIFTS_ID = :ID and C.CLIENT_ID = :CLIENT_ID order by C.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_VISIT', 'frJOR_CHECKS', 4,
'execute procedure FT_DESK_CHECK_D(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_VISIT', 'frJOR_CHECKS', 5,
'select C.ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.DOC_SUM, C.SUBDIVISION_ID, coalesce(C.IS_PRELIMINARY, 0) as IS_PRELIMINARY from JOR_CHECKS C where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_VISIT', 'frJOR_CHECKS_DT', 1,
'select L.ID, L.HD_ID, L.GOODS_ID, L.GOODS_NAME, L.CNT, L.PRICE, L.ROW_SUM, L.IS_FROM_RESERV from Z$JOR_CHECKS_DT_S_F(:CURR_USER_ID, :CURR_WS_ID, :ID) L');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_VISIT', 'frJOR_CHECKS_DT', 4,
'execute procedure FT_DESK_CHECK_LINE_D(:OLD_ID)');
commit;
