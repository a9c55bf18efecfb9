/* The hotel cheque of a reservation line built from what its stay still owes: the
   outstanding services (the part of each accommodation no cheque line covers yet), the
   cheque lines taken from them, the cheque's total kept with its lines, and the payment
   and unpayment of a cheque from a pay document. */

set term ^ ;

/* The outstanding services of a line (FILTER_ given) or of every line of its reservation
   (FILTER_ null, the group view): per accommodation, its sums less what cheque lines
   already hold of it. CNT is the stay in days. Fully billed accommodations are left out. */
create procedure Z$HT_OUTSTANDING_SERVICE_S (ID bigint, FILTER_ varchar(100))
returns (ROOM_NAME varchar(250), DATE_START timestamp, DATE_STOP timestamp, CNT numeric(18, 6), SUM_ D_MONEY,
    BASE_SUM D_MONEY, SALE_SUM D_MONEY, TT_SUM D_MONEY, ACCOM_ID bigint, HD_ID bigint)
as
declare variable RESERV_ID bigint;
declare variable B_SUM D_MONEY;
declare variable B_BASE D_MONEY;
declare variable B_SALE D_MONEY;
declare variable B_TT D_MONEY;
begin
    RESERV_ID = null;
    select HD_ID from JOR_HT_RESERVATION_DT where ID = :ID into :RESERV_ID;
    for select A.ID, A.HD_ID, R.NAME, A.DATE_START, A.DATE_STOP, coalesce(A.SUMM, 0), coalesce(A.SUMM_BASE, 0),
               coalesce(A.SUMM_SALE, 0), coalesce(A.SUMM_TT, 0),
               datediff(minute from A.DATE_START to A.DATE_STOP) / 1440.000000
          from JOR_HT_ACCOM A
          join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
          left join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID
         where (A.HD_ID = :ID and :FILTER_ is not null) or (DT.HD_ID = :RESERV_ID and :FILTER_ is null)
         order by A.DATE_START, A.ID
          into :ACCOM_ID, :HD_ID, :ROOM_NAME, :DATE_START, :DATE_STOP, :SUM_, :BASE_SUM, :SALE_SUM, :TT_SUM, :CNT do
    begin
        select coalesce(sum(D.SUM_), 0), coalesce(sum(D.BASE_SUM), 0), coalesce(sum(-D.DISC_SUM), 0),
               coalesce(sum(D.TOURIST_SUM), 0)
          from JOR_HT_CHECKS_DT D where D.ACCOM_ID = :ACCOM_ID
          into :B_SUM, :B_BASE, :B_SALE, :B_TT;
        SUM_ = SUM_ - B_SUM;
        BASE_SUM = BASE_SUM - B_BASE;
        SALE_SUM = SALE_SUM - B_SALE;
        TT_SUM = TT_SUM - B_TT;
        if (SUM_ <> 0) then
            suspend;
    end
end^

/* A cheque line: from an outstanding service (ACCOM_ID) or from another unpaid cheque
   (CHECK_ID). A closed cheque takes no line. */
create procedure Z$JOR_HT_CHECKS_DT_I (ID bigint, HD_ID bigint, ACCOM_ID bigint, CHECK_ID bigint, SUM_ D_MONEY,
    BASE_SUM D_MONEY, SALE_SUM D_MONEY, TT_SUM D_MONEY)
as
declare variable ROOM varchar(250);
declare variable CATEGORY varchar(250);
begin
    if (exists(select 1 from JOR_HT_CHECKS where ID = :HD_ID and DOC_STATE <> 0)) then
        exception RAISE$ERROR 'htcheckclosed';
    ROOM = null;
    CATEGORY = null;
    select R.NAME, C.NAME from JOR_HT_ACCOM A
      left join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID
      left join DIC_ROOM_CAT C on C.ID = R.CATEG_ID
     where A.ID = :ACCOM_ID
      into :ROOM, :CATEGORY;
    insert into JOR_HT_CHECKS_DT (ID, HD_ID, ACCOM_ID, CHECK_ID, SERVICE_NAME, CATEGORY_NAME, IS_TT, PRICE, BASE_SUM,
                                  DISC_SUM, TOURIST_SUM, SUM_)
    values (:ID, :HD_ID, :ACCOM_ID, :CHECK_ID, :ROOM, :CATEGORY, 0, coalesce(:BASE_SUM, 0), coalesce(:BASE_SUM, 0),
            -coalesce(:SALE_SUM, 0), coalesce(:TT_SUM, 0), coalesce(:SUM_, 0));
