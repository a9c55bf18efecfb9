/* Mobile POS stations: which goods a station sells in which subdivision, which subdivision
   a station department stands for, the copies of imported protocols, the discounts of the
   station's discount groups per price-list row, and the goods and discount cards the
   exchange sends to a station. A station is a workstation whose IS_RESTAURANT_FRONT is 2. */

create table MPOS_GOODS (
    MPOS_ID D_ID not null constraint FK_MPOS_GOODS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    GOODS_ID D_ID not null constraint FK_MPOS_GOODS_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    SUBDIVISION_ID D_ID,
    constraint PK_MPOS_GOODS primary key (MPOS_ID, GOODS_ID)
);

/* WS_ID is the name the workstation options' departments grid links by. */
create table MPOS_DEPARTMENTS (
    ID D_ID not null constraint PK_MPOS_DEPARTMENTS primary key,
    MPOS_ID D_ID not null
        constraint FK_MPOS_DEPARTMENTS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    DEPARTMENT integer not null,
    SUBDIVISION_ID D_ID constraint FK_MPOS_DEPARTMENTS_SUBDIV references DIC_SUBDIVISION (ID) on update cascade,
    WS_ID computed by (MPOS_ID)
);
create index IDX_MPOS_DEPARTMENTS_WS on MPOS_DEPARTMENTS (MPOS_ID, DEPARTMENT);
create generator GEN_MPOS_DEPARTMENTS_ID;

create table MPOS_PROTOCOLS (
    ID D_ID not null constraint PK_MPOS_PROTOCOLS primary key,
    NAME varchar(250),
    POS_NAME varchar(250),
    STATE integer,
    CHANGED varchar(50),
    CREATED varchar(50),
    LOADED timestamp default current_timestamp
);
create generator GEN_MPOS_PROTOCOLS_ID;

create table MPOS_LOG (
    PROTOCOL_ID D_ID constraint FK_MPOS_LOG_PROTOCOL references MPOS_PROTOCOLS (ID) on update cascade on delete cascade,
    RECORD_TYPE integer,
    LOCAL_CODE varchar(50),
    COUNT_ numeric(18, 4),
    PRICE numeric(18, 4),
    SUM_ numeric(18, 4),
    DISCOUNTSUM numeric(18, 4),
    DATE_TIME varchar(50),
    PERCENT numeric(18, 4),
    CHECK_NUMBER varchar(50),
    PAYMENT_DATA varchar(250),
    CURRENT_CHECK varchar(50),
    LOGIN_ID varchar(50),
    PORT_TYPE varchar(50),
    REFUND varchar(50),
    CARD_GROUP varchar(50),
    CARD_ID varchar(50)
);
create index IDX_MPOS_LOG_PROTOCOL on MPOS_LOG (PROTOCOL_ID);

/* Discounts in percent of the fifteen discount groups of the stations for one price-list
   row, from DATE_TIME on. */
create table DIC_PRICE_LIST_MPOS (
    ID D_ID not null constraint PK_DIC_PRICE_LIST_MPOS primary key,
    HD_ID D_ID not null
        constraint FK_DIC_PRICE_LIST_MPOS_HD references DIC_PRICE_LIST (ID) on update cascade on delete cascade,
    DATE_TIME timestamp default current_timestamp not null,
    DG1 numeric(18, 4), DG2 numeric(18, 4), DG3 numeric(18, 4), DG4 numeric(18, 4), DG5 numeric(18, 4),
    DG6 numeric(18, 4), DG7 numeric(18, 4), DG8 numeric(18, 4), DG9 numeric(18, 4), DG10 numeric(18, 4),
    DG11 numeric(18, 4), DG12 numeric(18, 4), DG13 numeric(18, 4), DG14 numeric(18, 4), DG15 numeric(18, 4)
);
create index IDX_DIC_PRICE_LIST_MPOS_HD on DIC_PRICE_LIST_MPOS (HD_ID, DATE_TIME);
create generator GEN_DIC_PRICE_LIST_MPOS_ID;

/* The discount group (1 to 15) of a client's card on the stations (the client card made
   the column). */
alter table DIC_CLIENT add constraint CHK_DIC_CLIENT_MPOS_GROUP check (MPOS_GROUP_ID is null or MPOS_GROUP_ID between 1 and 15);

/* The shift journal names its state STATE. */
alter table JOR_SHIFTS add STATE computed by (DOC_STATE);
commit;

