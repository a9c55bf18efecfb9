/* The stays the reception makes on the room chessboard. */

/* One row per room while a desk makes a stay in it: the row written in the desk's open
   transaction keeps a second desk from booking the same room until the first has ended. */
create table HT_ROOM_BOOKINGS (
    ROOM_ID D_ID not null constraint PK_HT_ROOM_BOOKINGS primary key,
    LOCKED_AT timestamp
);
commit;

set term ^ ;

/* A new stay of the board: its period in the room, on a new line of the reservation HD_ID,
   or of a new reservation in the workstation's folder of new reservations when HD_ID is
   empty. The line's planned period is the stay's. */
create procedure Z$HT_CHESS_I (ID bigint, HD_ID bigint, PARENT_ID bigint, REC_TYPE integer, TIME_START timestamp,
    TIME_STOP timestamp, OPTIONS integer, CAPTION varchar(250), RECURRENCE_INDEX integer, ROOM_ID bigint,
    LABEL_COLOR integer, STATUS smallint, CLIENT_ID bigint, CLIENT_SURNAME varchar(100), CLIENT_NAME varchar(100),
    CLIENT_SEC_NAME varchar(100), CLIENT_BIRTHDAY date, CLIENT_SEX smallint, CLIENT_DOC varchar(100),
    CLIENT_SERIA varchar(20), CLIENT_NUM_DOC varchar(40), VISIT_ID bigint, EMPLOYEE_ID bigint)
as
declare variable RES bigint;
declare variable LINE bigint;
declare variable USER_ID bigint;
declare variable WS_ID bigint;
declare variable FOLDER varchar(1000);
declare variable NUM varchar(40);
begin
    if (ID is null) then
        ID = gen_id(GEN_JOR_HT_ACCOM_ID, 1);
    if (not exists(select 1 from DIC_ROOMS_FUND where ID = :ROOM_ID)) then
        exception RAISE$ERROR 'htnoroomfordrop';
    if (TIME_START is null or TIME_STOP is null or TIME_STOP <= TIME_START) then
        exception RAISE$ERROR 'htwrongperiod';
    /* Two desks booking one room at once: the second is refused until the first ends. */
    begin
        update or insert into HT_ROOM_BOOKINGS (ROOM_ID, LOCKED_AT) values (:ROOM_ID, current_timestamp)
            matching (ROOM_ID);
        when any do
            exception RAISE$ERROR 'roombusyerror';
    end
    if (exists(select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                where A.ROOM_ID = :ROOM_ID and DT.STATUS < 3 and A.STRONTIUM_ID is null
                  and A.DATE_START < :TIME_STOP and A.DATE_STOP > :TIME_START)) then
        exception RAISE$ERROR 'roombusyerror';
    RES = HD_ID;
    if (RES is null) then
    begin
        select USER_ID, WS_ID from SYS_SESSIONS where ID = current_connection into :USER_ID, :WS_ID;
        select RESULT from WS_OPTION_GET('DEF_PATH_RESERVATION', coalesce(:WS_ID, 0)) into :FOLDER;
        FOLDER = nullif(trim(coalesce(FOLDER, '')), '');
        if (FOLDER is null or not exists(select 1 from JOR_HT_RESERVATION_GRP where ID = cast(:FOLDER as bigint))) then
            FOLDER = '0';
        select NUMBER from GET_NUMBER(coalesce(:USER_ID, 0), coalesce(:WS_ID, 0), 'JOR_HT_RESERVATION') into :NUM;
        RES = gen_id(GEN_JOR_HT_RESERVATION_ID, 1);
        insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, CLIENT_ID)
            values (:RES, cast(:FOLDER as bigint), :NUM, current_timestamp, :CLIENT_ID);
    end
    LINE = gen_id(GEN_JOR_HT_RESERVATION_DT_ID, 1);
    insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, EMPLOYEE_ID, VISIT_ID, PLAN_START_DATE,
        PLAN_STOP_DATE)
        values (:LINE, :RES, coalesce(:STATUS, 0), :CLIENT_ID, nullif(:EMPLOYEE_ID, 0), :VISIT_ID, :TIME_START,
            :TIME_STOP);
    insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, LABEL_COLOR)
        values (:ID, :LINE, :ROOM_ID, :TIME_START, :TIME_STOP, :LABEL_COLOR);
end^

set term ; ^
commit;

/* The cleanings of the rooms: who cleaned a room and when the cleaning ended. */
create table LOG_ROOM_CLEAN (
    ID D_ID not null constraint PK_LOG_ROOM_CLEAN primary key,
    ROOM_ID D_ID not null constraint FK_LOG_ROOM_CLEAN_ROOM references DIC_ROOMS_FUND (ID) on update cascade on delete cascade,
    DATE_END timestamp not null,
    EMPLOYEE_ID D_ID
);
create index IDX_LOG_ROOM_CLEAN_ROOM on LOG_ROOM_CLEAN (ROOM_ID, DATE_END);
create generator GEN_LOG_ROOM_CLEAN_ID;
commit;

set term ^ ;
/* The stay a guest's temporary card opens at the desk: the latest stay, not ended and not
   cancelled, of the client who holds the card; no row when there is none. */
create procedure GET_ACCOM_FROM_TMP_UID (UID varchar(50))
returns (ACCOM_ID bigint)
as
begin
    for select first 1 A.ID from JOR_HT_ACCOM A
          join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
          join DIC_CLIENT C on C.ID = DT.CLIENT_ID
         where C.UID_TEMP = :UID and trim(coalesce(:UID, '')) <> '' and DT.STATUS < 3
         order by A.DATE_START desc, A.ID desc
          into :ACCOM_ID do
        suspend;
end^
set term ; ^
commit;
