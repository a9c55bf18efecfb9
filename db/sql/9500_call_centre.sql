/* The call centre: orders taken by telephone. Each order is a restaurant cheque
   (JOR_CHECKS) bound by CALL_CENTER_DOC_ID to its call-centre document (JOR_CALL_CENTER);
   the procedures below keep the two together, find and keep the order's client, list a
   client's earlier orders and tell the operator which dishes the kitchen has prepared. */
set term ^ ;

/* How far an order has come, for the journal's row colour: 1 printed or paid, 2 its
   pre-cheque printed, 5 every ordered line prepared, 4 every line ordered, 3 some lines
   ordered, 0 nothing ordered yet. Refused lines do not count. */
create procedure CALL_CENTER_STATE_COLOR (CHECK_ID bigint)
returns (STATE_COLOR_ID smallint)
as
declare variable ST smallint;
declare variable PRE integer;
declare variable PRN integer;
declare variable ALL_CNT integer;
declare variable ORD_CNT integer;
declare variable PREP_CNT integer;
begin
    select DOC_STATE, coalesce(PREPRINT_CNT, 0), coalesce(PRINT_CNT, 0) from JOR_CHECKS where ID = :CHECK_ID
      into :ST, :PRE, :PRN;
    select count(*), count(D.ORDER_TIME), count(iif(D.ORDER_TIME is not null and D.PREPARED_TIME is not null, 1, null))
      from JOR_CHECKS_DT D where D.HD_ID = :CHECK_ID and D.REFUSE_TIME is null
      into :ALL_CNT, :ORD_CNT, :PREP_CNT;
    if (ST = 1 or PRN > 0) then
        STATE_COLOR_ID = 1;
    else if (PRE > 0) then
        STATE_COLOR_ID = 2;
    else if (ORD_CNT > 0 and PREP_CNT = ORD_CNT and ORD_CNT = ALL_CNT) then
        STATE_COLOR_ID = 5;
    else if (ALL_CNT > 0 and ORD_CNT = ALL_CNT) then
        STATE_COLOR_ID = 4;
    else if (ORD_CNT > 0) then
        STATE_COLOR_ID = 3;
    else
        STATE_COLOR_ID = 0;
    suspend;
end^

/* The call-centre orders of a folder (0: every folder) that the journal's filter leaves,
   within the dates when they are given. */
create procedure Z$JOR_CALL_CENTER_S (ID bigint, FILTER_ varchar(4000), DATE_FROM date, DATE_TO date)
returns (R_ID bigint, STATE_COLOR_ID smallint)
as
begin
    for select L.R_ID from Z$JOR_CHECKS_S(:ID, :FILTER_) L join JOR_CHECKS C on C.ID = L.R_ID
         where C.CALL_CENTER_DOC_ID is not null
           and (:DATE_FROM is null or C.DATE_TIME >= :DATE_FROM)
           and (:DATE_TO is null or C.DATE_TIME < dateadd(1 day to :DATE_TO))
          into :R_ID do
    begin
        select STATE_COLOR_ID from CALL_CENTER_STATE_COLOR(:R_ID) into :STATE_COLOR_ID;
        suspend;
    end
end^

/* A new order: its call-centre document and its cheque, in one step. */
create procedure Z$JOR_CALL_CENTER_I (ID bigint, GRP_ID bigint, NUM varchar(50), DATE_TIME timestamp,
    SUBDIVISION_ID bigint, SHIFTS_ID bigint, EMPLOYEE_ID bigint, CLIENT_ID bigint, SHIPPING_AGENT_ID bigint,
    SALE_ID bigint, DESCR varchar(1000), IS_RESERV smallint)
as
declare variable DOC bigint;
begin
    DOC = gen_id(GEN_JOR_CALL_CENTER_ID, 1);
    insert into JOR_CALL_CENTER (ID, DATE_TIME, SHIPPING_AGENT_ID, SALE_ID, DESCR, IS_RESERV, IS_INET)
    values (:DOC, coalesce(:DATE_TIME, current_timestamp), :SHIPPING_AGENT_ID, nullif(:SALE_ID, 0), :DESCR,
            coalesce(:IS_RESERV, 0), 0);
    insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID,
                            CALL_CENTER_DOC_ID)
    values (:ID, :GRP_ID, :NUM, coalesce(:DATE_TIME, current_timestamp), 0, :SHIFTS_ID, :EMPLOYEE_ID,
            nullif(:SUBDIVISION_ID, 0), nullif(:CLIENT_ID, 0), :DOC);
end^

/* The order's header: the cheque's client and folder and the document's fields. A paid
   order keeps its cheque as it was paid. */