end^

/* Removes a line of an open cheque. */
create procedure Z$JOR_HT_CHECKS_DT_D (ID bigint)
as
begin
    if (exists(select 1 from JOR_HT_CHECKS_DT D join JOR_HT_CHECKS C on C.ID = D.HD_ID
                where D.ID = :ID and C.DOC_STATE <> 0)) then
        exception RAISE$ERROR 'htcheckclosed';
    delete from JOR_HT_CHECKS_DT where ID = :ID;
end^

/* The cheque's total follows its lines. */
create trigger JOR_HT_CHECKS_DT_SUMM for JOR_HT_CHECKS_DT active after insert or update or delete position 10
as
declare variable CID bigint;
begin
    CID = iif(deleting, old.HD_ID, new.HD_ID);
    update JOR_HT_CHECKS set SUMM = (select coalesce(sum(SUM_), 0) from JOR_HT_CHECKS_DT where HD_ID = :CID)
     where ID = :CID;
    if (updating and old.HD_ID <> new.HD_ID) then
        update JOR_HT_CHECKS set SUMM = (select coalesce(sum(SUM_), 0) from JOR_HT_CHECKS_DT where HD_ID = old.HD_ID)
         where ID = old.HD_ID;
end^

/* What has been paid of a cheque by every pay kind; money paid back counts negative. */
create procedure HT_CHECK_PAYED_SUM (CHECK_ID bigint)
returns (PAYED_SUM D_MONEY)
as
declare variable P D_MONEY;
begin
    PAYED_SUM = 0;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW)), 0) from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID
     where D.DOC_TYPE = 1 and D.HT_CHECK_ID = :CHECK_ID into :P;
    PAYED_SUM = PAYED_SUM + P;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW)), 0) from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID
     where D.DOC_TYPE = 1 and D.HT_CHECK_ID = :CHECK_ID into :P;
    PAYED_SUM = PAYED_SUM + P;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW)), 0) from JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID
     where D.DOC_TYPE = 1 and D.HT_CHECK_ID = :CHECK_ID into :P;
    PAYED_SUM = PAYED_SUM + P;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW)), 0) from JOR_BONUS_DT D join JOR_BONUS H on H.ID = D.HD_ID
     where D.DOC_TYPE = 1 and D.HT_CHECK_ID = :CHECK_ID into :P;
    PAYED_SUM = PAYED_SUM + P;
    suspend;
end^

/* The hotel cheques of a line (FILTER_ given) or of its whole reservation, with what each
   still needs: REST_SUM is negative when money is owed back. */
create procedure Z$JOR_HT_CHECKS_FOR_PAY_S (ID bigint, FILTER_ varchar(100))
returns (NUM varchar(50), DATE_TIME timestamp, SUMM D_MONEY, PAYED_SUM D_MONEY, REST_SUM D_MONEY, DOC_STATE smallint,
    IS_RETURN smallint, IS_FISCAL_ID smallint, PAYER_TYPE_ID smallint, PAYER_ID bigint, ID_ bigint, HD_ID bigint)
