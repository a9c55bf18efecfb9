/* What makes a login hard to guess and a session impossible to forge.

   A session row in SYS_SESSIONS is written only through stored code: AUTHORISE, when
   every check passed, issues a one-time token; the working connection spends it in
   SYS_SESSION_REGISTER, which binds the row to its own attachment. Every credential
   check (a name and password, a card code or PIN, the second check of a change) passes
   SYS_CREDENTIAL_CHECK, which counts failures per user and workstation; after too many
   that pair is refused for a while. No account or role reads or writes these tables;
   only the procedures here do. */

/* The limits of the login guard (one row). The delay after MAX_FAILURES failures is
   BASE_DELAY_SECONDS, doubling with each further failure up to MAX_DELAY_SECONDS; the
   count starts again once WINDOW_SECONDS have passed after a failure and its delay.
   TOKEN_SECONDS: how long a session token may wait to be spent. */
create table SEC_LOGIN_POLICY (
    ID integer default 1 not null constraint PK_SEC_LOGIN_POLICY primary key,
    MAX_FAILURES integer default 5 not null,
    WINDOW_SECONDS integer default 900 not null,
    BASE_DELAY_SECONDS integer default 30 not null,
    MAX_DELAY_SECONDS integer default 900 not null,
    TOKEN_SECONDS integer default 60 not null,
    constraint CHK_SEC_LOGIN_POLICY check (ID = 1 and MAX_FAILURES > 0 and WINDOW_SECONDS >= 0
        and BASE_DELAY_SECONDS >= 0 and MAX_DELAY_SECONDS >= BASE_DELAY_SECONDS and TOKEN_SECONDS > 0)
);
insert into SEC_LOGIN_POLICY (ID) values (1);

/* Failed credential checks. LOGIN_KEY is "U<user>@<workstation>" for a known user (a
   code counts against the user it belongs to), "C@<workstation>" for unknown codes,
   "N@<workstation>" for unknown names and "P<user>" for a user's password changes; the
   workstation is the registered one the check comes from, 0 for any other computer. The
   keys are thus bounded by the users and workstations, whatever names are tried, and guesses made on one workstation never
   hold a user back on another. LAST_ATTACHMENT and RETRY_OPEN let the one retry with
   the legacy digest form that the programs make after a refusal count as the same
   attempt. */
create table SEC_LOGIN_ATTEMPTS (
    LOGIN_KEY varchar(100) not null constraint PK_SEC_LOGIN_ATTEMPTS primary key,
    USER_ID bigint,
    WS_ID bigint,
    FAILURES integer default 0 not null,
    LAST_FAILURE timestamp,
    LOCKED_UNTIL timestamp,
    LAST_ATTACHMENT bigint,
    RETRY_OPEN smallint default 0 not null
);
create index IDX_SEC_LOGIN_ATTEMPTS_LAST on SEC_LOGIN_ATTEMPTS (LAST_FAILURE);

/* Session tokens waiting to be spent: only a hash of the token is kept. */
create table SYS_SESSION_TOKENS (
    TOKEN_HASH varchar(64) not null constraint PK_SYS_SESSION_TOKENS primary key,
    USER_ID bigint not null,
    WS_ID bigint not null,
    EXPIRES_AT timestamp not null
);
create index IDX_SYS_SESSION_TOKENS_EXP on SYS_SESSION_TOKENS (EXPIRES_AT);

/* The staff's card codes (UID) and PINs, apart from DIC_EMPLOYEE, which the login account
   reads before anyone has logged in. No account or role reads this table: the
   identification (AUTHORISE, AUTHORISE_FOR_CHANGE) finds an employee by his code through
   SYS_EMPLOYEE_OF_CODE, and DIC_EMPLOYEE_CODES_SET writes the codes. */
create table DIC_EMPLOYEE_CODES (
    EMPLOYEE_ID D_ID not null constraint PK_DIC_EMPLOYEE_CODES primary key
        constraint FK_DIC_EMPLOYEE_CODES_EMPLOYEE references DIC_EMPLOYEE (ID) on update cascade on delete cascade,
    UID varchar(50),
    PIN_CODE varchar(20)
);
create index IDX_DIC_EMPLOYEE_CODES_UID on DIC_EMPLOYEE_CODES (UID);
create index IDX_DIC_EMPLOYEE_CODES_PIN on DIC_EMPLOYEE_CODES (PIN_CODE);
commit;

set term ^ ;