/* A station is offered for exchange only once its port and time-out are set. */
update SEC_WS_DEF_OPTIONS set DEF_VALUE = null where NAME in ('MPOS_PORT', 'MPOS_TIMEOUT');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION)
    select 'DEF_PATH_CASH', null, 'Default folder of cash documents' from RDB$DATABASE
     where not exists(select 1 from SEC_WS_DEF_OPTIONS where NAME = 'DEF_PATH_CASH');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION)
    select 'PRICE_LIST_ID', null, 'Price list' from RDB$DATABASE
     where not exists(select 1 from SEC_WS_DEF_OPTIONS where NAME = 'PRICE_LIST_ID');
commit;

set term ^ ;

/* Every group below a node of a catalogue's group tree (all levels), and with WITH_NODE 1
   the node itself first. The catalogue's name must name a group table and KEY_FIELD one
   of its columns; the tree is walked by ID and PARENT_ID. ID repeats RESULT. */
create or alter procedure GET_CHILD_NODES (DIC_NAME varchar(63), KEY_FIELD varchar(63), NODE_ID bigint,
    WITH_NODE smallint = 0)
returns (RESULT bigint, ID bigint)
as
declare variable T varchar(67);
declare variable C bigint;
begin
    T = upper(trim(DIC_NAME)) || '_GRP';
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = :T and trim(RDB$FIELD_NAME) = upper(trim(:KEY_FIELD)))) then
        exception RAISE$ERROR 'wrongcatalogue[% ' || coalesce(substring(DIC_NAME from 1 for 63), '') || '%]';
    if (coalesce(WITH_NODE, 0) = 1 and NODE_ID is not null) then
    begin
        C = null;
        execute statement ('select ID from ' || T || ' where ID = :P') (P := NODE_ID) into :C;
        if (C is not null) then
        begin
            RESULT = C;
            ID = C;
            suspend;
        end
    end
    for execute statement ('with recursive R as (select ID from ' || T || ' where PARENT_ID = :P and ID <> PARENT_ID '
            || 'union all select C.ID from ' || T || ' C join R on C.PARENT_ID = R.ID where C.ID <> C.PARENT_ID) '
            || 'select ID from R') (P := NODE_ID)
        into :C do
    begin
        RESULT = C;
        ID = C;
        suspend;
    end
end^

/* The goods a station sells: every active row of its price list (the price-list group of
   its PRICE_LIST_ID option and the groups below it) with the price of its default price
   type, the department of the row's subdivision on the station (MPOS_DEPARTMENTS, else
   1), the tax group of the price group, the first barcode (the article when the barcode
   is empty and MPOS_ARTICLE_IF_EMPTY_BC is on) and the newest discounts of the fifteen
   discount groups dated up to now (Null without one). COUNT is the count the station may
   sell, 0 for no limit; the station is given one price level. */
create or alter procedure GET_GOODS_FOR_MPOS (USER_ID bigint, WS_ID bigint, STATION_ID bigint)
returns (NAME varchar(250), ARTICLE varchar(20), LOCALCODE bigint, SUBDIVISION_ID bigint, DEPARTMENT integer,
    TAX integer, DIVIDABLE smallint, BARCODE varchar(50), "COUNT" numeric(18, 4), PRICE numeric(18, 4),
    COUNT0 numeric(18, 4), PRICE0 numeric(18, 4), COUNT1 numeric(18, 4), PRICE1 numeric(18, 4),
    DISCOUNT0 numeric(18, 4), DISCOUNT1 numeric(18, 4), DISCOUNT2 numeric(18, 4), DISCOUNT3 numeric(18, 4),
    DISCOUNT4 numeric(18, 4), DISCOUNT5 numeric(18, 4), DISCOUNT6 numeric(18, 4), DISCOUNT7 numeric(18, 4),
    DISCOUNT8 numeric(18, 4), DISCOUNT9 numeric(18, 4), DISCOUNT10 numeric(18, 4), DISCOUNT11 numeric(18, 4),
    DISCOUNT12 numeric(18, 4), DISCOUNT13 numeric(18, 4), DISCOUNT14 numeric(18, 4))
