/* The manual discount of an incoming bill: a percent off every line, or a sum shared out
   over the lines by their base sums, the last line taking what rounding leaves so that
   the lines lose exactly the sum asked. Each line keeps its base price and base sum; its
   sum with tax becomes the discounted one, and its prices, tax and discount follow as the
   line editor computes them. An open bill only. */
set term ^ ;

create or alter procedure Z$JOR_BILL_IN_SET_SALE (ID bigint, SALE_TYPE smallint, IN_VALUE double precision)
as
declare variable TOTAL double precision;
declare variable GIVEN double precision;
declare variable LINE bigint;
declare variable CNT double precision;
declare variable TAX double precision;
declare variable PB double precision;
declare variable SB double precision;
declare variable SWT double precision;
declare variable RS double precision;
declare variable LAST_LINE bigint;
begin
    if (exists(select 1 from JOR_BILL_IN where ID = :ID and DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
    if (SALE_TYPE is null or SALE_TYPE not in (0, 1)) then
        exception RAISE$ERROR 'incorrectnumber';
    select coalesce(sum(iif(coalesce(SUM_BASE, 0) = 0, round(coalesce(CNT, 0) * coalesce(PRICE_BASE, 0), 2), SUM_BASE)), 0)
      from JOR_BILL_IN_DT where HD_ID = :ID into :TOTAL;
    select max(ID) from JOR_BILL_IN_DT where HD_ID = :ID into :LAST_LINE;
    GIVEN = 0;
    for select D.ID, coalesce(D.CNT, 0), coalesce(D.TAX, 0), coalesce(D.PRICE_BASE, 0), coalesce(D.SUM_BASE, 0)
          from JOR_BILL_IN_DT D where D.HD_ID = :ID order by D.ID
          into :LINE, :CNT, :TAX, :PB, :SB do
    begin
        if (SB = 0) then
            SB = round(CNT * PB, 2);
        if (SALE_TYPE = 0) then
            SWT = round(SB * (100 - coalesce(IN_VALUE, 0)) / 100, 2);
        else if (LINE = LAST_LINE) then
            SWT = round(SB - (coalesce(IN_VALUE, 0) - GIVEN), 2);
        else
            SWT = round(SB - iif(TOTAL = 0, 0, coalesce(IN_VALUE, 0) * SB / TOTAL), 2);
        GIVEN = GIVEN + (SB - SWT);
        RS = round(SWT * 100 / (TAX + 100), 2);
        update JOR_BILL_IN_DT set SUM_BASE = :SB, SUM_WITH_TAX = :SWT, ROW_SUM = :RS,
            PRICE_WITH_TAX = iif(:CNT = 0, PRICE_WITH_TAX, round(:SWT / :CNT, 6)),
            PRICE = iif(:CNT = 0, PRICE, round(:RS / :CNT, 2)),
            SUM_TAX = :SWT - :RS, SUM_DISC = :SB - :SWT
         where ID = :LINE;
    end
end^

set term ; ^
commit;
execute procedure LNG_TEXT_SET('fJOR_BILL_IN', 'acCopyWithDetail', 'Копіювати з рядками', 'Copy with lines');
execute procedure LNG_TEXT_SET('fJOR_BILL_IN', 'acMakeHandSale', 'Знижка вручну', 'Manual discount');
commit;
