/* Counterparties as the back office keeps them: the additional features of cards and
   documents, the phones of clients, organisations and employees, the client card's
   fields and assignments, the organisations' links, the employee and subdivision groups,
   and the check that lists who else a counterparty is tied to before it is deleted.
   Columns are added only when missing: the fronts' scripts brought some of them. */
set term ^ ;
create procedure SYS_ADD_COLUMN_4600 (TABLE_NAME varchar(63), COLUMN_NAME varchar(63), COLUMN_TYPE varchar(100))
as
begin
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = :TABLE_NAME and RDB$FIELD_NAME = :COLUMN_NAME)) then
        execute statement 'alter table ' || TABLE_NAME || ' add ' || COLUMN_NAME || ' ' || COLUMN_TYPE;
end^
set term ; ^
commit;

/* Feature folders: a top-level folder names by its MARK the catalogue or journal whose
   cards use the features below it, its children the feature field (AF1 ... AF5). */
create table DIC_ADDITIONAL_FEATURES_GRP (
    ID D_ID not null constraint PK_DIC_ADDITIONAL_FEATURES_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_ADD_FEAT_GRP_PARENT references DIC_ADDITIONAL_FEATURES_GRP (ID) on update cascade,
    NAME D_NAME not null,
    MARK varchar(63)
);
create generator GEN_DIC_ADD_FEATURES_GRP_ID;
create table DIC_ADDITIONAL_FEATURES (
    ID D_ID not null constraint PK_DIC_ADDITIONAL_FEATURES primary key,
    GRP_ID D_ID not null constraint FK_DIC_ADD_FEAT_GRP references DIC_ADDITIONAL_FEATURES_GRP (ID) on update cascade,
    VAL varchar(250) not null
);
create generator GEN_DIC_ADDITIONAL_FEATURES_ID;
create index IDX_DIC_ADD_FEAT_VAL on DIC_ADDITIONAL_FEATURES (GRP_ID, VAL);

/* The client card's fields. */
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'BONUS_PERCENT', 'numeric(18, 6) default 0');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'REG_DATE', 'timestamp');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'CONTRAGENT_TYPE_ID', 'smallint');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'CONTRAGENT_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'MPOS_GROUP_ID', 'smallint');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'TYPE_PRICE_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'IS_NO_PAY_FOR_SERVICE', 'smallint default 0');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'STATUS_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'CLIENT_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'DATE_ISS', 'date');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'ISSUED', 'varchar(250)');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'WWW', 'varchar(250)');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'EMAIL', 'varchar(250)');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'AF1_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'AF2_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'AF3_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'AF4_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_4600('DIC_CLIENT', 'AF5_ID', 'D_ID');
/* The employee card's fields; card code and PIN stay in DIC_EMPLOYEE_CODES. */
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'GRP_ID', 'D_ID default 0');
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'JOB_TITLE_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'SURNAME', 'varchar(100)');
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'NAME', 'varchar(100)');
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'SEC_NAME', 'varchar(100)');
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'SEX_ID', 'smallint default 0');
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'ICQ', 'varchar(50)');
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'EMAIL', 'varchar(250)');
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'BIRTHDAY', 'date');
execute procedure SYS_ADD_COLUMN_4600('DIC_EMPLOYEE', 'PHOTO', 'blob sub_type 0');
/* The subdivision card's fields. */
execute procedure SYS_ADD_COLUMN_4600('DIC_SUBDIVISION', 'GRP_ID', 'D_ID default 0');
execute procedure SYS_ADD_COLUMN_4600('DIC_SUBDIVISION', 'FRONT_SERVICE_SRC_ID', 'smallint default 0');
execute procedure SYS_ADD_COLUMN_4600('DIC_SUBDIVISION', 'IS_FRONT_AUTO_SERVICE_ADD', 'smallint default 1');
commit;

