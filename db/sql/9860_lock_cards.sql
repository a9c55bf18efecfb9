/* The door-lock cards: the lock numbers of rooms, floors and zones (groups of the room
   fund), the log of every card written and the audit trail an audit card brings from a
   lock. */
create table CFG_OMNITEC_ROOMS (
    ROOM_ID D_ID not null constraint PK_CFG_OMNITEC_ROOMS primary key
        constraint FK_CFG_OMNITEC_ROOMS_ROOM references DIC_ROOMS_FUND (ID) on update cascade on delete cascade,
    ROOM_NUM smallint default 0 not null
);
create table CFG_OMNITEC_FLOORS (
    FLOOR_ID D_ID not null constraint PK_CFG_OMNITEC_FLOORS primary key
        constraint FK_CFG_OMNITEC_FLOORS_FLOOR references DIC_FLOOR (ID) on update cascade on delete cascade,
    FLOOR_NUM smallint default 0 not null
);
create table CFG_OMNITEC_ZONES (
    ZONE_ID D_ID not null constraint PK_CFG_OMNITEC_ZONES primary key
        constraint FK_CFG_OMNITEC_ZONES_GRP references DIC_ROOMS_FUND_GRP (ID) on update cascade on delete cascade,
    ZONE_NUM smallint default 0 not null
);
/* TYPE_CARD: 0 installation, 1 guest, 2 meeting room, 3 master, 4 service, 8 time,
   24 initialization. */
create table CFG_OMNITEC_LOG (
    ID D_ID not null constraint PK_CFG_OMNITEC_LOG primary key,
    DATE_ timestamp not null,
    USER_ID D_ID,
    WS_ID D_ID,
    FROM_EMPL_ID D_ID,
    TO_EMPL_ID D_ID,
    CLIENT_ID D_ID,
    TYPE_CARD smallint not null,
    CARD_CODE integer,
    DATE_FROM timestamp,
    DATE_TO timestamp,
    ROOM_ID D_ID,
    FLOOR_ID D_ID,
    ZONE_ID D_ID,
    DESCR varchar(1000)
);
create index IDX_CFG_OMNITEC_LOG_CLIENT on CFG_OMNITEC_LOG (CLIENT_ID, ROOM_ID);
create generator GEN_CFG_OMNITEC_LOG_ID;
/* The lock's own numbers of room, floor and zone. */
create table LOG_OMNITEC_AUDIT (
    ID D_ID not null constraint PK_LOG_OMNITEC_AUDIT primary key,
    ZONE_ID integer,
    FLOOR_ID integer,
    ROOM_ID integer,
    LOCK_DATETIME timestamp,
    OPEN_CNT integer,
    CARD_NAME varchar(100),
    USER_CODE varchar(50),
    USER_NAME varchar(250),
    ERROR_CODE integer,
    ERROR_TEXT varchar(250),
    OPEN_DATETIME timestamp
);
create index IDX_LOG_OMNITEC_AUDIT_LOCK on LOG_OMNITEC_AUDIT (ROOM_ID, FLOOR_ID, ZONE_ID);
create generator GEN_LOG_OMNITEC_AUDIT_ID;
commit;

set term ^ ;
create trigger LOG_OMNITEC_AUDIT_BI for LOG_OMNITEC_AUDIT active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_LOG_OMNITEC_AUDIT_ID, 1);
end^

/* The lock numbers of a room and of its floor and zone (its group of the room fund). */
create procedure GET_ROOM_LOCATION (ROOM_ID bigint)
returns (ROOM_NUM smallint, FLOOR_ID bigint, FLOOR_NUM smallint, ZONE_ID bigint, ZONE_NUM smallint)
as
begin
    for select coalesce(R.ROOM_NUM, 0), F.ID, coalesce(FL.FLOOR_NUM, 0), G.ID, coalesce(Z.ZONE_NUM, 0)
          from DIC_ROOMS_FUND RF
          left join CFG_OMNITEC_ROOMS R on R.ROOM_ID = RF.ID
          left join DIC_FLOOR F on F.ID = RF.FLOOR_ID
          left join CFG_OMNITEC_FLOORS FL on FL.FLOOR_ID = F.ID
          left join DIC_ROOMS_FUND_GRP G on G.ID = RF.GRP_ID
          left join CFG_OMNITEC_ZONES Z on Z.ZONE_ID = G.ID
         where RF.ID = :ROOM_ID
          into :ROOM_NUM, :FLOOR_ID, :FLOOR_NUM, :ZONE_ID, :ZONE_NUM do
        suspend;