as
declare variable PL_GRP bigint;
declare variable TYPE_PRICE bigint;
declare variable ART_IF_EMPTY varchar(1000);
declare variable PL_ID bigint;
begin
    select cast(nullif(trim(RESULT), '') as bigint) from WS_OPTION_GET('PRICE_LIST_ID', :STATION_ID) into :PL_GRP;
    if (PL_GRP is null) then
        exit;
    select cast(nullif(trim(RESULT), '') as bigint) from WS_OPTION_GET('DEFAULT_TYPE_PRICE', :STATION_ID) into :TYPE_PRICE;
    select RESULT from WS_OPTION_GET('MPOS_ARTICLE_IF_EMPTY_BC', :STATION_ID) into :ART_IF_EMPTY;
    for select PL.ID, G.NAME, G.ARTICLE, G.ID, PLG.SUBDIVISION_ID, coalesce(PLG.FISCAL_GROUP, 0),
               coalesce(G.IS_DIVISIBLE, 0)
          from GET_CHILD_NODES('DIC_PRICE_LIST', 'ID', :PL_GRP, 1) N
          join DIC_PRICE_LIST PL on PL.GRP_ID = N.ID
          join DIC_PRICE_LIST_GRP PLG on PLG.ID = PL.GRP_ID
          join DIC_GOODS G on G.ID = PL.GOODS_ID
         where coalesce(PL.IS_ACTIVE, 1) = 1
         order by G.NAME, G.ID
          into :PL_ID, :NAME, :ARTICLE, :LOCALCODE, :SUBDIVISION_ID, :TAX, :DIVIDABLE do
    begin
        DEPARTMENT = null;
        select first 1 D.DEPARTMENT from MPOS_DEPARTMENTS D
         where D.MPOS_ID = :STATION_ID and D.SUBDIVISION_ID is not distinct from :SUBDIVISION_ID
         order by D.DEPARTMENT
          into :DEPARTMENT;
        DEPARTMENT = coalesce(DEPARTMENT, 1);
        BARCODE = null;
        select first 1 B.BARCODE from DIC_GOODS_BARCODES B where B.GOODS_ID = :LOCALCODE order by B.ID into :BARCODE;
        if (coalesce(BARCODE, '') = '' and coalesce(ART_IF_EMPTY, '0') = '1') then
            BARCODE = ARTICLE;
        BARCODE = coalesce(BARCODE, '');
        PRICE = null;
        select PRICE from DIC_PRICE_LIST_PRICE_OF(:PL_ID, :TYPE_PRICE) into :PRICE;
        PRICE = coalesce(PRICE, 0);
        "COUNT" = 0;
        COUNT0 = 0;
        PRICE0 = 0;
        COUNT1 = 0;
        PRICE1 = 0;
        DISCOUNT0 = null; DISCOUNT1 = null; DISCOUNT2 = null; DISCOUNT3 = null; DISCOUNT4 = null;
        DISCOUNT5 = null; DISCOUNT6 = null; DISCOUNT7 = null; DISCOUNT8 = null; DISCOUNT9 = null;
        DISCOUNT10 = null; DISCOUNT11 = null; DISCOUNT12 = null; DISCOUNT13 = null; DISCOUNT14 = null;
        select first 1 M.DG1, M.DG2, M.DG3, M.DG4, M.DG5, M.DG6, M.DG7, M.DG8, M.DG9, M.DG10, M.DG11, M.DG12,
                       M.DG13, M.DG14, M.DG15
          from DIC_PRICE_LIST_MPOS M
         where M.HD_ID = :PL_ID and M.DATE_TIME <= current_timestamp
         order by M.DATE_TIME desc, M.ID desc
          into :DISCOUNT0, :DISCOUNT1, :DISCOUNT2, :DISCOUNT3, :DISCOUNT4, :DISCOUNT5, :DISCOUNT6, :DISCOUNT7,
               :DISCOUNT8, :DISCOUNT9, :DISCOUNT10, :DISCOUNT11, :DISCOUNT12, :DISCOUNT13, :DISCOUNT14;
        suspend;
    end
end^

/* The discount cards of the stations: every client with a card code and a discount group;
   NUM the card code, DGROUP the group (1 to 15). */
create or alter procedure GET_CLIENTS_FOR_MPOS (STATION_ID bigint)
returns (NUM varchar(50), DGROUP integer, CLIENT_ID bigint)
as
begin
    for select trim(C.UID), C.MPOS_GROUP_ID, C.ID from DIC_CLIENT C
         where coalesce(trim(C.UID), '') <> '' and C.MPOS_GROUP_ID is not null
          into :NUM, :DGROUP, :CLIENT_ID do
        suspend;
end^

create trigger MPOS_DEPARTMENTS_BI for MPOS_DEPARTMENTS active before insert position 0 as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_MPOS_DEPARTMENTS_ID, 1);
end^

create trigger DIC_PRICE_LIST_MPOS_BI for DIC_PRICE_LIST_MPOS active before insert position 0 as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_DIC_PRICE_LIST_MPOS_ID, 1);
end^

set term ; ^
commit;
