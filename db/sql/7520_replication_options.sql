/* The replication service's settings as the replication options window edits them (named
   apart from the RPL_ procedures, which are the replication role's alone). The
   settings row is private (its password is for the service's own account): these gates
   let administrators read it without the password and write it, a Null password keeping
   the stored one. */
set term ^ ;
create procedure REPLICATION_OPTIONS_GET
returns (SERVICE_HOST varchar(255), SERVICE_PORT integer, READ_TIMEOUT integer, SENDING_RECORDS_CNT integer,
    TRY_SENDING_CNT integer, REPL_USER varchar(63), REPL_ROLE varchar(63), LOG_PATH varchar(1000), LOG_LEVEL smallint,
    DEL_SENDED smallint, HAS_PASS smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('REPLICATION_OPTIONS_GET');
    READ_TIMEOUT = 10;
    HAS_PASS = 0;
    select SERVICE_HOST, SERVICE_PORT, coalesce(READ_TIMEOUT, 10), SENDING_RECORDS_CNT, TRY_SENDING_CNT, REPL_USER,
           REPL_ROLE, LOG_PATH, LOG_LEVEL, DEL_SENDED, iif(coalesce(REPL_PASS, '') = '', 0, 1)
      from RPL_SERVICE_OPTIONS where ID = 1
      into :SERVICE_HOST, :SERVICE_PORT, :READ_TIMEOUT, :SENDING_RECORDS_CNT, :TRY_SENDING_CNT, :REPL_USER, :REPL_ROLE,
           :LOG_PATH, :LOG_LEVEL, :DEL_SENDED, :HAS_PASS;
    suspend;
end^

create procedure REPLICATION_OPTIONS_SET (SERVICE_HOST varchar(255), SERVICE_PORT integer, READ_TIMEOUT integer,
    SENDING_RECORDS_CNT integer, TRY_SENDING_CNT integer, REPL_USER varchar(63), REPL_PASS varchar(63),
    REPL_ROLE varchar(63), LOG_PATH varchar(1000), LOG_LEVEL smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('REPLICATION_OPTIONS_SET');
    if (coalesce(READ_TIMEOUT, 10) < 5) then
        exception RAISE$ERROR 'readtimeoutmin';
    update or insert into RPL_SERVICE_OPTIONS (ID, SERVICE_HOST, SERVICE_PORT, READ_TIMEOUT, SENDING_RECORDS_CNT,
                                               TRY_SENDING_CNT, REPL_USER, REPL_ROLE, LOG_PATH, LOG_LEVEL)
        values (1, :SERVICE_HOST, :SERVICE_PORT, coalesce(:READ_TIMEOUT, 10), :SENDING_RECORDS_CNT, :TRY_SENDING_CNT,
                :REPL_USER, :REPL_ROLE, :LOG_PATH, :LOG_LEVEL)
        matching (ID);
    if (REPL_PASS is not null) then
        update RPL_SERVICE_OPTIONS set REPL_PASS = :REPL_PASS where ID = 1;
end^
set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'readtimeoutmin', 'Час очікування — щонайменше 5 секунд');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'readtimeoutmin', 'The read time-out is at least 5 seconds');
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cenraldb', 'Центральна база') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cenraldb', 'Central database') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'choosedir', 'Виберіть теку') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'choosedir', 'Choose a folder') matching (LNG_ID, MSG_ID);
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fReplicationServiceOptions', 'fReplicationServiceOptions', 'Налаштування служби реплікації');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fReplicationServiceOptions', 'fReplicationServiceOptions', 'Replication service options');
commit;

/* The administrators' demo menu mode shows the replication service's options. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acReplicationService', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acReplicationService');
commit;
