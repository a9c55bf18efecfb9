/* What the login account learns of the workstations. Before anyone has logged in, the
   programs need their own workstation's id (by the machine id they computed), its
   name, subdivision and options; they never need another workstation's machine id, which
   a stranger with the settings file would claim to hold back that workstation's users,
   nor the passwords and tokens of outside services kept among the options. The login
   account reads these through the procedures here, the working role as before. */
set term ^ ;

/* 1 for an option that holds a password or token of an outside service or device. */
create function SYS_IS_SECRET_WS_OPTION (NAME varchar(63)) returns smallint
as
declare variable N varchar(63);
begin
    N = upper(trim(coalesce(NAME, '')));
    return iif(N similar to '%(\_PASS|\_PASSWORD|\_PWD|\_TOKEN)' escape '\', 1, 0);
end^

/* The workstation of a machine id, active or not; no row when there is none. */
create procedure WS_ID_OF_MACHINE (HARD_ID varchar(32765) character set octets)
returns (ID bigint)
as
declare variable H varchar(1000);
begin
    H = SYS_SAFE_TEXT(:HARD_ID, 100);
    for select ID from SEC_WORKSTATIONS where HARD_ID = :H into :ID do
        suspend;
end^

/* The name and subdivision of a workstation; no row when there is none. */
create procedure WS_ROW_GET (WS_ID bigint)
returns (NAME varchar(250), SUBDIVISION_ID bigint)
as
begin
    for select NAME, SUBDIVISION_ID from SEC_WORKSTATIONS where ID = :WS_ID into :NAME, :SUBDIVISION_ID do
        suspend;
end^

/* Every option of a workstation: its own value, else the default. The secrets come out
   empty to the login account: it sends nothing outside. */
create procedure WS_OPTIONS_LIST (WS_ID bigint)
returns (NAME varchar(63), PARAM_VALUE varchar(1000))
as
declare variable HIDE smallint;
begin
    HIDE = iif(current_role = 'R_TARVIK_LOGIN', 1, 0);
    for select trim(SWD.NAME), case when (SWO.PARAM_NAME = SWD.NAME) then SWO.PARAM_VALUE else SWD.DEF_VALUE end
          from SEC_WS_DEF_OPTIONS SWD
          left join SEC_WS_OPTIONS SWO on SWD.NAME = SWO.PARAM_NAME and SWO.WS_ID = :WS_ID
          into :NAME, :PARAM_VALUE do
    begin
        if (HIDE = 1 and SYS_IS_SECRET_WS_OPTION(NAME) = 1) then
            PARAM_VALUE = null;
        suspend;
    end
end^

/* One option's own values on every workstation that has one (the defaults left out);
   a secret one comes out empty to the login account. */
create procedure WS_OPTION_VALUES (PARAM_NAME varchar(63))
returns (WS_ID bigint, PARAM_VALUE varchar(1000))
as
begin
    for select WS_ID, PARAM_VALUE from SEC_WS_OPTIONS where PARAM_NAME = :PARAM_NAME into :WS_ID, :PARAM_VALUE do
    begin
        if (current_role = 'R_TARVIK_LOGIN' and SYS_IS_SECRET_WS_OPTION(PARAM_NAME) = 1) then
            PARAM_VALUE = null;
        suspend;
    end
end^
set term ; ^
commit;

grant execute on procedure WS_OPTION_VALUES to role R_TARVIK_LOGIN;
grant execute on procedure WS_ID_OF_MACHINE to role R_TARVIK_LOGIN;
grant execute on procedure WS_ROW_GET to role R_TARVIK_LOGIN;
grant execute on procedure WS_OPTIONS_LIST to role R_TARVIK_LOGIN;
commit;