create table DIC_EMPLOYEE_GRP (
    ID D_ID not null constraint PK_DIC_EMPLOYEE_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_EMPLOYEE_GRP_PARENT references DIC_EMPLOYEE_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_EMPLOYEE_GRP_ID;
create table DIC_SUBDIVISION_GRP (
    ID D_ID not null constraint PK_DIC_SUBDIVISION_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_SUBDIVISION_GRP_PARENT references DIC_SUBDIVISION_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_SUBDIVISION_GRP_ID;
/* Subordinates of an employee. */
create table DIC_EMPLOYEE_SLAVES (
    ID D_ID not null constraint PK_DIC_EMPLOYEE_SLAVES primary key,
    MASTER_ID D_ID not null constraint FK_DIC_EMPLOYEE_SLAVES_MASTER references DIC_EMPLOYEE (ID) on update cascade on delete cascade,
    SLAVE_ID D_ID not null constraint FK_DIC_EMPLOYEE_SLAVES_SLAVE references DIC_EMPLOYEE (ID) on update cascade on delete cascade,
    constraint UNQ_DIC_EMPLOYEE_SLAVES unique (MASTER_ID, SLAVE_ID)
);
create generator GEN_DIC_EMPLOYEE_SLAVES_ID;
/* Goods folders whose production is stopped in a subdivision. */
create table DIC_SUBDIVISION_PROD_STOP (
    SUBDIVISION_ID D_ID not null constraint FK_DIC_SUBDIV_PROD_STOP_SUB references DIC_SUBDIVISION (ID) on update cascade on delete cascade,
    GOODS_GRP_ID D_ID not null constraint FK_DIC_SUBDIV_PROD_STOP_GRP references DIC_GOODS_GRP (ID) on update cascade on delete cascade,
    constraint PK_DIC_SUBDIVISION_PROD_STOP primary key (SUBDIVISION_ID, GOODS_GRP_ID)
);
/* An organisation's contact persons, clients and related organisations. */
create table DIC_ORG_EMPLOYEE (
    ORG_ID D_ID not null constraint FK_DIC_ORG_EMPLOYEE_ORG references DIC_ORG (ID) on update cascade on delete cascade,
    EMPLOYEE_ID D_ID not null constraint FK_DIC_ORG_EMPLOYEE_EMPL references DIC_EMPLOYEE (ID) on update cascade on delete cascade,
    constraint PK_DIC_ORG_EMPLOYEE primary key (ORG_ID, EMPLOYEE_ID)
);
create table DIC_ORG_CLIENT (
    ORG_ID D_ID not null constraint FK_DIC_ORG_CLIENT_ORG references DIC_ORG (ID) on update cascade on delete cascade,
    CLIENT_ID D_ID not null constraint FK_DIC_ORG_CLIENT_CLIENT references DIC_CLIENT (ID) on update cascade on delete cascade,
    constraint PK_DIC_ORG_CLIENT primary key (ORG_ID, CLIENT_ID)
);
create table DIC_ORG_ORG (
    ORG_ID D_ID not null constraint FK_DIC_ORG_ORG_ORG references DIC_ORG (ID) on update cascade on delete cascade,
    LINK_ORG_ID D_ID not null constraint FK_DIC_ORG_ORG_LINK references DIC_ORG (ID) on update cascade on delete cascade,
    constraint PK_DIC_ORG_ORG primary key (ORG_ID, LINK_ORG_ID)
);
create table DIC_ORG_ACCOUNT (
    ID D_ID not null constraint PK_DIC_ORG_ACCOUNT primary key,
    ORG_ID D_ID not null constraint FK_DIC_ORG_ACCOUNT_ORG references DIC_ORG (ID) on update cascade on delete cascade,
    BANK_NAME varchar(250),
    BANK_MFO varchar(20),
    BANK_ACC varchar(50)
);
create generator GEN_DIC_ORG_ACCOUNT_ID;
/* Advertising sources a client came by, and the languages he speaks. */
create table DIC_ADV (
    ID D_ID not null constraint PK_DIC_ADV primary key,
    NAME D_NAME not null
);
create generator GEN_DIC_ADV_ID;
create table DIC_CLIENT_ADV (
    CLIENT_ID D_ID not null constraint FK_DIC_CLIENT_ADV_CLIENT references DIC_CLIENT (ID) on update cascade on delete cascade,
    ADV_ID D_ID not null constraint FK_DIC_CLIENT_ADV_ADV references DIC_ADV (ID) on update cascade on delete cascade,
    constraint PK_DIC_CLIENT_ADV primary key (CLIENT_ID, ADV_ID)
);
create table DIC_CLIENT_LNG (
    CLIENT_ID D_ID not null constraint FK_DIC_CLIENT_LNG_CLIENT references DIC_CLIENT (ID) on update cascade on delete cascade,
    LNG_ID integer not null constraint FK_DIC_CLIENT_LNG_LNG references LNG_LANGUAGES (ID) on update cascade on delete cascade,
    constraint PK_DIC_CLIENT_LNG primary key (CLIENT_ID, LNG_ID)
);
commit;

insert into DIC_EMPLOYEE_GRP (ID, PARENT_ID, NAME) values (0, null, 'Працівники');
insert into DIC_SUBDIVISION_GRP (ID, PARENT_ID, NAME) values (0, null, 'Підрозділи');
update DIC_EMPLOYEE set GRP_ID = 0 where GRP_ID is null;
update DIC_SUBDIVISION set GRP_ID = 0 where GRP_ID is null;
update DIC_SUBDIVISION set FRONT_SERVICE_SRC_ID = 0 where FRONT_SERVICE_SRC_ID is null;
update DIC_SUBDIVISION set IS_FRONT_AUTO_SERVICE_ADD = coalesce(FRONT_AUTO_SERVICE_ADD, 0);
/* The folders of the features the program's cards and documents use. */
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (1, null, 'Клієнти', 'DIC_CLIENT');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (2, 1, 'Ознака 1', 'AF1');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (3, 1, 'Ознака 2', 'AF2');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (4, 1, 'Ознака 3', 'AF3');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (5, 1, 'Ознака 4', 'AF4');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (6, 1, 'Ознака 5', 'AF5');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (7, null, 'Організації', 'DIC_ORG');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (8, 7, 'Ознака 1', 'AF1');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (9, 7, 'Ознака 2', 'AF2');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (10, null, 'Документи', 'JOR_DOC');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (11, 10, 'Ознака 1', 'AF1');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (12, null, 'Каса', 'JOR_CASH');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (13, 12, 'Ознака 1', 'AF1');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (14, null, 'Банк', 'JOR_BANK');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (15, 14, 'Ознака 1', 'AF1');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (16, null, 'Валюти', 'CURR');
insert into DIC_ADDITIONAL_FEATURES_GRP (ID, PARENT_ID, NAME, MARK) values (17, 16, 'Валюта', 'AF1');
alter sequence GEN_DIC_ADD_FEATURES_GRP_ID restart with 17;
commit;

set term ^ ;

/* The owner's short name of a phone equal to TEL (code and number run together), other
   than the client given; one row per owner found. */
create or alter procedure CHECK_EXISTS_PHONE (TEL varchar(100), CLIENT_ID bigint)
returns (CODE_NAME varchar(250))
as
begin
    if (coalesce(trim(TEL), '') = '') then
        exit;
    for select distinct case P.OBJ_TYPE_ID
                   when 0 then (select C.CODE_NAME from DIC_CLIENT C where C.ID = P.OBJ_ID)
                   when 1 then (select O.NAME from DIC_ORG O where O.ID = P.OBJ_ID)
                   else (select E.CODE_NAME from DIC_EMPLOYEE E where E.ID = P.OBJ_ID) end
          from DIC_PHONE P
         where coalesce(P.COD_TEL, '') || coalesce(P.NUM_TEL, '') = trim(:TEL)
           and not (P.OBJ_TYPE_ID = 0 and P.OBJ_ID is not distinct from :CLIENT_ID)
          into :CODE_NAME do
        suspend;
end^

/* The counterparties a counterparty of the kind given (0 organisation, 1 employee, 2
   client) is tied to: an organisation's contact persons, clients and related
   organisations and the clients that name it; the organisations an employee is a contact
   of and the clients that name him; a client's organisations and the counterparty he
   names, and the clients that name him. */
create or alter procedure RP_GET_KONTR_LIST_ALL (KONTR_TYPE smallint, ID bigint)
returns (KIND smallint, R_ID bigint, CODE_NAME varchar(250))
as
begin
    if (KONTR_TYPE = 0) then
    begin
        for select 1, E.ID, E.CODE_NAME from DIC_ORG_EMPLOYEE L join DIC_EMPLOYEE E on E.ID = L.EMPLOYEE_ID
             where L.ORG_ID = :ID order by E.CODE_NAME into :KIND, :R_ID, :CODE_NAME do suspend;
        for select 2, C.ID, C.CODE_NAME from DIC_CLIENT C
             where exists(select 1 from DIC_ORG_CLIENT L where L.ORG_ID = :ID and L.CLIENT_ID = C.ID)
                or (C.CONTRAGENT_TYPE_ID = 0 and C.CONTRAGENT_ID = :ID)
             order by C.CODE_NAME into :KIND, :R_ID, :CODE_NAME do suspend;
        for select 0, O.ID, O.NAME from DIC_ORG O
             where exists(select 1 from DIC_ORG_ORG L where (L.ORG_ID = :ID and L.LINK_ORG_ID = O.ID)
                                                         or (L.LINK_ORG_ID = :ID and L.ORG_ID = O.ID))
             order by O.NAME into :KIND, :R_ID, :CODE_NAME do suspend;
    end
    else if (KONTR_TYPE = 1) then
    begin
        for select 0, O.ID, O.NAME from DIC_ORG_EMPLOYEE L join DIC_ORG O on O.ID = L.ORG_ID
             where L.EMPLOYEE_ID = :ID order by O.NAME into :KIND, :R_ID, :CODE_NAME do suspend;
        for select 2, C.ID, C.CODE_NAME from DIC_CLIENT C where C.CONTRAGENT_TYPE_ID = 1 and C.CONTRAGENT_ID = :ID
             order by C.CODE_NAME into :KIND, :R_ID, :CODE_NAME do suspend;
    end
    else if (KONTR_TYPE = 2) then
    begin
        for select 0, O.ID, O.NAME from DIC_ORG O
             where exists(select 1 from DIC_ORG_CLIENT L where L.CLIENT_ID = :ID and L.ORG_ID = O.ID)
                or exists(select 1 from DIC_CLIENT C where C.ID = :ID and C.CONTRAGENT_TYPE_ID = 0 and C.CONTRAGENT_ID = O.ID)
             order by O.NAME into :KIND, :R_ID, :CODE_NAME do suspend;
        for select 1, E.ID, E.CODE_NAME from DIC_EMPLOYEE E
             where exists(select 1 from DIC_CLIENT C where C.ID = :ID and C.CONTRAGENT_TYPE_ID = 1 and C.CONTRAGENT_ID = E.ID)
             order by E.CODE_NAME into :KIND, :R_ID, :CODE_NAME do suspend;
        for select 2, C.ID, C.CODE_NAME from DIC_CLIENT C where C.CLIENT_ID = :ID and C.ID <> :ID
             order by C.CODE_NAME into :KIND, :R_ID, :CODE_NAME do suspend;
    end
end^

/* The check lists of the client card: every item with CHECKED 1 when the client has it. */
create or alter procedure GET_ACTIVE_SALES (USER_ID bigint, WS_ID bigint, CLIENT_ID bigint)
returns (ID bigint, NAME varchar(250), CHECKED smallint)
as
begin
    for select S.ID, S.NAME, iif(exists(select 1 from DIC_CLIENT_SALES CS where CS.SALE_ID = S.ID and CS.CLIENT_ID = :CLIENT_ID), 1, 0)
          from DIC_SALES S where S.SALE_TYPE_ID = 1 order by S.NAME, S.ID into :ID, :NAME, :CHECKED do
        suspend;
end^
create or alter procedure GET_ACTIVE_ADV (USER_ID bigint, WS_ID bigint, CLIENT_ID bigint)
returns (ID bigint, NAME varchar(250), CHECKED smallint)
as
begin
    for select A.ID, A.NAME, iif(exists(select 1 from DIC_CLIENT_ADV CA where CA.ADV_ID = A.ID and CA.CLIENT_ID = :CLIENT_ID), 1, 0)
          from DIC_ADV A order by A.NAME, A.ID into :ID, :NAME, :CHECKED do
        suspend;
end^
create or alter procedure GET_ACTIVE_LNG (USER_ID bigint, WS_ID bigint, CLIENT_ID bigint)
returns (ID bigint, NAME varchar(250), CHECKED smallint)
as
begin
    for select L.ID, L.NAME, iif(exists(select 1 from DIC_CLIENT_LNG CL where CL.LNG_ID = L.ID and CL.CLIENT_ID = :CLIENT_ID), 1, 0)
          from LNG_LANGUAGES L order by L.ID into :ID, :NAME, :CHECKED do
        suspend;
end^

/* A client is given (CHECKED 1) or loses (0) a discount set, advertising source or
   language; the card's transaction keeps or drops it with the card. */
create or alter procedure ASSIGN_SALE (USER_ID bigint, WS_ID bigint, CLIENT_ID bigint, ITEM_ID bigint, CHECKED smallint)
as
begin
    if (coalesce(CHECKED, 0) = 1) then
    begin
        if (not exists(select 1 from DIC_CLIENT_SALES where SALE_ID = :ITEM_ID and CLIENT_ID = :CLIENT_ID)) then
            insert into DIC_CLIENT_SALES (ID, SALE_ID, CLIENT_ID)
                values (next value for GEN_DIC_CLIENT_SALES_ID, :ITEM_ID, :CLIENT_ID);
    end
    else
        delete from DIC_CLIENT_SALES where SALE_ID = :ITEM_ID and CLIENT_ID = :CLIENT_ID;
end^
create or alter procedure ASSIGN_ADV (USER_ID bigint, WS_ID bigint, CLIENT_ID bigint, ITEM_ID bigint, CHECKED smallint)
as
begin
    if (coalesce(CHECKED, 0) = 1) then
        update or insert into DIC_CLIENT_ADV (CLIENT_ID, ADV_ID) values (:CLIENT_ID, :ITEM_ID) matching (CLIENT_ID, ADV_ID);
    else
        delete from DIC_CLIENT_ADV where ADV_ID = :ITEM_ID and CLIENT_ID = :CLIENT_ID;
end^
create or alter procedure ASSIGN_LNG (USER_ID bigint, WS_ID bigint, CLIENT_ID bigint, ITEM_ID bigint, CHECKED smallint)
as
begin
    if (coalesce(CHECKED, 0) = 1) then
        update or insert into DIC_CLIENT_LNG (CLIENT_ID, LNG_ID) values (:CLIENT_ID, :ITEM_ID) matching (CLIENT_ID, LNG_ID);
    else
        delete from DIC_CLIENT_LNG where LNG_ID = :ITEM_ID and CLIENT_ID = :CLIENT_ID;
end^

/* The links an organisation card and an employee card make. */
create or alter procedure Z$DIC_ORG_EMPLOYEE_I (ORG_ID bigint, EMPLOYEE_ID bigint)
as
begin
    update or insert into DIC_ORG_EMPLOYEE (ORG_ID, EMPLOYEE_ID) values (:ORG_ID, :EMPLOYEE_ID) matching (ORG_ID, EMPLOYEE_ID);
end^
create or alter procedure Z$DIC_ORG_CLIENT_I (ORG_ID bigint, CLIENT_ID bigint)
as
begin
    update or insert into DIC_ORG_CLIENT (ORG_ID, CLIENT_ID) values (:ORG_ID, :CLIENT_ID) matching (ORG_ID, CLIENT_ID);
end^
create or alter procedure Z$DIC_ORG_ORG_I (ORG_ID bigint, LINK_ORG_ID bigint)
as
begin
    if (ORG_ID is distinct from LINK_ORG_ID) then
        update or insert into DIC_ORG_ORG (ORG_ID, LINK_ORG_ID) values (:ORG_ID, :LINK_ORG_ID) matching (ORG_ID, LINK_ORG_ID);
end^
create or alter procedure Z$DIC_ORG_ORG_S (IN_ORG_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select O.ID, O.NAME from DIC_ORG_ORG L join DIC_ORG O on O.ID = L.LINK_ORG_ID
         where L.ORG_ID = :IN_ORG_ID order by O.NAME into :ID, :NAME do
        suspend;
end^
create or alter procedure Z$DIC_EMPLOYEE_SLAVES_I (MASTER_ID bigint, SLAVE_ID bigint)
as
begin
    if (MASTER_ID is distinct from SLAVE_ID
        and not exists(select 1 from DIC_EMPLOYEE_SLAVES where MASTER_ID = :MASTER_ID and SLAVE_ID = :SLAVE_ID)) then
        insert into DIC_EMPLOYEE_SLAVES (ID, MASTER_ID, SLAVE_ID)
            values (next value for GEN_DIC_EMPLOYEE_SLAVES_ID, :MASTER_ID, :SLAVE_ID);
end^

/* The lists of the catalogues: the rows of a folder, or with a filter (conditions on the
   table's columns, checked by SYS_CHECK_FILTER) the rows it leaves in every folder. */
create or alter procedure Z$DIC_CLIENT_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
begin
    if (coalesce(trim(FILTER_), '') = '') then
    begin
        for select C.ID from DIC_CLIENT C where coalesce(C.GRP_ID, 0) = coalesce(:ID, 0) order by upper(C.CODE_NAME), C.ID
              into :R_ID do
            suspend;
        exit;
    end
    select OK from SYS_CHECK_FILTER(:FILTER_, 'DIC_CLIENT') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement 'select C.ID from DIC_CLIENT C where (' || FILTER_ || ') order by upper(C.CODE_NAME), C.ID'
        into :R_ID do
        suspend;
end^
create or alter procedure Z$DIC_ORG_LIST_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
begin
    if (coalesce(trim(FILTER_), '') = '') then
    begin
        for select O.ID from DIC_ORG O where coalesce(O.GRP_ID, 0) = coalesce(:ID, 0) order by upper(O.NAME), O.ID into :R_ID do
            suspend;
        exit;
    end
    select OK from SYS_CHECK_FILTER(:FILTER_, 'DIC_ORG') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement 'select O.ID from DIC_ORG O where (' || FILTER_ || ') order by upper(O.NAME), O.ID' into :R_ID do
        suspend;
end^
create or alter procedure Z$DIC_EMPLOYEE_LIST_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
begin
    if (coalesce(trim(FILTER_), '') = '') then
    begin
        for select E.ID from DIC_EMPLOYEE E where coalesce(E.GRP_ID, 0) = coalesce(:ID, 0) order by upper(E.CODE_NAME), E.ID
              into :R_ID do
            suspend;
        exit;
    end
    select OK from SYS_CHECK_FILTER(:FILTER_, 'DIC_EMPLOYEE') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement 'select E.ID from DIC_EMPLOYEE E where (' || FILTER_ || ') order by upper(E.CODE_NAME), E.ID'
        into :R_ID do
        suspend;
end^

create or alter procedure Z$DIC_ADDITIONAL_FEATURES_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, GRP_ID bigint, VAL varchar(250))
as
declare variable OK smallint;
begin
    if (coalesce(trim(FILTER_), '') = '') then
    begin
        /* A catalogue's folder shows the values of its feature folders too. */
        for select F.ID, F.GRP_ID, F.VAL from DIC_ADDITIONAL_FEATURES F
             where F.GRP_ID = :ID or F.GRP_ID in (select G.ID from DIC_ADDITIONAL_FEATURES_GRP G where G.PARENT_ID = :ID)
             order by F.VAL, F.ID
              into :R_ID, :GRP_ID, :VAL do
            suspend;
        exit;
    end
    select OK from SYS_CHECK_FILTER(:FILTER_, 'DIC_ADDITIONAL_FEATURES') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement 'select F.ID, F.GRP_ID, F.VAL from DIC_ADDITIONAL_FEATURES F where (' || FILTER_ || ') order by F.VAL, F.ID'
        into :R_ID, :GRP_ID, :VAL do
        suspend;
end^
/* An employee card's row. The card code and PIN are secrets the list never shows: the
   card offers them empty, and typed ones (either of them) replace both through the
   procedure that checks the caller's right. */
create or alter procedure Z$DIC_EMPLOYEE_IU (ID bigint, GRP_ID bigint, CODE_NAME varchar(250), SURNAME varchar(100),
    NAME varchar(100), SEC_NAME varchar(100), JOB_TITLE_ID bigint, UID varchar(50), USER_ID bigint, SEX_ID smallint,
    ICQ varchar(50), EMAIL varchar(250), BIRTHDAY date, PIN_CODE varchar(20), DATE_START date, DATE_STOP date)
as
declare variable A smallint;
begin
    /* The employees window's data rights, checked here as well: the row carries the
       employee's card code, PIN and user. */
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (A = 0) then
        execute procedure SYS_DEMAND_PRIVILEGE(null, 'DIC_EMPLOYEE', null,
            iif(exists(select 1 from DIC_EMPLOYEE where ID = :ID), 'U', 'I'),
            iif(exists(select 1 from DIC_EMPLOYEE where ID = :ID), 'cantupdatedata', 'cantinsertdata'));
    update or insert into DIC_EMPLOYEE (ID, GRP_ID, CODE_NAME, SURNAME, NAME, SEC_NAME, JOB_TITLE_ID, USER_ID, SEX_ID, ICQ,
                                        EMAIL, BIRTHDAY, DATE_START, DATE_STOP)
        values (:ID, coalesce(:GRP_ID, 0), :CODE_NAME, :SURNAME, :NAME, :SEC_NAME, :JOB_TITLE_ID, :USER_ID,
                coalesce(:SEX_ID, 0), :ICQ, :EMAIL, :BIRTHDAY, :DATE_START, :DATE_STOP) matching (ID);
    if (coalesce(trim(UID), '') <> '' or coalesce(trim(PIN_CODE), '') <> '') then
        execute procedure DIC_EMPLOYEE_CODES_SET(:ID, :UID, :PIN_CODE);
end^
set term ; ^
commit;