/* The one current employee whose card code (TYPE_ 1) or PIN (TYPE_ 2) is CODE, with his
   user, who must not be blocked; no row when there is none or the code is not unique. */
create procedure SYS_EMPLOYEE_OF_CODE (CODE varchar(1000), TYPE_ integer)
returns (EMPLOYEE_ID bigint, USER_ID bigint)
as
declare variable N integer;
begin
    if (coalesce(CODE, '') = '' or coalesce(TYPE_, 0) not in (1, 2)) then
        exit;
    select count(*), max(E.ID), max(E.USER_ID) from DIC_EMPLOYEE_CODES C
      join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
      join SEC_USERS U on U.ID = E.USER_ID and U.IS_BLOCKED = 0
     where ((:TYPE_ = 1 and C.UID = :CODE) or (:TYPE_ = 2 and C.PIN_CODE = :CODE))
       and (E.DATE_STOP is null or E.DATE_STOP > current_timestamp)
      into :N, :EMPLOYEE_ID, :USER_ID;
    if (N = 1) then
        suspend;
end^

/* The counter a check counts on (see SEC_LOGIN_ATTEMPTS): KIND 'U' a user's, 'C' the
   unknown codes', 'N' the unknown names' of a workstation; 'P' the password changes of
   a user, on whatever workstation they are asked. */
create function SYS_LOGIN_KEY (USER_ID bigint, WS_ID bigint, KIND char(1)) returns varchar(100)
as
begin
    if (KIND = 'U') then
        return 'U' || USER_ID || '@' || coalesce(WS_ID, 0);
    if (KIND = 'P') then
        return 'P' || USER_ID;
    return KIND || '@' || coalesce(WS_ID, 0);
end^

/* 1 while the counter is held back. Read in a transaction of its own, which sees what
   is committed now: a caller's snapshot that began before the hold would not. A read
   that fails counts as held. */
create function SYS_LOGIN_HELD (LOGIN_KEY varchar(100)) returns smallint
as
declare variable HELD smallint;
begin
    HELD = 1;
    begin
        in autonomous transaction do
            HELD = iif(exists(select 1 from SEC_LOGIN_ATTEMPTS where LOGIN_KEY = :LOGIN_KEY
                               and LOCKED_UNTIL > cast('NOW' as timestamp)), 1, 0);
        when any do
            HELD = 1;
    end
    return HELD;
end^

/* Starts a credential check on a counter. OUTCOME 1: counted as a failure until
   SYS_LOGIN_ATTEMPT_SUCCEEDED says otherwise, go on and check; 2: the legacy-form retry
   of the attempt just counted, from the same attachment: check the legacy form only.
   RETRY_MODE 0: no such retry (CHANGE_PASSWORD); 1: a password in the current digest
   form, never the retry, but the one retry may follow it; 2: another form (the legacy
   digest, a code as typed), which may be that retry;
   0: the name is held back, refuse without checking; -1: the count could not be written
   (a read-only transaction, say): refuse. The count is kept in an autonomous
   transaction, so a caller that rolls back cannot undo it. */
