/* Incoming bills: goods received from a supplier (an organisation or an employee) or given
   back to the shop (IS_RETURN). A line holds its count, its prices with and without tax,
   the base price before discount and the sums the line editor keeps consistent; the header
   carries the sums of its lines, which triggers keep.

   Posting (DOC_STATE 0 -> 1, whether through SET_DOC_STATE or by a plain update) lays each
   line down as a batch of goods at the bill's stock and adds its count to the stock;
   unposting takes the batches back, and is refused while anything was taken out of one of
   them. The lines of a posted bill do not change, and a posted bill is not deleted.

   Counts of a line are in the line's unit; batches and stock are in the goods' base unit
   (DIC_GOODS_UNITS.COEFFICIENT base units per unit). Money is ten-thousandths
   (D_MONEY); unit prices keep six decimals, the base price (PRICE_BASE, made with the
   return bills) four. */
alter table JOR_BILL_IN add SUPPLIER_NUM varchar(50), add CONTRAGENT_TYPE_ID smallint default 0,
    add CONTRAGENT_ID D_ID, add CENTER_RESPONSIBLE_ID D_ID, add RECV_EMPLOYEE_ID D_ID,
    add IS_TAX_IN smallint default 0, add POSTPONEMENT date, add AF1_ID D_ID, add ADD_ORG_ID D_ID,
    add DOC_SUM D_MONEY default 0, add SUM_TAX D_MONEY default 0, add SUM_WITHOUT_TAX D_MONEY default 0,
    add INVENTORY_ACT_ID D_ID, add AUTOCALC_DATE_TIME timestamp;
alter table JOR_BILL_IN_DT add UNIT_ID D_ID, add PRICE numeric(18, 6) default 0,
    add PRICE_WITH_TAX numeric(18, 6) default 0, add TAX D_MONEY default 0, add SUM_TAX D_MONEY default 0,
    add SUM_BASE D_MONEY default 0, add SUM_DISC D_MONEY default 0, add OUT_PRICE numeric(18, 6),
    add PERCENT D_MONEY, add RECOMM_PERCENT D_MONEY, add RECOMM_OUT_PRICE D_MONEY, add IS_EDITED smallint default 0;
create index IDX_JOR_BILL_IN_DT_GOODS on JOR_BILL_IN_DT (GOODS_ID);

/* A batch: the goods one posted incoming line brought to a stock, at the line's price per
   base unit. BATCH_ID is the line's id. */
create table REG_GOODS_BATCHES (
    BATCH_ID D_ID not null constraint PK_REG_GOODS_BATCHES primary key,
    DOC_TYPE smallint default 1 not null,
    DOC_ID D_ID not null,
    GOODS_ID D_ID not null constraint FK_REG_GOODS_BATCHES_GOODS references DIC_GOODS (ID) on update cascade,
    SUBDIVISION_ID D_ID not null,
    DATE_TIME timestamp not null,
    CNT D_QTY default 0 not null,
    PRICE numeric(18, 6) default 0 not null
);
create index IDX_REG_GOODS_BATCHES_GOODS on REG_GOODS_BATCHES (GOODS_ID, SUBDIVISION_ID, DATE_TIME);

/* What a goods-out line took from a batch: FOR_DOC_TYPE is the code of the taking line's
   document (outgoing bill -1, production write-off -2, processing -3, write-off -7, goods
   move -8, a sold cheque line 0), FOR_DOC_DT_ID its line. */
create table REG_GOODS_BATCHES_OUT (
    ID D_ID not null constraint PK_REG_GOODS_BATCHES_OUT primary key,
    BATCH_ID D_ID not null constraint FK_REG_GOODS_BATCHES_OUT_BATCH references REG_GOODS_BATCHES (BATCH_ID),
    FOR_DOC_TYPE smallint not null,
    FOR_DOC_HD_ID D_ID,
    FOR_DOC_DT_ID D_ID,
    CNT D_QTY default 0 not null,
    DATE_TIME timestamp default current_timestamp not null
);
create index IDX_REG_GOODS_BATCHES_OUT_BATCH on REG_GOODS_BATCHES_OUT (BATCH_ID);
create index IDX_REG_GOODS_BATCHES_OUT_DT on REG_GOODS_BATCHES_OUT (FOR_DOC_TYPE, FOR_DOC_DT_ID);
create generator GEN_REG_GOODS_BATCHES_OUT_ID;
commit;

