/* What the reservation line editor works on besides the line itself: the guests of a
   line, the ages of its additional children, the nightly room prices the stay is charged
   by, the sums of its accommodations, and the procedures that compute, move, check and
   sum them. Money in ten-thousandths (D_MONEY); a sum the guest sees is rounded to the
   kopeck. */
/* The guest's address as typed at the desk. */
alter table DIC_CLIENT add ADDRESS varchar(1000);
/* An organisation that may sell hotel stays besides our own, under the name the seller
   list of the line editor asks. */
alter table DIC_ORG add IS_OTHER_SPD computed by (IS_OTHER_SPD_HID);
/* The parts of an accommodation's sum: SUMM_BASE by the price, SUMM_SALE the discount of
   the line's sale, SUMM (what is due, SUMM_BASE - SUMM_SALE unless IS_HAND) and SUMM_TT
   the tourist fee of the line's visit type; IS_HAND 1 when SUMM was set by hand. */
alter table JOR_HT_ACCOM add SUMM_BASE D_MONEY default 0, add SUMM_SALE D_MONEY default 0,
    add SUMM_TT D_MONEY default 0, add IS_HAND smallint default 0, add NIGHTS integer default 0;
commit;

/* A person staying in a line's room besides (or as) its client. STATE_HID 1 once the
   guest has arrived. */
create table JOR_HT_RESERV_GUEST (
    ID D_ID not null constraint PK_JOR_HT_RESERV_GUEST primary key,
    RESERV_ID D_ID not null
        constraint FK_JOR_HT_RESERV_GUEST_DT references JOR_HT_RESERVATION_DT (ID) on update cascade on delete cascade,
    CLIENT_ID D_ID not null constraint FK_JOR_HT_RESERV_GUEST_CLIENT references DIC_CLIENT (ID) on update cascade,
    STATE_HID smallint default 0
);
create index IDX_JOR_HT_RESERV_GUEST_DT on JOR_HT_RESERV_GUEST (RESERV_ID);
create generator GEN_JOR_HT_RESERV_GUEST_ID;

/* The age of each additional child of a line, in the order entered. */
create table JOR_HT_RES_DT_ADDKIDAGE (
    ID D_ID not null constraint PK_JOR_HT_RES_DT_ADDKIDAGE primary key,
    HD_ID D_ID not null
        constraint FK_JOR_HT_RES_DT_ADDKIDAGE_DT references JOR_HT_RESERVATION_DT (ID) on update cascade on delete cascade,
    AGE integer default 0 not null
);
create index IDX_JOR_HT_RES_DT_ADDKIDAGE_HD on JOR_HT_RES_DT_ADDKIDAGE (HD_ID);
create generator GEN_JOR_HT_RES_DT_ADDKIDAGE_ID;


set term ^ ;
create trigger JOR_HT_RES_DT_ADDKIDAGE_BI for JOR_HT_RES_DT_ADDKIDAGE active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_HT_RES_DT_ADDKIDAGE_ID, 1);
end^

/* The percent of a line's sale (a discount set of DIC_SALES): its largest active percent
   condition, 0 without a sale. */
create procedure HT_SALE_PERCENT (SALE_ID bigint)
returns (PERCENT_ numeric(18, 6))
as
begin
    PERCENT_ = 0;
    if (coalesce(SALE_ID, 0) > 0) then
        select coalesce(max(D.SALE_PERCENT), 0) from DIC_SALES S join DIC_SALES_DT D on D.HD_ID = S.ID
         where S.ID = :SALE_ID and S.IS_ACTIVE = 1 and D.IS_ACTIVE = 1 and D.TYPE_ID = 0
          into :PERCENT_;
    suspend;
end^

