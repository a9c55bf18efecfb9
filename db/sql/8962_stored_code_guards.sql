/* Stored code that runs in other users' sessions: the statements of the user functions,
   exports, imports and report cubes with their parameter rows (whose default sources and
   lookups are statements too), the report bodies, and the fiscal devices the fronts
   print to. A statement or report stored by one user runs with the rights of the session
   that runs it, so whoever may store one may act as every user who runs it. Every write of
   these rows, by any window or program, passes the guard of its table here: the
   administrators of the session (and the database's owner accounts) store code; the
   fiscal device rows follow the data rights of their window; replication applies what
   was checked where it was written. */
set term ^ ;

/* Refuses the caller unless he may change TABLE_NAME's stored code. ACT (I, U, D) names
   the data right that also allows it, null when only administrators may. */
create procedure SYS_DEMAND_CODE_WRITER (TABLE_NAME varchar(63), ACT varchar(10))
as
declare variable A smallint;
begin
    if (current_role = 'R_REPL') then
        exit;
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) = 1) then
        exit;
    if (ACT = 'I') then
        execute procedure CAN_INSERT(null, :TABLE_NAME, null);
    else if (ACT = 'U') then
        execute procedure CAN_UPDATE(null, :TABLE_NAME, null);
    else if (ACT = 'D') then
        execute procedure CAN_DELETE(null, :TABLE_NAME, null);
    else
        exception RAISE$ERROR 'nograntsforprocedure[% ' || coalesce(TABLE_NAME, '') || '%]';
end^

create trigger USER_FUNCTIONS_GUARD for USER_FUNCTIONS active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('USER_FUNCTIONS', null);
end^

create trigger USER_FUNCTIONS_PARAMETERS_GUARD for USER_FUNCTIONS_PARAMETERS
active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('USER_FUNCTIONS_PARAMETERS', null);
end^

create trigger USER_EXPORT_EX_GUARD for USER_EXPORT_EX active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('USER_EXPORT_EX', null);
end^

create trigger USER_EXPORT_EX_PARAMS_GUARD for USER_EXPORT_EX_PARAMS active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('USER_EXPORT_EX_PARAMS', null);
end^

create trigger USER_IMPORT_GUARD for USER_IMPORT active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('USER_IMPORT', null);
end^

create trigger USER_IMPORT_PARAMS_GUARD for USER_IMPORT_PARAMS active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('USER_IMPORT_PARAMS', null);
end^

create trigger USER_EXPORT_GUARD for USER_EXPORT active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('USER_EXPORT', null);
end^

create trigger USER_EXPORT_PARAMS_GUARD for USER_EXPORT_PARAMS active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('USER_EXPORT_PARAMS', null);
end^

/* A cube's pivot layout is saved by whoever closes its window; its statement and its
   print templates are code. */
create trigger FAST_CUBE_GUARD for FAST_CUBE active before insert or update or delete position 0
as
begin
    if (updating and new.ID = old.ID and new.NAME is not distinct from old.NAME
        and new.SQL is not distinct from old.SQL and new.FORM_NAME_ID is not distinct from old.FORM_NAME_ID
        and new.REP_TEMPL is not distinct from old.REP_TEMPL
        and new.REP_CHART_TEMPL is not distinct from old.REP_CHART_TEMPL) then
        exit;
    execute procedure SYS_DEMAND_CODE_WRITER('FAST_CUBE', null);
end^

create trigger FAST_CUBE_PARAMS_GUARD for FAST_CUBE_PARAMS active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('FAST_CUBE_PARAMS', null);
end^

/* The catalogue's ordinary rows keep their data rights for the name, group and form; a
   body, the system mark and every change of a system report are the administrators'. */
create trigger REP_REPORTS_GUARD for REP_REPORTS active before insert or update or delete position 0
as
begin
    if ((inserting and new.BODY is null and coalesce(new.IS_SYSTEM, 0) = 0)
        or (updating and coalesce(old.IS_SYSTEM, 0) = 0 and coalesce(new.IS_SYSTEM, 0) = 0
            and new.BODY is not distinct from old.BODY)
        or (deleting and coalesce(old.IS_SYSTEM, 0) = 0)) then
        exit;
    execute procedure SYS_DEMAND_CODE_WRITER('REP_REPORTS', null);
end^

/* The devices (their addresses, accounts and report passwords) by the data rights of the
   fiscal devices window. */
create trigger CFG_FISCALS_GUARD for CFG_FISCALS active before insert or update or delete position 0
as
begin
    execute procedure SYS_DEMAND_CODE_WRITER('CFG_FISCALS', iif(inserting, 'I', iif(updating, 'U', 'D')));
end^
set term ; ^
commit;
