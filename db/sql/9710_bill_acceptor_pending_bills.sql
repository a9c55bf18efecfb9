/* Bills a bill acceptor took in are credited exactly once, whether the service stops
   cleanly, waits out the idle time, or ends without a word. Each bill's row carries the
   card it was taken for and, once credited, the cash document that credited it: the top-up
   marks the card's waiting bills in its own transaction, and the service's next start
   credits the bills a run that ended left waiting. */
alter table TOURNIQUET_BILLS add CARD_CODE varchar(100);
alter table TOURNIQUET_BILLS add CASH_ID D_ID;
commit;
create index IDX_TOURNIQUET_BILLS_WAITING on TOURNIQUET_BILLS (DEVICE_ADDRESS, CARD_CODE, CASH_ID);
commit;

set term ^ ;
create or alter procedure TOURNIQUET_LOG_BILL (SUBDIVISION_ID D_ID, DEVICE_ADDRESS varchar(50), DENOMINATION integer,
                                               CARD_CODE varchar(100) = null)
as
begin
    insert into TOURNIQUET_BILLS (ID, SUBDIVISION_ID, DEVICE_ADDRESS, DENOMINATION, CARD_CODE)
    values (gen_id(GEN_TOURNIQUET_BILLS_ID, 1), :SUBDIVISION_ID, :DEVICE_ADDRESS, :DENOMINATION, :CARD_CODE);
end^

/* A top-up from a bill acceptor: a money-in cash document on the client's account. Given
   the acceptor's address, the card's bills waiting there are marked credited by it. */
create or alter procedure TOURNIQUET_CLIENT_CREATE_CASH (ID D_ID, CARD_CODE varchar(100), CASH_SUM D_MONEY,
                                                         SUBDIV_ID D_ID, DEVICE_ADDRESS varchar(50) = null)
as
declare variable CLIENT_ID D_ID;
declare variable GRP_ID D_ID;
declare variable IO_ITEM_ID D_ID;
declare variable EMPLOYEE_ID D_ID;
begin
    select CLIENT_ID from TOURNIQUET_CLIENT_BY_CARD(:CARD_CODE) into :CLIENT_ID;
    if (CLIENT_ID is null) then
        exception RAISE$ERROR 'tourniquetunknowncard';
    if (coalesce(CASH_SUM, 0) <= 0) then
        exception RAISE$ERROR 'tourniquetwrongsum';
    select first 1 CASH_GRP_ID, IO_ITEM_ID, SHIFT_EMPLOYEE_STARTER_ID from TOURNIQUET_SERVICE_OPTIONS order by ID
    into :GRP_ID, :IO_ITEM_ID, :EMPLOYEE_ID;
    insert into JOR_CASH (ID, GRP_ID, NUM, DATE_TIME, DOC_TYPE_ID, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID,
                          EMPLOYEE_ID, CLIENT_ID, DOC_SUM, IO_ITEM_ID, CAN_DELETE_HID, DESCR)
    values (:ID, :GRP_ID, :ID, current_timestamp, 0, :SUBDIV_ID, 2, :CLIENT_ID, :EMPLOYEE_ID, :CLIENT_ID, :CASH_SUM,
            :IO_ITEM_ID, 1, 'Bill acceptor');
    if (DEVICE_ADDRESS is not null) then
        update TOURNIQUET_BILLS set CASH_ID = :ID
         where DEVICE_ADDRESS = :DEVICE_ADDRESS and CARD_CODE = :CARD_CODE and CASH_ID is null;
end^

/* The cards whose bills wait on an acceptor, with their sum and subdivision. */
create procedure TOURNIQUET_WAITING_BILLS
returns (DEVICE_ADDRESS varchar(50), CARD_CODE varchar(100), SUBDIV_ID D_ID, CASH_SUM integer)
as
begin
    for select DEVICE_ADDRESS, CARD_CODE, max(SUBDIVISION_ID), sum(DENOMINATION) from TOURNIQUET_BILLS
         where CASH_ID is null and CARD_CODE is not null
         group by DEVICE_ADDRESS, CARD_CODE
          into :DEVICE_ADDRESS, :CARD_CODE, :SUBDIV_ID, :CASH_SUM do
        suspend;
end^

/* Credits, in one transaction, the bills of a card waiting on an acceptor: the sum is that
   of the rows this call marks, so a bill is never credited twice nor left out. No row
   waiting: CASH_SUM 0 and nothing booked. */
create procedure TOURNIQUET_CREDIT_WAITING_BILLS (ID D_ID, DEVICE_ADDRESS varchar(50), CARD_CODE varchar(100))
returns (CASH_SUM integer)
as
declare variable BILL_ID D_ID;
declare variable DENOMINATION integer;
declare variable SUBDIV_ID D_ID;
declare variable BILL_SUBDIV D_ID;
begin
    CASH_SUM = 0;
    for select ID, DENOMINATION, SUBDIVISION_ID from TOURNIQUET_BILLS
         where DEVICE_ADDRESS = :DEVICE_ADDRESS and CARD_CODE = :CARD_CODE and CASH_ID is null
          into :BILL_ID, :DENOMINATION, :BILL_SUBDIV do
    begin
        update TOURNIQUET_BILLS set CASH_ID = :ID where ID = :BILL_ID and CASH_ID is null;
        if (row_count = 1) then
        begin
            CASH_SUM = CASH_SUM + coalesce(DENOMINATION, 0);
            SUBDIV_ID = coalesce(SUBDIV_ID, BILL_SUBDIV);
        end
    end
    if (CASH_SUM > 0) then
        execute procedure TOURNIQUET_CLIENT_CREATE_CASH(:ID, :CARD_CODE, :CASH_SUM, :SUBDIV_ID);
    suspend;
end^
set term ; ^
commit;

grant execute on procedure TOURNIQUET_WAITING_BILLS to role R_QUORIL;
grant execute on procedure TOURNIQUET_CREDIT_WAITING_BILLS to role R_QUORIL;
commit;
