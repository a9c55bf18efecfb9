/* The hotel's room fund and its guests' stays: buildings (the folders of the rooms),
   floors, room categories and rooms; reservations with one line per guest stay and the
   stay's accommodations in rooms. A restaurant cheque of a staying guest points to the
   reservation line it is billed to. */
create table DIC_ROOMS_FUND_GRP (
    ID D_ID not null constraint PK_DIC_ROOMS_FUND_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_ROOMS_FUND_GRP_PARENT references DIC_ROOMS_FUND_GRP (ID) on update cascade,
    NAME D_NAME not null,
    ADDRESS_ID D_ID
);
create generator GEN_DIC_ROOMS_FUND_GRP_ID;

create table DIC_FLOOR (
    ID D_ID not null constraint PK_DIC_FLOOR primary key,
    NAME D_NAME not null,
    /* The floor's number, as the room filters compare it. */
    FLOOR_ integer,
    SUBDIV_ID D_ID constraint FK_DIC_FLOOR_SUBDIV references DIC_SUBDIVISION (ID) on update cascade
);
create generator GEN_DIC_FLOOR_ID;

create table DIC_ROOM_CAT_GRP (
    ID D_ID not null constraint PK_DIC_ROOM_CAT_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_ROOM_CAT_GRP_PARENT references DIC_ROOM_CAT_GRP (ID) on update cascade,
    NAME D_NAME not null,
    IS_FILTER smallint default 0
);
create generator GEN_DIC_ROOM_CAT_GRP_ID;

/* MAX_BASE and MAX_ADD places; COLOR of its rooms as a 32-bit colour value; a room is due
   for cleaning every CLEAN_INTERVAL days. IS_OUTSIDE 1: a room type of the channel
   manager. */
create table DIC_ROOM_CAT (
    ID D_ID not null constraint PK_DIC_ROOM_CAT primary key,
    GRP_ID D_ID default 0 not null constraint FK_DIC_ROOM_CAT_GRP references DIC_ROOM_CAT_GRP (ID) on update cascade,
    NAME D_NAME not null,
    MAX_BASE integer default 1 not null,
    MAX_ADD integer default 0 not null,
    COLOR integer,
    CLEAN_INTERVAL integer default 0 not null,
    IS_OUTSIDE smallint default 0
);
create generator GEN_DIC_ROOM_CAT_ID;

/* A room; IS_CLEAN 1 clean, 0 to be cleaned. */
create table DIC_ROOMS_FUND (
    ID D_ID not null constraint PK_DIC_ROOMS_FUND primary key,
    GRP_ID D_ID default 0 not null constraint FK_DIC_ROOMS_FUND_GRP references DIC_ROOMS_FUND_GRP (ID) on update cascade,
    NAME D_NAME not null,
    FLOOR_ID D_ID constraint FK_DIC_ROOMS_FUND_FLOOR references DIC_FLOOR (ID) on update cascade,
    CATEG_ID D_ID constraint FK_DIC_ROOMS_FUND_CAT references DIC_ROOM_CAT (ID) on update cascade,
    PHONE varchar(50),
    DESCR varchar(1000),
    NN_SORT integer default 0,
    IS_CLEAN smallint default 1 not null
);
create index IDX_DIC_ROOMS_FUND_GRP on DIC_ROOMS_FUND (GRP_ID);
create generator GEN_DIC_ROOMS_FUND_ID;

/* Who applied and who pays (PAYER_TYPE_ID 0 organisation, 1 employee, 2 client), through
   which agent (AGENT_TYPE null none, or a kind as the payer's). */
create table JOR_HT_RESERVATION (
    ID D_ID not null constraint PK_JOR_HT_RESERVATION primary key,
    GRP_ID D_ID,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DESCR varchar(1000),
    CLIENT_ID D_ID constraint FK_JOR_HT_RESERVATION_CLIENT references DIC_CLIENT (ID) on update cascade,
    PAYER_TYPE_ID smallint default 2,
    PAYER_ID D_ID,
    AGENT_TYPE smallint,
    AGENT_ID D_ID,
    SPD_ID D_ID
);
/* The payer and the agent as organisations, for the filters by organisation. */
alter table JOR_HT_RESERVATION add PAYER_TYPE computed by (PAYER_TYPE_ID);
alter table JOR_HT_RESERVATION add ORG_ID computed by (iif(PAYER_TYPE_ID = 0, PAYER_ID, null));
alter table JOR_HT_RESERVATION add AORG_ID computed by (iif(AGENT_TYPE = 0, AGENT_ID, null));
create index IDX_JOR_HT_RESERVATION_DATE on JOR_HT_RESERVATION (DATE_TIME);
create generator GEN_JOR_HT_RESERVATION_ID;

