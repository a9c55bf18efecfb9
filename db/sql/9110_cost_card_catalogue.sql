/* The cost cards catalogue: the cards' folders, their cost price and preparation times,
   the procedures the catalogue runs (cost price of a card and of all, copying a version's
   lines and a whole card, the check that a version is not in use) and the conversion of
   a count between two units of a goods.

   A card's cost price (INCOM_PRICE, per one unit of output in the card's unit) is the sum
   over the lines of its production version in force of the gross quantity per unit of
   output times the ingredient's incoming price in the line's unit. A version is in force
   from its DATE_FROM until the next active version of the same kind; a production version
   that was in force when a closed cheque sold the card's goods is in use, and is neither
   changed nor deleted. */
alter table DIC_COST_CARDS add INCOM_PRICE numeric(18, 4) default 0;
commit;
update or insert into DIC_COST_CARDS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Калькуляційні картки') matching (ID);
commit;

create table DIC_COST_CARDS_PREPARE_TIME (
    ID D_ID not null constraint PK_DIC_COST_CARDS_PREPARE_TIME primary key,
    COST_CARD_ID D_ID not null
        constraint FK_DIC_COST_CARDS_PREPARE_CARD references DIC_COST_CARDS (ID) on update cascade on delete cascade,
    /* The time of day from which PREPARE_MINUTES applies. */
    TIME_FROM time not null,
    PREPARE_MINUTES integer default 0 not null,
    constraint UNQ_DIC_COST_CARDS_PREPARE_TIME unique (COST_CARD_ID, TIME_FROM)
);
create generator GEN_DIC_COST_CARDS_PREPARE_TIME;
commit;

set term ^ ;

/* The factor that turns a count of the goods in FROM_U into one in TO_UNIT (the base units
   of FROM_U per base unit of TO_UNIT); Null when either unit is not one of the goods'. */
create or alter procedure CONVERT_UNIT (GOODS_ID bigint, FROM_U bigint, TO_UNIT bigint, CNT double precision)
returns (RESULT double precision)
as
declare variable KF double precision;
declare variable KT double precision;
begin
    RESULT = null;
    if (FROM_U is null or TO_UNIT is null) then
    begin
        suspend;
        exit;
    end
    KF = null;
    KT = null;
    if (exists(select 1 from DIC_GOODS where ID = :GOODS_ID and UNIT_ID = :FROM_U)) then
        KF = 1;
    else
        select COEFFICIENT from DIC_GOODS_UNITS where GOODS_ID = :GOODS_ID and UNIT_ID = :FROM_U into :KF;
    if (exists(select 1 from DIC_GOODS where ID = :GOODS_ID and UNIT_ID = :TO_UNIT)) then
        KT = 1;
    else
        select COEFFICIENT from DIC_GOODS_UNITS where GOODS_ID = :GOODS_ID and UNIT_ID = :TO_UNIT into :KT;
    if (KF is not null and KT is not null and KT <> 0) then
        RESULT = coalesce(CNT, 1) * KF / KT;
    suspend;
end^

/* The version of a card and kind in force at a moment: the newest active one that started
   by then. */
create or alter procedure COST_CARD_VERSION_AT (CARD_ID bigint, IS_PROCESSING smallint, AT_TIME timestamp)
returns (DATE_ID bigint)
as
begin
    DATE_ID = null;
    select first 1 ID from DIC_COST_CARDS_DATE
     where HD_ID = :CARD_ID and IS_PROCESSING = :IS_PROCESSING and IS_ACTIVE = 1 and DATE_FROM <= :AT_TIME
     order by DATE_FROM desc, ID desc
      into :DATE_ID;
    suspend;
end^

/* Refuses ("caclusedin") a change of a version that documents already use: a production
   version in force when a closed cheque sold the card's goods. */
create or alter procedure CHECK_COST_CARD_U (DATE_ID bigint)
as
declare variable CARD bigint;
declare variable GOODS bigint;
declare variable KIND smallint;
declare variable FROM_ timestamp;
declare variable TILL timestamp;
begin
    select D.HD_ID, C.GOODS_ID, D.IS_PROCESSING, D.DATE_FROM from DIC_COST_CARDS_DATE D
      join DIC_COST_CARDS C on C.ID = D.HD_ID where D.ID = :DATE_ID
      into :CARD, :GOODS, :KIND, :FROM_;
    if (CARD is null or KIND <> 0) then
        exit;
    select min(DATE_FROM) from DIC_COST_CARDS_DATE
     where HD_ID = :CARD and IS_PROCESSING = 0 and IS_ACTIVE = 1 and ID <> :DATE_ID and DATE_FROM > :FROM_
      into :TILL;
    if (exists(select 1 from JOR_CHECKS_DT L join JOR_CHECKS H on H.ID = L.HD_ID
                where L.GOODS_ID = :GOODS and H.DOC_STATE = 1 and L.REFUSE_TIME is null
                  and H.DATE_TIME >= :FROM_ and (:TILL is null or H.DATE_TIME < :TILL))) then
        exception RAISE$ERROR 'caclusedin';
end^

/* The cost price of one card from its production version in force now; with SET_GOODS 1
   it becomes the incoming price of the card's goods too (per the goods' base unit). */
