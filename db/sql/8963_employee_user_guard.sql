/* An employee's user is the account his card code or PIN logs in as, so linking an
   employee to a user hands that user's session to whoever holds the employee's code. Only
   an administrator's session (or the database's owner accounts) links or relinks one;
   replication applies what was checked where it was written. */
set term ^ ;
create trigger DIC_EMPLOYEE_USER_GUARD for DIC_EMPLOYEE active before insert or update position 0
as
declare variable A smallint;
begin
    if ((inserting and new.USER_ID is null) or (updating and new.USER_ID is not distinct from old.USER_ID)
        or current_role = 'R_REPL') then
        exit;
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) <> 1) then
        exception RAISE$ERROR 'nograntsforprocedure[% DIC_EMPLOYEE.USER_ID%]';
end^
set term ; ^
commit;