/* One guest stay. STATUS 0 preparation, 1 reservation, 2 accommodation (the guest is in,
   FACT_START set), 3 ouster (the guest has left, FACT_STOP set), 4 canceled. */
create table JOR_HT_RESERVATION_DT (
    ID D_ID not null constraint PK_JOR_HT_RESERVATION_DT primary key,
    HD_ID D_ID not null
        constraint FK_JOR_HT_RESERVATION_DT_HD references JOR_HT_RESERVATION (ID) on update cascade on delete cascade,
    STATUS smallint default 0 not null,
    CLIENT_ID D_ID constraint FK_JOR_HT_RESERVATION_DT_CLIENT references DIC_CLIENT (ID) on update cascade,
    EMPLOYEE_ID D_ID,
    PAYER_ID D_ID,
    AGENT_ID D_ID,
    VISIT_ID D_ID,
    /* 0 the whole room, 1 a place. */
    TYPE_SETL_ID smallint default 0 not null,
    TYPE_PRICE_ID D_ID,
    SALE_ID D_ID,
    /* The guarantee of the reservation. */
    RESERV_ID D_ID,
    /* 1 or 0; null takes the workstation's default. */
    IS_APPLY_EARLY_SURCHARGE smallint,
    IS_APPLY_LATE_SURCHARGE smallint,
    CNT_ADULT integer default 1 not null,
    CNT_KID integer default 0 not null,
    CNT_ADD_ADULT integer default 0 not null,
    CNT_ADD_KID integer default 0 not null,
    CNT_KID_F integer default 0 not null,
    PLAN_START_DATE timestamp,
    PLAN_STOP_DATE timestamp,
    FACT_START timestamp,
    FACT_STOP timestamp,
    DESCR varchar(1000),
    constraint CHK_JOR_HT_RES_DT_STATUS check (STATUS between 0 and 4)
);
create index IDX_JOR_HT_RESERVATION_DT_HD on JOR_HT_RESERVATION_DT (HD_ID);
create generator GEN_JOR_HT_RESERVATION_DT_ID;

/* A stay's placement in a room from DATE_START to DATE_STOP (planned), ACTUAL_START and
   ACTUAL_STOP (as lived). A move to another room makes a further row whose PARENT_ID is
   the row it continues. TYPE_ID 0 the whole room, 1 a place. */
create table JOR_HT_ACCOM (
    ID D_ID not null constraint PK_JOR_HT_ACCOM primary key,
    HD_ID D_ID not null
        constraint FK_JOR_HT_ACCOM_HD references JOR_HT_RESERVATION_DT (ID) on update cascade on delete cascade,
    PARENT_ID D_ID constraint FK_JOR_HT_ACCOM_PARENT references JOR_HT_ACCOM (ID) on update cascade on delete set null,
    ROOM_ID D_ID not null constraint FK_JOR_HT_ACCOM_ROOM references DIC_ROOMS_FUND (ID) on update cascade,
    DATE_START timestamp not null,
    DATE_STOP timestamp not null,
    ACTUAL_START timestamp,
    ACTUAL_STOP timestamp,
    TYPE_ID smallint default 0 not null,
    SUMM D_MONEY default 0,
    STRONTIUM_ID D_ID,
    constraint CHK_JOR_HT_ACCOM_DATES check (DATE_STOP > DATE_START)
);
create index IDX_JOR_HT_ACCOM_HD on JOR_HT_ACCOM (HD_ID);
create index IDX_JOR_HT_ACCOM_ROOM on JOR_HT_ACCOM (ROOM_ID, DATE_START);
create generator GEN_JOR_HT_ACCOM_ID;

/* The reservation line a guest's restaurant cheque is billed to. */
alter table JOR_CHECKS add JOR_HT_RESERV_DT_ID D_ID
    constraint FK_JOR_CHECKS_HT_RESERV_DT references JOR_HT_RESERVATION_DT (ID) on update cascade;
create index IDX_JOR_CHECKS_HT_RESERV_DT on JOR_CHECKS (JOR_HT_RESERV_DT_ID);
commit;
/* The roots of the room and category trees. */
insert into DIC_ROOMS_FUND_GRP (ID, PARENT_ID, NAME) values (0, null, 'Номерний фонд');
insert into DIC_ROOM_CAT_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (0, null, 'Категорії номерів', 0);
commit;

set term ^ ;

/* 1 when the user may hand a restaurant cheque over to a hotel stay: an administrator or a
   member of a group with CAN_MOVE_CHECK_TO_HOTEL, and the user of this attachment's
   session when it has one. */