update or insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (1, 'JOR_BILL_IN', 'Прибуткові накладні')
    matching (DOC_TYPE);
update or insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME) values (0, null, 'Прибуткові накладні') matching (ID);
commit;

set term ^ ;

/* Base units in one UNIT_ID of the goods (1 for its base unit or an unknown unit). */
create or alter procedure GET_BASE_OUT_CNT (GOODS_ID bigint, UNIT_ID bigint, CNT double precision)
returns (RESULT double precision)
as
declare variable K numeric(18, 6);
begin
    K = null;
    if (UNIT_ID is not null and not exists(select 1 from DIC_GOODS where ID = :GOODS_ID and UNIT_ID = :UNIT_ID)) then
        select COEFFICIENT from DIC_GOODS_UNITS where GOODS_ID = :GOODS_ID and UNIT_ID = :UNIT_ID into :K;
    RESULT = coalesce(CNT, 1) * coalesce(K, 1);
    suspend;
end^

/* The sums of a bill from its lines. */
create or alter procedure JOR_BILL_IN_SUMS_SET (ID bigint)
as
begin
    update JOR_BILL_IN H set
        DOC_SUM = (select coalesce(sum(D.SUM_WITH_TAX), 0) from JOR_BILL_IN_DT D where D.HD_ID = H.ID),
        SUM_WITHOUT_TAX = (select coalesce(sum(D.ROW_SUM), 0) from JOR_BILL_IN_DT D where D.HD_ID = H.ID),
        SUM_TAX = (select coalesce(sum(D.SUM_TAX), 0) from JOR_BILL_IN_DT D where D.HD_ID = H.ID)
     where H.ID = :ID;
end^

/* What the money lines that name the bill (paid-document type 2) paid of it. */
create or alter procedure JOR_BILL_IN_PAID (ID bigint)
returns (PAID_SUM numeric(18, 4))
as
declare variable P numeric(18, 4);
begin
    select coalesce(sum(SUM_ROW), 0) from JOR_CASH_DT where DOC_TYPE = 2 and BILL_IN_ID = :ID into :PAID_SUM;
    select coalesce(sum(SUM_ROW), 0) from JOR_BANK_DT where DOC_TYPE = 2 and BILL_IN_ID = :ID into :P;
    PAID_SUM = PAID_SUM + P;
    select coalesce(sum(SUM_ROW), 0) from JOR_CARD_DT where DOC_TYPE = 2 and BILL_IN_ID = :ID into :P;
    PAID_SUM = PAID_SUM + P;
    suspend;
end^

/* The pay state of a bill: 0 nothing paid, 1 paid in part, 2 paid in full (a bill of sum 0
   counts as paid). */
create or alter procedure JOR_BILL_IN_PAY_STATE (ID bigint)
returns (PAY_TYPE smallint, REST_SUM numeric(18, 4))
as
declare variable S numeric(18, 4);
declare variable P numeric(18, 4);
begin
    select coalesce(DOC_SUM, 0) from JOR_BILL_IN where ID = :ID into :S;
    select PAID_SUM from JOR_BILL_IN_PAID(:ID) into :P;
    REST_SUM = S - P;
    if (REST_SUM = 0 or (S > 0 and REST_SUM < 0)) then
        PAY_TYPE = 2;
    else if (P = 0) then
        PAY_TYPE = 0;
    else
        PAY_TYPE = 1;
    suspend;
end^

