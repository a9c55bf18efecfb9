/* The status machine of a reservation line: the checks of the actual arrival and
   departure, the room conflicts, the departure's own refusals, the group counts, the
   guest's services at arrival and the log of every status change. */

/* One row per status change of a line: who made it and the status it got. */
create table JOR_HT_RESERVATION_LOG (
    ID D_ID not null constraint PK_JOR_HT_RESERVATION_LOG primary key,
    DATE_TIME timestamp default current_timestamp not null,
    USER_ID D_ID,
    EMPLOYEE_ID D_ID,
    RESERV_DT_ID D_ID not null
        constraint FK_JOR_HT_RESERVATION_LOG_DT references JOR_HT_RESERVATION_DT (ID) on update cascade on delete cascade,
    OPERATION smallint not null
);
create index IDX_JOR_HT_RESERVATION_LOG_DT on JOR_HT_RESERVATION_LOG (RESERV_DT_ID);
create generator GEN_JOR_HT_RESERVATION_LOG_ID;

/* The services a price type includes: on arrival the guest gets CNT of each, valid for
   DAYS_VALID days from the arrival. */
create table DIC_TYPE_PRICE_SERV (
    ID D_ID not null constraint PK_DIC_TYPE_PRICE_SERV primary key,
    TYPE_PRICE_ID D_ID not null,
    GOODS_ID D_ID not null,
    CNT D_QTY default 1 not null,
    DAYS_VALID integer default 1 not null
);
create generator GEN_DIC_TYPE_PRICE_SERV_ID;
commit;

set term ^ ;
create procedure ADD_TO_RESERVATION_LOG (USER_ID bigint, EMPLOYEE_ID bigint, RESERV_DT_ID bigint, OPERATION smallint)
as
begin
    insert into JOR_HT_RESERVATION_LOG (ID, USER_ID, EMPLOYEE_ID, RESERV_DT_ID, OPERATION)
        values (gen_id(GEN_JOR_HT_RESERVATION_LOG_ID, 1), :USER_ID, :EMPLOYEE_ID, :RESERV_DT_ID, :OPERATION);
end^

/* The actual arrival (and, with NEW_FACT_STOP, the departure) of a line checked against
   its accommodations: the arrival lies within them, the departure after the arrival and
   not after their end. An empty RESULT accepts. */
create procedure HT_CHK_FACT (ID bigint, ACC_ID bigint, NEW_FACT_START timestamp, ROOM_ID bigint,
    NEW_FACT_STOP timestamp, MODE_ smallint)
returns (RESULT varchar(100))
as
declare variable S timestamp;
declare variable E timestamp;
begin
    RESULT = '';
    select min(A.DATE_START), max(A.DATE_STOP) from JOR_HT_ACCOM A where A.HD_ID = :ID into :S, :E;
    if (S is null) then
        RESULT = 'htfactnoaccom';
    else if (NEW_FACT_STOP is null) then
    begin
        if (NEW_FACT_START is null) then
            RESULT = 'htfactnodate';
        else if (NEW_FACT_START < S) then
            RESULT = 'htfactbeforeaccom';
        else if (NEW_FACT_START >= E) then
            RESULT = 'htfactafteraccom';
    end
    else
    begin
        if (NEW_FACT_START is not null and NEW_FACT_STOP <= NEW_FACT_START) then
            RESULT = 'htfactstopbeforestart';
        else if (NEW_FACT_STOP > E) then
            RESULT = 'htfactstopafteraccom';
    end
    suspend;
end^

/* The conflict check of a stay's room and period (JOR_HT_ACCOM_CHK_CONFLICT) is the room chessboard's. */

/* The database's own word on a departure: restaurant cheques billed to the line that are
   still open. */
create procedure HT_CAN_OUT (ID bigint)
returns (ERR varchar(100))
as
begin
    ERR = '';
    if (exists (select 1 from JOR_CHECKS C where C.JOR_HT_RESERV_DT_ID = :ID and C.DOC_STATE = 0)) then
        ERR = 'htopenrestcheques';
    suspend;