/* The price of a night D in a room of category CATEG_ID by price type TP_ID and
   settlement type TS (0 the whole room, 1 a place), from the tariff plans: of the plans
   of that price type begun by D whose days hold D's weekday and that price the category
   so, the latest, a plan of chosen days before one of every day. PRICE for the base
   places (a room by the least count of adults its price rows cover the line's adults
   with, else its largest; a place by the kind of guest), PRICE_AA and PRICE_AK for each
   adult and child on an additional place. No row when no plan prices it. */
create procedure HT_ROOM_NIGHT_PRICE (CATEG_ID bigint, TP_ID bigint, TS smallint, D date, ADULTS integer)
returns (PRICE D_MONEY, PRICE_AA D_MONEY, PRICE_AK D_MONEY)
as
declare variable DT_ID bigint;
declare variable BIT_ integer;
begin
    BIT_ = bin_shl(1, mod(extract(weekday from D) + 6, 7));
    DT_ID = null;
    select first 1 T.ID from DIC_TARIFF_PLAN P join DIC_TARIFF_PLAN_DT T on T.HD_ID = P.ID
     where P.PRICE_ID = :TP_ID and P.DATE_ST <= :D and bin_and(P.DAYS_OF_WEEK, :BIT_) <> 0 and T.CATEG_ID = :CATEG_ID
       and exists(select 1 from DIC_TARIFF_PLAN_DT1 R where R.HD_ID = T.ID and R.TYPE_SETL_ID = :TS
                   and (:TS = 0 or R.TYPE_PLACE_ID = 0))
     order by P.DATE_ST desc, iif(P.DAYS_OF_WEEK = 127, 1, 0), P.ID desc
      into :DT_ID;
    if (DT_ID is null) then
        exit;
    PRICE = null;
    if (TS = 0) then
    begin
        select first 1 PRICE from DIC_TARIFF_PLAN_DT1 where HD_ID = :DT_ID and TYPE_SETL_ID = 0
           and CNT_ADULT >= coalesce(:ADULTS, 0) order by CNT_ADULT, ID into :PRICE;
        if (PRICE is null) then
            select first 1 PRICE from DIC_TARIFF_PLAN_DT1 where HD_ID = :DT_ID and TYPE_SETL_ID = 0
             order by CNT_ADULT desc, ID into :PRICE;
    end
    else
        select first 1 PRICE from DIC_TARIFF_PLAN_DT1 where HD_ID = :DT_ID and TYPE_SETL_ID = 1 and TYPE_PLACE_ID = 0
         order by iif(TYPE_CLIENT_ID = iif(coalesce(:ADULTS, 0) > 0, 0, 1), 0, 1), ID into :PRICE;
    PRICE_AA = 0;
    PRICE_AK = 0;
    select first 1 PRICE from DIC_TARIFF_PLAN_DT1 where HD_ID = :DT_ID and TYPE_SETL_ID = 1 and TYPE_PLACE_ID = 1
       and TYPE_CLIENT_ID = 0 order by ID into :PRICE_AA;
    select first 1 PRICE from DIC_TARIFF_PLAN_DT1 where HD_ID = :DT_ID and TYPE_SETL_ID = 1 and TYPE_PLACE_ID = 1
       and TYPE_CLIENT_ID = 1 order by ID into :PRICE_AK;
    suspend;
end^

/* Computes the sums of every accommodation of the line that ACC_ID belongs to: nights
   (calendar days from arrival to departure, at least one), each at the night's price of
   the room's category for the line's price type and settlement type by the tariff plans,
   the line's additional persons at their prices; the sale's percent off, rounded to the kopeck; the tourist fee
   of the visit type (a percent of what is due, or a sum per night and, when the visit
   counts persons, per person). A sum set by hand stays. Raises when the room has no
   price, or the persons do not fit the room's category. */
