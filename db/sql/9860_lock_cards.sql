/* The door-lock cards: the lock numbers of rooms, floors and zones (groups of the room
   fund), the log of every card written and the audit trail an audit card brings from a
   lock. */
/* The rooms' lock numbers (CFG_OMNITEC_ROOMS) are the door-lock link's table. */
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

execute procedure LNG_MESSAGE_SET('cantcreatecard', 'Не вдалося записати картку', 'The card could not be written');
execute procedure LNG_MESSAGE_SET('succreatecard', 'Картку записано', 'The card is written');
execute procedure LNG_MESSAGE_SET('wrninpcilent', 'Вкажіть клієнта', 'Choose the client');
execute procedure LNG_MESSAGE_SET('omninotselempl', 'Вкажіть працівника, який отримає картку',
    'Choose the employee who gets the card');
execute procedure LNG_MESSAGE_SET('hotelctrlonlyaccom', 'Картку можна записати лише заселеному гостю',
    'A card is written only for a guest who has checked in');
execute procedure LNG_MESSAGE_SET('writehotelcontrolcard', 'Записати картку номера?', 'Write the room card?');
execute procedure LNG_MESSAGE_SET('confirmoverwritetmpuid', 'Гість уже має тимчасову картку. Замінити?',
    'The guest already has a temporary card. Replace it?');
execute procedure LNG_MESSAGE_SET('confdelothersametmpuid', 'Ця картка належить іншому клієнту. Забрати її в нього?',
    'This card belongs to another client. Take it from him?');
execute procedure LNG_MESSAGE_SET('confdeltmpuid', 'Видалити тимчасову картку гостя?',
    'Delete the guest''s temporary card?');
execute procedure LNG_MESSAGE_SET('uid_tempconfirm', 'Ця картка належить іншому клієнту. Передати її цьому?',
    'This card belongs to another client. Give it to this one?');
execute procedure LNG_MESSAGE_SET('tempuidadded', 'Тимчасову картку додано', 'The temporary card is added');
execute procedure LNG_MESSAGE_SET('tempuiddeleted', 'Тимчасову картку видалено', 'The temporary card is deleted');
commit;
/* The cards of the log that FILTER_ selects. The filter is the reservation editor's: only
   the column names CLIENT_ID, ROOM_ID, DATE_FROM and DATE_TO, "and", "in", numbers, dates in
   quotes and the signs of comparison; any other text selects nothing. */
set term ^ ;
create procedure Z$CFG_OMNITEC_LOG_S (FILTER_ varchar(4000))
returns (ID bigint, DATE_ timestamp, TYPE_CARD smallint, CLIENT varchar(250), ROOM varchar(250), DATE_FROM timestamp,
    DATE_TO timestamp, CARD_CODE integer, CLIENT_ID bigint, ROOM_ID bigint)
as
declare variable REST varchar(4000);
begin
    REST = upper(coalesce(FILTER_, ''));
    REST = replace(REST, 'CLIENT_ID', '');
    REST = replace(REST, 'ROOM_ID', '');
    REST = replace(REST, 'DATE_FROM', '');
    REST = replace(REST, 'DATE_TO', '');
    REST = replace(REST, ' AND ', ' ');
    REST = replace(REST, ' IN ', ' ');
    if (trim(coalesce(FILTER_, '')) = '' or REST not similar to '[-0-9 ,()''<>=:.]*') then
        exit;
    for execute statement
        'select L.ID, L.DATE_, L.TYPE_CARD, C.CODE_NAME, R.NAME, L.DATE_FROM, L.DATE_TO, L.CARD_CODE, L.CLIENT_ID, '
        || 'L.ROOM_ID from CFG_OMNITEC_LOG L left join DIC_CLIENT C on C.ID = L.CLIENT_ID '
        || 'left join DIC_ROOMS_FUND R on R.ID = L.ROOM_ID where ' || replace(replace(replace(replace(FILTER_,
           'CLIENT_ID', 'L.CLIENT_ID'), 'ROOM_ID', 'L.ROOM_ID'), 'DATE_FROM', 'L.DATE_FROM'), 'DATE_TO', 'L.DATE_TO')
        || ' order by L.DATE_ desc, L.ID desc'
        into :ID, :DATE_, :TYPE_CARD, :CLIENT, :ROOM, :DATE_FROM, :DATE_TO, :CARD_CODE, :CLIENT_ID, :ROOM_ID do
        suspend;
end^
set term ; ^
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 1,
'select * from Z$CFG_OMNITEC_LOG_S(:FILTER_)');
commit;
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'DATE_', 'Записано', 'Written');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'TYPE_CARD', 'Вид картки',
    'Card kind');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'CLIENT', 'Гість', 'Guest');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'ROOM', 'Номер', 'Room');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'DATE_FROM', 'Діє з',
    'Valid from');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'DATE_TO', 'Діє до', 'Valid to');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'CARD_CODE', 'Код картки',
    'Card code');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'CLIENT_ID', 'Код гостя',
    'Guest id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCardLog', 'ROOM_ID', 'Код номера',
    'Room id');
commit;
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'tsCards', 'Картки') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'tsCards', 'Cards') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'bbCreateUserCard', 'Записати картку номера') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'bbCreateUserCard', 'Write a room card') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;

/* The lock numbers are the lock system's settings: a working session sets them only with
   the hotel right CAN_SET_OMNITEC_OPTION (administrators, the owner accounts and
   replication pass). Taking a number away with its room or floor stays free. */
set term ^ ;
create procedure SYS_DEMAND_OMNITEC_OPTION
as
declare variable A smallint;
declare variable U bigint;
begin
    if (current_role = 'R_REPL') then
        exit;
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) = 1) then
        exit;
    select USER_ID from SYS_SESSION_USER into :U;
    if (not exists(select 1 from SEC_MEMBERSHIP M join SEC_HOTEL_PRIVILEGES P on P.GROUP_ID = M.GROUP_ID
                    where M.USER_ID = :U and P.CAN_SET_OMNITEC_OPTION = 1)) then
        exception RAISE$ERROR 'nograntsforprocedure[% CAN_SET_OMNITEC_OPTION%]';
end^
create trigger CFG_OMNITEC_ROOMS_GUARD for CFG_OMNITEC_ROOMS active before insert or update position 10
as
begin
    execute procedure SYS_DEMAND_OMNITEC_OPTION;
end^
create trigger CFG_OMNITEC_FLOORS_GUARD for CFG_OMNITEC_FLOORS active before insert or update position 10
as
begin
    execute procedure SYS_DEMAND_OMNITEC_OPTION;
end^
create trigger CFG_OMNITEC_ZONES_GUARD for CFG_OMNITEC_ZONES active before insert or update position 10
as
begin
    execute procedure SYS_DEMAND_OMNITEC_OPTION;
end^
set term ; ^
commit;
