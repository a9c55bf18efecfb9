/* What the room chessboard finds and remembers: each user's stay filters, the stay of a
   guest found by name or car number, and the reservations of the fast find. */
create table INT_CHECKBOARD_FILTER (
    USER_ID D_ID not null constraint PK_INT_CHECKBOARD_FILTER primary key
        constraint FK_INT_CHECKBOARD_FILTER_USER references SEC_USERS (ID) on update cascade on delete cascade,
    NOT_SHOW_OUSERT smallint,
    NOT_SHOW_CANCELED smallint,
    NOT_SHOW_PAYED smallint,
    NOT_SHOW_NOT_PAYED smallint,
    VIEW_ smallint,
    FREE_FILTER smallint,
    FREE_DATE_FROM date,
    FREE_DATE_TO date
);
commit;

set term ^ ;

/* The saved stay filters of a user; no row when he has none. */
create procedure INT_CHECKBOARD_FILTER_S (USER_ID bigint)
returns (NOT_SHOW_OUSERT smallint, NOT_SHOW_CANCELED smallint, NOT_SHOW_PAYED smallint, NOT_SHOW_NOT_PAYED smallint,
    VIEW_ smallint, FREE_FILTER smallint, FREE_DATE_FROM date, FREE_DATE_TO date)
as
begin
    for select NOT_SHOW_OUSERT, NOT_SHOW_CANCELED, NOT_SHOW_PAYED, NOT_SHOW_NOT_PAYED, VIEW_, FREE_FILTER,
               FREE_DATE_FROM, FREE_DATE_TO
          from INT_CHECKBOARD_FILTER where USER_ID = :USER_ID
          into :NOT_SHOW_OUSERT, :NOT_SHOW_CANCELED, :NOT_SHOW_PAYED, :NOT_SHOW_NOT_PAYED, :VIEW_, :FREE_FILTER,
               :FREE_DATE_FROM, :FREE_DATE_TO do
        suspend;
end^

/* Writes a user's stay filters. A logged-in session writes only its own user's row. */
create procedure INT_CHECKBOARD_FILTER_U (USER_ID bigint, NOT_SHOW_OUSERT smallint, NOT_SHOW_CANCELED smallint,
    NOT_SHOW_PAYED smallint, NOT_SHOW_NOT_PAYED smallint, VIEW_ smallint, FREE_FILTER smallint, FREE_DATE_FROM date,
    FREE_DATE_TO date)
as
declare variable S_USER bigint;
begin
    select USER_ID from SYS_SESSIONS where ID = current_connection into :S_USER;
    if (coalesce(S_USER, 0) <> 0 and S_USER <> USER_ID) then
        exception RAISE$ERROR 'wrongfilter';
    update or insert into INT_CHECKBOARD_FILTER (USER_ID, NOT_SHOW_OUSERT, NOT_SHOW_CANCELED, NOT_SHOW_PAYED,
        NOT_SHOW_NOT_PAYED, VIEW_, FREE_FILTER, FREE_DATE_FROM, FREE_DATE_TO)
        values (:USER_ID, :NOT_SHOW_OUSERT, :NOT_SHOW_CANCELED, :NOT_SHOW_PAYED, :NOT_SHOW_NOT_PAYED, :VIEW_,
            :FREE_FILTER, :FREE_DATE_FROM, :FREE_DATE_TO)
        matching (USER_ID);
end^

/* The stay of a guest whose name begins with the text (code name, surname or first name,
   whatever the case): the latest stay not ended and not cancelled; no row when none. */
create procedure GET_ACCOM_FROM_CODE_NAME (CODE_NAME varchar(250))
returns (ACCOM_ID bigint)
as
declare variable T varchar(250);
begin
    T = upper(trim(coalesce(CODE_NAME, '')));
    if (T = '') then
        exit;
    for select first 1 A.ID from JOR_HT_ACCOM A
          join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
          join DIC_CLIENT C on C.ID = DT.CLIENT_ID
         where DT.STATUS < 3
           and (upper(C.CODE_NAME) starting with :T or upper(C.SURNAME) starting with :T
                or upper(C.NAME) starting with :T)
         order by A.DATE_START desc, A.ID desc
          into :ACCOM_ID do
        suspend;
