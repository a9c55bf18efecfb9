/* Inventory acts: a stock count of one stock, tied to a shift. A line holds a goods with
   the quantity on record (CNT), the quantity counted (CNT_FACT, Null while not counted), the
   price a difference is valued at (PRICE_INV) and whether it was counted (HAND_EDIT_ID 1).
   The stock and the date of an act follow its shift; moving an act to another shift drops
   its lines. The header keeps the counted sum (SUM_) and the sum of the differences (DELTA).

   Posting an act (DOC_STATE 0 -> 1) turns the differences of its counted lines into
   documents of the act's stock and date: a posted incoming bill for what was found over the
   record, a posted write-off for what is missing. Unposting takes them back and deletes
   them. The lines of a posted act do not change. */
create table JOR_INVENTORY_ACT_GRP (
    ID D_ID not null constraint PK_JOR_INVENTORY_ACT_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_INVENTORY_ACT_GRP_PARENT references JOR_INVENTORY_ACT_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_INVENTORY_ACT_GRP_ID;

create table JOR_INVENTORY_ACT (
    ID D_ID not null constraint PK_JOR_INVENTORY_ACT primary key,
    GRP_ID D_ID constraint FK_JOR_INVENTORY_ACT_GRP references JOR_INVENTORY_ACT_GRP (ID) on update cascade,
    NUM varchar(50),
    NUM_EX varchar(50),
    SHIFTS_ID D_ID constraint FK_JOR_INVENTORY_ACT_SHIFT references JOR_SHIFTS (ID) on update cascade,
    CENTER_RESPONSIBLE_ID D_ID,
    DESCR varchar(1000),
    DOC_STATE smallint default 0 not null,
    SUBDIVISION_ID D_ID constraint FK_JOR_INVENTORY_ACT_SUBDIV references DIC_SUBDIVISION (ID) on update cascade,
    DATE_TIME timestamp,
    DT_STOP timestamp,
    SUM_ D_MONEY default 0,
    DELTA D_MONEY default 0
);
create index IDX_JOR_INVENTORY_ACT_DT_STOP on JOR_INVENTORY_ACT (DT_STOP);
create generator GEN_JOR_INVENTORY_ACT_ID;

create table JOR_INVENTORY_ACT_DT (
    ID D_ID not null constraint PK_JOR_INVENTORY_ACT_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_INVENTORY_ACT_DT_HD references JOR_INVENTORY_ACT (ID) on update cascade on delete cascade,
    GOODS_ID D_ID not null constraint FK_JOR_INVENTORY_ACT_DT_GOODS references DIC_GOODS (ID) on update cascade,
    UNIT_ID D_ID,
    CNT D_QTY default 0,
    CNT_FACT double precision,
    PRICE_INV numeric(18, 6) default 0,
    HAND_EDIT_ID smallint default 0 not null,
    constraint UNQ_JOR_INVENTORY_ACT_DT unique (HD_ID, GOODS_ID)
);
create generator GEN_JOR_INVENTORY_ACT_DT_ID;

alter table JOR_WRITE_OFF add INVENTORY_ACT_ID D_ID;
create index IDX_JOR_WRITE_OFF_INV_ACT on JOR_WRITE_OFF (INVENTORY_ACT_ID);
create index IDX_JOR_BILL_IN_INV_ACT on JOR_BILL_IN (INVENTORY_ACT_ID);
commit;

update or insert into JOR_INVENTORY_ACT_GRP (ID, PARENT_ID, NAME) values (0, null, 'Акти інвентаризації') matching (ID);
update or insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (7, 'JOR_INVENTORY_ACT', 'Акти інвентаризації')
    matching (DOC_TYPE);
commit;

set term ^ ;
/* The price a difference of a goods is valued at: its last incoming price, or 0 when the
   global option says compensations are free. */
create or alter procedure INVENTORY_GOODS_PRICE (GOODS_ID bigint)
returns (PRICE numeric(18, 6))
as
begin
    PRICE = 0;
    if (coalesce((select INVENTORY_COMPENSATION_PRICE from CFG_GLOBAL_OPTIONS where ID = 1), 0) = 0) then
        PRICE = coalesce((select first 1 D.PRICE from JOR_BILL_IN_DT D join JOR_BILL_IN H on H.ID = D.HD_ID
                           where D.GOODS_ID = :GOODS_ID and H.DOC_STATE = 1
                           order by H.DATE_TIME desc, D.ID desc), 0);
    suspend;
end^

/* A missing quantity has no batch the user chose: the act's write-off takes the oldest
   batches of the stock for goods whose batches are otherwise chosen by hand. */
create or alter procedure INVENTORY_CHOOSE_BATCHES (WOFF bigint)
as
declare variable DT_ID bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable SUBDIV bigint;
declare variable DT timestamp;
declare variable NEED double precision;
declare variable K double precision;
declare variable BID bigint;
declare variable REST double precision;
declare variable TAKE double precision;
begin
    select SUBDIVISION_ID, DATE_TIME from JOR_WRITE_OFF where ID = :WOFF into :SUBDIV, :DT;
    for select D.ID, D.GOODS_ID, D.UNIT_ID, D.CNT from JOR_WRITE_OFF_DT D
         where D.HD_ID = :WOFF and (select KIND from GOODS_WRITE_OFF_KIND(D.GOODS_ID)) = 2
          into :DT_ID, :GOODS, :UNIT, :NEED do
    begin
        select RESULT from GET_BASE_OUT_CNT(:GOODS, :UNIT, 1) into :K;
        NEED = NEED * K;
        for select L.BATCH_ID, L.CNTT from RP_GET_GOOD_LEAVS(:DT, :GOODS, :SUBDIV) L
              join REG_GOODS_BATCHES B on B.BATCH_ID = L.BATCH_ID
             where L.CNTT > 0 order by B.DATE_TIME, B.BATCH_ID into :BID, :REST do
        begin
            if (NEED <= 0.00005) then
                leave;
            TAKE = minvalue(NEED, REST);
            insert into REG_GOODS_BATCHES_OUT (ID, BATCH_ID, FOR_DOC_TYPE, FOR_DOC_HD_ID, FOR_DOC_DT_ID, CNT, DATE_TIME,
                IS_AUTO)
            values (next value for GEN_REG_GOODS_BATCHES_OUT_ID, :BID, -7, :WOFF, :DT_ID, :TAKE, :DT, 0);
            NEED = NEED - TAKE;
        end
    end
end^

create or alter trigger JOR_INVENTORY_ACT_BIU for JOR_INVENTORY_ACT active before insert or update position 0 as
declare variable STOP timestamp;
begin
    STOP = iif(inserting, new.DT_STOP, null);
    if (updating and old.DOC_STATE = 1 and new.DOC_STATE = 1
        and (new.SHIFTS_ID is distinct from old.SHIFTS_ID or new.SUBDIVISION_ID is distinct from old.SUBDIVISION_ID)) then
        exception RAISE$ERROR 'docisposted';
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_INVENTORY_ACT_ID', 1) into new.ID;
    if (inserting or new.SHIFTS_ID is distinct from old.SHIFTS_ID) then
    begin
        if (new.SHIFTS_ID is not null) then
        begin
            /* An act of a shift still open is of the time it was made. */
            select SUBDIVISION_ID, coalesce(DT_STOP, :STOP, current_timestamp) from JOR_SHIFTS
             where ID = new.SHIFTS_ID into new.SUBDIVISION_ID, new.DT_STOP;
            new.DATE_TIME = new.DT_STOP;
        end
    end
end^

/* Another shift: the lines of the old stock and date go. */
create or alter trigger JOR_INVENTORY_ACT_AU for JOR_INVENTORY_ACT active after update position 0 as
declare variable BILL bigint;
declare variable WOFF bigint;
begin
    if (new.SHIFTS_ID is distinct from old.SHIFTS_ID and old.SHIFTS_ID is not null) then
        delete from JOR_INVENTORY_ACT_DT where HD_ID = new.ID;
    if (old.DOC_STATE = 0 and new.DOC_STATE = 1) then
    begin
        if (new.SUBDIVISION_ID is null) then
            exception RAISE$ERROR 'inventorynostock';
        if (exists(select 1 from JOR_INVENTORY_ACT_DT where HD_ID = new.ID and HAND_EDIT_ID = 1 and CNT_FACT > CNT)) then
        begin
            select ID from GEN_ID_EX('GEN_JOR_BILL_IN_ID', 1) into :BILL;
            insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID, CONTRAGENT_TYPE_ID,
                CENTER_RESPONSIBLE_ID, INVENTORY_ACT_ID, DESCR)
            values (:BILL, 0, new.NUM, new.DATE_TIME, 0, new.SUBDIVISION_ID, 0, new.CENTER_RESPONSIBLE_ID, new.ID,
                new.DESCR);
            insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, MAIN_VALUE, PRICE_WITH_TAX, PRICE, PRICE_BASE,
                SUM_WITH_TAX, ROW_SUM, SUM_BASE)
            select (select ID from GEN_ID_EX('GEN_JOR_BILL_IN_DT_ID', 1)), :BILL, D.GOODS_ID,
                   coalesce(D.UNIT_ID, G.UNIT_ID), D.CNT_FACT - D.CNT, D.CNT_FACT - D.CNT, D.PRICE_INV, D.PRICE_INV,
                   D.PRICE_INV, round((D.CNT_FACT - D.CNT) * D.PRICE_INV, 2), round((D.CNT_FACT - D.CNT) * D.PRICE_INV, 2),
                   round((D.CNT_FACT - D.CNT) * D.PRICE_INV, 2)
              from JOR_INVENTORY_ACT_DT D join DIC_GOODS G on G.ID = D.GOODS_ID
             where D.HD_ID = new.ID and D.HAND_EDIT_ID = 1 and D.CNT_FACT > D.CNT
             order by D.ID;
            update JOR_BILL_IN set DOC_STATE = 1 where ID = :BILL;
        end
        if (exists(select 1 from JOR_INVENTORY_ACT_DT where HD_ID = new.ID and HAND_EDIT_ID = 1 and CNT_FACT < CNT)) then
        begin
            select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_ID', 1) into :WOFF;
            insert into JOR_WRITE_OFF (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID, CENTER_RESPONSIBLE_ID,
                INVENTORY_ACT_ID, DESCR)
            values (:WOFF, 0, new.NUM, new.DATE_TIME, 0, new.SUBDIVISION_ID, new.CENTER_RESPONSIBLE_ID, new.ID, new.DESCR);
            insert into JOR_WRITE_OFF_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, ROW_SUM)
            select (select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_DT_ID', 1)), :WOFF, D.GOODS_ID,
                   coalesce(D.UNIT_ID, G.UNIT_ID), D.CNT - D.CNT_FACT, D.PRICE_INV,
                   round((D.CNT - D.CNT_FACT) * D.PRICE_INV, 2)
              from JOR_INVENTORY_ACT_DT D join DIC_GOODS G on G.ID = D.GOODS_ID
             where D.HD_ID = new.ID and D.HAND_EDIT_ID = 1 and D.CNT_FACT < D.CNT
             order by D.ID;
            execute procedure INVENTORY_CHOOSE_BATCHES(:WOFF);
            update JOR_WRITE_OFF set DOC_STATE = 1 where ID = :WOFF;
        end
    end
    if (old.DOC_STATE = 1 and new.DOC_STATE = 0) then
    begin
        for select ID from JOR_WRITE_OFF where INVENTORY_ACT_ID = new.ID into :WOFF do
        begin
            update JOR_WRITE_OFF set DOC_STATE = 0 where ID = :WOFF and DOC_STATE = 1;
            delete from JOR_WRITE_OFF where ID = :WOFF;
        end
        for select ID from JOR_BILL_IN where INVENTORY_ACT_ID = new.ID into :BILL do
        begin
            update JOR_BILL_IN set DOC_STATE = 0 where ID = :BILL and DOC_STATE = 1;
            delete from JOR_BILL_IN where ID = :BILL;
        end
    end
end^

create or alter trigger JOR_INVENTORY_ACT_BD for JOR_INVENTORY_ACT active before delete position 0 as
begin
    if (old.DOC_STATE = 1) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_INVENTORY_ACT_DT_BIUD for JOR_INVENTORY_ACT_DT active before insert or update or delete
    position 0 as
declare variable ST smallint;
begin
    ST = null;
    select DOC_STATE from JOR_INVENTORY_ACT where ID = iif(deleting, old.HD_ID, new.HD_ID) into :ST;
    if (ST = 1) then
        exception RAISE$ERROR 'docisposted';
    if (deleting) then
        exit;
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_INVENTORY_ACT_DT_ID', 1) into new.ID;
    if (new.CNT_FACT is not null and (new.CNT_FACT < 0 or new.CNT_FACT > 999999999999.999999)) then
        exception RAISE$ERROR 'wrongcnt';
    /* A count entered by hand, by scan or by an import marks the line counted; zeroing
       by INVENTORY_SET_0 sets the mark itself. */
    if (updating and new.CNT_FACT is distinct from old.CNT_FACT
        and rdb$get_context('USER_TRANSACTION', 'INVENTORY_SET_0') is null) then
        new.HAND_EDIT_ID = iif(new.CNT_FACT is null, 0, 1);
end^

/* The header's sums follow each line by what the line adds or takes away, so that a count
   costs the same in an act of any size. */
create or alter trigger JOR_INVENTORY_ACT_DT_AIUD for JOR_INVENTORY_ACT_DT active after insert or update or delete
    position 0 as
declare variable S_OLD numeric(18, 4) = 0;
declare variable D_OLD numeric(18, 4) = 0;
declare variable S_NEW numeric(18, 4) = 0;
declare variable D_NEW numeric(18, 4) = 0;
begin
    if (not inserting) then
    begin
        S_OLD = round(coalesce(old.CNT_FACT, 0) * coalesce(old.PRICE_INV, 0), 2);
        D_OLD = iif(old.HAND_EDIT_ID = 1, round((coalesce(old.CNT_FACT, 0) - coalesce(old.CNT, 0))
                                                * coalesce(old.PRICE_INV, 0), 2), 0);
    end
    if (not deleting) then
    begin
        S_NEW = round(coalesce(new.CNT_FACT, 0) * coalesce(new.PRICE_INV, 0), 2);
        D_NEW = iif(new.HAND_EDIT_ID = 1, round((coalesce(new.CNT_FACT, 0) - coalesce(new.CNT, 0))
                                                * coalesce(new.PRICE_INV, 0), 2), 0);
    end
    if (not inserting and (deleting or new.HD_ID is distinct from old.HD_ID)) then
    begin
        update JOR_INVENTORY_ACT set SUM_ = coalesce(SUM_, 0) - :S_OLD, DELTA = coalesce(DELTA, 0) - :D_OLD
         where ID = old.HD_ID;
        S_OLD = 0;
        D_OLD = 0;
    end
    if (not deleting and (S_NEW <> S_OLD or D_NEW <> D_OLD)) then
        update JOR_INVENTORY_ACT set SUM_ = coalesce(SUM_, 0) + :S_NEW - :S_OLD, DELTA = coalesce(DELTA, 0) + :D_NEW - :D_OLD
         where ID = new.HD_ID;
end^

/* The acts of a folder (0: every folder) that the filter leaves, oldest first. */
create or alter procedure Z$JOR_INVENTORY_ACT_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_INVENTORY_ACT') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select J.ID from JOR_INVENTORY_ACT J where (J.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by J.DT_STOP, J.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* One line per goods held at the act's stock that the act does not list yet, with the
   quantity on record now. */
create or alter procedure FILL_INVENTORY_ACT (ID bigint)
as
declare variable SUBDIV bigint;
declare variable ST smallint;
begin
    select SUBDIVISION_ID, DOC_STATE from JOR_INVENTORY_ACT where ID = :ID into :SUBDIV, :ST;
    if (row_count = 0) then
        exception RAISE$ERROR 'dicnotfound';
    if (ST = 1) then
        exception RAISE$ERROR 'docisposted';
    if (SUBDIV is null) then
        exception RAISE$ERROR 'inventorynostock';
    insert into JOR_INVENTORY_ACT_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, CNT_FACT, PRICE_INV, HAND_EDIT_ID)
    select (select ID from GEN_ID_EX('GEN_JOR_INVENTORY_ACT_DT_ID', 1)), :ID, B.GOODS_ID, G.UNIT_ID, B.GOOD_CNT, null,
           (select PRICE from INVENTORY_GOODS_PRICE(B.GOODS_ID)), 0
      from REG_GOODS_BALANCE B join DIC_GOODS G on G.ID = B.GOODS_ID
     where B.SUBDIVISION_ID = :SUBDIV and coalesce(G.IS_SERVICE, 0) = 0
       and not exists(select 1 from JOR_INVENTORY_ACT_DT D where D.HD_ID = :ID and D.GOODS_ID = B.GOODS_ID);
