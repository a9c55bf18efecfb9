/* A reservation line's cheque documents and money at the desk: a pay document of the
   stay changed after it was written, and the line's sale taken off a cheque again; with
   the texts of the cheques' pop-up menu and of the automatic payment's question. */

set term ^ ;
/* A written pay document of a stay changed: its kind stays (its id is its journal's); one
   that already paid cheques keeps its direction and payer, and its sum never drops below
   what it paid. */
create procedure Z$HT_PAYS_U (ID bigint, OLD_PAY_TYPE smallint, PAY_TYPE smallint, DIR smallint,
    CONTRAGENT_TYPE smallint, CONTRAGENT_ID bigint, SUM_ D_MONEY)
as
declare variable SPENT numeric(18, 4);
declare variable OLD_DIR smallint;
declare variable OLD_CTYPE smallint;
declare variable OLD_CID bigint;
begin
    if (PAY_TYPE is distinct from OLD_PAY_TYPE) then
        exception RAISE$ERROR 'htpaytypefixed';
    if (DIR is null or DIR not in (0, 1)) then
        exception RAISE$ERROR 'htwrongpaytype';
    if (coalesce(SUM_, 0) <= 0) then
        exception RAISE$ERROR 'paysumiszero';
    SPENT = null;
    if (PAY_TYPE = 0) then
        select H.DOC_TYPE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID,
               (select sum(D.SUM_ROW) from JOR_CASH_DT D where D.HD_ID = H.ID)
          from JOR_CASH H where H.ID = :ID into :OLD_DIR, :OLD_CTYPE, :OLD_CID, :SPENT;
    else if (PAY_TYPE = 1) then
        select H.DOC_TYPE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID,
               (select sum(D.SUM_ROW) from JOR_CARD_DT D where D.HD_ID = H.ID)
          from JOR_CARD H where H.ID = :ID into :OLD_DIR, :OLD_CTYPE, :OLD_CID, :SPENT;
    else if (PAY_TYPE = 2) then
        select H.DOC_TYPE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID,
               (select sum(D.SUM_ROW) from JOR_BANK_DT D where D.HD_ID = H.ID)
          from JOR_BANK H where H.ID = :ID into :OLD_DIR, :OLD_CTYPE, :OLD_CID, :SPENT;
    else if (PAY_TYPE = 3) then
        select H.DOC_TYPE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID,
               (select sum(D.SUM_ROW) from JOR_BONUS_DT D where D.HD_ID = H.ID)
          from JOR_BONUS H where H.ID = :ID into :OLD_DIR, :OLD_CTYPE, :OLD_CID, :SPENT;
    else
        exception RAISE$ERROR 'htwrongpaytype';
    if (coalesce(SPENT, 0) <> 0) then
    begin
        if (DIR is distinct from OLD_DIR or CONTRAGENT_TYPE is distinct from OLD_CTYPE
            or CONTRAGENT_ID is distinct from OLD_CID) then
            exception RAISE$ERROR 'paydochaslines';
        if (SUM_ < SPENT) then
            exception RAISE$ERROR 'htpaysumbelowspent';
    end
    if (PAY_TYPE = 0) then
        update JOR_CASH set DOC_TYPE_ID = :DIR, CONTRAGENT_TYPE_ID = :CONTRAGENT_TYPE, CONTRAGENT_ID = :CONTRAGENT_ID,
               DOC_SUM = :SUM_ where ID = :ID;
    else if (PAY_TYPE = 1) then
        update JOR_CARD set DOC_TYPE_ID = :DIR, CONTRAGENT_TYPE_ID = :CONTRAGENT_TYPE, CONTRAGENT_ID = :CONTRAGENT_ID,
               DOC_SUM = :SUM_ where ID = :ID;
    else if (PAY_TYPE = 2) then
        update JOR_BANK set DOC_TYPE_ID = :DIR, CONTRAGENT_TYPE_ID = :CONTRAGENT_TYPE, CONTRAGENT_ID = :CONTRAGENT_ID,
               DOC_SUM = :SUM_ where ID = :ID;
    else
        update JOR_BONUS set DOC_TYPE_ID = :DIR, CONTRAGENT_TYPE_ID = :CONTRAGENT_TYPE, CONTRAGENT_ID = :CONTRAGENT_ID,
               DOC_SUM = :SUM_ where ID = :ID;
end^

/* Takes the sale off the accommodation lines of an open cheque: each line is its base sum
   and tourist fee again; the cheque's sum follows. */
create procedure CLEAR_SALES_TO_HT_CHEQUE (ID bigint)
as
begin
    if (exists(select 1 from JOR_HT_CHECKS where ID = :ID and DOC_STATE <> 0)) then
        exception RAISE$ERROR 'htcheckclosed';
    update JOR_HT_CHECKS_DT set DISC_SUM = 0, SUM_ = BASE_SUM + coalesce(TOURIST_SUM, 0)
     where HD_ID = :ID and ACCOM_ID is not null;
    update JOR_HT_CHECKS set SUMM = (select coalesce(sum(SUM_), 0) from JOR_HT_CHECKS_DT where HD_ID = :ID) where ID = :ID;
end^
set term ; ^
commit;

execute procedure LNG_MESSAGE_SET('htpaytypefixed', 'Вид оплати записаного документа не змінюється', 'A written pay document keeps its pay type');
execute procedure LNG_MESSAGE_SET('htpaysumbelowspent', 'Сума документа не може бути меншою за вже сплачене ним', 'The document''s sum cannot be below what it has already paid');
execute procedure LNG_MESSAGE_SET('htdiscapplyconfirm', 'Застосувати знижку до рахунку?', 'Apply the discount to the cheque?');
execute procedure LNG_MESSAGE_SET('htdiscсcancelconfirm', 'Скасувати знижку рахунку?', 'Take the discount off the cheque?');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'acDiscount', 'Знижка', 'Discount');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'acClearDiscount', 'Скасувати знижку', 'Clear Discount');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'miPrintOrderPay', 'Друк рахунку на оплату', 'Print the order for payment');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'miPrintInvoiceReserv', 'Друк рахунку бронювання', 'Print the reservation invoice');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'miPrintReserv', 'Друк підтвердження бронювання', 'Print the reservation confirmation');
execute procedure LNG_TEXT_SET('fHT_AUTOPAY_EDITOR', 'fHT_AUTOPAY_EDITOR', 'Оплата', 'Payment');
execute procedure LNG_TEXT_SET('fHT_AUTOPAY_EDITOR', 'lPayType', 'Вид оплати', 'Pay type');
execute procedure LNG_TEXT_SET('fHT_AUTOPAY_EDITOR', 'lSum', 'Сума', 'Sum');
commit;