end^

/* The lines of a reservation in a status that have a real guest. */
create procedure HT_GET_GROUP_CNT (OLD_STATUS smallint, HD_ID bigint, DEF_CLIENT bigint)
returns (CNT integer)
as
begin
    select count(*) from JOR_HT_RESERVATION_DT DT
     where DT.HD_ID = :HD_ID and DT.STATUS = :OLD_STATUS and DT.CLIENT_ID is not null and DT.CLIENT_ID <> 0
       and DT.CLIENT_ID is distinct from :DEF_CLIENT
      into :CNT;
    suspend;
end^

/* The services of the price type become the guest's on arrival. */
create procedure SET_AVALIB_SERV (CLIENT_ID bigint, ROOM_ID bigint, TYPE_PRICE_ID bigint, FACT_START timestamp)
as
declare variable G bigint;
declare variable C numeric(18, 4);
declare variable D integer;
begin
    if (CLIENT_ID is null or TYPE_PRICE_ID is null) then
        exit;
    for select GOODS_ID, CNT, DAYS_VALID from DIC_TYPE_PRICE_SERV where TYPE_PRICE_ID = :TYPE_PRICE_ID
        into :G, :C, :D do
        insert into JOR_CLIENT_AVALIB_SERV (ID, CLIENT_ID, GOODS_ID, CNT, DATE_EXPIRE)
            values (gen_id(GEN_JOR_CLIENT_AVALIB_SERV_ID, 1), :CLIENT_ID, :G, :C,
                    cast(coalesce(:FACT_START, current_timestamp) as date) + :D);
end^

/* What a departure waits for: the line's services that no hotel cheque covers yet (the
   nights of an accommodation beyond the cheque lines made of it), its hotel cheques not
   yet posted and those posted but not paid in full. */
create procedure HT_OUT_STATE (ID bigint)
returns (OUTSTANDING_CNT integer, UNPOSTED_CNT integer, UNPAID_CNT integer)
as
begin
    select count(*) from JOR_HT_ACCOM A
     where A.HD_ID = :ID and coalesce(A.SUMM, 0) > 0
       and coalesce(A.SUMM, 0) > (select coalesce(sum(D.SUM_), 0) from JOR_HT_CHECKS_DT D where D.ACCOM_ID = A.ID)
      into :OUTSTANDING_CNT;
    select count(*) from JOR_HT_CHECKS C where C.HD_ID = :ID and C.DOC_STATE = 0 into :UNPOSTED_CNT;
    select count(*) from JOR_HT_CHECKS C
     where C.HD_ID = :ID and C.DOC_STATE > 0
       and coalesce(C.SUMM, 0) > (select coalesce(sum(P.PAYED_SUM), 0) from Z$JOR_HT_RESERVATION_DT_PAYS_S(:ID) P
                                   where P.HT_CHECK_ID = C.ID)
      into :UNPAID_CNT;
    suspend;
end^

/* Writes a line as the editor leaves it, with its status and actual dates. */
create procedure Z$JOR_HT_RESERVATION_DT_U_ST (ID bigint, CLIENT_ID bigint, PAYER_ID bigint, AGENT_ID bigint,
    VISIT_ID bigint, TYPE_SETL_ID smallint, TYPE_PRICE_ID bigint, SALE_ID bigint, RESERV_ID bigint, DESCR varchar(1000),
    CNT_ADULT integer, CNT_KID integer, CNT_ADD_ADULT integer, CNT_ADD_KID integer, CNT_KID_F integer,
    PLAN_START_DATE timestamp, PLAN_STOP_DATE timestamp, IS_APPLY_EARLY_SURCHARGE smallint,
    IS_APPLY_LATE_SURCHARGE smallint, PAYER_TYPE_HID smallint, AGENT_TYPE_HID smallint, SPD_HID bigint,
    SURNAME varchar(100), NAME varchar(100), SEC_NAME varchar(100), CODE_NAME varchar(250), BIRTHDAY date,
    ADDRESS varchar(1000), ADDRESS_ID bigint, CLIENT_DOC varchar(100), CLIENT_DOC_SERIA varchar(20),
    CLIENT_DOC_NUM varchar(40), STATUS_CLIENT_ID bigint, STATUS smallint, FACT_START timestamp, FACT_STOP timestamp)
