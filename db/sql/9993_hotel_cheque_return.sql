/* The return of a paid hotel cheque: the return row, and the money paid back to its payer
   by an outgoing document of the kind it was paid with (card or cash). The cheque keeps
   its payments, so it counts as settled, and the document stands for the money handed
   back. A cheque is returned once, and only when fully paid. */

alter table JOR_HT_CHECKS_RETURN add EMPLOYEE_ID D_ID, add WAS_FP smallint default 0, add PAY_TYPE smallint default 0;
commit;

set term ^ ;
create procedure HOTEL_MAKE_RETURN_BILL_IN (ID bigint, EMPLOYEE_ID bigint, WAS_FP smallint, PAY_TYPE smallint)
as
declare variable SUMM D_MONEY;
declare variable PAID D_MONEY;
declare variable PT smallint;
declare variable PID bigint;
declare variable DOC bigint;
begin
    if (exists(select 1 from JOR_HT_CHECKS_RETURN where HT_CHECK_ID = :ID)) then
        exception RAISE$ERROR 'htcheckreturned';
    SUMM = null;
    select coalesce(SUMM, 0), PAYER_TYPE_ID, PAYER_ID from JOR_HT_CHECKS where ID = :ID into :SUMM, :PT, :PID;
    select PAYED_SUM from HT_CHECK_PAYED_SUM(:ID) into :PAID;
    if (SUMM is null or SUMM <= 0 or SUMM <> PAID) then
        exception RAISE$ERROR 'htcheckunpayed';
    insert into JOR_HT_CHECKS_RETURN (ID, HT_CHECK_ID, EMPLOYEE_ID, WAS_FP, PAY_TYPE)
    values (gen_id(GEN_JOR_HT_CHECKS_RETURN_ID, 1), :ID, :EMPLOYEE_ID, coalesce(:WAS_FP, 0), coalesce(:PAY_TYPE, 0));
    if (PAY_TYPE = 1) then
    begin
        DOC = gen_id(GEN_JOR_CARD_ID, 1);
        insert into JOR_CARD (ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID, DOC_SUM)
        values (:DOC, current_timestamp, 0, 1, :PT, :PID, :EMPLOYEE_ID, :SUMM);
    end
    else
    begin
        DOC = gen_id(GEN_JOR_CASH_ID, 1);
        insert into JOR_CASH (ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID, DOC_SUM)
        values (:DOC, current_timestamp, 0, 1, :PT, :PID, :EMPLOYEE_ID, :SUMM);
    end
end^
set term ; ^
commit;

execute procedure LNG_MESSAGE_SET('htcheckunpayed', 'Рахунок сплачено не повністю', 'The cheque is not fully paid');
execute procedure LNG_MESSAGE_SET('htcheckreturned', 'Рахунок уже повернено', 'The cheque is already returned');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btPrintReturn', 'Повернення', 'Return');
commit;
