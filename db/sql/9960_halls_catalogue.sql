/* The places of a hall, the bookable units inside it (lanes, courts, tables ...), and the
   stored statements and texts of the halls catalogue and its editor. */
create table DIC_ROOMS_PLACES (
    ID D_ID not null constraint PK_DIC_ROOMS_PLACES primary key,
    ROOM_ID D_ID not null
        constraint FK_DIC_ROOMS_PLACES_ROOM references DIC_ROOMS (ID) on update cascade on delete cascade,
    NAME D_NAME not null,
    COLOR integer default 16777215
);
create index IDX_DIC_ROOMS_PLACES_ROOM on DIC_ROOMS_PLACES (ROOM_ID);
create generator GEN_DIC_ROOMS_PLACES_ID;
commit;

delete from SYS_SQL where FORM_NAME in ('fDIC_ROOMS', 'fDIC_ROOMS_EDITOR');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_ROOMS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frTree', 2,
'insert into DIC_ROOMS_GRP (ID, PARENT_ID, NAME) values (:ID, coalesce(:PARENT_ID, 0), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frTree', 3,
'update DIC_ROOMS_GRP set PARENT_ID = iif(ID = 0, null, coalesce(:PARENT_ID, 0)), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frTree', 4,
'delete from DIC_ROOMS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_ROOMS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frMaster', 1,
'select T.ID, T.GRP_ID, T.NAME, T.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, T.COLOR, T.WORK_TIME_FROM, T.WORK_TIME_TO
from DIC_ROOMS T left join DIC_SUBDIVISION S on S.ID = T.SUBDIVISION_ID where T.GRP_ID = :ID or :ID = 0 order by T.NAME, T.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frMaster', 2,
'insert into DIC_ROOMS (ID, GRP_ID, NAME, SUBDIVISION_ID, COLOR, WORK_TIME_FROM, WORK_TIME_TO)
values (:ID, coalesce(:GRP_ID, 0), :NAME, :SUBDIVISION_ID, coalesce(:COLOR, 16777215), :WORK_TIME_FROM, :WORK_TIME_TO)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frMaster', 3,
'update DIC_ROOMS set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME, SUBDIVISION_ID = :SUBDIVISION_ID, COLOR = :COLOR,
WORK_TIME_FROM = :WORK_TIME_FROM, WORK_TIME_TO = :WORK_TIME_TO where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frMaster', 4,
'delete from DIC_ROOMS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS', 'frMaster', 5,
'select T.ID, T.GRP_ID, T.NAME, T.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, T.COLOR, T.WORK_TIME_FROM, T.WORK_TIME_TO
from DIC_ROOMS T left join DIC_SUBDIVISION S on S.ID = T.SUBDIVISION_ID where T.ID = :ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frPlaces', 1,
'select ID, ROOM_ID, NAME, COLOR from DIC_ROOMS_PLACES where ROOM_ID = :ROOM_ID order by NAME, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frPlaces', 2,
'insert into DIC_ROOMS_PLACES (ID, ROOM_ID, NAME, COLOR) values (:ID, :ROOM_ID, :NAME, coalesce(:COLOR, 16777215))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frPlaces', 3,
'update DIC_ROOMS_PLACES set NAME = :NAME, COLOR = :COLOR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frPlaces', 4,
'delete from DIC_ROOMS_PLACES where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frPlaces', 5,
'select ID, ROOM_ID, NAME, COLOR from DIC_ROOMS_PLACES where ID = :ID');
commit;

execute procedure LNG_TEXT_SET('fDIC_ROOMS', 'fDIC_ROOMS', 'Приміщення і місця', 'Rooms and places');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_EDITOR', 'fDIC_ROOMS_EDITOR', 'Приміщення', 'Room');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_EDITOR', 'lSUBDIVISION', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_EDITOR', 'lCOLOR', 'Колір', 'Colour');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_EDITOR', 'lWORK_TIME_FROM', 'Працює з', 'Opens at');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_EDITOR', 'lWORK_TIME_TO', 'Працює до', 'Closes at');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_PLACES_EDITOR', 'fDIC_ROOMS_PLACES_EDITOR', 'Місце', 'Place');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_PLACES_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_PLACES_EDITOR', 'lCOLOR', 'Колір', 'Colour');

execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS', 'frMaster', 'ID', 'Код', 'Code');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS', 'frMaster', 'GRP_ID', 'Група', 'Group');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS', 'frMaster', 'SUBDIVISION_ID', 'Код підрозділу', 'Subdivision code');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS', 'frMaster', 'SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS', 'frMaster', 'COLOR', 'Колір', 'Colour');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS', 'frMaster', 'WORK_TIME_FROM', 'Працює з', 'Opens at');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS', 'frMaster', 'WORK_TIME_TO', 'Працює до', 'Closes at');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS', 'frTree', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS_EDITOR', 'frPlaces', 'ID', 'Код', 'Code');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS_EDITOR', 'frPlaces', 'ROOM_ID', 'Приміщення', 'Room');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS_EDITOR', 'frPlaces', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ROOMS_EDITOR', 'frPlaces', 'COLOR', 'Колір', 'Colour');
commit;
/* The services sold in a hall (price-list rows), and the name of a price-list row, that of
   its goods. */
create table DIC_ROOMS_GOODS (
    ROOMS_ID D_ID not null
        constraint FK_DIC_ROOMS_GOODS_ROOM references DIC_ROOMS (ID) on update cascade on delete cascade,
    PRICE_LIST_ID D_ID not null
        constraint FK_DIC_ROOMS_GOODS_PL references DIC_PRICE_LIST (ID) on update cascade on delete cascade,
    constraint PK_DIC_ROOMS_GOODS primary key (ROOMS_ID, PRICE_LIST_ID)
);
create view V_PRICE_LIST_GOODS_NAME (ID, GOODS_NAME) as
    select PL.ID, (select G.NAME from DIC_GOODS G where G.ID = PL.GOODS_ID) from DIC_PRICE_LIST PL;
commit;
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_ROOMS_EDITOR', 'tsPlaces', 'Місця') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_ROOMS_EDITOR', 'tsPlaces', 'Places') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_ROOMS_EDITOR', 'tsGoods', 'Послуги') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_ROOMS_EDITOR', 'tsGoods', 'Services') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_ROOMS_EDITOR', 'frGoods', 'PRICE_LIST_ID', 'Код послуги') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_ROOMS_EDITOR', 'frGoods', 'PRICE_LIST_ID', 'Service code') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_ROOMS_EDITOR', 'frGoods', 'GOODS_NAME', 'Послуга') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_ROOMS_EDITOR', 'frGoods', 'GOODS_NAME', 'Service') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_ROOMS_EDITOR', 'frGoods', 'ROOMS_ID', 'Приміщення') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_ROOMS_EDITOR', 'frGoods', 'ROOMS_ID', 'Room') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;

/* The turnstiles of the access-control service that lead into a hall. */
create table DIC_ROOMS_TOURNIQUET (
    ID D_ID not null constraint PK_DIC_ROOMS_TOURNIQUET primary key,
    HD_ID D_ID not null
        constraint FK_DIC_ROOMS_TOURNIQUET_ROOM references DIC_ROOMS (ID) on update cascade on delete cascade,
    UID varchar(100) not null
);
create index IDX_DIC_ROOMS_TOURNIQUET_HD on DIC_ROOMS_TOURNIQUET (HD_ID);
create generator GEN_DIC_ROOMS_TOURNIQUET_ID;
commit;
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frTourniquet', 1,
'select ID, HD_ID, UID from DIC_ROOMS_TOURNIQUET where HD_ID = :HD_ID order by UID, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frTourniquet', 2,
'insert into DIC_ROOMS_TOURNIQUET (ID, HD_ID, UID) values (:ID, :HD_ID, :UID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frTourniquet', 3,
'update DIC_ROOMS_TOURNIQUET set UID = :UID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frTourniquet', 4,
'delete from DIC_ROOMS_TOURNIQUET where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_EDITOR', 'frTourniquet', 5,
'select ID, HD_ID, UID from DIC_ROOMS_TOURNIQUET where ID = :ID');
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_ROOMS_EDITOR', 'tsTourniquet', 'Турнікети') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_ROOMS_EDITOR', 'tsTourniquet', 'Turnstiles') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_ROOMS_TOURNIUQET_EDITOR', 'fDIC_ROOMS_TOURNIUQET_EDITOR', 'Турнікет') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_ROOMS_TOURNIUQET_EDITOR', 'fDIC_ROOMS_TOURNIUQET_EDITOR', 'Turnstile') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_ROOMS_TOURNIUQET_EDITOR', 'lUID', 'Назва') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_ROOMS_TOURNIUQET_EDITOR', 'lUID', 'Name') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_ROOMS_EDITOR', 'frTourniquet', 'ID', 'Код') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_ROOMS_EDITOR', 'frTourniquet', 'ID', 'Code') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_ROOMS_EDITOR', 'frTourniquet', 'HD_ID', 'Приміщення') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_ROOMS_EDITOR', 'frTourniquet', 'HD_ID', 'Room') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_ROOMS_EDITOR', 'frTourniquet', 'UID', 'Назва') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_ROOMS_EDITOR', 'frTourniquet', 'UID', 'Name') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