create procedure HT_ACCOM_CALC_EX (ACC_ID bigint)
as
declare variable LINE_ID bigint;
declare variable A_ID bigint;
declare variable ROOM_ID bigint;
declare variable D1 timestamp;
declare variable D2 timestamp;
declare variable TS smallint;
declare variable HAND smallint;
declare variable NIGHTS integer;
declare variable N integer;
declare variable CATEG_ID bigint;
declare variable MAX_BASE integer;
declare variable MAX_ADD integer;
declare variable TP_ID bigint;
declare variable VISIT_ID bigint;
declare variable SALE_ID bigint;
declare variable ADULTS integer;
declare variable KIDS integer;
declare variable ADD_ADULTS integer;
declare variable ADD_KIDS integer;
declare variable KIDS_F integer;
declare variable PRICE D_MONEY;
declare variable PRICE_AA D_MONEY;
declare variable PRICE_AK D_MONEY;
declare variable PCT numeric(18, 6);
declare variable BASE_ D_MONEY;
declare variable SALE_ D_MONEY;
declare variable DUE D_MONEY;
declare variable TT D_MONEY;
declare variable FEE smallint;
declare variable FEE_TYPE smallint;
declare variable FEE_VALUE numeric(18, 6);
declare variable BY_PERSON smallint;
begin
    select HD_ID from JOR_HT_ACCOM where ID = :ACC_ID into :LINE_ID;
    if (LINE_ID is null) then
        exit;
    select TYPE_PRICE_ID, VISIT_ID, SALE_ID, coalesce(CNT_ADULT, 0), coalesce(CNT_KID, 0), coalesce(CNT_ADD_ADULT, 0),
           coalesce(CNT_ADD_KID, 0), coalesce(CNT_KID_F, 0)
      from JOR_HT_RESERVATION_DT where ID = :LINE_ID
      into :TP_ID, :VISIT_ID, :SALE_ID, :ADULTS, :KIDS, :ADD_ADULTS, :ADD_KIDS, :KIDS_F;
    select PERCENT_ from HT_SALE_PERCENT(:SALE_ID) into :PCT;
    FEE = 0;
    if (VISIT_ID is not null) then
        select coalesce(IS_TOURIST_FEE, 0), coalesce(TOURIST_TYPE_ID, 0), coalesce(TOURSIT_SUM_PERCENT, 0),
               coalesce(IS_USE_PERSON_CNT, 1)
          from DIC_VISIT where ID = :VISIT_ID into :FEE, :FEE_TYPE, :FEE_VALUE, :BY_PERSON;
    for select A.ID, A.ROOM_ID, A.DATE_START, A.DATE_STOP, A.TYPE_ID, coalesce(A.IS_HAND, 0), A.SUMM
          from JOR_HT_ACCOM A where A.HD_ID = :LINE_ID
          into :A_ID, :ROOM_ID, :D1, :D2, :TS, :HAND, :DUE do
    begin
        NIGHTS = datediff(day from cast(D1 as date) to cast(D2 as date));
        if (NIGHTS < 1) then
            NIGHTS = 1;
        select R.CATEG_ID, coalesce(C.MAX_BASE, 1), coalesce(C.MAX_ADD, 0)
          from DIC_ROOMS_FUND R left join DIC_ROOM_CAT C on C.ID = R.CATEG_ID
         where R.ID = :ROOM_ID into :CATEG_ID, :MAX_BASE, :MAX_ADD;
        if (TS = 1) then
            MAX_BASE = 1;
        if (ADULTS + KIDS > MAX_BASE or ADD_ADULTS + ADD_KIDS > MAX_ADD) then
            exception RAISE$ERROR 'httoomanypersons';
        BASE_ = 0;
        N = 0;
        while (N < NIGHTS) do
        begin
            PRICE = null;
            select PRICE, PRICE_AA, PRICE_AK
              from HT_ROOM_NIGHT_PRICE(:CATEG_ID, :TP_ID, :TS, cast(:D1 as date) + :N, :ADULTS)
              into :PRICE, :PRICE_AA, :PRICE_AK;
            if (PRICE is null) then
                exception RAISE$ERROR 'httpnotexist';
            BASE_ = BASE_ + PRICE + ADD_ADULTS * PRICE_AA + ADD_KIDS * PRICE_AK;
            N = N + 1;
        end
        SALE_ = round(BASE_ * PCT / 100, 2);
        if (HAND = 0) then
            DUE = BASE_ - SALE_;
        else
            SALE_ = BASE_ - DUE;
        TT = 0;
        if (FEE = 1 and FEE_TYPE = 0) then
            TT = round(DUE * FEE_VALUE / 100, 2);
        if (FEE = 1 and FEE_TYPE = 1) then
            TT = round(FEE_VALUE * NIGHTS * iif(BY_PERSON = 1, ADULTS + KIDS + ADD_ADULTS + ADD_KIDS + KIDS_F, 1), 2);
        update JOR_HT_ACCOM set NIGHTS = :NIGHTS, SUMM_BASE = :BASE_, SUMM_SALE = :SALE_, SUMM = :DUE, SUMM_TT = :TT
         where ID = :A_ID;
    end
