/* The hotel's catalogues beside the room fund of 8440: room features and the features of
   each room, the folders of floors, the channel-manager link of room categories, visit
   purposes with their tourist-fee settings and reservation guarantees. The hotel right to
   change a cheque line's base sum joins the other hotel rights. */
create table DIC_FLOOR_GRP (
    ID D_ID not null constraint PK_DIC_FLOOR_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_FLOOR_GRP_PARENT references DIC_FLOOR_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_FLOOR_GRP_ID;
insert into DIC_FLOOR_GRP (ID, PARENT_ID, NAME) values (0, null, 'Поверхи');
commit;
alter table DIC_FLOOR add GRP_ID D_ID default 0 not null;
commit;
update DIC_FLOOR set GRP_ID = 0 where GRP_ID is null;
alter table DIC_FLOOR add constraint FK_DIC_FLOOR_GRP foreign key (GRP_ID) references DIC_FLOOR_GRP (ID) on update cascade;

create table DIC_ROOM_FEAT_GRP (
    ID D_ID not null constraint PK_DIC_ROOM_FEAT_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_ROOM_FEAT_GRP_PARENT references DIC_ROOM_FEAT_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_ROOM_FEAT_GRP_ID;
create table DIC_ROOM_FEAT (
    ID D_ID not null constraint PK_DIC_ROOM_FEAT primary key,
    GRP_ID D_ID default 0 not null constraint FK_DIC_ROOM_FEAT_GRP references DIC_ROOM_FEAT_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_ROOM_FEAT_ID;

/* The features of a room: one row a feature. */
create table DIC_ROOMS_FUND_FEAT (
    ROOM_ID D_ID not null constraint FK_DIC_ROOMS_FUND_FEAT_ROOM references DIC_ROOMS_FUND (ID) on update cascade on delete cascade,
    FEAT_ID D_ID not null constraint FK_DIC_ROOMS_FUND_FEAT_FEAT references DIC_ROOM_FEAT (ID) on update cascade on delete cascade,
    constraint PK_DIC_ROOMS_FUND_FEAT primary key (ROOM_ID, FEAT_ID)
);
create index IDX_DIC_PHOTOMAT_ROOM on DIC_PHOTOMAT (ROOM_ID);

/* A room category that is a room type of the channel manager: its code there and whether
   its sale is open there. */
create table DIC_ROOM_CAT_TL (
    ID D_ID not null constraint PK_DIC_ROOM_CAT_TL primary key
        constraint FK_DIC_ROOM_CAT_TL_CAT references DIC_ROOM_CAT (ID) on update cascade on delete cascade,
    ROOMTYPECODE varchar(100),
    IS_STARTED smallint default 0 not null
);

/* Why a guest comes; IS_TOURIST_FEE 1 when the stay pays the tourist fee, given as a
   percent (TOURIST_TYPE_ID 0) or a sum (1) in TOURSIT_SUM_PERCENT, per person when
   IS_USE_PERSON_CNT is 1. */
create table DIC_VISIT_GRP (
    ID D_ID not null constraint PK_DIC_VISIT_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_VISIT_GRP_PARENT references DIC_VISIT_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_VISIT_GRP_ID;
create table DIC_VISIT (
    ID D_ID not null constraint PK_DIC_VISIT primary key,
    GRP_ID D_ID default 0 not null constraint FK_DIC_VISIT_GRP references DIC_VISIT_GRP (ID) on update cascade,
    NAME D_NAME not null,
    IS_TOURIST_FEE smallint default 0 not null,
    TOURIST_TYPE_ID smallint default 0 not null,
    TOURSIT_SUM_PERCENT numeric(18, 6) default 0,
    IS_USE_PERSON_CNT smallint default 1 not null,
    constraint CHK_DIC_VISIT_TOURIST_TYPE check (TOURIST_TYPE_ID in (0, 1))
);
/* The reservation line editor asks this name. */
alter table DIC_VISIT add TOURIST_FEE computed by (IS_TOURIST_FEE);
create generator GEN_DIC_VISIT_ID;

create table DIC_RESERV_GUARANTS_GRP (
    ID D_ID not null constraint PK_DIC_RESERV_GUARANTS_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_RESERV_GUARANTS_GRP_P references DIC_RESERV_GUARANTS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_RESERV_GUARANTS_GRP_ID;
create table DIC_RESERV_GUARANTS (
    ID D_ID not null constraint PK_DIC_RESERV_GUARANTS primary key,
    GRP_ID D_ID default 0 not null constraint FK_DIC_RESERV_GUARANTS_GRP references DIC_RESERV_GUARANTS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_RESERV_GUARANTS_ID;
commit;

insert into DIC_ROOM_FEAT_GRP (ID, PARENT_ID, NAME) values (0, null, 'Зручності');
insert into DIC_VISIT_GRP (ID, PARENT_ID, NAME) values (0, null, 'Мети візиту');
insert into DIC_RESERV_GUARANTS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Гарантії');
commit;

alter table SEC_HOTEL_PRIVILEGES add CAN_CHANGE_BASE_PRICE smallint default 0;
commit;

/* The stored SQL of the hotel catalogues: the folder tree (root 0 holds everything) and
   the rows of a folder, the whole fund under the root. */
set term ^ ;
create procedure TMP_HT_SQL (FORM_NAME varchar(63), GRP_TABLE varchar(63), ROW_SELECT varchar(2000),
    ROW_FROM varchar(1000), ROW_INSERT varchar(2000), ROW_UPDATE varchar(2000), ROW_TABLE varchar(63), GRP_EXTRA varchar(200))
as
begin
    delete from SYS_SQL where FORM_NAME = :FORM_NAME and QUERY_NAME in ('frTree', 'frMaster');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 1,
        'select ID, PARENT_ID, NAME' || :GRP_EXTRA || ', 0 as IS_FILTER from ' || :GRP_TABLE || ' order by iif(ID = 0, 0, 1), NAME');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 2,
        'insert into ' || :GRP_TABLE || ' (ID, PARENT_ID, NAME' || :GRP_EXTRA || ') values (:ID, coalesce(:PARENT_ID, 0), :NAME'
        || replace(:GRP_EXTRA, ', ', ', :') || ')');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 3,
        'update ' || :GRP_TABLE || ' set PARENT_ID = iif(ID = 0, null, coalesce(:PARENT_ID, 0)), NAME = :NAME'
        || iif(:GRP_EXTRA = '', '', ', ' || trim(leading ', ' from :GRP_EXTRA) || ' = :' || trim(leading ', ' from :GRP_EXTRA))
        || ' where ID = :OLD_ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 4,
        'delete from ' || :GRP_TABLE || ' where ID = :OLD_ID and ID <> 0');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frTree', 5,
        'select ID, PARENT_ID, NAME' || :GRP_EXTRA || ', 0 as IS_FILTER from ' || :GRP_TABLE || ' where ID = :ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frMaster', 1,
        :ROW_SELECT || ' ' || :ROW_FROM || ' where T.GRP_ID = :ID or :ID = 0 order by T.NAME, T.ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frMaster', 2, :ROW_INSERT);
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frMaster', 3, :ROW_UPDATE);
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frMaster', 4,
        'delete from ' || :ROW_TABLE || ' where ID = :OLD_ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:FORM_NAME, 'frMaster', 5,
        :ROW_SELECT || ' ' || :ROW_FROM || ' where T.ID = :ID');
end^
set term ; ^
commit;

execute procedure TMP_HT_SQL('fDIC_ROOMS_FUND', 'DIC_ROOMS_FUND_GRP',
    'select T.ID, T.GRP_ID, T.NAME, T.FLOOR_ID, F.NAME as FLOOR_NAME, T.CATEG_ID, C.NAME as CATEG_NAME, T.PHONE, T.DESCR, T.NN_SORT, T.IS_CLEAN',
    'from DIC_ROOMS_FUND T left join DIC_FLOOR F on F.ID = T.FLOOR_ID left join DIC_ROOM_CAT C on C.ID = T.CATEG_ID',
    'insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID, CATEG_ID, PHONE, DESCR, NN_SORT) values (:ID, coalesce(:GRP_ID, 0), :NAME, :FLOOR_ID, :CATEG_ID, :PHONE, :DESCR, coalesce(:NN_SORT, 0))',
    'update DIC_ROOMS_FUND set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME, FLOOR_ID = :FLOOR_ID, CATEG_ID = :CATEG_ID, PHONE = :PHONE, DESCR = :DESCR, NN_SORT = coalesce(:NN_SORT, 0) where ID = :OLD_ID',
    'DIC_ROOMS_FUND', ', ADDRESS_ID');
execute procedure TMP_HT_SQL('fDIC_FLOOR', 'DIC_FLOOR_GRP',
    'select T.ID, T.GRP_ID, T.NAME, T.FLOOR_, T.SUBDIV_ID, S.NAME as SUBDIV_NAME',
    'from DIC_FLOOR T left join DIC_SUBDIVISION S on S.ID = T.SUBDIV_ID',
    'insert into DIC_FLOOR (ID, GRP_ID, NAME, FLOOR_, SUBDIV_ID) values (:ID, coalesce(:GRP_ID, 0), :NAME, :FLOOR_, :SUBDIV_ID)',
    'update DIC_FLOOR set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME, FLOOR_ = :FLOOR_, SUBDIV_ID = :SUBDIV_ID where ID = :OLD_ID',
    'DIC_FLOOR', '');
execute procedure TMP_HT_SQL('fDIC_ROOM_CAT', 'DIC_ROOM_CAT_GRP',
    'select T.ID, T.GRP_ID, T.NAME, T.MAX_BASE, T.MAX_ADD, T.COLOR, T.CLEAN_INTERVAL, T.IS_OUTSIDE, TL.ROOMTYPECODE, coalesce(TL.IS_STARTED, 0) as IS_STARTED',
    'from DIC_ROOM_CAT T left join DIC_ROOM_CAT_TL TL on TL.ID = T.ID',
    'insert into DIC_ROOM_CAT (ID, GRP_ID, NAME, MAX_BASE, MAX_ADD, COLOR, CLEAN_INTERVAL) values (:ID, coalesce(:GRP_ID, 0), :NAME, coalesce(:MAX_BASE, 1), coalesce(:MAX_ADD, 0), :COLOR, coalesce(:CLEAN_INTERVAL, 0))',
    'update DIC_ROOM_CAT set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME, MAX_BASE = coalesce(:MAX_BASE, 1), MAX_ADD = coalesce(:MAX_ADD, 0), COLOR = :COLOR, CLEAN_INTERVAL = coalesce(:CLEAN_INTERVAL, 0) where ID = :OLD_ID',
    'DIC_ROOM_CAT', '');
execute procedure TMP_HT_SQL('fDIC_ROOM_FEAT', 'DIC_ROOM_FEAT_GRP',
    'select T.ID, T.GRP_ID, T.NAME', 'from DIC_ROOM_FEAT T',
    'insert into DIC_ROOM_FEAT (ID, GRP_ID, NAME) values (:ID, coalesce(:GRP_ID, 0), :NAME)',
    'update DIC_ROOM_FEAT set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME where ID = :OLD_ID',
    'DIC_ROOM_FEAT', '');
execute procedure TMP_HT_SQL('fDIC_VISIT', 'DIC_VISIT_GRP',
    'select T.ID, T.GRP_ID, T.NAME, T.IS_TOURIST_FEE, T.TOURIST_TYPE_ID, T.TOURSIT_SUM_PERCENT, T.IS_USE_PERSON_CNT',
    'from DIC_VISIT T',
    'insert into DIC_VISIT (ID, GRP_ID, NAME, IS_TOURIST_FEE, TOURIST_TYPE_ID, TOURSIT_SUM_PERCENT, IS_USE_PERSON_CNT) values (:ID, coalesce(:GRP_ID, 0), :NAME, coalesce(:IS_TOURIST_FEE, 0), coalesce(:TOURIST_TYPE_ID, 0), coalesce(:TOURSIT_SUM_PERCENT, 0), coalesce(:IS_USE_PERSON_CNT, 1))',
    'update DIC_VISIT set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME, IS_TOURIST_FEE = coalesce(:IS_TOURIST_FEE, 0), TOURIST_TYPE_ID = coalesce(:TOURIST_TYPE_ID, 0), TOURSIT_SUM_PERCENT = coalesce(:TOURSIT_SUM_PERCENT, 0), IS_USE_PERSON_CNT = coalesce(:IS_USE_PERSON_CNT, 1) where ID = :OLD_ID',
    'DIC_VISIT', '');
execute procedure TMP_HT_SQL('fDIC_RESERV_GUARANTS', 'DIC_RESERV_GUARANTS_GRP',
    'select T.ID, T.GRP_ID, T.NAME', 'from DIC_RESERV_GUARANTS T',
    'insert into DIC_RESERV_GUARANTS (ID, GRP_ID, NAME) values (:ID, coalesce(:GRP_ID, 0), :NAME)',
    'update DIC_RESERV_GUARANTS set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME where ID = :OLD_ID',
    'DIC_RESERV_GUARANTS', '');
commit;
drop procedure TMP_HT_SQL;
commit;

/* The photos of a room in its editor. */
delete from SYS_SQL where FORM_NAME = 'fDIC_ROOMS_FUND_EDITOR';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_FUND_EDITOR', 'dbgPhotoMat', 1,
'select ID, ROOM_ID, DATE_, DESCR, PHOTO from DIC_PHOTOMAT where ROOM_ID = :ROOM_ID order by DATE_, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_FUND_EDITOR', 'dbgPhotoMat', 2,
'insert into DIC_PHOTOMAT (ID, ROOM_ID, DATE_, DESCR, PHOTO) values (:ID, :ROOM_ID, :DATE_, :DESCR, :PHOTO)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_FUND_EDITOR', 'dbgPhotoMat', 3,
'update DIC_PHOTOMAT set DATE_ = :DATE_, DESCR = :DESCR, PHOTO = :PHOTO where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_FUND_EDITOR', 'dbgPhotoMat', 4,
'delete from DIC_PHOTOMAT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_FUND_EDITOR', 'dbgPhotoMat', 5,
'select ID, ROOM_ID, DATE_, DESCR, PHOTO from DIC_PHOTOMAT where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ROOMS_FUND_EDITOR', 'dbgFeat', 1,
'select F.ID, F.NAME from DIC_ROOMS_FUND_FEAT RF join DIC_ROOM_FEAT F on F.ID = RF.FEAT_ID where RF.ROOM_ID = :ID order by F.NAME, F.ID');
commit;