create procedure SYS_LOGIN_ATTEMPT_BEGIN (LOGIN_KEY varchar(100), RETRY_MODE smallint, USER_ID bigint, WS_ID bigint)
returns (OUTCOME smallint)
as
declare variable MAX_F integer;
declare variable WIN integer;
declare variable BASE integer;
declare variable MAX_D integer;
declare variable TRIES integer = 0;
declare variable F integer;
declare variable LF timestamp;
declare variable LU timestamp;
declare variable LA bigint;
declare variable RO smallint;
declare variable NOW_ timestamp;
begin
    OUTCOME = -1;
    MAX_F = 5; WIN = 900; BASE = 30; MAX_D = 900;
    select MAX_FAILURES, WINDOW_SECONDS, BASE_DELAY_SECONDS, MAX_DELAY_SECONDS from SEC_LOGIN_POLICY where ID = 1
      into :MAX_F, :WIN, :BASE, :MAX_D;
    while (TRIES < 500) do
    begin
        TRIES = TRIES + 1;
        begin
            in autonomous transaction do
            begin
                NOW_ = cast('NOW' as timestamp);
                /* Takes the row's lock first: concurrent attempts on one name queue here. */
                update SEC_LOGIN_ATTEMPTS set FAILURES = FAILURES where LOGIN_KEY = :LOGIN_KEY;
                if (row_count = 0) then
                begin
                    delete from SEC_LOGIN_ATTEMPTS
                     where LAST_FAILURE < dateadd(-1 day to :NOW_) and (LOCKED_UNTIL is null or LOCKED_UNTIL < :NOW_);
                    insert into SEC_LOGIN_ATTEMPTS (LOGIN_KEY, USER_ID, WS_ID, FAILURES, RETRY_OPEN)
                        values (:LOGIN_KEY, :USER_ID, :WS_ID, 0, 0);
                end
                select FAILURES, LAST_FAILURE, LOCKED_UNTIL, LAST_ATTACHMENT, RETRY_OPEN from SEC_LOGIN_ATTEMPTS
                 where LOGIN_KEY = :LOGIN_KEY into :F, :LF, :LU, :LA, :RO;
                if (RETRY_MODE = 2 and RO = 1 and LA = current_connection and NOW_ < dateadd(5 second to LF)) then
                begin
                    update SEC_LOGIN_ATTEMPTS set RETRY_OPEN = 0 where LOGIN_KEY = :LOGIN_KEY;
                    OUTCOME = 2;
                end
                else if (LU is not null and NOW_ < LU) then
                    OUTCOME = 0;
                else
                begin
                    if (LF is not null and NOW_ > dateadd(WIN second to coalesce(LU, LF))) then
                        F = 0;
                    F = F + 1;
                    LU = null;
                    if (F >= MAX_F) then
                        LU = dateadd(cast(minvalue(BASE * power(2, minvalue(F - MAX_F, 30)), MAX_D) as integer)
                                     second to NOW_);
                    update SEC_LOGIN_ATTEMPTS
                       set FAILURES = :F, LAST_FAILURE = :NOW_, LOCKED_UNTIL = :LU,
                           LAST_ATTACHMENT = current_connection, RETRY_OPEN = iif(:RETRY_MODE > 0, 1, 0)
                     where LOGIN_KEY = :LOGIN_KEY;
                    OUTCOME = 1;
                end
            end
            TRIES = 1000;
            when any do
                OUTCOME = -1;
        end
    end
    suspend;
end^

/* A right password: the counter is cleared. */
create procedure SYS_LOGIN_ATTEMPT_SUCCEEDED (LOGIN_KEY varchar(100))
as
declare variable TRIES integer = 0;
begin
    while (TRIES < 500) do
    begin
        TRIES = TRIES + 1;
        begin
            in autonomous transaction do
                delete from SEC_LOGIN_ATTEMPTS where LOGIN_KEY = :LOGIN_KEY;
            TRIES = 1000;
            when any do
                TRIES = TRIES;
        end
    end
end^

/* Clears the failed checks of a user on every workstation (every counter when LOGIN is
   null): administrators only. */
create procedure SEC_CLEAR_LOGIN_ATTEMPTS (LOGIN varchar(100))
as
declare variable A smallint;
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (A = 0) then
        exception RAISE$ERROR 'nograntsforprocedure[% SEC_CLEAR_LOGIN_ATTEMPTS%]';
    delete from SEC_LOGIN_ATTEMPTS a
     where :LOGIN is null
        or a.USER_ID in (select u.ID from SEC_USERS u where upper(u.LOGIN) = upper(trim(:LOGIN)));
end^

/* The one credential check of every login and confirmation. NAME is a login name, or a
   card code (TYPE_ 1) or PIN (TYPE_ 2), whose code is its own password; WS_ID the
   registered workstation asked from (0 for any other computer). RETRY_MODE as in
   SYS_LOGIN_ATTEMPT_BEGIN. OK 1 with the user (and the code's employee) when it passed;
   OK 0 otherwise, for a wrong, unknown, blocked or held-back name alike, at the same
   cost. While a workstation's unknown codes are held back, no code is tried there, so
   that a run of guesses cannot go on until one of them hits. The count is kept in
   autonomous transactions: a caller that rolls back cannot undo it. */
create procedure SYS_CREDENTIAL_CHECK (NAME varchar(1000), PASS varchar(1000), TYPE_ integer, WS_ID bigint,
    RETRY_MODE smallint)