end^

/* The price types a room can be let by on a day: those of the tariff plans that price
   its category on that day in the settlement type. */
create procedure GET_HT_PRICE_TYPE_LIST (RID bigint, DATE_ timestamp, TS smallint)
returns (ID bigint, NAME varchar(250))
as
declare variable C bigint;
begin
    select CATEG_ID from DIC_ROOMS_FUND where ID = :RID into :C;
    for select TP.ID, TP.NAME from DIC_TYPE_PRICE TP
         where exists(select 1 from HT_ROOM_NIGHT_PRICE(:C, TP.ID, coalesce(:TS, 0),
                                                        cast(coalesce(:DATE_, current_timestamp) as date), 1))
         order by TP.NAME, TP.ID into :ID, :NAME do
        suspend;
end^

/* 1 when the client already has cheques on the line: a hotel cheque of the line, or a
   restaurant cheque of the client billed to it. */
create procedure HT_RESERV_CHECK_CLIENT_CHECKS (CLIENT_ID bigint, DT_ID bigint)
returns (RESULT smallint)
as
begin
    RESULT = 0;
    if (exists(select 1 from JOR_HT_CHECKS where HD_ID = :DT_ID)
        or exists(select 1 from JOR_CHECKS where JOR_HT_RESERV_DT_ID = :DT_ID and CLIENT_ID = :CLIENT_ID)) then
        RESULT = 1;
    suspend;
end^

/* The guests of a line. */
create procedure Z$JOR_HT_RESERV_GUEST_S (ID bigint)
returns (GUEST_ID bigint, RESERV_ID bigint, CLIENT_ID bigint, NAME varchar(250), STATE_HID smallint)
as
begin
    for select G.ID, G.RESERV_ID, G.CLIENT_ID, C.CODE_NAME, coalesce(G.STATE_HID, 0)
          from JOR_HT_RESERV_GUEST G left join DIC_CLIENT C on C.ID = G.CLIENT_ID
         where G.RESERV_ID = :ID order by G.ID
          into :GUEST_ID, :RESERV_ID, :CLIENT_ID, :NAME, :STATE_HID do
        suspend;
end^

/* The accommodations the editor lists for line ID: with FILTER_ 'ID = <line>' those of
   that line, empty those of every line of its reservation. */
create procedure Z$JOR_HT_ACCOM_S (ID bigint, FILTER_ varchar(100))
returns (R_ID bigint)
as
declare variable F varchar(100);
declare variable LINE_ID bigint;
declare variable HD bigint;
begin
    F = upper(trim(coalesce(FILTER_, '')));
    if (F = '') then
    begin
        select HD_ID from JOR_HT_RESERVATION_DT where ID = :ID into :HD;
        for select A.ID from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
             where DT.HD_ID = :HD order by A.DATE_START, A.ID into :R_ID do
            suspend;
        exit;
    end
    if (F not starting with 'ID =') then
        exception RAISE$ERROR 'wrongfilter';
    /* A text that is no number raises. */
    LINE_ID = cast(trim(substring(F from 5)) as bigint);
    for select A.ID from JOR_HT_ACCOM A where A.HD_ID = :LINE_ID order by A.DATE_START, A.ID into :R_ID do
        suspend;
