/* Login, passwords, sessions and workstations. AUTHORISE and CHANGE_PASSWORD stand in
   0511 beside the attempt counter and the session tokens they use. */
set term ^ ;

/* Outside text taken as bytes: the text when it is valid UTF-8 of at most MAX_CHARS
   characters without NUL, else null. Lets the pre-login procedures answer hostile input
   with their ordinary refusal instead of a conversion error. */
create function SYS_SAFE_TEXT (S varchar(32765) character set octets, MAX_CHARS integer)
returns varchar(1000) character set utf8
as
declare variable T varchar(1000) character set utf8;
begin
    if (S is null or position(ascii_char(0) in S) > 0) then
        return null;
    begin
        T = cast(S as varchar(1000) character set utf8);
        when any do
            return null;
    end
    if (char_length(T) > MAX_CHARS) then
        return null;
    return T;
end^


/* The user and workstation of this attachment's session row (0 when it has none). */
create procedure SYS_SESSION_USER
returns (USER_ID bigint, WS_ID bigint)
as
begin
    USER_ID = 0;
    WS_ID = 0;
    select USER_ID, WS_ID from SYS_SESSIONS where ID = current_connection into :USER_ID, :WS_ID;
    suspend;
end^

/* 1 when the user is an administrator himself or through one of his groups. */
create procedure IS_USER_ADMIN (USER_ID bigint)
returns (RESULT smallint)
as
begin
    RESULT = 0;
    if (exists(select 1 from SEC_USERS where ID = :USER_ID and IS_ADMIN = 1)
        or exists(select 1 from SEC_MEMBERSHIP m join SEC_GROUPS g on g.ID = m.GROUP_ID
                   where m.USER_ID = :USER_ID and g.IS_ADMIN = 1)) then
        RESULT = 1;
    suspend;
end^

/* True for the database's owner accounts (the creation command) and for a session of an
   administrator: the ones who may set passwords without knowing the old one. */
create procedure SYS_CALLER_IS_ADMIN
returns (RESULT smallint)
as
declare variable U bigint;
begin
    RESULT = 0;
    if (current_user = 'SYSDBA' or current_role = 'RDB$ADMIN'
        or current_user = (select trim(RDB$OWNER_NAME) from RDB$RELATIONS where RDB$RELATION_NAME = 'SEC_USERS')) then
        RESULT = 1;
    else
    begin
        select USER_ID from SYS_SESSION_USER into :U;
        if (U > 0) then
            select RESULT from IS_USER_ADMIN(:U) into :RESULT;
    end
    suspend;
end^

/* The form in which a password is compared: the MD5 digest as the programs send it.
   A code sent as typed (identification screen, login type 1 or 2) is digested here. */
create function SYS_PASSWORD_FORM (PASS varchar(1000), TYPE_ integer) returns varchar(1000)
as
begin
    if (PASS similar to '[0-9a-f]{32}' or TYPE_ not in (1, 2)) then
        return PASS;
    return TARVIK_MD5_HEX(PASS);
end^

/* Stores a new password (its MD5 digest) under a fresh salt. */
create procedure SYS_STORE_PASSWORD (USER_ID bigint, DIGEST varchar(100))
as
declare variable SALT varchar(32);
declare variable ITER integer = 20000;
begin
    if (DIGEST is null or not DIGEST similar to '[0-9a-f]{32}') then
        exception RAISE$ERROR 'wrongpasswordform';
    SALT = TARVIK_RANDOM_HEX(16);
    update or insert into SEC_USER_CREDENTIALS (USER_ID, PASS_SALT, PASS_ITERATIONS, PASS_HASH, LEGACY_HASH, CHANGED_AT)
        values (:USER_ID, :SALT, :ITER, TARVIK_PBKDF2(:DIGEST, :SALT, :ITER), null, current_timestamp)
        matching (USER_ID);
end^

/* 1 when DIGEST is the user's password in the current form (against PASS_HASH), or, for
   a user not yet converted, LEGACY is it in the legacy form (against LEGACY_HASH). */
create procedure SYS_CHECK_PASSWORD (USER_ID bigint, DIGEST varchar(1000), LEGACY varchar(1000))
returns (RESULT smallint)
as
declare variable SALT varchar(32);
declare variable ITER integer;
declare variable PH varchar(64);
declare variable LH varchar(64);
declare variable H varchar(64);
begin
    RESULT = 0;
    SALT = null;
    select PASS_SALT, PASS_ITERATIONS, PASS_HASH, LEGACY_HASH from SEC_USER_CREDENTIALS
     where USER_ID = :USER_ID into :SALT, :ITER, :PH, :LH;
    if (SALT is null) then
    begin
        /* Unknown user or no password: the same work as a check, so that the time of the
           answer does not tell which names exist. */
        H = TARVIK_PBKDF2(coalesce(DIGEST, ''), '00000000000000000000000000000000', 20000);
        suspend;
        exit;
    end
    if (PH is not null) then
        H = TARVIK_PBKDF2(coalesce(DIGEST, ''), SALT, ITER);
    else
        H = TARVIK_PBKDF2(coalesce(LEGACY, ''), SALT, ITER);
    if (H = coalesce(PH, LH)) then
        RESULT = 1;
    suspend;
