/* The reservations the channel manager hands over, as the hotel keeps them: the booking's
   own identifiers beside its reservation, the channel's number of each booked room beside
   its line, the channel's extra services of the booking, and the messages the room
   chessboard shows about what came in. The import (the channel-manager thread) writes
   them through the procedures below, one booking in one transaction. */

/* The booking a reservation was made of. UNIQUEID is the channel manager's id of the
   booking: a booking is imported once and found again under it. */
create table JOR_HT_RESERVATION_TL (
    ID D_ID not null constraint PK_JOR_HT_RESERVATION_TL primary key
        constraint FK_JOR_HT_RESERVATION_TL_HD references JOR_HT_RESERVATION (ID) on update cascade on delete cascade,
    UNIQUEID varchar(100) not null,
    UNIQUEID_EX varchar(100),
    CONTEXT_ID varchar(100),
    CREATEDATETIME varchar(50),
    LASTMODIFYDATETIME varchar(50),
    RESSTATUS varchar(50),
    GUARANTEEPAYMENTTYPE varchar(50),
    AMOUNT D_MONEY default 0,
    GUARANTEECODE varchar(250),
    BOOKINGCHANNEL varchar(250),
    constraint UQ_JOR_HT_RESERVATION_TL unique (UNIQUEID)
);

/* A reservation line made of one booked room: INDEXNUMBER is the channel's number of the
   room within the booking, AMOUNTAFTERTAX what the channel charges for the stay. */
create table JOR_HT_RESERVATION_DT_TL (
    ID D_ID not null constraint PK_JOR_HT_RESERVATION_DT_TL primary key
        constraint FK_JOR_HT_RES_DT_TL_DT references JOR_HT_RESERVATION_DT (ID) on update cascade on delete cascade,
    INDEXNUMBER varchar(50) not null,
    ROOMTYPECODE varchar(100),
    DURATION varchar(50),
    AMOUNTAFTERTAX D_MONEY default 0
);

/* The channel's extra services of a booking; INDEXNUMBER names the booked room a service
   belongs to, empty for a service of the whole booking (the group). */
create table JOR_HT_RESERVATION_TLS (
    ID D_ID not null constraint PK_JOR_HT_RESERVATION_TLS primary key,
    HD_ID D_ID not null
        constraint FK_JOR_HT_RESERVATION_TLS_HD references JOR_HT_RESERVATION (ID) on update cascade on delete cascade,
    INDEXNUMBER varchar(50),
    DATE_FROM timestamp,
    QUANTITY varchar(50),
    DURATION varchar(50),
    NAME varchar(250),
    TEXT_ varchar(2000),
    SUM_ D_MONEY default 0
);
create index IDX_JOR_HT_RESERVATION_TLS_HD on JOR_HT_RESERVATION_TLS (HD_ID);
create generator GEN_JOR_HT_RESERVATION_TLS_ID;

/* The answers owed to the channel manager about the reservations it handed over:
   OK_CANCEL 0 accepted (RESID_VALUE the reservation made of it), 1 refused (COMMENT_
   says why). */
create table JOR_HT_RESERVATION_TL_LOG (
    ID D_ID not null constraint PK_JOR_HT_RESERV_TL_LOG primary key,
    UNIQUEID varchar(100) not null,
    CREATEDATETIME varchar(50),
    LASTMODIFYDATETIME varchar(50),
    RESSTATUS varchar(50),
    OK_CANCEL smallint default 0 not null,
    RESID_VALUE D_ID,
    COMMENT_ varchar(1000)
);
create generator GEN_JOR_HT_RESERV_TL_LOG_ID;

/* A line made of a booking of the channel manager: greater than 0. */
alter table JOR_HT_RESERVATION_DT add IS_TRAVELLINE smallint default 0;

/* What the room chessboard tells the desk about the channel manager's bookings; a
   message about a reservation carries its id as ADDITIONAL_ID and the booked room's
   number as INDEX_NUM. ALREDY_SEEN 1 once the desk clicked it. */