end^

/* Whether accommodation PARENT_ID may go on from DATE_MOVE in another room as NEW_ID:
   an empty key when it may. */
create procedure JOR_HT_ACCOM_CAN_MOVE (NEW_ID bigint, PARENT_ID bigint, DATE_MOVE timestamp)
returns (MSG varchar(100))
as
declare variable D1 timestamp;
declare variable D2 timestamp;
declare variable ST smallint;
begin
    MSG = '';
    select A.DATE_START, A.DATE_STOP, DT.STATUS from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
     where A.ID = :PARENT_ID into :D1, :D2, :ST;
    if (D1 is null) then
        MSG = 'htmovenoaccom';
    else if (ST >= 3) then
        MSG = 'htmoveclosedline';
    else if (NEW_ID is null or exists(select 1 from JOR_HT_ACCOM where ID = :NEW_ID)) then
        MSG = 'htmovenoaccom';
    else if (DATE_MOVE is null or DATE_MOVE <= D1 or DATE_MOVE >= D2) then
        MSG = 'htmovedateout';
    suspend;
end^

/* Moves accommodation PARENT_ID to ROOM_ID from DATE_MOVE: it ends then, and NEW_ID goes
   on in the other room to its planned end; both are computed again. Refused as
   JOR_HT_ACCOM_CAN_MOVE refuses it, and when the room is taken then. */
create procedure Z$JOR_HT_ACCOM_M (NEW_ID bigint, PARENT_ID bigint, ROOM_ID bigint, DATE_MOVE timestamp)
as
declare variable MSG varchar(100);
declare variable D2 timestamp;
declare variable HD bigint;
declare variable TS smallint;
begin
    select MSG from JOR_HT_ACCOM_CAN_MOVE(:NEW_ID, :PARENT_ID, :DATE_MOVE) into :MSG;
    if (MSG <> '') then
        exception RAISE$ERROR MSG;
    select DATE_STOP, HD_ID, TYPE_ID from JOR_HT_ACCOM where ID = :PARENT_ID into :D2, :HD, :TS;
    if (exists(select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                where A.ROOM_ID = :ROOM_ID and A.ID <> :PARENT_ID and DT.STATUS < 3
                  and A.DATE_START < :D2 and A.DATE_STOP > :DATE_MOVE)) then
        exception RAISE$ERROR 'htroombusy';
    update JOR_HT_ACCOM set DATE_STOP = :DATE_MOVE, ACTUAL_STOP = iif(ACTUAL_START is null, null, :DATE_MOVE)
     where ID = :PARENT_ID;
    insert into JOR_HT_ACCOM (ID, HD_ID, PARENT_ID, ROOM_ID, DATE_START, DATE_STOP, ACTUAL_START, TYPE_ID)
        select :NEW_ID, :HD, :PARENT_ID, :ROOM_ID, :DATE_MOVE, :D2,
               iif(ACTUAL_START is null, null, :DATE_MOVE), :TS from JOR_HT_ACCOM where ID = :PARENT_ID;
    execute procedure HT_ACCOM_CALC_EX(:NEW_ID);
end^

/* The sums of a line's accommodations. CNT the nights. */
create procedure Z$JOR_HT_RESERVATION_DT_SUM (ID bigint)
returns (SUM_ D_MONEY, SUM_SALE D_MONEY, SUM_BASE D_MONEY, SUM_TT D_MONEY, CNT integer)
as
begin
    select coalesce(sum(SUMM), 0), coalesce(sum(SUMM_SALE), 0), coalesce(sum(SUMM_BASE), 0), coalesce(sum(SUMM_TT), 0),
           coalesce(sum(NIGHTS), 0)
      from JOR_HT_ACCOM where HD_ID = :ID into :SUM_, :SUM_SALE, :SUM_BASE, :SUM_TT, :CNT;
    suspend;
