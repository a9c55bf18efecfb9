/* Identification at a front workstation: the employee's card code and PIN, the serial
   scanners of a workstation with their port and code length, and the self-service check
   of a client card. */
alter table DIC_EMPLOYEE add UID varchar(50), add PIN_CODE varchar(20);
create index IDX_DIC_EMPLOYEE_UID on DIC_EMPLOYEE (UID);
create index IDX_DIC_EMPLOYEE_PIN_CODE on DIC_EMPLOYEE (PIN_CODE);
commit;

set term ^ ;

/* Every scanner row of a workstation (serial and keyboard ones), in the order they were
   set up; INTERFACE 1 is a serial port COM_PORT_NUM whose codes are SCAN_CODE_LENGTH
   characters long. The first two outputs stay where older callers read them. */
create or alter procedure SCANNING_HARDWARE_GET (IN_WS_ID bigint)
returns (SCAN_PREFIX varchar(20), SCAN_POSTFIX varchar(20), INTERFACE smallint, COM_PORT_NUM integer,
    SCAN_CODE_LENGTH integer)
as
begin
    for select SCAN_PREFIX, SCAN_POSTFIX, INTERFACE, COM_PORT_NUM, SCAN_CODE_LENGTH from CFG_HARDWARE
         where WS_ID = :IN_WS_ID and HARDWARE_TYPE = 0
         order by ID
          into :SCAN_PREFIX, :SCAN_POSTFIX, :INTERFACE, :COM_PORT_NUM, :SCAN_CODE_LENGTH do
        suspend;
end^

/* A client card shown at a self-service workstation: the client must exist. */
create procedure FRONT_SELF_SERVICE_CC (CLIENT_ID bigint)
as
begin
    if (not exists(select 1 from DIC_CLIENT where ID = :CLIENT_ID)) then
        exception RAISE$ERROR 'clientnotfound';
end^

set term ; ^
commit;

/* The identification screen reads the scanners before anyone has logged in. */
grant execute on procedure SCANNING_HARDWARE_GET to role R_TARVIK_LOGIN;
commit;
