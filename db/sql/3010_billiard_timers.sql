/* Time billing of table lines (billiard tables, rooms, places): a line with a table
   (B_TB_ID) counts B_ROUND_TO units an hour (3600 seconds, 60 minutes, 1 hours) at the
   hour price of its PRICE; its timers in JOR_CHECKS_TIMERS give the time.

   The rules, in the order they apply:
   1. The time of a line is the sum of its plain timers, each from ON_TIME to OFF_TIME (to
      now while it runs).
   2. Units = the time divided by the unit (3600 / B_ROUND_TO seconds), a started unit
      counting whole; with the price group's TIMER_ROUND_CNT above 0, a started session
      is billed at least that many units.
   3. A package of the cheque's client (prepaid hours of the line's goods in
      JOR_CLIENT_AVALIB_SERV, not expired) covers the first units: they stay on the line
      as its discount, the rest is charged. When the timer stops, the covered hours are
      taken from the package.
   4. A count-down is bought for a count of units or a sum (whole units that the sum
      pays); ended early, it is billed as rule 2 gives for the time it ran.
   SUM_ = round(PRICE * charged units / B_ROUND_TO, 2), ORIG_SUM the same for all units. */
alter table JOR_CHECKS_TIMERS add PAUSE_TIME timestamp;
commit;

