/* Processing: goods taken from a stock and split into several products. A document's
   processed lines each carry the product lines that come out of them. The database keeps
   one write-off line (JOR_WRITE_OFF_DT with PROCESSING_DT_ID, belonging to no write-off
   document) for each processed line: the raw goods leave the stock through it, and batches
   chosen by hand for the processed line are kept under its GID (batch document code -3).

   Posting (DOC_STATE 0 -> 1) takes each processed line's count off the stock and out of the
   batches and lays each product line down as a batch of the stock: at the product line's
   own price, or, when none of the products of a processed line has a sum, at an even share
   of what the processed goods cost per base unit of the products. Unposting gives the raw
   goods back and takes the products' batches away; it is refused while anything was taken
   out of those batches. A product line's id comes from the generator of incoming-bill
   lines: it is also the id of its batch. */
create table JOR_PROCESSING_GRP (
    ID D_ID not null constraint PK_JOR_PROCESSING_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_PROCESSING_GRP_PARENT references JOR_PROCESSING_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_PROCESSING_GRP_ID;

create table JOR_PROCESSING (
    ID D_ID not null constraint PK_JOR_PROCESSING primary key,
    GRP_ID D_ID constraint FK_JOR_PROCESSING_GRP references JOR_PROCESSING_GRP (ID) on update cascade,
    NUM varchar(50),
    NUM_EX varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    SUBDIVISION_ID D_ID constraint FK_JOR_PROCESSING_SUBDIV references DIC_SUBDIVISION (ID) on update cascade,
    EMPLOYEE_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    DOC_SUM D_MONEY default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_PROCESSING_DATE on JOR_PROCESSING (DATE_TIME);
create generator GEN_JOR_PROCESSING_ID;

create table JOR_PROCESSING_DT (
    ID D_ID not null constraint PK_JOR_PROCESSING_DT primary key,
    HD_ID D_ID not null
        constraint FK_JOR_PROCESSING_DT_HD references JOR_PROCESSING (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_PROCESSING_DT_GOODS references DIC_GOODS (ID) on update cascade,
    UNIT_ID D_ID,
    CNT D_QTY default 0,
    PRICE numeric(18, 6) default 0,
    ROW_SUM D_MONEY default 0
);
create index IDX_JOR_PROCESSING_DT_HD on JOR_PROCESSING_DT (HD_ID);
create generator GEN_JOR_PROCESSING_DT_ID;

create table JOR_PROCESSING_DT1 (
    ID D_ID not null constraint PK_JOR_PROCESSING_DT1 primary key,
    HD_ID D_ID not null
        constraint FK_JOR_PROCESSING_DT1_HD references JOR_PROCESSING_DT (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_PROCESSING_DT1_GOODS references DIC_GOODS (ID) on update cascade,
    UNIT_ID D_ID,
    CNT D_QTY default 0,
    PRICE numeric(18, 6) default 0,
    ROW_SUM D_MONEY default 0
);
create index IDX_JOR_PROCESSING_DT1_HD on JOR_PROCESSING_DT1 (HD_ID);

/* The write-off line of a processed line stands outside any write-off document. */
alter table JOR_WRITE_OFF_DT alter HD_ID drop not null;
alter table JOR_WRITE_OFF_DT add GID D_ID;
create unique index UNQ_JOR_WRITE_OFF_DT_PROCESSING on JOR_WRITE_OFF_DT (PROCESSING_DT_ID);
alter table JOR_WRITE_OFF_DT add constraint FK_JOR_WRITE_OFF_DT_PROCESSING foreign key (PROCESSING_DT_ID)
    references JOR_PROCESSING_DT (ID) on update cascade on delete cascade;
commit;

update or insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (3, 'JOR_PROCESSING', 'Переробка')
    matching (DOC_TYPE);
insert into JOR_PROCESSING_GRP (ID, PARENT_ID, NAME) values (0, null, 'Переробка');
commit;

set term ^ ;

create or alter procedure JOR_PROCESSING_SUMS_SET (ID bigint)
as
begin
    update JOR_PROCESSING H
       set DOC_SUM = (select coalesce(sum(D.ROW_SUM), 0) from JOR_PROCESSING_DT D where D.HD_ID = H.ID)
     where H.ID = :ID;
end^

/* The write-off line of a processed line made or brought up to date from it, priced from
   the batches it would take; the processed line takes its price and sum. */
create or alter procedure JOR_PROCESSING_DT_WO_SET (LINE_ID bigint)
as
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
declare variable SUBDIV bigint;
declare variable DT timestamp;
declare variable WO bigint;
declare variable P numeric(18, 6);
declare variable S D_MONEY;
begin
    select D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0), H.SUBDIVISION_ID, H.DATE_TIME
      from JOR_PROCESSING_DT D join JOR_PROCESSING H on H.ID = D.HD_ID where D.ID = :LINE_ID
      into :GOODS, :UNIT, :CNT, :SUBDIV, :DT;
    WO = null;
    select ID from JOR_WRITE_OFF_DT where PROCESSING_DT_ID = :LINE_ID into :WO;
    if (WO is null) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_DT_ID', 1) into :WO;
        insert into JOR_WRITE_OFF_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PROCESSING_DT_ID, GID)
            values (:WO, null, :GOODS, :UNIT, :CNT, :LINE_ID, :WO);
    end
    else
    begin
        /* Batches chosen by hand for other goods or another unit are no choice any more. */
        if (exists(select 1 from JOR_WRITE_OFF_DT where ID = :WO
                    and (GOODS_ID is distinct from :GOODS or UNIT_ID is distinct from :UNIT))) then
            delete from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = -3 and FOR_DOC_DT_ID = :WO and IS_AUTO = 0;
        update JOR_WRITE_OFF_DT set GOODS_ID = :GOODS, UNIT_ID = :UNIT, CNT = :CNT where ID = :WO;
    end
    P = 0;
    S = 0;
    if (GOODS is not null) then
        select PRICE, ROW_SUM from GOODS_OUT_LINE_COST(-3, :WO, :GOODS, :UNIT, 0, :SUBDIV, :DT, :CNT) into :P, :S;
    rdb$set_context('USER_TRANSACTION', 'JOR_PROCESSING_SUMS', '1');
    update JOR_WRITE_OFF_DT set PRICE = :P, ROW_SUM = :S where ID = :WO;
    update JOR_PROCESSING_DT set PRICE = :P, ROW_SUM = :S where ID = :LINE_ID;
    rdb$set_context('USER_TRANSACTION', 'JOR_PROCESSING_SUMS', null);
end^

create or alter procedure JOR_PROCESSING_POST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable DT timestamp;
declare variable LINE bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
declare variable WO bigint;
declare variable COST double precision;
declare variable PRODUCTS_SUM double precision;
declare variable PRODUCTS_BASE double precision;
declare variable P bigint;
declare variable P_GOODS bigint;
declare variable P_UNIT bigint;
declare variable P_CNT double precision;
declare variable P_SUM double precision;
declare variable K double precision;
declare variable B double precision;
begin
    select SUBDIVISION_ID, coalesce(DATE_TIME, current_timestamp) from JOR_PROCESSING where ID = :ID into :SUBDIV, :DT;
    if (SUBDIV is null) then
        exception RAISE$ERROR 'docnosubdivision';
    rdb$set_context('USER_TRANSACTION', 'GOODS_OUT_POSTING', '1');
    for select D.ID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0), W.GID from JOR_PROCESSING_DT D
          join JOR_WRITE_OFF_DT W on W.PROCESSING_DT_ID = D.ID
         where D.HD_ID = :ID and D.GOODS_ID is not null order by D.ID
          into :LINE, :GOODS, :UNIT, :CNT, :WO do
    begin
        select COST_SUM from GOODS_OUT_TAKE(-3, :ID, :WO, :GOODS, :UNIT, :SUBDIV, :DT, :CNT) into :COST;
        update JOR_WRITE_OFF_DT set PRICE = iif(:CNT = 0, 0, :COST / :CNT), ROW_SUM = round(:COST, 2)
         where PROCESSING_DT_ID = :LINE;
        update JOR_PROCESSING_DT set PRICE = iif(:CNT = 0, 0, :COST / :CNT), ROW_SUM = round(:COST, 2) where ID = :LINE;
        select coalesce(sum(ROW_SUM), 0),
               coalesce(sum(CNT * (select RESULT from GET_BASE_OUT_CNT(P.GOODS_ID, P.UNIT_ID, 1))), 0)
          from JOR_PROCESSING_DT1 P where P.HD_ID = :LINE and P.GOODS_ID is not null
          into :PRODUCTS_SUM, :PRODUCTS_BASE;
        for select P.ID, P.GOODS_ID, P.UNIT_ID, coalesce(P.CNT, 0), coalesce(P.ROW_SUM, 0) from JOR_PROCESSING_DT1 P
             where P.HD_ID = :LINE and P.GOODS_ID is not null order by P.ID
              into :P, :P_GOODS, :P_UNIT, :P_CNT, :P_SUM do
        begin
            select RESULT from GET_BASE_OUT_CNT(:P_GOODS, :P_UNIT, 1) into :K;
            B = P_CNT * K;
            if (B > 0) then
            begin
                insert into REG_GOODS_BATCHES (BATCH_ID, DOC_TYPE, DOC_ID, GOODS_ID, SUBDIVISION_ID, DATE_TIME, CNT, PRICE)
                    values (:P, 3, :ID, :P_GOODS, :SUBDIV, :DT, :B,
                            iif(:PRODUCTS_SUM = 0, iif(:PRODUCTS_BASE = 0, 0, :COST / :PRODUCTS_BASE), :P_SUM / :B));
                update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT + :B
                 where GOODS_ID = :P_GOODS and SUBDIVISION_ID = :SUBDIV;
                if (row_count = 0) then
                    insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (:P_GOODS, :SUBDIV, :B);
            end
        end
    end
    rdb$set_context('USER_TRANSACTION', 'GOODS_OUT_POSTING', null);
    execute procedure JOR_PROCESSING_SUMS_SET(:ID);
end^

create or alter procedure JOR_PROCESSING_UNPOST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
declare variable WO bigint;
begin
    if (exists(select 1 from REG_GOODS_BATCHES B join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
                where B.DOC_TYPE = 3 and B.DOC_ID = :ID)) then
        exception RAISE$ERROR 'processingbatchused';
    select SUBDIVISION_ID from JOR_PROCESSING where ID = :ID into :SUBDIV;
    for select GOODS_ID, sum(CNT) from REG_GOODS_BATCHES where DOC_TYPE = 3 and DOC_ID = :ID group by GOODS_ID
          into :GOODS, :CNT do
        update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT - :CNT where GOODS_ID = :GOODS and SUBDIVISION_ID = :SUBDIV;
    delete from REG_GOODS_BATCHES where DOC_TYPE = 3 and DOC_ID = :ID;
    for select W.GID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0) from JOR_PROCESSING_DT D
          join JOR_WRITE_OFF_DT W on W.PROCESSING_DT_ID = D.ID
         where D.HD_ID = :ID and D.GOODS_ID is not null
          into :WO, :GOODS, :UNIT, :CNT do
        execute procedure GOODS_OUT_GIVE_BACK(-3, :WO, :GOODS, :UNIT, :SUBDIV, :CNT);
