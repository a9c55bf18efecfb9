/* Discounts as data: a discount set (DIC_SALES, in folders DIC_SALES_GRP) groups
   conditions (DIC_SALES_DT); a set of type 1 is only for the clients listed in
   DIC_CLIENT_SALES. Conditions of the count modes carry a goods list (DIC_SALES_DT_CNT)
   or count steps (DIC_SALES_CNT_UPD). The fronts ask GET_SALE_PRICE for the sale price of
   a line; a client's accumulated purchases come from GET_CLIENT_ACCUM_SUM. These read
   the cheques and the turnstile passes, so they come after them. */
create table DIC_SALES_GRP (
    ID D_ID not null constraint PK_DIC_SALES_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_SALES_GRP_PARENT references DIC_SALES_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_SALES_GRP_ID;

create table DIC_SALES (
    ID D_ID not null constraint PK_DIC_SALES primary key,
    GRP_ID D_ID default 0 constraint FK_DIC_SALES_GRP references DIC_SALES_GRP (ID) on update cascade,
    NAME D_NAME not null,
    /* 0 general, 1 only for the clients of DIC_CLIENT_SALES. */
    SALE_TYPE_ID smallint default 0 not null,
    DATE_START date default current_date,
    DATE_STOP date default current_date,
    IS_ACTIVE smallint default 1 not null
);
create generator GEN_DIC_SALES_ID;

create table DIC_CLIENT_SALES (
    ID D_ID not null constraint PK_DIC_CLIENT_SALES primary key,
    SALE_ID D_ID not null constraint FK_DIC_CLIENT_SALES_SALE references DIC_SALES (ID)
        on update cascade on delete cascade,
    CLIENT_ID D_ID not null constraint FK_DIC_CLIENT_SALES_CLIENT references DIC_CLIENT (ID)
        on update cascade on delete cascade,
    constraint UQ_DIC_CLIENT_SALES unique (SALE_ID, CLIENT_ID)
);
create generator GEN_DIC_CLIENT_SALES_ID;

create table DIC_SALES_DT (
    ID D_ID not null constraint PK_DIC_SALES_DT primary key,
    HD_ID D_ID not null constraint FK_DIC_SALES_DT_HD references DIC_SALES (ID) on update cascade on delete cascade,
    NAME D_NAME,
    IS_ACTIVE smallint default 1 not null,
    /* Which moment the validity is judged by: 0 the cheque's creation, 1 the line's adding. */
    APPLY_SALE_ON_ID smallint default 0 not null,
    DATE_FROM date default current_date,
    DATE_TO date default current_date,
    /* 1: only between TIME_START and TIME_STOP (a window past midnight when START > STOP). */
    TIME_DISC smallint default 0 not null,
    TIME_START time,
    TIME_STOP time,
    /* Bit 0 Monday ... bit 6 Sunday; 127 every day. */
    DAYS_OF_WEEK smallint default 127 not null,
    SUBDIVISION_ID D_ID,
    /* A price-list folder: the condition covers it and every folder below it. */
    PRICE_GROUP_ID D_ID,
    GOODS_ID D_ID,
    /* 1: only while the client is inside (his last turnstile pass is an entry). */
    IS_AFTER_ENTER smallint default 0 not null,
    /* 0 applies a discount, 1 takes every discount off what it matches. */
    APPLY_OR_ELIMINATE_SALE_ID smallint default 0 not null,
    /* 0 men, 1 women, 2 all. */
    SEX_ID smallint default 2 not null,
    /* The client's accumulated purchases must reach it; 0 sets no limit. */
    ACCUM_SUM D_MONEY default 0,
    /* 0: SALE_PERCENT is a percent of the price; 1: a sum off the price of one unit. */
    TYPE_ID smallint default 0 not null,
    SALE_PERCENT numeric(18, 6) default 0,
    /* 0 by the line (its own price), 1 cheque, 2 count, 3 count steps, 4 wholesale
       steps, 5 count over all goods. */
    APPLY_TO_ID smallint default 0 not null,
    APPLY_SALE_ONE_GOOD_ID smallint default 0,
    MIN_CHECK_SUM D_MONEY default 0,
    CNT_BUY D_QTY,
    CNT_SALE D_QTY,
    /* 1: from the client's birthday on, for BIRTHDAY_CNT days. */
    IS_BIRTHDAY smallint default 0 not null,
    BIRTHDAY_CNT integer default 1,
    /* A client folder: its clients and those of the folders below it. */
    CLIENT_GRP_ID D_ID
);
create index IDX_DIC_SALES_DT_HD on DIC_SALES_DT (HD_ID);
create generator GEN_DIC_SALES_DT_ID;

/* Goods of the count modes: a goods (GOODS_TYPE_ID 0) or a goods folder (1). */
create table DIC_SALES_DT_CNT (
    ID D_ID not null constraint PK_DIC_SALES_DT_CNT primary key,
    SALE_DT_ID D_ID not null constraint FK_DIC_SALES_DT_CNT_DT references DIC_SALES_DT (ID)
        on update cascade on delete cascade,
    GOODS_TYPE_ID smallint default 0 not null,
    GOODS_ID D_ID
);
create index IDX_DIC_SALES_DT_CNT_DT on DIC_SALES_DT_CNT (SALE_DT_ID);
create generator GEN_DIC_SALES_DT_CNT_ID;

/* Count steps: from CNT units of the goods (GOODS_TYPE 0, GOODS_ID) or of the folder
   (GOODS_TYPE 1, GOODS_GRP_ID) on, the amount SALE_SUM. */
create table DIC_SALES_CNT_UPD (
    ID D_ID not null constraint PK_DIC_SALES_CNT_UPD primary key,
    SALE_DT_ID D_ID not null constraint FK_DIC_SALES_CNT_UPD_DT references DIC_SALES_DT (ID)
        on update cascade on delete cascade,
    GOODS_TYPE smallint default 0 not null,
    GOODS_ID D_ID,
    GOODS_GRP_ID D_ID,
    CNT D_QTY default 0,
    SALE_SUM D_MONEY default 0
);
create index IDX_DIC_SALES_CNT_UPD_DT on DIC_SALES_CNT_UPD (SALE_DT_ID);
create generator GEN_DIC_SALES_CNT_UPD_ID;
commit;

insert into DIC_SALES_GRP (ID, PARENT_ID, NAME) values (0, null, 'Знижки');
commit;

set term ^ ;

/* A folder and every folder above it: KIND 0 of the price list, 1 of the clients (a
   broken chain ends after 64 steps). */
create procedure SALE_GROUP_PATH (KIND smallint, GROUP_ID bigint)
returns (ID bigint)
as
declare variable N integer = 0;
begin
    ID = GROUP_ID;
    while (ID is not null and N < 64) do
    begin
        suspend;
        N = N + 1;
        GROUP_ID = null;
        if (KIND = 0) then
            select PARENT_ID from DIC_PRICE_LIST_GRP where ID = :ID into :GROUP_ID;
        else
            select PARENT_ID from DIC_CLIENT_GRP where ID = :ID into :GROUP_ID;
        ID = GROUP_ID;
    end
end^

/* What the client has bought: the lines not refused of his paid cheques. */
create procedure GET_CLIENT_ACCUM_SUM (CLIENT_ID bigint)
returns (RESULT numeric(18, 4))
as
begin
    RESULT = 0;
    if (coalesce(CLIENT_ID, 0) > 0) then
        select coalesce(sum(D.SUM_), 0) from JOR_CHECKS C join JOR_CHECKS_DT D on D.HD_ID = C.ID
         where C.CLIENT_ID = :CLIENT_ID and C.DOC_STATE = 1 and D.REFUSE_TIME is null
          into :RESULT;
    suspend;
end^

/* The sale price of one unit of a cheque line: the list price ORIG_PRICE less the best
   discount among the active conditions that price a line by itself (APPLY_TO_ID 0) of the
   active sets that match the line (subdivision, price-list folder, goods), the moment
   (DOC_TIME, the cheque's creation, or ROW_TIME, the line's adding: dates of the set and
   of the condition, hours, weekday) and the client (the set's client list, sex, folder,
   birthday, accumulated purchases ACCUM_SUM, being inside). Discounts are not added up:
   the lowest price wins, never below 0. A matching condition that eliminates discounts
   leaves the list price. Conditions of the cheque and count kinds depend on the whole
   cheque and are not a line's price. */
create procedure GET_SALE_PRICE (SUBDIVISION_ID bigint, CLIENT_ID bigint, PRICE_GROUP bigint, GOODS_ID bigint,
    ORIG_PRICE numeric(18, 4), ACCUM_SUM numeric(18, 4), DOC_TIME timestamp, ROW_TIME timestamp)
returns (PRICE numeric(18, 4))
as
declare variable CLIENT bigint;
declare variable SEX smallint;
declare variable CLIENT_GRP bigint;
declare variable BIRTHDAY date;
declare variable INSIDE smallint = 0;
declare variable LAST_EXIT smallint;
declare variable ELIMINATE smallint = 0;
declare variable BEST numeric(18, 4);
declare variable CANDIDATE numeric(18, 4);
declare variable T timestamp;
declare variable D date;
declare variable TM time;
declare variable ANNIVERSARY date;
declare variable OK smallint;
declare variable SALE_ID bigint;
declare variable SALE_TYPE smallint;
declare variable SALE_START date;
declare variable SALE_STOP date;
declare variable APPLY_ON smallint;
declare variable C_FROM date;
declare variable C_TO date;
declare variable C_TIME smallint;
declare variable C_START time;
declare variable C_STOP time;
declare variable C_DAYS integer;
declare variable C_ELIMINATE smallint;
declare variable C_TYPE smallint;
declare variable C_AMOUNT numeric(18, 6);
declare variable C_BIRTHDAY smallint;
declare variable C_BIRTHDAY_CNT integer;
declare variable C_ACCUM numeric(18, 4);
declare variable C_AFTER_ENTER smallint;
declare variable C_SEX smallint;
declare variable C_CLIENT_GRP bigint;
begin
    PRICE = ORIG_PRICE;
    if (ORIG_PRICE is null) then
    begin
        suspend;
        exit;
    end
    CLIENT = iif(coalesce(CLIENT_ID, 0) > 0, CLIENT_ID, null);
    if (CLIENT is not null) then
    begin
        select SEX, GRP_ID, BIRTHDAY from DIC_CLIENT where ID = :CLIENT into :SEX, :CLIENT_GRP, :BIRTHDAY;
        LAST_EXIT = null;
        select first 1 IS_EXIT from TOURNIQUET_PASSES where CLIENT_ID = :CLIENT
         order by DATE_TIME desc, ID desc into :LAST_EXIT;
        INSIDE = iif(LAST_EXIT = 0, 1, 0);
    end

    for select S.ID, S.SALE_TYPE_ID, S.DATE_START, S.DATE_STOP, DT.APPLY_SALE_ON_ID, DT.DATE_FROM, DT.DATE_TO,
               DT.TIME_DISC, DT.TIME_START, DT.TIME_STOP, coalesce(DT.DAYS_OF_WEEK, 127),
               DT.APPLY_OR_ELIMINATE_SALE_ID, DT.TYPE_ID, coalesce(DT.SALE_PERCENT, 0), DT.IS_BIRTHDAY,
               DT.BIRTHDAY_CNT, coalesce(DT.ACCUM_SUM, 0), DT.IS_AFTER_ENTER, coalesce(DT.SEX_ID, 2), DT.CLIENT_GRP_ID
          from DIC_SALES_DT DT join DIC_SALES S on S.ID = DT.HD_ID
         where DT.IS_ACTIVE = 1 and S.IS_ACTIVE = 1 and DT.APPLY_TO_ID = 0
           and (coalesce(DT.SUBDIVISION_ID, 0) = 0 or DT.SUBDIVISION_ID = :SUBDIVISION_ID)
           and (coalesce(DT.GOODS_ID, 0) = 0 or DT.GOODS_ID = :GOODS_ID)
           and (coalesce(DT.PRICE_GROUP_ID, 0) = 0
                or DT.PRICE_GROUP_ID in (select ID from SALE_GROUP_PATH(0, :PRICE_GROUP)))
          into :SALE_ID, :SALE_TYPE, :SALE_START, :SALE_STOP, :APPLY_ON, :C_FROM, :C_TO, :C_TIME, :C_START, :C_STOP,
               :C_DAYS, :C_ELIMINATE, :C_TYPE, :C_AMOUNT, :C_BIRTHDAY, :C_BIRTHDAY_CNT, :C_ACCUM, :C_AFTER_ENTER,
               :C_SEX, :C_CLIENT_GRP do
    begin
        if (APPLY_ON = 1) then
            T = coalesce(ROW_TIME, DOC_TIME, current_timestamp);
        else
            T = coalesce(DOC_TIME, ROW_TIME, current_timestamp);
        D = cast(T as date);
        TM = cast(T as time);
        OK = 1;
        /* The dates of the set and of the condition; an empty end is open. */
        if (D < coalesce(SALE_START, D) or D > coalesce(SALE_STOP, D) or D < coalesce(C_FROM, D)
            or D > coalesce(C_TO, D)) then
            OK = 0;
        /* Weekday: extract gives 0 for Sunday, the mask starts with Monday. */
        if (OK = 1 and bin_and(C_DAYS, bin_shl(1, mod(extract(weekday from D) + 6, 7))) = 0) then
            OK = 0;
        if (OK = 1 and C_TIME = 1 and C_START is not null and C_STOP is not null) then
        begin
            if (C_START <= C_STOP) then
            begin
                if (TM < C_START or TM > C_STOP) then
                    OK = 0;
            end
            else if (TM < C_START and TM > C_STOP) then
                OK = 0;
        end
        if (OK = 1 and SALE_TYPE = 1 and not exists (select 1 from DIC_CLIENT_SALES CS
                                                      where CS.SALE_ID = :SALE_ID and CS.CLIENT_ID = :CLIENT)) then
            OK = 0;
        if (OK = 1 and C_SEX <> 2 and (SEX is null or SEX <> C_SEX)) then
            OK = 0;
        if (OK = 1 and coalesce(C_CLIENT_GRP, 0) <> 0
            and (CLIENT is null
                 or not exists (select 1 from SALE_GROUP_PATH(1, :CLIENT_GRP) P where P.ID = :C_CLIENT_GRP))) then
            OK = 0;
        if (OK = 1 and C_ACCUM > 0 and coalesce(ACCUM_SUM, 0) < C_ACCUM) then
            OK = 0;
        if (OK = 1 and C_AFTER_ENTER = 1 and INSIDE = 0) then
            OK = 0;
        if (OK = 1 and C_BIRTHDAY = 1) then
        begin
            OK = 0;
            if (BIRTHDAY is not null) then
            begin
                /* This year's birthday, or last year's for a period that runs into January. */
                ANNIVERSARY = dateadd(extract(year from D) - extract(year from BIRTHDAY) year to BIRTHDAY);
                if (ANNIVERSARY > D) then
                    ANNIVERSARY = dateadd(-1 year to ANNIVERSARY);
                if (D - ANNIVERSARY < maxvalue(coalesce(C_BIRTHDAY_CNT, 1), 1)) then
                    OK = 1;
            end
        end
        if (OK = 1) then
        begin
            if (C_ELIMINATE = 1) then
                ELIMINATE = 1;
            else
            begin
                if (C_TYPE = 1) then
                    CANDIDATE = ORIG_PRICE - cast(C_AMOUNT as numeric(18, 4));
                else
                    CANDIDATE = ORIG_PRICE
                        - cast(round(cast(ORIG_PRICE as double precision) * C_AMOUNT / 100, 4) as numeric(18, 4));
                if (CANDIDATE < 0) then
                    CANDIDATE = 0;
                if (BEST is null or CANDIDATE < BEST) then
                    BEST = CANDIDATE;
            end
        end
    end
    if (ELIMINATE = 0 and BEST is not null) then
        PRICE = BEST;
    suspend;
end^

set term ; ^
commit;
