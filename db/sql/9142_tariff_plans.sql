/* Tariff plans: from DATE_ST, on the days of DAYS_OF_WEEK (bit 0 Monday ... bit 6 Sunday,
   127 every day), the prices of the room categories of the plan. TL_TARIF_ID names the
   channel manager's rate plan (0 none); IS_OUTSIDE 1 marks a plan the channel manager
   knows. */
create table DIC_TARIFF_PLAN_GRP (
    ID D_ID not null constraint PK_DIC_TARIFF_PLAN_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_TARIFF_PLAN_GRP_PARENT references DIC_TARIFF_PLAN_GRP (ID) on update cascade,
    NAME D_NAME not null,
    IS_FILTER smallint default 0
);
create generator GEN_DIC_TARIFF_PLAN_GRP_ID;
commit;
insert into DIC_TARIFF_PLAN_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (0, null, 'Тарифні плани', 0);
commit;

/* The channel manager's rate plans, as it last described them. */
create table DIC_TARIFF_PLAN_TL (
    ID D_ID not null constraint PK_DIC_TARIFF_PLAN_TL primary key,
    RATEPLANCODE varchar(100) not null constraint UNQ_DIC_TARIFF_PLAN_TL_CODE unique,
    INVBLOCKCODE varchar(100),
    NAME D_NAME,
    TEXT_ varchar(2000)
);
create generator GEN_DIC_TARIFF_PLAN_TL_ID;

create table DIC_TARIFF_PLAN (
    ID D_ID not null constraint PK_DIC_TARIFF_PLAN primary key,
    GRP_ID D_ID default 0 constraint FK_DIC_TARIFF_PLAN_GRP references DIC_TARIFF_PLAN_GRP (ID) on update cascade,
    DATE_ST date not null,
    DAYS_OF_WEEK smallint default 127 not null,
    PRICE_ID D_ID constraint FK_DIC_TARIFF_PLAN_PRICE references DIC_TYPE_PRICE (ID) on update cascade,
    FT_PACK_ID D_ID constraint FK_DIC_TARIFF_PLAN_PACK references DIC_FT_PACK (ID) on update cascade,
    DESCR varchar(1000),
    TL_TARIF_ID D_ID default 0 not null,
    IS_OUTSIDE smallint default 0 not null,
    constraint CHK_DIC_TARIFF_PLAN_DAYS check (DAYS_OF_WEEK between 0 and 127)
);
create generator GEN_DIC_TARIFF_PLAN_ID;

/* A room category of a plan. */
create table DIC_TARIFF_PLAN_DT (
    ID D_ID not null constraint PK_DIC_TARIFF_PLAN_DT primary key,
    HD_ID D_ID not null constraint FK_DIC_TARIFF_PLAN_DT_HD references DIC_TARIFF_PLAN (ID)
        on update cascade on delete cascade,
    CATEG_ID D_ID not null constraint FK_DIC_TARIFF_PLAN_DT_CAT references DIC_ROOM_CAT (ID) on update cascade
);
create generator GEN_DIC_TARIFF_PLAN_DT_ID;

/* Goods included in the price of a room category of a plan. */
create table DIC_TARIFF_PLAN_GOODS (
    ID D_ID not null constraint PK_DIC_TARIFF_PLAN_GOODS primary key,
    HD_ID D_ID not null constraint FK_DIC_TARIFF_PLAN_GOODS_HD references DIC_TARIFF_PLAN_DT (ID)
        on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_DIC_TARIFF_PLAN_GOODS_GOODS references DIC_GOODS (ID) on update cascade,
    CNT D_QTY default 0
);
create generator GEN_DIC_TARIFF_PLAN_GOODS_ID;

/* A price of a room category: TYPE_SETL 0 the room (for CNT_ADULT adults and CNT_KID
   kids), 1 a place (TYPE_PLACE 0 base, 1 additional; TYPE_CLIENT 0 adult, 1 kid, aged
   ADDITIONAL_KID_AGE_FROM to ADDITIONAL_KID_AGE_TO on an additional place). */
create table DIC_TARIFF_PLAN_DT1 (
    ID D_ID not null constraint PK_DIC_TARIFF_PLAN_DT1 primary key,
    HD_ID D_ID not null constraint FK_DIC_TARIFF_PLAN_DT1_HD references DIC_TARIFF_PLAN_DT (ID)
        on update cascade on delete cascade,
    TYPE_SETL_ID smallint default 0 not null,
    TYPE_PLACE_ID smallint default 0 not null,
    TYPE_CLIENT_ID smallint default 0 not null,
    CNT_ADULT integer default 0 not null,
    CNT_KID integer default 0 not null,
    PRICE D_MONEY default 0 not null,
    ADDITIONAL_KID_AGE_FROM integer default 0 not null,
    ADDITIONAL_KID_AGE_TO integer default 0 not null
);
create generator GEN_DIC_TARIFF_PLAN_DT1_ID;

/* Short-stay prices of a price row, by hours. */
create table DIC_TARIFF_PLAN_SHORT (
    ID D_ID not null constraint PK_DIC_TARIFF_PLAN_SHORT primary key,
    HD_ID D_ID not null constraint FK_DIC_TARIFF_PLAN_SHORT_HD references DIC_TARIFF_PLAN_DT1 (ID)
        on update cascade on delete cascade,
    HOURS integer default 0 not null,
    PRICE D_MONEY default 0 not null
);
create generator GEN_DIC_TARIFF_PLAN_SHORT_ID;

