/* Scales of the workstations: weighing, price-computing and label scales, with the goods
   and price-list groups whose goods go to each label scale. */
create table DIC_SCALES (
    ID D_ID not null constraint PK_DIC_SCALES primary key,
    NAME varchar(250),
    WS_ID D_ID constraint FK_DIC_SCALES_WS references SEC_WORKSTATIONS (ID) on update cascade on delete set null,
    /* The model number: the index of the scale editor's model list. */
    MODEL integer default 0 not null,
    COM_PORT integer,
    IP varchar(100),
    PORT integer,
    /* 1: clear the scale's goods before an export (empty counts as set). */
    CLEAR_GOODS_BEFORE smallint,
    /* 1: send the shelf-life date with each goods item. */
    SEND_DAY_MAX smallint,
    ADDITIONAL_PARAM_1 varchar(50),
    LINE_LENGTH integer,
    /* The connection password of the network label scales that ask one. */
    CONNECT_PASSWORD varchar(4) default '3928'
);
create index IDX_DIC_SCALES_WS on DIC_SCALES (WS_ID);
create generator GEN_DIC_SCALES_ID;

/* The groups of a scale: a price-list group or a goods group per row. */
create table DIC_SCALES_GRP (
    ID D_ID not null constraint PK_DIC_SCALES_GRP primary key,
    SCALE_ID D_ID not null constraint FK_DIC_SCALES_GRP_SCALE references DIC_SCALES (ID) on update cascade on delete cascade,
    PRICE_LIST_GRP_ID D_ID constraint FK_DIC_SCALES_GRP_PL references DIC_PRICE_LIST_GRP (ID) on update cascade on delete cascade,
    GOODS_GRP_ID D_ID constraint FK_DIC_SCALES_GRP_GOODS references DIC_GOODS_GRP (ID) on update cascade on delete cascade,
    constraint CHK_DIC_SCALES_GRP_ONE check ((PRICE_LIST_GRP_ID is null) <> (GOODS_GRP_ID is null))
);
create generator GEN_DIC_SCALES_GRP_ID;

/* What a label scale keeps of a goods item: its PLU number per price-list row, the goods
   article, shelf life, tare and the scale's group number. */
alter table DIC_PRICE_LIST add PLU integer;
alter table DIC_GOODS add ARTICLE varchar(20), add SHELF_LIFE_DAYS integer, add TARE integer,
    add SCALE_GROUP_CODE integer;

/* Client cards: the permanent and the temporary card code, and clients made for a card of
   the loyalty card service. */
alter table DIC_CLIENT add UID varchar(50), add UID_TEMP varchar(50), add IS_COOLCARD_CLIENT smallint default 0;
create index IDX_DIC_CLIENT_UID on DIC_CLIENT (UID);
create index IDX_DIC_CLIENT_UID_TEMP on DIC_CLIENT (UID_TEMP);
commit;

set term ^ ;

/* The client of a card code (permanent code first); no row when no client has it. */
create or alter procedure GET_CLIENT_BY_UID (USER_ID bigint, WS_ID bigint, UID varchar(50))
returns (ID bigint)
as
begin
    if (coalesce(:UID, '') = '') then exit;
    ID = null;
    select first 1 ID from DIC_CLIENT where UID = :UID order by ID into :ID;
    if (ID is null) then
        select first 1 ID from DIC_CLIENT where UID_TEMP = :UID order by ID into :ID;
    if (ID is not null) then suspend;
end^

/* Whether a card code is known: RESULT 1 for a client's card, 0 otherwise. TYPE_ 0 asks
   about client cards. */
create or alter procedure CHECK_CARD (UID varchar(50), TYPE_ integer)
returns (RESULT integer)
as
begin
    RESULT = 0;
    if (coalesce(TYPE_, 0) = 0 and coalesce(:UID, '') <> '' and exists (
            select 1 from DIC_CLIENT where UID = :UID or UID_TEMP = :UID)) then
        RESULT = 1;
    suspend;
end^

/* The goods of a label scale: every active price-list row whose price-list group
   (GRP_TYPE 0) or goods group (GRP_TYPE 1) is linked to the scale, limited to one of
   those groups when IN_GRP_ID is positive; with the current price. */
create or alter procedure GET_GOODS_FOR_SCALES (USER_ID bigint, WS_ID bigint, SCALES_ID bigint,
    IN_GRP_ID bigint, GRP_TYPE integer)
returns (PRICE_LIST_ID bigint, GOODS_ID bigint, PLU integer, CODE varchar(20), GOODS_NAME varchar(250),
    PRICE numeric(18, 4), SHELF_LIFE_DAYS integer, TARE integer, GROUP_CODE integer)
as
begin
    for select PL.ID, G.ID, PL.PLU, G.ARTICLE, G.NAME, G.SHELF_LIFE_DAYS, G.TARE, G.SCALE_GROUP_CODE
          from DIC_PRICE_LIST PL
          join DIC_GOODS G on G.ID = PL.GOODS_ID
         where coalesce(PL.IS_ACTIVE, 1) = 1
           and ((:GRP_TYPE = 0 and exists (select 1 from DIC_SCALES_GRP SG
                     where SG.SCALE_ID = :SCALES_ID and SG.PRICE_LIST_GRP_ID = PL.GRP_ID
                       and (coalesce(:IN_GRP_ID, 0) <= 0 or SG.PRICE_LIST_GRP_ID = :IN_GRP_ID)))
             or (:GRP_TYPE = 1 and exists (select 1 from DIC_SCALES_GRP SG
                     where SG.SCALE_ID = :SCALES_ID and SG.GOODS_GRP_ID = G.GRP_ID
                       and (coalesce(:IN_GRP_ID, 0) <= 0 or SG.GOODS_GRP_ID = :IN_GRP_ID))))
         order by G.NAME, PL.ID
          into :PRICE_LIST_ID, :GOODS_ID, :PLU, :CODE, :GOODS_NAME, :SHELF_LIFE_DAYS, :TARE, :GROUP_CODE do
    begin
        PRICE = null;
        select first 1 PRICE from DIC_PRICE_LIST_DT
         where HD_ID = :PRICE_LIST_ID and IS_CURRENT = 1 order by DATE_FROM desc into :PRICE;
        suspend;
    end
end^

/* The groups linked to a scale, of one kind (0 price-list groups, 1 goods groups). */
create or alter procedure GET_GROUPS_FOR_SCALES (SCALES_ID bigint, GROUP_TYPE integer)
returns (ID bigint, NAME varchar(250))
as
begin
    if (GROUP_TYPE = 0) then
        for select G.ID, G.NAME from DIC_SCALES_GRP SG join DIC_PRICE_LIST_GRP G on G.ID = SG.PRICE_LIST_GRP_ID
             where SG.SCALE_ID = :SCALES_ID into :ID, :NAME do suspend;
    else
        for select G.ID, G.NAME from DIC_SCALES_GRP SG join DIC_GOODS_GRP G on G.ID = SG.GOODS_GRP_ID
             where SG.SCALE_ID = :SCALES_ID into :ID, :NAME do suspend;
end^

set term ; ^
commit;