create table JOR_CHECKBOARD_MESSAGES (
    ID D_ID not null constraint PK_JOR_CHECKBOARD_MESSAGES primary key,
    DATE_TIME timestamp default current_timestamp,
    MSG_CAPTION varchar(250),
    MSG_VALUE varchar(2000),
    ALREDY_SEEN smallint default 0 not null,
    ADDITIONAL_ID D_ID,
    INDEX_NUM varchar(50),
    UNIQUEID varchar(100)
);
create index IDX_JOR_CHECKBOARD_MSG_SEEN on JOR_CHECKBOARD_MESSAGES (ALREDY_SEEN);
create index IDX_JOR_CHECKBOARD_MSG_ADD on JOR_CHECKBOARD_MESSAGES (ADDITIONAL_ID);
create generator GEN_JOR_CHECKBOARD_MESSAGES_ID;
commit;

set term ^ ;
create trigger JOR_HT_RESERV_TL_LOG_BI for JOR_HT_RESERVATION_TL_LOG
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_HT_RESERV_TL_LOG_ID, 1);
end^

create trigger JOR_HT_RESERVATION_TLS_BI for JOR_HT_RESERVATION_TLS
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_HT_RESERVATION_TLS_ID, 1);
end^

create trigger JOR_CHECKBOARD_MESSAGES_BI for JOR_CHECKBOARD_MESSAGES
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_CHECKBOARD_MESSAGES_ID, 1);
end^

/* A message text in the language of the reports. */
create procedure TRAVEL_LINE_TEXT (MSG_ID varchar(100))
returns (TEXT_ varchar(1000))
as
declare variable L integer;
begin
    select first 1 REP_LANGUAGE from CFG_GLOBAL_OPTIONS into :L;
    TEXT_ = null;
    select MSG_VALUE from LNG_MESSAGES where LNG_ID = coalesce(:L, 1) and MSG_ID = :MSG_ID into :TEXT_;
    if (TEXT_ is null) then
        select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :MSG_ID into :TEXT_;
    TEXT_ = coalesce(TEXT_, MSG_ID);
    suspend;
end^

/* The reservation imported earlier under the booking's id; no id when there is none. */
create procedure Z$HT_CHESS_TL_FIND_ID (UNIQUEID varchar(100))
returns (ID bigint)
as
begin
    ID = null;
    select ID from JOR_HT_RESERVATION_TL where UNIQUEID = :UNIQUEID into :ID;
    suspend;
end^

/* The agent of a booking channel: the organisation of that name, made in the folder of
   the channel manager's organisations (TRAVEL_LINE_ORG_GRP_ID) when there is none. */
create procedure TRAVEL_LINE_CREATE_AGENT (NAME varchar(250))
returns (ID bigint)
as
declare variable G bigint;
begin
    NAME = coalesce(nullif(trim(NAME), ''), 'travelline');
    ID = null;
    select first 1 ID from DIC_ORG where upper(NAME) = upper(:NAME) order by ID into :ID;
    if (ID is null) then
    begin
        select first 1 TRAVEL_LINE_ORG_GRP_ID from CFG_GLOBAL_OPTIONS into :G;
        if (G is not null and not exists(select 1 from DIC_ORG_GRP where ID = :G)) then
            G = null;
        ID = gen_id(GEN_DIC_ORG_ID, 1);
        insert into DIC_ORG (ID, GRP_ID, NAME, FULL_NAME) values (:ID, :G, :NAME, :NAME);
    end
    suspend;
end^

/* A guest of a booking. IS_UPDATE 0: a new client ID with its names, its phone (a phone
   row of the client) and mail. IS_UPDATE 1: the contact data of the client of
   reservation RESERV_ID (a phone it does not have yet is added, the mail replaced). */
create procedure TRAVEL_LINE_CREATE_CLIENT (ID bigint, CODE_NAME varchar(250), CLIENT_SURNAME varchar(100),
    CLIENT_NAME varchar(100), CLIENT_SEC_NAME varchar(100), PHONE varchar(50), EMAIL varchar(250),
    IS_UPDATE smallint, RESERV_ID bigint = null)