end^

/* The payments of a line: the lines of the money documents (cash 0, card 1, bank 2,
   bonus 3) that pay its hotel cheques; money paid back counts negative. */
create procedure Z$JOR_HT_RESERVATION_DT_PAYS_S (ID bigint)
returns (PAY_ID bigint, PAY_TYPE_ID smallint, DOC_ID bigint, NUM varchar(50), DATE_TIME timestamp, HT_CHECK_ID bigint,
    PAYED_SUM D_MONEY, DOC_STATE smallint)
as
begin
    for select D.ID, 0, H.ID, H.NUM, H.DATE_TIME, D.HT_CHECK_ID, iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW), H.DOC_STATE
          from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
         where D.DOC_TYPE = 1 and C.HD_ID = :ID
        union all
        select D.ID, 1, H.ID, H.NUM, H.DATE_TIME, D.HT_CHECK_ID, iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW), H.DOC_STATE
          from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
         where D.DOC_TYPE = 1 and C.HD_ID = :ID
        union all
        select D.ID, 2, H.ID, H.NUM, H.DATE_TIME, D.HT_CHECK_ID, iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW), H.DOC_STATE
          from JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
         where D.DOC_TYPE = 1 and C.HD_ID = :ID
        union all
        select D.ID, 3, H.ID, H.NUM, H.DATE_TIME, D.HT_CHECK_ID, iif(H.DOC_TYPE_ID = 1, -D.SUM_ROW, D.SUM_ROW), H.DOC_STATE
          from JOR_BONUS_DT D join JOR_BONUS H on H.ID = D.HD_ID join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID
         where D.DOC_TYPE = 1 and C.HD_ID = :ID
          into :PAY_ID, :PAY_TYPE_ID, :DOC_ID, :NUM, :DATE_TIME, :HT_CHECK_ID, :PAYED_SUM, :DOC_STATE do
        suspend;
end^

/* The base sum of every line of reservation ID. */
create procedure HOTEL_GET_GROUP_SUM (ID bigint, WS_ID bigint)
returns (SUM_BASE D_MONEY)
as
begin
    select coalesce(sum(A.SUMM_BASE), 0) from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
     where DT.HD_ID = :ID into :SUM_BASE;
    suspend;
end^

/* The sales a line may be given at a subdivision: active today, with a percent condition
   for every subdivision or for that one. */
