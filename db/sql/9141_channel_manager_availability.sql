/* The availability queue of the channel manager: the nights of a room category of the
   channel manager whose free rooms changed and are still to be sent. Filled by the
   triggers of the accommodation below; TRAVEL_LINE_GET_ALL_AVAILABLES2 turns it into one
   row per category and night with the rooms still free that night. */
create table JOR_HT_RESERVATION_TL_LOG2 (
    ID D_ID not null constraint PK_JOR_HT_RESERV_TL_LOG2 primary key,
    CATEG_ID D_ID not null,
    DATE_FROM date not null,
    DATE_TO date not null,
    constraint CHK_JOR_HT_RESERV_TL_LOG2_DATES check (DATE_TO >= DATE_FROM)
);
create generator GEN_JOR_HT_RESERV_TL_LOG2_ID;

set term ^ ;
create trigger JOR_HT_RESERV_TL_LOG2_BI for JOR_HT_RESERVATION_TL_LOG2
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_HT_RESERV_TL_LOG2_ID, 1);
end^

/* Queues the nights of a stay in a room whose category the channel manager sells: the
   night of a day is taken when the stay begins on or before it and ends after it. */
create procedure TRAVEL_LINE_QUEUE_ROOM_NIGHTS (ROOM_ID bigint, DATE_START timestamp, DATE_STOP timestamp)
as
declare variable C bigint;
declare variable D1 date;
declare variable D2 date;
begin
    if (ROOM_ID is null or DATE_START is null or DATE_STOP is null) then
        exit;
    select r.CATEG_ID from DIC_ROOMS_FUND r
      join DIC_ROOM_CAT_TL t on t.ID = r.CATEG_ID
     where r.ID = :ROOM_ID and coalesce(t.ROOMTYPECODE, '') <> ''
      into :C;
    if (C is null) then
        exit;
    D1 = cast(DATE_START as date);
    D2 = cast(DATE_STOP as date) - 1;
    if (D2 < D1) then
        D2 = D1;
    insert into JOR_HT_RESERVATION_TL_LOG2 (CATEG_ID, DATE_FROM, DATE_TO) values (:C, :D1, :D2);
end^

create trigger JOR_HT_ACCOM_TL_AIUD for JOR_HT_ACCOM
active after insert or update or delete position 90
as
begin
    if (deleting or (updating and (old.ROOM_ID <> new.ROOM_ID or old.DATE_START <> new.DATE_START
                                   or old.DATE_STOP <> new.DATE_STOP))) then
        execute procedure TRAVEL_LINE_QUEUE_ROOM_NIGHTS(old.ROOM_ID, old.DATE_START, old.DATE_STOP);
    if (inserting or (updating and (old.ROOM_ID <> new.ROOM_ID or old.DATE_START <> new.DATE_START
                                    or old.DATE_STOP <> new.DATE_STOP))) then
        execute procedure TRAVEL_LINE_QUEUE_ROOM_NIGHTS(new.ROOM_ID, new.DATE_START, new.DATE_STOP);
end^

/* One row per queued category and night, each with the rooms of the category free that
   night (BOOKINGLIMIT) and the largest queue id read (MAX_ID, the same on every row), so
   the sender deletes exactly what it read. The queue is shared by every workstation;
   WS_ID names the one that sends. */
create procedure TRAVEL_LINE_GET_ALL_AVAILABLES2 (WS_ID bigint)
returns (MAX_ID bigint, CATEG_ID bigint, ROOMTYPECODE varchar(100), DATE_FROM date, DATE_TO date,
         BOOKINGLIMIT integer)
as
declare variable D date;
declare variable D1 date;
declare variable D2 date;
declare variable ROOMS integer;
declare variable TAKEN integer;
begin
    select max(ID) from JOR_HT_RESERVATION_TL_LOG2 into :MAX_ID;
    if (MAX_ID is null) then
        exit;
    for select l.CATEG_ID, t.ROOMTYPECODE, min(l.DATE_FROM), max(l.DATE_TO)
          from JOR_HT_RESERVATION_TL_LOG2 l
          join DIC_ROOM_CAT_TL t on t.ID = l.CATEG_ID
         where l.ID <= :MAX_ID and coalesce(t.ROOMTYPECODE, '') <> ''
         group by l.CATEG_ID, t.ROOMTYPECODE
          into :CATEG_ID, :ROOMTYPECODE, :D1, :D2
    do
    begin
        select count(*) from DIC_ROOMS_FUND where CATEG_ID = :CATEG_ID into :ROOMS;
        D = D1;
        while (D <= D2) do
        begin
            if (exists(select 1 from JOR_HT_RESERVATION_TL_LOG2 l
                        where l.ID <= :MAX_ID and l.CATEG_ID = :CATEG_ID and :D between l.DATE_FROM and l.DATE_TO)) then
            begin
                select count(distinct a.ROOM_ID) from JOR_HT_ACCOM a
                  join DIC_ROOMS_FUND r on r.ID = a.ROOM_ID
                 where r.CATEG_ID = :CATEG_ID and cast(a.DATE_START as date) <= :D
                   and (cast(a.DATE_STOP as date) > :D
                        or (cast(a.DATE_STOP as date) = :D and cast(a.DATE_START as date) = :D))
                  into :TAKEN;
                BOOKINGLIMIT = iif(ROOMS - TAKEN < 0, 0, ROOMS - TAKEN);
                DATE_FROM = D;
                DATE_TO = D;
                suspend;
            end
            D = D + 1;
        end
    end
end^
set term ; ^