end^

/* Sets a password without the old one: for administrators (the user editor) and for the
   creation command. */
create procedure SEC_SET_PASSWORD (USER_ID bigint, NEW_PWD varchar(100))
as
declare variable A smallint;
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (A = 0) then
        exception RAISE$ERROR 'nograntsforprocedure[% SEC_SET_PASSWORD%]';
    if (not exists(select 1 from SEC_USERS where ID = :USER_ID)) then
        exception RAISE$ERROR 'usernotfound';
    execute procedure SYS_STORE_PASSWORD(:USER_ID, :NEW_PWD);
end^

/* Takes over a password stored by an older installation in its legacy digest form; the
   user's first login converts it. */
create procedure SEC_SET_LEGACY_PASSWORD (USER_ID bigint, LEGACY_PWD varchar(100))
as
declare variable A smallint;
declare variable SALT varchar(32);
declare variable ITER integer = 20000;
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (A = 0) then
        exception RAISE$ERROR 'nograntsforprocedure[% SEC_SET_LEGACY_PASSWORD%]';
    if (coalesce(LEGACY_PWD, '') = '') then
        exception RAISE$ERROR 'wrongpasswordform';
    SALT = TARVIK_RANDOM_HEX(16);
    update or insert into SEC_USER_CREDENTIALS (USER_ID, PASS_SALT, PASS_ITERATIONS, PASS_HASH, LEGACY_HASH, CHANGED_AT)
        values (:USER_ID, :SALT, :ITER, null, TARVIK_PBKDF2(:LEGACY_PWD, :SALT, :ITER), current_timestamp)
        matching (USER_ID);
end^

/* Drops the session rows whose attachment has gone. The monitoring tables show an
   ordinary account only its own attachments, so an account judges only the rows written
   by its own attachments (DB_USER); the owner accounts judge all. WS_ID names the caller's
   workstation, whose row the caller rewrites next anyway. */
create procedure SYS_CLR_SESSIONS (WS_ID bigint)
as
declare variable ALL_ROWS smallint;
begin
    ALL_ROWS = iif(current_user = 'SYSDBA' or current_role = 'RDB$ADMIN', 1, 0);
    delete from SYS_SESSIONS s
     where (:ALL_ROWS = 1 or s.DB_USER = current_user)
       and s.ID <> current_connection
       and not exists(select 1 from MON$ATTACHMENTS a where a.MON$ATTACHMENT_ID = s.ID);
end^

create procedure SYS_DISCONNECT
as
begin
    delete from SYS_SESSIONS where ID = current_connection;
end^

/* Logout: remembers the user's menu mode for his next login and leaves the session row
   without a user. Only the session's own user is changed. */
create procedure SP_LOGOUT (USER_ID bigint, MENU_MODE_ID bigint)
as
begin
    update SEC_USERS set LAST_MENU_MODE_ID = :MENU_MODE_ID
     where ID = :USER_ID
       and ID = (select USER_ID from SYS_SESSIONS where ID = current_connection);
    update SYS_SESSIONS set USER_ID = 0 where ID = current_connection;
end^

/* The registered, active workstation of a machine identifier; no row when there is none. */
create procedure GET_WS_TYPE (HARD_ID varchar(32765) character set octets)
returns (ID bigint, WS_TYPE smallint)
as
declare variable H varchar(1000);
begin
    H = SYS_SAFE_TEXT(:HARD_ID, 100);
    for select ID, WS_TYPE from SEC_WORKSTATIONS where HARD_ID = :H and IS_ACTIVE = 1
         into :ID, :WS_TYPE do
        suspend;
end^

/* A workstation option: the workstation's own value, else the default one. */
create procedure SYS_WS_OPTION (WS_ID bigint, PARAM_NAME varchar(63))
returns (PARAM_VALUE varchar(1000))
as
begin
    PARAM_VALUE = null;
    select PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = :WS_ID and PARAM_NAME = :PARAM_NAME into :PARAM_VALUE;
    if (PARAM_VALUE is null) then
        select DEF_VALUE from SEC_WS_DEF_OPTIONS where NAME = :PARAM_NAME into :PARAM_VALUE;
    suspend;
end^

/* What the login needs before anyone logged in: the login type of the computer (the
   default options for a computer that is not registered). Always one row. */
create procedure GET_WS_BASIC_OPTIONS (HARD_ID varchar(32765) character set octets)
returns (WS_ID bigint, LOGIN_TYPE smallint)
as
declare variable V varchar(1000);
declare variable H varchar(1000);
begin
    WS_ID = null;
    H = SYS_SAFE_TEXT(:HARD_ID, 100);
    select ID from SEC_WORKSTATIONS where HARD_ID = :H and IS_ACTIVE = 1 into :WS_ID;
    select PARAM_VALUE from SYS_WS_OPTION(:WS_ID, 'LOGIN_TYPE') into :V;
    LOGIN_TYPE = iif(V similar to '[0-9]+', cast(V as smallint), 0);
    suspend;
end^

set term ; ^
commit;
