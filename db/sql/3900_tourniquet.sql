/* The access-control service: its options, the controller devices, the passes through the
   turnstiles, the bills taken in by bill acceptors and their collections, and the
   procedures that decide and book for the service. */

/* The subdivision catalogue and the client card codes, when no earlier script made them. */
set term ^;
execute block as
begin
    if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_SUBDIVISION')) then
        execute statement 'create table DIC_SUBDIVISION (ID D_ID not null constraint PK_DIC_SUBDIVISION primary key, NAME varchar(250))';
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'DIC_CLIENT' and RDB$FIELD_NAME = 'UID')) then
        execute statement 'alter table DIC_CLIENT add UID varchar(100)';
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'DIC_CLIENT' and RDB$FIELD_NAME = 'UID_TEMP')) then
        execute statement 'alter table DIC_CLIENT add UID_TEMP varchar(100)';
    if (not exists (select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_DIC_SUBDIVISION_ID')) then
        execute statement 'create generator GEN_DIC_SUBDIVISION_ID';
end^
set term ;^
commit;

create index IDX_DIC_CLIENT_UID_TQ on DIC_CLIENT (UID);
create index IDX_DIC_CLIENT_UID_TEMP_TQ on DIC_CLIENT (UID_TEMP);

create table TOURNIQUET_SERVICE_OPTIONS (
    ID D_ID not null constraint PK_TOURNIQUET_SERVICE_OPTIONS primary key,
    SUBDIVISION_ID D_ID,
    SHIFTS_GRP_ID D_ID,
    SHIFT_EMPLOYEE_STARTER_ID D_ID,
    SHIFT_DESCR varchar(250),
    CHECKS_GRP_ID D_ID,
    MALE_SERVICE_ID D_ID,
    FEMALE_SERVICE_ID D_ID,
    TYPE_PRICE_ID D_ID,
    USE_HARD_CONTROL smallint default 0,
    FREE_CLIENT_GRP_ID D_ID,
    USE_TIMER smallint default 0,
    /* 0 serial turnstile, 1 serial door, 2 network controllers with bill acceptors */
    TOURNIQUET_TYPE smallint default 0,
    FREE_TIME integer,
    CARD_PREFIX varchar(100),
    CARD_POSTFIX varchar(100),
    CASH_GRP_ID D_ID,
    IO_ITEM_ID D_ID,
    INCASATOR_CARD varchar(100),
    REP_CHECK_ID D_ID,
    REP_INCASSATOR_ID D_ID,
    /* what one pass in costs; 0 lets clients in free */
    PASS_PRICE D_MONEY default 0
);
create generator GEN_TOURNIQUET_OPTIONS_ID;

create table TOURNIQUET_MITEC_OPTIONS (
    ID D_ID not null constraint PK_TOURNIQUET_MITEC_OPTIONS primary key,
    DEVICE_ADDRESS varchar(50),
    /* 0 turnstile entry, 1 turnstile exit, 2 bill acceptor */
    DEVICE_LOCATION_ID smallint default 0,
    DEVICE_LOCATION computed by (DEVICE_LOCATION_ID),
    TOURNIQUET_NUM integer default 1,
    SUBDIV_ID D_ID,
    /* milliseconds without a bill after which the pending bills are booked: long enough
       for a client to feed the next bill, so that one visit is one payment and one check */
    IDLE_PAYMENT integer default 15000,
    PRINTER_NAME varchar(250)
);
create generator GEN_TOURNIQUET_MITEC_OPTIONS_ID;

/* One pass through a turnstile or door. */
create table TOURNIQUET_PASSES (
    ID D_ID not null constraint PK_TOURNIQUET_PASSES primary key,
    CLIENT_ID D_ID not null,
    CARD_CODE varchar(100),
    TOURNIQUET_IDX varchar(50),
    IS_EXIT smallint default 0 not null,
    PRICE D_MONEY default 0,
    DATE_TIME timestamp default current_timestamp
);
create index IDX_TOURNIQUET_PASSES_CLIENT on TOURNIQUET_PASSES (CLIENT_ID);
create generator GEN_TOURNIQUET_PASSES_ID;

/* Bills a bill acceptor took in; INCASSATION_ID is set by the collection that took them out. */
create table TOURNIQUET_BILLS (
    ID D_ID not null constraint PK_TOURNIQUET_BILLS primary key,
    SUBDIVISION_ID D_ID,
    DEVICE_ADDRESS varchar(50),
    DENOMINATION integer,
    DATE_TIME timestamp default current_timestamp,
    INCASSATION_ID D_ID
);
create index IDX_TOURNIQUET_BILLS_DEVICE on TOURNIQUET_BILLS (DEVICE_ADDRESS, SUBDIVISION_ID);
create generator GEN_TOURNIQUET_BILLS_ID;

create table TOURNIQUET_INCASSATIONS (
    ID D_ID not null constraint PK_TOURNIQUET_INCASSATIONS primary key,
    SUBDIVISION_ID D_ID,
    DEVICE_ADDRESS varchar(50),
    DATETIME_FROM timestamp,
    DATE_TIME timestamp default current_timestamp,
    BILLS_COUNT integer,
    BILLS_SUM D_MONEY
);
create generator GEN_TOURNIQUET_INCASSATIONS_ID;
commit;

set term ^;

/* The money a client has (SALDO): what his cash documents paid in and out beyond the
   documents they paid for (a cheque or a stay paid through one is money spent, a return's
   refund is money given back for it; a document never spends more than it holds), less
   the passes paid; what he may still buy on credit (RESULT): that plus his credit limit. */
create or alter procedure GET_CLIENT_AVALIBLE_CREDIT (ID D_ID)
returns (RESULT D_MONEY, SALDO D_MONEY)
as
declare variable CASH_IN D_MONEY;
declare variable CASH_OUT D_MONEY;
declare variable PASSES D_MONEY;
declare variable CREDIT_LIMIT D_MONEY;
begin
    select coalesce(sum(H.DOC_SUM - minvalue(H.DOC_SUM, abs(coalesce((select sum(D.SUM_ROW) from JOR_CASH_DT D where D.HD_ID = H.ID), 0)))), 0)
        from JOR_CASH H where H.CLIENT_ID = :ID and H.DOC_TYPE_ID = 0 into :CASH_IN;
    select coalesce(sum(H.DOC_SUM - minvalue(H.DOC_SUM, abs(coalesce((select sum(D.SUM_ROW) from JOR_CASH_DT D where D.HD_ID = H.ID), 0)))), 0)
        from JOR_CASH H where H.CLIENT_ID = :ID and H.DOC_TYPE_ID = 1 into :CASH_OUT;
    select coalesce(sum(PRICE), 0) from TOURNIQUET_PASSES where CLIENT_ID = :ID into :PASSES;
    CREDIT_LIMIT = 0;
    select coalesce(CREDIT_LIMIT, 0) from DIC_CLIENT where ID = :ID into :CREDIT_LIMIT;
    SALDO = CASH_IN - CASH_OUT - PASSES;
    RESULT = SALDO + CREDIT_LIMIT;
    suspend;
end^

/* The client of a card code (permanent or temporary card); null when none. */
create or alter procedure TOURNIQUET_CLIENT_BY_CARD (CARD_CODE varchar(100))
returns (CLIENT_ID D_ID)
as
begin
    CLIENT_ID = null;
    if (coalesce(CARD_CODE, '') <> '') then
        select first 1 ID from DIC_CLIENT where UID = :CARD_CODE or UID_TEMP = :CARD_CODE into :CLIENT_ID;
    suspend;
end^

create or alter procedure TOURNIQUET_PASS_PRICE
returns (PRICE D_MONEY)
as
begin
    PRICE = 0;
    select first 1 coalesce(PASS_PRICE, 0) from TOURNIQUET_SERVICE_OPTIONS order by ID into :PRICE;
    suspend;
end^

/* The client of a card and whether the last pass took them out (null: no pass yet). */
create or alter procedure TOURNIQUET_CLIENT_STATE (CARD_CODE varchar(100))
returns (CLIENT_ID D_ID, LAST_EXIT smallint)
as
begin
    LAST_EXIT = null;
    select CLIENT_ID from TOURNIQUET_CLIENT_BY_CARD(:CARD_CODE) into :CLIENT_ID;
    if (CLIENT_ID is not null) then
        select first 1 IS_EXIT from TOURNIQUET_PASSES where CLIENT_ID = :CLIENT_ID order by ID desc into :LAST_EXIT;
    suspend;
end^

/* RESULT: 1 free pass, 2 paid pass, 0 unknown card or not enough money, -1 already inside. */
create or alter procedure TOURNIQUET_CAN_ENTER (CARD_CODE varchar(100), TOURNIQUET_IDX varchar(50))
returns (RESULT integer)
as
declare variable CLIENT_ID D_ID;
declare variable LAST_EXIT smallint;
declare variable PRICE D_MONEY;
declare variable SALDO D_MONEY;
begin
    RESULT = 0;
    select CLIENT_ID, LAST_EXIT from TOURNIQUET_CLIENT_STATE(:CARD_CODE) into :CLIENT_ID, :LAST_EXIT;
    if (CLIENT_ID is not null) then
    begin
        select PRICE from TOURNIQUET_PASS_PRICE into :PRICE;
        select SALDO from GET_CLIENT_AVALIBLE_CREDIT(:CLIENT_ID) into :SALDO;
        if (LAST_EXIT = 0) then
            RESULT = -1;
        else if (PRICE = 0) then
            RESULT = 1;
        else if (SALDO >= PRICE) then
            RESULT = 2;
    end
    suspend;
end^

/* RESULT: 1 may leave, 0 unknown card, -1 already outside. */
create or alter procedure TOURNIQUET_CAN_EXIT (CARD_CODE varchar(100), TOURNIQUET_IDX varchar(50))
returns (RESULT integer)
as
declare variable CLIENT_ID D_ID;
declare variable LAST_EXIT smallint;
begin
    RESULT = 0;
    select CLIENT_ID, LAST_EXIT from TOURNIQUET_CLIENT_STATE(:CARD_CODE) into :CLIENT_ID, :LAST_EXIT;
    if (CLIENT_ID is not null) then
        RESULT = iif(coalesce(LAST_EXIT, 1) = 1, -1, 1);
    suspend;
end^

create or alter procedure TOURNIQUET_ENTER (CARD_CODE varchar(100), TOURNIQUET_IDX varchar(50))
as
declare variable CLIENT_ID D_ID;
declare variable PRICE D_MONEY;
begin
    select CLIENT_ID from TOURNIQUET_CLIENT_BY_CARD(:CARD_CODE) into :CLIENT_ID;
    if (CLIENT_ID is null) then
        exception RAISE$ERROR 'tourniquetunknowncard';
    select PRICE from TOURNIQUET_PASS_PRICE into :PRICE;
    insert into TOURNIQUET_PASSES (ID, CLIENT_ID, CARD_CODE, TOURNIQUET_IDX, IS_EXIT, PRICE)
    values (gen_id(GEN_TOURNIQUET_PASSES_ID, 1), :CLIENT_ID, :CARD_CODE, :TOURNIQUET_IDX, 0, :PRICE);
end^

create or alter procedure TOURNIQUET_EXIT (CARD_CODE varchar(100), TOURNIQUET_IDX varchar(50))
as
declare variable CLIENT_ID D_ID;
begin
    select CLIENT_ID from TOURNIQUET_CLIENT_BY_CARD(:CARD_CODE) into :CLIENT_ID;
    if (CLIENT_ID is null) then
        exception RAISE$ERROR 'tourniquetunknowncard';
    insert into TOURNIQUET_PASSES (ID, CLIENT_ID, CARD_CODE, TOURNIQUET_IDX, IS_EXIT, PRICE)
    values (gen_id(GEN_TOURNIQUET_PASSES_ID, 1), :CLIENT_ID, :CARD_CODE, :TOURNIQUET_IDX, 1, 0);
end^

/* Balance and price of a pass for the turnstile display; IS_FEMALE 1 for a woman. */
create or alter procedure TOURNIQUET_CLIENT_SALDO (CARD_CODE varchar(100))
returns (SALDO_SUM D_MONEY, ORIGIN_PRICE D_MONEY, IS_FEMALE smallint)
as
declare variable CLIENT_ID D_ID;
begin
    SALDO_SUM = 0;
    IS_FEMALE = 0;
    select PRICE from TOURNIQUET_PASS_PRICE into :ORIGIN_PRICE;
    select CLIENT_ID from TOURNIQUET_CLIENT_BY_CARD(:CARD_CODE) into :CLIENT_ID;
    if (CLIENT_ID is not null) then
    begin
        select SALDO from GET_CLIENT_AVALIBLE_CREDIT(:CLIENT_ID) into :SALDO_SUM;
        select iif(SEX = 1, 1, 0) from DIC_CLIENT where ID = :CLIENT_ID into :IS_FEMALE;
    end
    suspend;
end^

/* Balance in whole units for a bill acceptor; IS_CLIENT 1 for a known card. */
create or alter procedure TOURNIQUET_CLIENT_SALDO_2 (CARD_CODE varchar(100))
returns (SALDO_SUM integer, IS_CLIENT smallint)
as
declare variable CLIENT_ID D_ID;
declare variable SALDO D_MONEY;
begin
    SALDO_SUM = 0;
    IS_CLIENT = 0;
    select CLIENT_ID from TOURNIQUET_CLIENT_BY_CARD(:CARD_CODE) into :CLIENT_ID;
    if (CLIENT_ID is not null) then
    begin
        select SALDO from GET_CLIENT_AVALIBLE_CREDIT(:CLIENT_ID) into :SALDO;
        SALDO_SUM = cast(SALDO as integer);
        IS_CLIENT = 1;
    end
    suspend;
end^

/* A top-up from a bill acceptor: a money-in cash document on the client's account. */
create or alter procedure TOURNIQUET_CLIENT_CREATE_CASH (ID D_ID, CARD_CODE varchar(100), CASH_SUM D_MONEY,
                                                         SUBDIV_ID D_ID)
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
end^

create or alter procedure TOURNIQUET_LOG_BILL (SUBDIVISION_ID D_ID, DEVICE_ADDRESS varchar(50), DENOMINATION integer)
as
begin
    insert into TOURNIQUET_BILLS (ID, SUBDIVISION_ID, DEVICE_ADDRESS, DENOMINATION)
    values (gen_id(GEN_TOURNIQUET_BILLS_ID, 1), :SUBDIVISION_ID, :DEVICE_ADDRESS, :DENOMINATION);
end^

/* Where the current collection period of an acceptor begins: the last collection, else its
   first bill, else now. */
create or alter procedure PRC_RP_TOURNIQUET_GET_LAST_INC (IP varchar(50), SUBDIVID D_ID)
returns (DATETIME_FROM timestamp, SUBDIV_NAME varchar(250))
as
begin
    DATETIME_FROM = null;
    select max(DATE_TIME) from TOURNIQUET_INCASSATIONS where DEVICE_ADDRESS = :IP and SUBDIVISION_ID = :SUBDIVID
    into :DATETIME_FROM;
    if (DATETIME_FROM is null) then
        select min(DATE_TIME) from TOURNIQUET_BILLS
        where DEVICE_ADDRESS = :IP and SUBDIVISION_ID = :SUBDIVID and INCASSATION_ID is null
        into :DATETIME_FROM;
    DATETIME_FROM = coalesce(DATETIME_FROM, current_timestamp);
    SUBDIV_NAME = null;
    select NAME from DIC_SUBDIVISION where ID = :SUBDIVID into :SUBDIV_NAME;
    suspend;
end^

/* The bills not yet collected since DATEFROM, one row per value. */
create or alter procedure PRC_RP_TOURNIQUET_GET_LAST_DT (IP varchar(50), SUBDIVID D_ID, DATEFROM timestamp)
returns (DENOMINATION integer, CNT integer)
as
begin
    for select DENOMINATION, count(*) from TOURNIQUET_BILLS
        where DEVICE_ADDRESS = :IP and SUBDIVISION_ID = :SUBDIVID and INCASSATION_ID is null
          and DATE_TIME >= :DATEFROM
        group by DENOMINATION
        into :DENOMINATION, :CNT do
        suspend;
end^

/* A collection: the acceptor's uncollected bills are taken out. */
create or alter procedure TOURNIQUET_MAKE_INCASSATION (SUBDIV_ID D_ID, DEVICE_ADDRESS varchar(50))
as
declare variable NEW_ID D_ID;
declare variable FROM_ timestamp;
declare variable CNT integer;
declare variable SUM_ D_MONEY;
begin
    select DATETIME_FROM from PRC_RP_TOURNIQUET_GET_LAST_INC(:DEVICE_ADDRESS, :SUBDIV_ID) into :FROM_;
    select count(*), coalesce(sum(DENOMINATION), 0) from TOURNIQUET_BILLS
    where DEVICE_ADDRESS = :DEVICE_ADDRESS and SUBDIVISION_ID = :SUBDIV_ID and INCASSATION_ID is null
    into :CNT, :SUM_;
    NEW_ID = gen_id(GEN_TOURNIQUET_INCASSATIONS_ID, 1);
    insert into TOURNIQUET_INCASSATIONS (ID, SUBDIVISION_ID, DEVICE_ADDRESS, DATETIME_FROM, DATE_TIME, BILLS_COUNT,
                                         BILLS_SUM)
    values (:NEW_ID, :SUBDIV_ID, :DEVICE_ADDRESS, :FROM_, current_timestamp, :CNT, :SUM_);
    update TOURNIQUET_BILLS set INCASSATION_ID = :NEW_ID
    where DEVICE_ADDRESS = :DEVICE_ADDRESS and SUBDIVISION_ID = :SUBDIV_ID and INCASSATION_ID is null;
end^

set term ;^
commit;
