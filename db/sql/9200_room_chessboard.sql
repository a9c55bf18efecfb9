/* The room chessboard: the rooms of a folder that a filter leaves, the stays that touch a
   period, a stay's move or new period after the hotel's checks, the label colours offered
   for stays, the door-lock system's numbers of the rooms and the guest-count check of a
   room category. The filters are WHERE texts the board composes; HT_CHESS_CHECK_FILTER
   lets a text run only when it consists of the board's own fixed pieces and otherwise of
   columns, literals and operators. */
alter table JOR_HT_ACCOM add LABEL_COLOR integer;
commit;

/* Colour values (0x00BBGGRR) that new stays get at random. */
create table CFG_HT_LABELS (
    ID D_ID not null constraint PK_CFG_HT_LABELS primary key,
    LABEL integer not null
);
create generator GEN_CFG_HT_LABELS_ID;

/* The lock system's room number of a hotel room; a room without a row is not under lock
   control. */
create table CFG_OMNITEC_ROOMS (
    ROOM_ID D_ID not null constraint PK_CFG_OMNITEC_ROOMS primary key
        constraint FK_CFG_OMNITEC_ROOMS_ROOM references DIC_ROOMS_FUND (ID) on update cascade on delete cascade,
    ROOM_NUM varchar(20)
);
commit;

update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_RES_CNT', null, 'rooms per page of the chessboard') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_DAY_WIDTH', null, 'width of a chessboard day in pixels') matching (NAME);
commit;

/* The names the chessboard's filters may use besides their fixed pieces. */
create view V_HT_CHESS_FILTER (ID, NAME, CATEG_ID, FLOOR_, ROOM_ID, STRONTIUM_ID, DATE_START, DATE_STOP, ACTUAL_STOP,
    HD_ID, LINE_STATUS, PAYER_TYPE, ORG_ID, AGENT_TYPE, AORG_ID)
as
select FR.ID, FR.NAME, FR.CATEG_ID, F.FLOOR_, ACC.ROOM_ID, ACC.STRONTIUM_ID, ACC.DATE_START, ACC.DATE_STOP,
       ACC.ACTUAL_STOP, ACC.HD_ID, DT.STATUS, RES.PAYER_TYPE, RES.ORG_ID, RES.AGENT_TYPE, RES.AORG_ID
  from JOR_HT_ACCOM ACC
  join DIC_ROOMS_FUND FR on FR.ID = ACC.ROOM_ID
  left join DIC_FLOOR F on F.ID = FR.FLOOR_ID
  join JOR_HT_RESERVATION_DT DT on DT.ID = ACC.HD_ID
  join JOR_HT_RESERVATION RES on RES.ID = DT.HD_ID;
commit;

/* One row per stay as the board shows it. HD_ID is the reservation, PARENT_ID the
   reservation line; IS_GROUP the number of lines of the reservation. */
create view V_HT_CHESS_EVENTS (ID, CAPTION, REC_TYPE, TIME_START, TIME_STOP, ACTUAL_START, ACTUAL_STOP, LABEL_COLOR,
    LOCATION, MSG, OPTIONS, PARENT_ID, RECURRENCE_INDEX, RECURRENCE_INFO, REMINDER_DATE, REMINDER_MINUTES,
    REMINDER_RESOURCES, ROOM_ID, STATE, CLIENT_ID, VISIT_ID, STATUS, CLIENT_STATUS, CLIENT_SURNAME, CLIENT_NAME,
    CLIENT_SEC_NAME, CLIENT_BIRTHDAY, CLIENT_SEX, CLIENT_DOC, CLIENT_SERIA, CLIENT_NUM_DOC, HD_ID, PAYER_ID,
    PAYER_TYPE_ID, PAYER_NAME, AGENT_NAME, NUM, IS_GROUP, IS_TRAVELLINE, ACCOM_PARENT_ID, DESCR, ALL_SUM, PAYED_SUM,
    NOT_PAYED_SUM)
