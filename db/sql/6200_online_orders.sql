/* The online ordering service: its settings, the change log that goes out to it, the dish
   data it is sent, moving cheque lines to another cheque and booking its payments. */

alter table CFG_GLOBAL_OPTIONS add KELVO_ZIDIDU_HOST varchar(250), add ZIDIDU_VAR_SYMBOL varchar(100),
    add ZIDIDU_CR_FOR_ALCOHOL_ID D_ID, add TL_DEF_PAY_TYPE integer default 1;
commit;

/* One changed row of an area, table, category, dish or cheque: OPERATION 0 insert,
   1 update, 2 delete; a cheque's row lists its changed lines in ZIDIDU_LOG_TABLE_DT. */
create table ZIDIDU_LOG_TABLE (
    ID D_ID not null constraint PK_ZIDIDU_LOG_TABLE primary key,
    OPERATION smallint default 0 not null,
    TABLE_ID D_ID not null,
    TABLE_NAME varchar(63) not null,
    TRIG_NAME varchar(63),
    CHECK_TABLE_ID D_ID
);
create generator GEN_ZIDIDU_LOG_TABLE_ID;
create table ZIDIDU_LOG_TABLE_DT (
    ID D_ID not null constraint PK_ZIDIDU_LOG_TABLE_DT primary key,
    TABLE_ID D_ID not null
        constraint FK_ZIDIDU_LOG_TABLE_DT_HD references ZIDIDU_LOG_TABLE (ID) on update cascade on delete cascade,
    DT_ID D_ID not null
);
create generator GEN_ZIDIDU_LOG_TABLE_DT_ID;

/* Every order payment of the service that was booked, by the service's payment id: a
   payment the service offers again (its deletion was not answered) is not booked twice. */
create table ZIDIDU_BOOKED_PAYMENTS (
    PAYMENT_ID bigint not null constraint PK_ZIDIDU_BOOKED_PAYMENTS primary key,
    CHECK_ID bigint,
    BOOKED_AT timestamp default current_timestamp
);
commit;

set term ^ ;
create trigger ZIDIDU_LOG_TABLE_BI for ZIDIDU_LOG_TABLE active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_ZIDIDU_LOG_TABLE_ID, 1);
end^

create trigger ZIDIDU_LOG_TABLE_DT_BI for ZIDIDU_LOG_TABLE_DT active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_ZIDIDU_LOG_TABLE_DT_ID, 1);
end^

/* The cheques' messages to the waiters are written with "update or insert" and no id. */
create or alter trigger ZIDIDU_EMPLOYEE_MESSAGE_BI for ZIDIDU_EMPLOYEE_MESSAGE active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_ZIDIDU_EMPLOYEE_MESSAGE_ID, 1);
end^

/* Writes one change-log row while the service is in use. */
create procedure ZIDIDU_LOG_CHANGE (OPERATION smallint, TABLE_ID bigint, TABLE_NAME varchar(63),
    TRIG_NAME varchar(63))
as
begin
    if (exists(select 1 from CFG_GLOBAL_OPTIONS where coalesce(ZIDIDU_IS_ACTIVE, 0) = 1)) then
        insert into ZIDIDU_LOG_TABLE (OPERATION, TABLE_ID, TABLE_NAME, TRIG_NAME)
        values (:OPERATION, :TABLE_ID, :TABLE_NAME, :TRIG_NAME);
end^

create trigger ZIDIDU_DIC_TABLES_GRP_AIUD for DIC_TABLES_GRP active after insert or update or delete position 90
as
begin
    execute procedure ZIDIDU_LOG_CHANGE(iif(inserting, 0, iif(updating, 1, 2)), iif(deleting, old.ID, new.ID),
        'DIC_TABLES_GRP', 'ZIDIDU_DIC_TABLES_GRP_AIUD');
end^

create trigger ZIDIDU_DIC_TABLES_AIUD for DIC_TABLES active after insert or update or delete position 90
as
begin
    execute procedure ZIDIDU_LOG_CHANGE(iif(inserting, 0, iif(updating, 1, 2)), iif(deleting, old.ID, new.ID),
        'DIC_TABLES', 'ZIDIDU_DIC_TABLES_AIUD');
end^

create trigger ZIDIDU_DIC_PRICE_LIST_GRP_AIUD for DIC_PRICE_LIST_GRP active after insert or update or delete
    position 90
as
begin
    execute procedure ZIDIDU_LOG_CHANGE(iif(inserting, 0, iif(updating, 1, 2)), iif(deleting, old.ID, new.ID),
        'DIC_PRICE_LIST_GRP', 'ZIDIDU_DIC_PRICE_LIST_GRP_AIUD');
end^

/* A dish as the service sees it: the goods' first price-list entry (under the price-list
   group GRP_ID when it is not -1), its current price of the price type TP_ID (-1: the
   workstation's default price type) and whether the entry is active. No row when the goods
   are not in the price list. */
create procedure ZIDIDU_GET_DISH_DATA (GOODS_ID bigint, PL_GRP_ID bigint, TP_ID bigint, WS_ID bigint)
returns (ID bigint, NAME varchar(250), DESCR varchar(1000), GRP_ID bigint, PRICE numeric(18, 6),
    IS_ACTIVE smallint)
