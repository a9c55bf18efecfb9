/* The pay documents of a reservation line: those that pay one of its hotel cheques and
   those of its client or payer that still have money; and a new incoming or outgoing
   pay document of a pay kind for a payer. */

set term ^ ;

/* Pay documents of the four journals (PAY_TYPE_ID 0 cash, 1 card, 2 bank, 3 bonus) that
   concern line ID. REST_SUM is what the document has not yet spent on cheques. The list is
   narrowed by typed values, never by SQL text: DOC_TYPE 0 incoming, 1 outgoing, null both;
   DATE_FROM and DATE_TO are whole days, either null for an open end, and a range that ends
   before it starts is refused. Callers that name only the first two see every document. */
create procedure Z$HT_PAYS_S (ID bigint, FILTER_ varchar(100), DOC_TYPE smallint = null,
    DATE_FROM date = null, DATE_TO date = null)
returns (NUM varchar(50), DATE_TIME timestamp, PAY_TYPE_ID smallint, DOC_TYPE_ID smallint, SUM_ D_MONEY,
    REST_SUM D_MONEY, CONTRAGENT_TYPE_ID smallint, CONTRAGENT_ID bigint, DOC_STATE smallint, ID_ bigint)
as
declare variable CLIENT_ID bigint;
declare variable PAYER_ID bigint;
declare variable PAYER_TYPE smallint;
declare variable STOP_AT timestamp;
begin
    if (DOC_TYPE is not null and DOC_TYPE not in (0, 1)) then
        exception RAISE$ERROR 'htwrongpaytype';
    if (DATE_FROM is not null and DATE_TO is not null and DATE_FROM > DATE_TO) then
        exception RAISE$ERROR 'htpaydaterange';
    STOP_AT = null;
    if (DATE_TO is not null) then
        STOP_AT = dateadd(1 day to cast(DATE_TO as timestamp));
    select DT.CLIENT_ID, DT.PAYER_ID, coalesce(H.PAYER_TYPE_ID, 2) from JOR_HT_RESERVATION_DT DT
      join JOR_HT_RESERVATION H on H.ID = DT.HD_ID where DT.ID = :ID
      into :CLIENT_ID, :PAYER_ID, :PAYER_TYPE;
    for select 0, H.ID, H.NUM, H.DATE_TIME, H.DOC_TYPE_ID, coalesce(H.DOC_SUM, 0),
               coalesce(H.DOC_SUM, 0) - coalesce((select sum(D.SUM_ROW) from JOR_CASH_DT D where D.HD_ID = H.ID), 0),
               H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_STATE
          from JOR_CASH H
         where ((H.CONTRAGENT_TYPE_ID = 2 and H.CONTRAGENT_ID = :CLIENT_ID)
            or (H.CONTRAGENT_TYPE_ID = :PAYER_TYPE and H.CONTRAGENT_ID = :PAYER_ID)
            or exists(select 1 from JOR_CASH_DT D join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
                       where D.HD_ID = H.ID and D.DOC_TYPE = 1 and C.HD_ID = :ID))
           and (:DOC_TYPE is null or H.DOC_TYPE_ID = :DOC_TYPE)
           and (:DATE_FROM is null or H.DATE_TIME >= :DATE_FROM)
           and (:STOP_AT is null or H.DATE_TIME < :STOP_AT)
        union all
        select 1, H.ID, H.NUM, H.DATE_TIME, H.DOC_TYPE_ID, coalesce(H.DOC_SUM, 0),
               coalesce(H.DOC_SUM, 0) - coalesce((select sum(D.SUM_ROW) from JOR_CARD_DT D where D.HD_ID = H.ID), 0),
               H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_STATE
          from JOR_CARD H
         where ((H.CONTRAGENT_TYPE_ID = 2 and H.CONTRAGENT_ID = :CLIENT_ID)
            or (H.CONTRAGENT_TYPE_ID = :PAYER_TYPE and H.CONTRAGENT_ID = :PAYER_ID)
            or exists(select 1 from JOR_CARD_DT D join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
                       where D.HD_ID = H.ID and D.DOC_TYPE = 1 and C.HD_ID = :ID))
           and (:DOC_TYPE is null or H.DOC_TYPE_ID = :DOC_TYPE)
           and (:DATE_FROM is null or H.DATE_TIME >= :DATE_FROM)
           and (:STOP_AT is null or H.DATE_TIME < :STOP_AT)
        union all
        select 2, H.ID, H.NUM, H.DATE_TIME, H.DOC_TYPE_ID, coalesce(H.DOC_SUM, 0),
               coalesce(H.DOC_SUM, 0) - coalesce((select sum(D.SUM_ROW) from JOR_BANK_DT D where D.HD_ID = H.ID), 0),
               H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_STATE
          from JOR_BANK H
         where ((H.CONTRAGENT_TYPE_ID = 2 and H.CONTRAGENT_ID = :CLIENT_ID)
            or (H.CONTRAGENT_TYPE_ID = :PAYER_TYPE and H.CONTRAGENT_ID = :PAYER_ID)
            or exists(select 1 from JOR_BANK_DT D join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
                       where D.HD_ID = H.ID and D.DOC_TYPE = 1 and C.HD_ID = :ID))
           and (:DOC_TYPE is null or H.DOC_TYPE_ID = :DOC_TYPE)
           and (:DATE_FROM is null or H.DATE_TIME >= :DATE_FROM)
           and (:STOP_AT is null or H.DATE_TIME < :STOP_AT)
        union all
        select 3, H.ID, H.NUM, H.DATE_TIME, H.DOC_TYPE_ID, coalesce(H.DOC_SUM, 0),
               coalesce(H.DOC_SUM, 0) - coalesce((select sum(D.SUM_ROW) from JOR_BONUS_DT D where D.HD_ID = H.ID), 0),
               H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_STATE
          from JOR_BONUS H
         where ((H.CONTRAGENT_TYPE_ID = 2 and H.CONTRAGENT_ID = :CLIENT_ID)
            or (H.CONTRAGENT_TYPE_ID = :PAYER_TYPE and H.CONTRAGENT_ID = :PAYER_ID)
            or exists(select 1 from JOR_BONUS_DT D join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
                       where D.HD_ID = H.ID and D.DOC_TYPE = 1 and C.HD_ID = :ID))
           and (:DOC_TYPE is null or H.DOC_TYPE_ID = :DOC_TYPE)
           and (:DATE_FROM is null or H.DATE_TIME >= :DATE_FROM)
           and (:STOP_AT is null or H.DATE_TIME < :STOP_AT)
          into :PAY_TYPE_ID, :ID_, :NUM, :DATE_TIME, :DOC_TYPE_ID, :SUM_, :REST_SUM, :CONTRAGENT_TYPE_ID,
               :CONTRAGENT_ID, :DOC_STATE do
        suspend;
