/* Triggers of the core tables. */
set term ^ ;

create trigger SEC_USERS_BIU for SEC_USERS
active before insert or update position 0
as
begin
    new.LOGIN = trim(new.LOGIN);
    if (new.LOGIN = '') then
        exception RAISE$ERROR 'emptylogin';
    if ((inserting or new.LOGIN is distinct from old.LOGIN)
        and exists(select 1 from SEC_USERS where upper(LOGIN) = upper(new.LOGIN) and ID <> new.ID)) then
        exception RAISE$ERROR 'erUNQ_SEC_USERS_LOGIN[% ' || new.LOGIN || '%]';
end^

/* A session row records the database account of its attachment (SYS_CLR_SESSIONS). */
create trigger SYS_SESSIONS_BIU for SYS_SESSIONS
active before insert or update position 0
as
begin
    new.DB_USER = current_user;
end^

set term ; ^
commit;
