/* What the automatic payment of a reservation line reads: the payers a hotel cheque of
   the line may have, the sum the stay is due with its penalties, the discount of a
   cheque; and the statement that writes a new hotel cheque of the line. */

set term ^ ;

/* The line's client, the reservation's payer and agent (GV 1: of every line of the
   reservation), each once, named from its catalogue. */
create procedure GET_PAYERS_FOR_HOTEL_CHECK (HD_ID bigint, GV smallint = 0)
returns (PAYER_TYPE smallint, PAYER_ID bigint, PAYER_NAME varchar(250))
as
declare variable RESERV_ID bigint;
begin
    select HD_ID from JOR_HT_RESERVATION_DT where ID = :HD_ID into :RESERV_ID;
    for select distinct T, P from (
            select 2 as T, DT.CLIENT_ID as P from JOR_HT_RESERVATION_DT DT
             where (DT.ID = :HD_ID or (:GV = 1 and DT.HD_ID = :RESERV_ID)) and DT.CLIENT_ID is not null
            union all
            select coalesce(H.PAYER_TYPE_ID, 2), DT.PAYER_ID from JOR_HT_RESERVATION_DT DT
              join JOR_HT_RESERVATION H on H.ID = DT.HD_ID
             where (DT.ID = :HD_ID or (:GV = 1 and DT.HD_ID = :RESERV_ID)) and DT.PAYER_ID is not null
            union all
            select H.AGENT_TYPE, DT.AGENT_ID from JOR_HT_RESERVATION_DT DT
              join JOR_HT_RESERVATION H on H.ID = DT.HD_ID
             where (DT.ID = :HD_ID or (:GV = 1 and DT.HD_ID = :RESERV_ID)) and DT.AGENT_ID is not null
               and H.AGENT_TYPE is not null)
          into :PAYER_TYPE, :PAYER_ID do
    begin
        PAYER_NAME = null;
        if (PAYER_TYPE = 0) then
            select NAME from DIC_ORG where ID = :PAYER_ID into :PAYER_NAME;
        else if (PAYER_TYPE = 1) then
            select CODE_NAME from DIC_EMPLOYEE where ID = :PAYER_ID into :PAYER_NAME;
        else if (PAYER_TYPE = 2) then
            select CODE_NAME from DIC_CLIENT where ID = :PAYER_ID into :PAYER_NAME;
        suspend;
    end
end^

/* The sum a line's stay is due, its sale taken off; the hotel keeps no penalties yet, so
   it is the stay's sum with its tourist fee. */
create procedure GET_RES_SUMM_AND_FINE (ID bigint)
returns (TOTAL_SUM_PENALTI_W_SALE D_MONEY)
as
begin
    select coalesce(SUM_, 0) + coalesce(SUM_TT, 0) from Z$JOR_HT_RESERVATION_DT_SUM(:ID) into :TOTAL_SUM_PENALTI_W_SALE;
    suspend;
end^

/* The discount percent of a hotel cheque: that of its line's sale, 0 without one. */
create procedure GET_DISCONT_TO_HT_CHEQUE (CHECK_ID bigint)
returns (PERCENT_ numeric(18, 6))
as
declare variable S bigint;
begin
    S = null;
    select DT.SALE_ID from JOR_HT_CHECKS C join JOR_HT_RESERVATION_DT DT on DT.ID = C.HD_ID where C.ID = :CHECK_ID
      into :S;
    PERCENT_ = 0;
    if (S is not null) then
        select coalesce(PERCENT_, 0) from HT_SALE_PERCENT(:S) into :PERCENT_;
    suspend;
end^
set term ; ^
commit;

update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 2,
'insert into JOR_HT_CHECKS (ID, GRP_ID, DATE_TIME, NUM, HD_ID, DOC_STATE, SHIFTS_ID, SUBDIVISION_ID, PAYER_TYPE_ID, PAYER_ID, SPD_HID, IS_RESERVATION_HID, CREATER_EMPL_ID) values (:ID, :GRP_ID, :DATE_TIME, :NUM, :HD_ID, coalesce(:DOC_STATE, 0), :SHIFTS_ID, :SUBDIVISION_ID, :PAYER_TYPE_ID, :PAYER_ID, :SPD_HID, coalesce(:IS_RESERVATION_HID, 0), :CREATER_EMPL_ID)') matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
commit;

execute procedure LNG_MESSAGE_SET('washandaction', 'Рахунки змінено вручну, а сплачувати нічого',
    'The cheques were changed by hand and nothing is left to pay');
execute procedure LNG_MESSAGE_SET('htconfirmsaveafterautopay', 'Після оплати зміни буде збережено. Продовжити?',
    'The changes are saved after the payment. Continue?');
execute procedure LNG_MESSAGE_SET('htnopayer', 'Для клієнта рядка немає платника', 'The line''s client has no payer');
execute procedure LNG_MESSAGE_SET('nothtfpprint', 'Рахунок уже зареєстровано фіскально',
    'The cheque is already fiscally registered');
execute procedure LNG_MESSAGE_SET('htconfirmsave', 'Зміни буде збережено. Продовжити?',
    'The changes will be saved. Continue?');
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'btPrintFiscal', 'Фіскальний чек') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'btPrintFiscal', 'Fiscal receipt') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
execute procedure LNG_MESSAGE_SET('rephtcheckisnull', 'Для робочого місця не налаштовано друк рахунку готелю',
    'No hotel cheque print is set for the workstation');
execute procedure LNG_MESSAGE_SET('rephtbookingconfirmisnull',
    'Для робочого місця не налаштовано друк підтвердження бронювання',
    'No reservation confirmation print is set for the workstation');
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'acPrint', 'Друк рахунку') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'acPrint', 'Print cheque') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
