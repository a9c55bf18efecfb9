/* The training schedule of the fitness club: the halls a client may train in, the places of
   a hall as the schedule's rows, the trainings of a hall in a period with their captions
   and signed-up clients, their writes, the copy of a training onto another slot, the price
   of a service and the pack that covers it. The places table is made by a later script, so
   the statements that read it run as bound dynamic statements. */
set term ^ ;

/* The count of signed-up clients follows the sign-ups. */
create trigger JOR_FT_SCHEDULER_DT_AI for JOR_FT_SCHEDULER_DT active after insert position 10
as
begin
    update JOR_FT_SCHEDULER set NOW_CLIENTS = coalesce(NOW_CLIENTS, 0) + 1 where ID = new.HD_ID;
end^
create trigger JOR_FT_SCHEDULER_DT_AD for JOR_FT_SCHEDULER_DT active after delete position 10
as
begin
    update JOR_FT_SCHEDULER set NOW_CLIENTS = maxvalue(coalesce(NOW_CLIENTS, 0) - 1, 0) where ID = old.HD_ID;
end^
create trigger JOR_FT_SCHEDULER_DT_AU for JOR_FT_SCHEDULER_DT active after update position 10
as
begin
    if (new.HD_ID is distinct from old.HD_ID) then
    begin
        update JOR_FT_SCHEDULER set NOW_CLIENTS = maxvalue(coalesce(NOW_CLIENTS, 0) - 1, 0) where ID = old.HD_ID;
        update JOR_FT_SCHEDULER set NOW_CLIENTS = coalesce(NOW_CLIENTS, 0) + 1 where ID = new.HD_ID;
    end
end^

/* A training gets its id from the generator when none is given, at least one client and
   the goods of its price-list row. */
create trigger JOR_FT_SCHEDULER_BI for JOR_FT_SCHEDULER active before insert position 10
as
begin
    if (new.ID is null) then
        new.ID = next value for GEN_JOR_FT_SCHEDULER_ID;
    if (coalesce(new.MAX_CLIENTS, 0) < 1) then
        new.MAX_CLIENTS = 1;
    new.NOW_CLIENTS = 0;
    if (new.GOODS_ID is null and new.PRICE_LIST_ID is not null) then
        select GOODS_ID from DIC_PRICE_LIST where ID = new.PRICE_LIST_ID into new.GOODS_ID;
end^
create trigger JOR_FT_SCHEDULER_BU for JOR_FT_SCHEDULER active before update position 10
as
begin
    if (coalesce(new.MAX_CLIENTS, 0) < 1) then
        new.MAX_CLIENTS = 1;
    if (new.PRICE_LIST_ID is distinct from old.PRICE_LIST_ID) then
        select GOODS_ID from DIC_PRICE_LIST where ID = new.PRICE_LIST_ID into new.GOODS_ID;
end^
create trigger JOR_FT_SCHEDULER_DT_BI for JOR_FT_SCHEDULER_DT active before insert position 10
as
begin
    if (new.ID is null) then
        new.ID = next value for GEN_JOR_FT_SCHEDULER_DT_ID;
end^

/* The halls of a schedule and the rows of a hall (GET_ROOMS_FOR_CLIENT,
   Z$JOR_FT_CHESS_RES_S) are made with the halls' places, in the time-slot bookings' script. */
/* The schedule row of a training: its place, else the hall's first place, else the hall. */
create procedure FT_CHESS_RES_OF (ROOM_ID bigint, PLACE_ID bigint)
returns (RES_ID bigint)
as
begin
    RES_ID = PLACE_ID;
    if (RES_ID is null) then
        execute statement ('select first 1 P.ID from DIC_ROOMS_PLACES P where P.ROOM_ID = ? order by P.NAME, P.ID')
            (:ROOM_ID) into :RES_ID;
    if (RES_ID is null) then
        RES_ID = -ROOM_ID;
    suspend;
end^

/* One training as the schedule shows it: the service and trainer with the count of
   clients as caption, the signed-up clients' names, the label colour. */
create procedure Z$JOR_FT_CHESS_R (IN_ID bigint)
returns (ID bigint, CAPTION varchar(600), EVENT_TYPE integer, TIME_START timestamp, TIME_STOP timestamp,
    LABEL_COLOR integer, OPTIONS integer, RES_ID bigint, ROOM_ID bigint, PLACE_ID bigint, PRICE_LIST_ID bigint,
    GOODS_ID bigint, DESCR varchar(1000), CLIENT_LIST varchar(4000), MAX_CLIENTS integer, NOW_CLIENTS integer,
    TRAINER_ID bigint)
