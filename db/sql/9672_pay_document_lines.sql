/* The line of a pay document that spends part of it on a cheque, shared by the desks that
   pay a cheque from a document written beforehand (the hotel's and the time-slot
   bookings'). */
set term ^ ;

/* Spends SUM_ of pay document PAY_ID of kind PAY_TYPE (0 cash, 1 card, 2 bank, 3 bonus) on
   the cheque DOC_ID of kind DOC_TYPE (0 a front cheque, 1 a hotel cheque), as the money
   journals write such a line. The sum may not pass what is left of the document; with
   INCOME_ONLY = 1 only an incoming document pays. A refusal raises the caller's message
   ERR_KEY. */
create procedure PAY_DOC_LINE_ADD (PAY_TYPE smallint, PAY_ID bigint, SUM_ D_MONEY, DOC_TYPE smallint, DOC_ID bigint,
    INCOME_ONLY smallint, ERR_KEY varchar(100))
as
declare variable DOC_SUM D_MONEY;
declare variable USED D_MONEY;
declare variable CHEQUE bigint;
declare variable HT_CHEQUE bigint;
begin
    if (DOC_TYPE = 0) then
        CHEQUE = DOC_ID;
    else if (DOC_TYPE = 1) then
        HT_CHEQUE = DOC_ID;
    else
        exception RAISE$ERROR 'htwrongpaytype';
    if (PAY_TYPE = 0) then
    begin
        select DOC_SUM from JOR_CASH where ID = :PAY_ID and (:INCOME_ONLY = 0 or DOC_TYPE_ID = 0) into :DOC_SUM;
        select coalesce(sum(SUM_ROW), 0) from JOR_CASH_DT where HD_ID = :PAY_ID into :USED;
    end
    else if (PAY_TYPE = 1) then
    begin
        select DOC_SUM from JOR_CARD where ID = :PAY_ID and (:INCOME_ONLY = 0 or DOC_TYPE_ID = 0) into :DOC_SUM;
        select coalesce(sum(SUM_ROW), 0) from JOR_CARD_DT where HD_ID = :PAY_ID into :USED;
    end
    else if (PAY_TYPE = 2) then
    begin
        select DOC_SUM from JOR_BANK where ID = :PAY_ID and (:INCOME_ONLY = 0 or DOC_TYPE_ID = 0) into :DOC_SUM;
        select coalesce(sum(SUM_ROW), 0) from JOR_BANK_DT where HD_ID = :PAY_ID into :USED;
    end
    else if (PAY_TYPE = 3) then
    begin
        select DOC_SUM from JOR_BONUS where ID = :PAY_ID and (:INCOME_ONLY = 0 or DOC_TYPE_ID = 0) into :DOC_SUM;
        select coalesce(sum(SUM_ROW), 0) from JOR_BONUS_DT where HD_ID = :PAY_ID into :USED;
    end
    else
        exception RAISE$ERROR 'htwrongpaytype';
    if (DOC_SUM is null or SUM_ > DOC_SUM - USED) then
        exception RAISE$ERROR ERR_KEY;
    if (PAY_TYPE = 0) then
        insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, DOC_ID, HT_CHECK_ID, SUM_ROW)
        values (gen_id(GEN_JOR_CASH_DT_ID, 1), :PAY_ID, :DOC_TYPE, :CHEQUE, :HT_CHEQUE, :SUM_);
    else if (PAY_TYPE = 1) then
        insert into JOR_CARD_DT (ID, HD_ID, DOC_TYPE, DOC_ID, HT_CHECK_ID, SUM_ROW)
        values (gen_id(GEN_JOR_CARD_DT_ID, 1), :PAY_ID, :DOC_TYPE, :CHEQUE, :HT_CHEQUE, :SUM_);
    else if (PAY_TYPE = 2) then
        insert into JOR_BANK_DT (ID, HD_ID, DOC_TYPE, DOC_ID, HT_CHECK_ID, SUM_ROW)
        values (gen_id(GEN_JOR_BANK_DT_ID, 1), :PAY_ID, :DOC_TYPE, :CHEQUE, :HT_CHEQUE, :SUM_);
    else
        insert into JOR_BONUS_DT (ID, HD_ID, DOC_TYPE, DOC_ID, HT_CHECK_ID, SUM_ROW)
        values (gen_id(GEN_JOR_BONUS_DT_ID, 1), :PAY_ID, :DOC_TYPE, :CHEQUE, :HT_CHEQUE, :SUM_);
end^

set term ; ^
commit;