as
begin
    execute procedure Z$JOR_HT_RESERVATION_DT_U(:ID, :CLIENT_ID, :PAYER_ID, :AGENT_ID, :VISIT_ID, :TYPE_SETL_ID,
        :TYPE_PRICE_ID, :SALE_ID, :RESERV_ID, :DESCR, :CNT_ADULT, :CNT_KID, :CNT_ADD_ADULT, :CNT_ADD_KID, :CNT_KID_F,
        :PLAN_START_DATE, :PLAN_STOP_DATE, :IS_APPLY_EARLY_SURCHARGE, :IS_APPLY_LATE_SURCHARGE, :PAYER_TYPE_HID,
        :AGENT_TYPE_HID, :SPD_HID, :SURNAME, :NAME, :SEC_NAME, :CODE_NAME, :BIRTHDAY, :ADDRESS, :ADDRESS_ID,
        :CLIENT_DOC, :CLIENT_DOC_SERIA, :CLIENT_DOC_NUM, :STATUS_CLIENT_ID);
    update JOR_HT_RESERVATION_DT set STATUS = coalesce(:STATUS, STATUS), FACT_START = :FACT_START,
           FACT_STOP = :FACT_STOP
     where ID = :ID;
end^
set term ; ^
commit;

update SYS_SQL set SQL_TEXT =
'execute procedure Z$JOR_HT_RESERVATION_DT_U_ST(:OLD_ID, :CLIENT_ID, :PAYER_ID, :AGENT_ID, :VISIT_ID, :TYPE_SETL_ID, :TYPE_PRICE_ID, :SALE_ID, :RESERV_ID, :DESCR, :CNT_ADULT, :CNT_KID, :CNT_ADD_ADULT, :CNT_ADD_KID, :CNT_KID_F, :PLAN_START_DATE, :PLAN_STOP_DATE, :IS_APPLY_EARLY_SURCHARGE, :IS_APPLY_LATE_SURCHARGE, :PAYER_TYPE_HID, :AGENT_TYPE_HID, :SPD_HID, :SURNAME, :NAME, :SEC_NAME, :CODE_NAME, :BIRTHDAY, :ADDRESS, :ADDRESS_ID, :CLIENT_DOC, :CLIENT_DOC_SERIA, :CLIENT_DOC_NUM, :STATUS_CLIENT_ID, :STATUS, :FACT_START, :FACT_STOP)'
 where FORM_NAME = 'fJOR_HT_RESERVATION' and QUERY_NAME = 'frDetail' and SQL_TYPE = 3;
commit;

execute procedure LNG_MESSAGE_SET('setclient', 'Спершу вкажіть клієнта', 'Set the client first');
execute procedure LNG_MESSAGE_SET('clientchenge', 'Введені імена відрізняються від збережених. Продовжити?',
    'The names typed differ from the stored client. Continue?');
execute procedure LNG_MESSAGE_SET('cantchangelastgrpclient',
    'Це останній гість групи в цьому стані, його стан не можна змінити',
    'This is the last guest of the group in this status; it cannot be changed');
execute procedure LNG_MESSAGE_SET('armconfirm', 'Забронювати номер?', 'Reserve the room?');
execute procedure LNG_MESSAGE_SET('armconfirmfc', 'Повернути рядок у бронювання?', 'Return the line to reservation?');
execute procedure LNG_MESSAGE_SET('accconfirm', 'Заселити гостя?', 'Check the guest in?');
execute procedure LNG_MESSAGE_SET('accfactdate', 'Дата і час заселення', 'Check-in date and time');
execute procedure LNG_MESSAGE_SET('doearlyentry', 'Заселення раніше запланованого. Перенести початок розміщення?',
    'The check-in is earlier than planned. Move the start of the accommodation?');