returns (OK smallint, USER_ID bigint, CODE_EMPLOYEE_ID bigint)
as
declare variable WS bigint;
declare variable U bigint;
declare variable KEY_ varchar(100);
declare variable ATTEMPT smallint;
begin
    OK = 0;
    USER_ID = null;
    CODE_EMPLOYEE_ID = null;
    WS = coalesce(WS_ID, 0);
    U = null;
    ATTEMPT = -1;
    if (coalesce(trim(NAME), '') <> '' and PASS is not null
        and (TYPE_ not in (1, 2) or SYS_LOGIN_HELD(SYS_LOGIN_KEY(null, :WS, 'C')) = 0)) then
    begin
        if (TYPE_ in (1, 2)) then
            select EMPLOYEE_ID, USER_ID from SYS_EMPLOYEE_OF_CODE(:NAME, :TYPE_) into :CODE_EMPLOYEE_ID, :U;
        if (U is null) then
            select ID from SEC_USERS where upper(LOGIN) = upper(trim(:NAME)) and IS_BLOCKED = 0 into :U;
        if (U is not null) then
            KEY_ = SYS_LOGIN_KEY(:U, :WS, 'U');
        else
            KEY_ = SYS_LOGIN_KEY(null, :WS, iif(:TYPE_ in (1, 2), 'C', 'N'));
        select OUTCOME from SYS_LOGIN_ATTEMPT_BEGIN(:KEY_, :RETRY_MODE, :U, :WS) into :ATTEMPT;
    end
    if (ATTEMPT <= 0) then
    begin
        U = null;
        CODE_EMPLOYEE_ID = null;
    end
    if (CODE_EMPLOYEE_ID is not null) then
    begin
        /* A code costs what a password costs, so the time does not tell a known code. */
        select RESULT from SYS_CHECK_PASSWORD(null, '', '') into :OK;
        if (ATTEMPT = 1 and SYS_PASSWORD_FORM(:PASS, :TYPE_) is not distinct from TARVIK_MD5_HEX(:NAME)) then
            OK = 1;
    end
    else if (U is null) then
        /* The same work as a check, on no user. */
        select RESULT from SYS_CHECK_PASSWORD(null, coalesce(:PASS, ''), :PASS) into :OK;
    else if (ATTEMPT = 2) then
        select RESULT from SYS_CHECK_PASSWORD(:U, '', :PASS) into :OK;
    else
        select RESULT from SYS_CHECK_PASSWORD(:U, SYS_PASSWORD_FORM(coalesce(:PASS, ''), :TYPE_), :PASS) into :OK;
    if (U is null) then
        OK = 0;
    if (OK = 1) then
    begin
        execute procedure SYS_LOGIN_ATTEMPT_SUCCEEDED(:KEY_);
        USER_ID = U;
    end
    else
        CODE_EMPLOYEE_ID = null;
    suspend;
end^

/* A fresh one-time token for a session of USER_ID on WS_ID. */
create procedure SYS_ISSUE_SESSION_TOKEN (USER_ID bigint, WS_ID bigint)
returns (TOKEN varchar(64))
as
declare variable SECS integer = 60;
declare variable NOW_ timestamp;
begin
    NOW_ = cast('NOW' as timestamp);
    select TOKEN_SECONDS from SEC_LOGIN_POLICY where ID = 1 into :SECS;
    delete from SYS_SESSION_TOKENS where EXPIRES_AT < :NOW_;
    TOKEN = TARVIK_RANDOM_HEX(32);
    insert into SYS_SESSION_TOKENS (TOKEN_HASH, USER_ID, WS_ID, EXPIRES_AT)
        values (TARVIK_PBKDF2(:TOKEN, 'session-token', 1), :USER_ID, :WS_ID, dateadd(:SECS second to :NOW_));
    suspend;
end^

/* The working connection's session: spends TOKEN and binds the session row of this
   attachment to the token's user and workstation (one row per workstation). A token
   that is unknown, spent, expired or issued for another user or workstation is refused.
   A row left for this attachment's id by anyone is replaced, so it cannot stop a start;
   the workstation's row of the same user, or of nobody, is replaced too, while another
   user's live session there refuses the login ("wssessionbusy").
   The rows of this account's attachments that have gone are dropped first
   (SYS_CLR_SESSIONS), as every opening of a connection does: one call for both. */