end^

/* A new open pay document of kind PAY_TYPE for a payer; DIR 0 incoming, 1 outgoing. */
create procedure Z$HT_PAYS_I (ID bigint, PAY_TYPE smallint, DIR smallint, CONTRAGENT_TYPE smallint,
    CONTRAGENT_ID bigint, SUM_ D_MONEY)
as
declare variable WS bigint;
declare variable EMPL bigint;
begin
    if (DIR is null or DIR not in (0, 1)) then
        exception RAISE$ERROR 'htwrongpaytype';
    WS = null;
    EMPL = null;
    select S.WS_ID, (select first 1 E.ID from DIC_EMPLOYEE E where E.USER_ID = S.USER_ID) from SYS_SESSIONS S
     where S.ID = current_connection into :WS, :EMPL;
    if (PAY_TYPE = 0) then
        insert into JOR_CASH (ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID,
                              DOC_SUM, NUM)
        values (:ID, current_timestamp, 0, :DIR, :CONTRAGENT_TYPE, :CONTRAGENT_ID, :EMPL, :SUM_,
                (select NUMBER from GET_NUMBER(null, :WS, 'JOR_CASH')));
    else if (PAY_TYPE = 1) then
        insert into JOR_CARD (ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID,
                              DOC_SUM, NUM)
        values (:ID, current_timestamp, 0, :DIR, :CONTRAGENT_TYPE, :CONTRAGENT_ID, :EMPL, :SUM_,
                (select NUMBER from GET_NUMBER(null, :WS, 'JOR_CARD')));
    else if (PAY_TYPE = 2) then
        insert into JOR_BANK (ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID,
                              DOC_SUM, NUM)
        values (:ID, current_timestamp, 0, :DIR, :CONTRAGENT_TYPE, :CONTRAGENT_ID, :EMPL, :SUM_,
                (select NUMBER from GET_NUMBER(null, :WS, 'JOR_BANK')));
    else if (PAY_TYPE = 3) then
        insert into JOR_BONUS (ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID,
                               DOC_SUM, NUM)
        values (:ID, current_timestamp, 0, :DIR, :CONTRAGENT_TYPE, :CONTRAGENT_ID, :EMPL, :SUM_,
                (select NUMBER from GET_NUMBER(null, :WS, 'JOR_BONUS')));
    else
        exception RAISE$ERROR 'htwrongpaytype';
end^
set term ; ^
commit;

update SYS_SQL set SQL_TEXT = 'select NUM, DATE_TIME, PAY_TYPE_ID, DOC_TYPE_ID, SUM_, REST_SUM, DOC_STATE, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, ID_ as ID from Z$HT_PAYS_S(:ID, :FILTER_, :DOC_TYPE, :DATE_FROM, :DATE_TO) order by DATE_TIME, ID_'
 where FORM_NAME = 'fJOR_HT_RESERVATION_DT_EDITOR' and QUERY_NAME = 'frHT_PAYS' and SQL_TYPE = 1;
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 2,
'execute procedure Z$HT_PAYS_I(:ID, :PAY_TYPE_ID, :DOC_TYPE_ID, :CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :SUM_)') matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 5,
'select NUM, DATE_TIME, PAY_TYPE_ID, DOC_TYPE_ID, SUM_, REST_SUM, DOC_STATE, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, ID_ as ID from Z$HT_PAYS_R(:ID)') matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
commit;

execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'DOC_TYPE_ID', 'Напрям', 'Direction');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'SUM_', 'Сума документа', 'Document sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'REST_SUM', 'Залишок', 'Rest');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'CONTRAGENT_TYPE_ID', 'Вид контрагента', 'Contractor kind');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'CONTRAGENT_ID', 'Контрагент', 'Contractor');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btPay', 'Сплатити рахунок', 'Pay Cheque');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btUnPay', 'Скасувати оплату', 'Unpay Cheque');
execute procedure LNG_MESSAGE_SET('chequesforpay', 'Рахунки до оплати', 'Cheques for pay');
execute procedure LNG_MESSAGE_SET('paydocuments', 'Платіжні документи', 'Pay documents');
commit;