/* Lays the lines of a bill down as batches and adds them to the stock. */
create or alter procedure JOR_BILL_IN_POST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable DT timestamp;
declare variable IS_RET smallint;
declare variable LINE bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT numeric(18, 4);
declare variable PRICE numeric(18, 6);
declare variable K double precision;
begin
    select SUBDIVISION_ID, DATE_TIME, coalesce(IS_RETURN, 0) from JOR_BILL_IN where ID = :ID into :SUBDIV, :DT, :IS_RET;
    if (SUBDIV is null) then
        exception RAISE$ERROR 'billinnosubdivision';
    for select D.ID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0), coalesce(D.PRICE_WITH_TAX, D.PRICE_BASE, 0)
          from JOR_BILL_IN_DT D where D.HD_ID = :ID and D.GOODS_ID is not null
          into :LINE, :GOODS, :UNIT, :CNT, :PRICE do
    begin
        select RESULT from GET_BASE_OUT_CNT(:GOODS, :UNIT, 1) into :K;
        insert into REG_GOODS_BATCHES (BATCH_ID, DOC_TYPE, DOC_ID, GOODS_ID, SUBDIVISION_ID, DATE_TIME, CNT, PRICE)
            values (:LINE, 1, :ID, :GOODS, :SUBDIV, coalesce(:DT, current_timestamp), :CNT * :K,
                    iif(:K = 0, 0, :PRICE / :K));
        update or insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT)
            values (:GOODS, :SUBDIV, coalesce((select GOOD_CNT from REG_GOODS_BALANCE
                                                where GOODS_ID = :GOODS and SUBDIVISION_ID = :SUBDIV), 0) + :CNT * :K)
            matching (GOODS_ID, SUBDIVISION_ID);
        /* A purchase sets the goods' incoming price; a return does not. */
        if (IS_RET = 0 and PRICE <> 0 and K <> 0) then
            update or insert into DIC_GOODS_PRICES (GOODS_ID, PRICE) values (:GOODS, :PRICE / :K) matching (GOODS_ID);
    end
end^

/* Takes the batches of a bill back from the stock; refused while a batch was taken from. */
create or alter procedure JOR_BILL_IN_UNPOST (ID bigint)
as
declare variable GOODS bigint;
declare variable SUBDIV bigint;
declare variable CNT numeric(18, 4);
begin
    if (exists(select 1 from REG_GOODS_BATCHES B join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
                where B.DOC_TYPE = 1 and B.DOC_ID = :ID)) then
        exception RAISE$ERROR 'billinbatchused';
    for select GOODS_ID, SUBDIVISION_ID, sum(CNT) from REG_GOODS_BATCHES where DOC_TYPE = 1 and DOC_ID = :ID
         group by GOODS_ID, SUBDIVISION_ID
          into :GOODS, :SUBDIV, :CNT do
        update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT - :CNT where GOODS_ID = :GOODS and SUBDIVISION_ID = :SUBDIV;
    delete from REG_GOODS_BATCHES where DOC_TYPE = 1 and DOC_ID = :ID;
end^

create or alter trigger JOR_BILL_IN_BI for JOR_BILL_IN active before insert position 0 as
begin
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_BILL_IN_ID', 1) into new.ID;
    new.DOC_STATE = coalesce(new.DOC_STATE, 0);
    /* A bill is made open: its lines come after it, and posting lays them down. */
    if (new.DOC_STATE <> 0) then
        exception RAISE$ERROR 'billinpostedinsert';
end^

create or alter trigger JOR_BILL_IN_BU for JOR_BILL_IN active before update position 0 as
begin
    if (new.DOC_STATE not in (0, 1)) then
        exception RAISE$ERROR 'wrongdocstate';
    /* A posted bill keeps its stock and date; only its sums, pay marks and notes follow. */
    if (old.DOC_STATE = 1 and new.DOC_STATE = 1 and
        (new.SUBDIVISION_ID is distinct from old.SUBDIVISION_ID or new.DATE_TIME is distinct from old.DATE_TIME)) then
        exception RAISE$ERROR 'billinisposted';
end^