end^

create procedure Z$CFG_OMNITEC_LOG_I (DATE_ timestamp, USER_ID bigint, WS_ID bigint, FROM_EMPL_ID bigint,
    TO_EMPL_ID bigint, CLIENT_ID bigint, TYPE_CARD smallint, CARD_CODE integer, DATE_FROM timestamp,
    DATE_TO timestamp, ROOM_ID bigint, FLOOR_ID bigint, ZONE_ID bigint, DESCR varchar(1000))
as
begin
    insert into CFG_OMNITEC_LOG (ID, DATE_, USER_ID, WS_ID, FROM_EMPL_ID, TO_EMPL_ID, CLIENT_ID, TYPE_CARD, CARD_CODE,
                                 DATE_FROM, DATE_TO, ROOM_ID, FLOOR_ID, ZONE_ID, DESCR)
        values (gen_id(GEN_CFG_OMNITEC_LOG_ID, 1), coalesce(:DATE_, current_timestamp), :USER_ID, :WS_ID,
                :FROM_EMPL_ID, :TO_EMPL_ID, :CLIENT_ID, :TYPE_CARD, :CARD_CODE, :DATE_FROM, :DATE_TO, :ROOM_ID,
                :FLOOR_ID, :ZONE_ID, :DESCR);
end^
set term ; ^
commit;

set term ^ ;
create procedure TMP_LOCK_CARD_MSG (KEY_ varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :KEY_, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :KEY_, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
execute procedure TMP_LOCK_CARD_MSG('cantcreatecard', 'Не вдалося записати картку', 'The card could not be written');
execute procedure TMP_LOCK_CARD_MSG('succreatecard', 'Картку записано', 'The card is written');
execute procedure TMP_LOCK_CARD_MSG('wrninpcilent', 'Вкажіть клієнта', 'Choose the client');
execute procedure TMP_LOCK_CARD_MSG('omninotselempl', 'Вкажіть працівника, який отримає картку', 'Choose the employee who gets the card');
execute procedure TMP_LOCK_CARD_MSG('hotelctrlonlyaccom', 'Картку можна записати лише заселеному гостю', 'A card is written only for a guest who has checked in');
execute procedure TMP_LOCK_CARD_MSG('writehotelcontrolcard', 'Записати картку номера?', 'Write the room card?');
execute procedure TMP_LOCK_CARD_MSG('confirmoverwritetmpuid', 'Гість уже має тимчасову картку. Замінити?', 'The guest already has a temporary card. Replace it?');
execute procedure TMP_LOCK_CARD_MSG('confdelothersametmpuid', 'Ця картка належить іншому клієнту. Забрати її в нього?', 'This card belongs to another client. Take it from him?');
execute procedure TMP_LOCK_CARD_MSG('confdeltmpuid', 'Видалити тимчасову картку гостя?', 'Delete the guest''s temporary card?');
execute procedure TMP_LOCK_CARD_MSG('uid_tempconfirm', 'Ця картка належить іншому клієнту. Передати її цьому?', 'This card belongs to another client. Give it to this one?');
execute procedure TMP_LOCK_CARD_MSG('tempuidadded', 'Тимчасову картку додано', 'The temporary card is added');
execute procedure TMP_LOCK_CARD_MSG('tempuiddeleted', 'Тимчасову картку видалено', 'The temporary card is deleted');
commit;
drop procedure TMP_LOCK_CARD_MSG;
commit;
