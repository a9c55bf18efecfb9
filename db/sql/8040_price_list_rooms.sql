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
execute procedure LNG_MESSAGE_SET('erUNQ_DIC_PRICE_LIST_ROOMS', 'Це приміщення вже додано', 'This room is listed already');
execute procedure LNG_MESSAGE_SET('erCHK_DIC_PRICE_LIST_ROOMS_TIME', 'Час відвідування не може бути відʼємним', 'The visit time cannot be negative');
execute procedure LNG_MESSAGE_SET('noroomchosen', 'Оберіть приміщення', 'Choose a room');
/* The price row editor and its pages. */
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'fDIC_PRICE_LIST_EDITOR', 'Редактор ціни', 'Price editor');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'tsGeneral', 'Загальні', 'General');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'tsRooms', 'Приміщення', 'Rooms');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'tsSalary', 'Зарплата', 'Salary');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'lGOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'lUNIT_NAME', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'lARTICLE', 'Артикул', 'Article');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'lLAST_IN_PRICE', 'Остання вхідна ціна', 'Last incoming price');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'lINDIVIDUAL_PERCENT', 'Індивідуальний відсоток', 'Individual percent');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'cbIS_ACTIVE', 'Активна', 'Active');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'cbIS_MODIFIER_MUST_BE_SPEC', 'Обовʼязковий модифікатор', 'A modifier must be chosen');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'cbIS_IGNORE_BILL_IN_PRICE', 'Без урахування рахунку в ціні', 'Bill not in the price');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'lPRINT_SUBDIVISION_ID', 'Підрозділ друку', 'Subdivision for printing');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'lSALARY_PERCENT', 'Відсоток зарплати', 'Salary percent');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_EDITOR', 'lSALARY_SUM', 'Сума зарплати', 'Salary sum');
execute procedure LNG_COLUMN_SET('fDIC_PRICE_LIST_EDITOR', 'frRooms', 'ID', '', '', 0);
execute procedure LNG_COLUMN_SET('fDIC_PRICE_LIST_EDITOR', 'frRooms', 'PRICE_LIST_ID', '', '', 0);
execute procedure LNG_COLUMN_SET('fDIC_PRICE_LIST_EDITOR', 'frRooms', 'ROOM_ID', '', '', 0);
execute procedure LNG_COLUMN_SET('fDIC_PRICE_LIST_EDITOR', 'frRooms', 'ROOM_NAME', 'Приміщення', 'Room');
execute procedure LNG_COLUMN_SET('fDIC_PRICE_LIST_EDITOR', 'frRooms', 'VISIT_TIME', 'Час відвідування', 'Visit time');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_ROOMS_EDITOR', 'fDIC_PRICE_LIST_ROOMS_EDITOR', 'Приміщення', 'Room');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_ROOMS_EDITOR', 'lROOM_ID', 'Приміщення', 'Room');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_ROOMS_EDITOR', 'lVISIT_TIME', 'Час відвідування', 'Visit time');
/* The price group editor's pages. */
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'tsGeneral', 'Загальні', 'General');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'tsMod', 'Модифікатори', 'Mod');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'tsCalc', 'Розрахунок', 'Calc');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'tsAddParams', 'Додатково', 'Add Params');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'tsSalary', 'Зарплата', 'Salary');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lFISCAL_SUBDIVISION_ID', 'Додатковий підрозділ', 'Additional subdivision');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lPRINT_SUBDIVISION_ID', 'Підрозділ друку', 'Subdivision for printing');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Responsibility centre');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lADDITIONAL_FISCAL_GROUP', 'Додаткова податкова група', 'Additional tax group');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lROUND_TO', 'Округлення до', 'Round to');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'cbIGNORE_BILL_IN_PRICE', 'Без урахування рахунку в ціні', 'Bill not in the price');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'cbIS_ENTER', 'Вхід до приміщень', 'Entry to rooms');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'cbIS_SALES_CONTROL', 'Контроль продажу', 'Sales control');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lIS_ON_TIMER', 'Продаж за часом', 'Sold by time');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'cbIS_FRONT_CAN_CHANGE', 'Каса може змінити ціну', 'The front may change the price');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lTIMER_ROUND_CNT', 'Кількість для округлення', 'Timer rounding count');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lTIMER_ROUND_TO', 'Округлення часу до', 'Timer round to');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lSALARY_PERCENT', 'Відсоток зарплати', 'Salary percent');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST_GRP_EDITOR', 'lSALARY_SUM', 'Сума зарплати', 'Salary sum');
commit;