create or alter trigger JOR_BILL_IN_AU for JOR_BILL_IN active after update position 0 as
begin
    if (old.DOC_STATE = 0 and new.DOC_STATE = 1) then
        execute procedure JOR_BILL_IN_POST(new.ID);
    else if (old.DOC_STATE = 1 and new.DOC_STATE = 0) then
        execute procedure JOR_BILL_IN_UNPOST(new.ID);
end^

create or alter trigger JOR_BILL_IN_BD for JOR_BILL_IN active before delete position 0 as
begin
    if (old.DOC_STATE = 1) then
        exception RAISE$ERROR 'billinisposted';
end^

create or alter trigger JOR_BILL_IN_DT_BIUD for JOR_BILL_IN_DT active before insert or update or delete position 1 as
declare variable ST smallint;
begin
    ST = null;
    select DOC_STATE from JOR_BILL_IN where ID = iif(deleting, old.HD_ID, new.HD_ID) into :ST;
    if (ST = 1 and (not updating or new.CNT is distinct from old.CNT or new.GOODS_ID is distinct from old.GOODS_ID
                    or new.UNIT_ID is distinct from old.UNIT_ID or new.PRICE_WITH_TAX is distinct from old.PRICE_WITH_TAX
                    or new.ROW_SUM is distinct from old.ROW_SUM or new.SUM_WITH_TAX is distinct from old.SUM_WITH_TAX)) then
        exception RAISE$ERROR 'billinisposted';
    if (inserting and new.UNIT_ID is null) then
        select UNIT_ID from DIC_GOODS where ID = new.GOODS_ID into new.UNIT_ID;
end^

create or alter trigger JOR_BILL_IN_DT_AIUD for JOR_BILL_IN_DT active after insert or update or delete position 0 as
begin
    execute procedure JOR_BILL_IN_SUMS_SET(iif(deleting, old.HD_ID, new.HD_ID));
    if (updating and new.HD_ID is distinct from old.HD_ID) then
        execute procedure JOR_BILL_IN_SUMS_SET(old.HD_ID);
end^

/* The bills of a folder (0: every folder) that the filter leaves. The filter may start
   with the pay-state marker "[PAY_TYPE = v]" (0 unpaid, 1 paid in part, 2 paid); the rest
   is a condition on the bill's columns (alias H). */
