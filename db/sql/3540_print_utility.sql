/* What the print utility needs of the database: its session for the workstation it
   prints for, the workstation options read by name, and the options of the fiscal
   printer it drives. */
set term ^;

/* The print utility's session: the calling attachment works for the workstation, with
   no user. The utility calls it before it has looked up the employee, so USER_ID is
   always null there; a session's user is set only by SYS_SESSION_REGISTER, which spends
   the token of a checked login, so any other USER_ID is refused. An attachment that
   already belongs to a logged-in user cannot take another workstation. Only the working
   account may call it: the credentials of "print.ini" are the gate. */
create procedure SYS_CONNECT (USER_ID bigint, WS_ID bigint)
as
begin
    if (coalesce(USER_ID, 0) <> 0) then
        exception RAISE$ERROR 'sessionrefused';
    if (exists(select 1 from SYS_SESSIONS where ID = current_connection and USER_ID > 0)) then
        exception RAISE$ERROR 'wsaccden';
    if (not exists(select 1 from SEC_WORKSTATIONS where ID = :WS_ID)) then
        exception RAISE$ERROR 'wsaccden';
    delete from SYS_SESSIONS where ID = current_connection;
    insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 0, :WS_ID);
end^

/* A workstation option by name: the workstation's value, else the default. */
create procedure WS_OPTION_GET (NAME varchar(63), WS_ID bigint)
returns (RESULT varchar(1000))
as
begin
    RESULT = null;
    select first 1 case when SWO.PARAM_NAME is not null then SWO.PARAM_VALUE else SWD.DEF_VALUE end
      from SEC_WS_DEF_OPTIONS SWD
      left join SEC_WS_OPTIONS SWO on SWO.PARAM_NAME = SWD.NAME and SWO.WS_ID = :WS_ID
     where upper(SWD.NAME) = upper(:NAME)
      into :RESULT;
    suspend;
end^

set term ;^
commit;

insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('F_MODEL', '0', 'print utility''s fiscal printer: 1 MINI-FP6, 2 MINI-FP, 3 Maria, 4 Exellio, 5 IKS-483LT, 6 Mini500, 7 FP-3141T');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('F_COM_NUM', '0', 'serial port number of the print utility''s fiscal printer');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('F_BR', '0', 'baud rate of the print utility''s fiscal printer');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('F_HEADER', '0', 'Mini500: user setting');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('F_FOOTER', '0', 'Mini500: password setting');
commit;