create procedure SYS_SESSION_REGISTER (TOKEN varchar(32765) character set octets, USER_ID bigint, WS_ID bigint)
as
declare variable T varchar(1000);
declare variable H varchar(64);
declare variable TU bigint;
declare variable TW bigint;
declare variable EXP timestamp;
begin
    T = SYS_SAFE_TEXT(:TOKEN, 64);
    H = TARVIK_PBKDF2(coalesce(:T, ''), 'session-token', 1);
    TU = null;
    select USER_ID, WS_ID, EXPIRES_AT from SYS_SESSION_TOKENS where TOKEN_HASH = :H into :TU, :TW, :EXP;
    if (TU is null or T is null) then
        exception RAISE$ERROR 'sessionrefused';
    if (EXP < cast('NOW' as timestamp) or TU is distinct from USER_ID or TW is distinct from WS_ID) then
    begin
        /* The token is spent even though the session is refused. */
        begin
            in autonomous transaction do
                delete from SYS_SESSION_TOKENS where TOKEN_HASH = :H;
            when any do
                H = null;
        end
        exception RAISE$ERROR 'sessionrefused';
    end
    execute procedure SYS_CLR_SESSIONS(:TW);
    /* A live session of another user on the workstation stands: the login is refused
       rather than ending it. (Rows of attachments that have gone were dropped above;
       an unregistered computer, -1, has no row to share.) */
    if (TW > 0 and exists(select 1 from SYS_SESSIONS s where s.WS_ID = :TW and s.ID <> current_connection
                            and s.USER_ID > 0 and s.USER_ID <> :TU)) then
    begin
        begin
            in autonomous transaction do
                delete from SYS_SESSION_TOKENS where TOKEN_HASH = :H;
            when any do
                H = null;
        end
        exception RAISE$ERROR 'wssessionbusy';
    end
    delete from SYS_SESSION_TOKENS where TOKEN_HASH = :H;
    delete from SYS_SESSIONS where ID = current_connection or (WS_ID = :TW and :TW > 0);
    insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, :TU, :TW);
end^

/* A connection before login (or one that fell back to the login account): its row
   carries no user and no workstation. A row left for this attachment's id is replaced. */
create procedure SYS_SESSION_OPEN
as
begin
    delete from SYS_SESSIONS where ID = current_connection;
    insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 0, 0);
end^

/* Login check. Always one row. DB_USER is empty when the name or the password is wrong,
   the user is blocked, the name is held back after failed attempts or the input is not a
   name at all: those refusals look alike and cost the same. When the password is right
   but the user may not work on this computer, DB_USER is set and WORKSTATION_ID is 0,
   with no password, role or token. A registered, active workstation is allowed to users
   with ALL_WS 1, to those listed for it in SEC_USERS_WS, to members of a group that holds
   it in SEC_GROUPS_WS and to administrators; an
   unregistered computer only to administrators, as workstation -1, so that they can
   register it. The working account comes from SEC_DB_ACCOUNTS, which no account can read.
   SESSION_TOKEN is what the working connection gives SYS_SESSION_REGISTER. */
create procedure AUTHORISE (USER_NAME varchar(32765) character set octets,
    USER_PASS varchar(32765) character set octets, TYPE_ integer,
    WORKSTATION_HARD_ID varchar(32765) character set octets)
returns (DB_USER varchar(63), DB_PASSWORD varchar(63), DB_ROLE varchar(63), WORKSTATION_ID bigint,
    USER_ID bigint, EMPLOYEE_ID bigint, LAST_MENU_MODE_ID bigint, SESSION_TOKEN varchar(64))