end^

create or alter trigger JOR_PROCESSING_BI for JOR_PROCESSING active before insert position 0 as
begin
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_PROCESSING_ID', 1) into new.ID;
    new.DOC_STATE = coalesce(new.DOC_STATE, 0);
    if (new.DOC_STATE <> 0) then
        exception RAISE$ERROR 'docpostedinsert';
end^

create or alter trigger JOR_PROCESSING_BU for JOR_PROCESSING active before update position 0 as
begin
    if (new.DOC_STATE not in (0, 1)) then
        exception RAISE$ERROR 'wrongdocstate';
    if (old.DOC_STATE = 1 and new.DOC_STATE = 1 and
        (new.SUBDIVISION_ID is distinct from old.SUBDIVISION_ID or new.DATE_TIME is distinct from old.DATE_TIME)) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_PROCESSING_AU for JOR_PROCESSING active after update position 0 as
declare variable LINE bigint;
begin
    if (old.DOC_STATE = 0 and new.DOC_STATE = 1) then
        execute procedure JOR_PROCESSING_POST(new.ID);
    else if (old.DOC_STATE = 1 and new.DOC_STATE = 0) then
        execute procedure JOR_PROCESSING_UNPOST(new.ID);
    else if (new.DOC_STATE = 0 and (new.DATE_TIME is distinct from old.DATE_TIME
                                    or new.SUBDIVISION_ID is distinct from old.SUBDIVISION_ID)) then
        for select ID from JOR_PROCESSING_DT where HD_ID = new.ID into :LINE do
            execute procedure JOR_PROCESSING_DT_WO_SET(:LINE);