end^

/* The quantities on record and the prices read again; counted quantities stay; goods that
   came to the stock since are added. */
create or alter procedure INVENTORY_REFILL (ID bigint)
as
declare variable SUBDIV bigint;
declare variable ST smallint;
begin
    select SUBDIVISION_ID, DOC_STATE from JOR_INVENTORY_ACT where ID = :ID into :SUBDIV, :ST;
    if (row_count = 0) then
        exception RAISE$ERROR 'dicnotfound';
    if (ST = 1) then
        exception RAISE$ERROR 'docisposted';
    update JOR_INVENTORY_ACT_DT D
       set CNT = coalesce((select GOOD_CNT from REG_GOODS_BALANCE B where B.GOODS_ID = D.GOODS_ID
                            and B.SUBDIVISION_ID = :SUBDIV), 0),
           PRICE_INV = (select PRICE from INVENTORY_GOODS_PRICE(D.GOODS_ID))
     where D.HD_ID = :ID;
    execute procedure FILL_INVENTORY_ACT(:ID);
end^

/* The counted quantities of the goods of a group and its sub-groups (0: every goods of the
   act) set to 0, counted. */
create or alter procedure INVENTORY_SET_0 (ID bigint, GRP_ID bigint)
as
declare variable ST smallint;
begin
    select DOC_STATE from JOR_INVENTORY_ACT where ID = :ID into :ST;
    if (row_count = 0) then
        exception RAISE$ERROR 'dicnotfound';
    if (ST = 1) then
        exception RAISE$ERROR 'docisposted';
    rdb$set_context('USER_TRANSACTION', 'INVENTORY_SET_0', '1');
    update JOR_INVENTORY_ACT_DT D set CNT_FACT = 0, HAND_EDIT_ID = 1
     where D.HD_ID = :ID
       and (coalesce(:GRP_ID, 0) = 0 or exists(
            with recursive T as (select ID from DIC_GOODS_GRP where ID = :GRP_ID
                                 union all select C.ID from DIC_GOODS_GRP C join T on C.PARENT_ID = T.ID)
            select 1 from DIC_GOODS G join T on T.ID = G.GRP_ID where G.ID = D.GOODS_ID));
    rdb$set_context('USER_TRANSACTION', 'INVENTORY_SET_0', null);
