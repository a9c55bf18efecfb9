/* Rooms and halls of the venue, in folders, and the rooms a price-list row is sold for
   (an entry group's service and how long a visit lasts). The rooms' own catalogue window
   comes with the time-selling desk; its table and folders are made here. */
create table DIC_ROOMS_GRP (
    ID D_ID not null constraint PK_DIC_ROOMS_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_ROOMS_GRP_P references DIC_ROOMS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_ROOMS_GRP_ID;

create table DIC_ROOMS (
    ID D_ID not null constraint PK_DIC_ROOMS primary key,
    GRP_ID D_ID default 0 constraint FK_DIC_ROOMS_GRP references DIC_ROOMS_GRP (ID) on update cascade,
    NAME D_NAME not null,
    SUBDIVISION_ID D_ID constraint FK_DIC_ROOMS_SUBDIVISION references DIC_SUBDIVISION (ID)
        on update cascade on delete set null,
    COLOR integer default 16777215,
    WORK_TIME_FROM time,
    WORK_TIME_TO time
);
create generator GEN_DIC_ROOMS_ID;

create table DIC_PRICE_LIST_ROOMS (
    ID D_ID not null constraint PK_DIC_PRICE_LIST_ROOMS primary key,
    PRICE_LIST_ID D_ID not null
        constraint FK_DIC_PRICE_LIST_ROOMS_PL references DIC_PRICE_LIST (ID) on update cascade on delete cascade,
    ROOM_ID D_ID not null
        constraint FK_DIC_PRICE_LIST_ROOMS_ROOM references DIC_ROOMS (ID) on update cascade on delete cascade,
    VISIT_TIME integer default 12 not null,
    constraint CHK_DIC_PRICE_LIST_ROOMS_TIME check (VISIT_TIME >= 0)
);
/* A room stands once for a price-list row. */
create unique index UNQ_DIC_PRICE_LIST_ROOMS on DIC_PRICE_LIST_ROOMS (PRICE_LIST_ID, ROOM_ID);
create generator GEN_DIC_PRICE_LIST_ROOMS_ID;
commit;

insert into DIC_ROOMS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Приміщення');
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST_EDITOR', 'frRooms', 1,
'select PR.ID, PR.PRICE_LIST_ID, PR.ROOM_ID, R.NAME as ROOM_NAME, PR.VISIT_TIME from DIC_PRICE_LIST_ROOMS PR join DIC_ROOMS R on R.ID = PR.ROOM_ID where PR.PRICE_LIST_ID = :ID order by R.NAME, PR.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST_EDITOR', 'frRooms', 2,
'insert into DIC_PRICE_LIST_ROOMS (ID, PRICE_LIST_ID, ROOM_ID, VISIT_TIME) values (:ID, :PRICE_LIST_ID, :ROOM_ID, coalesce(cast(:VISIT_TIME as integer), 12))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST_EDITOR', 'frRooms', 3,
'update DIC_PRICE_LIST_ROOMS set ROOM_ID = :ROOM_ID, VISIT_TIME = coalesce(cast(:VISIT_TIME as integer), 12) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST_EDITOR', 'frRooms', 4,
'delete from DIC_PRICE_LIST_ROOMS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST_EDITOR', 'frRooms', 5,
'select PR.ID, PR.PRICE_LIST_ID, PR.ROOM_ID, R.NAME as ROOM_NAME, PR.VISIT_TIME from DIC_PRICE_LIST_ROOMS PR join DIC_ROOMS R on R.ID = PR.ROOM_ID where PR.ID = :ID');
commit;

set term ^ ;
create procedure TMP_ROOMS_TEXT (KIND smallint, FORM_NAME varchar(63), ITEM varchar(63), COL_NAME varchar(63),
    UK varchar(1000), EN varchar(1000))
