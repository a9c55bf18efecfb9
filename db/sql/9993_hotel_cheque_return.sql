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

set term ^ ;
create procedure TMP_HT_RETURN_MSG (KIND smallint, KEY_ varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    if (KIND = 0) then
    begin
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :KEY_, :UK) matching (LNG_ID, MSG_ID);
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :KEY_, :EN) matching (LNG_ID, MSG_ID);
    end
    else
    begin
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', :KEY_, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', :KEY_, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    end
end^
set term ; ^
execute procedure TMP_HT_RETURN_MSG(0, 'htcheckunpayed', 'Рахунок сплачено не повністю', 'The cheque is not fully paid');
execute procedure TMP_HT_RETURN_MSG(0, 'htcheckreturned', 'Рахунок уже повернено', 'The cheque is already returned');
execute procedure TMP_HT_RETURN_MSG(1, 'btPrintReturn', 'Повернення', 'Return');
commit;
drop procedure TMP_HT_RETURN_MSG;
commit;