end^

create or alter trigger JOR_PROCESSING_BD for JOR_PROCESSING active before delete position 0 as
begin
    if (old.DOC_STATE = 1) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_PROCESSING_DT_BIUD for JOR_PROCESSING_DT active before insert or update or delete position 0 as
declare variable ST smallint;
begin
    /* Renumbering ids moves rows, nothing else. */
    if (rdb$get_context('USER_TRANSACTION', 'SYS_RENUMBERING') is not null) then
        exit;
    ST = null;
    select DOC_STATE from JOR_PROCESSING where ID = iif(deleting, old.HD_ID, new.HD_ID) into :ST;
    if (ST = 1 and rdb$get_context('USER_TRANSACTION', 'GOODS_OUT_POSTING') is null) then
        exception RAISE$ERROR 'docisposted';
    if (deleting) then
    begin
        delete from REG_GOODS_BATCHES_OUT
         where FOR_DOC_TYPE = -3 and FOR_DOC_DT_ID in (select GID from JOR_WRITE_OFF_DT where PROCESSING_DT_ID = old.ID);
        exit;
    end
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_PROCESSING_DT_ID', 1) into new.ID;
    if (new.UNIT_ID is null) then
        select UNIT_ID from DIC_GOODS where ID = new.GOODS_ID into new.UNIT_ID;
    new.CNT = coalesce(new.CNT, 0);
    if (new.CNT < 0) then
        exception RAISE$ERROR 'incorrectnumber';
