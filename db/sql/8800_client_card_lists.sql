/* The client card's own lists: the client's photos and car numbers, and the ids of the
   services a client may use when the card links them without an id of its own. The
   photo table is shared with the rooms of the hotel, whichever script comes first
   makes it. */
set term ^ ;
execute block as
begin
    if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_PHOTOMAT')) then
        execute statement 'create table DIC_PHOTOMAT (ID D_ID not null constraint PK_DIC_PHOTOMAT primary key, '
                          || 'CLIENT_ID D_ID, ROOM_ID D_ID, DATE_ date, PHOTO blob sub_type 0, DESCR varchar(250))';
    if (not exists (select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_DIC_PHOTOMAT_ID')) then
        execute statement 'create generator GEN_DIC_PHOTOMAT_ID';
end^
set term ; ^
commit;

create table DIC_CAR_NUMBER (
    ID D_ID not null constraint PK_DIC_CAR_NUMBER primary key,
    CLIENT_ID D_ID constraint FK_DIC_CAR_NUMBER_CLIENT references DIC_CLIENT (ID) on update cascade on delete cascade,
    NUMBER varchar(20) not null
);
create generator GEN_DIC_CAR_NUMBER_ID;
create index IDX_DIC_CAR_NUMBER_NUMBER on DIC_CAR_NUMBER computed by (upper(NUMBER));
create index IDX_DIC_PHOTOMAT_CLIENT on DIC_PHOTOMAT (CLIENT_ID);
commit;

set term ^ ;
/* The card's service list links a goods to the client by the pair alone. */
create trigger JOR_CLIENT_AVALIB_SERV_BI8800 for JOR_CLIENT_AVALIB_SERV
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_CLIENT_AVALIB_SERV_ID, 1);
    if (new.CNT is null) then
        new.CNT = 0;
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME = 'fDIC_CLIENT_EDITOR' and QUERY_NAME in ('frPhotos', 'frCarNumbers');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frPhotos', 1,
'select ID, CLIENT_ID, ROOM_ID, DATE_, PHOTO, DESCR from DIC_PHOTOMAT where CLIENT_ID = :CLIENT_ID and ROOM_ID is not distinct from :ROOM_ID order by DATE_, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frPhotos', 2,
'insert into DIC_PHOTOMAT (ID, CLIENT_ID, ROOM_ID, DATE_, PHOTO, DESCR) values (:ID, :CLIENT_ID, :ROOM_ID, :DATE_, :PHOTO, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frPhotos', 3,
'update DIC_PHOTOMAT set DATE_ = :DATE_, PHOTO = :PHOTO, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frPhotos', 4,
'delete from DIC_PHOTOMAT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frPhotos', 5,
'select ID, CLIENT_ID, ROOM_ID, DATE_, PHOTO, DESCR from DIC_PHOTOMAT where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frCarNumbers', 1,
'select ID, CLIENT_ID, NUMBER from DIC_CAR_NUMBER where CLIENT_ID = :CLIENT_ID order by ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frCarNumbers', 2,
'insert into DIC_CAR_NUMBER (ID, CLIENT_ID, NUMBER) values (:ID, :CLIENT_ID, trim(:NUMBER))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frCarNumbers', 3,
'update DIC_CAR_NUMBER set NUMBER = trim(:NUMBER) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frCarNumbers', 4,
'delete from DIC_CAR_NUMBER where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CLIENT_EDITOR', 'frCarNumbers', 5,
'select ID, CLIENT_ID, NUMBER from DIC_CAR_NUMBER where ID = :ID');
commit;

execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'tsAdditionally', 'Додатково', 'Additionally');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'tsIdentification', 'Ідентифікаційні дані', 'Identification data');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'tsPhones', 'Телефони', 'Phones');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'tsPhotos', 'Фото', 'Photos');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'tsCarNumbers', 'Номери авто', 'Car numbers');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'tsAvalibService', 'Доступні послуги', 'Avalib Service');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'lCONTRAGENT', 'Пов’язаний контрагент', 'Linked counterparty');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'lPHOTO', 'Фото', 'Photo');
execute procedure LNG_TEXT_SET('fDIC_PHOTOMAT_EDITOR', 'fDIC_PHOTOMAT_EDITOR', 'Фото', 'Photo');
execute procedure LNG_TEXT_SET('fDIC_PHOTOMAT_EDITOR', 'lDATE_', 'Дата', 'Date');
execute procedure LNG_TEXT_SET('fDIC_PHOTOMAT_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fDIC_CAR_NUMBER', 'fDIC_CAR_NUMBER', 'Номер авто', 'Car number');
execute procedure LNG_TEXT_SET('fDIC_CAR_NUMBER', 'lNUMBER', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fDIC_CLIENT_EDITOR', 'frPhotos', 'DATE_', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fDIC_CLIENT_EDITOR', 'frPhotos', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fDIC_CLIENT_EDITOR', 'frCarNumbers', 'NUMBER', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fDIC_CLIENT_EDITOR', 'frAvalibServ', 'NAME', 'Послуга', 'Service');
execute procedure LNG_COLUMN_SET('fDIC_CLIENT_EDITOR', 'frAvalibServ', 'CNT', 'Залишок', 'Units left');
commit;
