/* Posting an incoming bill at size. The batches of a document are found by the document
   (posting reads them back, unposting takes them away) instead of by reading every batch;
   posting lays all lines down in one statement and then touches each goods' stock and
   incoming price once, instead of once a line.

   The stock grows by the sum of the batches laid down, which is exactly what unposting
   takes back. The goods' incoming price is the price per base unit of its last line (the
   highest line id) with a price; a return bill sets none. */
create index IDX_REG_GOODS_BATCHES_DOC on REG_GOODS_BATCHES (DOC_ID, DOC_TYPE);
commit;

set term ^ ;

create or alter procedure JOR_BILL_IN_POST (ID bigint)
as
declare variable SUBDIV bigint;
declare variable DT timestamp;
declare variable IS_RET smallint;
declare variable GOODS bigint;
declare variable CNT numeric(18, 4);
declare variable PRICE numeric(18, 6);
begin
    select SUBDIVISION_ID, DATE_TIME, coalesce(IS_RETURN, 0) from JOR_BILL_IN where ID = :ID into :SUBDIV, :DT, :IS_RET;
    if (SUBDIV is null) then
        exception RAISE$ERROR 'billinnosubdivision';
    DT = coalesce(DT, current_timestamp);
    /* A line's count and price in the goods' base unit: K base units per unit of the line
       (1 for the base unit, no unit, or a unit the goods does not list). */
    insert into REG_GOODS_BATCHES (BATCH_ID, DOC_TYPE, DOC_ID, GOODS_ID, SUBDIVISION_ID, DATE_TIME, CNT, PRICE)
        select L.ID, 1, :ID, L.GOODS_ID, :SUBDIV, :DT, L.CNT * L.K, iif(L.K = 0, 0, L.PRICE / L.K)
          from (select D.ID, D.GOODS_ID, coalesce(D.CNT, 0) as CNT,
                       coalesce(D.PRICE_WITH_TAX, D.PRICE_BASE, 0) as PRICE,
                       cast(iif(D.UNIT_ID is null or G.UNIT_ID = D.UNIT_ID, 1, coalesce(U.COEFFICIENT, 1))
                            as double precision) as K
                  from JOR_BILL_IN_DT D
                  join DIC_GOODS G on G.ID = D.GOODS_ID
                  left join DIC_GOODS_UNITS U on U.GOODS_ID = D.GOODS_ID and U.UNIT_ID = D.UNIT_ID
                 where D.HD_ID = :ID and D.GOODS_ID is not null) L;
    for select GOODS_ID, sum(CNT) from REG_GOODS_BATCHES where DOC_ID = :ID and DOC_TYPE = 1 group by GOODS_ID
         into :GOODS, :CNT do
        update or insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT)
            values (:GOODS, :SUBDIV, coalesce((select GOOD_CNT from REG_GOODS_BALANCE
                                                where GOODS_ID = :GOODS and SUBDIVISION_ID = :SUBDIV), 0) + :CNT)
            matching (GOODS_ID, SUBDIVISION_ID);
    /* A purchase sets the goods' incoming price; a return does not. */
    if (IS_RET = 0) then
        for select B.GOODS_ID, B.PRICE
              from (select GOODS_ID, max(BATCH_ID) as LAST_ID from REG_GOODS_BATCHES
                     where DOC_ID = :ID and DOC_TYPE = 1 and PRICE <> 0 group by GOODS_ID) P
              join REG_GOODS_BATCHES B on B.BATCH_ID = P.LAST_ID
              into :GOODS, :PRICE do
            update or insert into DIC_GOODS_PRICES (GOODS_ID, PRICE) values (:GOODS, :PRICE) matching (GOODS_ID);
end^

set term ; ^
commit;
