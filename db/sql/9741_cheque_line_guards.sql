/* A cheque whose pre-cheque (or cheque) is out keeps its bill: a line added, taken away,
   moved to another cheque, or changed in its goods, count or price needs the front right
   CAN_MODIFY_AFTER_PREPRINT (CAN_REFUSE_AFTER_PRINT once the cheque is printed), whether
   the change comes from a procedure of the program or from a working session's own
   statement; so is the deletion of the whole cheque. The user asked is the session's or the one confirming for him
   (SYS_SESSION_ACT_AS); administrators, the owner accounts and replication pass
   (SYS_DEMAND_FRONT_RIGHT).

   The one change of a frozen line that needs no right is the bill of a table that was
   already running when the pre-cheque went out: the count of a time line (B_TB_ID) may
   become what its timers give at this moment. The timers themselves are guarded so
   that they cannot be made to give another count: on a pre-checked cheque a timer is
   added, removed, started earlier or ended in the past only with the same right; it may
   be stopped now, and a paused count-down may go on. */
set term ^ ;

create procedure FRONT_DEMAND_FROZEN_CHEQUE (CHECK_ID bigint)
as
declare variable PRE timestamp;
declare variable PRN timestamp;
begin
    if (CHECK_ID is null) then
        exit;
    select PREPRINT_TIME, PRINT_TIME from JOR_CHECKS where ID = :CHECK_ID into :PRE, :PRN;
    if (PRE is not null) then
        execute procedure SYS_DEMAND_FRONT_RIGHT('CAN_MODIFY_AFTER_PREPRINT');
    if (PRN is not null) then
        execute procedure SYS_DEMAND_FRONT_RIGHT('CAN_REFUSE_AFTER_PRINT');
end^

/* The units the timers of a time line give now (rules 1 and 2 of the time billing). */
create procedure BILLARD_TIMED_UNITS (DT_ID bigint)
returns (UNITS integer)
as
declare variable SECS numeric(18, 4);
declare variable ROUND_TO integer;
declare variable MIN_UNITS integer;
declare variable GRP bigint;
begin
    UNITS = null;
    select B_ROUND_TO, PRICE_GROUP_ID from JOR_CHECKS_DT where ID = :DT_ID into :ROUND_TO, :GRP;
    if (coalesce(ROUND_TO, 0) <= 0) then
    begin
        suspend;
        exit;
    end
    MIN_UNITS = 0;
    if (GRP is not null) then
        select coalesce(TIMER_ROUND_CNT, 0) from DIC_PRICE_LIST_GRP where ID = :GRP into :MIN_UNITS;
    select coalesce(sum(datediff(millisecond from T.ON_TIME to
                    iif(T.OFF_TIME is null or T.OFF_TIME > current_timestamp, current_timestamp, T.OFF_TIME))) / 1000.0, 0)
      from JOR_CHECKS_TIMERS T where T.CHECK_DT_ID = :DT_ID
      into :SECS;
    select UNITS from BILLARD_UNITS(:SECS, :ROUND_TO, coalesce(:MIN_UNITS, 0)) into :UNITS;
    suspend;
end^

create trigger JOR_CHECKS_DT_FROZEN_GUARD for JOR_CHECKS_DT active before insert or update or delete position 11
as
declare variable TIMED integer;
begin
    if (inserting) then
        execute procedure FRONT_DEMAND_FROZEN_CHEQUE(new.HD_ID);
    else if (deleting) then
        execute procedure FRONT_DEMAND_FROZEN_CHEQUE(old.HD_ID);
    else if (new.HD_ID is distinct from old.HD_ID) then
    begin
        execute procedure FRONT_DEMAND_FROZEN_CHEQUE(old.HD_ID);
        execute procedure FRONT_DEMAND_FROZEN_CHEQUE(new.HD_ID);
    end
    else if (new.GOODS_ID is distinct from old.GOODS_ID or new.PRICE is distinct from old.PRICE) then
        execute procedure FRONT_DEMAND_FROZEN_CHEQUE(new.HD_ID);
    else if (new.CNT is distinct from old.CNT) then
    begin
        TIMED = null;
        if (new.B_TB_ID is not null and new.B_ROUND_TO is not distinct from old.B_ROUND_TO) then
            select UNITS from BILLARD_TIMED_UNITS(new.ID) into :TIMED;
        if (TIMED is null or new.CNT is distinct from TIMED) then
            execute procedure FRONT_DEMAND_FROZEN_CHEQUE(new.HD_ID);
    end
end^

/* The whole bill goes with its cheque: a pre-checked (printed) cheque is deleted only
   with the same right. */
create trigger JOR_CHECKS_FROZEN_DELETE_GUARD for JOR_CHECKS active before delete position 11
as
begin
    if (old.PREPRINT_TIME is not null) then
        execute procedure SYS_DEMAND_FRONT_RIGHT('CAN_MODIFY_AFTER_PREPRINT');
    if (old.PRINT_TIME is not null) then
        execute procedure SYS_DEMAND_FRONT_RIGHT('CAN_REFUSE_AFTER_PRINT');
end^

create trigger JOR_CHECKS_TIMERS_FROZEN_GUARD for JOR_CHECKS_TIMERS active before insert or update or delete position 11
as
declare variable HD bigint;
begin
    HD = null;
    if (deleting) then
        select HD_ID from JOR_CHECKS_DT where ID = old.CHECK_DT_ID into :HD;
    else
        select HD_ID from JOR_CHECKS_DT where ID = new.CHECK_DT_ID into :HD;
    if (inserting or deleting) then
        execute procedure FRONT_DEMAND_FROZEN_CHEQUE(:HD);
    else if (new.CHECK_DT_ID is distinct from old.CHECK_DT_ID or new.ON_TIME is distinct from old.ON_TIME
             or new.IS_COUNT_DOWN is distinct from old.IS_COUNT_DOWN) then
    begin
        select HD_ID from JOR_CHECKS_DT where ID = old.CHECK_DT_ID into :HD;
        execute procedure FRONT_DEMAND_FROZEN_CHEQUE(:HD);
        select HD_ID from JOR_CHECKS_DT where ID = new.CHECK_DT_ID into :HD;
        execute procedure FRONT_DEMAND_FROZEN_CHEQUE(:HD);
    end
    else if (new.OFF_TIME is distinct from old.OFF_TIME) then
    begin
        /* Stopped now, or a paused count-down going on later: the time played stands. */
        if (not (new.OFF_TIME >= current_timestamp
                 and (old.OFF_TIME is null or old.OFF_TIME > current_timestamp
                      or (old.COUNT_DOWN_PAUSE = 1 and new.COUNT_DOWN_PAUSE = 0 and new.OFF_TIME >= old.OFF_TIME)))) then
            execute procedure FRONT_DEMAND_FROZEN_CHEQUE(:HD);
    end
end^

set term ; ^
commit;