end^

/* One row of a file of counted barcodes: the count is added to the act's line of the goods
   with this barcode. */
create or alter procedure USR$IMPORT_INC_FACT_CNT (ID bigint, BARCODE varchar(100), CNT double precision)
as
declare variable GOODS bigint;
declare variable ST smallint;
begin
    select DOC_STATE from JOR_INVENTORY_ACT where ID = :ID into :ST;
    if (row_count = 0) then
        exception RAISE$ERROR 'dicnotfound';
    if (ST = 1) then
        exception RAISE$ERROR 'docisposted';
    GOODS = null;
    select first 1 GOODS_ID from DIC_GOODS_BARCODES where BARCODE = trim(:BARCODE) into :GOODS;
    if (GOODS is null) then
        exception RAISE$ERROR 'goodsnotfoundn[% ' || coalesce(trim(BARCODE), '') || '%]';
    if (CNT is null) then
        exception RAISE$ERROR 'wrongcnt';
    update JOR_INVENTORY_ACT_DT set CNT_FACT = coalesce(CNT_FACT, 0) + :CNT where HD_ID = :ID and GOODS_ID = :GOODS;
    if (row_count = 0) then
        exception RAISE$ERROR 'goodsnotininventory[% ' || trim(BARCODE) || '%]';
end^
set term ; ^
commit;