as
declare variable PL bigint;
begin
    if (TP_ID = -1) then
        select cast(RESULT as bigint) from WS_OPTION_GET('DEFAULT_TYPE_PRICE', :WS_ID) into :TP_ID;
    PL = null;
    select first 1 P.ID, P.GRP_ID, coalesce(P.IS_ACTIVE, 1), G.ID, G.NAME
      from DIC_PRICE_LIST P join DIC_GOODS G on G.ID = P.GOODS_ID
     where P.GOODS_ID = :GOODS_ID and (:PL_GRP_ID = -1 or P.GRP_ID = :PL_GRP_ID)
     order by P.ID
      into :PL, :GRP_ID, :IS_ACTIVE, :ID, :NAME;
    if (PL is null) then
        exit;
    DESCR = '';
    PRICE = null;
    select first 1 D.PRICE from DIC_PRICE_LIST_DT D
     where D.HD_ID = :PL and D.IS_CURRENT = 1 and (:TP_ID is null or D.TYPE_PRICE_ID is not distinct from :TP_ID)
     order by D.DATE_FROM desc
      into :PRICE;
    suspend;
end^

/* Moves CNT of a cheque line to the open cheque NEW_CHECK_ID: the whole line when CNT
   covers it, otherwise a new line of CNT there and the rest kept. A timed line stays with
   its timer, and a cheque another workstation is paying neither gives nor takes lines. */
create procedure MOVE_GOODS (USER_ID bigint, WS_ID bigint, NEW_CHECK_ID bigint, OLD_DT_ID bigint,
    CNT numeric(18, 4))
as
declare variable HAVE numeric(18, 4);
declare variable PRICE numeric(18, 4);
declare variable OLD_CHECK_ID bigint;
begin
    select D.CNT, D.PRICE, D.HD_ID from JOR_CHECKS_DT D where D.ID = :OLD_DT_ID into :HAVE, :PRICE, :OLD_CHECK_ID;
    if (HAVE is null or CNT is null or CNT <= 0 or OLD_CHECK_ID = NEW_CHECK_ID) then
        exception RAISE$ERROR 'cantmovegoods';
    if (not exists(select 1 from JOR_CHECKS where ID = :NEW_CHECK_ID and DOC_STATE = 0)
        or not exists(select 1 from JOR_CHECKS where ID = :OLD_CHECK_ID and DOC_STATE = 0)) then
        exception RAISE$ERROR 'cantmovegoods';
    if (exists(select 1 from JOR_CHECKS_TIMERS where CHECK_DT_ID = :OLD_DT_ID)) then
        exception RAISE$ERROR 'cantmovegoods';
    if ((select HELD from FRONT_CHECK_HELD_ELSEWHERE(:NEW_CHECK_ID)) = 1
        or (select HELD from FRONT_CHECK_HELD_ELSEWHERE(:OLD_CHECK_ID)) = 1) then
        exception RAISE$ERROR 'checkiswsbusy';
    if (CNT >= HAVE) then
        update JOR_CHECKS_DT set HD_ID = :NEW_CHECK_ID where ID = :OLD_DT_ID;
    else
    begin
        insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM, DISCOUNT_SUM,
                                   PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE, SUBDIVISION_ID, PRINT_SUBDIVISION_ID,
                                   ORDER_TIME, DESCR)
        select gen_id(GEN_JOR_CHECKS_DT_ID, 1), :NEW_CHECK_ID, D.GOODS_ID, :CNT, D.PRICE, D.ORIG_PRICE,
               D.PRICE * :CNT, D.ORIG_PRICE * :CNT, 0, D.PRICE_GROUP_ID, D.PRICE_LIST_ID, D.FISCAL_CODE,
               D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, D.ORDER_TIME, D.DESCR
          from JOR_CHECKS_DT D where D.ID = :OLD_DT_ID;
        update JOR_CHECKS_DT set CNT = :HAVE - :CNT, SUM_ = PRICE * (:HAVE - :CNT),
               ORIG_SUM = ORIG_PRICE * (:HAVE - :CNT)
         where ID = :OLD_DT_ID;
    end
end^

/* A payment the service took for a cheque, booked for one responsibility centre: a pay
   document of PAY_TYPE (1 card, 2 bank) and the bank terminal's details of the payment. */
create procedure ZIDIDU_CREATE_PAYMENT (WS_ID bigint, DATE_TIME timestamp, PAY_TYPE integer,
    PAY_SUM numeric(18, 4), ZIDIDU_ID bigint, CHECK_ID bigint, CR_ID bigint, MERCHANT_ID varchar(50),
    ACODE varchar(50), RRN varchar(50), IS_RETURN smallint, ISSUERNAME varchar(100), BANKAQUIRER varchar(100),
    TERMINALID varchar(50), PAN varchar(50), COMMISSION varchar(50))
as
declare variable SUBDIV bigint;
declare variable SHIFT bigint;
declare variable CLIENT bigint;
declare variable EMPL bigint;
begin
    if (coalesce(PAY_TYPE, 0) not in (1, 2)) then
        exception RAISE$ERROR 'payfopunknown';
    select C.SUBDIVISION_ID, C.SHIFTS_ID, C.CLIENT_ID, C.EMPLOYEE_ID from JOR_CHECKS C where C.ID = :CHECK_ID
      into :SUBDIV, :SHIFT, :CLIENT, :EMPL;
    execute procedure FRONT_PAY_DOC_I(:PAY_TYPE, :CR_ID, :PAY_SUM, null, :CHECK_ID, null,
        coalesce(:DATE_TIME, current_timestamp), null, :CLIENT, :EMPL, :SUBDIV, :SHIFT);
    execute procedure BANK_TERMINAL_CREATE_PAY(:CHECK_ID, :CR_ID, :PAY_SUM, :MERCHANT_ID, :IS_RETURN, :ACODE,
        :RRN, :ISSUERNAME, :BANKAQUIRER, :TERMINALID, :PAN, :COMMISSION, 0, :PAY_SUM);
end^
set term ; ^
commit;
