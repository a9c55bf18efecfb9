/* Production: goods made at a stock from raw goods. A document's product lines each carry
   the write-off lines of the raw goods consumed for them; a product line of goods with a
   cost card gets its write-off lines from the card's production version in force at the
   document's date (each ingredient's gross quantity per unit of output times the count),
   again whenever its goods, unit or count change while the document is open.

   Posting (DOC_STATE 0 -> 1) takes each write-off line's count off the stock and out of the
   batches (batch document code -2, first in, first out, or the batches chosen by hand), and
   lays each product line down as a batch of the stock at what its write-off lines cost.
   Unposting gives the raw goods back and takes the products' batches away; it is refused
   while anything was taken out of those batches.

   A product line's id comes from the generator of incoming-bill lines: it is also the id of
   the batch it lays down. Its price and sum are the server's: what its write-off lines
   cost (their estimate while open, what posting took once posted). */
create table JOR_PROD_GRP (
    ID D_ID not null constraint PK_JOR_PROD_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_PROD_GRP_PARENT references JOR_PROD_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_PROD_GRP_ID;

create table JOR_PROD (
    ID D_ID not null constraint PK_JOR_PROD primary key,
    GRP_ID D_ID constraint FK_JOR_PROD_GRP references JOR_PROD_GRP (ID) on update cascade,
    NUM varchar(50),
    NUM_EX varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    SUBDIVISION_ID D_ID constraint FK_JOR_PROD_SUBDIV references DIC_SUBDIVISION (ID) on update cascade,
    EMPLOYEE_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    AF1_ID D_ID,
    DOC_SUM D_MONEY default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_PROD_DATE on JOR_PROD (DATE_TIME);
create generator GEN_JOR_PROD_ID;

create table JOR_PROD_DT (
    ID D_ID not null constraint PK_JOR_PROD_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_PROD_DT_HD references JOR_PROD (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_PROD_DT_GOODS references DIC_GOODS (ID) on update cascade,
    UNIT_ID D_ID,
    CNT D_QTY default 0,
    PRICE numeric(18, 6) default 0,
    ROW_SUM D_MONEY default 0
);
create index IDX_JOR_PROD_DT_HD on JOR_PROD_DT (HD_ID);

create table JOR_PROD_WO_DT (
    ID D_ID not null constraint PK_JOR_PROD_WO_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_PROD_WO_DT_HD references JOR_PROD_DT (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_PROD_WO_DT_GOODS references DIC_GOODS (ID) on update cascade,
    UNIT_ID D_ID,
    CNT D_QTY default 0,
    PRICE numeric(18, 6) default 0,
    ROW_SUM D_MONEY default 0
);
create index IDX_JOR_PROD_WO_DT_HD on JOR_PROD_WO_DT (HD_ID);
commit;

update or insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (2, 'JOR_PROD', 'Виробництво') matching (DOC_TYPE);
insert into JOR_PROD_GRP (ID, PARENT_ID, NAME) values (0, null, 'Виробництво');
commit;

set term ^ ;

/* The stock, date and state of the production a product line belongs to. */
create or alter procedure JOR_PROD_OF_LINE (LINE_ID bigint)
returns (HD_ID bigint, DOC_STATE smallint, SUBDIVISION_ID bigint, DATE_TIME timestamp)
as
begin
    HD_ID = null;
    select H.ID, H.DOC_STATE, H.SUBDIVISION_ID, H.DATE_TIME from JOR_PROD_DT D join JOR_PROD H on H.ID = D.HD_ID
     where D.ID = :LINE_ID
      into :HD_ID, :DOC_STATE, :SUBDIVISION_ID, :DATE_TIME;
    suspend;
end^

create or alter procedure JOR_PROD_SUMS_SET (ID bigint)
as
begin
    update JOR_PROD H set DOC_SUM = (select coalesce(sum(D.ROW_SUM), 0) from JOR_PROD_DT D where D.HD_ID = H.ID)
     where H.ID = :ID;
end^

/* A product line's price and sum from what its write-off lines cost. */
create or alter procedure JOR_PROD_DT_SUMS_SET (LINE_ID bigint)
as
declare variable S double precision;
begin
    select coalesce(sum(ROW_SUM), 0) from JOR_PROD_WO_DT where HD_ID = :LINE_ID into :S;
    rdb$set_context('USER_TRANSACTION', 'JOR_PROD_SUMS', '1');
    update JOR_PROD_DT set ROW_SUM = round(:S, 2), PRICE = iif(coalesce(CNT, 0) = 0, 0, :S / CNT) where ID = :LINE_ID;
    rdb$set_context('USER_TRANSACTION', 'JOR_PROD_SUMS', null);
end^

/* The write-off lines of a product line made again from the cost card of its goods: the
   production version in force at the document's date, each ingredient's gross quantity per
   unit of output times the line's count in the card's unit. Goods without a card keep the
   lines the user wrote. */
create or alter procedure JOR_PROD_FILL_WO (LINE_ID bigint)
as
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
declare variable DT timestamp;
declare variable CARD bigint;
declare variable CARD_UNIT bigint;
declare variable VER bigint;
declare variable K double precision;
begin
    select D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0), coalesce(H.DATE_TIME, current_timestamp)
      from JOR_PROD_DT D join JOR_PROD H on H.ID = D.HD_ID where D.ID = :LINE_ID
      into :GOODS, :UNIT, :CNT, :DT;
    CARD = null;
    select first 1 ID, UNIT_ID from DIC_COST_CARDS where GOODS_ID = :GOODS order by ID into :CARD, :CARD_UNIT;
    if (CARD is null) then
        exit;
    /* The production version in force then: the newest active one started by then. */
    VER = null;
    select first 1 ID from DIC_COST_CARDS_DATE
     where HD_ID = :CARD and IS_PROCESSING = 0 and IS_ACTIVE = 1 and DATE_FROM <= :DT
     order by DATE_FROM desc, ID desc
      into :VER;
    if (VER is null) then
        exit;
    /* The count in base units, then in the card's unit. */
    select RESULT from GET_BASE_OUT_CNT(:GOODS, :UNIT, :CNT) into :CNT;
    select RESULT from GET_BASE_OUT_CNT(:GOODS, :CARD_UNIT, 1) into :K;
    CNT = iif(K = 0, CNT, CNT / K);
    delete from JOR_PROD_WO_DT where HD_ID = :LINE_ID;
    insert into JOR_PROD_WO_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT)
        select (select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_DT_ID', 1)), :LINE_ID, L.GOODS_ID, coalesce(L.UNIT_ID, G.UNIT_ID),
               L.GROSS * :CNT
          from DIC_COST_CARDS_DT L join DIC_GOODS G on G.ID = L.GOODS_ID
         where L.DATE_ID = :VER order by L.ID;
end^

create or alter procedure JOR_PROD_POST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable DT timestamp;
declare variable LINE bigint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT double precision;
declare variable WO bigint;
declare variable WO_GOODS bigint;
declare variable WO_UNIT bigint;
declare variable WO_CNT double precision;
declare variable COST double precision;
declare variable TOTAL double precision;
declare variable K double precision;
declare variable B double precision;
begin
    select SUBDIVISION_ID, coalesce(DATE_TIME, current_timestamp) from JOR_PROD where ID = :ID into :SUBDIV, :DT;
    if (SUBDIV is null) then
        exception RAISE$ERROR 'docnosubdivision';
    rdb$set_context('USER_TRANSACTION', 'GOODS_OUT_POSTING', '1');
    for select D.ID, D.GOODS_ID, D.UNIT_ID, coalesce(D.CNT, 0) from JOR_PROD_DT D
         where D.HD_ID = :ID and D.GOODS_ID is not null order by D.ID
          into :LINE, :GOODS, :UNIT, :CNT do
    begin
        TOTAL = 0;
        for select W.ID, W.GOODS_ID, W.UNIT_ID, coalesce(W.CNT, 0) from JOR_PROD_WO_DT W
             where W.HD_ID = :LINE and W.GOODS_ID is not null order by W.ID
              into :WO, :WO_GOODS, :WO_UNIT, :WO_CNT do
        begin
            select COST_SUM from GOODS_OUT_TAKE(-2, :ID, :WO, :WO_GOODS, :WO_UNIT, :SUBDIV, :DT, :WO_CNT) into :COST;
            update JOR_PROD_WO_DT set PRICE = iif(:WO_CNT = 0, 0, :COST / :WO_CNT), ROW_SUM = round(:COST, 2)
             where ID = :WO;
            TOTAL = TOTAL + COST;
        end
        update JOR_PROD_DT set PRICE = iif(:CNT = 0, 0, :TOTAL / :CNT), ROW_SUM = round(:TOTAL, 2) where ID = :LINE;
        select RESULT from GET_BASE_OUT_CNT(:GOODS, :UNIT, 1) into :K;
        B = CNT * K;
        if (B > 0) then
        begin
            insert into REG_GOODS_BATCHES (BATCH_ID, DOC_TYPE, DOC_ID, GOODS_ID, SUBDIVISION_ID, DATE_TIME, CNT, PRICE)
                values (:LINE, 2, :ID, :GOODS, :SUBDIV, :DT, :B, :TOTAL / :B);
            update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT + :B where GOODS_ID = :GOODS and SUBDIVISION_ID = :SUBDIV;
            if (row_count = 0) then
                insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (:GOODS, :SUBDIV, :B);
        end
    end
    rdb$set_context('USER_TRANSACTION', 'GOODS_OUT_POSTING', null);
    execute procedure JOR_PROD_SUMS_SET(:ID);
end^

create or alter procedure JOR_PROD_UNPOST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable GOODS bigint;
declare variable CNT double precision;
declare variable WO bigint;
declare variable UNIT bigint;
begin
    if (exists(select 1 from REG_GOODS_BATCHES B join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = B.BATCH_ID
                where B.DOC_TYPE = 2 and B.DOC_ID = :ID)) then
        exception RAISE$ERROR 'prodbatchused';
    select SUBDIVISION_ID from JOR_PROD where ID = :ID into :SUBDIV;
    for select GOODS_ID, sum(CNT) from REG_GOODS_BATCHES where DOC_TYPE = 2 and DOC_ID = :ID group by GOODS_ID
          into :GOODS, :CNT do
        update REG_GOODS_BALANCE set GOOD_CNT = GOOD_CNT - :CNT where GOODS_ID = :GOODS and SUBDIVISION_ID = :SUBDIV;
    delete from REG_GOODS_BATCHES where DOC_TYPE = 2 and DOC_ID = :ID;
    for select W.ID, W.GOODS_ID, W.UNIT_ID, coalesce(W.CNT, 0) from JOR_PROD_WO_DT W join JOR_PROD_DT D on D.ID = W.HD_ID
         where D.HD_ID = :ID and W.GOODS_ID is not null
          into :WO, :GOODS, :UNIT, :CNT do
        execute procedure GOODS_OUT_GIVE_BACK(-2, :WO, :GOODS, :UNIT, :SUBDIV, :CNT);
end^

create or alter trigger JOR_PROD_BI for JOR_PROD active before insert position 0 as
begin
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_PROD_ID', 1) into new.ID;
    new.DOC_STATE = coalesce(new.DOC_STATE, 0);
    if (new.DOC_STATE <> 0) then
        exception RAISE$ERROR 'docpostedinsert';
end^

create or alter trigger JOR_PROD_BU for JOR_PROD active before update position 0 as
begin
    if (new.DOC_STATE not in (0, 1)) then
        exception RAISE$ERROR 'wrongdocstate';
    if (old.DOC_STATE = 1 and new.DOC_STATE = 1 and
        (new.SUBDIVISION_ID is distinct from old.SUBDIVISION_ID or new.DATE_TIME is distinct from old.DATE_TIME)) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_PROD_AU for JOR_PROD active after update position 0 as
declare variable LINE bigint;
begin
    if (old.DOC_STATE = 0 and new.DOC_STATE = 1) then
        execute procedure JOR_PROD_POST(new.ID);
    else if (old.DOC_STATE = 1 and new.DOC_STATE = 0) then
        execute procedure JOR_PROD_UNPOST(new.ID);
    /* An open document moved to another date takes the card version of that date. */
    else if (new.DOC_STATE = 0 and new.DATE_TIME is distinct from old.DATE_TIME) then
        for select ID from JOR_PROD_DT where HD_ID = new.ID into :LINE do
            execute procedure JOR_PROD_FILL_WO(:LINE);
end^

create or alter trigger JOR_PROD_BD for JOR_PROD active before delete position 0 as
begin
    if (old.DOC_STATE = 1) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_PROD_DT_BIUD for JOR_PROD_DT active before insert or update or delete position 0 as
declare variable ST smallint;
begin
    /* Renumbering ids moves rows, nothing else. */
    if (rdb$get_context('USER_TRANSACTION', 'SYS_RENUMBERING') is not null) then
        exit;
    ST = null;
    select DOC_STATE from JOR_PROD where ID = iif(deleting, old.HD_ID, new.HD_ID) into :ST;
    if (ST = 1 and rdb$get_context('USER_TRANSACTION', 'GOODS_OUT_POSTING') is null) then
        exception RAISE$ERROR 'docisposted';
    if (deleting) then
    begin
        /* Its write-off lines go first, without summing into the line that goes. */
        rdb$set_context('USER_TRANSACTION', 'JOR_PROD_DT_DELETING', old.ID);
        delete from JOR_PROD_WO_DT where HD_ID = old.ID;
        rdb$set_context('USER_TRANSACTION', 'JOR_PROD_DT_DELETING', null);
        exit;
    end
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_BILL_IN_DT_ID', 1) into new.ID;
    if (new.UNIT_ID is null) then
        select UNIT_ID from DIC_GOODS where ID = new.GOODS_ID into new.UNIT_ID;
    new.CNT = coalesce(new.CNT, 0);
    if (new.CNT < 0) then
        exception RAISE$ERROR 'incorrectnumber';
    /* The server keeps the price and sum of a product line. */
    if (rdb$get_context('USER_TRANSACTION', 'JOR_PROD_SUMS') is null
        and rdb$get_context('USER_TRANSACTION', 'GOODS_OUT_POSTING') is null) then
    begin
        if (inserting) then
        begin
            new.PRICE = 0;
            new.ROW_SUM = 0;
        end
        else
        begin
            new.ROW_SUM = old.ROW_SUM;
            new.PRICE = iif(new.CNT = 0, 0, old.ROW_SUM / new.CNT);
        end
    end
end^

create or alter trigger JOR_PROD_DT_AIUD for JOR_PROD_DT active after insert or update or delete position 0 as
begin
    /* Renumbering ids moves rows, nothing else. */
    if (rdb$get_context('USER_TRANSACTION', 'SYS_RENUMBERING') is not null) then
        exit;
    if (not deleting and coalesce((select DOC_STATE from JOR_PROD where ID = new.HD_ID), 0) = 0
        and (inserting or new.GOODS_ID is distinct from old.GOODS_ID or new.UNIT_ID is distinct from old.UNIT_ID
             or new.CNT is distinct from old.CNT)) then
    begin
        if (updating and new.GOODS_ID is distinct from old.GOODS_ID) then
            delete from JOR_PROD_WO_DT where HD_ID = new.ID;
        execute procedure JOR_PROD_FILL_WO(new.ID);
        execute procedure JOR_PROD_DT_SUMS_SET(new.ID);
    end
    execute procedure JOR_PROD_SUMS_SET(iif(deleting, old.HD_ID, new.HD_ID));
end^

/* A write-off line is priced by the batches it takes: the server keeps its price and sum. */
create or alter trigger JOR_PROD_WO_DT_BIUD for JOR_PROD_WO_DT active before insert or update or delete position 0 as
declare variable HD bigint;
declare variable ST smallint;
declare variable SUBDIV bigint;
declare variable DT timestamp;
begin
    /* Renumbering ids moves rows, nothing else. */
    if (rdb$get_context('USER_TRANSACTION', 'SYS_RENUMBERING') is not null) then
        exit;
    select HD_ID, DOC_STATE, SUBDIVISION_ID, DATE_TIME from JOR_PROD_OF_LINE(iif(deleting, old.HD_ID, new.HD_ID))
      into :HD, :ST, :SUBDIV, :DT;
    if (ST = 1 and rdb$get_context('USER_TRANSACTION', 'GOODS_OUT_POSTING') is null) then
        exception RAISE$ERROR 'docisposted';
    if (deleting) then
        exit;
    if (new.ID is null) then
        select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_DT_ID', 1) into new.ID;
    if (new.UNIT_ID is null) then
        select UNIT_ID from DIC_GOODS where ID = new.GOODS_ID into new.UNIT_ID;
    if (coalesce(ST, 0) = 0 and new.GOODS_ID is not null) then
        select PRICE, ROW_SUM from GOODS_OUT_LINE_COST(-2, new.ID, new.GOODS_ID, new.UNIT_ID,
            iif(updating and (new.GOODS_ID is distinct from old.GOODS_ID or new.UNIT_ID is distinct from old.UNIT_ID), 1, 0),
            :SUBDIV, :DT, new.CNT)
          into new.PRICE, new.ROW_SUM;
end^

create or alter trigger JOR_PROD_WO_DT_AIUD for JOR_PROD_WO_DT active after insert or update or delete position 0 as
declare variable LINE bigint;
begin
    /* Renumbering ids moves rows, nothing else. */
    if (rdb$get_context('USER_TRANSACTION', 'SYS_RENUMBERING') is not null) then
        exit;
    LINE = iif(deleting, old.HD_ID, new.HD_ID);
    if (deleting) then
        delete from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = -2 and FOR_DOC_DT_ID = old.ID;
    if (rdb$get_context('USER_TRANSACTION', 'GOODS_OUT_POSTING') is null
        and rdb$get_context('USER_TRANSACTION', 'JOR_PROD_DT_DELETING') is distinct from cast(LINE as varchar(20))) then
        execute procedure JOR_PROD_DT_SUMS_SET(:LINE);
end^

/* Batches chosen by hand for a write-off line of a production. */
create or alter procedure Z$JOR_PROD_WO_DT_INC (USER_ID bigint, WS_ID bigint, ID bigint, HD_ID bigint, GOODS_ID bigint,
    BATCH_ID bigint, UNIT_ID bigint, CNT double precision, PRICE double precision)
as
declare variable DOC bigint;
declare variable ST smallint;
declare variable DT timestamp;
declare variable TOTAL double precision;
begin
    select HD_ID, DOC_STATE, DATE_TIME from JOR_PROD_OF_LINE(:HD_ID) into :DOC, :ST, :DT;
    if (ST is distinct from 0) then
        exception RAISE$ERROR 'docisposted';
    select TOTAL from GOODS_OUT_CHOOSE(-2, :DOC, :ID, :GOODS_ID, :BATCH_ID, :UNIT_ID, :CNT, :DT) into :TOTAL;
    update JOR_PROD_WO_DT set CNT = :TOTAL where ID = :ID;
end^

create or alter procedure Z$JOR_PROD_WO_DT_DEC (USER_ID bigint, WS_ID bigint, ID bigint)
as
declare variable LINE bigint;
declare variable TOTAL double precision;
declare variable UNIT bigint;
begin
    select W.UNIT_ID from REG_GOODS_BATCHES_OUT O join JOR_PROD_WO_DT W on W.ID = O.FOR_DOC_DT_ID
     where O.ID = :ID and O.FOR_DOC_TYPE = -2 into :UNIT;
    if (exists(select 1 from REG_GOODS_BATCHES_OUT O join JOR_PROD H on H.ID = O.FOR_DOC_HD_ID
                where O.ID = :ID and O.FOR_DOC_TYPE = -2 and H.DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
    select DT_ID, TOTAL from GOODS_OUT_UNCHOOSE(-2, :ID, :UNIT) into :LINE, :TOTAL;
    if (LINE is not null) then
        update JOR_PROD_WO_DT set CNT = :TOTAL where ID = :LINE;
end^

/* The productions of a folder (0: every folder) that the filter, a condition on the
   columns (alias H), leaves, oldest first. */
create or alter procedure Z$JOR_PROD_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_PROD') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_PROD H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* Whether goods a document laid down as batches (DOC_TYPE as the batches carry it: 1
   incoming bill, 2 production, 3 processing, 4 goods move) were taken out at its stock
   after its time: 1, else 0. Those outcomes were priced by batches the document's change
   may shift. */
create or alter procedure FUTURE_BATCH_OUTCOME_EXISTS_EX (DOC_TYPE smallint, DOC_ID bigint)
returns (RESULT smallint)
as
begin
    RESULT = 0;
    if (exists(select 1 from REG_GOODS_BATCHES B
                 join REG_GOODS_BATCHES A on A.GOODS_ID = B.GOODS_ID and A.SUBDIVISION_ID = B.SUBDIVISION_ID
                 join REG_GOODS_BATCHES_OUT O on O.BATCH_ID = A.BATCH_ID
                where B.DOC_TYPE = :DOC_TYPE and B.DOC_ID = :DOC_ID and O.DATE_TIME > B.DATE_TIME)) then
        RESULT = 1;
    suspend;
end^

/* The outgoing bill made from a production takes its products at the bill's stock. */
create or alter procedure MAKE_BILL_OUT_BY_PROD (PROD_ID bigint, BILL_OUT_ID bigint, DATE_TIME timestamp,
    SUBDIVISION_ID bigint)
as
begin
    insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, ROW_SUM, PRICE_BASE, SUM_BASE)
    select (select ID from GEN_ID_EX('GEN_JOR_BILL_OUT_DT_ID', 1)), :BILL_OUT_ID, D.GOODS_ID, D.UNIT_ID, D.CNT,
           coalesce(P.PRICE, 0), round(D.CNT * coalesce(P.PRICE, 0), 2), coalesce(P.PRICE, 0),
           round(D.CNT * coalesce(P.PRICE, 0), 2)
      from JOR_PROD_DT D left join GET_OUT_PRICE(null, D.GOODS_ID, :DATE_TIME, null, :SUBDIVISION_ID) P on 1 = 1
     where D.HD_ID = :PROD_ID and D.GOODS_ID is not null order by D.ID;
end^

create or alter procedure MAKE_GOODS_MOVE_BY_PROD (PROD_ID bigint, GOODS_MOVE_ID bigint)
as
begin
    insert into JOR_GOODS_MOVE_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT)
    select (select ID from GEN_ID_EX('GEN_JOR_GOODS_MOVE_DT_ID', 1)), :GOODS_MOVE_ID, GOODS_ID, UNIT_ID, CNT
      from JOR_PROD_DT where HD_ID = :PROD_ID and GOODS_ID is not null order by ID;
end^

create or alter procedure MAKE_WRITE_OFF_BY_PROD (PROD_ID bigint, WRITE_OFF_ID bigint)
as
begin
    insert into JOR_WRITE_OFF_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT)
    select (select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_DT_ID', 1)), :WRITE_OFF_ID, GOODS_ID, UNIT_ID, CNT
      from JOR_PROD_DT where HD_ID = :PROD_ID and GOODS_ID is not null order by ID;
end^


set term ; ^
commit;
