/* Identification at a front workstation: writing the employee's card code and PIN (kept
   in DIC_EMPLOYEE_CODES, which only the identification reads), the serial scanners of a
   workstation with their port and code length, and the self-service check of a client
   card. */
set term ^ ;

/* Sets an employee's card code and PIN (an empty text clears one): for those who may
   change employees. A code another current employee has is refused, since it could no
   longer tell who is identifying. */
create procedure DIC_EMPLOYEE_CODES_SET (EMPLOYEE_ID bigint, UID varchar(50), PIN_CODE varchar(20))
as
declare variable A smallint;
declare variable C varchar(50);
declare variable P varchar(20);
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (A = 0) then
        execute procedure SYS_DEMAND_PRIVILEGE(null, 'DIC_EMPLOYEE', null, 'U', 'cantupdatedata');
    if (not exists(select 1 from DIC_EMPLOYEE where ID = :EMPLOYEE_ID)) then
        exception RAISE$ERROR 'employeenotfound';
    C = nullif(trim(UID), '');
    P = nullif(trim(PIN_CODE), '');
    if (exists(select 1 from DIC_EMPLOYEE_CODES K join DIC_EMPLOYEE E on E.ID = K.EMPLOYEE_ID
                where K.EMPLOYEE_ID <> :EMPLOYEE_ID and (E.DATE_STOP is null or E.DATE_STOP > current_timestamp)
                  and (K.UID = :C or K.PIN_CODE = :P))) then
        exception RAISE$ERROR 'employeecodeinuse';
    if (C is null and P is null) then
        delete from DIC_EMPLOYEE_CODES where EMPLOYEE_ID = :EMPLOYEE_ID;
    else
        update or insert into DIC_EMPLOYEE_CODES (EMPLOYEE_ID, UID, PIN_CODE) values (:EMPLOYEE_ID, :C, :P)
            matching (EMPLOYEE_ID);
end^

/* The reader model of a scanner row: 0 a plain serial card reader. */
execute block as
begin
    if (not exists(select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'CFG_HARDWARE'
                    and RDB$FIELD_NAME = 'HARDWARE_TYPE_ID')) then
        execute statement 'alter table CFG_HARDWARE add HARDWARE_TYPE_ID integer default 0';
end^
set term ; ^
commit;
set term ^ ;

/* Every scanner row of a workstation (serial and keyboard ones), in the order they were
   set up; INTERFACE 1 is a serial port COM_PORT_NUM whose codes are SCAN_CODE_LENGTH
   characters long, read by a reader of the model HARDWARE_TYPE_ID (0 a plain one). The
   first two outputs stay where older callers read them. */
create or alter procedure SCANNING_HARDWARE_GET (IN_WS_ID bigint)
returns (SCAN_PREFIX varchar(20), SCAN_POSTFIX varchar(20), INTERFACE smallint, COM_PORT_NUM integer,
    SCAN_CODE_LENGTH integer, HARDWARE_TYPE_ID integer)
as
begin
    for select SCAN_PREFIX, SCAN_POSTFIX, INTERFACE, COM_PORT_NUM, SCAN_CODE_LENGTH, coalesce(HARDWARE_TYPE_ID, 0)
          from CFG_HARDWARE
         where WS_ID = :IN_WS_ID and HARDWARE_TYPE = 0
         order by ID
          into :SCAN_PREFIX, :SCAN_POSTFIX, :INTERFACE, :COM_PORT_NUM, :SCAN_CODE_LENGTH, :HARDWARE_TYPE_ID do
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

/* The codes are read by the identification only: neither the login account nor the
   working role reads the table or finds an employee by a code. */
insert into SYS_PRIVATE_OBJECTS values ('DIC_EMPLOYEE_CODES');
insert into SYS_PRIVATE_OBJECTS values ('SYS_EMPLOYEE_OF_CODE');
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'employeecodeinuse', 'Цей код картки або PIN уже має інший співробітник');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'employeecodeinuse', 'Another employee already has this card code or PIN');
commit;