create procedure HT_USER_CAN_MOVE_CHECK (USER_ID bigint)
returns (RESULT smallint)
as
declare variable SES_USER bigint;
declare variable ADMIN_ smallint;
begin
    RESULT = 0;
    select USER_ID from SYS_SESSION_USER into :SES_USER;
    if (USER_ID is null or (coalesce(SES_USER, 0) > 0 and SES_USER <> USER_ID)) then
    begin
        suspend;
        exit;
    end
    select RESULT from IS_USER_ADMIN(:USER_ID) into :ADMIN_;
    if (ADMIN_ = 1) then
        RESULT = 1;
    else
        select coalesce(max(P.CAN_MOVE_CHECK_TO_HOTEL), 0)
          from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P on P.GROUP_ID = M.GROUP_ID
         where M.USER_ID = :USER_ID into :RESULT;
    suspend;
end^

/* The rooms of building GRP_ID (with the buildings under it; 0 every room) where a guest
   is accommodated at this moment: one row per staying guest, with the guest's name, the
   day the stay is planned to end and the reservation line. Nothing for a user without the right
   to hand cheques over. */
create procedure Z$F_GET_BUSY_ROOMS_FUND (GRP_ID bigint, USER_ID bigint)
returns (ROOM_NAME varchar(250), CODE_NAME varchar(250), DATE_TO date, RESERVATION_ID bigint)
as
declare variable R smallint;
begin
    select RESULT from HT_USER_CAN_MOVE_CHECK(:USER_ID) into :R;
    if (R <> 1) then
        exit;
    for with recursive BUILDINGS as (
            select G.ID from DIC_ROOMS_FUND_GRP G where G.ID = coalesce(:GRP_ID, 0)
            union all
            select G.ID from DIC_ROOMS_FUND_GRP G join BUILDINGS B on G.PARENT_ID = B.ID)
        select RF.NAME, C.CODE_NAME, cast(ACC.DATE_STOP as date), DT.ID
          from JOR_HT_ACCOM ACC
          join JOR_HT_RESERVATION_DT DT on DT.ID = ACC.HD_ID
          join DIC_ROOMS_FUND RF on RF.ID = ACC.ROOM_ID
          left join DIC_CLIENT C on C.ID = DT.CLIENT_ID
         where DT.STATUS = 2 and ACC.DATE_START <= current_timestamp and ACC.DATE_STOP >= current_timestamp
           and (coalesce(:GRP_ID, 0) = 0 or RF.GRP_ID in (select ID from BUILDINGS))
         order by RF.NN_SORT, RF.NAME, C.CODE_NAME, DT.ID
          into :ROOM_NAME, :CODE_NAME, :DATE_TO, :RESERVATION_ID do
        suspend;
end^

/* Hands an open restaurant cheque over to a staying guest's bill: the cheque is closed at
   the front and from now on owed by the reservation line, which bills it in a hotel
   cheque. DESCR is added to the cheque's description. Refused without the right, for a
   closed or deleted cheque, while another workstation pays it, while a time-billed line
   still runs, and for a line whose guest is not accommodated at DATE_TIME. */
create procedure F_MOVE_CHECK_TO_HOTEL (CHECK_ID bigint, RESERVATION_ID bigint, DATE_TIME timestamp,
    DESCR varchar(1000))
as
declare variable R smallint;
declare variable U bigint;
declare variable BUSY bigint;
declare variable AT_ timestamp;
begin
    select USER_ID from SYS_SESSION_USER into :U;
    select RESULT from HT_USER_CAN_MOVE_CHECK(:U) into :R;
    if (R <> 1) then
        exception RAISE$ERROR 'deniedmovechecktohotel';
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    select coalesce(IS_BUSY_HID, 0) from JOR_CHECKS where ID = :CHECK_ID into :BUSY;
    if (BUSY <> 0 and BUSY <> current_connection) then
        exception RAISE$ERROR 'checkiswsbusy';
    if (exists(select 1 from JOR_CHECKS_DT CD join JOR_CHECKS_TIMERS CT on CT.CHECK_DT_ID = CD.ID
                where CD.HD_ID = :CHECK_ID and (CT.OFF_TIME is null or CT.OFF_TIME > current_timestamp))) then
        exception RAISE$ERROR 'cantpaybtable';
    AT_ = coalesce(DATE_TIME, current_timestamp);
    if (not exists(select 1 from JOR_HT_RESERVATION_DT DT join JOR_HT_ACCOM ACC on ACC.HD_ID = DT.ID
                    where DT.ID = :RESERVATION_ID and DT.STATUS = 2
                      and ACC.DATE_START <= :AT_ and ACC.DATE_STOP >= :AT_)) then
        exception RAISE$ERROR 'notactivereserv';
    update JOR_CHECKS
       set JOR_HT_RESERV_DT_ID = :RESERVATION_ID,
           DOC_STATE = 1,
           IS_BUSY_HID = 0,
           DESCR = substring(iif(coalesce(DESCR, '') = '', :DESCR, DESCR || ' ' || :DESCR) from 1 for 1000)
     where ID = :CHECK_ID;
end^

set term ; ^
commit;