as
declare variable C bigint;
begin
    PHONE = nullif(trim(coalesce(PHONE, '')), '');
    EMAIL = nullif(trim(coalesce(EMAIL, '')), '');
    if (coalesce(IS_UPDATE, 0) = 0) then
    begin
        if (ID is null) then
            exception RAISE$ERROR 'tlclientwithoutid';
        insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME, EMAIL)
        values (:ID, coalesce(nullif(trim(:CODE_NAME), ''), :CLIENT_SURNAME, 'TravelLine'), nullif(trim(:CLIENT_SURNAME), ''),
                nullif(trim(:CLIENT_NAME), ''), nullif(trim(:CLIENT_SEC_NAME), ''), :EMAIL);
        C = ID;
    end
    else
    begin
        select CLIENT_ID from JOR_HT_RESERVATION where ID = :RESERV_ID into :C;
        if (C is null) then
            exit;
        if (EMAIL is not null) then
            update DIC_CLIENT set EMAIL = :EMAIL where ID = :C;
    end
    if (PHONE is not null and not exists(select 1 from DIC_PHONE P where P.CLIENT_ID = :C
                                          and coalesce(P.COD_TEL, '') || coalesce(P.NUM_TEL, '') = :PHONE)) then
        insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, NUM_TEL)
        values (gen_id(GEN_DIC_PHONE_ID, 1), 0, :C, :C, :PHONE);
end^

/* The booking's header: a new reservation (IS_NEW 1) with its client as the payer and the
   channel's agent, or the changed values of one imported before (IS_NEW 0). */
create procedure Z$HT_CHESS_TL_I (HD_ID bigint, CLIENT_ID bigint, NUM varchar(50), GRP_ID bigint,
    CREATEDATETIME varchar(50), LASTMODIFYDATETIME varchar(50), RESSTATUS varchar(50),
    GUARANTEEPAYMENTTYPE varchar(50), AMOUNT D_MONEY, GUARANTEECODE varchar(250), BOOKINGCHANNEL varchar(250),
    UNIQUEID varchar(100), UNIQUEID_EX varchar(100), CONTEXT_ID varchar(100), IS_NEW smallint,
    AGENT_ID bigint = null)
as
begin
    if (coalesce(trim(UNIQUEID), '') = '') then
        exception RAISE$ERROR 'tlreservwithoutid';
    if (IS_NEW = 1) then
    begin
        if (GRP_ID is not null and not exists(select 1 from JOR_HT_RESERVATION_GRP where ID = :GRP_ID)) then
            GRP_ID = null;
        insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID, AGENT_TYPE,
                                        AGENT_ID)
        values (:HD_ID, coalesce(:GRP_ID, 0), :NUM, current_timestamp, :CLIENT_ID, 2, :CLIENT_ID,
                iif(:AGENT_ID is null, null, 0), :AGENT_ID);
        insert into JOR_HT_RESERVATION_TL (ID, UNIQUEID, UNIQUEID_EX, CONTEXT_ID, CREATEDATETIME, LASTMODIFYDATETIME,
                                           RESSTATUS, GUARANTEEPAYMENTTYPE, AMOUNT, GUARANTEECODE, BOOKINGCHANNEL)
        values (:HD_ID, :UNIQUEID, :UNIQUEID_EX, :CONTEXT_ID, :CREATEDATETIME, :LASTMODIFYDATETIME, :RESSTATUS,
                :GUARANTEEPAYMENTTYPE, coalesce(:AMOUNT, 0), :GUARANTEECODE, :BOOKINGCHANNEL);
    end
    else
        update JOR_HT_RESERVATION_TL
           set UNIQUEID_EX = :UNIQUEID_EX, CONTEXT_ID = :CONTEXT_ID, CREATEDATETIME = :CREATEDATETIME,
               LASTMODIFYDATETIME = :LASTMODIFYDATETIME, RESSTATUS = :RESSTATUS,
               GUARANTEEPAYMENTTYPE = :GUARANTEEPAYMENTTYPE, AMOUNT = coalesce(:AMOUNT, 0),
               GUARANTEECODE = :GUARANTEECODE, BOOKINGCHANNEL = :BOOKINGCHANNEL
         where ID = :HD_ID;