as
select ACC.ID, coalesce(nullif(trim(C.CODE_NAME), ''), trim(coalesce(C.SURNAME, '') || ' ' || coalesce(C.NAME, ''))),
       0, ACC.DATE_START, ACC.DATE_STOP, ACC.ACTUAL_START, ACC.ACTUAL_STOP, ACC.LABEL_COLOR,
       cast(null as varchar(250)), cast(null as varchar(250)), 0, ACC.HD_ID, -1, cast(null as varchar(250)),
       cast(null as timestamp), cast(null as integer), cast(null as varchar(250)), ACC.ROOM_ID, 0,
       DT.CLIENT_ID, DT.VISIT_ID, DT.STATUS, CG.NAME, C.SURNAME, C.NAME, C.SEC_NAME, C.BIRTHDAY, C.SEX, C.DOCUMENT,
       C.SERIA, C.NUM_DOC, DT.HD_ID, coalesce(DT.PAYER_ID, RES.PAYER_ID), RES.PAYER_TYPE_ID,
       case RES.PAYER_TYPE_ID
           when 0 then (select O.NAME from DIC_ORG O where O.ID = coalesce(DT.PAYER_ID, RES.PAYER_ID))
           when 1 then (select E.NAME from DIC_EMPLOYEE E where E.ID = coalesce(DT.PAYER_ID, RES.PAYER_ID))
           else (select P.CODE_NAME from DIC_CLIENT P where P.ID = coalesce(DT.PAYER_ID, RES.PAYER_ID))
       end,
       case RES.AGENT_TYPE
           when 0 then (select O.NAME from DIC_ORG O where O.ID = RES.AGENT_ID)
           when 1 then (select E.NAME from DIC_EMPLOYEE E where E.ID = RES.AGENT_ID)
           when 2 then (select P.CODE_NAME from DIC_CLIENT P where P.ID = RES.AGENT_ID)
       end,
       RES.NUM, (select count(*) from JOR_HT_RESERVATION_DT L where L.HD_ID = DT.HD_ID), 0, ACC.PARENT_ID, DT.DESCR,
       coalesce((select sum(H.SUMM) from JOR_HT_CHECKS H where H.HD_ID = DT.ID), 0),
       coalesce((select sum(H.SUMM) from JOR_HT_CHECKS H where H.HD_ID = DT.ID and H.DOC_STATE = 1), 0),
       coalesce((select sum(H.SUMM) from JOR_HT_CHECKS H where H.HD_ID = DT.ID and H.DOC_STATE = 0), 0)
  from JOR_HT_ACCOM ACC
  join JOR_HT_RESERVATION_DT DT on DT.ID = ACC.HD_ID
  join JOR_HT_RESERVATION RES on RES.ID = DT.HD_ID
  left join DIC_CLIENT C on C.ID = DT.CLIENT_ID
  left join DIC_CLIENT_GRP CG on CG.ID = C.GRP_ID;
commit;

set term ^ ;

/* 1 when the filter text is the board's: its fixed pieces, and besides them only what
   SYS_CHECK_FILTER lets through on V_HT_CHESS_FILTER. */
create procedure HT_CHESS_CHECK_FILTER (FILTER_ varchar(8000))
returns (OK smallint)
as
declare variable F varchar(8000);
begin
    F = coalesce(FILTER_, '');
    F = replace(F, '(not(exists (select * from JOR_HT_ACCOM ACC where ACC.ROOM_ID = FR.ID and (ACC.STRONTIUM_ID is null) and ', '(not((');
    F = replace(F, 'coalesce(ACC.ACTUAL_STOP, ACC.DATE_STOP)', 'ACC.ACTUAL_STOP');
    F = replace(F, '(FR.ID in (select RFF.ROOM_ID as ROOM_ID from DIC_ROOMS_FUND_FEAT RFF where RFF.FEAT_ID in (', '(FR.ID in (FR.ID in (');
    F = replace(F, ') group by 1 having count(*) = ', ') and FR.ID = ');
    F = replace(F, '(select STATUS from JOR_HT_RESERVATION_DT JDT where JDT.ID = ACC.HD_ID)', 'LINE_STATUS');
    F = replace(F, 'exists (select * from JOR_HT_RESERVATION JRH, JOR_HT_RESERVATION_DT JDT where JDT.ID = ACC.HD_ID and JRH.ID = JDT.HD_ID and ', '(');
    if (char_length(F) > 4000) then
        OK = 0;
    else
        select OK from SYS_CHECK_FILTER(:F, 'V_HT_CHESS_FILTER') into :OK;
    suspend;
end^

/* The rooms of folder FOLDER_ID and the folders under it (0: every room) that the filter on FR
   (the room) and F (its floor) leaves; COLOR is the category's. */
