/* Money rights the procedures ask for hold for a direct statement of a working session
   too: a row that pays a cheque with the client's bonuses needs the front right
   CAN_BONUS; a cheque's pre-cheque (its print) is taken back only with the right to
   change it after the pre-cheque (after the print), which would otherwise open the frozen
   lines again; and a line of a pre-checked (printed) cheque is refused, which takes it
   off the bill, only with the right to refuse after the pre-cheque (after the print), as
   FRONT_SET_COOK_REFUSE asks. The session's user is asked, or the user confirming for him
   (SYS_SESSION_ACT_AS); administrators, the owner accounts and replication, which
   applies what was checked where it was written, pass. */
set term ^ ;
create procedure SYS_DEMAND_FRONT_RIGHT (RIGHT_NAME varchar(63))
as
declare variable A smallint;
declare variable U bigint;
declare variable R smallint;
begin
    if (current_role = 'R_REPL') then
        exit;
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) = 1) then
        exit;
    select USER_ID from SYS_SESSION_USER into :U;
    R = 0;
    if (exists(select 1 from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P on P.GROUP_ID = M.GROUP_ID
                where M.USER_ID = :U
                  and decode(:RIGHT_NAME, 'CAN_BONUS', P.CAN_BONUS,
                                          'CAN_MODIFY_AFTER_PREPRINT', P.CAN_MODIFY_AFTER_PREPRINT,
                                          'CAN_REFUSE_AFTER_PREPRINT', P.CAN_REFUSE_AFTER_PREPRINT,
                                          'CAN_REFUSE_AFTER_PRINT', P.CAN_REFUSE_AFTER_PRINT) = 1)) then
        R = 1;
    if (R = 0) then
        exception RAISE$ERROR 'nograntsforprocedure[% ' || coalesce(RIGHT_NAME, '') || '%]';
end^

create trigger JOR_BONUS_DT_PAY_GUARD for JOR_BONUS_DT active before insert or update position 10
as
begin
    if (new.DOC_ID is not null or new.HT_CHECK_ID is not null or new.FT_CHECK_ID is not null
        or (updating and (old.DOC_ID is not null or old.HT_CHECK_ID is not null or old.FT_CHECK_ID is not null))) then
        execute procedure SYS_DEMAND_FRONT_RIGHT('CAN_BONUS');
end^

create trigger JOR_CHECKS_PRINT_MARK_GUARD for JOR_CHECKS active before update position 10
as
begin
    if (old.PREPRINT_TIME is not null and new.PREPRINT_TIME is null) then
        execute procedure SYS_DEMAND_FRONT_RIGHT('CAN_MODIFY_AFTER_PREPRINT');
    if (old.PRINT_TIME is not null and new.PRINT_TIME is null) then
        execute procedure SYS_DEMAND_FRONT_RIGHT('CAN_REFUSE_AFTER_PRINT');
end^
create trigger JOR_CHECKS_DT_REFUSE_GUARD for JOR_CHECKS_DT active before update position 10
as
declare variable PRE timestamp;
declare variable PRN timestamp;
begin
    if (old.REFUSE_TIME is null and new.REFUSE_TIME is not null) then
    begin
        select PREPRINT_TIME, PRINT_TIME from JOR_CHECKS where ID = new.HD_ID into :PRE, :PRN;
        if (PRE is not null) then
            execute procedure SYS_DEMAND_FRONT_RIGHT('CAN_REFUSE_AFTER_PREPRINT');
        if (PRN is not null) then
            execute procedure SYS_DEMAND_FRONT_RIGHT('CAN_REFUSE_AFTER_PRINT');
    end
end^
set term ; ^
commit;