end^

/* One extra service of a booking. */
create procedure TRAVEL_LINE_CREATE_SERVICE (HD_ID bigint, INDEXNUMBER varchar(50), DATE_FROM timestamp,
    QUANTITY varchar(50), DURATION varchar(50), NAME varchar(250), TEXT_ varchar(2000), SUM_ D_MONEY)
as
begin
    insert into JOR_HT_RESERVATION_TLS (HD_ID, INDEXNUMBER, DATE_FROM, QUANTITY, DURATION, NAME, TEXT_, SUM_)
    values (:HD_ID, nullif(trim(coalesce(:INDEXNUMBER, '')), ''), :DATE_FROM, :QUANTITY, :DURATION, :NAME, :TEXT_,
            coalesce(:SUM_, 0));
end^

/* A room of the channel manager's room type free for the whole period (no stay of a line
   not ended or cancelled overlaps it); no row when every room is taken. */
create procedure TRAVEL_LINE_GET_FREE_ROOM (ROOMTYPECODE varchar(100), DATE_START timestamp, DATE_STOP timestamp)
returns (ROOM_ID bigint)
as
begin
    if (coalesce(ROOMTYPECODE, '') = '' or DATE_START is null or DATE_STOP is null or DATE_STOP <= DATE_START) then
        exit;
    for select first 1 R.ID from DIC_ROOMS_FUND R
          join DIC_ROOM_CAT_TL T on T.ID = R.CATEG_ID
         where T.ROOMTYPECODE = :ROOMTYPECODE
           and not exists(select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                           where A.ROOM_ID = R.ID and DT.STATUS < 3 and A.STRONTIUM_ID is null
                             and A.DATE_START < :DATE_STOP and A.DATE_STOP > :DATE_START)
         order by R.NN_SORT, R.ID
          into :ROOM_ID do
        suspend;
end^

/* One booked room of a booking. The line with the channel's number INDEXNUMBER is
   updated when the reservation has it (its room stays: the stay is moved to the new
   period when that room is free then); otherwise a new line in STATUS reservation is
   made, placed in ROOM_ID when a room was found. A cancelled booking ("Cancel") cancels
   its lines that are not lived in yet. A room another desk is booking, or one taken
   meanwhile, is refused ('roombusyerror'). */
create procedure Z$HT_CHESS_TL_DT_I (HD_ID bigint, TIME_START timestamp, TIME_STOP timestamp, ROOM_ID bigint,
    CLIENT_ID bigint, EMPLOYEE_ID bigint, CNT varchar(50), SUMM D_MONEY, INDEXNUMBER varchar(50), IS_OLD smallint,
    CNT_ADULT integer, CNT_KID integer, CNT_ADD_ADULT integer, CNT_ADD_KID integer, CNT_KID_F integer,
    DESCR varchar(1000), STATUS varchar(50), AMOUNTAFTERTAX D_MONEY, ROOMTYPECODE varchar(100),
    ACCOM_AMOUNT_SUM D_MONEY)