create procedure Z$HT_CHESS_ROOMS (FOLDER_ID bigint, FILTER_ varchar(8000))
returns (ID bigint, NAME varchar(250), COLOR integer, IS_CLEAN smallint, NN_SORT integer, CATEG_ID bigint,
    CATEG_NAME varchar(250), FLOOR_ integer, GRP_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(8000);
begin
    F = trim(coalesce(FILTER_, ''));
    if (char_length(F) >= 3 and upper(substring(F from char_length(F) - 2)) = 'AND') then
        F = trim(substring(F from 1 for char_length(F) - 3));
    select OK from HT_CHESS_CHECK_FILTER(:F) into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('with recursive B as (select G.ID from DIC_ROOMS_FUND_GRP G where G.ID = :G '
                           || 'union all select G.ID from DIC_ROOMS_FUND_GRP G join B on G.PARENT_ID = B.ID) '
                           || 'select FR.ID, FR.NAME, C.COLOR, FR.IS_CLEAN, coalesce(FR.NN_SORT, 0), FR.CATEG_ID, C.NAME, '
                           || 'F.FLOOR_, FR.GRP_ID from DIC_ROOMS_FUND FR left join DIC_FLOOR F on F.ID = FR.FLOOR_ID '
                           || 'left join DIC_ROOM_CAT C on C.ID = FR.CATEG_ID '
                           || 'where (:G = 0 or FR.GRP_ID in (select ID from B))'
                           || iif(F = '', '', ' and (' || F || ')')) (G := coalesce(FOLDER_ID, 0))
        into :ID, :NAME, :COLOR, :IS_CLEAN, :NN_SORT, :CATEG_ID, :CATEG_NAME, :FLOOR_, :GRP_ID do
        suspend;
end^
set term ; ^
commit;

set term ^ ;

/* The stays the filter on ACC (the stay's row of JOR_HT_ACCOM) leaves. */
create procedure Z$HT_CHESS_S (FILTER_ varchar(8000))
returns (ID bigint, CAPTION varchar(250), REC_TYPE integer, TIME_START timestamp, TIME_STOP timestamp,
    ACTUAL_START timestamp, ACTUAL_STOP timestamp, LABEL_COLOR integer, LOCATION varchar(250), MSG varchar(250),
    OPTIONS integer, PARENT_ID bigint, RECURRENCE_INDEX integer, RECURRENCE_INFO varchar(250), REMINDER_DATE timestamp,
    REMINDER_MINUTES integer, REMINDER_RESOURCES varchar(250), ROOM_ID bigint, STATE integer, CLIENT_ID bigint,
    VISIT_ID bigint, STATUS smallint, CLIENT_STATUS varchar(250), CLIENT_SURNAME varchar(100), CLIENT_NAME varchar(100),
    CLIENT_SEC_NAME varchar(100), CLIENT_BIRTHDAY date, CLIENT_SEX smallint, CLIENT_DOC varchar(100),
    CLIENT_SERIA varchar(20), CLIENT_NUM_DOC varchar(40), HD_ID bigint, PAYER_ID bigint, PAYER_TYPE_ID smallint,
    PAYER_NAME varchar(250), AGENT_NAME varchar(250), NUM varchar(50), IS_GROUP integer, IS_TRAVELLINE smallint,
    ACCOM_PARENT_ID bigint, DESCR varchar(1000), ALL_SUM numeric(18, 4), PAYED_SUM numeric(18, 4),
    NOT_PAYED_SUM numeric(18, 4))
as
declare variable OK smallint;
declare variable F varchar(8000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from HT_CHESS_CHECK_FILTER(:F) into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select E.ID, E.CAPTION, E.REC_TYPE, E.TIME_START, E.TIME_STOP, E.ACTUAL_START, E.ACTUAL_STOP, E.LABEL_COLOR, E.LOCATION, E.MSG, E.OPTIONS, E.PARENT_ID, E.RECURRENCE_INDEX, E.RECURRENCE_INFO, E.REMINDER_DATE, E.REMINDER_MINUTES, E.REMINDER_RESOURCES, E.ROOM_ID, E.STATE, E.CLIENT_ID, E.VISIT_ID, E.STATUS, E.CLIENT_STATUS, E.CLIENT_SURNAME, E.CLIENT_NAME, E.CLIENT_SEC_NAME, E.CLIENT_BIRTHDAY, E.CLIENT_SEX, E.CLIENT_DOC, E.CLIENT_SERIA, E.CLIENT_NUM_DOC, E.HD_ID, E.PAYER_ID, E.PAYER_TYPE_ID, E.PAYER_NAME, E.AGENT_NAME, E.NUM, E.IS_GROUP, E.IS_TRAVELLINE, E.ACCOM_PARENT_ID, E.DESCR, E.ALL_SUM, E.PAYED_SUM, E.NOT_PAYED_SUM from JOR_HT_ACCOM ACC join V_HT_CHESS_EVENTS E on E.ID = ACC.ID'
                           || iif(F = '', '', ' where (' || F || ')'))
        into :ID, :CAPTION, :REC_TYPE, :TIME_START, :TIME_STOP, :ACTUAL_START, :ACTUAL_STOP, :LABEL_COLOR, :LOCATION, :MSG, :OPTIONS, :PARENT_ID, :RECURRENCE_INDEX, :RECURRENCE_INFO, :REMINDER_DATE, :REMINDER_MINUTES, :REMINDER_RESOURCES, :ROOM_ID, :STATE, :CLIENT_ID, :VISIT_ID, :STATUS, :CLIENT_STATUS, :CLIENT_SURNAME, :CLIENT_NAME, :CLIENT_SEC_NAME, :CLIENT_BIRTHDAY, :CLIENT_SEX, :CLIENT_DOC, :CLIENT_SERIA, :CLIENT_NUM_DOC, :HD_ID, :PAYER_ID, :PAYER_TYPE_ID, :PAYER_NAME, :AGENT_NAME, :NUM, :IS_GROUP, :IS_TRAVELLINE, :ACCOM_PARENT_ID, :DESCR, :ALL_SUM, :PAYED_SUM, :NOT_PAYED_SUM do
        suspend;
end^

/* One stay as Z$HT_CHESS_S gives it. */
create procedure Z$HT_CHESS_R (ACC_ID bigint)
returns (ID bigint, CAPTION varchar(250), REC_TYPE integer, TIME_START timestamp, TIME_STOP timestamp,
    ACTUAL_START timestamp, ACTUAL_STOP timestamp, LABEL_COLOR integer, LOCATION varchar(250), MSG varchar(250),
    OPTIONS integer, PARENT_ID bigint, RECURRENCE_INDEX integer, RECURRENCE_INFO varchar(250), REMINDER_DATE timestamp,
    REMINDER_MINUTES integer, REMINDER_RESOURCES varchar(250), ROOM_ID bigint, STATE integer, CLIENT_ID bigint,
    VISIT_ID bigint, STATUS smallint, CLIENT_STATUS varchar(250), CLIENT_SURNAME varchar(100), CLIENT_NAME varchar(100),
    CLIENT_SEC_NAME varchar(100), CLIENT_BIRTHDAY date, CLIENT_SEX smallint, CLIENT_DOC varchar(100),
    CLIENT_SERIA varchar(20), CLIENT_NUM_DOC varchar(40), HD_ID bigint, PAYER_ID bigint, PAYER_TYPE_ID smallint,
    PAYER_NAME varchar(250), AGENT_NAME varchar(250), NUM varchar(50), IS_GROUP integer, IS_TRAVELLINE smallint,
    ACCOM_PARENT_ID bigint, DESCR varchar(1000), ALL_SUM numeric(18, 4), PAYED_SUM numeric(18, 4),
    NOT_PAYED_SUM numeric(18, 4))
as
begin
    for select E.ID, E.CAPTION, E.REC_TYPE, E.TIME_START, E.TIME_STOP, E.ACTUAL_START, E.ACTUAL_STOP, E.LABEL_COLOR, E.LOCATION, E.MSG, E.OPTIONS, E.PARENT_ID, E.RECURRENCE_INDEX, E.RECURRENCE_INFO, E.REMINDER_DATE, E.REMINDER_MINUTES, E.REMINDER_RESOURCES, E.ROOM_ID, E.STATE, E.CLIENT_ID, E.VISIT_ID, E.STATUS, E.CLIENT_STATUS, E.CLIENT_SURNAME, E.CLIENT_NAME, E.CLIENT_SEC_NAME, E.CLIENT_BIRTHDAY, E.CLIENT_SEX, E.CLIENT_DOC, E.CLIENT_SERIA, E.CLIENT_NUM_DOC, E.HD_ID, E.PAYER_ID, E.PAYER_TYPE_ID, E.PAYER_NAME, E.AGENT_NAME, E.NUM, E.IS_GROUP, E.IS_TRAVELLINE, E.ACCOM_PARENT_ID, E.DESCR, E.ALL_SUM, E.PAYED_SUM, E.NOT_PAYED_SUM from V_HT_CHESS_EVENTS E where E.ID = :ACC_ID
        into :ID, :CAPTION, :REC_TYPE, :TIME_START, :TIME_STOP, :ACTUAL_START, :ACTUAL_STOP, :LABEL_COLOR, :LOCATION, :MSG, :OPTIONS, :PARENT_ID, :RECURRENCE_INDEX, :RECURRENCE_INFO, :REMINDER_DATE, :REMINDER_MINUTES, :REMINDER_RESOURCES, :ROOM_ID, :STATE, :CLIENT_ID, :VISIT_ID, :STATUS, :CLIENT_STATUS, :CLIENT_SURNAME, :CLIENT_NAME, :CLIENT_SEC_NAME, :CLIENT_BIRTHDAY, :CLIENT_SEX, :CLIENT_DOC, :CLIENT_SERIA, :CLIENT_NUM_DOC, :HD_ID, :PAYER_ID, :PAYER_TYPE_ID, :PAYER_NAME, :AGENT_NAME, :NUM, :IS_GROUP, :IS_TRAVELLINE, :ACCOM_PARENT_ID, :DESCR, :ALL_SUM, :PAYED_SUM, :NOT_PAYED_SUM do
        suspend;
end^

/* May the stay move from one period and room to another? An empty MSG: yes; otherwise the
   message key of the refusal. Stays that have ended or were cancelled stay as they are; a
   guest who has arrived keeps the day of arrival; a drop outside every room goes nowhere. */
create procedure JOR_HT_ACCOM_CAN_CHANGE (ID bigint, OLDDATE_START timestamp, NEWDATE_START timestamp,
    OLDDATE_STOP timestamp, NEWDATE_STOP timestamp, OLD_ROOM bigint, NEW_ROOM bigint)
returns (MSG varchar(250))
as
declare variable STATUS smallint;
begin
    MSG = '';
    select DT.STATUS from JOR_HT_ACCOM ACC join JOR_HT_RESERVATION_DT DT on DT.ID = ACC.HD_ID where ACC.ID = :ID
        into :STATUS;
    if (STATUS is null) then
        MSG = 'htaccomnotfound';
    else if (coalesce(NEW_ROOM, 0) = 0 or not exists(select 1 from DIC_ROOMS_FUND where ID = :NEW_ROOM)) then
        MSG = 'htnoroomfordrop';
    else if (STATUS >= 3) then
        MSG = 'htaccomclosed';
    else if (NEWDATE_START is null or NEWDATE_STOP is null or NEWDATE_STOP <= NEWDATE_START) then
        MSG = 'htwrongperiod';
    else if (STATUS = 2 and cast(NEWDATE_START as date) <> cast(OLDDATE_START as date)) then
        MSG = 'htguestarrived';
    suspend;
end^

/* Raises when the room cannot take the stay's guests: more than its category's base and
   additional places. */
create procedure HT_ACCOM_CHECK (ID bigint, DATE_START timestamp, DATE_STOP timestamp, ROOM_ID bigint)
as
declare variable GUESTS integer;
declare variable PLACES integer;
begin
    select DT.CNT_ADULT + DT.CNT_KID + DT.CNT_ADD_ADULT + DT.CNT_ADD_KID
      from JOR_HT_ACCOM ACC join JOR_HT_RESERVATION_DT DT on DT.ID = ACC.HD_ID where ACC.ID = :ID into :GUESTS;
    select C.MAX_BASE + C.MAX_ADD from DIC_ROOMS_FUND R join DIC_ROOM_CAT C on C.ID = R.CATEG_ID where R.ID = :ROOM_ID
        into :PLACES;
    if (GUESTS is not null and PLACES is not null and GUESTS > PLACES) then
        exception RAISE$ERROR 'htroomtoosmall';
    if (DATE_STOP <= DATE_START) then
        exception RAISE$ERROR 'htwrongperiod';
end^

/* Before a changed stay is saved: another live stay (not left, not cancelled) of the whole
   room overlapping the period makes the room busy. MSG the message key, CONFIRM 1 when the
   desk may go on after a question, BUSY 1 when the room is taken. */
create procedure JOR_HT_ACCOM_CHK_CONFLICT (ACC_ID bigint, ROOM_ID bigint, DATE_FROM timestamp, DATE_TO timestamp,
    TYPE_ID smallint)
returns (MSG varchar(250), CONFIRM smallint, BUSY smallint)
as
begin
    MSG = '';
    CONFIRM = 0;
    BUSY = 0;
    if (exists(select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                where A.ROOM_ID = :ROOM_ID and A.ID <> :ACC_ID and DT.STATUS < 3 and A.STRONTIUM_ID is null
                  and A.DATE_START < :DATE_TO and A.DATE_STOP > :DATE_FROM)) then
    begin
        MSG = 'roombusy';
        BUSY = 1;
    end
    else if (exists(select 1 from DIC_ROOMS_FUND where ID = :ROOM_ID and IS_CLEAN = 0)
             and :DATE_FROM < dateadd(1 day to cast(current_date as timestamp))) then
    begin
        MSG = 'roomnotclean';
        CONFIRM = 1;
    end
    suspend;
end^

/* Saves a stay changed on the board: its room, period and label colour; the reservation
   line's planned period follows its stays, and a guest who is in lives to the new end. */
create procedure Z$HT_CHESS_U (ID bigint, HD_ID bigint, PARENT_ID bigint, REC_TYPE integer, TIME_START timestamp,
    TIME_STOP timestamp, OPTIONS integer, CAPTION varchar(250), RECURRENCE_INDEX integer, ROOM_ID bigint,
    LABEL_COLOR integer, STATUS smallint, CLIENT_ID bigint, CLIENT_SURNAME varchar(100), CLIENT_NAME varchar(100),
    CLIENT_SEC_NAME varchar(100), CLIENT_BIRTHDAY date, CLIENT_SEX smallint, CLIENT_DOC varchar(100),
    CLIENT_SERIA varchar(20), CLIENT_NUM_DOC varchar(40), VISIT_ID bigint)
as
declare variable LINE bigint;
declare variable LINE_STATUS smallint;
begin
    select ACC.HD_ID, DT.STATUS from JOR_HT_ACCOM ACC join JOR_HT_RESERVATION_DT DT on DT.ID = ACC.HD_ID
     where ACC.ID = :ID into :LINE, :LINE_STATUS;
    if (LINE is null) then
        exception RAISE$ERROR 'htaccomnotfound';
    update JOR_HT_ACCOM
       set ROOM_ID = :ROOM_ID, DATE_START = :TIME_START, DATE_STOP = :TIME_STOP, LABEL_COLOR = :LABEL_COLOR,
           ACTUAL_STOP = iif(:LINE_STATUS = 2, :TIME_STOP, ACTUAL_STOP)
     where ID = :ID;
    update JOR_HT_RESERVATION_DT
       set PLAN_START_DATE = (select min(DATE_START) from JOR_HT_ACCOM where HD_ID = :LINE),
           PLAN_STOP_DATE = (select max(DATE_STOP) from JOR_HT_ACCOM where HD_ID = :LINE)
     where ID = :LINE;
end^

/* 1 when a room of the category takes the group on the date: on a whole room (TYPE_SETL
   0) at least one guest, no more than the base places besides those on additional places
   (TYPE_PLACE), which the category must have; on a place (1) exactly one guest. */
create procedure CHECK_GROUP_ACCOM (DATE_START timestamp, CATEG_ID bigint, TYPE_SETL smallint, TYPE_PLACE integer,
    TYPE_CLIENT integer, CHILD_CNT integer, ADULT_CNT integer)
returns (RESULT smallint)
as
declare variable MAX_BASE integer;
declare variable MAX_ADD integer;
declare variable GUESTS integer;
begin
    RESULT = 0;
    select MAX_BASE, MAX_ADD from DIC_ROOM_CAT where ID = :CATEG_ID into :MAX_BASE, :MAX_ADD;
    GUESTS = coalesce(CHILD_CNT, 0) + coalesce(ADULT_CNT, 0);
    if (MAX_BASE is null or DATE_START is null or GUESTS < 1) then
    begin
        suspend;
        exit;
    end
    if (coalesce(TYPE_SETL, 0) = 1) then
        RESULT = iif(GUESTS = 1, 1, 0);
    else
        RESULT = iif(coalesce(TYPE_PLACE, 0) <= MAX_ADD and GUESTS - coalesce(TYPE_PLACE, 0) <= MAX_BASE, 1, 0);
    suspend;
end^

/* The categories and the features of a folder (0: all), for the board's filter lists. */
create procedure Z$DIC_ROOM_CAT_S (GRP_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select ID, NAME from DIC_ROOM_CAT where :GRP_ID = 0 or GRP_ID = :GRP_ID order by NAME into :ID, :NAME do
        suspend;
end^

create procedure Z$DIC_ROOM_FEAT_S (GRP_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select ID, NAME from DIC_ROOM_FEAT where :GRP_ID = 0 or GRP_ID = :GRP_ID order by NAME into :ID, :NAME do
        suspend;
end^

set term ; ^
commit;