end^

create or alter trigger JOR_PROCESSING_DT_AIUD for JOR_PROCESSING_DT active after insert or update or delete position 0 as
begin
    /* Renumbering ids moves rows, nothing else. */
    if (rdb$get_context('USER_TRANSACTION', 'SYS_RENUMBERING') is not null) then
        exit;
    if (not deleting and rdb$get_context('USER_TRANSACTION', 'JOR_PROCESSING_SUMS') is null
             and rdb$get_context('USER_TRANSACTION', 'GOODS_OUT_POSTING') is null) then
        execute procedure JOR_PROCESSING_DT_WO_SET(new.ID);
    execute procedure JOR_PROCESSING_SUMS_SET(iif(deleting, old.HD_ID, new.HD_ID));
end^

create or alter trigger JOR_PROCESSING_DT1_BIUD for JOR_PROCESSING_DT1 active before insert or update or delete position 0 as
declare variable ST smallint;
begin
    /* Renumbering ids moves rows, nothing else. */
    if (rdb$get_context('USER_TRANSACTION', 'SYS_RENUMBERING') is not null) then
        exit;
    ST = null;
    select H.DOC_STATE from JOR_PROCESSING_DT D join JOR_PROCESSING H on H.ID = D.HD_ID
     where D.ID = iif(deleting, old.HD_ID, new.HD_ID) into :ST;
    if (ST = 1) then
        exception RAISE$ERROR 'docisposted';
    if (deleting) then
        exit;
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_BILL_IN_DT_ID', 1) into new.ID;
    if (new.UNIT_ID is null) then
        select UNIT_ID from DIC_GOODS where ID = new.GOODS_ID into new.UNIT_ID;
    new.CNT = coalesce(new.CNT, 0);
    if (new.CNT < 0) then
        exception RAISE$ERROR 'incorrectnumber';
end^

/* A processed line's own write-off line is kept with it: written by the database, and
   not while its processing is posted. */
create or alter trigger JOR_WRITE_OFF_DT_PROCESSING_BIU for JOR_WRITE_OFF_DT active before insert or update position 1 as
declare variable ST smallint;
begin
    /* Renumbering ids moves rows, nothing else. */
    if (rdb$get_context('USER_TRANSACTION', 'SYS_RENUMBERING') is not null) then
        exit;
    if (updating and old.PROCESSING_DT_ID is not null) then
    begin
        new.PROCESSING_DT_ID = old.PROCESSING_DT_ID;
        new.GID = old.GID;
        new.HD_ID = null;
    end
    if (new.PROCESSING_DT_ID is null) then
        exit;
    ST = null;
    select H.DOC_STATE from JOR_PROCESSING_DT D join JOR_PROCESSING H on H.ID = D.HD_ID
     where D.ID = new.PROCESSING_DT_ID into :ST;
    if (ST = 1 and rdb$get_context('USER_TRANSACTION', 'GOODS_OUT_POSTING') is null) then
        exception RAISE$ERROR 'docisposted';
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_DT_ID', 1) into new.ID;
    new.GID = coalesce(new.GID, new.ID);
