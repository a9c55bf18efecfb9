/* The kinds of the rooms' cleaning: for which category or room a kind holds, when it is
   due (0 periodically during a stay every INTERVAL days, 1 at check-in, 2 at check-out,
   3 only by hand) and the goods one cleaning consumes (WRITE_OFF_TYPE_ID 0 the count per
   cleaning, 1 per person). And the day's cleaning document the desk makes from the room
   chessboard. */
alter table DIC_CLEANING add constraint FK_DIC_CLEANING_CATEG foreign key (CATEG_ID) references DIC_ROOM_CAT (ID)
    on update cascade on delete set null;
alter table DIC_CLEANING add constraint FK_DIC_CLEANING_ROOM foreign key (ROOM_ID) references DIC_ROOMS_FUND (ID)
    on update cascade on delete set null;
alter table DIC_CLEANING add constraint CHK_DIC_CLEANING_INTERVAL check (INTERVAL is null or INTERVAL between 0 and 300);
alter table DIC_CLEANING add constraint CHK_DIC_CLEANING_TYPE check (INTERVAL_TYPE_ID is null or INTERVAL_TYPE_ID between 0 and 3);
commit;

create table DIC_CLEANING_DT (
    ID D_ID not null constraint PK_DIC_CLEANING_DT primary key,
    HD_ID D_ID not null constraint FK_DIC_CLEANING_DT_HD references DIC_CLEANING (ID) on update cascade on delete cascade,
    GOODS_ID D_ID not null constraint FK_DIC_CLEANING_DT_GOODS references DIC_GOODS (ID) on update cascade,
    UNIT_ID D_ID constraint FK_DIC_CLEANING_DT_UNIT references DIC_UNIT (ID) on update cascade,
    CNT numeric(18, 6) default 1 not null,
    WRITE_OFF_TYPE_ID smallint default 0 not null,
    constraint CHK_DIC_CLEANING_DT_CNT check (CNT between 0 and 1000000000000),
    constraint CHK_DIC_CLEANING_DT_TYPE check (WRITE_OFF_TYPE_ID in (0, 1))
);
create generator GEN_DIC_CLEANING_DT_ID;
create index IDX_DIC_CLEANING_DT_HD on DIC_CLEANING_DT (HD_ID);
commit;

set term ^ ;
/* The day's cleaning document of the session's workstation: the workstation's next number,
   the employee given, and a line for every room marked to be cleaned, with the cleaning kind
   due for it today (HT_ROOM_CLEANING_KIND). A room no kind fits gets a line without a kind. */
create procedure CHESS_CREATE_CLEANING (WS_ID bigint, EMPLOYEE_ID bigint)
returns (ID bigint)
as
declare variable USER_ID bigint;
declare variable NUM varchar(40);
declare variable ROOM bigint;
declare variable KIND bigint;
begin
    select USER_ID from SYS_SESSIONS where ID = current_connection into :USER_ID;
    select NUMBER from GET_NUMBER(coalesce(:USER_ID, 0), coalesce(:WS_ID, 0), 'JOR_CLEANING') into :NUM;
    ID = gen_id(GEN_JOR_CLEANING_ID, 1);
    insert into JOR_CLEANING (ID, GRP_ID, DATE_TIME, NUM, EMPLOYEE_ID, DOC_STATE)
        values (:ID, 0, current_timestamp, :NUM, (select ID from DIC_EMPLOYEE where ID = :EMPLOYEE_ID), 0);
    for select R.ID from DIC_ROOMS_FUND R where R.IS_CLEAN = 0 order by R.NN_SORT, R.NAME, R.ID
        into :ROOM do
    begin
        KIND = null;
        select KIND_ID from HT_ROOM_CLEANING_KIND(:ROOM, current_date) into :KIND;
        insert into JOR_CLEANING_DT (ID, HD_ID, ROOM_ID, CLEANING_ID)
            values (gen_id(GEN_JOR_CLEANING_DT_ID, 1), :ID, :ROOM, :KIND);
    end
    suspend;
end^

set term ; ^
commit;

/* The catalogue's statements: the folders, the kinds of a folder (all of them at the top
   folder) and the goods of a kind. */
