/* The price of a package line by the time its holder spent inside.

   A package is an entry ticket with a time allowance. Its line counts time as a table
   line does: B_ROUND_TO units an hour (3600 seconds, 60 minutes, 1 hours); a line sold
   without a unit of its own counts hours, and takes that unit so that its count reads as
   time. The ticket of a price variant that covers goods (DIC_FT_PACK_GOODS) is sold split
   into its PACK_DURATION units: the line's PRICE and ORIG_PRICE are the price of one unit
   (the order screen divides the ticket's price when it adds the line).

   The rules, for each package line of the cheque:
   1. The ticket buys PACK_DURATION units of stay: that is the least the line is billed,
      also for a package not entered yet.
   2. The stay runs from ENTER_TIME to EXIT_TIME, to now while the holder is still inside.
      Its units are the stay divided by the unit, a started unit counting whole (the
      rounding of table time, BILLARD_UNITS); so one second over the allowance bills one
      unit more, and every further started unit one more again.
   3. CNT = the greater of 1 and 2; SUM_ = round(CNT * PRICE, 2), ORIG_SUM and
      DISCOUNT_SUM as for any changed line; the cheque's sum follows its lines.
   4. Refused lines are left alone, and so are lines whose variant is gone, has no
      duration or covers no goods: such a ticket was sold whole and keeps its price.
   A cheque that may no longer change (closed, blocked, gone) raises the key that
   FRONT_CHECK_CAN_CHANGE_CHECK gives and changes nothing. Billing the same stay again
   gives the same line. */
set term ^ ;

create procedure CALC_PACK_PRICE (CHECK_ID bigint)
as
declare variable E varchar(100);
declare variable DT bigint;
declare variable ROUND_TO integer;
declare variable ALLOWANCE integer;
declare variable ENTERED timestamp;
declare variable LEFT_AT timestamp;
declare variable SECS numeric(18, 4);
declare variable USED integer;
declare variable UNITS integer;
begin
    E = null;
    select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:CHECK_ID) into :E;
    if (coalesce(E, '') <> '') then
        exception RAISE$ERROR :E;
    for select CD.ID, CD.B_ROUND_TO, FPD.PACK_DURATION, P.ENTER_TIME, P.EXIT_TIME
          from JOR_CHECKS_DT CD
          join JOR_CHECKS_DT_FT_PACK P on P.CHECK_DT_ID = CD.ID
          join DIC_FT_PACK_DT FPD on FPD.ID = P.PACK_DT_ID
         where CD.HD_ID = :CHECK_ID and CD.REFUSE_TIME is null and FPD.PACK_DURATION > 0
           and exists (select 1 from DIC_FT_PACK_GOODS FPG where FPG.HD_ID = FPD.ID)
         order by CD.ID
          into :DT, :ROUND_TO, :ALLOWANCE, :ENTERED, :LEFT_AT do
    begin
        if (coalesce(ROUND_TO, 0) <= 0) then
            ROUND_TO = 1;
        USED = 0;
        if (ENTERED is not null) then
        begin
            SECS = datediff(millisecond from ENTERED to coalesce(LEFT_AT, current_timestamp)) / 1000.0;
            select UNITS from BILLARD_UNITS(:SECS, :ROUND_TO, 0) into :USED;
        end
        UNITS = maxvalue(ALLOWANCE, coalesce(USED, 0));
        update JOR_CHECKS_DT set B_ROUND_TO = :ROUND_TO, CNT = :UNITS,
                                 ORIG_SUM = round(:UNITS * ORIG_PRICE, 2), SUM_ = round(:UNITS * PRICE, 2),
                                 DISCOUNT_SUM = round(:UNITS * ORIG_PRICE, 2) - round(:UNITS * PRICE, 2)
         where ID = :DT;
    end
end^

set term ; ^
commit;