execute procedure LNG_MESSAGE_SET('hcprevnotreturnedkey', 'Попередній гість не повернув ключ-картку номера',
    'The previous guest has not returned the room''s key card');
execute procedure LNG_MESSAGE_SET('hcnotreturnedkey', 'Гість не повернув ключ-картку',
    'The guest has not returned the key card');
execute procedure LNG_MESSAGE_SET('ousternotfixedcc', 'Є неоплачені послуги або рахунки, виселення неможливе',
    'There are unpaid services or cheques; the guest cannot check out');
execute procedure LNG_MESSAGE_SET('oustersaldopresent', 'Гість має борг, виселення неможливе',
    'The guest owes money; the guest cannot check out');
execute procedure LNG_MESSAGE_SET('ousteroutall', 'Є неоплачені послуги і борг, виселення неможливе',
    'There are unpaid services and a debt; the guest cannot check out');
execute procedure LNG_MESSAGE_SET('outconfirm', 'Виселити гостя?', 'Check the guest out?');
execute procedure LNG_MESSAGE_SET('saldopresent', 'Гість має борг. Продовжити?', 'The guest owes money. Continue?');
execute procedure LNG_MESSAGE_SET('notfixedcc', 'Є послуги поза рахунками. Продовжити?',
    'There are services outside the cheques. Continue?');
execute procedure LNG_MESSAGE_SET('outfactdate', 'Дата і час виселення', 'Check-out date and time');
execute procedure LNG_MESSAGE_SET('cantsetnotcurrentdate', 'Дата виселення має бути сьогоднішньою',
    'The check-out date must be today');
execute procedure LNG_MESSAGE_SET('dolateexit', 'Виселення пізніше запланованого. Перенести кінець розміщення?',
    'The check-out is later than planned. Move the end of the accommodation?');
execute procedure LNG_MESSAGE_SET('doyouwishcancel', 'Скасувати бронювання?', 'Cancel the reservation?');
execute procedure LNG_MESSAGE_SET('doyouwishcancelall', 'Скасувати бронювання всієї групи?',
    'Cancel the reservation of the whole group?');
execute procedure LNG_MESSAGE_SET('defclient', 'Для рядка не вказано клієнта', 'The line has no client');
execute procedure LNG_MESSAGE_SET('alldefclientingroup', 'У групі жодному рядку не вказано клієнта',
    'No line of the group has a client');
execute procedure LNG_MESSAGE_SET('notpaidchecks', 'Деякі гості мають відкриті рахунки і залишаться заселеними',
    'Some guests have open cheques and stay checked in');
execute procedure LNG_MESSAGE_SET('htfactnoaccom', 'Рядок не має розміщення', 'The line has no accommodation');
execute procedure LNG_MESSAGE_SET('htfactnodate', 'Вкажіть дату', 'Enter the date');
execute procedure LNG_MESSAGE_SET('htfactbeforeaccom', 'Дата заселення раніше початку розміщення',
    'The check-in is before the accommodation starts');
execute procedure LNG_MESSAGE_SET('htfactafteraccom', 'Дата заселення пізніше кінця розміщення',
    'The check-in is after the accommodation ends');
execute procedure LNG_MESSAGE_SET('htfactstopbeforestart', 'Дата виселення раніше заселення',
    'The check-out is before the check-in');
execute procedure LNG_MESSAGE_SET('htfactstopafteraccom', 'Дата виселення пізніше кінця розміщення',
    'The check-out is after the accommodation ends');
execute procedure LNG_MESSAGE_SET('htroomoccupied', 'Номер у цей час зайнятий іншим гостем',
    'The room is occupied by another guest at that time');
execute procedure LNG_MESSAGE_SET('htroomreserved', 'Номер у цей час заброньовано для іншого гостя',
    'The room is reserved for another guest at that time');
execute procedure LNG_MESSAGE_SET('htopenrestcheques', 'Гість має відкриті рахунки ресторану. Продовжити?',
    'The guest has open restaurant cheques. Continue?');
