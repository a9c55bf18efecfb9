/* The hotel cheques of a reservation line at the desk: an open cheque may be deleted with
   its lines, the reservation cheque is offered, and a cheque is mailed to its payer. */

set term ^ ;
/* Deletes an open cheque with its lines; a closed one stays. */
create procedure Z$JOR_HT_CHECKS_D (ID bigint)
as
begin
    if (exists(select 1 from JOR_HT_CHECKS where ID = :ID and DOC_STATE <> 0)) then
        exception RAISE$ERROR 'htcheckclosed';
    delete from JOR_HT_CHECKS_DT where HD_ID = :ID;
    delete from JOR_HT_CHECKS where ID = :ID;
end^

/* The base and charged sums of a line of an open cheque, set by hand. */
create procedure Z$JOR_HT_CHECKS_DT_U (ID bigint, BASE_SUM D_MONEY, SUM_ D_MONEY)
as
begin
    if (exists(select 1 from JOR_HT_CHECKS_DT D join JOR_HT_CHECKS C on C.ID = D.HD_ID
                where D.ID = :ID and C.DOC_STATE <> 0)) then
        exception RAISE$ERROR 'htcheckclosed';
    update JOR_HT_CHECKS_DT set BASE_SUM = coalesce(:BASE_SUM, 0), SUM_ = coalesce(:SUM_, 0) where ID = :ID;
end^

/* One pay document of a stay read again after it was written, from whichever of the four
   journals holds its id. */
create procedure Z$HT_PAYS_R (ID bigint)
returns (NUM varchar(50), DATE_TIME timestamp, PAY_TYPE_ID smallint, DOC_TYPE_ID smallint, SUM_ D_MONEY,
    REST_SUM D_MONEY, DOC_STATE smallint, CONTRAGENT_TYPE_ID smallint, CONTRAGENT_ID bigint, ID_ bigint)
as
begin
    for select H.NUM, H.DATE_TIME, 0, H.DOC_TYPE_ID, coalesce(H.DOC_SUM, 0),
               coalesce(H.DOC_SUM, 0) - coalesce((select sum(D.SUM_ROW) from JOR_CASH_DT D where D.HD_ID = H.ID), 0),
               H.DOC_STATE, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.ID
          from JOR_CASH H where H.ID = :ID
          into :NUM, :DATE_TIME, :PAY_TYPE_ID, :DOC_TYPE_ID, :SUM_, :REST_SUM, :DOC_STATE, :CONTRAGENT_TYPE_ID,
               :CONTRAGENT_ID, :ID_ do
        suspend;
    for select H.NUM, H.DATE_TIME, 1, H.DOC_TYPE_ID, coalesce(H.DOC_SUM, 0),
               coalesce(H.DOC_SUM, 0) - coalesce((select sum(D.SUM_ROW) from JOR_CARD_DT D where D.HD_ID = H.ID), 0),
               H.DOC_STATE, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.ID
          from JOR_CARD H where H.ID = :ID
          into :NUM, :DATE_TIME, :PAY_TYPE_ID, :DOC_TYPE_ID, :SUM_, :REST_SUM, :DOC_STATE, :CONTRAGENT_TYPE_ID,
               :CONTRAGENT_ID, :ID_ do
        suspend;
    for select H.NUM, H.DATE_TIME, 2, H.DOC_TYPE_ID, coalesce(H.DOC_SUM, 0),
               coalesce(H.DOC_SUM, 0) - coalesce((select sum(D.SUM_ROW) from JOR_BANK_DT D where D.HD_ID = H.ID), 0),
               H.DOC_STATE, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.ID
          from JOR_BANK H where H.ID = :ID
          into :NUM, :DATE_TIME, :PAY_TYPE_ID, :DOC_TYPE_ID, :SUM_, :REST_SUM, :DOC_STATE, :CONTRAGENT_TYPE_ID,
               :CONTRAGENT_ID, :ID_ do
        suspend;
    for select H.NUM, H.DATE_TIME, 3, H.DOC_TYPE_ID, coalesce(H.DOC_SUM, 0),
               coalesce(H.DOC_SUM, 0) - coalesce((select sum(D.SUM_ROW) from JOR_BONUS_DT D where D.HD_ID = H.ID), 0),
               H.DOC_STATE, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.ID
          from JOR_BONUS H where H.ID = :ID
          into :NUM, :DATE_TIME, :PAY_TYPE_ID, :DOC_TYPE_ID, :SUM_, :REST_SUM, :DOC_STATE, :CONTRAGENT_TYPE_ID,
               :CONTRAGENT_ID, :ID_ do
        suspend;
end^
/* What the stay of a reservation line still owes: its accommodations with their tourist
   fee and whatever else its hotel cheques bill, less what was paid on those cheques. */
