/* Bills and goods moves built from a supplier request: the statements that add a line of
   the request to the document being built (with the link to the request line) and take one
   out again, the stock a move built from a request takes its goods from, and the stored
   statements of the builders' grids: the request's lines with what the documents took, and
   the documents already built from a request. */
set term ^ ;
/* The lines' links to the request lines they were built from (the journal's script adds
   the same when it runs first). */
execute block as
begin
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_BILL_IN_DT' and RDB$FIELD_NAME = 'SUPPLIER_REQUEST_DT_ID')) then
        execute statement 'alter table JOR_BILL_IN_DT add SUPPLIER_REQUEST_DT_ID D_ID';
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_BILL_OUT_DT' and RDB$FIELD_NAME = 'SUPPLIER_REQUEST_DT_ID')) then
        execute statement 'alter table JOR_BILL_OUT_DT add SUPPLIER_REQUEST_DT_ID D_ID';
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_GOODS_MOVE_DT' and RDB$FIELD_NAME = 'SUPPLIER_REQUEST_DT_ID')) then
        execute statement 'alter table JOR_GOODS_MOVE_DT add SUPPLIER_REQUEST_DT_ID D_ID';
end^
set term ; ^
commit;

set term ^ ;
/* A line of an incoming bill. MAIN_VALUE_ID 0: the count is the line's main value, in the
   line's unit (the only way lines are laid down here). */
create or alter procedure Z$JOR_BILL_IN_DT_I (ID bigint, HD_ID bigint, GOODS_ID bigint, UNIT_ID bigint,
    CNT double precision, ROW_SUM double precision, SUM_WITH_TAX double precision, PRICE_BASE double precision,
    TAX double precision, OUT_PRICE double precision, MAIN_VALUE_ID integer, PRICE_WITH_TAX double precision,
    PRICE double precision, SUPPLIER_REQUEST_DT_ID bigint)
as
begin
    if (coalesce(MAIN_VALUE_ID, 0) <> 0) then
        exception RAISE$ERROR 'wrongmainvalue';
    if (coalesce(CNT, 0) <= 0) then
        exception RAISE$ERROR 'wrongcnt';
    insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, MAIN_VALUE, PRICE_WITH_TAX, PRICE, TAX, PRICE_BASE,
        SUM_WITH_TAX, ROW_SUM, SUM_TAX, SUM_BASE, SUM_DISC, OUT_PRICE, SUPPLIER_REQUEST_DT_ID)
    values (:ID, :HD_ID, :GOODS_ID, coalesce(:UNIT_ID, (select UNIT_ID from DIC_GOODS where ID = :GOODS_ID)),
        cast(:CNT as numeric(18, 4)), cast(:CNT as numeric(18, 4)), coalesce(cast(:PRICE_WITH_TAX as numeric(18, 6)), 0),
        coalesce(cast(:PRICE as numeric(18, 6)), 0), coalesce(cast(:TAX as numeric(18, 4)), 0),
        coalesce(cast(:PRICE_BASE as numeric(18, 6)), 0), round(coalesce(:SUM_WITH_TAX, 0), 2),
        round(coalesce(:ROW_SUM, 0), 2), round(coalesce(:SUM_WITH_TAX, 0), 2) - round(coalesce(:ROW_SUM, 0), 2),
        round(coalesce(:PRICE_BASE, 0) * :CNT, 2), 0, :OUT_PRICE, :SUPPLIER_REQUEST_DT_ID);
end^

/* A line of an outgoing bill; the batches are taken when the bill is posted, or chosen on
   the line. */
create or alter procedure Z$JOR_BILL_OUT_DT_I (ID bigint, HD_ID bigint, GOODS_ID bigint, BATCH_ID bigint,
    UNIT_ID bigint, CNT double precision, PRICE double precision, PRICE_BASE double precision,
    COST_PRICE double precision, SUPPLIER_REQUEST_DT_ID bigint)