as
declare variable NAME varchar(1000);
declare variable PASS varchar(1000);
declare variable HARD varchar(1000);
declare variable U bigint;
declare variable ALL_WS smallint;
declare variable MM bigint;
declare variable OK smallint;
declare variable ADM smallint;
declare variable WS bigint;
declare variable N integer;
declare variable WORK_USER varchar(63);
declare variable WORK_PASS varchar(63);
declare variable WORK_ROLE varchar(63);
declare variable CODE_EMP bigint;
begin
    DB_USER = '';
    DB_PASSWORD = null;
    DB_ROLE = null;
    WORKSTATION_ID = 0;
    USER_ID = null;
    EMPLOYEE_ID = null;
    LAST_MENU_MODE_ID = null;
    SESSION_TOKEN = null;
    U = null;
    OK = 0;
    NAME = SYS_SAFE_TEXT(:USER_NAME, 100);
    PASS = SYS_SAFE_TEXT(coalesce(:USER_PASS, ''), 1000);
    HARD = SYS_SAFE_TEXT(coalesce(:WORKSTATION_HARD_ID, ''), 100);
    WS = null;
    select ID from SEC_WORKSTATIONS where HARD_ID = :HARD and IS_ACTIVE = 1 into :WS;
    /* A card code (TYPE_ 1) or a PIN (TYPE_ 2) names its employee, whose user logs in;
       the code is its own password, sent as typed or as its digest. Unknown, blocked,
       held back or malformed: refused alike. */
    if (HARD is null) then
        NAME = null;
    select OK, USER_ID, CODE_EMPLOYEE_ID
      from SYS_CREDENTIAL_CHECK(:NAME, :PASS, :TYPE_, coalesce(:WS, 0), iif(:PASS similar to '[0-9a-f]{32}', 1, 2))
      into :OK, :U, :CODE_EMP;
    if (U is null or OK = 0) then
    begin
        suspend;
        exit;
    end
    select ALL_WS, LAST_MENU_MODE_ID from SEC_USERS where ID = :U into :ALL_WS, :MM;

    select DB_USER, DB_PASSWORD, DB_ROLE from SEC_DB_ACCOUNTS where KIND = 'WORK'
      into :WORK_USER, :WORK_PASS, :WORK_ROLE;
    if (coalesce(WORK_USER, '') = '') then
        exception RAISE$ERROR 'noworkaccount';
    DB_USER = WORK_USER;
    USER_ID = U;
    LAST_MENU_MODE_ID = MM;

    select RESULT from IS_USER_ADMIN(:U) into :ADM;
    if (WS is null) then
        WORKSTATION_ID = iif(ADM = 1, -1, 0);
    else if (ALL_WS = 1 or ADM = 1 or exists(select 1 from SEC_USERS_WS where USER_ID = :U and WS_ID = :WS)
             or exists(select 1 from SEC_MEMBERSHIP m join SEC_GROUPS_WS g on g.GROUP_ID = m.GROUP_ID
                        where m.USER_ID = :U and g.WS_ID = :WS)) then
        WORKSTATION_ID = WS;
    if (WORKSTATION_ID = 0) then
    begin
        suspend;
        exit;
    end

    DB_PASSWORD = WORK_PASS;
    DB_ROLE = WORK_ROLE;
    select TOKEN from SYS_ISSUE_SESSION_TOKEN(:U, :WORKSTATION_ID) into :SESSION_TOKEN;
    /* The employee of the code; else only when it is unambiguous; with several the
       program lets him choose. */
    select count(*), max(ID) from DIC_EMPLOYEE
     where USER_ID = :U and (DATE_STOP is null or DATE_STOP > current_timestamp)
      into :N, :EMPLOYEE_ID;
    if (N <> 1) then
        EMPLOYEE_ID = null;
    if (CODE_EMP is not null) then
        EMPLOYEE_ID = CODE_EMP;
    suspend;
end^

/* Replaces a user's password: RESULT 1 when OLD_PWD (current or legacy form) was right
   and the new one (current form) is stored, 0 when OLD_PWD was wrong or the user's
   password changes are held back after failed attempts, which this check counts as
   AUTHORISE does, per user. WS_ID is the workstation asking (0 when the login converts a
   legacy password); it does not choose the count. */
create procedure CHANGE_PASSWORD (USER_ID bigint, WS_ID bigint, OLD_PWD varchar(32765) character set octets,
    NEW_PWD varchar(32765) character set octets)
returns (RESULT smallint)
as
declare variable OLD_ varchar(1000);
declare variable NEW_ varchar(1000);
declare variable KEY_ varchar(100);
declare variable ATTEMPT smallint;
declare variable U bigint;
begin
    RESULT = 0;
    U = null;
    ATTEMPT = -1;
    OLD_ = SYS_SAFE_TEXT(:OLD_PWD, 1000);
    NEW_ = SYS_SAFE_TEXT(:NEW_PWD, 100);
    /* Counted against the user alone: the workstation is the caller's word, and a new
       one for each guess would start a new count (and a new row) each time. */
    KEY_ = SYS_LOGIN_KEY(:USER_ID, null, 'P');
    if (exists(select 1 from SEC_USERS where ID = :USER_ID) and OLD_ is not null and NEW_ is not null) then
        select OUTCOME from SYS_LOGIN_ATTEMPT_BEGIN(:KEY_, 0, :USER_ID, 0) into :ATTEMPT;
    if (ATTEMPT = 1) then
        U = USER_ID;
    select RESULT from SYS_CHECK_PASSWORD(:U, coalesce(:OLD_, ''), :OLD_) into :RESULT;
    if (U is null) then
        RESULT = 0;
    if (RESULT = 1) then
    begin
        execute procedure SYS_LOGIN_ATTEMPT_SUCCEEDED(:KEY_);
        execute procedure SYS_STORE_PASSWORD(:USER_ID, :NEW_);
    end
    suspend;
end^

set term ; ^
commit;