create procedure Z$JOR_CALL_CENTER_U (OLD_ID bigint, GRP_ID bigint, CLIENT_ID bigint, SHIPPING_AGENT_ID bigint,
    SALE_ID bigint, DESCR varchar(1000))
as
declare variable DOC bigint;
declare variable ST smallint;
begin
    select CALL_CENTER_DOC_ID, DOC_STATE from JOR_CHECKS where ID = :OLD_ID into :DOC, :ST;
    if (ST = 0) then
        update JOR_CHECKS set GRP_ID = :GRP_ID, CLIENT_ID = nullif(:CLIENT_ID, 0) where ID = :OLD_ID;
    update JOR_CALL_CENTER set SHIPPING_AGENT_ID = :SHIPPING_AGENT_ID, SALE_ID = nullif(:SALE_ID, 0), DESCR = :DESCR
     where ID = :DOC;
end^

/* An open order goes with its document; a paid one stays. */
create procedure Z$JOR_CALL_CENTER_D (OLD_ID bigint)
as
declare variable DOC bigint;
declare variable ST smallint;
begin
    select CALL_CENTER_DOC_ID, DOC_STATE from JOR_CHECKS where ID = :OLD_ID into :DOC, :ST;
    if (ST <> 0) then
        exception RAISE$ERROR 'cantchangeentried';
    if (exists(select 1 from JOR_CHECKS_DT where HD_ID = :OLD_ID and ORDER_TIME is not null)) then
        exception RAISE$ERROR 'cantdelrecord';
    delete from JOR_CHECKS where ID = :OLD_ID;
    delete from JOR_CALL_CENTER where ID = :DOC;
end^

/* A line of an order that is not yet in the kitchen. */
create procedure CALL_CENTER_LINE_D (OLD_ID bigint)
as
declare variable HD bigint;
declare variable E varchar(100);
begin
    select HD_ID from JOR_CHECKS_DT where ID = :OLD_ID and ORDER_TIME is null into :HD;
    if (HD is null) then
        exception RAISE$ERROR 'cantdelrecord';
    select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:HD) into :E;
    if (E <> '') then
        exception RAISE$ERROR 'checkdeleted';
    execute procedure FRONT_DEMAND_CHEQUE_CHANGE(:HD);
    delete from JOR_CHECKS_DT where ID = :OLD_ID;
end^

/* The order's total: the lines not refused. */
create procedure Z$JOR_CALL_CENTER_S_EX (CHECK_ID bigint)
returns (CHECK_SUM numeric(18, 4), LINES_CNT integer)
as
begin
    select coalesce(sum(SUM_), 0), count(*) from JOR_CHECKS_DT where HD_ID = :CHECK_ID and REFUSE_TIME is null
      into :CHECK_SUM, :LINES_CNT;
    suspend;
end^

/* The client panel of an order: the first phone, names, card, description, bonus saldo
   and the five features. */
create procedure Z$JOR_CALL_CENTER_SC_EX (CLIENT_ID bigint)
returns (CLIENT_PHONE varchar(50), CLIENT_SURNAME varchar(100), CLIENT_NAME varchar(100), CLIENT_NUM varchar(100),
    CLIENT_DESCR varchar(1000), CLIENT_BONUS_SUM numeric(18, 4), CLIENT_AF1_ID bigint, CLIENT_AF2_ID bigint,
    CLIENT_AF3_ID bigint, CLIENT_AF4_ID bigint, CLIENT_AF5_ID bigint)
as
begin
    for select C.SURNAME, C.NAME, C.UID, C.DESCR, C.AF1_ID, C.AF2_ID, C.AF3_ID, C.AF4_ID, C.AF5_ID
          from DIC_CLIENT C where C.ID = :CLIENT_ID
          into :CLIENT_SURNAME, :CLIENT_NAME, :CLIENT_NUM, :CLIENT_DESCR, :CLIENT_AF1_ID, :CLIENT_AF2_ID,
               :CLIENT_AF3_ID, :CLIENT_AF4_ID, :CLIENT_AF5_ID do
    begin
        CLIENT_PHONE = null;
        select first 1 P.NUM_TEL from DIC_PHONE P where P.CLIENT_ID = :CLIENT_ID order by P.ID into :CLIENT_PHONE;
        CLIENT_BONUS_SUM = 0;
        select coalesce(B.BONUS_SALDO, 0) from ACC_CLIENT_BONUSES B where B.CLIENT_ID = :CLIENT_ID
          into :CLIENT_BONUS_SUM;
        suspend;
    end
end^

/* The id of a client feature value of feature AF<N> by its text, made when it is new;
   Null for an empty text. */