as
begin
    if (coalesce(CNT, 0) <= 0) then
        exception RAISE$ERROR 'wrongcnt';
    insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, BATCH_ID, UNIT_ID, CNT, PRICE, ROW_SUM, PRICE_BASE, SUM_BASE,
        COST_PRICE, COST_SUM, SUPPLIER_REQUEST_DT_ID)
    values (:ID, :HD_ID, :GOODS_ID, :BATCH_ID, :UNIT_ID, cast(:CNT as numeric(18, 4)),
        coalesce(cast(:PRICE as numeric(18, 6)), 0), round(coalesce(:PRICE, 0) * :CNT, 2),
        coalesce(cast(:PRICE_BASE as numeric(18, 6)), 0), round(coalesce(:PRICE_BASE, 0) * :CNT, 2),
        coalesce(cast(:COST_PRICE as numeric(18, 6)), 0), round(coalesce(:COST_PRICE, 0) * :CNT, 2),
        :SUPPLIER_REQUEST_DT_ID);
end^

/* A line of an outgoing bill taken out; a line of another bill is never touched. */
create or alter procedure Z$JOR_BILL_OUT_DT_D (ID bigint, HD_ID bigint)
as
begin
    delete from REG_GOODS_BATCHES_OUT where FOR_DOC_TYPE = -1 and FOR_DOC_DT_ID = :ID
       and exists(select 1 from JOR_BILL_OUT_DT D join JOR_BILL_OUT H on H.ID = D.HD_ID
                   where D.ID = :ID and D.HD_ID = :HD_ID and H.DOC_STATE = 0);
    delete from JOR_BILL_OUT_DT where ID = :ID and HD_ID = :HD_ID;
end^
/* A line of a goods move. */
create or alter procedure Z$JOR_GOODS_MOVE_DT_I (ID bigint, HD_ID bigint, GOODS_ID bigint, BATCH_ID bigint,
    UNIT_ID bigint, CNT double precision, PRICE double precision, NEW_OUT_PRICE double precision,
    SUPPLIER_REQUEST_DT_ID bigint)
as
begin
    if (coalesce(CNT, 0) <= 0) then
        exception RAISE$ERROR 'wrongcnt';
    if (BATCH_ID is not null) then
        exception RAISE$ERROR 'batchesnotchosen';
    insert into JOR_GOODS_MOVE_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, ROW_SUM, NEW_OUT_PRICE, SUPPLIER_REQUEST_DT_ID)
    values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, cast(:CNT as numeric(18, 4)), coalesce(cast(:PRICE as numeric(18, 6)), 0),
        round(coalesce(:PRICE, 0) * :CNT, 2), coalesce(cast(:NEW_OUT_PRICE as numeric(18, 6)), 0),
        :SUPPLIER_REQUEST_DT_ID);
end^

/* The stock a move built from a request takes its goods from: of the other stocks, the one
   holding most of the request's goods; none when no other stock holds any. */
create or alter procedure GET_SUBDIV_FROM_FOR_CERT (REQUEST_ID bigint, SUPP_SUBDIV_ID bigint)
returns (ID bigint)
as
begin
    ID = null;
    select first 1 B.SUBDIVISION_ID from JOR_SUPPLIER_REQUEST_DT D
      join REG_GOODS_BALANCE B on B.GOODS_ID = D.GOODS_ID
     where D.HD_ID = :REQUEST_ID and B.SUBDIVISION_ID is distinct from :SUPP_SUBDIV_ID and B.GOOD_CNT > 0
     group by B.SUBDIVISION_ID
     order by sum(minvalue(B.GOOD_CNT, D.CNT)) desc, B.SUBDIVISION_ID
      into :ID;
    suspend;
end^
set term ; ^
commit;

/* The request's lines with what was carried into documents (SHOW_BILL 1) or without it. */
delete from SYS_SQL where FORM_NAME in ('fCreateBillInOut', 'fCreateGoodsMoveBySupplierReq');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fCreateBillInOut', 'frSupplierRequest', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, iif(:SHOW_BILL = 1, (select CNT_BILL from SUPPLIER_REQUEST_DT_CNT_BILL(D.ID)), 0) as CNT_BILL, D.PRICE, D.SUM_, D.DESCR from JOR_SUPPLIER_REQUEST_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.HD_ID = :IN_HD_ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT)
select 'fCreateGoodsMoveBySupplierReq', QUERY_NAME, SQL_TYPE, SQL_TEXT from SYS_SQL
 where FORM_NAME = 'fCreateBillInOut' and QUERY_NAME = 'frSupplierRequest';
commit;