as
declare variable LINE bigint;
declare variable ACC bigint;
declare variable ACC_ROOM bigint;
declare variable CANCELLED smallint;
begin
    if (TIME_START is null or TIME_STOP is null or TIME_STOP <= TIME_START) then
        exception RAISE$ERROR 'htwrongperiod';
    CANCELLED = iif(upper(trim(coalesce(STATUS, ''))) = 'CANCEL', 1, 0);
    LINE = null;
    select first 1 DT.ID from JOR_HT_RESERVATION_DT DT join JOR_HT_RESERVATION_DT_TL TL on TL.ID = DT.ID
     where DT.HD_ID = :HD_ID and TL.INDEXNUMBER = :INDEXNUMBER into :LINE;
    if (LINE is not null) then
    begin
        update JOR_HT_RESERVATION_DT
           set CNT_ADULT = coalesce(:CNT_ADULT, 0), CNT_KID = coalesce(:CNT_KID, 0),
               CNT_ADD_ADULT = coalesce(:CNT_ADD_ADULT, 0), CNT_ADD_KID = coalesce(:CNT_ADD_KID, 0),
               CNT_KID_F = coalesce(:CNT_KID_F, 0), DESCR = :DESCR,
               STATUS = iif(:CANCELLED = 1 and STATUS < 2, 4, STATUS),
               PLAN_START_DATE = iif(STATUS < 2, :TIME_START, PLAN_START_DATE),
               PLAN_STOP_DATE = :TIME_STOP
         where ID = :LINE;
        update JOR_HT_RESERVATION_DT_TL
           set ROOMTYPECODE = :ROOMTYPECODE, DURATION = :CNT, AMOUNTAFTERTAX = coalesce(:AMOUNTAFTERTAX, 0)
         where ID = :LINE;
        ACC = null;
        select first 1 A.ID, A.ROOM_ID from JOR_HT_ACCOM A where A.HD_ID = :LINE order by A.DATE_START desc, A.ID desc
          into :ACC, :ACC_ROOM;
        if (ACC is not null and CANCELLED = 0
            and exists(select 1 from JOR_HT_ACCOM A where A.ID = :ACC
                        and (A.DATE_START <> :TIME_START or A.DATE_STOP <> :TIME_STOP))) then
        begin
            if (exists(select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                        where A.ROOM_ID = :ACC_ROOM and A.ID <> :ACC and DT.STATUS < 3 and A.STRONTIUM_ID is null
                          and A.DATE_START < :TIME_STOP and A.DATE_STOP > :TIME_START)) then
                exception RAISE$ERROR 'roombusyerror';
            update JOR_HT_ACCOM set DATE_START = :TIME_START, DATE_STOP = :TIME_STOP, SUMM = coalesce(:ACCOM_AMOUNT_SUM, 0)
             where ID = :ACC;
        end
        exit;
    end
    LINE = gen_id(GEN_JOR_HT_RESERVATION_DT_ID, 1);
    insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, EMPLOYEE_ID, PAYER_ID, CNT_ADULT, CNT_KID,
        CNT_ADD_ADULT, CNT_ADD_KID, CNT_KID_F, PLAN_START_DATE, PLAN_STOP_DATE, DESCR, IS_TRAVELLINE)
    values (:LINE, :HD_ID, iif(:CANCELLED = 1, 4, 1), :CLIENT_ID, nullif(:EMPLOYEE_ID, 0), :CLIENT_ID,
            coalesce(:CNT_ADULT, 0), coalesce(:CNT_KID, 0), coalesce(:CNT_ADD_ADULT, 0), coalesce(:CNT_ADD_KID, 0),
            coalesce(:CNT_KID_F, 0), :TIME_START, :TIME_STOP, :DESCR, 1);
    insert into JOR_HT_RESERVATION_DT_TL (ID, INDEXNUMBER, ROOMTYPECODE, DURATION, AMOUNTAFTERTAX)
    values (:LINE, :INDEXNUMBER, :ROOMTYPECODE, :CNT, coalesce(:AMOUNTAFTERTAX, 0));
    if (ROOM_ID is null or CANCELLED = 1) then
        exit;
    /* The room as a desk books it: a desk booking it now keeps it. The room bookings
       are made with the chessboard's operations, after this script. */
    begin
        execute statement ('update or insert into HT_ROOM_BOOKINGS (ROOM_ID, LOCKED_AT) values (?, current_timestamp) '
                           || 'matching (ROOM_ID)') (:ROOM_ID);
        when any do
            exception RAISE$ERROR 'roombusyerror';
    end
    if (exists(select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                where A.ROOM_ID = :ROOM_ID and DT.STATUS < 3 and A.STRONTIUM_ID is null
                  and A.DATE_START < :TIME_STOP and A.DATE_STOP > :TIME_START)) then
        exception RAISE$ERROR 'roombusyerror';
    insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID, SUMM)
    values (gen_id(GEN_JOR_HT_ACCOM_ID, 1), :LINE, :ROOM_ID, :TIME_START, :TIME_STOP, 0, coalesce(:ACCOM_AMOUNT_SUM, 0));