as
declare variable RESERV_ID bigint;
begin
    RESERV_ID = null;
    select HD_ID from JOR_HT_RESERVATION_DT where ID = :ID into :RESERV_ID;
    for select C.ID, C.HD_ID, C.NUM, C.DATE_TIME, coalesce(C.SUMM, 0), C.DOC_STATE, coalesce(C.IS_FISCAL, 0),
               C.PAYER_TYPE_ID, C.PAYER_ID,
               iif(exists(select 1 from JOR_HT_CHECKS_RETURN R where R.HT_CHECK_ID = C.ID), 1, 0)
          from JOR_HT_CHECKS C join JOR_HT_RESERVATION_DT DT on DT.ID = C.HD_ID
         where (C.HD_ID = :ID and :FILTER_ is not null) or (DT.HD_ID = :RESERV_ID and :FILTER_ is null)
         order by C.DATE_TIME, C.ID
          into :ID_, :HD_ID, :NUM, :DATE_TIME, :SUMM, :DOC_STATE, :IS_FISCAL_ID, :PAYER_TYPE_ID, :PAYER_ID, :IS_RETURN do
    begin
        select PAYED_SUM from HT_CHECK_PAYED_SUM(:ID_) into :PAYED_SUM;
        REST_SUM = SUMM - PAYED_SUM;
        suspend;
    end
end^

/* Pays a cheque from a pay document of kind PAY_TYPE (0 cash, 1 card, 2 bank, 3 bonus):
   a line of the document naming the cheque. The amount may not exceed what the cheque
   still needs, nor what is left of the document. */
create procedure Z$HT_CHECK_PAY (PAY_TYPE smallint, PAY_ID bigint, SUM_ D_MONEY, REST_SUM D_MONEY, CHECK_ID bigint)
as
declare variable REST D_MONEY;
begin
    if (SUM_ is null or SUM_ <= 0) then
        exception RAISE$ERROR 'htwrongpaysum';
    select SUMM - (select PAYED_SUM from HT_CHECK_PAYED_SUM(:CHECK_ID)) from JOR_HT_CHECKS where ID = :CHECK_ID
      into :REST;
    if (REST is null) then
        exception RAISE$ERROR 'htwrongpaysum';
    if (SUM_ > abs(REST)) then
        exception RAISE$ERROR 'htwrongpaysum';
    execute procedure PAY_DOC_LINE_ADD(:PAY_TYPE, :PAY_ID, :SUM_, 1, :CHECK_ID, 0, 'htwrongpaysum');
end^

/* Cancels every payment of a cheque; a fiscally registered or returned cheque keeps them. */
create procedure Z$HT_CHECK_UNPAY (CHECK_ID bigint)
as
begin
    if (exists(select 1 from JOR_HT_CHECKS where ID = :CHECK_ID and IS_FISCAL = 1)) then
        exception RAISE$ERROR 'htwasfpprintunpay';
    if (exists(select 1 from JOR_HT_CHECKS_RETURN where HT_CHECK_ID = :CHECK_ID)) then
        exception RAISE$ERROR 'htwasreturned';
    delete from JOR_CASH_DT where DOC_TYPE = 1 and HT_CHECK_ID = :CHECK_ID;
    delete from JOR_CARD_DT where DOC_TYPE = 1 and HT_CHECK_ID = :CHECK_ID;
    delete from JOR_BANK_DT where DOC_TYPE = 1 and HT_CHECK_ID = :CHECK_ID;
    delete from JOR_BONUS_DT where DOC_TYPE = 1 and HT_CHECK_ID = :CHECK_ID;