/* Surcharges of a price row by hours; IS_APPLY_SALE 1 when the stay's sale applies. */
create table DIC_HOTEL_SURCHARGE (
    ID D_ID not null constraint PK_DIC_HOTEL_SURCHARGE primary key,
    HD_ID D_ID not null constraint FK_DIC_HOTEL_SURCHARGE_HD references DIC_TARIFF_PLAN_DT1 (ID)
        on update cascade on delete cascade,
    HOURS integer default 0 not null,
    PRICE D_MONEY default 0 not null,
    IS_APPLY_SALE smallint default 1 not null
);
create generator GEN_DIC_HOTEL_SURCHARGE_ID;

set term ^ ;
/* A copied price row takes the short-stay prices and surcharges of the row it was copied
   from. */
create procedure Z$COPY_TARIFF_PLAN_DT1 (FROM_ID bigint, TO_ID bigint)
as
begin
    if (not exists(select 1 from DIC_TARIFF_PLAN_DT1 where ID = :FROM_ID)
        or not exists(select 1 from DIC_TARIFF_PLAN_DT1 where ID = :TO_ID)) then
        exception RAISE$ERROR 'Record not copied!';
    insert into DIC_TARIFF_PLAN_SHORT (ID, HD_ID, HOURS, PRICE)
    select gen_id(GEN_DIC_TARIFF_PLAN_SHORT_ID, 1), :TO_ID, HOURS, PRICE
      from DIC_TARIFF_PLAN_SHORT where HD_ID = :FROM_ID;
    insert into DIC_HOTEL_SURCHARGE (ID, HD_ID, HOURS, PRICE, IS_APPLY_SALE)
    select gen_id(GEN_DIC_HOTEL_SURCHARGE_ID, 1), :TO_ID, HOURS, PRICE, IS_APPLY_SALE
      from DIC_HOTEL_SURCHARGE where HD_ID = :FROM_ID;
end^

/* Queues the prices of every plan sold through the channel manager (a rate plan and room
   categories it knows) for the days from today, or the plan's start when later, to the
   day before the next plan of the same rate plan starts (a year ahead for the last one).
   The weekday mask is turned into the queue's layout (bit 0 Sunday, bit 1 Monday ...).
   A room price covers the guest counts above the largest count a room price of fewer
   adults of the same category covers (CNT_ADULT_FROM). */
create procedure TRAVEL_LINE_GET_TARIFF_PRICES
as
declare variable TDP_ID bigint;
declare variable CATEG_ID bigint;
declare variable RATEPLANCODE varchar(100);
declare variable ROOMTYPECODE varchar(100);
declare variable D1 date;
declare variable D2 date;
declare variable MASK smallint;
declare variable NEXT_ST date;
declare variable TL_ID bigint;
begin
    for select dt.ID, dt.CATEG_ID, tl.RATEPLANCODE, ct.ROOMTYPECODE, p.DATE_ST, p.DAYS_OF_WEEK, p.TL_TARIF_ID
          from DIC_TARIFF_PLAN p
          join DIC_TARIFF_PLAN_TL tl on tl.ID = p.TL_TARIF_ID
          join DIC_TARIFF_PLAN_DT dt on dt.HD_ID = p.ID
          join DIC_ROOM_CAT_TL ct on ct.ID = dt.CATEG_ID
         where p.TL_TARIF_ID > 0 and coalesce(ct.ROOMTYPECODE, '') <> ''
          into :TDP_ID, :CATEG_ID, :RATEPLANCODE, :ROOMTYPECODE, :D1, :MASK, :TL_ID
    do
    begin
        NEXT_ST = null;
        select min(n.DATE_ST) from DIC_TARIFF_PLAN n
         where n.TL_TARIF_ID = :TL_ID and n.DATE_ST > :D1
          into :NEXT_ST;
        D2 = coalesce(NEXT_ST - 1, current_date + 365);
        if (D1 < current_date) then
            D1 = current_date;
        if (D2 >= D1) then
            insert into DIC_TARIFF_PLAN_TL_LOG (TDP_ID, CATEG_ID, RATEPLANCODE, ROOMTYPECODE, DATE_START, DATE_STOP,
                                                DAYS_OF_WEEK, TYPE_SETL, TYPE_PLACE, TYPE_CLIENT, PRICE, CNT_ADULT,
                                                CNT_ADULT_FROM, IS_AGE, ADDITIONAL_KID_AGE_FROM, ADDITIONAL_KID_AGE_TO)
            select :TDP_ID, :CATEG_ID, :RATEPLANCODE, :ROOMTYPECODE, :D1, :D2,
                   bin_shl(bin_and(:MASK, 63), 1) + bin_shr(bin_and(:MASK, 64), 6),
                   r.TYPE_SETL_ID, r.TYPE_PLACE_ID, r.TYPE_CLIENT_ID, r.PRICE, r.CNT_ADULT,
                   coalesce((select max(o.CNT_ADULT) from DIC_TARIFF_PLAN_DT1 o
                              where o.HD_ID = r.HD_ID and o.TYPE_SETL_ID = 0 and o.CNT_ADULT < r.CNT_ADULT), 0),
                   iif(r.ADDITIONAL_KID_AGE_TO > 0, 1, 0), r.ADDITIONAL_KID_AGE_FROM, r.ADDITIONAL_KID_AGE_TO
              from DIC_TARIFF_PLAN_DT1 r
             where r.HD_ID = :TDP_ID
             order by r.CNT_ADULT desc;
    end
end^
set term ; ^