create procedure HOTEL_GET_AVAILABLE_SALES (SUBDIV_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select S.ID, S.NAME from DIC_SALES S
         where S.IS_ACTIVE = 1 and coalesce(S.DATE_START, current_date) <= current_date
           and coalesce(S.DATE_STOP, current_date) >= current_date
           and exists(select 1 from DIC_SALES_DT D where D.HD_ID = S.ID and D.IS_ACTIVE = 1 and D.TYPE_ID = 0
                         and (D.SUBDIVISION_ID is null or D.SUBDIVISION_ID = :SUBDIV_ID))
         order by S.NAME, S.ID into :ID, :NAME do
        suspend;
end^

/* Whether the sum of line ID may be set by hand: not once one of its hotel cheques is
   closed. */
create procedure CK_HAND_CHANGE_ACCOM_SUMM (ID bigint)
returns (CAN_CHANGE smallint)
as
begin
    CAN_CHANGE = iif(exists(select 1 from JOR_HT_CHECKS where HD_ID = :ID and DOC_STATE = 1), 0, 1);
    suspend;
end^

/* Sets the sum due of line ID by hand (HAND 1): its latest accommodation takes what the
   others leave; HAND 0 goes back to the computed sums. */
create procedure HT_HAND_CHANGE_ACCOM_SUMM (ID bigint, SUM_ D_MONEY, HAND smallint)
as
declare variable LAST_ID bigint;
declare variable OTHERS D_MONEY;
begin
    select first 1 A.ID from JOR_HT_ACCOM A where A.HD_ID = :ID order by A.DATE_START desc, A.ID desc into :LAST_ID;
    if (LAST_ID is null) then
        exit;
    if (coalesce(HAND, 0) = 0) then
        update JOR_HT_ACCOM set IS_HAND = 0 where HD_ID = :ID;
    else
    begin
        select coalesce(sum(SUMM), 0) from JOR_HT_ACCOM where HD_ID = :ID and ID <> :LAST_ID into :OTHERS;
        update JOR_HT_ACCOM set IS_HAND = 1, SUMM = :SUM_ - :OTHERS where ID = :LAST_ID;
    end
    execute procedure HT_ACCOM_CALC_EX(:LAST_ID);
end^

/* What a contractor (0 organisation, 1 employee, 2 client) may still spend: a client's
   credit as the client catalogue counts it, less what his closed hotel cheques leave
   unpaid; for the others what their closed hotel cheques leave unpaid, negative. */
create procedure GET_CONTR_AVALIBLE_CREDIT (TYPE_ smallint, ID bigint)
returns (RESULT D_MONEY)
as
declare variable DUE D_MONEY;
declare variable PAID D_MONEY;
declare variable CHEQUE_ID bigint;
declare variable LINE_ID bigint;
declare variable SUMM D_MONEY;
declare variable P D_MONEY;
begin
    RESULT = 0;
    if (TYPE_ = 2) then
        select coalesce(RESULT, 0) from GET_CLIENT_AVALIBLE_CREDIT(:ID) into :RESULT;
    DUE = 0;
    PAID = 0;
    for select C.ID, C.HD_ID, coalesce(C.SUMM, 0) from JOR_HT_CHECKS C
         where C.PAYER_TYPE_ID = :TYPE_ and C.PAYER_ID = :ID and C.DOC_STATE = 1
          into :CHEQUE_ID, :LINE_ID, :SUMM do
    begin
        DUE = DUE + SUMM;
        select coalesce(sum(PAYED_SUM), 0) from Z$JOR_HT_RESERVATION_DT_PAYS_S(:LINE_ID) where HT_CHECK_ID = :CHEQUE_ID
          into :P;
        PAID = PAID + P;
    end
    RESULT = RESULT - (DUE - PAID);
    suspend;
end^

/* Applies the sale of the cheque's line to its accommodation lines: each line's discount
   is the sale's percent of its base sum, rounded to the kopeck; the cheque's sum follows.
   SALE_ID, when given, is used in place of the line's. */
create procedure APPLY_SALES_TO_HT_CHEQUE (ID bigint, SALE_ID bigint = null)
as
declare variable PCT numeric(18, 6);
declare variable S bigint;
begin
    S = SALE_ID;
    if (S is null) then
        select DT.SALE_ID from JOR_HT_CHECKS C join JOR_HT_RESERVATION_DT DT on DT.ID = C.HD_ID where C.ID = :ID into :S;
    select PERCENT_ from HT_SALE_PERCENT(:S) into :PCT;
    update JOR_HT_CHECKS_DT set DISC_SUM = -round(BASE_SUM * :PCT / 100, 2),
                                SUM_ = BASE_SUM - round(BASE_SUM * :PCT / 100, 2) + coalesce(TOURIST_SUM, 0)
     where HD_ID = :ID and ACCOM_ID is not null;
    update JOR_HT_CHECKS set SUMM = (select coalesce(sum(SUM_), 0) from JOR_HT_CHECKS_DT where HD_ID = :ID) where ID = :ID;
end^

/* Writes a reservation line as the editor leaves it: the line, the reservation's payer and
   agent kinds and selling organisation, and the names and document typed for its client
   (never for the default client). */
create procedure Z$JOR_HT_RESERVATION_DT_U (ID bigint, CLIENT_ID bigint, PAYER_ID bigint, AGENT_ID bigint,
    VISIT_ID bigint, TYPE_SETL_ID smallint, TYPE_PRICE_ID bigint, SALE_ID bigint, RESERV_ID bigint, DESCR varchar(1000),
    CNT_ADULT integer, CNT_KID integer, CNT_ADD_ADULT integer, CNT_ADD_KID integer, CNT_KID_F integer,
    PLAN_START_DATE timestamp, PLAN_STOP_DATE timestamp, IS_APPLY_EARLY_SURCHARGE smallint,
    IS_APPLY_LATE_SURCHARGE smallint, PAYER_TYPE_HID smallint, AGENT_TYPE_HID smallint, SPD_HID bigint,
    SURNAME varchar(100), NAME varchar(100), SEC_NAME varchar(100), CODE_NAME varchar(250), BIRTHDAY date,
    ADDRESS varchar(1000), ADDRESS_ID bigint, CLIENT_DOC varchar(100), CLIENT_DOC_SERIA varchar(20),
    CLIENT_DOC_NUM varchar(40), STATUS_CLIENT_ID bigint)
as
declare variable DEF_ bigint;
begin
    update JOR_HT_RESERVATION_DT set CLIENT_ID = :CLIENT_ID, PAYER_ID = :PAYER_ID, AGENT_ID = :AGENT_ID,
           VISIT_ID = :VISIT_ID, TYPE_SETL_ID = coalesce(:TYPE_SETL_ID, 0), TYPE_PRICE_ID = :TYPE_PRICE_ID,
           SALE_ID = nullif(:SALE_ID, 0), RESERV_ID = :RESERV_ID, DESCR = :DESCR, CNT_ADULT = coalesce(:CNT_ADULT, 0),
           CNT_KID = coalesce(:CNT_KID, 0), CNT_ADD_ADULT = coalesce(:CNT_ADD_ADULT, 0),
           CNT_ADD_KID = coalesce(:CNT_ADD_KID, 0), CNT_KID_F = coalesce(:CNT_KID_F, 0),
           PLAN_START_DATE = :PLAN_START_DATE, PLAN_STOP_DATE = :PLAN_STOP_DATE,
           IS_APPLY_EARLY_SURCHARGE = :IS_APPLY_EARLY_SURCHARGE, IS_APPLY_LATE_SURCHARGE = :IS_APPLY_LATE_SURCHARGE
     where ID = :ID;
    update JOR_HT_RESERVATION R set PAYER_TYPE_ID = coalesce(:PAYER_TYPE_HID, R.PAYER_TYPE_ID),
           AGENT_TYPE = :AGENT_TYPE_HID, SPD_ID = :SPD_HID
     where R.ID = (select HD_ID from JOR_HT_RESERVATION_DT where ID = :ID);
    select DEF_CLIENT from CFG_GLOBAL_OPTIONS where ID = 1 into :DEF_;
    if (CLIENT_ID is not null and CLIENT_ID is distinct from DEF_) then
        update DIC_CLIENT set SURNAME = :SURNAME, NAME = :NAME, SEC_NAME = :SEC_NAME,
               CODE_NAME = coalesce(nullif(trim(:CODE_NAME), ''), CODE_NAME), BIRTHDAY = :BIRTHDAY, ADDRESS = :ADDRESS,
               ADDRESS_ID = :ADDRESS_ID, DOCUMENT = :CLIENT_DOC, SERIA = :CLIENT_DOC_SERIA, NUM_DOC = :CLIENT_DOC_NUM,
               STATUS_ID = :STATUS_CLIENT_ID
         where ID = :CLIENT_ID;
end^
set term ; ^
commit;
