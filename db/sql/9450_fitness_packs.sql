/* The club's packs as the catalogue keeps them (folders, valid hours, rooms, fiscal
   settings, the contents of a price variant), and the money side of a pack sale: the
   fitness cheques with what is still to pay on them, the pay documents the desk writes
   and their lines on the cheques. */
create table DIC_FT_PACK_GRP (
    ID D_ID not null constraint PK_DIC_FT_PACK_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_FT_PACK_GRP_PARENT references DIC_FT_PACK_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_FT_PACK_GRP_ID;

alter table DIC_FT_PACK
    add GRP_ID D_ID constraint FK_DIC_FT_PACK_GRP references DIC_FT_PACK_GRP (ID) on update cascade,
    add TIME_FROM time,
    add TIME_TO time,
    /* 0 not defined, 1-9 a tax group, 100 without tax. */
    add FISCAL_GROUP smallint default 0,
    add CODE varchar(50),
    add CLASSIFIER_UKTZED_ID D_ID;
alter table DIC_FT_PACK_DT
    add NAME D_NAME,
    add IS_WRITE_OFF_GOODS_BY_END smallint default 0;
alter table DIC_FT_PACK_GOODS
    add CNT numeric(18, 4) default 0,
    /* 0 per period, 1 per visit. */
    add PERIOD_TYPE_ID smallint default 0;
commit;

/* The rooms a pack admits to. */
create table DIC_FT_PACK_ROOMS (
    FT_PACK_ID D_ID not null constraint FK_DIC_FT_PACK_ROOMS_PACK references DIC_FT_PACK (ID)
        on update cascade on delete cascade,
    ROOMS_ID D_ID not null constraint FK_DIC_FT_PACK_ROOMS_ROOM references DIC_ROOMS (ID)
        on update cascade on delete cascade,
    constraint PK_DIC_FT_PACK_ROOMS primary key (FT_PACK_ID, ROOMS_ID)
);
commit;

set term ^ ;

/* A price variant as the sale reads it. */
create procedure Z$DIC_FT_PACK_DT_R (ID bigint)
returns (HD_ID bigint, NAME varchar(250), PRICE numeric(18, 4), VISIT_CNT integer, DAYS_CNT integer,
    CLIENT_CNT integer, MIN_STOP integer, MAX_STOP integer)
as
begin
    for select D.HD_ID, D.NAME, D.PRICE, D.VISIT_CNT, D.DAYS_CNT, D.CLIENT_CNT, D.MIN_STOP, D.MAX_STOP
          from DIC_FT_PACK_DT D where D.ID = :ID
          into :HD_ID, :NAME, :PRICE, :VISIT_CNT, :DAYS_CNT, :CLIENT_CNT, :MIN_STOP, :MAX_STOP do
        suspend;
end^

/* The price variants of a pack for a choice list: name, days, visits and price in one
   text, the cheapest first. */
create procedure GET_FT_PACK_DAYS_AND_PRICE (ID bigint)
returns (ID_ bigint, RESULT varchar(400))
as
declare variable N varchar(250);
declare variable D integer;
declare variable V integer;
declare variable P numeric(18, 4);
begin
    for select D.ID, D.NAME, D.DAYS_CNT, D.VISIT_CNT, D.PRICE from DIC_FT_PACK_DT D
         where D.HD_ID = :ID order by D.PRICE, D.DAYS_CNT, D.ID
          into :ID_, :N, :D, :V, :P do
    begin
        RESULT = iif(coalesce(trim(N), '') = '', '', trim(N) || ': ') || coalesce(D, 0) || ' / '
            || coalesce(cast(V as varchar(20)), '∞') || ' / ' || cast(cast(coalesce(P, 0) as numeric(18, 2)) as varchar(30));
        suspend;
    end
end^

/* What a client pays for a pack sum at a moment in a subdivision: the lowest price the
   client's discounts give (the discount rules of the fronts, for a line that names no
   goods), to the kopeck. */
create procedure GET_FT_SUM_WITH_SALE (CLIENT_ID bigint, DATE_TIME timestamp, SUBDIVISION_ID bigint,
    SUM_BASE numeric(18, 4))
returns (RESULT numeric(18, 4))
as
declare variable ACCUM numeric(18, 4);
begin
    RESULT = SUM_BASE;
    if (SUM_BASE is null or CLIENT_ID is null) then
    begin
        suspend;
        exit;
    end
    select coalesce(max(A.RESULT), 0) from GET_CLIENT_ACCUM_SUM(:CLIENT_ID) A into :ACCUM;
    select round(coalesce(S.PRICE, :SUM_BASE), 2)
      from GET_SALE_PRICE(:SUBDIVISION_ID, :CLIENT_ID, null, null, :SUM_BASE, :ACCUM, :DATE_TIME, :DATE_TIME) S
      into :RESULT;
    RESULT = coalesce(RESULT, SUM_BASE);
    suspend;
end^

/* The packs a client may buy: active ones with at least one price variant. */
create procedure FT_GET_PACKEGES_FOR_SALE (CLIENT_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select P.ID, P.NAME from DIC_FT_PACK P
         where P.IS_ACTIVE = 1 and exists (select 1 from DIC_FT_PACK_DT D where D.HD_ID = P.ID)
         order by P.NAME
          into :ID, :NAME do
        suspend;
end^

/* A fitness cheque of a client pack, with the pack and variant of the pack record. */
create procedure Z$JOR_FT_CHECKS_I (ID bigint, GRP_ID bigint, DATE_TIME timestamp, NUM varchar(50),
    DOC_STATE smallint, CLIENT_ID bigint, EMPLOYEE_ID bigint, CLIENT_PACK_ID bigint, SUBDIVISION_ID bigint,
    SHIFTS_ID bigint, SUM_BASE numeric(18, 4), SUM_ numeric(18, 4))
as
begin
    insert into JOR_FT_CHECKS (ID, GRP_ID, DATE_TIME, NUM, DOC_STATE, CLIENT_ID, EMPLOYEE_ID, CLIENT_PACK_ID,
                               PACK_ID, PACK_PRICE_ID, SUBDIVISION_ID, SHIFTS_ID, SUM_BASE, SUM_)
        select :ID, :GRP_ID, coalesce(:DATE_TIME, current_timestamp), :NUM, coalesce(:DOC_STATE, 0), :CLIENT_ID,
               :EMPLOYEE_ID, :CLIENT_PACK_ID, P.PACK_ID, P.PACK_PRICE_ID, :SUBDIVISION_ID, :SHIFTS_ID,
               coalesce(:SUM_BASE, 0), coalesce(:SUM_, 0)
          from RDB$DATABASE left join JOR_FT_CLIENT_PACK P on P.ID = :CLIENT_PACK_ID;
end^

/* What a fitness cheque still waits for: its sum less the money lines in, plus the
   money lines out (a refund pays a negative cheque). */
create procedure FT_CHECK_REST (CHECK_ID bigint)
returns (REST_SUM numeric(18, 4))
as
declare variable S numeric(18, 4);
declare variable PAID numeric(18, 4);
begin
    select C.SUM_ from JOR_FT_CHECKS C where C.ID = :CHECK_ID into :S;
    select coalesce(sum(iif(G.DOC_TYPE_ID = 1, -G.SUM_ROW, G.SUM_ROW)), 0) from (
        select H.DOC_TYPE_ID, D.SUM_ROW from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID
         where D.DOC_TYPE = 3 and D.FT_CHECK_ID = :CHECK_ID
        union all
        select H.DOC_TYPE_ID, D.SUM_ROW from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID
         where D.DOC_TYPE = 3 and D.FT_CHECK_ID = :CHECK_ID
        union all
        select H.DOC_TYPE_ID, D.SUM_ROW from JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID
         where D.DOC_TYPE = 3 and D.FT_CHECK_ID = :CHECK_ID
        union all
        select H.DOC_TYPE_ID, D.SUM_ROW from JOR_BONUS_DT D join JOR_BONUS H on H.ID = D.HD_ID
         where D.DOC_TYPE = 3 and D.FT_CHECK_ID = :CHECK_ID
        union all
        select 0, D.SUM_ROW from JOR_CERTIFICATES_DT D
         where D.DOC_TYPE = 3 and D.FT_CHECK_ID = :CHECK_ID) G
      into :PAID;
    REST_SUM = coalesce(S, 0) - PAID;
    suspend;
end^

/* The cheques of a client pack, oldest first, with their rests. */
create procedure Z$JOR_FT_CHECKS_S (CLIENT_PACK_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, DOC_STATE smallint, SUM_BASE numeric(18, 4),
    SUM_ numeric(18, 4), REST_SUM numeric(18, 4), IS_NONAME smallint, IS_FP_RETURN smallint,
    PRINT_TIME timestamp, FT_CHECK_ID bigint)
as
begin
    for select C.ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.SUM_BASE, C.SUM_, coalesce(C.IS_NONAME, 0),
               coalesce(C.IS_FP_RETURN, 0), C.PRINT_TIME, C.FT_CHECK_ID
          from JOR_FT_CHECKS C where C.CLIENT_PACK_ID = :CLIENT_PACK_ID order by C.DATE_TIME, C.ID
          into :ID, :NUM, :DATE_TIME, :DOC_STATE, :SUM_BASE, :SUM_, :IS_NONAME, :IS_FP_RETURN, :PRINT_TIME,
               :FT_CHECK_ID do
    begin
        select R.REST_SUM from FT_CHECK_REST(:ID) R into :REST_SUM;
        suspend;
    end
end^

/* A pay document of a journal (0 cash, 1 card, 2 bank, 3 bonus), open, for its sum. */
create procedure Z$FT_PAYS_I (ID bigint, PAY_TYPE_ID smallint, DOC_TYPE_ID smallint, CONTRAGENT_TYPE_ID smallint,
    CONTRAGENT_ID bigint, SUM_ numeric(18, 4))
as
declare variable J varchar(31);
begin
    if (coalesce(SUM_, 0) <= 0) then
        exception RAISE$ERROR 'paysumiszero';
    J = decode(PAY_TYPE_ID, 1, 'JOR_CARD', 2, 'JOR_BANK', 3, 'JOR_BONUS', 'JOR_CASH');
    execute statement ('insert into ' || J || ' (ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, CONTRAGENT_TYPE_ID, '
        || 'CONTRAGENT_ID, CLIENT_ID, DOC_SUM) values (:ID, current_timestamp, 0, :DT, 3, :CT, :CID, '
        || 'iif(:CT = 2, :CID, null), :S)')
        (ID := :ID, DT := coalesce(:DOC_TYPE_ID, 0), CT := coalesce(:CONTRAGENT_TYPE_ID, 2),
         CID := :CONTRAGENT_ID, S := :SUM_);
end^

/* What of a pay document is not yet spent on its lines. */
create procedure FT_PAY_DOC_REST (PAY_TYPE_ID smallint, PAY_ID bigint)
returns (DOC_TYPE_ID smallint, REST_SUM numeric(18, 4))
as
declare variable J varchar(31);
begin
    J = decode(PAY_TYPE_ID, 1, 'JOR_CARD', 2, 'JOR_BANK', 3, 'JOR_BONUS', 'JOR_CASH');
    execute statement ('select H.DOC_TYPE_ID, H.DOC_SUM - coalesce((select sum(D.SUM_ROW) from ' || J
        || '_DT D where D.HD_ID = H.ID), 0) from ' || J || ' H where H.ID = :ID') (ID := :PAY_ID)
        into :DOC_TYPE_ID, :REST_SUM;
    suspend;
end^

/* Spends SUM_ of a pay document on a fitness cheque: a line of DOC_TYPE 3 on the
   cheque, the document posted. The sum must be above 0 and within what the document
   has left, and an incoming document never pays more than the cheque waits for (an
   outgoing one no more than the cheque is overpaid). */
create procedure Z$FT_CHECK_PAY (PAY_TYPE_ID smallint, PAY_ID bigint, SUM_ numeric(18, 4),
    CHECK_REST numeric(18, 4), CHECK_ID bigint)
as
declare variable J varchar(31);
declare variable DT smallint;
declare variable DOC_REST numeric(18, 4);
declare variable REST numeric(18, 4);
begin
    if (coalesce(SUM_, 0) <= 0) then
        exception RAISE$ERROR 'paysumiszero';
    if (not exists (select 1 from JOR_FT_CHECKS C where C.ID = :CHECK_ID)) then
        exception RAISE$ERROR 'ftchecknotfound';
    select R.DOC_TYPE_ID, R.REST_SUM from FT_PAY_DOC_REST(:PAY_TYPE_ID, :PAY_ID) R into :DT, :DOC_REST;
    if (DT is null or DOC_REST < SUM_ - 0.00005) then
        exception RAISE$ERROR 'paysumovrest';
    select R.REST_SUM from FT_CHECK_REST(:CHECK_ID) R into :REST;
    if ((DT = 0 and SUM_ > REST + 0.00005) or (DT = 1 and SUM_ > -REST + 0.00005)) then
        exception RAISE$ERROR 'paysumovrest';
    J = decode(PAY_TYPE_ID, 1, 'JOR_CARD', 2, 'JOR_BANK', 3, 'JOR_BONUS', 'JOR_CASH');
    execute statement ('update ' || J || ' set DOC_STATE = 0 where ID = :ID') (ID := :PAY_ID);
    execute statement ('insert into ' || J || '_DT (ID, HD_ID, DOC_TYPE, FT_CHECK_ID, SUM_ROW) '
        || 'values (gen_id(GEN_' || J || '_DT_ID, 1), :HD, 3, :C, :S)') (HD := :PAY_ID, C := :CHECK_ID, S := :SUM_);
    execute statement ('update ' || J || ' set DOC_STATE = 1 where ID = :ID') (ID := :PAY_ID);
end^

/* Releases every money line on a fitness cheque; the documents keep their sums. */
create procedure Z$FT_CHECK_UNPAY (CHECK_ID bigint)
as
begin
    delete from JOR_CASH_DT where DOC_TYPE = 3 and FT_CHECK_ID = :CHECK_ID;
    delete from JOR_CARD_DT where DOC_TYPE = 3 and FT_CHECK_ID = :CHECK_ID;
    delete from JOR_BANK_DT where DOC_TYPE = 3 and FT_CHECK_ID = :CHECK_ID;
    delete from JOR_BONUS_DT where DOC_TYPE = 3 and FT_CHECK_ID = :CHECK_ID;
end^

set term ; ^
commit;
