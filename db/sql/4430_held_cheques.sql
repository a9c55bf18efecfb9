/* Held cheques: open cheques left without an open shift (their shift closed, or none),
   which wait until the front administrator puts them into the open shift of their
   subdivision again (IS_SHIFT 1) or takes them out of it (IS_SHIFT 0). */
alter table JOR_CHECKS add HOLD_SHIFT_ID D_ID;
commit;

set term ^ ;

/* The held cheques a user sees: an administrator every one, others their employee's;
   IN_IS_SHIFT 0 those without an open shift, 1 those put into one, 2 all. */
create procedure FRONT_HOLDED_CHECKS_S (USER_ID bigint, EMPLOYEE_ID bigint, IN_IS_SHIFT smallint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, DOC_SUM numeric(18, 2), TABLE_NAME varchar(250),
    WAITER varchar(250), SHIFT_NUM varchar(50), SUBDIVISION_NAME varchar(250), IS_SHIFT smallint)
as
declare variable ADMIN_ smallint;
declare variable OPEN_ smallint;
begin
    ADMIN_ = iif(exists(select 1 from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P on P.GROUP_ID = M.GROUP_ID
                         where M.USER_ID = :USER_ID and P.IS_FRONT_ADMIN = 1), 1, 0);
    for select C.ID, C.NUM, C.DATE_TIME, C.DOC_SUM, T.NAME, E.CODE_NAME, S.NUM, D.NAME,
               iif(S.ID is not null and S.DT_STOP is null, 1, 0)
          from JOR_CHECKS C
          left join JOR_SHIFTS S on S.ID = C.SHIFTS_ID
          left join DIC_TABLES T on T.ID = C.TABLE_ID
          left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
          left join DIC_SUBDIVISION D on D.ID = C.SUBDIVISION_ID
         where C.DOC_STATE = 0
           and (C.HOLD_SHIFT_ID is not null or S.ID is null or S.DT_STOP is not null)
           and (:ADMIN_ = 1 or C.EMPLOYEE_ID = :EMPLOYEE_ID)
         order by C.DATE_TIME, C.ID
          into :ID, :NUM, :DATE_TIME, :DOC_SUM, :TABLE_NAME, :WAITER, :SHIFT_NUM, :SUBDIVISION_NAME, :OPEN_ do
    begin
        IS_SHIFT = OPEN_;
        if (coalesce(IN_IS_SHIFT, 2) = 2 or IN_IS_SHIFT = OPEN_) then
            suspend;
    end
end^

/* Switches a held cheque's flag: into the open shift of its subdivision (its own shift
   remembered), or back to the shift it was held in. */
create procedure FRONT_HOLDED_CHECKS_U (ID bigint, CURR_IS_SHIFT smallint)
as
declare variable SUBDIV bigint;
declare variable OPEN_SHIFT bigint;
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:ID);
    if (CURR_IS_SHIFT = 1) then
        update JOR_CHECKS set SHIFTS_ID = nullif(HOLD_SHIFT_ID, 0) where ID = :ID and HOLD_SHIFT_ID is not null;
    else
    begin
        select SUBDIVISION_ID from JOR_CHECKS where ID = :ID into :SUBDIV;
        OPEN_SHIFT = null;
        select first 1 S.ID from JOR_SHIFTS S where S.SUBDIVISION_ID = :SUBDIV and S.DT_STOP is null
         order by S.DT_START desc into :OPEN_SHIFT;
        if (OPEN_SHIFT is null) then
            exception RAISE$ERROR 'noopenedshifts';
        update JOR_CHECKS set HOLD_SHIFT_ID = coalesce(HOLD_SHIFT_ID, SHIFTS_ID, 0), SHIFTS_ID = :OPEN_SHIFT
         where ID = :ID;
    end
end^

set term ; ^
commit;