end^

/* Batches chosen by hand for a processed line (its id), kept under its write-off line. */
create or alter procedure Z$JOR_PROCESSING_DT_INC (USER_ID bigint, WS_ID bigint, ID bigint, HD_ID bigint,
    GOODS_ID bigint, BATCH_ID bigint, UNIT_ID bigint, CNT double precision, PRICE double precision)
as
declare variable ST smallint;
declare variable DT timestamp;
declare variable WO bigint;
declare variable TOTAL double precision;
begin
    select DOC_STATE, DATE_TIME from JOR_PROCESSING where ID = :HD_ID into :ST, :DT;
    if (ST is distinct from 0) then
        exception RAISE$ERROR 'docisposted';
    select GID from JOR_WRITE_OFF_DT where PROCESSING_DT_ID = :ID into :WO;
    select TOTAL from GOODS_OUT_CHOOSE(-3, :HD_ID, :WO, :GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :DT) into :TOTAL;
    update JOR_PROCESSING_DT set CNT = :TOTAL where ID = :ID;
end^

create or alter procedure Z$JOR_PROCESSING_DT_DEC (USER_ID bigint, WS_ID bigint, ID bigint)
as
declare variable WO bigint;
declare variable LINE bigint;
declare variable UNIT bigint;
declare variable TOTAL double precision;
begin
    select W.PROCESSING_DT_ID, W.UNIT_ID from REG_GOODS_BATCHES_OUT O join JOR_WRITE_OFF_DT W on W.GID = O.FOR_DOC_DT_ID
     where O.ID = :ID and O.FOR_DOC_TYPE = -3 into :LINE, :UNIT;
    if (exists(select 1 from REG_GOODS_BATCHES_OUT O join JOR_PROCESSING H on H.ID = O.FOR_DOC_HD_ID
                where O.ID = :ID and O.FOR_DOC_TYPE = -3 and H.DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
    select DT_ID, TOTAL from GOODS_OUT_UNCHOOSE(-3, :ID, :UNIT) into :WO, :TOTAL;
    if (WO is not null) then
        update JOR_PROCESSING_DT set CNT = :TOTAL where ID = :LINE;
end^

/* The processings of a folder (0: every folder) that the filter, a condition on the
   columns (alias H), leaves, oldest first. */
create or alter procedure Z$JOR_PROCESSING_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_PROCESSING') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_PROCESSING H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* What of a processed line is not split into products yet: its count less
   its products' counts, in base units. */
create or alter procedure Z$JOR_PROCESSING_DT_INFO (LINE_ID bigint)
returns (CNT double precision)
as
declare variable RAW double precision;
declare variable MADE double precision;
begin
    RAW = null;
    select D.CNT * (select RESULT from GET_BASE_OUT_CNT(D.GOODS_ID, D.UNIT_ID, 1)) from JOR_PROCESSING_DT D
     where D.ID = :LINE_ID into :RAW;
    select coalesce(sum(P.CNT * (select RESULT from GET_BASE_OUT_CNT(P.GOODS_ID, P.UNIT_ID, 1))), 0)
      from JOR_PROCESSING_DT1 P where P.HD_ID = :LINE_ID into :MADE;
    CNT = RAW - MADE;
    suspend;
end^

/* The return bill made from a processing takes its products. */
create or alter procedure MAKE_BILL_OUT_BY_PROCESSING (PROCESSING_ID bigint, BILL_OUT_ID bigint)
as
begin
    insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, ROW_SUM, PRICE_BASE, SUM_BASE)
    select (select ID from GEN_ID_EX('GEN_JOR_BILL_OUT_DT_ID', 1)), :BILL_OUT_ID, P.GOODS_ID, P.UNIT_ID, P.CNT, P.PRICE,
           P.ROW_SUM, P.PRICE, P.ROW_SUM
      from JOR_PROCESSING_DT D join JOR_PROCESSING_DT1 P on P.HD_ID = D.ID
     where D.HD_ID = :PROCESSING_ID and P.GOODS_ID is not null order by D.ID, P.ID;
end^

create or alter procedure MAKE_GOODS_MOVE_BY_PROCESSING (PROCESSING_ID bigint, GOODS_MOVE_ID bigint)
as
begin
    insert into JOR_GOODS_MOVE_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT)
    select (select ID from GEN_ID_EX('GEN_JOR_GOODS_MOVE_DT_ID', 1)), :GOODS_MOVE_ID, P.GOODS_ID, P.UNIT_ID, P.CNT
      from JOR_PROCESSING_DT D join JOR_PROCESSING_DT1 P on P.HD_ID = D.ID
     where D.HD_ID = :PROCESSING_ID and P.GOODS_ID is not null order by D.ID, P.ID;