create or alter procedure Z$JOR_BILL_IN_S (ID bigint, FILTER_ varchar(4000))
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
    select OK from SYS_CHECK_FILTER(:F, 'JOR_BILL_IN') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    /* The paid part of each bill is read in the same select, as JOR_BILL_IN_PAY_STATE
       reads it for one bill. */
    for execute statement ('select H.ID, coalesce(H.DOC_SUM, 0), '
                           || '(select coalesce(sum(SUM_ROW), 0) from JOR_CASH_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) + '
                           || '(select coalesce(sum(SUM_ROW), 0) from JOR_BANK_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) + '
                           || '(select coalesce(sum(SUM_ROW), 0) from JOR_CARD_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) '
                           || 'from JOR_BILL_IN H where (H.GRP_ID = :G or :G = 0)'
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

/* Whether posted documents took goods from the batches of a document (1) or not (0); the
   document types are those of the re-posting (1 incoming bill). Other types have no
   batches of their own yet and answer 0. */
create or alter procedure Z$CHECK_DEPENDENT_DOCS_7680 (DOC_ID bigint, DOC_TYPE smallint)
returns (RESULT smallint)
as
begin
    RESULT = 0;
    if (DOC_TYPE = 1 and exists(select 1 from REG_GOODS_BATCHES B
                                  join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
                                 where B.DOC_TYPE = 1 and B.DOC_ID = :DOC_ID)) then
        RESULT = 1;
    /* A bill not posted yet has no batches: goods taken out later than its date from the
       same stock depend on it once it is posted. */
    if (DOC_TYPE = 1 and RESULT = 0 and exists(
            select 1 from JOR_BILL_IN H join JOR_BILL_IN_DT D on D.HD_ID = H.ID
              join REG_GOODS_BATCHES B on B.GOODS_ID = D.GOODS_ID and B.SUBDIVISION_ID = H.SUBDIVISION_ID
              join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
             where H.ID = :DOC_ID and O.DATE_TIME > H.DATE_TIME)) then
        RESULT = 1;
    suspend;
end^

/* The price of the goods' last purchase in a unit: the incoming price per base unit times
   the unit's base units; 0 when the goods was never bought. SUBDIV_ID narrows it to the
   stock's last batch when there is one. */
create or alter procedure GET_INCOM_PRICE_FOR_UNIT (GOODS_ID bigint, UNIT_ID bigint, SUBDIV_ID bigint)
returns (PRICE numeric(18, 6))
as
declare variable K double precision;
begin
    PRICE = null;
    select first 1 PRICE from REG_GOODS_BATCHES
     where GOODS_ID = :GOODS_ID and SUBDIVISION_ID = :SUBDIV_ID and DOC_TYPE = 1
     order by DATE_TIME desc, BATCH_ID desc
      into :PRICE;
    if (PRICE is null) then
        select PRICE from DIC_GOODS_PRICES where GOODS_ID = :GOODS_ID into :PRICE;
    select RESULT from GET_BASE_OUT_CNT(:GOODS_ID, :UNIT_ID, 1) into :K;
    PRICE = coalesce(PRICE, 0) * K;
    suspend;
end^

/* The current sale price of the goods at a stock in a unit: its price-list row in a price
   group of the stock (the first by id), per base unit times the unit's base units. */
create or alter procedure GET_OUT_PRICE_EX (SUBDIV_ID bigint, GOODS_ID bigint, UNIT_ID bigint)
returns (OUT_PRICE numeric(18, 6))
as
declare variable PL bigint;
declare variable K double precision;
begin
    OUT_PRICE = null;
    PL = null;
    select first 1 L.ID from DIC_PRICE_LIST L join DIC_PRICE_LIST_GRP G on G.ID = L.GRP_ID
     where L.GOODS_ID = :GOODS_ID and G.SUBDIVISION_ID = :SUBDIV_ID
     order by L.ID
      into :PL;
    if (PL is not null) then
        select PRICE from DIC_PRICE_LIST_PRICE_OF(:PL, null) into :OUT_PRICE;
    select RESULT from GET_BASE_OUT_CNT(:GOODS_ID, :UNIT_ID, 1) into :K;
    OUT_PRICE = coalesce(OUT_PRICE, 0) * K;
    suspend;
end^

/* The markup the price group of the goods at the stock asks for (INC_PERCENT), 0 without. */
create or alter procedure GET_BILL_IN_DET_RECCOM_PERC (GOODS_ID bigint, SUBDIV_ID bigint)
returns (PERCENT numeric(18, 4))
as
begin
    PERCENT = null;
    select first 1 G.INC_PERCENT from DIC_PRICE_LIST L join DIC_PRICE_LIST_GRP G on G.ID = L.GRP_ID
     where L.GOODS_ID = :GOODS_ID and G.SUBDIVISION_ID = :SUBDIV_ID
     order by L.ID
      into :PERCENT;
    PERCENT = coalesce(PERCENT, 0);
    suspend;
end^

/* The rest of the goods at a stock at a time, per batch: what the batches laid down up to
   then less what was taken out of them. */
create or alter procedure RP_GET_GOOD_LEAVS (DATE_TIME timestamp, GOODS_ID bigint, SUBDIVISION_ID bigint)
returns (BATCH_ID bigint, CNTT double precision)
as
begin
    for select B.BATCH_ID,
               B.CNT - coalesce((select sum(O.CNT) from REG_GOODS_BATCHES_OUT O
                                  where O.BATCH_ID = B.BATCH_ID and O.DATE_TIME <= :DATE_TIME), 0)
          from REG_GOODS_BATCHES B
         where B.GOODS_ID = :GOODS_ID and B.SUBDIVISION_ID = :SUBDIVISION_ID and B.DATE_TIME <= :DATE_TIME
          into :BATCH_ID, :CNTT do
        suspend;
end^

/* The batches of the goods still there at the stock and time, in a unit; EXCEPT_CURRENT 1
   leaves out what the line FOR_DOC_DT_ID itself took. */
create or alter procedure GET_BATCHES_OF_GOODS_IN_UNIT (GOODS_ID bigint, UNIT_ID bigint, SUBDIVISION_ID bigint,
    DATE_TIME timestamp, FOR_DOC_TYPE smallint, FOR_DOC_HD_ID bigint, FOR_DOC_DT_ID bigint, EXCEPT_CURRENT smallint)
returns (BATCH_ID bigint, DOC_ID bigint, BATCH_DATE timestamp, CNT double precision, PRICE numeric(18, 6))
as
declare variable K double precision;
begin
    select RESULT from GET_BASE_OUT_CNT(:GOODS_ID, :UNIT_ID, 1) into :K;
    for select B.BATCH_ID, B.DOC_ID, B.DATE_TIME,
               B.CNT - coalesce((select sum(O.CNT) from REG_GOODS_BATCHES_OUT O
                                  where O.BATCH_ID = B.BATCH_ID
                                    and not (:EXCEPT_CURRENT = 1 and O.FOR_DOC_TYPE = :FOR_DOC_TYPE
                                             and O.FOR_DOC_DT_ID = :FOR_DOC_DT_ID)), 0),
               B.PRICE
          from REG_GOODS_BATCHES B
         where B.GOODS_ID = :GOODS_ID and B.SUBDIVISION_ID = :SUBDIVISION_ID and B.DATE_TIME <= :DATE_TIME
         order by B.DATE_TIME, B.BATCH_ID
          into :BATCH_ID, :DOC_ID, :BATCH_DATE, :CNT, :PRICE do
    begin
        if (CNT > 0) then
        begin
            CNT = iif(K = 0, CNT, CNT / K);
            PRICE = PRICE * K;
            suspend;
        end
    end
end^

/* The batches a goods-out line took from. */
create or alter procedure GET_SELECTED_BATCHES (FOR_DOC_TYPE smallint, FOR_DOC_DT_ID bigint)
returns (ID bigint, BATCH_ID bigint, CNT double precision, PRICE numeric(18, 6))
as
begin
    for select O.ID, O.BATCH_ID, O.CNT, B.PRICE from REG_GOODS_BATCHES_OUT O
          join REG_GOODS_BATCHES B on B.BATCH_ID = O.BATCH_ID
         where O.FOR_DOC_TYPE = :FOR_DOC_TYPE and O.FOR_DOC_DT_ID = :FOR_DOC_DT_ID
         order by O.ID
          into :ID, :BATCH_ID, :CNT, :PRICE do
        suspend;
end^

/* The lines of one bill copied to another (copy with lines). */
create or alter procedure COPY_BILL_IN_DT (OLD_ID bigint, NEW_ID bigint)
as
begin
    insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, MAIN_VALUE, PRICE, PRICE_WITH_TAX, TAX, PRICE_BASE,
        ROW_SUM, SUM_WITH_TAX, SUM_TAX, SUM_BASE, SUM_DISC, OUT_PRICE, PERCENT, RECOMM_PERCENT, RECOMM_OUT_PRICE)
    select (select ID from GEN_ID_EX('GEN_JOR_BILL_IN_DT_ID', 1)), :NEW_ID, GOODS_ID, UNIT_ID, CNT, MAIN_VALUE, PRICE,
           PRICE_WITH_TAX, TAX, PRICE_BASE, ROW_SUM, SUM_WITH_TAX, SUM_TAX, SUM_BASE, SUM_DISC, OUT_PRICE, PERCENT,
           RECOMM_PERCENT, RECOMM_OUT_PRICE
      from JOR_BILL_IN_DT where HD_ID = :OLD_ID order by ID;
end^

set term ; ^
commit;