end^

/* The chessboard's message about a booked room of reservation RESERV_ID (one message per
   booked room: a booking sent again with the same room and period adds none). */
create procedure TRAVEL_LINE_LOG_MESSAGE (NUM varchar(50), DATE_FROM timestamp, DATE_TO timestamp, ROOM_ID bigint,
    RESERV_ID bigint, INDEX_NUM varchar(50))
as
declare variable T varchar(2000);
declare variable CAPTION varchar(250);
declare variable ROOM varchar(250);
begin
    select TEXT_ from TRAVEL_LINE_TEXT('tlmsgnewreserv') into :CAPTION;
    ROOM = null;
    select NAME from DIC_ROOMS_FUND where ID = :ROOM_ID into :ROOM;
    if (ROOM is null) then
        select TEXT_ from TRAVEL_LINE_TEXT('tlmsgnoroom') into :ROOM;
    select TEXT_ from TRAVEL_LINE_TEXT('tlmsgreserv') into :T;
    T = T || ' ' || coalesce(NUM, '') || ', ' || ROOM || ', '
        || lpad(extract(day from DATE_FROM), 2, '0') || '.' || lpad(extract(month from DATE_FROM), 2, '0') || '.'
        || extract(year from DATE_FROM) || ' - '
        || lpad(extract(day from DATE_TO), 2, '0') || '.' || lpad(extract(month from DATE_TO), 2, '0') || '.'
        || extract(year from DATE_TO);
    if (exists(select 1 from JOR_CHECKBOARD_MESSAGES where ADDITIONAL_ID = :RESERV_ID
                and INDEX_NUM is not distinct from :INDEX_NUM and MSG_VALUE = :T)) then
        exit;
    delete from JOR_CHECKBOARD_MESSAGES where ADDITIONAL_ID = :RESERV_ID and INDEX_NUM is not distinct from :INDEX_NUM;
    insert into JOR_CHECKBOARD_MESSAGES (DATE_TIME, MSG_CAPTION, MSG_VALUE, ALREDY_SEEN, ADDITIONAL_ID, INDEX_NUM)
    values (current_timestamp, :CAPTION, :T, 0, :RESERV_ID, :INDEX_NUM);
end^

/* The chessboard's message about a booking that was refused. */
create procedure TRAVEL_LINE_LOG_MESSAGE_ERR (UNIQUE_ID varchar(100))
as
declare variable T varchar(2000);
declare variable CAPTION varchar(250);
begin
    select TEXT_ from TRAVEL_LINE_TEXT('tlmsgrefusedreserv') into :CAPTION;
    select TEXT_ from TRAVEL_LINE_TEXT('tlmsgnofreerooms') into :T;
    insert into JOR_CHECKBOARD_MESSAGES (DATE_TIME, MSG_CAPTION, MSG_VALUE, ALREDY_SEEN, UNIQUEID)
    values (current_timestamp, :CAPTION, :T || ' ' || coalesce(:UNIQUE_ID, ''), 0, :UNIQUE_ID);
end^

/* The booking's prepayment: an incoming bank document of the reservation's client, open
   like the other pay documents of a stay, under the employee of its lines. */
create procedure TRAVEL_LINE_CREATE_PAYMENT (PAY_SUM D_MONEY, CLIENT_ID bigint, RESERV_ID bigint)
as
declare variable EMPL bigint;
declare variable NUM varchar(50);
declare variable T varchar(1000);
begin
    if (coalesce(PAY_SUM, 0) <= 0) then
        exit;
    select first 1 EMPLOYEE_ID from JOR_HT_RESERVATION_DT where HD_ID = :RESERV_ID order by ID into :EMPL;
    select NUM from JOR_HT_RESERVATION where ID = :RESERV_ID into :NUM;
    select TEXT_ from TRAVEL_LINE_TEXT('tlprepaydescr') into :T;
    insert into JOR_BANK (ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, CLIENT_ID,
                          EMPLOYEE_ID, DOC_SUM, NUM, DESCR)
    values (gen_id(GEN_JOR_BANK_ID, 1), current_timestamp, 0, 0, 2, :CLIENT_ID, :CLIENT_ID, :EMPL, :PAY_SUM,
            (select NUMBER from GET_NUMBER(null, null, 'JOR_BANK')), :T || ' ' || coalesce(:NUM, ''));