create procedure CALL_CENTER_FEATURE_ID (N smallint, VAL varchar(250))
returns (ID bigint)
as
declare variable GRP bigint;
begin
    ID = null;
    if (coalesce(trim(VAL), '') = '') then
    begin
        suspend;
        exit;
    end
    select first 1 A2.ID from DIC_ADDITIONAL_FEATURES_GRP A1, DIC_ADDITIONAL_FEATURES_GRP A2
     where upper(A1.MARK) = 'DIC_CLIENT' and upper(A2.MARK) = 'AF' || :N and A1.ID = A2.PARENT_ID
      into :GRP;
    if (GRP is not null) then
    begin
        select first 1 D.ID from DIC_ADDITIONAL_FEATURES D where D.GRP_ID = :GRP and D.VAL = trim(:VAL) into :ID;
        if (ID is null) then
        begin
            ID = gen_id(GEN_DIC_ADDITIONAL_FEATURES_ID, 1);
            insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (:ID, :GRP, trim(:VAL));
        end
    end
    suspend;
end^

/* Makes or updates the client of an order with the operator's panel: phone (the first
   phone row), surname, name, the five feature texts, card number and description. */
create procedure Z$JOR_CALL_CENTER_CLIENT_EX_U (ID bigint, PHONE varchar(50), SURNAME varchar(100),
    NAME varchar(100), AF1_STR varchar(250), AF2_STR varchar(250), AF3_STR varchar(250), AF4_STR varchar(250),
    AF5_STR varchar(250), NUM varchar(100), DESCR varchar(1000))
as
declare variable A1 bigint;
declare variable A2 bigint;
declare variable A3 bigint;
declare variable A4 bigint;
declare variable A5 bigint;
declare variable CN varchar(250);
declare variable PH bigint;
begin
    if (coalesce(ID, 0) <= 0) then
        exception RAISE$ERROR 'clientnotfound';
    select ID from CALL_CENTER_FEATURE_ID(1, :AF1_STR) into :A1;
    select ID from CALL_CENTER_FEATURE_ID(2, :AF2_STR) into :A2;
    select ID from CALL_CENTER_FEATURE_ID(3, :AF3_STR) into :A3;
    select ID from CALL_CENTER_FEATURE_ID(4, :AF4_STR) into :A4;
    select ID from CALL_CENTER_FEATURE_ID(5, :AF5_STR) into :A5;
    CN = trim(trim(coalesce(SURNAME, '')) || ' ' || trim(coalesce(NAME, '')));
    if (CN = '') then
        CN = trim(coalesce(PHONE, coalesce(NUM, '')));
    update or insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, UID, DESCR, AF1_ID, AF2_ID, AF3_ID, AF4_ID, AF5_ID)
    values (:ID, :CN, trim(:SURNAME), trim(:NAME), nullif(trim(:NUM), ''), :DESCR, :A1, :A2, :A3, :A4, :A5)
    matching (ID);
    if (coalesce(trim(PHONE), '') <> '') then
    begin
        PH = null;
        select first 1 P.ID from DIC_PHONE P where P.CLIENT_ID = :ID order by P.ID into :PH;
        if (PH is null) then
            insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, NUM_TEL)
            values (gen_id(GEN_DIC_PHONE_ID, 1), 2, :ID, :ID, trim(:PHONE));
        else
            update DIC_PHONE set NUM_TEL = trim(:PHONE) where ID = :PH;
    end
end^

/* The operator's client search: every condition whose value is given holds. Card,
   surname and name contain the text (any case); a feature equals its id (-1 for a typed
   text that is no listed value); one of the client's phones contains the phone text. */
create procedure Z$DIC_CLIENT_S_FIND (UID varchar(100), SURNAME varchar(100), NAME varchar(100), AF1 bigint,
    AF2 bigint, AF3 bigint, AF4 bigint, AF5 bigint, PHONE varchar(50))
returns (ID bigint, CODE_NAME varchar(250))
as
begin
    for select C.ID, C.CODE_NAME from DIC_CLIENT C
         where (coalesce(:UID, '') = '' or upper(C.UID) containing upper(:UID))
           and (coalesce(:SURNAME, '') = '' or upper(C.SURNAME) containing upper(:SURNAME))
           and (coalesce(:NAME, '') = '' or upper(C.NAME) containing upper(:NAME))
           and (:AF1 is null or C.AF1_ID = :AF1)
           and (:AF2 is null or C.AF2_ID = :AF2)
           and (:AF3 is null or C.AF3_ID = :AF3)
           and (:AF4 is null or C.AF4_ID = :AF4)
           and (:AF5 is null or C.AF5_ID = :AF5)
           and (coalesce(:PHONE, '') = ''
                or exists(select 1 from DIC_PHONE P where P.CLIENT_ID = C.ID and P.NUM_TEL containing :PHONE))
         order by upper(C.CODE_NAME), C.ID
          into :ID, :CODE_NAME do
        suspend;