end^
set term ; ^
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 1,
'select ROOM_NAME, SUM_, BASE_SUM, SALE_SUM, TT_SUM, CNT, DATE_START, DATE_STOP, ACCOM_ID as ID, HD_ID from Z$HT_OUTSTANDING_SERVICE_S(:ID, :FILTER_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 1,
'select D.SERVICE_NAME, D.CATEGORY_NAME, D.SUM_, D.BASE_SUM, -D.DISC_SUM as SALE_SUM, D.TOURIST_SUM as TT_SUM, D.ID, D.HD_ID, D.ACCOM_ID, D.CHECK_ID from JOR_HT_CHECKS_DT D where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 2,
'execute procedure Z$JOR_HT_CHECKS_DT_I(:ID, :HD_ID, :ACCOM_ID, :CHECK_ID, :SUM_, :BASE_SUM, :SALE_SUM, :TT_SUM)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 3,
'execute procedure Z$JOR_HT_CHECKS_DT_U(:OLD_ID, :BASE_SUM, :SUM_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 4,
'execute procedure Z$JOR_HT_CHECKS_DT_D(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 5,
'select D.SERVICE_NAME, D.CATEGORY_NAME, D.SUM_, D.BASE_SUM, -D.DISC_SUM as SALE_SUM, D.TOURIST_SUM as TT_SUM, D.ID, D.HD_ID, D.ACCOM_ID, D.CHECK_ID from JOR_HT_CHECKS_DT D where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 1,
'select NUM, DATE_TIME, SUMM, PAYED_SUM, REST_SUM, DOC_STATE, IS_RETURN, IS_FISCAL_ID, PAYER_TYPE_ID, PAYER_ID, ID_ as ID, HD_ID from Z$JOR_HT_CHECKS_FOR_PAY_S(:ID, :FILTER_)');
commit;

execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'ROOM_NAME',
    'Номер', 'Room');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'DATE_START', 'З',
    'From');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'DATE_STOP', 'По',
    'To');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'CNT', 'Тривалість',
    'Duration');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'SUM_', 'До сплати',
    'To pay');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'BASE_SUM',
    'Базова сума', 'Base sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'SALE_SUM',
    'Знижка', 'Discount');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'TT_SUM',
    'Туристичний збір', 'Tourist fee');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_OUTSTANDING_SERVICE', 'HD_ID', 'Рядок',
    'Line');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'SERVICE_NAME', 'Послуга',
    'Service');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'CATEGORY_NAME',
    'Категорія', 'Category');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'BASE_SUM', 'Базова сума',
    'Base sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'SALE_SUM', 'Знижка',
    'Discount');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'TT_SUM',
    'Туристичний збір', 'Tourist fee');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'HD_ID', 'Рахунок',
    'Cheque');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'ACCOM_ID', 'Проживання',
    'Accommodation');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_DT', 'CHECK_ID',
    'Чек ресторану', 'Restaurant cheque');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'NUM', 'Номер',
    'Number');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'DATE_TIME', 'Дата',
    'Date');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'SUMM', 'Сума',
    'Sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'PAYED_SUM',
    'Сплачено', 'Paid');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'REST_SUM',
    'Залишок', 'Rest');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'DOC_STATE', 'Стан',
    'State');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'IS_RETURN',
    'Повернено', 'Returned');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'IS_FISCAL_ID',
    'Фіскальний', 'Fiscal');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'PAYER_TYPE_ID',
    'Вид платника', 'Payer kind');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'PAYER_ID',
    'Код платника', 'Payer id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS_FOR_PAY', 'HD_ID', 'Рядок',
    'Line');

execute procedure LNG_MESSAGE_SET('htcheckclosed', 'Рахунок закрито: його рядки не змінюються',
    'The cheque is closed: its lines cannot change');
execute procedure LNG_MESSAGE_SET('htwrongpaysum', 'Сума оплати не відповідає залишку рахунку або документа',
    'The sum does not fit the rest of the cheque or of the pay document');
execute procedure LNG_MESSAGE_SET('htwrongpaytype', 'Невідомий вид оплати', 'Unknown pay type');
execute procedure LNG_MESSAGE_SET('htwasfpprintunpay', 'Рахунок зареєстровано фіскально: оплату не скасувати',
    'The cheque is fiscally registered: its payment cannot be cancelled');
execute procedure LNG_MESSAGE_SET('htwasreturned', 'Рахунок повернено: оплату не скасувати',
    'The cheque was returned: its payment cannot be cancelled');
execute procedure LNG_MESSAGE_SET('payernotmach', 'Платник рахунку не збігається з платником документа. Продовжити?',
    'The payer of the cheque differs from the document''s. Continue?');
execute procedure LNG_MESSAGE_SET('outstandingservices', 'Неоплачені послуги', 'Outstanding services');
execute procedure LNG_MESSAGE_SET('chequelines', 'Рядки рахунку', 'Cheque lines');
commit;