end^

/* The answer owed to the channel manager about a booking; it replaces an answer about the
   same booking not sent yet, so a booking sent twice is answered once. */
create procedure TRAVEL_LINE_LOG_RESERV (UNIQUEID varchar(100), COMMENT_ varchar(1000), OK_CANCEL smallint,
    CREATEDATETIME varchar(50), RESSTATUS varchar(50), LASTMODIFYDATETIME varchar(50), RESID_VALUE varchar(50) = null)
as
begin
    delete from JOR_HT_RESERVATION_TL_LOG where UNIQUEID = :UNIQUEID;
    insert into JOR_HT_RESERVATION_TL_LOG (UNIQUEID, CREATEDATETIME, LASTMODIFYDATETIME, RESSTATUS, OK_CANCEL,
                                           RESID_VALUE, COMMENT_)
    values (:UNIQUEID, :CREATEDATETIME, :LASTMODIFYDATETIME, :RESSTATUS, coalesce(:OK_CANCEL, 0),
            cast(nullif(trim(coalesce(:RESID_VALUE, '')), '') as bigint), nullif(:COMMENT_, ''));
end^

/* The channel's services of a reservation line: those of its booked room (IS_GROUP 0)
   and those of the whole booking (IS_GROUP 1). */
create procedure Z$TRAVEL_LINE_SERVICE_S (HD_ID bigint, RESERV_ID bigint)
returns (ID bigint, INDEXNUMBER varchar(50), DATE_FROM timestamp, QUANTITY varchar(50), DURATION varchar(50),
         NAME varchar(250), TEXT_ varchar(2000), SUM_ D_MONEY, IS_GROUP smallint)
as
declare variable IDX varchar(50);
begin
    IDX = null;
    select INDEXNUMBER from JOR_HT_RESERVATION_DT_TL where ID = :HD_ID into :IDX;
    for select S.ID, S.INDEXNUMBER, S.DATE_FROM, S.QUANTITY, S.DURATION, S.NAME, S.TEXT_, S.SUM_,
               iif(S.INDEXNUMBER is null, 1, 0)
          from JOR_HT_RESERVATION_TLS S
         where S.HD_ID = :RESERV_ID and (S.INDEXNUMBER is null or S.INDEXNUMBER = :IDX)
         order by S.ID
          into :ID, :INDEXNUMBER, :DATE_FROM, :QUANTITY, :DURATION, :NAME, :TEXT_, :SUM_, :IS_GROUP do
        suspend;
end^
set term ; ^
commit;

execute procedure LNG_MESSAGE_SET('tlmsgnewreserv', 'Нове бронювання з менеджера каналів', 'New booking from the channel manager');
execute procedure LNG_MESSAGE_SET('tlmsgreserv', 'Бронювання', 'Reservation');
execute procedure LNG_MESSAGE_SET('tlmsgnoroom', 'без номера', 'no room');
execute procedure LNG_MESSAGE_SET('tlmsgrefusedreserv', 'Бронювання з менеджера каналів відхилено', 'Booking from the channel manager refused');
execute procedure LNG_MESSAGE_SET('tlmsgnofreerooms', 'Немає вільних номерів для бронювання', 'No free rooms for the booking');
execute procedure LNG_MESSAGE_SET('tlprepaydescr', 'Передоплата через менеджер каналів, бронювання', 'Prepayment through the channel manager, reservation');
execute procedure LNG_MESSAGE_SET('tlreservwithoutid', 'Бронювання з менеджера каналів без ідентифікатора', 'A booking from the channel manager without an id');
execute procedure LNG_MESSAGE_SET('tlclientwithoutid', 'Клієнт бронювання без коду', 'A client of a booking without an id');
commit;
