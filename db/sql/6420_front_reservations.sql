/* Table reservations at the front: each reservation carries its cheque (the order of the
   event and the advances are booked on it), its main table and the work shift it is
   attached to; the extra employees of a cheque. */
alter table JOR_RESERVATION add CHECK_ID D_ID;
alter table JOR_RESERVATION add TABLE_ID D_ID;
alter table JOR_RESERVATION add SHIFTS_ID D_ID;
commit;
create index IDX_JOR_RESERVATION_CHECK on JOR_RESERVATION (CHECK_ID);

create table JOR_RESERVATION_EMPLOYEE (
    ID D_ID not null constraint PK_JOR_RESERVATION_EMPLOYEE primary key,
    EMPLOYEE_ID D_ID not null
        constraint FK_JOR_RESERV_EMPLOYEE_EMP references DIC_EMPLOYEE (ID) on update cascade on delete cascade,
    CHECK_ID D_ID not null,
    constraint UNQ_JOR_RESERV_EMPLOYEE unique (EMPLOYEE_ID, CHECK_ID)
);
create generator GEN_JOR_RESERVATION_EMPLOYEE_ID;
commit;

set term ^ ;

create trigger JOR_RESERVATION_EMPLOYEE_BI for JOR_RESERVATION_EMPLOYEE
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_RESERVATION_EMPLOYEE_ID, 1);
end^

/* One reservation as the front lists it; IS_SHIFT 1 when it belongs to the shift. */
create procedure Z$FRONT_RESERV_GET_R (RESERV_ID bigint, SHIFT_ID bigint = null)
returns (ID bigint, CHECK_ID bigint, NUM varchar(50), DATE_FROM timestamp, DATE_TO timestamp,
    CLIENT_NAME varchar(250), TABLE_NAME varchar(250), EMPLOYEE_NAME varchar(250), IS_SHIFT smallint)
as
begin
    for select R.ID, R.CHECK_ID, R.NUM, R.DATE_FROM, R.DATE_TO, C.CODE_NAME, T.NAME, E.CODE_NAME,
               iif(R.SHIFTS_ID is not null and (R.SHIFTS_ID = :SHIFT_ID or :SHIFT_ID is null), 1, 0)
          from JOR_RESERVATION R
          left join DIC_CLIENT C on C.ID = R.CLIENT_ID
          left join DIC_TABLES T on T.ID = R.TABLE_ID
          left join DIC_EMPLOYEE E on E.ID = R.EMPLOYEE_ID
         where R.ID = :RESERV_ID
          into :ID, :CHECK_ID, :NUM, :DATE_FROM, :DATE_TO, :CLIENT_NAME, :TABLE_NAME, :EMPLOYEE_NAME, :IS_SHIFT do
        suspend;
end^

/* The reservations a shift may take: those not annulled that end today or later, and
   those attached to it. */
create procedure Z$FRONT_RESERV_GET (SHIFT_ID bigint)
returns (ID bigint, CHECK_ID bigint, NUM varchar(50), DATE_FROM timestamp, DATE_TO timestamp,
    CLIENT_NAME varchar(250), TABLE_NAME varchar(250), EMPLOYEE_NAME varchar(250), IS_SHIFT smallint)
as
declare variable R bigint;
begin
    for select ID from JOR_RESERVATION
         where IS_ANNULLED = 0 and (SHIFTS_ID = :SHIFT_ID or coalesce(DATE_TO, DATE_FROM) >= current_date)
         order by DATE_FROM, ID
          into :R do
    begin
        select ID, CHECK_ID, NUM, DATE_FROM, DATE_TO, CLIENT_NAME, TABLE_NAME, EMPLOYEE_NAME, IS_SHIFT
          from Z$FRONT_RESERV_GET_R(:R, :SHIFT_ID)
          into :ID, :CHECK_ID, :NUM, :DATE_FROM, :DATE_TO, :CLIENT_NAME, :TABLE_NAME, :EMPLOYEE_NAME, :IS_SHIFT;
        suspend;
    end
end^

/* Attaches (IS_SHIFT 1) or detaches (0) the reservation of the cheque to or from the
   shift; its cheque, when it has lines already, follows it into the shift's list. */
create procedure Z$FRONT_RESERV_SET (ID bigint, SHIFT_ID bigint, IS_SHIFT smallint)
as
begin
    if (not exists(select 1 from JOR_RESERVATION where CHECK_ID = :ID)) then
        exception RAISE$ERROR 'checkdeleted';
    if (IS_SHIFT = 1) then
    begin
        if (not exists(select 1 from JOR_SHIFTS where ID = :SHIFT_ID and DT_STOP is null)) then
            exception RAISE$ERROR 'noopenedshifts';
        update JOR_RESERVATION set SHIFTS_ID = :SHIFT_ID where CHECK_ID = :ID;
        update JOR_CHECKS set SHIFTS_ID = :SHIFT_ID where ID = :ID and DOC_STATE = 0;
    end
    else
    begin
        update JOR_RESERVATION set SHIFTS_ID = null where CHECK_ID = :ID and SHIFTS_ID = :SHIFT_ID;
        update JOR_CHECKS set SHIFTS_ID = null where ID = :ID and DOC_STATE = 0 and SHIFTS_ID = :SHIFT_ID;
    end
end^

set term ; ^
commit;