delete from SYS_SQL where FORM_NAME = 'fDIC_CLEANING';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_CLEANING_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frTree', 2,
'insert into DIC_CLEANING_GRP (ID, PARENT_ID, NAME) values (:ID, coalesce(nullif(:PARENT_ID, -1), 0), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frTree', 3,
'update DIC_CLEANING_GRP set PARENT_ID = iif(ID = 0, null, coalesce(nullif(:PARENT_ID, -1), 0)), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frTree', 4,
'delete from DIC_CLEANING_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_CLEANING_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frMaster', 1,
'select C.ID, C.GRP_ID, C.NAME, C.CATEG_ID, K.NAME as CATEG_NAME, C.ROOM_ID, R.NAME as ROOM_NAME, C.INTERVAL_TYPE_ID, cast(C.INTERVAL_TYPE_ID as varchar(24)) as INTERVAL_TYPE, C.INTERVAL, C.IS_ACTIVE from DIC_CLEANING C left join DIC_ROOM_CAT K on K.ID = C.CATEG_ID left join DIC_ROOMS_FUND R on R.ID = C.ROOM_ID where coalesce(C.GRP_ID, 0) = :ID or :ID = 0 order by C.NAME, C.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frMaster', 5,
'select C.ID, C.GRP_ID, C.NAME, C.CATEG_ID, K.NAME as CATEG_NAME, C.ROOM_ID, R.NAME as ROOM_NAME, C.INTERVAL_TYPE_ID, cast(C.INTERVAL_TYPE_ID as varchar(24)) as INTERVAL_TYPE, C.INTERVAL, C.IS_ACTIVE from DIC_CLEANING C left join DIC_ROOM_CAT K on K.ID = C.CATEG_ID left join DIC_ROOMS_FUND R on R.ID = C.ROOM_ID where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frMaster', 2,
'insert into DIC_CLEANING (ID, GRP_ID, NAME, CATEG_ID, ROOM_ID, INTERVAL_TYPE_ID, INTERVAL, IS_ACTIVE) values (:ID, coalesce(:GRP_ID, 0), :NAME, :CATEG_ID, :ROOM_ID, coalesce(:INTERVAL_TYPE_ID, 0), iif(coalesce(:INTERVAL_TYPE_ID, 0) = 0, coalesce(:INTERVAL, 0), 0), coalesce(:IS_ACTIVE, 1))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frMaster', 3,
'update DIC_CLEANING set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME, CATEG_ID = :CATEG_ID, ROOM_ID = :ROOM_ID, INTERVAL_TYPE_ID = coalesce(:INTERVAL_TYPE_ID, 0), INTERVAL = iif(coalesce(:INTERVAL_TYPE_ID, 0) = 0, coalesce(:INTERVAL, 0), 0), IS_ACTIVE = coalesce(:IS_ACTIVE, 1) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frMaster', 4,
'delete from DIC_CLEANING where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.WRITE_OFF_TYPE_ID, cast(D.WRITE_OFF_TYPE_ID as varchar(16)) as WRITE_OFF_TYPE from DIC_CLEANING_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.HD_ID = :ID order by G.NAME, D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, D.WRITE_OFF_TYPE_ID, cast(D.WRITE_OFF_TYPE_ID as varchar(16)) as WRITE_OFF_TYPE from DIC_CLEANING_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frDetail', 2,
'insert into DIC_CLEANING_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, WRITE_OFF_TYPE_ID) values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, coalesce(cast(:CNT as numeric(18, 6)), 1), coalesce(:WRITE_OFF_TYPE_ID, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frDetail', 3,
'update DIC_CLEANING_DT set GOODS_ID = :GOODS_ID, UNIT_ID = :UNIT_ID, CNT = coalesce(cast(:CNT as numeric(18, 6)), 1), WRITE_OFF_TYPE_ID = coalesce(:WRITE_OFF_TYPE_ID, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLEANING', 'frDetail', 4,
'delete from DIC_CLEANING_DT where ID = :OLD_ID');

/* The lines of the cleaning document made from the chessboard. */
delete from SYS_SQL where FORM_NAME = 'fChessCreateCleanings';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fChessCreateCleanings', 'frCleaning', 1,
'select H.ID, H.HD_ID, R.NAME as ROOM_NAME, C.NAME as CLEANING_NAME, H.DESCR, H.ROOM_ID, H.CLEANING_ID from JOR_CLEANING_DT H left join DIC_ROOMS_FUND R on R.ID = H.ROOM_ID left join DIC_CLEANING C on C.ID = H.CLEANING_ID where H.HD_ID = :ID order by R.NN_SORT, R.NAME, H.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fChessCreateCleanings', 'frCleaning', 5,
'select H.ID, H.HD_ID, R.NAME as ROOM_NAME, C.NAME as CLEANING_NAME, H.DESCR, H.ROOM_ID, H.CLEANING_ID from JOR_CLEANING_DT H left join DIC_ROOMS_FUND R on R.ID = H.ROOM_ID left join DIC_CLEANING C on C.ID = H.CLEANING_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fChessCreateCleanings', 'frCleaning', 2,
'insert into JOR_CLEANING_DT (ID, HD_ID, ROOM_ID, CLEANING_ID, DESCR) values (:ID, :HD_ID, :ROOM_ID, :CLEANING_ID, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fChessCreateCleanings', 'frCleaning', 3,
'update JOR_CLEANING_DT set ROOM_ID = :ROOM_ID, CLEANING_ID = :CLEANING_ID, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fChessCreateCleanings', 'frCleaning', 4,
'delete from JOR_CLEANING_DT where ID = :OLD_ID');
commit;