create procedure Z$HT_GET_NOT_PAYED_SUM (ID bigint)
returns (REST_SUM numeric(18, 4))
as
declare variable OWED numeric(18, 4);
declare variable OTHER numeric(18, 4);
declare variable PAID numeric(18, 4);
declare variable P numeric(18, 4);
begin
    /* The tourist fee column comes with the reservation line editor's scripts, after this one. */
    execute statement ('select coalesce(sum(coalesce(A.SUMM, 0) + coalesce(A.SUMM_TT, 0)), 0) from JOR_HT_ACCOM A '
                       || 'where A.HD_ID = ?') (:ID)
      into :OWED;
    select coalesce(sum(D.SUM_), 0) from JOR_HT_CHECKS_DT D join JOR_HT_CHECKS C on C.ID = D.HD_ID
     where C.HD_ID = :ID and D.ACCOM_ID is null into :OTHER;
    PAID = 0;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW)), 0) from JOR_CASH_DT D
      join JOR_CASH H on H.ID = D.HD_ID join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
     where D.DOC_TYPE = 1 and C.HD_ID = :ID into :P;
    PAID = PAID + P;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW)), 0) from JOR_CARD_DT D
      join JOR_CARD H on H.ID = D.HD_ID join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
     where D.DOC_TYPE = 1 and C.HD_ID = :ID into :P;
    PAID = PAID + P;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW)), 0) from JOR_BANK_DT D
      join JOR_BANK H on H.ID = D.HD_ID join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
     where D.DOC_TYPE = 1 and C.HD_ID = :ID into :P;
    PAID = PAID + P;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW)), 0) from JOR_BONUS_DT D
      join JOR_BONUS H on H.ID = D.HD_ID join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
     where D.DOC_TYPE = 1 and C.HD_ID = :ID into :P;
    PAID = PAID + P;
    REST_SUM = OWED + OTHER - PAID;
    suspend;
end^

/* The guest's restaurant cheques closed to the stay's line and not settled: what is left
   of each after what was paid at the front and what hotel cheques bill of it. */
create procedure Z$JOR_CHECKS_S_HT (ID bigint, CLIENT_ID bigint)
returns (CHECK_ID bigint, NUM varchar(50), REST_SUM numeric(18, 4))
as
declare variable TOTAL numeric(18, 4);
declare variable PAID numeric(18, 4);
declare variable BILLED numeric(18, 4);
begin
    for select C.ID, C.NUM, coalesce(C.DOC_SUM, 0) from JOR_CHECKS C
         where C.JOR_HT_RESERV_DT_ID = :ID and C.DOC_STATE = 1
           and (:CLIENT_ID is null or C.CLIENT_ID = :CLIENT_ID or C.CLIENT_ID is null)
          into :CHECK_ID, :NUM, :TOTAL do
    begin
        select coalesce(sum(RESULT), 0) from GET_DOC_PAYS(0, :CHECK_ID) into :PAID;
        select coalesce(sum(SUM_), 0) from JOR_HT_CHECKS_DT where CHECK_ID = :CHECK_ID into :BILLED;
        REST_SUM = TOTAL - PAID - BILLED;
        if (REST_SUM > 0) then
            suspend;
    end
end^

/* Queues every night of the channel manager's room categories from today over the hotel's
   reservation horizon (HOTEL_RESERVATION_DAYS of the global options, a year without one),
   so that the next availability message sends all of them. */
create procedure TRAVEL_LINE_INIT_AVAILABLE_CNT
as
declare variable DAYS integer;
declare variable C bigint;
begin
    DAYS = null;
    select HOTEL_RESERVATION_DAYS from CFG_GLOBAL_OPTIONS where ID = 1 into :DAYS;
    if (coalesce(DAYS, 0) <= 0) then
        DAYS = 365;
    for select T.ID from DIC_ROOM_CAT_TL T join DIC_ROOM_CAT RC on RC.ID = T.ID
         where coalesce(T.ROOMTYPECODE, '') <> ''
          into :C do
        insert into JOR_HT_RESERVATION_TL_LOG2 (CATEG_ID, DATE_FROM, DATE_TO)
            values (:C, current_date, current_date + :DAYS - 1);
end^

/* The room-category group of the channel manager's room types: the one the global options
   name, else a new group "TravelLine", which the options then name (CREATED 1). The
   options row is written here, as no working session may write it itself. */
create procedure TRAVEL_LINE_CATEGORY_GROUP
returns (GRP_ID bigint, CREATED smallint)
as
declare variable A smallint;
declare variable U bigint;
declare variable R smallint;
begin
    /* The room categories' right to change them, the work that loads the room types. */
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) <> 1) then
    begin
        U = null;
        select USER_ID from SYS_SESSION_USER into :U;
        R = 0;
        if (coalesce(U, 0) > 0) then
            select RESULT from SYS_USER_PRIVILEGE(:U, 'DIC_ROOM_CAT', null, 'U') into :R;
        if (coalesce(R, 0) = 0) then
            exception RAISE$ERROR 'nograntsforprocedure[% DIC_ROOM_CAT %]';
    end
    CREATED = 0;
    GRP_ID = null;
    select TRAVEL_LINE_CATEGORY_GRP from CFG_GLOBAL_OPTIONS where ID = 1 into :GRP_ID;
    if (GRP_ID is null) then
    begin
        GRP_ID = gen_id(GEN_DIC_ROOM_CAT_GRP_ID, 1);
        insert into DIC_ROOM_CAT_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (:GRP_ID, 0, 'TravelLine', 0);
        update CFG_GLOBAL_OPTIONS set TRAVEL_LINE_CATEGORY_GRP = :GRP_ID where ID = 1;
        CREATED = 1;
    end
    suspend;