/* The clients' prepaid service units (the packages of rule 3), as the client card keeps them. */
set term ^ ;
execute block as
begin
    if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'JOR_CLIENT_AVALIB_SERV')) then
        execute statement 'create table JOR_CLIENT_AVALIB_SERV (ID D_ID not null constraint PK_JOR_CLIENT_AVALIB_SERV '
                          || 'primary key, CLIENT_ID D_ID not null, GOODS_ID D_ID not null, CNT D_QTY default 0, '
                          || 'DATE_EXPIRE date)';
    if (not exists (select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_JOR_CLIENT_AVALIB_SERV_ID')) then
        execute statement 'create generator GEN_JOR_CLIENT_AVALIB_SERV_ID';
end^
set term ; ^
commit;

set term ^ ;

/* The units rule 2 gives for SECS seconds of a line that counts ROUND_TO units an hour. */
create procedure BILLARD_UNITS (SECS numeric(18, 4), ROUND_TO integer, MIN_UNITS integer)
returns (UNITS integer)
as
declare variable UNIT_SECS numeric(18, 4);
begin
    UNITS = 0;
    if (coalesce(ROUND_TO, 0) > 0 and coalesce(SECS, 0) > 0) then
    begin
        UNIT_SECS = 3600.0 / ROUND_TO;
        UNITS = ceiling(SECS / UNIT_SECS);
        if (coalesce(MIN_UNITS, 0) > UNITS) then
            UNITS = MIN_UNITS;
    end
    suspend;
end^

/* Bills one time line from its timers (rules 1-3); with TAKE_PACKAGE the covered hours
   leave the client's package. */
create procedure BILLARD_BILL_LINE (DT_ID bigint, TAKE_PACKAGE smallint)
as
declare variable SECS numeric(18, 4);
declare variable ROUND_TO integer;
declare variable MIN_UNITS integer;
declare variable PRICE numeric(18, 4);
declare variable GOODS bigint;
declare variable CLIENT bigint;
declare variable UNITS integer;
declare variable FREE_UNITS integer;
declare variable PACK bigint;
declare variable PACK_HOURS numeric(18, 4);
declare variable COUNT_DOWN smallint;
declare variable GRP bigint;
begin
    select D.B_ROUND_TO, D.PRICE_GROUP_ID, D.PRICE, D.GOODS_ID, C.CLIENT_ID
      from JOR_CHECKS_DT D join JOR_CHECKS C on C.ID = D.HD_ID
     where D.ID = :DT_ID
      into :ROUND_TO, :GRP, :PRICE, :GOODS, :CLIENT;
    if (coalesce(ROUND_TO, 0) <= 0) then
        exit;
    /* The group's minimum comes with the price-list catalogue, made after this script. */
    MIN_UNITS = 0;
    if (GRP is not null) then
        execute statement ('select coalesce(TIMER_ROUND_CNT, 0) from DIC_PRICE_LIST_GRP where ID = ?') (:GRP)
            into :MIN_UNITS;
    MIN_UNITS = coalesce(MIN_UNITS, 0);
    select coalesce(sum(datediff(millisecond from T.ON_TIME to
                    iif(T.OFF_TIME is null or T.OFF_TIME > current_timestamp, current_timestamp, T.OFF_TIME))) / 1000.0, 0),
           max(coalesce(T.IS_COUNT_DOWN, 0))
      from JOR_CHECKS_TIMERS T where T.CHECK_DT_ID = :DT_ID
      into :SECS, :COUNT_DOWN;
    select UNITS from BILLARD_UNITS(:SECS, :ROUND_TO, :MIN_UNITS) into :UNITS;
    FREE_UNITS = 0;
    PACK = null;
    PACK_HOURS = 0;
    if (CLIENT is not null) then
        select first 1 S.ID, S.CNT from JOR_CLIENT_AVALIB_SERV S
         where S.CLIENT_ID = :CLIENT and S.GOODS_ID = :GOODS and S.CNT > 0
           and (S.DATE_EXPIRE is null or S.DATE_EXPIRE >= current_date)
         order by S.DATE_EXPIRE nulls last, S.ID
          into :PACK, :PACK_HOURS;
    if (PACK is not null) then
    begin
        FREE_UNITS = floor(PACK_HOURS * ROUND_TO);
        if (FREE_UNITS > UNITS) then
            FREE_UNITS = UNITS;
    end
    update JOR_CHECKS_DT set CNT = :UNITS,
           ORIG_SUM = round(ORIG_PRICE * :UNITS / :ROUND_TO, 2),
           SUM_ = round(PRICE * (:UNITS - :FREE_UNITS) / :ROUND_TO, 2),
           DISCOUNT_SUM = round(ORIG_PRICE * :UNITS / :ROUND_TO, 2) - round(PRICE * (:UNITS - :FREE_UNITS) / :ROUND_TO, 2)
     where ID = :DT_ID;
    if (coalesce(TAKE_PACKAGE, 0) = 1 and PACK is not null and FREE_UNITS > 0) then
        update JOR_CLIENT_AVALIB_SERV set CNT = CNT - (:FREE_UNITS * 1.0 / :ROUND_TO) where ID = :PACK;
end^

/* The line of the cheque that bills the table (the last one). */
create procedure BILLARD_LINE_OF (CHECK_ID bigint, TABLE_ID bigint, PRICE_GROUP_ID bigint)
returns (DT_ID bigint)
as
begin
    DT_ID = null;
    select first 1 D.ID from JOR_CHECKS_DT D
     where D.HD_ID = :CHECK_ID and D.B_TB_ID = :TABLE_ID and D.REFUSE_TIME is null
       and (:PRICE_GROUP_ID is null or D.PRICE_GROUP_ID = :PRICE_GROUP_ID)
     order by D.ID desc
      into :DT_ID;
    suspend;
end^

/* Starts the timer of the table's line; a line whose timer runs keeps it. */
create procedure START_BILLARD (CHECK_ID bigint, TABLE_ID bigint)
as
declare variable DT bigint;
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    select DT_ID from BILLARD_LINE_OF(:CHECK_ID, :TABLE_ID, null) into :DT;
    if (DT is null) then
        exception RAISE$ERROR 'billardlinenotfound';
    if (exists(select 1 from JOR_CHECKS_TIMERS where CHECK_DT_ID = :DT and OFF_TIME is null)) then
        exit;
    insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME, OFF_TIME, IS_COUNT_DOWN, WAS_STOPED, COUNT_DOWN_PAUSE)
    values (gen_id(GEN_JOR_CHECKS_TIMERS_ID, 1), :DT, current_timestamp, null, 0, 0, 0);
end^

/* Bills the table's line as it stands; with STOP_ 1 its running timer stops first and
   the package hours it used are taken. */
create procedure RECALC_BILLARD (CHECK_ID bigint, TABLE_ID bigint, PRICE_GROUP_ID bigint, STOP_ smallint = 0)
as
declare variable DT bigint;
begin
    select DT_ID from BILLARD_LINE_OF(:CHECK_ID, :TABLE_ID, :PRICE_GROUP_ID) into :DT;
    if (DT is null) then
        exit;
    if (coalesce(STOP_, 0) = 1) then
        update JOR_CHECKS_TIMERS set OFF_TIME = current_timestamp
         where CHECK_DT_ID = :DT and OFF_TIME is null and coalesce(IS_COUNT_DOWN, 0) = 0;
    execute procedure BILLARD_BILL_LINE(:DT, :STOP_);
end^

/* A count-down on the table's line: MODE_ 0 for CNT_OR_SUM units, 1 for the whole units
   that the sum CNT_OR_SUM pays. Zero for both ends the running count-down now, billed for
   the time it ran. */
create procedure START_DOWN_BILLARD (CHECK_ID bigint, TABLE_ID bigint, PRICE_GROUP_ID bigint, MODE_ smallint,
    CNT_OR_SUM numeric(18, 4))
as
declare variable DT bigint;
declare variable ROUND_TO integer;
declare variable PRICE numeric(18, 4);
declare variable UNITS integer;
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    select DT_ID from BILLARD_LINE_OF(:CHECK_ID, :TABLE_ID, :PRICE_GROUP_ID) into :DT;
    if (DT is null) then
        exception RAISE$ERROR 'billardlinenotfound';
    if (coalesce(MODE_, 0) = 0 and coalesce(CNT_OR_SUM, 0) = 0) then
    begin
        update JOR_CHECKS_TIMERS set OFF_TIME = current_timestamp, COUNT_DOWN_PAUSE = 0, PAUSE_TIME = null
         where CHECK_DT_ID = :DT and IS_COUNT_DOWN = 1
           and (OFF_TIME > current_timestamp or COUNT_DOWN_PAUSE = 1);
        execute procedure BILLARD_BILL_LINE(:DT, 1);
        exit;
    end
    select B_ROUND_TO, PRICE from JOR_CHECKS_DT where ID = :DT into :ROUND_TO, :PRICE;
    if (coalesce(ROUND_TO, 0) <= 0 or coalesce(CNT_OR_SUM, 0) <= 0) then
        exception RAISE$ERROR 'billardlinenotfound';
    if (MODE_ = 1) then
    begin
        if (coalesce(PRICE, 0) <= 0) then
            exception RAISE$ERROR 'billardlinenotfound';
        UNITS = floor(CNT_OR_SUM * ROUND_TO / PRICE);
    end
    else
        UNITS = floor(CNT_OR_SUM);
    if (UNITS <= 0) then
        exit;
    insert into JOR_CHECKS_TIMERS (ID, CHECK_DT_ID, ON_TIME, OFF_TIME, IS_COUNT_DOWN, WAS_STOPED, COUNT_DOWN_PAUSE)
    values (gen_id(GEN_JOR_CHECKS_TIMERS_ID, 1), :DT, current_timestamp,
            dateadd(cast(:UNITS * 3600000.0 / :ROUND_TO as bigint) millisecond to current_timestamp), 1, 0, 0);
    update JOR_CHECKS_DT set CNT = :UNITS, ORIG_SUM = round(ORIG_PRICE * :UNITS / :ROUND_TO, 2),
           SUM_ = round(PRICE * :UNITS / :ROUND_TO, 2),
           DISCOUNT_SUM = round(ORIG_PRICE * :UNITS / :ROUND_TO, 2) - round(PRICE * :UNITS / :ROUND_TO, 2)
     where ID = :DT;
end^

/* FLAG 0 pauses the table's running count-down, 1 resumes it: its end moves on by the
   time it was paused. */
create procedure START_DOWN_BILLARD_PAUSE (CHECK_ID bigint, TABLE_ID bigint, PRICE_GROUP_ID bigint, FLAG smallint)
as
declare variable DT bigint;
begin
    select DT_ID from BILLARD_LINE_OF(:CHECK_ID, :TABLE_ID, :PRICE_GROUP_ID) into :DT;
    if (DT is null) then
        exit;
    if (coalesce(FLAG, 0) = 0) then
        update JOR_CHECKS_TIMERS set COUNT_DOWN_PAUSE = 1, PAUSE_TIME = current_timestamp
         where CHECK_DT_ID = :DT and IS_COUNT_DOWN = 1 and OFF_TIME > current_timestamp
           and COUNT_DOWN_PAUSE is distinct from 1;
    else
        update JOR_CHECKS_TIMERS
           set OFF_TIME = dateadd(datediff(millisecond from PAUSE_TIME to current_timestamp) millisecond to OFF_TIME),
               COUNT_DOWN_PAUSE = 0, PAUSE_TIME = null
         where CHECK_DT_ID = :DT and IS_COUNT_DOWN = 1 and COUNT_DOWN_PAUSE = 1;
end^

/* The finished count-downs of the workstation's tables not yet marked stopped: the
   table, its price-list row (FISCAL_CODE) and whether its light goes off (no other timer
   runs on the table). */
create procedure FRONT_GET_STOPED_BILLARD (WS_ID bigint)
returns (B_TB_ID bigint, FISCAL_CODE bigint, NEED_STOP_TABLE smallint)
as
begin
    for select distinct D.B_TB_ID, D.FISCAL_CODE
          from JOR_CHECKS_TIMERS T join JOR_CHECKS_DT D on D.ID = T.CHECK_DT_ID
         where T.IS_COUNT_DOWN = 1 and T.OFF_TIME < current_timestamp
           and T.WAS_STOPED is distinct from 1 and T.COUNT_DOWN_PAUSE is distinct from 1
           and exists(select 1 from CFG_BILLARD_ASSIGN A join CFG_BILLARD_DEVICES B on B.ID = A.DEVICE_ID
                       where A.TABLE_ID = D.B_TB_ID and B.WS_ID = :WS_ID)
          into :B_TB_ID, :FISCAL_CODE do
    begin
        NEED_STOP_TABLE = iif(exists(select 1 from JOR_CHECKS_TIMERS T2 join JOR_CHECKS_DT D2 on D2.ID = T2.CHECK_DT_ID
                                      where D2.B_TB_ID = :B_TB_ID
                                        and (T2.OFF_TIME is null or T2.OFF_TIME > current_timestamp)), 0, 1);
        suspend;
    end
end^

/* The time a line's count-down has left, as a fraction of a day (0 when none). */
create procedure GET_LEFT_BILLARD_TIME (DT_ID bigint)
returns (CNT double precision)
as
declare variable LEFT_MS bigint;
begin
    LEFT_MS = null;
    select max(datediff(millisecond from iif(T.COUNT_DOWN_PAUSE = 1, T.PAUSE_TIME, current_timestamp) to T.OFF_TIME))
      from JOR_CHECKS_TIMERS T
     where T.CHECK_DT_ID = :DT_ID and T.IS_COUNT_DOWN = 1 and T.WAS_STOPED is distinct from 1
      into :LEFT_MS;
    CNT = iif(coalesce(LEFT_MS, 0) > 0, LEFT_MS / 86400000.0, 0);
    suspend;
end^

/* The table lines of a cheque whose plain timer runs: billed again on each refresh. */
create procedure FRONT_GET_BILLARD_DT_RECALC (CHECK_ID bigint)
returns (B_TB_ID bigint, PRICE_GROUP_ID bigint)
as
begin
    for select distinct D.B_TB_ID, D.PRICE_GROUP_ID
          from JOR_CHECKS_DT D join JOR_CHECKS_TIMERS T on T.CHECK_DT_ID = D.ID
         where D.HD_ID = :CHECK_ID and D.B_TB_ID is not null and T.OFF_TIME is null
           and coalesce(T.IS_COUNT_DOWN, 0) = 0
          into :B_TB_ID, :PRICE_GROUP_ID do
        suspend;
end^

set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'billardlinenotfound', 'У чеку немає позиції цього стола');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'billardlinenotfound', 'The cheque has no line of this table');
commit;