execute procedure LNG_MESSAGE_SET('leaving', 'Під час проживання', 'During the stay');
execute procedure LNG_MESSAGE_SET('in', 'При заїзді', 'At check-in');
execute procedure LNG_MESSAGE_SET('out', 'При виїзді', 'At check-out');
execute procedure LNG_MESSAGE_SET('hand', 'Вручну', 'By hand');
execute procedure LNG_MESSAGE_SET('num', 'На прибирання', 'Per cleaning');
execute procedure LNG_MESSAGE_SET('people', 'На особу', 'Per person');
execute procedure LNG_MESSAGE_SET('cleaningnotcreated', 'Документ прибирання не створено', 'The cleaning document was not made');
execute procedure LNG_MESSAGE_SET('printhotelcleaningrep', 'Надрукувати лист прибирання?', 'Print the cleaning sheet?');

execute procedure LNG_TEXT_SET('fDIC_CLEANING', 'fDIC_CLEANING', 'Види прибирань', 'Cleaning kinds');
execute procedure LNG_TEXT_SET('fDIC_CLEANING', 'acMoveUp', 'Межу вгору', 'Border up');
execute procedure LNG_TEXT_SET('fDIC_CLEANING', 'acMoveDown', 'Межу вниз', 'Border down');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'CATEG_NAME', 'Категорія номера', 'Room category');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'ROOM_NAME', 'Номер', 'Room');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'INTERVAL_TYPE', 'Коли', 'When due');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'INTERVAL_TYPE_ID', 'Код строку', 'When due id', 0);
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'INTERVAL', 'Інтервал, днів', 'Interval, days');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'IS_ACTIVE', 'Діючий', 'Active');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'GRP_ID', 'Папка', 'Folder', 0);
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'CATEG_ID', 'Код категорії', 'Category id', 0);
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frMaster', 'ROOM_ID', 'Код номера', 'Room id', 0);
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frDetail', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frDetail', 'UNIT_NAME', 'Одиниця', 'Unit');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frDetail', 'CNT', 'Кількість', 'Quantity');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frDetail', 'WRITE_OFF_TYPE', 'Списувати', 'Written off');
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frDetail', 'WRITE_OFF_TYPE_ID', 'Код списання', 'Write-off id', 0);
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frDetail', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frDetail', 'HD_ID', 'Вид прибирання', 'Cleaning kind', 0);
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frDetail', 'GOODS_ID', 'Код товару', 'Goods id', 0);
execute procedure LNG_COLUMN_SET('fDIC_CLEANING', 'frDetail', 'UNIT_ID', 'Код одиниці', 'Unit id', 0);

execute procedure LNG_TEXT_SET('fDIC_CLEANING_EDITOR', 'fDIC_CLEANING_EDITOR', 'Вид прибирання', 'Cleaning kind');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_EDITOR', 'lCATEG_ID', 'Категорія номера', 'Room category');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_EDITOR', 'lROOM_ID', 'Номер', 'Room');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_EDITOR', 'lINTERVAL_TYPE_ID', 'Коли прибирати', 'When due');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_EDITOR', 'lINTERVAL', 'Інтервал, днів', 'Interval, days');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_EDITOR', 'edIS_ACTIVE', 'Діючий', 'Active');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_DT_EDITOR', 'fDIC_CLEANING_DT_EDITOR', 'Товар на списання', 'Goods written off');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_DT_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_DT_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_DT_EDITOR', 'lCNT', 'Кількість', 'Quantity');
execute procedure LNG_TEXT_SET('fDIC_CLEANING_DT_EDITOR', 'lWRITE_OFF_TYPE_ID', 'Списувати', 'Written off');

execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acCleaning', 'Прибирання номерів', 'Rooms cleaning');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'btCleaning', 'Прибирання', 'Cleaning');
execute procedure LNG_TEXT_SET('fChessCreateCleanings', 'fChessCreateCleanings', 'Прибирання номерів', 'Rooms cleaning');
execute procedure LNG_COLUMN_SET('fChessCreateCleanings', 'frCleaning', 'ID', 'Код запису', 'Record id', 0);
execute procedure LNG_COLUMN_SET('fChessCreateCleanings', 'frCleaning', 'HD_ID', 'Документ', 'Document', 0);
execute procedure LNG_COLUMN_SET('fChessCreateCleanings', 'frCleaning', 'ROOM_ID', 'Код номера', 'Room id', 0);
execute procedure LNG_COLUMN_SET('fChessCreateCleanings', 'frCleaning', 'ROOM_NAME', 'Номер', 'Room');
execute procedure LNG_COLUMN_SET('fChessCreateCleanings', 'frCleaning', 'CLEANING_ID', 'Код виду', 'Kind id', 0);
execute procedure LNG_COLUMN_SET('fChessCreateCleanings', 'frCleaning', 'CLEANING_NAME', 'Вид прибирання', 'Cleaning kind');
execute procedure LNG_COLUMN_SET('fChessCreateCleanings', 'frCleaning', 'DESCR', 'Опис', 'Description');
commit;