end^

create or alter procedure MAKE_WRITE_OFF_BY_PROCESSING (PROCESSING_ID bigint, WRITE_OFF_ID bigint)
as
begin
    insert into JOR_WRITE_OFF_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT)
    select (select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_DT_ID', 1)), :WRITE_OFF_ID, P.GOODS_ID, P.UNIT_ID, P.CNT
      from JOR_PROCESSING_DT D join JOR_PROCESSING_DT1 P on P.HD_ID = D.ID
     where D.HD_ID = :PROCESSING_ID and P.GOODS_ID is not null order by D.ID, P.ID;
end^

/* Whether posted documents took goods from the batches of a document (1) or not (0): an
   incoming bill (1), a production (2), a processing (3) or a goods move (4); for a document not posted yet,
   whether its goods were taken out at its stock later than its time (they will depend on
   it once it is posted). */
create or alter procedure Z$CHECK_DEPENDENT_DOCS_7680 (DOC_ID bigint, DOC_TYPE smallint)
returns (RESULT smallint)
as
begin
    RESULT = 0;
    if (DOC_TYPE in (1, 2, 3, 4) and exists(select 1 from REG_GOODS_BATCHES B
                                           join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
                                          where B.DOC_TYPE = :DOC_TYPE and B.DOC_ID = :DOC_ID)) then
        RESULT = 1;
    if (DOC_TYPE = 1 and RESULT = 0 and exists(
            select 1 from JOR_BILL_IN H join JOR_BILL_IN_DT D on D.HD_ID = H.ID
              join REG_GOODS_BATCHES B on B.GOODS_ID = D.GOODS_ID and B.SUBDIVISION_ID = H.SUBDIVISION_ID
              join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
             where H.ID = :DOC_ID and O.DATE_TIME > H.DATE_TIME)) then
        RESULT = 1;
    if (DOC_TYPE = 2 and RESULT = 0 and exists(
            select 1 from JOR_PROD H join JOR_PROD_DT D on D.HD_ID = H.ID
              join REG_GOODS_BATCHES B on B.GOODS_ID = D.GOODS_ID and B.SUBDIVISION_ID = H.SUBDIVISION_ID
              join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
             where H.ID = :DOC_ID and O.DATE_TIME > H.DATE_TIME)) then
        RESULT = 1;
    if (DOC_TYPE = 3 and RESULT = 0 and exists(
            select 1 from JOR_PROCESSING H join JOR_PROCESSING_DT D on D.HD_ID = H.ID
              join JOR_PROCESSING_DT1 P on P.HD_ID = D.ID
              join REG_GOODS_BATCHES B on B.GOODS_ID = P.GOODS_ID and B.SUBDIVISION_ID = H.SUBDIVISION_ID
              join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
             where H.ID = :DOC_ID and O.DATE_TIME > H.DATE_TIME)) then
        RESULT = 1;
    if (DOC_TYPE = 4 and RESULT = 0 and exists(
            select 1 from JOR_GOODS_MOVE H join JOR_GOODS_MOVE_DT D on D.HD_ID = H.ID
              join REG_GOODS_BATCHES B on B.GOODS_ID = D.GOODS_ID and B.SUBDIVISION_ID = H.SUBDIVISION_TO_ID
              join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
             where H.ID = :DOC_ID and O.DATE_TIME > H.DATE_TIME)) then
        RESULT = 1;
    suspend;
end^


set term ; ^
commit;