execute procedure LNG_MESSAGE_SET('htgroupstatus', 'Стан групи', 'Group status');
execute procedure LNG_MESSAGE_SET('asksendsmsreserv', 'Надіслати гостю SMS про бронювання?',
    'Send the guest an SMS about the reservation?');
commit;
/* The fields a reservation SMS may name in square brackets: the guest, the reservation's
   number, the room and the dates of the stay as the guest reads them. */
set term ^ ;
create procedure GET_SMS_PARAMS_FOR_HT_RESERV (ID bigint)
returns (SURNAME varchar(100), NAME varchar(100), SEC_NAME varchar(100), CODE_NAME varchar(250), NUM varchar(50),
    ROOM varchar(250), DATE_START varchar(16), DATE_STOP varchar(16), ADULTS integer, KIDS integer)
as
declare variable S timestamp;
declare variable E timestamp;
begin
    select C.SURNAME, C.NAME, C.SEC_NAME, C.CODE_NAME, H.NUM, DT.CNT_ADULT, DT.CNT_KID
      from JOR_HT_RESERVATION_DT DT join JOR_HT_RESERVATION H on H.ID = DT.HD_ID
      left join DIC_CLIENT C on C.ID = DT.CLIENT_ID
     where DT.ID = :ID
      into :SURNAME, :NAME, :SEC_NAME, :CODE_NAME, :NUM, :ADULTS, :KIDS;
    if (row_count = 0) then
        exit;
    select first 1 R.NAME, A.DATE_START from JOR_HT_ACCOM A left join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID
     where A.HD_ID = :ID order by A.DATE_START into :ROOM, :S;
    select max(DATE_STOP) from JOR_HT_ACCOM where HD_ID = :ID into :E;
    if (S is not null) then
        DATE_START = lpad(extract(day from S), 2, '0') || '.' || lpad(extract(month from S), 2, '0') || '.' ||
                     extract(year from S) || ' ' || lpad(extract(hour from S), 2, '0') || ':' ||
                     lpad(extract(minute from S), 2, '0');
    if (E is not null) then
        DATE_STOP = lpad(extract(day from E), 2, '0') || '.' || lpad(extract(month from E), 2, '0') || '.' ||
                    extract(year from E) || ' ' || lpad(extract(hour from E), 2, '0') || ':' ||
                    lpad(extract(minute from E), 2, '0');
    suspend;
end^
set term ; ^
commit;

/* A guest of a line shows 1 in STATE_HID while he holds a temporary card. */
set term ^ ;
alter procedure Z$JOR_HT_RESERV_GUEST_S (ID bigint)
returns (GUEST_ID bigint, RESERV_ID bigint, CLIENT_ID bigint, NAME varchar(250), STATE_HID smallint)
as
begin
    for select G.ID, G.RESERV_ID, G.CLIENT_ID, C.CODE_NAME, iif(C.UID_TEMP is null, 0, 1)
          from JOR_HT_RESERV_GUEST G left join DIC_CLIENT C on C.ID = G.CLIENT_ID
         where G.RESERV_ID = :ID order by G.ID
          into :GUEST_ID, :RESERV_ID, :CLIENT_ID, :NAME, :STATE_HID do
        suspend;
end^
set term ; ^
commit;
update LNG_COLUMNS set COL_TITLE = iif(LNG_ID = 1, 'Тимчасова картка', 'Temporary card')
 where FORM_NAME = 'fJOR_HT_RESERVATION_DT_EDITOR' and GRID_NAME = 'dbgGuests' and COL_NAME = 'STATE_HID';
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htwriteuid', 'Записати картку гостя') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htwriteuid', 'Write the guest''s card') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htclearuid', 'Видалити картку гостя') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htclearuid', 'Delete the guest''s card') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'httempuidops', 'Тимчасова картка') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'httempuidops', 'Temporary card') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htaddtempuid', 'Додати тимчасову картку') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htaddtempuid', 'Add temporary card uid') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htdeltempuid', 'Видалити тимчасову картку') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htdeltempuid', 'Delete temporary card uid') matching (LNG_ID, MSG_ID);
commit;