as
begin
    if (KIND = 0) then
    begin
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :ITEM, :UK) matching (LNG_ID, MSG_ID);
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :ITEM, :EN) matching (LNG_ID, MSG_ID);
    end
    else if (KIND = 1) then
    begin
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (1, :FORM_NAME, :ITEM, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (2, :FORM_NAME, :ITEM, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    end
    else
    begin
        update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
            values (1, :FORM_NAME, :ITEM, :COL_NAME, :UK, iif(:UK = '', 0, 1)) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
        update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
            values (2, :FORM_NAME, :ITEM, :COL_NAME, :EN, iif(:EN = '', 0, 1)) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    end
end^
set term ; ^
commit;
execute procedure TMP_ROOMS_TEXT(0, null, 'erUNQ_DIC_PRICE_LIST_ROOMS', null, 'Це приміщення вже додано', 'This room is listed already');
execute procedure TMP_ROOMS_TEXT(0, null, 'erCHK_DIC_PRICE_LIST_ROOMS_TIME', null, 'Час відвідування не може бути відʼємним', 'The visit time cannot be negative');
execute procedure TMP_ROOMS_TEXT(0, null, 'noroomchosen', null, 'Оберіть приміщення', 'Choose a room');
/* The price row editor and its pages. */
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'fDIC_PRICE_LIST_EDITOR', null, 'Редактор ціни', 'Price editor');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'tsGeneral', null, 'Загальні', 'General');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'tsRooms', null, 'Приміщення', 'Rooms');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'tsSalary', null, 'Зарплата', 'Salary');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'lGOODS_NAME', null, 'Товар', 'Goods');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'lUNIT_NAME', null, 'Одиниця', 'Unit');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'lARTICLE', null, 'Артикул', 'Article');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'lLAST_IN_PRICE', null, 'Остання вхідна ціна', 'Last incoming price');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'lPRICE', null, 'Ціна', 'Price');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'lINDIVIDUAL_PERCENT', null, 'Індивідуальний відсоток', 'Individual percent');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'cbIS_ACTIVE', null, 'Активна', 'Active');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'cbIS_MODIFIER_MUST_BE_SPEC', null, 'Обовʼязковий модифікатор', 'A modifier must be chosen');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'cbIS_IGNORE_BILL_IN_PRICE', null, 'Без урахування рахунку в ціні', 'Bill not in the price');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'lPRINT_SUBDIVISION_ID', null, 'Підрозділ друку', 'Subdivision for printing');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'lSALARY_PERCENT', null, 'Відсоток зарплати', 'Salary percent');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_EDITOR', 'lSALARY_SUM', null, 'Сума зарплати', 'Salary sum');
execute procedure TMP_ROOMS_TEXT(2, 'fDIC_PRICE_LIST_EDITOR', 'frRooms', 'ID', '', '');
execute procedure TMP_ROOMS_TEXT(2, 'fDIC_PRICE_LIST_EDITOR', 'frRooms', 'PRICE_LIST_ID', '', '');
execute procedure TMP_ROOMS_TEXT(2, 'fDIC_PRICE_LIST_EDITOR', 'frRooms', 'ROOM_ID', '', '');
execute procedure TMP_ROOMS_TEXT(2, 'fDIC_PRICE_LIST_EDITOR', 'frRooms', 'ROOM_NAME', 'Приміщення', 'Room');
execute procedure TMP_ROOMS_TEXT(2, 'fDIC_PRICE_LIST_EDITOR', 'frRooms', 'VISIT_TIME', 'Час відвідування', 'Visit time');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_ROOMS_EDITOR', 'fDIC_PRICE_LIST_ROOMS_EDITOR', null, 'Приміщення', 'Room');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_ROOMS_EDITOR', 'lROOM_ID', null, 'Приміщення', 'Room');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_ROOMS_EDITOR', 'lVISIT_TIME', null, 'Час відвідування', 'Visit time');
/* The price group editor's pages. */
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'tsGeneral', null, 'Загальні', 'General');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'tsMod', null, 'Модифікатори', 'Mod');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'tsCalc', null, 'Розрахунок', 'Calc');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'tsAddParams', null, 'Додатково', 'Add Params');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'tsSalary', null, 'Зарплата', 'Salary');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lSUBDIVISION_ID', null, 'Підрозділ', 'Subdivision');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lFISCAL_SUBDIVISION_ID', null, 'Додатковий підрозділ', 'Additional subdivision');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lPRINT_SUBDIVISION_ID', null, 'Підрозділ друку', 'Subdivision for printing');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lCENTER_RESPONSIBLE_ID', null, 'Центр відповідальності', 'Responsibility centre');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lADDITIONAL_FISCAL_GROUP', null, 'Додаткова податкова група', 'Additional tax group');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lROUND_TO', null, 'Округлення до', 'Round to');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'cbIGNORE_BILL_IN_PRICE', null, 'Без урахування рахунку в ціні', 'Bill not in the price');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'cbIS_ENTER', null, 'Вхід до приміщень', 'Entry to rooms');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'cbIS_SALES_CONTROL', null, 'Контроль продажу', 'Sales control');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lIS_ON_TIMER', null, 'Продаж за часом', 'Sold by time');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'cbIS_FRONT_CAN_CHANGE', null, 'Каса може змінити ціну', 'The front may change the price');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lTIMER_ROUND_CNT', null, 'Кількість для округлення', 'Timer rounding count');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lTIMER_ROUND_TO', null, 'Округлення часу до', 'Timer round to');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lSALARY_PERCENT', null, 'Відсоток зарплати', 'Salary percent');
execute procedure TMP_ROOMS_TEXT(1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lSALARY_SUM', null, 'Сума зарплати', 'Salary sum');
commit;
drop procedure TMP_ROOMS_TEXT;
commit;