end^

/* A client's earlier call-centre orders, the newest first. */
create procedure Z$JOR_CALL_CENTER_CHECKS_S (CLIENT_ID bigint, USER_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp)
as
begin
    for select C.ID, C.NUM, C.DATE_TIME from JOR_CHECKS C
         where C.CLIENT_ID = :CLIENT_ID and C.CALL_CENTER_DOC_ID is not null
           and exists(select 1 from JOR_CHECKS_DT D where D.HD_ID = C.ID)
         order by C.DATE_TIME desc, C.ID desc
          into :ID, :NUM, :DATE_TIME do
        suspend;
end^

/* The goods of an earlier order as goods buttons: the price-list rows under the root
   group that sell the goods of its lines, at their current prices. */
create procedure Z$JOR_CALL_CENTER_S_PREV (CHECK_ID bigint, MAIN_GRP_ID bigint, CURR_WS_ID bigint,
    CURR_USER_ID bigint)
returns (ID bigint, PRICE_GRP_ID bigint, GOODS_ID bigint, GOODS_NAME varchar(250), PRICE numeric(18, 4),
    UNIT_NAME varchar(250), GOODS_DESCR varchar(1000), SUBDIVISION_ID bigint, PRINT_SUBDIVISION_ID bigint,
    IS_SALES_CONTROL smallint, IS_DIVISIBLE smallint, B_TABLE_ID bigint, B_ROUND_TO integer, IS_MODEL smallint,
    IS_TOP_STOP smallint, GOODS_PIC blob sub_type binary)
as
declare variable G bigint;
declare variable GRP bigint;
begin
    for select distinct D.GOODS_ID from JOR_CHECKS_DT D where D.HD_ID = :CHECK_ID and D.REFUSE_TIME is null
          into :G do
        for select first 1 PL.ID, PL.GRP_ID from DIC_PRICE_LIST PL join FRONT_PRICE_SUBTREE(:MAIN_GRP_ID) T on T.ID = PL.GRP_ID
             where PL.GOODS_ID = :G and coalesce(PL.IS_ACTIVE, 1) = 1 order by PL.ID into :ID, :GRP do
            for select F.PRICE_GRP_ID, F.GOODS_ID, F.GOODS_NAME, F.PRICE, F.UNIT_NAME, F.GOODS_DESCR, F.SUBDIVISION_ID,
                       F.PRINT_SUBDIVISION_ID, F.IS_SALES_CONTROL, F.IS_DIVISIBLE, F.B_TABLE_ID, F.B_ROUND_TO,
                       F.IS_MODEL, F.IS_TOP_STOP, F.GOODS_PIC
                  from Z$DIC_PRICE_LIST_F_S(:CURR_USER_ID, :CURR_WS_ID, :GRP) F
                 where F.ID = :ID
                  into :PRICE_GRP_ID, :GOODS_ID, :GOODS_NAME, :PRICE, :UNIT_NAME, :GOODS_DESCR, :SUBDIVISION_ID,
                       :PRINT_SUBDIVISION_ID, :IS_SALES_CONTROL, :IS_DIVISIBLE, :B_TABLE_ID, :B_ROUND_TO, :IS_MODEL,
                       :IS_TOP_STOP, :GOODS_PIC do
                suspend;
end^

/* Dishes the kitchen has prepared on the employee's open cheques of the shift that he has
   not yet been told of (bit 0 of EMPLOYEE_SEEN_PREPARED). */
create procedure FRONT_GET_PREPARED_CHECKS (USER_ID bigint, SHIFT_ID bigint, EMPLOYEE_ID bigint)
returns (ID bigint, CHECK_NUM varchar(50), DT_ID bigint, GOOD_NAME varchar(250))
as
begin
    for select C.ID, C.NUM, D.ID, G.NAME from JOR_CHECKS C
          join JOR_CHECKS_DT D on D.HD_ID = C.ID
          left join DIC_GOODS G on G.ID = D.GOODS_ID
         where C.DOC_STATE = 0 and C.EMPLOYEE_ID = :EMPLOYEE_ID
           and (coalesce(:SHIFT_ID, 0) = 0 or C.SHIFTS_ID = :SHIFT_ID)
           and D.PREPARED_TIME is not null and D.REFUSE_TIME is null
           and bin_and(coalesce(D.EMPLOYEE_SEEN_PREPARED, 0), 1) = 0
         order by C.NUM, C.ID, D.ID
          into :ID, :CHECK_NUM, :DT_ID, :GOOD_NAME do
        suspend;
end^
set term ; ^
commit;
