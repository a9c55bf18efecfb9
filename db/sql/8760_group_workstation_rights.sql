/* The workstations a group's members may log in on. A registered workstation is open to
   a user whose groups hold its right, besides the users AUTHORISE admitted before (any
   workstation, listed for the user, administrators). The groups window sets the rights by
   the workstation's name, administrators only. */
create table SEC_GROUPS_WS (
    GROUP_ID D_ID not null
        constraint FK_SEC_GROUPS_WS_GROUP references SEC_GROUPS (ID) on update cascade on delete cascade,
    WS_ID D_ID not null
        constraint FK_SEC_GROUPS_WS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    constraint PK_SEC_GROUPS_WS primary key (GROUP_ID, WS_ID)
);
commit;

set term ^ ;
/* Every workstation with the group's id where the group holds its right, else Null. */
create procedure SEC_WS_PRIVILEGES_S (IN_GROUP_ID bigint)
returns (GROUP_ID bigint, NAME varchar(250))
as
begin
    for select iif(exists(select 1 from SEC_GROUPS_WS g where g.WS_ID = w.ID and g.GROUP_ID = :IN_GROUP_ID),
                   :IN_GROUP_ID, null), w.NAME
          from SEC_WORKSTATIONS w order by w.NAME
          into :GROUP_ID, :NAME do
        suspend;
end^

/* Grants ('i') or withdraws ('d') the workstations of that name to the group. */
create procedure SEC_WS_PRIVILEGES_U (ACT varchar(1), GROUP_ID bigint, NAME varchar(250))
as
declare variable W bigint;
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_WS_PRIVILEGES_U');
    if (lower(ACT) not in ('i', 'd')) then
        exception RAISE$ERROR 'unknownprivilege[% ' || coalesce(ACT, 'null') || '%]';
    for select ID from SEC_WORKSTATIONS where NAME = :NAME into :W do
    begin
        if (lower(ACT) = 'i') then
            update or insert into SEC_GROUPS_WS (GROUP_ID, WS_ID) values (:GROUP_ID, :W) matching (GROUP_ID, WS_ID);
        else
            delete from SEC_GROUPS_WS where GROUP_ID = :GROUP_ID and WS_ID = :W;
    end
end^

alter procedure AUTHORISE (USER_NAME varchar(32765) character set octets,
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

set term ; ^
commit;

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSEC_GROUPS', 'tsWorkstations', 'Робочі місця') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSEC_GROUPS', 'tsWorkstations', 'Workstations') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