create or alter procedure SET_COST_CARD_INCOM_PRICE (ID bigint, SET_GOODS smallint)
as
declare variable VER bigint;
declare variable P numeric(18, 4);
declare variable G bigint;
declare variable U bigint;
declare variable K double precision;
begin
    select GOODS_ID, UNIT_ID from DIC_COST_CARDS where ID = :ID into :G, :U;
    if (G is null) then
        exit;
    select DATE_ID from COST_CARD_VERSION_AT(:ID, 0, current_timestamp) into :VER;
    select coalesce(sum(L.GROSS * coalesce(GP.PRICE, 0) *
                        (select RESULT from GET_BASE_OUT_CNT(L.GOODS_ID, L.UNIT_ID, 1))), 0)
      from DIC_COST_CARDS_DT L left join DIC_GOODS_PRICES GP on GP.GOODS_ID = L.GOODS_ID
     where L.DATE_ID = :VER
      into :P;
    update DIC_COST_CARDS set INCOM_PRICE = :P where ID = :ID;
    if (SET_GOODS = 1) then
    begin
        select RESULT from GET_BASE_OUT_CNT(:G, :U, 1) into :K;
        if (K <> 0) then
            update or insert into DIC_GOODS_PRICES (GOODS_ID, PRICE) values (:G, :P / :K) matching (GOODS_ID);
    end
end^

create or alter procedure SET_ALL_COST_CARD_INC_PRICE
as
declare variable ID bigint;
begin
    for select ID from DIC_COST_CARDS order by ID into :ID do
        execute procedure SET_COST_CARD_INCOM_PRICE(:ID, 1);
end^

/* The lines of one version copied into another. */
create or alter procedure COPY_COST_CARD (OLD_ID bigint, NEW_ID bigint)
as
begin
    if (not exists(select 1 from DIC_COST_CARDS_DATE where ID = :NEW_ID)) then
        exception RAISE$ERROR 'costcardnoversion';
    insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID, UNIT_ID, GROSS, NET, RECIPE_COUNT, RECIPE_COUNT_NET,
                                   REQUIREMENTS, COST_PERCENT)
        select gen_id(GEN_DIC_COST_CARDS_DT_ID, 1), :NEW_ID, GOODS_ID, UNIT_ID, GROSS, NET, RECIPE_COUNT,
               RECIPE_COUNT_NET, REQUIREMENTS, COST_PERCENT
          from DIC_COST_CARDS_DT where DATE_ID = :OLD_ID order by ID;
end^

/* A new card for another goods, a copy of a card with its versions, lines and
   preparation times, numbered from the cards' numbering. */
create or alter procedure COST_CARD_COPY (USER_ID bigint, WS_ID bigint, CARD_ID bigint, GOODS_ID bigint)
returns (NEW_ID bigint)
as
declare variable NUM varchar(40);
declare variable OLD_VER bigint;
declare variable NEW_VER bigint;
begin
    if (not exists(select 1 from DIC_COST_CARDS where ID = :CARD_ID)) then
        exception RAISE$ERROR 'costcardnotfound';
    select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, 'DIC_COST_CARDS') into :NUM;
    NEW_ID = gen_id(GEN_DIC_COST_CARDS_ID, 1);
    insert into DIC_COST_CARDS (ID, GRP_ID, NUM, GOODS_ID, NAME, UNIT_ID, RECIPE_COUNT, ACTUAL_MASS, PERCENTAGE_MARGIN,
        AUTHOR, FOLDED, DESCR, PREPARATION_TECHNOLOGY, CHARACTERISTIC, APPEARANCE, CONSISTENCY, SMEL_TASTE,
        PHYSIC_CHEMICAL_INDEXES, MICROBIOLOGICAL_INDEXES)
        select :NEW_ID, C.GRP_ID, :NUM, :GOODS_ID, G.NAME, G.UNIT_ID, C.RECIPE_COUNT, C.ACTUAL_MASS,
               C.PERCENTAGE_MARGIN, C.AUTHOR, C.FOLDED, C.DESCR, C.PREPARATION_TECHNOLOGY, C.CHARACTERISTIC,
               C.APPEARANCE, C.CONSISTENCY, C.SMEL_TASTE, C.PHYSIC_CHEMICAL_INDEXES, C.MICROBIOLOGICAL_INDEXES
          from DIC_COST_CARDS C, DIC_GOODS G where C.ID = :CARD_ID and G.ID = :GOODS_ID;
    for select ID from DIC_COST_CARDS_DATE where HD_ID = :CARD_ID order by ID into :OLD_VER do
    begin
        NEW_VER = gen_id(GEN_DIC_COST_CARDS_DATE_ID, 1);
        insert into DIC_COST_CARDS_DATE (ID, HD_ID, DATE_FROM, IS_ACTIVE, IS_PROCESSING)
            select :NEW_VER, :NEW_ID, DATE_FROM, IS_ACTIVE, IS_PROCESSING from DIC_COST_CARDS_DATE where ID = :OLD_VER;
        execute procedure COPY_COST_CARD(:OLD_VER, :NEW_VER);
    end
    insert into DIC_COST_CARDS_PREPARE_TIME (ID, COST_CARD_ID, TIME_FROM, PREPARE_MINUTES)
        select gen_id(GEN_DIC_COST_CARDS_PREPARE_TIME, 1), :NEW_ID, TIME_FROM, PREPARE_MINUTES
          from DIC_COST_CARDS_PREPARE_TIME where COST_CARD_ID = :CARD_ID;
    execute procedure SET_COST_CARD_INCOM_PRICE(:NEW_ID, 0);
    suspend;
end^

/* A version that is in use keeps its date, kind and lines. */
create or alter trigger DIC_COST_CARDS_DATE_BUD for DIC_COST_CARDS_DATE active before update or delete position 0 as
begin
    if (deleting or new.DATE_FROM is distinct from old.DATE_FROM or new.IS_PROCESSING is distinct from old.IS_PROCESSING
        or new.HD_ID is distinct from old.HD_ID) then
        execute procedure CHECK_COST_CARD_U(old.ID);
end^

set term ; ^
commit;
