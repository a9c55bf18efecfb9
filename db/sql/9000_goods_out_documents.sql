/* Goods that leave a stock: outgoing bills (sold or shipped to an organisation, an employee
   or a client, or returned to a supplier), goods moves from one stock to another and
   write-offs.

   An open document holds only its lines. Posting (DOC_STATE 0 -> 1, through SET_DOC_STATE
   or by a plain update) takes each line's count off the stock and out of the batches, first
   in, first out; a goods whose group writes off by hand (WRITE_OFF_KIND 2) takes exactly
   the batches chosen for the line instead. A move lays what it took down again as batches
   of the target stock at the prices they had. Unposting gives the batches and the stock
   back as they were; a move whose target batches were taken from stays posted.

   The stock row of the goods is changed first, so two users posting the last unit at the
   same time meet there: one posts, the other is refused by the database. A stock may not
   go below zero unless it is listed in CFG_SUBDIV_MINUS_ALLOW.

   Batch document codes of the taking lines: outgoing bill -1, write-off -7, goods move -8;
   a batch laid down by a move has DOC_TYPE 4 and the move's id. */
create table JOR_BILL_OUT_GRP (
    ID D_ID not null constraint PK_JOR_BILL_OUT_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_BILL_OUT_GRP_PARENT references JOR_BILL_OUT_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_BILL_OUT_GRP_ID;

create table JOR_BILL_OUT (
    ID D_ID not null constraint PK_JOR_BILL_OUT primary key,
    GRP_ID D_ID constraint FK_JOR_BILL_OUT_GRP references JOR_BILL_OUT_GRP (ID) on update cascade,
    NUM varchar(50),
    NUM_EX varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    SUBDIVISION_ID D_ID constraint FK_JOR_BILL_OUT_SUBDIV references DIC_SUBDIVISION (ID) on update cascade,
    /* 0 organisation, 1 employee, 2 client. */
    CONTRAGENT_TYPE_ID smallint default 0,
    CONTRAGENT_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    SHIPPED_EMPLOYEE_ID D_ID,
    AF1_ID D_ID,
    ADD_ORG_ID D_ID,
    IS_RETURN smallint default 0 not null,
    DESCR varchar(1000),
    DOC_SUM D_MONEY default 0
);
create index IDX_JOR_BILL_OUT_DATE on JOR_BILL_OUT (DATE_TIME);
create generator GEN_JOR_BILL_OUT_ID;

create table JOR_BILL_OUT_DT (
    ID D_ID not null constraint PK_JOR_BILL_OUT_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_BILL_OUT_DT_HD references JOR_BILL_OUT (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_BILL_OUT_DT_GOODS references DIC_GOODS (ID) on update cascade,
    BATCH_ID D_ID,
    UNIT_ID D_ID,
    CNT D_QTY default 0,
    PRICE numeric(18, 6) default 0,
    ROW_SUM D_MONEY default 0,
    PRICE_BASE numeric(18, 6) default 0,
    SUM_BASE D_MONEY default 0,
    COST_PRICE numeric(18, 6) default 0,
    COST_SUM D_MONEY default 0
);
create index IDX_JOR_BILL_OUT_DT_HD on JOR_BILL_OUT_DT (HD_ID);
create generator GEN_JOR_BILL_OUT_DT_ID;

create table JOR_GOODS_MOVE_GRP (
    ID D_ID not null constraint PK_JOR_GOODS_MOVE_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_GOODS_MOVE_GRP_PARENT references JOR_GOODS_MOVE_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_GOODS_MOVE_GRP_ID;

create table JOR_GOODS_MOVE (
    ID D_ID not null constraint PK_JOR_GOODS_MOVE primary key,
    GRP_ID D_ID constraint FK_JOR_GOODS_MOVE_GRP references JOR_GOODS_MOVE_GRP (ID) on update cascade,
    NUM varchar(50),
    NUM_EX varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    SUBDIVISION_FROM_ID D_ID constraint FK_JOR_GOODS_MOVE_FROM references DIC_SUBDIVISION (ID) on update cascade,
    SUBDIVISION_TO_ID D_ID constraint FK_JOR_GOODS_MOVE_TO references DIC_SUBDIVISION (ID) on update cascade,
    EMPLOYEE_FROM_ID D_ID,
    EMPLOYEE_TO_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    /* New sale prices follow the source stock (0) or the target stock (1). */
    OUT_PRICE_FROM_ID smallint default 0,
    DOC_SUM D_MONEY default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_GOODS_MOVE_DATE on JOR_GOODS_MOVE (DATE_TIME);
create generator GEN_JOR_GOODS_MOVE_ID;

create table JOR_GOODS_MOVE_DT (
    ID D_ID not null constraint PK_JOR_GOODS_MOVE_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_GOODS_MOVE_DT_HD references JOR_GOODS_MOVE (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_GOODS_MOVE_DT_GOODS references DIC_GOODS (ID) on update cascade,
    UNIT_ID D_ID,
    CNT D_QTY default 0,
    PRICE numeric(18, 6) default 0,
    ROW_SUM D_MONEY default 0,
    NEW_OUT_PRICE numeric(18, 6) default 0
);
create index IDX_JOR_GOODS_MOVE_DT_HD on JOR_GOODS_MOVE_DT (HD_ID);
create generator GEN_JOR_GOODS_MOVE_DT_ID;

create table JOR_WRITE_OFF_GRP (
    ID D_ID not null constraint PK_JOR_WRITE_OFF_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_WRITE_OFF_GRP_PARENT references JOR_WRITE_OFF_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_WRITE_OFF_GRP_ID;

create table JOR_WRITE_OFF (
    ID D_ID not null constraint PK_JOR_WRITE_OFF primary key,
    GRP_ID D_ID constraint FK_JOR_WRITE_OFF_GRP references JOR_WRITE_OFF_GRP (ID) on update cascade,
    NUM varchar(50),
    NUM_EX varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    SUBDIVISION_ID D_ID constraint FK_JOR_WRITE_OFF_SUBDIV references DIC_SUBDIVISION (ID) on update cascade,
    EMPLOYEE_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    AF1_ID D_ID,
    DOC_SUM D_MONEY default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_WRITE_OFF_DATE on JOR_WRITE_OFF (DATE_TIME);
create generator GEN_JOR_WRITE_OFF_ID;

create table JOR_WRITE_OFF_DT (
    ID D_ID not null constraint PK_JOR_WRITE_OFF_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_WRITE_OFF_DT_HD references JOR_WRITE_OFF (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_WRITE_OFF_DT_GOODS references DIC_GOODS (ID) on update cascade,
    UNIT_ID D_ID,
    CNT D_QTY default 0,
    PRICE numeric(18, 6) default 0,
    ROW_SUM D_MONEY default 0,
    PROCESSING_DT_ID D_ID
);
create index IDX_JOR_WRITE_OFF_DT_HD on JOR_WRITE_OFF_DT (HD_ID);
create generator GEN_JOR_WRITE_OFF_DT_ID;

/* Taken by posting (1), or chosen by hand for a line of an open document (0): hand choices
   stay with the line when it is unposted, what posting took goes back. */
alter table REG_GOODS_BATCHES_OUT add IS_AUTO smallint default 0 not null;
/* Batches a move lays down take their ids here, far above the line ids of incoming bills. */
create generator GEN_REG_GOODS_BATCHES_ID;
set generator GEN_REG_GOODS_BATCHES_ID to 1000000000000000;
commit;

update or insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (4, 'JOR_GOODS_MOVE', 'Переміщення') matching (DOC_TYPE);
update or insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (5, 'JOR_WRITE_OFF', 'Списання') matching (DOC_TYPE);
update or insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (6, 'JOR_BILL_OUT', 'Видаткові накладні') matching (DOC_TYPE);
insert into JOR_BILL_OUT_GRP (ID, PARENT_ID, NAME) values (0, null, 'Видаткові накладні');
insert into JOR_GOODS_MOVE_GRP (ID, PARENT_ID, NAME) values (0, null, 'Переміщення');
insert into JOR_WRITE_OFF_GRP (ID, PARENT_ID, NAME) values (0, null, 'Списання');
commit;

set term ^ ;

/* The sale price of the goods at a time for a price type at a stock: the newest price of
   its price-list rows dated up to then (a price of the type before an untyped one; without
   a type, an untyped price before a typed one). No row when the goods has no such price. */
create or alter procedure GET_OUT_PRICE (WS_ID bigint, GOODS_ID bigint, DATE_TIME timestamp = null,
    TYPE_PRICE_ID bigint = null, SUBDIVISION_ID bigint = null)
returns (PRICE numeric(18, 6))
as
begin
    PRICE = null;
    select first 1 D.PRICE from DIC_PRICE_LIST L
      join DIC_PRICE_LIST_GRP G on G.ID = L.GRP_ID
      join DIC_PRICE_LIST_DT D on D.HD_ID = L.ID
     where L.GOODS_ID = :GOODS_ID and (G.SUBDIVISION_ID = :SUBDIVISION_ID or :SUBDIVISION_ID is null)
       and D.DATE_FROM <= coalesce(:DATE_TIME, current_timestamp)
       and (D.TYPE_PRICE_ID = :TYPE_PRICE_ID or D.TYPE_PRICE_ID is null or :TYPE_PRICE_ID is null)
     order by iif(:TYPE_PRICE_ID is null, iif(D.TYPE_PRICE_ID is null, 0, 1), iif(D.TYPE_PRICE_ID is null, 1, 0)),
              D.DATE_FROM desc, D.ID desc
      into :PRICE;
    if (PRICE is not null) then
        suspend;
end^

/* How a goods leaves a stock: 2 by batches chosen by hand, anything else first in, first out. */
create or alter procedure GOODS_WRITE_OFF_KIND (GOODS_ID bigint)
returns (KIND smallint)
as
begin
    KIND = null;
    select GG.WRITE_OFF_KIND from DIC_GOODS G join DIC_GOODS_GRP GG on GG.ID = G.GRP_ID where G.ID = :GOODS_ID
      into :KIND;
    KIND = coalesce(KIND, 1);
    suspend;
end^

/* What a count of the goods (in a unit) taken at a stock and time would cost per unit:
   the average of the batches it would take (the line's own choice for hand kinds, first in,
   first out otherwise, leaving out what the line itself took), or the last purchase price
   when no batch is there. */
create or alter procedure GOODS_OUT_COST_PRICE (GOODS_ID bigint, UNIT_ID bigint, SUBDIVISION_ID bigint,
    DATE_TIME timestamp, CNT double precision, FOR_DOC_TYPE smallint, FOR_DOC_DT_ID bigint)
returns (PRICE numeric(18, 6))
as
declare variable K double precision;
declare variable NEED double precision;
declare variable REST double precision;
declare variable BP numeric(18, 6);
declare variable TAKE double precision;
declare variable TAKEN double precision = 0;
declare variable COST double precision = 0;
declare variable KIND smallint;
begin
    select RESULT from GET_BASE_OUT_CNT(:GOODS_ID, :UNIT_ID, 1) into :K;
    select KIND from GOODS_WRITE_OFF_KIND(:GOODS_ID) into :KIND;
    NEED = coalesce(CNT, 0) * K;
    if (KIND = 2) then
        select coalesce(sum(O.CNT), 0), coalesce(sum(O.CNT * B.PRICE), 0) from REG_GOODS_BATCHES_OUT O
          join REG_GOODS_BATCHES B on B.BATCH_ID = O.BATCH_ID
         where O.FOR_DOC_TYPE = :FOR_DOC_TYPE and O.FOR_DOC_DT_ID = :FOR_DOC_DT_ID
          into :TAKEN, :COST;
    else if (NEED > 0) then
        for select B.PRICE, B.CNT - coalesce((select sum(O.CNT) from REG_GOODS_BATCHES_OUT O
                                               where O.BATCH_ID = B.BATCH_ID
                                                 and not (O.FOR_DOC_TYPE = :FOR_DOC_TYPE
                                                          and O.FOR_DOC_DT_ID = :FOR_DOC_DT_ID)), 0)
              from REG_GOODS_BATCHES B
             where B.GOODS_ID = :GOODS_ID and B.SUBDIVISION_ID = :SUBDIVISION_ID
               and B.DATE_TIME <= coalesce(:DATE_TIME, current_timestamp)
             order by B.DATE_TIME, B.BATCH_ID
              into :BP, :REST do
        begin
            if (NEED > 0 and REST > 0) then
            begin
                TAKE = minvalue(REST, NEED);
                TAKEN = TAKEN + TAKE;
                COST = COST + TAKE * BP;
                NEED = NEED - TAKE;
            end
        end
    if (TAKEN > 0) then
        PRICE = COST / TAKEN * K;
    else
        select PRICE from GET_INCOM_PRICE_FOR_UNIT(:GOODS_ID, :UNIT_ID, :SUBDIVISION_ID) into :PRICE;
    PRICE = coalesce(PRICE, 0);
    suspend;
end^

/* The price of a count of the goods from the batches at a stock, per base unit. */
/* The cost of an open document's outgoing line from the batches it would take: batches
   chosen by hand for another goods or unit (CHANGED = 1) are no choice of the line any
   more. */
create or alter procedure GOODS_OUT_LINE_COST (FOR_DOC_TYPE smallint, LINE_ID bigint, GOODS_ID bigint, UNIT_ID bigint,
    CHANGED smallint, SUBDIVISION_ID bigint, DATE_TIME timestamp, CNT double precision)
returns (PRICE numeric(18, 6), ROW_SUM D_MONEY)
as
begin
    if (CHANGED = 1) then
        delete from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = :FOR_DOC_TYPE and FOR_DOC_DT_ID = :LINE_ID and IS_AUTO = 0;
    select PRICE from GOODS_OUT_COST_PRICE(:GOODS_ID, :UNIT_ID, :SUBDIVISION_ID, :DATE_TIME, :CNT, :FOR_DOC_TYPE,
                                           :LINE_ID)
      into :PRICE;
    ROW_SUM = round(coalesce(:CNT, 0) * :PRICE, 2);
    suspend;
end^

create or alter procedure GET_BATCHES_PRICE (GOODS_ID bigint, CNT double precision, SUBDIVISION_ID bigint,
    FOR_DOC_TYPE smallint, FOR_DOC_HD_ID bigint, FOR_DOC_DT_ID bigint, DATE_TIME timestamp)
returns (PRICE numeric(18, 6))
as
begin
    select PRICE from GOODS_OUT_COST_PRICE(:GOODS_ID, null, :SUBDIVISION_ID, :DATE_TIME, coalesce(:CNT, 1),
                                           coalesce(:FOR_DOC_TYPE, 0), :FOR_DOC_DT_ID)
      into :PRICE;
    suspend;
end^

/* Takes the stock and the batches of one posted line; COST_SUM is what it cost. */
create or alter procedure GOODS_OUT_TAKE (FOR_DOC_TYPE smallint, HD_ID bigint, DT_ID bigint, GOODS_ID bigint,
    UNIT_ID bigint, SUBDIVISION_ID bigint, DATE_TIME timestamp, CNT double precision)
returns (COST_SUM double precision)
as
declare variable K double precision;
declare variable B double precision;
declare variable NEED double precision;
declare variable LEFT_CNT double precision;
declare variable KIND smallint;
declare variable CHOSEN double precision;
declare variable BID bigint;
declare variable BP numeric(18, 6);
declare variable REST double precision;
declare variable TAKE double precision;
declare variable LAST_PRICE numeric(18, 6);
declare variable NAME varchar(250);
begin
    COST_SUM = 0;
    select RESULT from GET_BASE_OUT_CNT(:GOODS_ID, :UNIT_ID, 1) into :K;
    B = coalesce(CNT, 0) * K;
    /* The stock row first: two postings of the same goods meet here. */
    update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT - :B where GOODS_ID = :GOODS_ID and SUBDIVISION_ID = :SUBDIVISION_ID;
    if (row_count = 0) then
        insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (:GOODS_ID, :SUBDIVISION_ID, -:B);
    select GOOD_CNT from REG_GOODS_BALANCE where GOODS_ID = :GOODS_ID and SUBDIVISION_ID = :SUBDIVISION_ID into :LEFT_CNT;
    if (B > 0 and LEFT_CNT < 0 and not exists(select 1 from CFG_SUBDIV_MINUS_ALLOW where SUBDIVISION_ID = :SUBDIVISION_ID)) then
    begin
        select NAME from DIC_GOODS where ID = :GOODS_ID into :NAME;
        exception RAISE$ERROR 'goodsnotenough[% ' || coalesce(NAME, '') || '%]';
    end
    select KIND from GOODS_WRITE_OFF_KIND(:GOODS_ID) into :KIND;
    if (KIND = 2) then
    begin
        select coalesce(sum(CNT), 0) from REG_GOODS_BATCHES_OUT
         where FOR_DOC_TYPE = :FOR_DOC_TYPE and FOR_DOC_DT_ID = :DT_ID and IS_AUTO = 0 into :CHOSEN;
        if (abs(CHOSEN - B) > 0.00005) then
            exception RAISE$ERROR 'batchesnotchosen';
        update REG_GOODS_BATCHES_OUT set DATE_TIME = :DATE_TIME
         where FOR_DOC_TYPE = :FOR_DOC_TYPE and FOR_DOC_DT_ID = :DT_ID and IS_AUTO = 0;
        select coalesce(sum(O.CNT * BT.PRICE), 0) from REG_GOODS_BATCHES_OUT O
          join REG_GOODS_BATCHES BT on BT.BATCH_ID = O.BATCH_ID
         where O.FOR_DOC_TYPE = :FOR_DOC_TYPE and O.FOR_DOC_DT_ID = :DT_ID into :COST_SUM;
        suspend;
        exit;
    end
    NEED = B;
    for select BT.BATCH_ID, BT.PRICE,
               BT.CNT - coalesce((select sum(O.CNT) from REG_GOODS_BATCHES_OUT O where O.BATCH_ID = BT.BATCH_ID), 0)
          from REG_GOODS_BATCHES BT
         where BT.GOODS_ID = :GOODS_ID and BT.SUBDIVISION_ID = :SUBDIVISION_ID and BT.DATE_TIME <= :DATE_TIME
         order by BT.DATE_TIME, BT.BATCH_ID
          into :BID, :BP, :REST do
    begin
        if (NEED > 0 and REST > 0) then
        begin
            TAKE = minvalue(REST, NEED);
            insert into REG_GOODS_BATCHES_OUT (ID, BATCH_ID, FOR_DOC_TYPE, FOR_DOC_HD_ID, FOR_DOC_DT_ID, CNT, DATE_TIME, IS_AUTO)
                values (next value for GEN_REG_GOODS_BATCHES_OUT_ID, :BID, :FOR_DOC_TYPE, :HD_ID, :DT_ID, :TAKE,
                        :DATE_TIME, 1);
            COST_SUM = COST_SUM + TAKE * BP;
            NEED = NEED - TAKE;
        end
    end
    /* What no batch holds (a stock allowed below zero) costs the last purchase. */
    if (NEED > 0) then
    begin
        select PRICE from GET_INCOM_PRICE_FOR_UNIT(:GOODS_ID, null, :SUBDIVISION_ID) into :LAST_PRICE;
        COST_SUM = COST_SUM + NEED * coalesce(LAST_PRICE, 0);
    end
    suspend;
end^

/* Gives back what posting took for one line: its batches and its stock. */
create or alter procedure GOODS_OUT_GIVE_BACK (FOR_DOC_TYPE smallint, DT_ID bigint, GOODS_ID bigint, UNIT_ID bigint,
    SUBDIVISION_ID bigint, CNT double precision)
as
declare variable K double precision;
begin
    select RESULT from GET_BASE_OUT_CNT(:GOODS_ID, :UNIT_ID, 1) into :K;
    delete from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = :FOR_DOC_TYPE and FOR_DOC_DT_ID = :DT_ID and IS_AUTO = 1;
    update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT + :CNT * :K
     where GOODS_ID = :GOODS_ID and SUBDIVISION_ID = :SUBDIVISION_ID;
    if (row_count = 0) then
        insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (:GOODS_ID, :SUBDIVISION_ID, :CNT * :K);
end^

/* A count (in the line's unit) chosen by hand from a batch for a line of an open document;
   TOTAL is what the line has chosen then, in the line's unit. */
create or alter procedure GOODS_OUT_CHOOSE (FOR_DOC_TYPE smallint, HD_ID bigint, DT_ID bigint, GOODS_ID bigint,
    BATCH_ID bigint, UNIT_ID bigint, CNT double precision, DATE_TIME timestamp)
returns (TOTAL double precision)
as
declare variable K double precision;
declare variable B double precision;
declare variable REST double precision;
begin
    select RESULT from GET_BASE_OUT_CNT(:GOODS_ID, :UNIT_ID, 1) into :K;
    B = coalesce(CNT, 0) * K;
    if (B <= 0) then
        exception RAISE$ERROR 'incorrectnumber';
    REST = null;
    select BT.CNT - coalesce((select sum(O.CNT) from REG_GOODS_BATCHES_OUT O where O.BATCH_ID = BT.BATCH_ID), 0)
      from REG_GOODS_BATCHES BT where BT.BATCH_ID = :BATCH_ID and BT.GOODS_ID = :GOODS_ID
      into :REST;
    if (REST is null or REST < B - 0.00005) then
        exception RAISE$ERROR 'batchrestless';
    insert into REG_GOODS_BATCHES_OUT (ID, BATCH_ID, FOR_DOC_TYPE, FOR_DOC_HD_ID, FOR_DOC_DT_ID, CNT, DATE_TIME, IS_AUTO)
        values (next value for GEN_REG_GOODS_BATCHES_OUT_ID, :BATCH_ID, :FOR_DOC_TYPE, :HD_ID, :DT_ID, :B,
                coalesce(:DATE_TIME, current_timestamp), 0);
    select coalesce(sum(CNT), 0) / :K from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = :FOR_DOC_TYPE and FOR_DOC_DT_ID = :DT_ID
      into :TOTAL;
    suspend;
end^

/* A hand choice taken back; the line and what it has chosen then, in the line's unit. */
create or alter procedure GOODS_OUT_UNCHOOSE (FOR_DOC_TYPE smallint, ID bigint, UNIT_ID bigint)
returns (DT_ID bigint, TOTAL double precision)
as
declare variable K double precision;
declare variable GOODS bigint;
begin
    DT_ID = null;
    select O.FOR_DOC_DT_ID, B.GOODS_ID from REG_GOODS_BATCHES_OUT O join REG_GOODS_BATCHES B on B.BATCH_ID = O.BATCH_ID
     where O.ID = :ID and O.FOR_DOC_TYPE = :FOR_DOC_TYPE and O.IS_AUTO = 0
      into :DT_ID, :GOODS;
    if (DT_ID is null) then
        exit;
    delete from REG_GOODS_BATCHES_OUT where ID = :ID;
    select RESULT from GET_BASE_OUT_CNT(:GOODS, :UNIT_ID, 1) into :K;
    select coalesce(sum(CNT), 0) / :K from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = :FOR_DOC_TYPE and FOR_DOC_DT_ID = :DT_ID
      into :TOTAL;
    suspend;
end^

/* ---- outgoing bills ------------------------------------------------------------------ */

create or alter procedure JOR_BILL_OUT_SUMS_SET (ID bigint)
as
begin
    update JOR_BILL_OUT H set DOC_SUM = (select coalesce(sum(D.ROW_SUM), 0) from JOR_BILL_OUT_DT D where D.HD_ID = H.ID)
     where H.ID = :ID;
end^

/* What the money lines that name the bill (paid-document type 4) paid, and its pay state:
   0 nothing paid, 1 paid in part, 2 paid in full (a bill of sum 0 counts as paid). */
create or alter procedure JOR_BILL_OUT_PAY_STATE (ID bigint)
returns (PAY_TYPE smallint, REST_SUM numeric(18, 4))
as
declare variable S numeric(18, 4);
declare variable P numeric(18, 4);
begin
    select coalesce(DOC_SUM, 0) from JOR_BILL_OUT where ID = :ID into :S;
    P = (select coalesce(sum(SUM_ROW), 0) from JOR_CASH_DT where DOC_TYPE = 4 and BILL_OUT_ID = :ID)
      + (select coalesce(sum(SUM_ROW), 0) from JOR_BANK_DT where DOC_TYPE = 4 and BILL_OUT_ID = :ID)
      + (select coalesce(sum(SUM_ROW), 0) from JOR_CARD_DT where DOC_TYPE = 4 and BILL_OUT_ID = :ID);
    REST_SUM = S - P;
    PAY_TYPE = iif(REST_SUM = 0 or (S > 0 and REST_SUM < 0), 2, iif(P = 0, 0, 1));
    suspend;
end^

create or alter procedure JOR_BILL_OUT_POST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable DT timestamp;
declare variable LINE bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
declare variable COST double precision;
begin
    select SUBDIVISION_ID, DATE_TIME from JOR_BILL_OUT where ID = :ID into :SUBDIV, :DT;
    if (SUBDIV is null) then
        exception RAISE$ERROR 'billoutnosubdivision';
    for select D.ID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0) from JOR_BILL_OUT_DT D
         where D.HD_ID = :ID and D.GOODS_ID is not null order by D.ID
          into :LINE, :GOODS, :UNIT, :CNT do
    begin
        select COST_SUM from GOODS_OUT_TAKE(-1, :ID, :LINE, :GOODS, :UNIT, :SUBDIV, coalesce(:DT, current_timestamp), :CNT)
          into :COST;
        update JOR_BILL_OUT_DT set COST_PRICE = iif(:CNT = 0, 0, :COST / :CNT), COST_SUM = round(:COST, 2) where ID = :LINE;
    end
end^

create or alter procedure JOR_BILL_OUT_UNPOST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable LINE bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
begin
    select SUBDIVISION_ID from JOR_BILL_OUT where ID = :ID into :SUBDIV;
    for select D.ID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0) from JOR_BILL_OUT_DT D
         where D.HD_ID = :ID and D.GOODS_ID is not null
          into :LINE, :GOODS, :UNIT, :CNT do
        execute procedure GOODS_OUT_GIVE_BACK(-1, :LINE, :GOODS, :UNIT, :SUBDIV, :CNT);
end^

create or alter trigger JOR_BILL_OUT_BI for JOR_BILL_OUT active before insert position 0 as
begin
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_BILL_OUT_ID', 1) into new.ID;
    new.DOC_STATE = coalesce(new.DOC_STATE, 0);
    if (new.DOC_STATE <> 0) then
        exception RAISE$ERROR 'docpostedinsert';
end^

create or alter trigger JOR_BILL_OUT_BU for JOR_BILL_OUT active before update position 0 as
begin
    if (new.DOC_STATE not in (0, 1)) then
        exception RAISE$ERROR 'wrongdocstate';
    if (old.DOC_STATE = 1 and new.DOC_STATE = 1 and
        (new.SUBDIVISION_ID is distinct from old.SUBDIVISION_ID or new.DATE_TIME is distinct from old.DATE_TIME)) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_BILL_OUT_AU for JOR_BILL_OUT active after update position 0 as
begin
    if (old.DOC_STATE = 0 and new.DOC_STATE = 1) then
        execute procedure JOR_BILL_OUT_POST(new.ID);
    else if (old.DOC_STATE = 1 and new.DOC_STATE = 0) then
        execute procedure JOR_BILL_OUT_UNPOST(new.ID);
end^

create or alter trigger JOR_BILL_OUT_BD for JOR_BILL_OUT active before delete position 0 as
begin
    if (old.DOC_STATE = 1) then
        exception RAISE$ERROR 'docisposted';
end^

/* Lines of a posted bill keep their goods, count and money; an open bill's line gets its
   cost from the batches it would take. */
create or alter trigger JOR_BILL_OUT_DT_BIUD for JOR_BILL_OUT_DT active before insert or update or delete position 0 as
declare variable ST smallint;
declare variable SUBDIV bigint;
declare variable DT timestamp;
begin
    ST = null;
    select DOC_STATE, SUBDIVISION_ID, DATE_TIME from JOR_BILL_OUT where ID = iif(deleting, old.HD_ID, new.HD_ID)
      into :ST, :SUBDIV, :DT;
    if (ST = 1 and (not updating or new.CNT is distinct from old.CNT or new.GOODS_ID is distinct from old.GOODS_ID
                    or new.UNIT_ID is distinct from old.UNIT_ID or new.PRICE is distinct from old.PRICE
                    or new.ROW_SUM is distinct from old.ROW_SUM)) then
        exception RAISE$ERROR 'docisposted';
    if (deleting) then
        exit;
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_BILL_OUT_DT_ID', 1) into new.ID;
    if (new.UNIT_ID is null) then
        select UNIT_ID from DIC_GOODS where ID = new.GOODS_ID into new.UNIT_ID;
    if (coalesce(ST, 0) = 0 and new.GOODS_ID is not null) then
    begin
        select PRICE, ROW_SUM from GOODS_OUT_LINE_COST(-1, new.ID, new.GOODS_ID, new.UNIT_ID,
            iif(updating and (new.GOODS_ID is distinct from old.GOODS_ID or new.UNIT_ID is distinct from old.UNIT_ID), 1, 0),
            :SUBDIV, :DT, new.CNT)
          into new.COST_PRICE, new.COST_SUM;
    end
end^

create or alter trigger JOR_BILL_OUT_DT_AIUD for JOR_BILL_OUT_DT active after insert or update or delete position 0 as
begin
    if (deleting) then
        delete from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = -1 and FOR_DOC_DT_ID = old.ID;
    execute procedure JOR_BILL_OUT_SUMS_SET(iif(deleting, old.HD_ID, new.HD_ID));
end^

/* The bills of a folder (0: every folder) that the filter leaves; the filter may start with
   the pay-state marker "[PAY_TYPE = v]" (0 unpaid, 1 paid in part, 2 paid), the rest is a
   condition on the bill's columns (alias H). */
create or alter procedure Z$JOR_BILL_OUT_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, PAY_TYPE smallint, REST_SUM numeric(18, 4))
as
declare variable OK smallint;
declare variable F varchar(4000);
declare variable WANT smallint;
declare variable P integer;
declare variable V varchar(20);
declare variable S numeric(18, 4);
declare variable PAID numeric(18, 4);
begin
    F = trim(coalesce(FILTER_, ''));
    WANT = null;
    while (F starting with '[PAY_TYPE') do
    begin
        P = position(']' in F);
        if (P = 0) then
            exception RAISE$ERROR 'wrongfilter';
        V = trim(substring(F from 10 for P - 10));
        if (V starting with '=') then
            V = trim(substring(V from 2));
        if (V not in ('0', '1', '2')) then
            exception RAISE$ERROR 'wrongfilter';
        WANT = cast(V as smallint);
        F = trim(substring(F from P + 1));
        if (upper(F) starting with 'AND ') then
            F = trim(substring(F from 5));
    end
    select OK from SYS_CHECK_FILTER(:F, 'JOR_BILL_OUT') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID, coalesce(H.DOC_SUM, 0), '
                           || '(select coalesce(sum(SUM_ROW), 0) from JOR_CASH_DT P where P.BILL_OUT_ID = H.ID and P.DOC_TYPE = 4) + '
                           || '(select coalesce(sum(SUM_ROW), 0) from JOR_BANK_DT P where P.BILL_OUT_ID = H.ID and P.DOC_TYPE = 4) + '
                           || '(select coalesce(sum(SUM_ROW), 0) from JOR_CARD_DT P where P.BILL_OUT_ID = H.ID and P.DOC_TYPE = 4) '
                           || 'from JOR_BILL_OUT H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID, :S, :PAID do
    begin
        REST_SUM = S - PAID;
        PAY_TYPE = iif(REST_SUM = 0 or (S > 0 and REST_SUM < 0), 2, iif(PAID = 0, 0, 1));
        if (WANT is null or WANT = PAY_TYPE) then
            suspend;
    end
end^

/* A manual discount on an open bill: a percent off each line's base price (SALE_TYPE 0), or
   a sum shared over the lines by their base sums (1). */
create or alter procedure Z$JOR_BILL_OUT_SET_SALE (ID bigint, SALE_TYPE smallint, IN_VALUE double precision)
as
declare variable TOTAL double precision;
declare variable LINE bigint;
declare variable CNT double precision;
declare variable PB double precision;
declare variable SB double precision;
declare variable S double precision;
begin
    if (exists(select 1 from JOR_BILL_OUT where ID = :ID and DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
    select coalesce(sum(iif(SUM_BASE = 0, round(CNT * PRICE_BASE, 2), SUM_BASE)), 0) from JOR_BILL_OUT_DT
     where HD_ID = :ID into :TOTAL;
    for select D.ID, coalesce(D.CNT, 0), coalesce(D.PRICE_BASE, 0), coalesce(D.SUM_BASE, 0) from JOR_BILL_OUT_DT D
         where D.HD_ID = :ID into :LINE, :CNT, :PB, :SB do
    begin
        if (SB = 0) then
            SB = round(CNT * PB, 2);
        if (SALE_TYPE = 0) then
            S = round(SB * (100 - coalesce(IN_VALUE, 0)) / 100, 2);
        else
            S = round(SB - iif(TOTAL = 0, 0, coalesce(IN_VALUE, 0) * SB / TOTAL), 2);
        update JOR_BILL_OUT_DT set SUM_BASE = :SB, ROW_SUM = :S, PRICE = iif(:CNT = 0, PRICE, round(:S / :CNT, 6))
         where ID = :LINE;
    end
end^

/* Batches chosen by hand for an outgoing-bill line: the line's count becomes what it has
   chosen, and its sums follow at its prices. */
create or alter procedure Z$JOR_BILL_OUT_DT_INC (USER_ID bigint, WS_ID bigint, ID bigint, HD_ID bigint, GOODS_ID bigint,
    BATCH_ID bigint, UNIT_ID bigint, CNT double precision, PRICE_BASE double precision, PRICE double precision,
    BATCH_PRICE double precision)
as
declare variable ST smallint;
declare variable DT timestamp;
declare variable TOTAL double precision;
begin
    select DOC_STATE, DATE_TIME from JOR_BILL_OUT where ID = :HD_ID into :ST, :DT;
    if (ST is distinct from 0) then
        exception RAISE$ERROR 'docisposted';
    select TOTAL from GOODS_OUT_CHOOSE(-1, :HD_ID, :ID, :GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :DT) into :TOTAL;
    update JOR_BILL_OUT_DT set CNT = :TOTAL, ROW_SUM = round(:TOTAL * coalesce(:PRICE, 0), 2),
        SUM_BASE = round(:TOTAL * coalesce(:PRICE_BASE, 0), 2)
     where ID = :ID;
end^

create or alter procedure Z$JOR_BILL_OUT_DT_DEC (USER_ID bigint, WS_ID bigint, ID bigint)
as
declare variable LINE bigint;
declare variable TOTAL double precision;
declare variable UNIT bigint;
begin
    select D.UNIT_ID from REG_GOODS_BATCHES_OUT O join JOR_BILL_OUT_DT D on D.ID = O.FOR_DOC_DT_ID
     where O.ID = :ID and O.FOR_DOC_TYPE = -1 into :UNIT;
    if (exists(select 1 from REG_GOODS_BATCHES_OUT O join JOR_BILL_OUT H on H.ID = O.FOR_DOC_HD_ID
                where O.ID = :ID and O.FOR_DOC_TYPE = -1 and H.DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
    select DT_ID, TOTAL from GOODS_OUT_UNCHOOSE(-1, :ID, :UNIT) into :LINE, :TOTAL;
    if (LINE is not null) then
        update JOR_BILL_OUT_DT set CNT = :TOTAL, ROW_SUM = round(:TOTAL * PRICE, 2), SUM_BASE = round(:TOTAL * PRICE_BASE, 2)
         where ID = :LINE;
end^

/* ---- write-offs ---------------------------------------------------------------------- */

create or alter procedure JOR_WRITE_OFF_SUMS_SET (ID bigint)
as
begin
    update JOR_WRITE_OFF H set DOC_SUM = (select coalesce(sum(D.ROW_SUM), 0) from JOR_WRITE_OFF_DT D where D.HD_ID = H.ID)
     where H.ID = :ID;
end^

create or alter procedure JOR_WRITE_OFF_POST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable DT timestamp;
declare variable LINE bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
declare variable COST double precision;
begin
    select SUBDIVISION_ID, DATE_TIME from JOR_WRITE_OFF where ID = :ID into :SUBDIV, :DT;
    if (SUBDIV is null) then
        exception RAISE$ERROR 'docnosubdivision';
    for select D.ID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0) from JOR_WRITE_OFF_DT D
         where D.HD_ID = :ID and D.GOODS_ID is not null order by D.ID
          into :LINE, :GOODS, :UNIT, :CNT do
    begin
        select COST_SUM from GOODS_OUT_TAKE(-7, :ID, :LINE, :GOODS, :UNIT, :SUBDIV, coalesce(:DT, current_timestamp), :CNT)
          into :COST;
        rdb$set_context('USER_TRANSACTION', 'GOODS_OUT_POSTING', '1');
        update JOR_WRITE_OFF_DT set PRICE = iif(:CNT = 0, 0, :COST / :CNT), ROW_SUM = round(:COST, 2) where ID = :LINE;
        rdb$set_context('USER_TRANSACTION', 'GOODS_OUT_POSTING', null);
    end
end^

create or alter procedure JOR_WRITE_OFF_UNPOST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable LINE bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
begin
    select SUBDIVISION_ID from JOR_WRITE_OFF where ID = :ID into :SUBDIV;
    for select D.ID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0) from JOR_WRITE_OFF_DT D
         where D.HD_ID = :ID and D.GOODS_ID is not null
          into :LINE, :GOODS, :UNIT, :CNT do
        execute procedure GOODS_OUT_GIVE_BACK(-7, :LINE, :GOODS, :UNIT, :SUBDIV, :CNT);
end^

create or alter trigger JOR_WRITE_OFF_BI for JOR_WRITE_OFF active before insert position 0 as
begin
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_ID', 1) into new.ID;
    new.DOC_STATE = coalesce(new.DOC_STATE, 0);
    if (new.DOC_STATE <> 0) then
        exception RAISE$ERROR 'docpostedinsert';
end^

create or alter trigger JOR_WRITE_OFF_BU for JOR_WRITE_OFF active before update position 0 as
begin
    if (new.DOC_STATE not in (0, 1)) then
        exception RAISE$ERROR 'wrongdocstate';
    if (old.DOC_STATE = 1 and new.DOC_STATE = 1 and
        (new.SUBDIVISION_ID is distinct from old.SUBDIVISION_ID or new.DATE_TIME is distinct from old.DATE_TIME)) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_WRITE_OFF_AU for JOR_WRITE_OFF active after update position 0 as
begin
    if (old.DOC_STATE = 0 and new.DOC_STATE = 1) then
        execute procedure JOR_WRITE_OFF_POST(new.ID);
    else if (old.DOC_STATE = 1 and new.DOC_STATE = 0) then
        execute procedure JOR_WRITE_OFF_UNPOST(new.ID);
end^

create or alter trigger JOR_WRITE_OFF_BD for JOR_WRITE_OFF active before delete position 0 as
begin
    if (old.DOC_STATE = 1) then
        exception RAISE$ERROR 'docisposted';
end^

/* A write-off line is priced by the batches it takes: the server keeps its price and sum. */
create or alter trigger JOR_WRITE_OFF_DT_BIUD for JOR_WRITE_OFF_DT active before insert or update or delete position 0 as
declare variable ST smallint;
declare variable SUBDIV bigint;
declare variable DT timestamp;
begin
    /* The write-off line of a processed line belongs to its processing, which prices it. */
    if (iif(deleting, old.PROCESSING_DT_ID, new.PROCESSING_DT_ID) is not null) then
        exit;
    ST = null;
    select DOC_STATE, SUBDIVISION_ID, DATE_TIME from JOR_WRITE_OFF where ID = iif(deleting, old.HD_ID, new.HD_ID)
      into :ST, :SUBDIV, :DT;
    if (ST = 1 and rdb$get_context('USER_TRANSACTION', 'GOODS_OUT_POSTING') is null) then
        exception RAISE$ERROR 'docisposted';
    if (deleting) then
        exit;
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_DT_ID', 1) into new.ID;
    if (new.UNIT_ID is null) then
        select UNIT_ID from DIC_GOODS where ID = new.GOODS_ID into new.UNIT_ID;
    if (coalesce(ST, 0) = 0 and new.GOODS_ID is not null) then
    begin
        select PRICE, ROW_SUM from GOODS_OUT_LINE_COST(-7, new.ID, new.GOODS_ID, new.UNIT_ID,
            iif(updating and (new.GOODS_ID is distinct from old.GOODS_ID or new.UNIT_ID is distinct from old.UNIT_ID), 1, 0),
            :SUBDIV, :DT, new.CNT)
          into new.PRICE, new.ROW_SUM;
    end
end^

create or alter trigger JOR_WRITE_OFF_DT_AIUD for JOR_WRITE_OFF_DT active after insert or update or delete position 0 as
begin
    if (deleting) then
        delete from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = -7 and FOR_DOC_DT_ID = old.ID;
    execute procedure JOR_WRITE_OFF_SUMS_SET(iif(deleting, old.HD_ID, new.HD_ID));
end^

create or alter procedure Z$JOR_WRITE_OFF_DT_INC (USER_ID bigint, WS_ID bigint, ID bigint, HD_ID bigint, GOODS_ID bigint,
    BATCH_ID bigint, UNIT_ID bigint, CNT double precision, PRICE double precision)
as
declare variable ST smallint;
declare variable DT timestamp;
declare variable TOTAL double precision;
begin
    select DOC_STATE, DATE_TIME from JOR_WRITE_OFF where ID = :HD_ID into :ST, :DT;
    if (ST is distinct from 0) then
        exception RAISE$ERROR 'docisposted';
    select TOTAL from GOODS_OUT_CHOOSE(-7, :HD_ID, :ID, :GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :DT) into :TOTAL;
    update JOR_WRITE_OFF_DT set CNT = :TOTAL where ID = :ID;
end^

create or alter procedure Z$JOR_WRITE_OFF_DT_DEC (USER_ID bigint, WS_ID bigint, ID bigint)
as
declare variable LINE bigint;
declare variable TOTAL double precision;
declare variable UNIT bigint;
begin
    select D.UNIT_ID from REG_GOODS_BATCHES_OUT O join JOR_WRITE_OFF_DT D on D.ID = O.FOR_DOC_DT_ID
     where O.ID = :ID and O.FOR_DOC_TYPE = -7 into :UNIT;
    if (exists(select 1 from REG_GOODS_BATCHES_OUT O join JOR_WRITE_OFF H on H.ID = O.FOR_DOC_HD_ID
                where O.ID = :ID and O.FOR_DOC_TYPE = -7 and H.DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
    select DT_ID, TOTAL from GOODS_OUT_UNCHOOSE(-7, :ID, :UNIT) into :LINE, :TOTAL;
    if (LINE is not null) then
        update JOR_WRITE_OFF_DT set CNT = :TOTAL where ID = :LINE;
end^

/* ---- goods moves --------------------------------------------------------------------- */

create or alter procedure JOR_GOODS_MOVE_SUMS_SET (ID bigint)
as
begin
    update JOR_GOODS_MOVE H set DOC_SUM = (select coalesce(sum(D.ROW_SUM), 0) from JOR_GOODS_MOVE_DT D where D.HD_ID = H.ID)
     where H.ID = :ID;
end^

create or alter procedure JOR_GOODS_MOVE_POST (ID bigint)
as
declare variable S_FROM bigint;
declare variable S_TO bigint;
declare variable DT timestamp;
declare variable LINE bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
declare variable COST double precision;
declare variable K double precision;
declare variable B double precision;
declare variable TAKEN double precision;
begin
    select SUBDIVISION_FROM_ID, SUBDIVISION_TO_ID, coalesce(DATE_TIME, current_timestamp) from JOR_GOODS_MOVE where ID = :ID
      into :S_FROM, :S_TO, :DT;
    if (S_FROM is null or S_TO is null) then
        exception RAISE$ERROR 'docnosubdivision';
    if (S_FROM = S_TO) then
        exception RAISE$ERROR 'goodsmovesamesubdivision';
    for select D.ID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0) from JOR_GOODS_MOVE_DT D
         where D.HD_ID = :ID and D.GOODS_ID is not null order by D.ID
          into :LINE, :GOODS, :UNIT, :CNT do
    begin
        select COST_SUM from GOODS_OUT_TAKE(-8, :ID, :LINE, :GOODS, :UNIT, :S_FROM, :DT, :CNT) into :COST;
        rdb$set_context('USER_TRANSACTION', 'GOODS_OUT_POSTING', '1');
        update JOR_GOODS_MOVE_DT set PRICE = iif(:CNT = 0, 0, :COST / :CNT), ROW_SUM = round(:COST, 2) where ID = :LINE;
        rdb$set_context('USER_TRANSACTION', 'GOODS_OUT_POSTING', null);
        /* What was taken lands at the target as batches at the prices it had there. */
        insert into REG_GOODS_BATCHES (BATCH_ID, DOC_TYPE, DOC_ID, GOODS_ID, SUBDIVISION_ID, DATE_TIME, CNT, PRICE)
            select next value for GEN_REG_GOODS_BATCHES_ID, 4, :ID, :GOODS, :S_TO, :DT, O.CNT, B.PRICE
              from REG_GOODS_BATCHES_OUT O join REG_GOODS_BATCHES B on B.BATCH_ID = O.BATCH_ID
             where O.FOR_DOC_TYPE = -8 and O.FOR_DOC_DT_ID = :LINE;
        select RESULT from GET_BASE_OUT_CNT(:GOODS, :UNIT, 1) into :K;
        B = CNT * K;
        select coalesce(sum(CNT), 0) from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = -8 and FOR_DOC_DT_ID = :LINE into :TAKEN;
        if (B - TAKEN > 0.00005) then
            insert into REG_GOODS_BATCHES (BATCH_ID, DOC_TYPE, DOC_ID, GOODS_ID, SUBDIVISION_ID, DATE_TIME, CNT, PRICE)
                values (next value for GEN_REG_GOODS_BATCHES_ID, 4, :ID, :GOODS, :S_TO, :DT, :B - :TAKEN,
                        iif(:B = 0, 0, :COST / :B));
        update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT + :B where GOODS_ID = :GOODS and SUBDIVISION_ID = :S_TO;
        if (row_count = 0) then
            insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (:GOODS, :S_TO, :B);
    end
end^

create or alter procedure JOR_GOODS_MOVE_UNPOST (ID bigint)
as
declare variable S_FROM bigint;
declare variable S_TO bigint;
declare variable LINE bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
begin
    if (exists(select 1 from REG_GOODS_BATCHES B join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
                where B.DOC_TYPE = 4 and B.DOC_ID = :ID)) then
        exception RAISE$ERROR 'goodsmovebatchused';
    select SUBDIVISION_FROM_ID, SUBDIVISION_TO_ID from JOR_GOODS_MOVE where ID = :ID into :S_FROM, :S_TO;
    for select GOODS_ID, sum(CNT) from REG_GOODS_BATCHES where DOC_TYPE = 4 and DOC_ID = :ID group by GOODS_ID
          into :GOODS, :CNT do
        update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT - :CNT where GOODS_ID = :GOODS and SUBDIVISION_ID = :S_TO;
    delete from REG_GOODS_BATCHES where DOC_TYPE = 4 and DOC_ID = :ID;
    for select D.ID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0) from JOR_GOODS_MOVE_DT D
         where D.HD_ID = :ID and D.GOODS_ID is not null
          into :LINE, :GOODS, :UNIT, :CNT do
        execute procedure GOODS_OUT_GIVE_BACK(-8, :LINE, :GOODS, :UNIT, :S_FROM, :CNT);
end^

create or alter trigger JOR_GOODS_MOVE_BI for JOR_GOODS_MOVE active before insert position 0 as
begin
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_GOODS_MOVE_ID', 1) into new.ID;
    new.DOC_STATE = coalesce(new.DOC_STATE, 0);
    if (new.DOC_STATE <> 0) then
        exception RAISE$ERROR 'docpostedinsert';
end^

create or alter trigger JOR_GOODS_MOVE_BU for JOR_GOODS_MOVE active before update position 0 as
begin
    if (new.DOC_STATE not in (0, 1)) then
        exception RAISE$ERROR 'wrongdocstate';
    if (old.DOC_STATE = 1 and new.DOC_STATE = 1 and
        (new.SUBDIVISION_FROM_ID is distinct from old.SUBDIVISION_FROM_ID
         or new.SUBDIVISION_TO_ID is distinct from old.SUBDIVISION_TO_ID or new.DATE_TIME is distinct from old.DATE_TIME)) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_GOODS_MOVE_AU for JOR_GOODS_MOVE active after update position 0 as
begin
    if (old.DOC_STATE = 0 and new.DOC_STATE = 1) then
        execute procedure JOR_GOODS_MOVE_POST(new.ID);
    else if (old.DOC_STATE = 1 and new.DOC_STATE = 0) then
        execute procedure JOR_GOODS_MOVE_UNPOST(new.ID);
end^

create or alter trigger JOR_GOODS_MOVE_BD for JOR_GOODS_MOVE active before delete position 0 as
begin
    if (old.DOC_STATE = 1) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_GOODS_MOVE_DT_BIUD for JOR_GOODS_MOVE_DT active before insert or update or delete position 0 as
declare variable ST smallint;
declare variable SUBDIV bigint;
declare variable DT timestamp;
begin
    ST = null;
    select DOC_STATE, SUBDIVISION_FROM_ID, DATE_TIME from JOR_GOODS_MOVE where ID = iif(deleting, old.HD_ID, new.HD_ID)
      into :ST, :SUBDIV, :DT;
    if (ST = 1 and rdb$get_context('USER_TRANSACTION', 'GOODS_OUT_POSTING') is null) then
        exception RAISE$ERROR 'docisposted';
    if (deleting) then
        exit;
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_GOODS_MOVE_DT_ID', 1) into new.ID;
    if (new.UNIT_ID is null) then
        select UNIT_ID from DIC_GOODS where ID = new.GOODS_ID into new.UNIT_ID;
    new.NEW_OUT_PRICE = coalesce(new.NEW_OUT_PRICE, 0);
    if (coalesce(ST, 0) = 0 and new.GOODS_ID is not null) then
    begin
        select PRICE, ROW_SUM from GOODS_OUT_LINE_COST(-8, new.ID, new.GOODS_ID, new.UNIT_ID,
            iif(updating and (new.GOODS_ID is distinct from old.GOODS_ID or new.UNIT_ID is distinct from old.UNIT_ID), 1, 0),
            :SUBDIV, :DT, new.CNT)
          into new.PRICE, new.ROW_SUM;
    end
end^

create or alter trigger JOR_GOODS_MOVE_DT_AIUD for JOR_GOODS_MOVE_DT active after insert or update or delete position 0 as
begin
    if (deleting) then
        delete from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = -8 and FOR_DOC_DT_ID = old.ID;
    execute procedure JOR_GOODS_MOVE_SUMS_SET(iif(deleting, old.HD_ID, new.HD_ID));
end^

create or alter procedure Z$JOR_GOODS_MOVE_DT_INC (USER_ID bigint, WS_ID bigint, ID bigint, HD_ID bigint, GOODS_ID bigint,
    BATCH_ID bigint, UNIT_ID bigint, CNT double precision, PRICE double precision)
as
declare variable ST smallint;
declare variable DT timestamp;
declare variable TOTAL double precision;
begin
    select DOC_STATE, DATE_TIME from JOR_GOODS_MOVE where ID = :HD_ID into :ST, :DT;
    if (ST is distinct from 0) then
        exception RAISE$ERROR 'docisposted';
    select TOTAL from GOODS_OUT_CHOOSE(-8, :HD_ID, :ID, :GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :DT) into :TOTAL;
    update JOR_GOODS_MOVE_DT set CNT = :TOTAL where ID = :ID;
end^

create or alter procedure Z$JOR_GOODS_MOVE_DT_DEC (USER_ID bigint, WS_ID bigint, ID bigint)
as
declare variable LINE bigint;
declare variable TOTAL double precision;
declare variable UNIT bigint;
begin
    select D.UNIT_ID from REG_GOODS_BATCHES_OUT O join JOR_GOODS_MOVE_DT D on D.ID = O.FOR_DOC_DT_ID
     where O.ID = :ID and O.FOR_DOC_TYPE = -8 into :UNIT;
    if (exists(select 1 from REG_GOODS_BATCHES_OUT O join JOR_GOODS_MOVE H on H.ID = O.FOR_DOC_HD_ID
                where O.ID = :ID and O.FOR_DOC_TYPE = -8 and H.DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
    select DT_ID, TOTAL from GOODS_OUT_UNCHOOSE(-8, :ID, :UNIT) into :LINE, :TOTAL;
    if (LINE is not null) then
        update JOR_GOODS_MOVE_DT set CNT = :TOTAL where ID = :LINE;
end^

create or alter procedure Z$JOR_GOODS_MOVE_DT_D (ID bigint, HD_ID bigint)
as
begin
    delete from JOR_GOODS_MOVE_DT where ID = :ID and HD_ID = :HD_ID;
end^

/* The sale price a moved goods should get: the current price at the first stock, or at the
   second when the first has none. */
create or alter procedure Z$JOR_GET_OUT_PRICE (GOODS_ID bigint, DATE_TIME timestamp, FIRST_SUBDIV_ID bigint,
    SECOND_SUBDIV_ID bigint)
returns (OUT_PRICE numeric(18, 6))
as
begin
    OUT_PRICE = null;
    select PRICE from GET_OUT_PRICE(null, :GOODS_ID, :DATE_TIME, null, :FIRST_SUBDIV_ID) into :OUT_PRICE;
    if (OUT_PRICE is null) then
        select PRICE from GET_OUT_PRICE(null, :GOODS_ID, :DATE_TIME, null, :SECOND_SUBDIV_ID) into :OUT_PRICE;
    OUT_PRICE = coalesce(OUT_PRICE, 0);
    suspend;
end^

/* The write-off made from a move takes the move's lines. */
create or alter procedure MAKE_WRITE_OFF_BY_GOODS_MOVE (GOODS_MOVE_ID bigint, WRITE_OFF_ID bigint)
as
begin
    insert into JOR_WRITE_OFF_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT)
    select (select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_DT_ID', 1)), :WRITE_OFF_ID, GOODS_ID, UNIT_ID, CNT
      from JOR_GOODS_MOVE_DT where HD_ID = :GOODS_MOVE_ID order by ID;
end^

/* Z$CHECK_DEPENDENT_DOCS_7680, which also reads the productions and processings, is made with them. */


/* The write-offs of a folder (0: every folder) that the filter, a condition on the columns
   (alias H), leaves, oldest first. */
create or alter procedure Z$JOR_WRITE_OFF_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_WRITE_OFF') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_WRITE_OFF H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* The goods moves of a folder (0: every folder) that the filter, a condition on the columns
   (alias H), leaves, oldest first. */
create or alter procedure Z$JOR_GOODS_MOVE_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_GOODS_MOVE') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_GOODS_MOVE H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* ---- additional parameters of goods --------------------------------------------------- */

/* The goods of a group and of all its sub-groups. */
create or alter procedure GET_ALL_GOODS_FOR_GRP (GRP_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for with recursive T as (select G.ID from DIC_GOODS_GRP G where G.ID = :GRP_ID
                             union all
                             select C.ID from DIC_GOODS_GRP C join T on C.PARENT_ID = T.ID)
        select D.ID, D.NAME from DIC_GOODS D join T on T.ID = D.GRP_ID order by D.ID
          into :ID, :NAME do
        suspend;
end^

/* One additional parameter of a goods: a parameter of the list by its id, -1 the goods'
   classification code (dated today), -2 its unit of the tax-service classifier (an id;
   empty clears it). */
create or alter procedure Z$DIC_GOODS_ADD_PARAMS_IU (GOODS_ID bigint, PARAM_ID bigint, IN_VALUE varchar(250))
as
declare variable U bigint;
begin
    if (PARAM_ID = -1) then
    begin
        update DIC_GOODS_CL_DK_H set CODE = :IN_VALUE where GOODS_ID = :GOODS_ID and DATE_TIME = current_date;
        if (row_count = 0) then
            insert into DIC_GOODS_CL_DK_H (ID, GOODS_ID, DATE_TIME, CODE)
                values ((select ID from GEN_ID_EX('GEN_DIC_GOODS_CL_DK_H_ID', 1)), :GOODS_ID, current_date, :IN_VALUE);
    end
    else if (PARAM_ID = -2) then
    begin
        U = iif(trim(coalesce(IN_VALUE, '')) = '', null, cast(trim(IN_VALUE) as bigint));
        if (U is not null and not exists(select 1 from DIC_TAX_SERVICE_UNITS where ID = :U)) then
            exception RAISE$ERROR 'dicnotfound';
        update DIC_GOODS set TAX_SERVICE_UNIT_ID = :U where ID = :GOODS_ID;
    end
    else
    begin
        update DIC_GOODS_EX_PARAMS set PARAM_VALUE = :IN_VALUE where GOODS_ID = :GOODS_ID and PARAM_ID = :PARAM_ID;
        if (row_count = 0) then
            insert into DIC_GOODS_EX_PARAMS (ID, GOODS_ID, PARAM_ID, PARAM_VALUE)
                values ((select ID from GEN_ID_EX('GEN_DIC_GOODS_EX_PARAMS_ID', 1)), :GOODS_ID, :PARAM_ID, :IN_VALUE);
    end
end^

set term ; ^
commit;