as
declare variable GOODS varchar(250);
declare variable TRAINER varchar(250);
begin
    for select S.ID, S.DATE_TIME, coalesce(S.TIME_STOP, dateadd(1 hour to S.DATE_TIME)), S.COLOR, S.ROOM_ID,
               S.PLACE_ID, S.PRICE_LIST_ID, S.GOODS_ID, S.DESCR, S.MAX_CLIENTS, coalesce(S.NOW_CLIENTS, 0), S.TRAINER_ID,
               G.NAME, E.CODE_NAME
          from JOR_FT_SCHEDULER S
          left join DIC_GOODS G on G.ID = S.GOODS_ID
          left join DIC_EMPLOYEE E on E.ID = S.TRAINER_ID
         where S.ID = :IN_ID
          into :ID, :TIME_START, :TIME_STOP, :LABEL_COLOR, :ROOM_ID, :PLACE_ID, :PRICE_LIST_ID, :GOODS_ID, :DESCR,
               :MAX_CLIENTS, :NOW_CLIENTS, :TRAINER_ID, :GOODS, :TRAINER do
    begin
        EVENT_TYPE = 0;
        OPTIONS = 0;
        select RES_ID from FT_CHESS_RES_OF(:ROOM_ID, :PLACE_ID) into :RES_ID;
        CAPTION = coalesce(GOODS, '') || iif(TRAINER is null, '', ' (' || TRAINER || ')')
            || ' [' || NOW_CLIENTS || '/' || coalesce(MAX_CLIENTS, 1) || ']';
        select list(trim(C.CODE_NAME), ', ') from JOR_FT_SCHEDULER_DT DT join DIC_CLIENT C on C.ID = DT.CLIENT_ID
         where DT.HD_ID = :IN_ID into :CLIENT_LIST;
        suspend;
    end
end^

/* The trainings of a hall that touch the days from DATE_FROM to DATE_TO. */
create procedure Z$JOR_FT_CHESS_S (IN_ROOM_ID bigint, DATE_FROM date, DATE_TO date)
returns (ID bigint, CAPTION varchar(600), EVENT_TYPE integer, TIME_START timestamp, TIME_STOP timestamp,
    LABEL_COLOR integer, OPTIONS integer, RES_ID bigint, ROOM_ID bigint, PLACE_ID bigint, PRICE_LIST_ID bigint,
    GOODS_ID bigint, DESCR varchar(1000), CLIENT_LIST varchar(4000), MAX_CLIENTS integer, NOW_CLIENTS integer,
    TRAINER_ID bigint)
as
declare variable T bigint;
begin
    for select S.ID from JOR_FT_SCHEDULER S
         where S.ROOM_ID = :IN_ROOM_ID
           and S.DATE_TIME < dateadd(1 day to cast(:DATE_TO as timestamp))
           and coalesce(S.TIME_STOP, S.DATE_TIME) >= cast(:DATE_FROM as timestamp)
         order by S.DATE_TIME, S.ID
          into :T do
    begin
        select ID, CAPTION, EVENT_TYPE, TIME_START, TIME_STOP, LABEL_COLOR, OPTIONS, RES_ID, ROOM_ID, PLACE_ID,
               PRICE_LIST_ID, GOODS_ID, DESCR, CLIENT_LIST, MAX_CLIENTS, NOW_CLIENTS, TRAINER_ID
          from Z$JOR_FT_CHESS_R(:T)
          into :ID, :CAPTION, :EVENT_TYPE, :TIME_START, :TIME_STOP, :LABEL_COLOR, :OPTIONS, :RES_ID, :ROOM_ID,
               :PLACE_ID, :PRICE_LIST_ID, :GOODS_ID, :DESCR, :CLIENT_LIST, :MAX_CLIENTS, :NOW_CLIENTS, :TRAINER_ID;
        suspend;
    end
end^

/* A training written from the schedule: a row that is a place puts the training on that
   place, a row that is a hall on the hall without a place. */
create procedure Z$JOR_FT_CHESS_I (ID bigint, RES_ID bigint, ROOM_ID bigint, PLACE_ID bigint, TIME_START timestamp,
    TIME_STOP timestamp, MAX_CLIENTS integer, GOODS_ID bigint, PRICE_LIST_ID bigint, DESCR varchar(1000))
as
begin
    if (RES_ID is not null) then
        PLACE_ID = iif(RES_ID > 0, RES_ID, null);
    insert into JOR_FT_SCHEDULER (ID, DATE_TIME, TIME_STOP, ROOM_ID, PLACE_ID, MAX_CLIENTS, GOODS_ID, PRICE_LIST_ID, DESCR)
        values (:ID, :TIME_START, :TIME_STOP, :ROOM_ID, :PLACE_ID, :MAX_CLIENTS, :GOODS_ID, :PRICE_LIST_ID, :DESCR);
