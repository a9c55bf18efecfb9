/* The price calculation of a whole document. Kind 0 is an incoming bill: every line's
   price with tax rises (a positive percent) or falls (a negative one) by the percent;
   with the percent included it is the share of the new price (the new price is the old
   one × 100 / (100 − percent)), otherwise the share of the old one (old × (100 + percent)
   / 100). A sum then rises or lowers the bill's sum with tax by exactly that much, shared
   over the lines of a count by their sums with tax, the last such line taking what
   rounding leaves. Each line's prices and sums follow the new price with tax as the line
   editor computes them: it becomes the base price too. An open bill only. */
set term ^ ;

create or alter procedure CALC_DOCS (DOC_KIND smallint, DOC_ID bigint, IN_PERCENT numeric(18, 4),
    PERCENT_INCLUDED smallint, IN_SUM numeric(18, 4))
as
declare variable P double precision;
declare variable S double precision;
declare variable TOTAL double precision;
declare variable GIVEN double precision;
declare variable LINE bigint;
declare variable LAST_LINE bigint;
declare variable CNT double precision;
declare variable TAX double precision;
declare variable PWT double precision;
declare variable SWT double precision;
declare variable RS double precision;
declare variable SHARE double precision;
declare variable SB double precision;
begin
    if (DOC_KIND is distinct from 0) then
        exception RAISE$ERROR 'incorrectnumber';
    if (not exists(select 1 from JOR_BILL_IN where ID = :DOC_ID)) then
        exit;
    if (exists(select 1 from JOR_BILL_IN where ID = :DOC_ID and DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
    P = coalesce(IN_PERCENT, 0);
    S = coalesce(IN_SUM, 0);
    if (coalesce(PERCENT_INCLUDED, 0) = 1 and P >= 100) then
        exception RAISE$ERROR 'incorrectnumber';
    if (coalesce(PERCENT_INCLUDED, 0) = 0 and P <= -100) then
        exception RAISE$ERROR 'incorrectnumber';
    /* The sums with tax at the new prices, before the sum is shared out. */
    select coalesce(sum(round(coalesce(CNT, 0) *
               round(iif(coalesce(:PERCENT_INCLUDED, 0) = 1, coalesce(PRICE_WITH_TAX, 0) * 100 / (100 - :P),
                         coalesce(PRICE_WITH_TAX, 0) * (100 + :P) / 100), 6), 2)), 0)
      from JOR_BILL_IN_DT where HD_ID = :DOC_ID into :TOTAL;
    select max(ID) from JOR_BILL_IN_DT where HD_ID = :DOC_ID and coalesce(CNT, 0) <> 0 into :LAST_LINE;
    if (S <> 0 and LAST_LINE is null) then
        exception RAISE$ERROR 'billincntzero';
    if (TOTAL + S < 0) then
        exception RAISE$ERROR 'incorrectnumber';
    GIVEN = 0;
    for select D.ID, coalesce(D.CNT, 0), coalesce(D.TAX, 0), coalesce(D.PRICE_WITH_TAX, 0)
          from JOR_BILL_IN_DT D where D.HD_ID = :DOC_ID order by D.ID
          into :LINE, :CNT, :TAX, :PWT do
    begin
        if (coalesce(PERCENT_INCLUDED, 0) = 1) then
            PWT = round(PWT * 100 / (100 - P), 6);
        else
            PWT = round(PWT * (100 + P) / 100, 6);
        SWT = round(PWT * CNT, 2);
        if (CNT <> 0 and S <> 0) then
        begin
            if (LINE = LAST_LINE) then
                SHARE = round(S - GIVEN, 2);
            else if (TOTAL = 0) then
                SHARE = 0;
            else
                SHARE = round(S * SWT / TOTAL, 2);
            GIVEN = GIVEN + SHARE;
            SWT = SWT + SHARE;
            PWT = round(SWT / CNT, 6);
        end
        RS = round(SWT * 100 / (TAX + 100), 2);
        SB = round(CNT * PWT, 2);
        update JOR_BILL_IN_DT set PRICE_WITH_TAX = :PWT, SUM_WITH_TAX = :SWT, ROW_SUM = :RS,
            PRICE = iif(:CNT = 0, round(:PWT * 100 / (:TAX + 100), 2), round(:RS / :CNT, 2)),
            SUM_TAX = :SWT - :RS, PRICE_BASE = :PWT, SUM_BASE = :SB, SUM_DISC = :SB - :SWT
         where ID = :LINE;
    end
end^

set term ; ^
commit;

execute procedure LNG_TEXT_SET('fJOR_BILL_IN', 'acCalcPrices', 'Перерахувати ціни', 'Calculate prices');
execute procedure LNG_TEXT_SET('fAPPLY_DISCOUNT', 'fAPPLY_DISCOUNT', 'Зміна цін', 'Apply Discount');
execute procedure LNG_TEXT_SET('fAPPLY_DISCOUNT', 'lPercent', 'Надбавка(+)/Знижка(-)  %', 'Increase(+)/Discount(-)  %');
execute procedure LNG_TEXT_SET('fAPPLY_DISCOUNT', 'lSum', 'Надбавка(+)/Знижка(-)  сума', 'Increase(+)/Discount(-)  sum');
execute procedure LNG_TEXT_SET('fAPPLY_DISCOUNT', 'chbIncludedPercent', 'Відсоток у ціні', 'Percent Included');
commit;