end^

/* The stay of the guest whose car has the number (letters in any case, blanks ignored):
   the latest stay not ended and not cancelled; no row when none. */
create procedure GET_ACCOM_FROM_CAR_NUM (NUM varchar(50))
returns (ACCOM_ID bigint)
as
declare variable T varchar(50);
begin
    T = upper(replace(coalesce(NUM, ''), ' ', ''));
    if (T = '') then
        exit;
    for select first 1 A.ID from JOR_HT_ACCOM A
          join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
          join DIC_CAR_NUMBER CN on CN.CLIENT_ID = DT.CLIENT_ID
         where DT.STATUS < 3 and upper(replace(CN.NUMBER, ' ', '')) = :T
         order by A.DATE_START desc, A.ID desc
          into :ACCOM_ID do
        suspend;
end^

/* The stays of the fast find: of the guest CLIENT_ID, of reservations whose payer is of
   kind CONTR_TYPE (0 organisation, 1 employee, 2 client, 3 any) and is CONTR_ID, whose
   number begins with NUM, whose line's status is at most STATUS (-1 any) and whose guest
   has a telephone number holding the digits of PHONE. Every condition left empty holds. */
create procedure Z$HOTEL_GET_FILTER_RESERVS (CLIENT_ID bigint, CONTR_TYPE smallint, CONTR_ID bigint, NUM varchar(50),
    STATUS smallint, PHONE varchar(50))
returns (ID bigint, ROOM_ID bigint, DATE_FROM timestamp, DATE_TO timestamp, NUM_RES varchar(50), CLIENT varchar(250),
    ROOM_NAME varchar(250), STATUS_ID smallint)
as
declare variable DIGITS varchar(50);
declare variable I integer;
declare variable C char(1);
begin
    DIGITS = '';
    I = 1;
    while (I <= char_length(coalesce(PHONE, ''))) do
    begin
        C = substring(PHONE from I for 1);
        if (C between '0' and '9') then
            DIGITS = DIGITS || C;
        I = I + 1;
    end
    NUM = trim(coalesce(NUM, ''));
    for select A.ID, A.ROOM_ID, A.DATE_START, A.DATE_STOP, H.NUM, C.CODE_NAME, R.NAME, DT.STATUS
          from JOR_HT_ACCOM A
          join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
          join JOR_HT_RESERVATION H on H.ID = DT.HD_ID
          join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID
          left join DIC_CLIENT C on C.ID = DT.CLIENT_ID
         where (:CLIENT_ID is null or DT.CLIENT_ID = :CLIENT_ID)
           and (coalesce(:CONTR_TYPE, 3) = 3 or (H.PAYER_TYPE_ID = :CONTR_TYPE
                and (:CONTR_ID is null or coalesce(DT.PAYER_ID, H.PAYER_ID) = :CONTR_ID)))
           and (:NUM = '' or H.NUM starting with :NUM)
           and (coalesce(:STATUS, -1) < 0 or DT.STATUS <= :STATUS)
           and (:DIGITS = '' or exists(select 1 from DIC_PHONE P where P.CLIENT_ID = DT.CLIENT_ID
                and replace(replace(replace(replace(coalesce(P.COD_TEL, '') || coalesce(P.NUM_TEL, ''), ' ', ''),
                    '-', ''), '(', ''), ')', '') containing :DIGITS))
         order by A.DATE_START desc, A.ID desc
          into :ID, :ROOM_ID, :DATE_FROM, :DATE_TO, :NUM_RES, :CLIENT, :ROOM_NAME, :STATUS_ID do
        suspend;
end^

set term ; ^
commit;