end^

set term ; ^
commit;

/* The list of the line's cheques reads the columns a new cheque is written with (its
   statements are the reservation line editor's). */
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'GRP_ID', 'Папка', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'GRP_ID', 'Folder', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SHIFTS_ID', 'Зміна', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SHIFTS_ID', 'Shift', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SUBDIVISION_ID', 'Підрозділ', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SUBDIVISION_ID', 'Subdivision', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SPD_HID', 'Продавець', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SPD_HID', 'Seller', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'CREATER_EMPL_ID', 'Створив', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'CREATER_EMPL_ID', 'Made by', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;

update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'createreservcheck', 'Створити рахунок передоплати бронювання?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'createreservcheck', 'Make the prepayment cheque of the reservation?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htcheckforemailnull', 'Для робочого місця не вибрано звіт рахунку, що надсилається поштою') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htcheckforemailnull', 'The workstation has no cheque report to send by mail') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'mailisnull', 'У платника немає адреси електронної пошти') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'mailisnull', 'The payer has no e-mail address') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'sendmailtitle', 'Надсилання поштою') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'sendmailtitle', 'Sending by e-mail') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'sendmailsuccess', 'Рахунок %1 (%2) надіслано') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'sendmailsuccess', 'Cheque %1 (%2) sent') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'sendmailfail', 'Рахунок %1 (%2) не надіслано') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'sendmailfail', 'Cheque %1 (%2) was not sent') matching (LNG_ID, MSG_ID);

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'miSendCheckOnMail', 'Надіслати поштою') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'miSendCheckOnMail', 'Send by mail') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;

/* The stay's pay document and cheque line editors. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, 'fHT_PAYS_EDITOR', 'fHT_PAYS_EDITOR', 'Оплата', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, 'fHT_PAYS_EDITOR', 'fHT_PAYS_EDITOR', 'Payment', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, 'fHT_PAYS_EDITOR', 'lPayer', 'Платник', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, 'fHT_PAYS_EDITOR', 'lPayer', 'Payer', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, 'fHT_PAYS_EDITOR', 'lPayType', 'Вид оплати', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, 'fHT_PAYS_EDITOR', 'lPayType', 'Pay type', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, 'fHT_PAYS_EDITOR', 'rgDocType', 'Напрям', 'Прихід' || ascii_char(13) || ascii_char(10) || 'Повернення') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, 'fHT_PAYS_EDITOR', 'rgDocType', 'Direction', 'In' || ascii_char(13) || ascii_char(10) || 'Out') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, 'fHT_PAYS_EDITOR', 'lSum', 'Сума', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, 'fHT_PAYS_EDITOR', 'lSum', 'Sum', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, 'fJOR_HT_CHECKS_DT_EDITOR', 'fJOR_HT_CHECKS_DT_EDITOR', 'Сума', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, 'fJOR_HT_CHECKS_DT_EDITOR', 'fJOR_HT_CHECKS_DT_EDITOR', 'Sum', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, 'fJOR_HT_CHECKS_DT_EDITOR', 'lBaseSum', 'Базова сума', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, 'fJOR_HT_CHECKS_DT_EDITOR', 'lBaseSum', 'Base sum', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, 'fJOR_HT_CHECKS_DT_EDITOR', 'lSum', 'Сума', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, 'fJOR_HT_CHECKS_DT_EDITOR', 'lSum', 'Sum', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, 'fJOR_HT_CHECKS_DT_EDITOR', 'lRest', 'Різниця', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, 'fJOR_HT_CHECKS_DT_EDITOR', 'lRest', 'Difference', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htpaycash', 'Готівка') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htpaycash', 'Cash') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htpaycard', 'Картка') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htpaycard', 'Card') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htpaybank', 'Банк') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htpaybank', 'Bank') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htpaybonus', 'Бонуси') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htpaybonus', 'Bonus') matching (LNG_ID, MSG_ID);
commit;
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_ROOM_CAT', 'miTLLoadCategories', 'Завантажити категорії менеджера каналів') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_ROOM_CAT', 'miTLLoadCategories', 'Load the channel manager''s room types') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_ROOM_CAT', 'miTLSendAllAvailable', 'Надіслати всю наявність') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_ROOM_CAT', 'miTLSendAllAvailable', 'Send all availability') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