end^
create procedure Z$JOR_FT_CHESS_U (ID bigint, RES_ID bigint, ROOM_ID bigint, PLACE_ID bigint, TIME_START timestamp,
    TIME_STOP timestamp, MAX_CLIENTS integer, GOODS_ID bigint, PRICE_LIST_ID bigint, DESCR varchar(1000))
as
begin
    if (RES_ID is not null) then
        PLACE_ID = iif(RES_ID > 0, RES_ID, null);
    update JOR_FT_SCHEDULER set DATE_TIME = :TIME_START, TIME_STOP = :TIME_STOP, ROOM_ID = coalesce(:ROOM_ID, ROOM_ID),
                                PLACE_ID = :PLACE_ID, MAX_CLIENTS = coalesce(:MAX_CLIENTS, MAX_CLIENTS),
                                PRICE_LIST_ID = :PRICE_LIST_ID, DESCR = :DESCR
     where ID = :ID;
end^

/* A pasted training takes the settings of the copied one (trainer, service, client limit,
   colour, description, folder) and its signed-up clients, signed up by the employee who
   pasted it; it keeps its own time, hall and place. */
create procedure FT_COPY_SCHEDULER (OLD_ID bigint, NEW_ID bigint, EMPLOYEE_ID bigint)
as
declare variable C bigint;
begin
    if (OLD_ID is null or NEW_ID is null or OLD_ID = NEW_ID) then
        exit;
    update JOR_FT_SCHEDULER N
       set GRP_ID = (select O.GRP_ID from JOR_FT_SCHEDULER O where O.ID = :OLD_ID),
           TRAINER_ID = (select O.TRAINER_ID from JOR_FT_SCHEDULER O where O.ID = :OLD_ID),
           PRICE_LIST_ID = (select O.PRICE_LIST_ID from JOR_FT_SCHEDULER O where O.ID = :OLD_ID),
           GOODS_ID = (select O.GOODS_ID from JOR_FT_SCHEDULER O where O.ID = :OLD_ID),
           MAX_CLIENTS = (select O.MAX_CLIENTS from JOR_FT_SCHEDULER O where O.ID = :OLD_ID),
           COLOR = (select O.COLOR from JOR_FT_SCHEDULER O where O.ID = :OLD_ID),
           DESCR = (select O.DESCR from JOR_FT_SCHEDULER O where O.ID = :OLD_ID)
     where N.ID = :NEW_ID and exists(select 1 from JOR_FT_SCHEDULER O where O.ID = :OLD_ID);
    for select DT.CLIENT_ID from JOR_FT_SCHEDULER_DT DT where DT.HD_ID = :OLD_ID order by DT.ID into :C do
        if (not exists(select 1 from JOR_FT_SCHEDULER_DT D2 where D2.HD_ID = :NEW_ID and D2.CLIENT_ID = :C)) then
            insert into JOR_FT_SCHEDULER_DT (HD_ID, CLIENT_ID, EMPLOYEE_ID) values (:NEW_ID, :C, :EMPLOYEE_ID);
end^

/* The price a service of the price list sells at now; 0 without a row. */
create procedure GET_OUT_PRICE_BY_ID (ID bigint)
returns (PRICE numeric(18, 4))
as
begin
    PRICE = 0;
    if (ID is not null and exists(select 1 from DIC_PRICE_LIST where ID = :ID)) then
        select coalesce(PRICE, 0) from FRONT_PRICE_OF(:ID) into :PRICE;
    suspend;
end^

/* The pack and price variant that include the service of a price-list row: the active
   pack's cheapest variant; one row of Nulls when no pack includes it. */
create procedure FT_GET_PACK_FOR_SALE (PRICE_LIST_ID bigint)
returns (PACK_ID bigint, PACK_DT_ID bigint)
as
declare variable G bigint;
begin
    PACK_ID = null;
    PACK_DT_ID = null;
    select GOODS_ID from DIC_PRICE_LIST where ID = :PRICE_LIST_ID into :G;
    if (G is not null) then
        select first 1 D.HD_ID, D.ID from DIC_FT_PACK_DT D join DIC_FT_PACK P on P.ID = D.HD_ID
         where coalesce(P.IS_ACTIVE, 1) = 1
           and exists(select 1 from DIC_FT_PACK_GOODS PG where PG.HD_ID = D.ID and PG.GOODS_ID = :G)
         order by D.PRICE, D.ID
          into :PACK_ID, :PACK_DT_ID;
    suspend;
end^

set term ; ^
commit;
