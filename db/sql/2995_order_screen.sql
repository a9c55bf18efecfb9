/* The waiter's order screen: what the goods menu reads of the front price list (groups
   with their top and stop lists, goods with their current price), the open cheques of
   the strip, the lines of a cheque and their insert, update and delete, the database's
   rule whether a cheque may still change, goods by barcode or name, and modifiers. */

/* Goods: fractional counts allowed, the count step, sold by weight, gift certificates and
   goods sold by model. */
alter table DIC_GOODS add IS_DIVISIBLE smallint default 0, add ROUND_TO D_QTY, add IS_WEIGHT smallint default 0,
    add IS_CERTIFICATE smallint default 0, add IS_MODEL smallint default 0;
/* Price-list rows: -1 plain, 0 on the top list, 1 on the stop list. */
alter table DIC_PRICE_LIST add IS_TOP_STOP smallint default -1, add MODIFIER_MUST_BE_SPEC smallint default 0;
alter table DIC_PRICE_LIST_GRP add PRINT_SUBDIVISION_ID D_ID, add IS_SALES_CONTROL smallint default 0,
    add MODIFIER_MUST_BE_SPEC smallint default 0, add IS_ON_TIMER smallint default 0,
    add IS_FRONT_CAN_CHANGE smallint default 0;
create index IDX_DIC_PRICE_LIST_TOP_STOP on DIC_PRICE_LIST (IS_TOP_STOP);
/* The goods menu looks up the tables whose time tariff a price-list row is. */
create index IDX_CFG_BILLARD_ASSIGN_PRICE on CFG_BILLARD_ASSIGN (PRICE_LIST_ID);
/* ...and the ordered, not yet prepared count of each button: by price-list row, not by a
   scan of every cheque line ever written. */
create index IDX_JOR_CHECKS_DT_PRICE_LIST on JOR_CHECKS_DT (PRICE_LIST_ID);
/* A line taken from the client's prepaid services. */
alter table JOR_CHECKS_DT add IS_FROM_RESERV smallint default 0;
commit;
/* When the kitchen marked the line prepared (the kitchen screen may have added it already). */
set term ^ ;
execute block as
begin
    if (not exists(select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'JOR_CHECKS_DT'
                      and RDB$FIELD_NAME = 'PREPARED_TIME')) then
        execute statement 'alter table JOR_CHECKS_DT add PREPARED_TIME timestamp';
end^
set term ; ^
commit;

create table DIC_MODIFIER_GRP (
    ID D_ID not null constraint PK_DIC_MODIFIER_GRP primary key,
    NAME D_NAME not null
);
create generator GEN_DIC_MODIFIER_GRP_ID;
create table DIC_MODIFIER (
    ID D_ID not null constraint PK_DIC_MODIFIER primary key,
    GRP_ID D_ID constraint FK_DIC_MODIFIER_GRP references DIC_MODIFIER_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_MODIFIER_ID;
/* Modifiers chosen for a cheque line. */
create table JOR_CHECKS_DT_MOD (
    ID D_ID not null constraint PK_JOR_CHECKS_DT_MOD primary key,
    DT_ID D_ID not null
        constraint FK_JOR_CHECKS_DT_MOD_DT references JOR_CHECKS_DT (ID) on update cascade on delete cascade,
    MODIFIER_ID D_ID not null
        constraint FK_JOR_CHECKS_DT_MOD_MOD references DIC_MODIFIER (ID) on update cascade
);
create index IDX_JOR_CHECKS_DT_MOD_DT on JOR_CHECKS_DT_MOD (DT_ID);
create generator GEN_JOR_CHECKS_DT_MOD_ID;
commit;

set term ^ ;

/* The current price of a price-list row: its newest price dated up to now. */
create procedure FRONT_PRICE_OF (PL_ID bigint)
returns (PRICE numeric(18, 4))
as
begin
    PRICE = null;
    select first 1 PRICE from DIC_PRICE_LIST_DT
     where HD_ID = :PL_ID and DATE_FROM <= current_timestamp
     order by IS_CURRENT desc, DATE_FROM desc, ID desc
      into :PRICE;
    PRICE = coalesce(PRICE, 0);
    suspend;
end^

/* The groups under the root of a price list, the root itself included. */
create procedure FRONT_PRICE_SUBTREE (ROOT_ID bigint)
returns (ID bigint)
as
begin
    for with recursive T as (
            select G.ID from DIC_PRICE_LIST_GRP G where G.ID = :ROOT_ID
            union all
            select C.ID from DIC_PRICE_LIST_GRP C join T on C.PARENT_ID = T.ID)
        select ID from T into :ID do
        suspend;
end^

/* The category column: the subgroups of a group; at the root of the price list (with
   lists 1) first the top list (-1) and the stop list (-2) when they have goods. */
create procedure Z$DIC_PRICE_LIST_GRP_S_F (CURR_USER_ID bigint, CURR_WS_ID bigint, IN_PARENT_ID bigint,
    ROOT_ID bigint, WITH_LISTS smallint)
returns (ID bigint, NAME varchar(250), SUBDIVISION_ID bigint)
as
begin
    if (WITH_LISTS = 1 and IN_PARENT_ID = ROOT_ID) then
    begin
        SUBDIVISION_ID = null;
        if (exists(select 1 from DIC_PRICE_LIST PL join FRONT_PRICE_SUBTREE(:ROOT_ID) T on T.ID = PL.GRP_ID
                    where PL.IS_TOP_STOP = 0 and coalesce(PL.IS_ACTIVE, 1) = 1)) then
        begin
            ID = -1;
            NAME = 'TOP';
            suspend;
        end
        if (exists(select 1 from DIC_PRICE_LIST PL join FRONT_PRICE_SUBTREE(:ROOT_ID) T on T.ID = PL.GRP_ID
                    where PL.IS_TOP_STOP = 1 and coalesce(PL.IS_ACTIVE, 1) = 1)) then
        begin
            ID = -2;
            NAME = 'STOP';
            suspend;
        end
    end
    for select G.ID, G.NAME, G.SUBDIVISION_ID from DIC_PRICE_LIST_GRP G
         where G.PARENT_ID = :IN_PARENT_ID and G.ID <> G.PARENT_ID
         order by G.NAME, G.ID
          into :ID, :NAME, :SUBDIVISION_ID do
        suspend;
end^

/* The goods buttons of a group (-1: the top list, another negative id: the stop list),
   by name, with the current price. */
create procedure Z$DIC_PRICE_LIST_F_S (CURR_USER_ID bigint, CURR_WS_ID bigint, IN_PARENT_ID bigint)
returns (ID bigint, PRICE_GRP_ID bigint, GOODS_ID bigint, GOODS_NAME varchar(250), PRICE numeric(18, 4),
    UNIT_NAME varchar(250), GOODS_DESCR varchar(1000), SUBDIVISION_ID bigint, PRINT_SUBDIVISION_ID bigint,
    GOOD_ROUND_TO numeric(18, 4), IS_CERTIFICATE smallint, IS_SALES_CONTROL smallint, IS_DIVISIBLE smallint,
    B_TABLE_ID bigint, B_ROUND_TO integer, IS_MODEL smallint, IS_TOP_STOP smallint,
    NOT_PREPARED_COUNT numeric(18, 4), AVAILABLE_CNT numeric(18, 4))
as
declare variable HAS_TABLES smallint;
declare variable TIMER_UNIT smallint;
begin
    /* Goods sold by table time are the price-list rows that are a table's time tariff on
       this workstation's billiard devices: B_TABLE_ID (the first such table) marks them,
       and the table itself is chosen at the press. A workstation without devices reads
       no tariff at all. */
    HAS_TABLES = iif(exists(select 1 from CFG_BILLARD_DEVICES where WS_ID = :CURR_WS_ID), 1, 0);
    for select PL.ID, PL.GRP_ID, PL.GOODS_ID, G.NAME, U.NAME, PLG.SUBDIVISION_ID,
               coalesce(PL.PRINT_SUBDIVISION_ID, PLG.PRINT_SUBDIVISION_ID), G.ROUND_TO,
               coalesce(G.IS_CERTIFICATE, 0), coalesce(PLG.IS_SALES_CONTROL, 0), coalesce(G.IS_DIVISIBLE, 0),
               coalesce(G.IS_MODEL, 0), coalesce(PL.IS_TOP_STOP, -1), PLG.IS_ON_TIMER
          from DIC_PRICE_LIST PL
          join DIC_GOODS G on G.ID = PL.GOODS_ID
          left join DIC_PRICE_LIST_GRP PLG on PLG.ID = PL.GRP_ID
          left join DIC_UNIT U on U.ID = G.UNIT_ID
         where coalesce(PL.IS_ACTIVE, 1) = 1
           and ((:IN_PARENT_ID >= 0 and PL.GRP_ID = :IN_PARENT_ID)
             or (:IN_PARENT_ID = -1 and PL.IS_TOP_STOP = 0)
             or (:IN_PARENT_ID < -1 and PL.IS_TOP_STOP = 1))
         order by G.NAME, PL.ID
          into :ID, :PRICE_GRP_ID, :GOODS_ID, :GOODS_NAME, :UNIT_NAME, :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID,
               :GOOD_ROUND_TO, :IS_CERTIFICATE, :IS_SALES_CONTROL, :IS_DIVISIBLE, :IS_MODEL, :IS_TOP_STOP,
               :TIMER_UNIT do
    begin
        select PRICE from FRONT_PRICE_OF(:ID) into :PRICE;
        GOODS_DESCR = null;
        B_TABLE_ID = null;
        if (HAS_TABLES = 1) then
            select first 1 A.TABLE_ID from CFG_BILLARD_ASSIGN A join CFG_BILLARD_DEVICES D on D.ID = A.DEVICE_ID
             where A.PRICE_LIST_ID = :ID and D.WS_ID = :CURR_WS_ID
              into :B_TABLE_ID;
        /* The time unit of the price group, as counts of the line per hour: seconds 3600,
           minutes 60, hours 1; a group not on a timer has none. */
        B_ROUND_TO = decode(TIMER_UNIT, 1, 3600, 2, 60, 3, 1, null);
        /* Driven by the row's lines, each cheque found by its key: never a scan of the cheques. */
        select coalesce(sum(D.CNT), 0) from JOR_CHECKS_DT D
         where D.PRICE_LIST_ID = :ID and D.ORDER_TIME is not null and D.REFUSE_TIME is null
           and exists(select 1 from JOR_CHECKS H where H.ID = D.HD_ID and H.DOC_STATE = 0)
          into :NOT_PREPARED_COUNT;
        AVAILABLE_CNT = null;
        suspend;
    end
end^

/* The current price of a goods button, read again at the press. */
create procedure FRONT_GET_GOOD_CURR_PRICE (CURR_WS_ID bigint, IN_PARENT_ID bigint, PL_ID bigint, GOOD_ID bigint)
returns (CURR_PRICE numeric(18, 4))
as
begin
    CURR_PRICE = null;
    if (exists(select 1 from DIC_PRICE_LIST where ID = :PL_ID and GOODS_ID = :GOOD_ID)) then
        select PRICE from FRONT_PRICE_OF(:PL_ID) into :CURR_PRICE;
    suspend;
end^

/* A row of the cheque strip. */
create procedure FRONT_CHEQUE_ROW (IN_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, TABLE_ID bigint, TABLE_NAME varchar(250),
    DESCR varchar(1000), DOC_SUM numeric(18, 4), PREPRINT_CNT integer, PRINT_CNT integer,
    IS_NOT_PREPARED smallint, CLIENT_ID bigint, EMPLOYEE_ID bigint, PERS_CNT integer, SHIFTS_ID bigint)
as
begin
    for select H.ID, H.NUM, H.DATE_TIME, H.TABLE_ID, T.NAME, H.DESCR, H.DOC_SUM, H.PREPRINT_CNT, H.PRINT_CNT,
               H.CLIENT_ID, H.EMPLOYEE_ID, H.PERS_CNT, H.SHIFTS_ID
          from JOR_CHECKS H left join DIC_TABLES T on T.ID = H.TABLE_ID
         where H.ID = :IN_ID
          into :ID, :NUM, :DATE_TIME, :TABLE_ID, :TABLE_NAME, :DESCR, :DOC_SUM, :PREPRINT_CNT, :PRINT_CNT,
               :CLIENT_ID, :EMPLOYEE_ID, :PERS_CNT, :SHIFTS_ID do
    begin
        /* Lines are prepared by the kitchen screen; until it marks them, a cheque with
           ordered lines counts as not prepared. */
        IS_NOT_PREPARED = iif(exists(select 1 from JOR_CHECKS_DT D where D.HD_ID = :ID and D.ORDER_TIME is not null
                                        and D.REFUSE_TIME is null), 1, 0);
        suspend;
    end
end^

/* The open cheques of the strip: of the employee (when given) and of the shift (when
   given), not blocked, by id. */
create procedure Z$JOR_CHECKS_S_FF (CURR_USER bigint, CURR_WS bigint, IN_GRP_ID bigint, FROM_DATE timestamp,
    TO_DATE timestamp, SHIFTS_ID bigint, EMPLOYEE_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, TABLE_ID bigint, TABLE_NAME varchar(250),
    DESCR varchar(1000), DOC_SUM numeric(18, 4), PREPRINT_CNT integer, PRINT_CNT integer,
    IS_NOT_PREPARED smallint, CLIENT_ID bigint, EMPLOYEE_ID_ bigint, PERS_CNT integer)
as
declare variable H bigint;
declare variable S bigint;
begin
    for select C.ID from JOR_CHECKS C
         where C.DOC_STATE = 0 and coalesce(C.IS_BLOCK, 0) = 0
           and (:EMPLOYEE_ID is null or C.EMPLOYEE_ID = :EMPLOYEE_ID)
           and (coalesce(:SHIFTS_ID, 0) <= 0 or C.SHIFTS_ID = :SHIFTS_ID)
           and (coalesce(:IN_GRP_ID, -1) = -1 or C.GRP_ID = :IN_GRP_ID)
         order by C.ID
          into :H do
        for select ID, NUM, DATE_TIME, TABLE_ID, TABLE_NAME, DESCR, DOC_SUM, PREPRINT_CNT, PRINT_CNT,
                   IS_NOT_PREPARED, CLIENT_ID, EMPLOYEE_ID, PERS_CNT, SHIFTS_ID
              from FRONT_CHEQUE_ROW(:H)
              into :ID, :NUM, :DATE_TIME, :TABLE_ID, :TABLE_NAME, :DESCR, :DOC_SUM, :PREPRINT_CNT, :PRINT_CNT,
                   :IS_NOT_PREPARED, :CLIENT_ID, :EMPLOYEE_ID_, :PERS_CNT, :S do
            suspend;
end^

/* One cheque of the strip after a change (any state: the caller decides). */
create procedure Z$JOR_CHECKS_S_FF_ONE (CURR_USER bigint, CURR_WS bigint, IN_GRP_ID bigint, FROM_DATE timestamp,
    TO_DATE timestamp, SHIFTS_ID bigint, EMPLOYEE_ID bigint, IN_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, TABLE_ID bigint, TABLE_NAME varchar(250),
    DESCR varchar(1000), DOC_SUM numeric(18, 4), PREPRINT_CNT integer, PRINT_CNT integer,
    IS_NOT_PREPARED smallint, CLIENT_ID bigint, EMPLOYEE_ID_ bigint, PERS_CNT integer)
as
declare variable S bigint;
begin
    for select ID, NUM, DATE_TIME, TABLE_ID, TABLE_NAME, DESCR, DOC_SUM, PREPRINT_CNT, PRINT_CNT,
               IS_NOT_PREPARED, CLIENT_ID, EMPLOYEE_ID, PERS_CNT, SHIFTS_ID
          from FRONT_CHEQUE_ROW(:IN_ID)
          into :ID, :NUM, :DATE_TIME, :TABLE_ID, :TABLE_NAME, :DESCR, :DOC_SUM, :PREPRINT_CNT, :PRINT_CNT,
               :IS_NOT_PREPARED, :CLIENT_ID, :EMPLOYEE_ID_, :PERS_CNT, :S do
        suspend;
end^

/* Whether a cheque may still change: an empty ERROR_STR, or the key of the message that
   says why not. */
create procedure FRONT_CHECK_CAN_CHANGE_CHECK (ID bigint)
returns (ERROR_STR varchar(100))
as
declare variable STATE smallint;
declare variable BLOCKED smallint;
begin
    ERROR_STR = '';
    STATE = null;
    select DOC_STATE, coalesce(IS_BLOCK, 0) from JOR_CHECKS where ID = :ID into :STATE, :BLOCKED;
    if (STATE is null) then
        ERROR_STR = 'checknotexists';
    else if (STATE <> 0) then
        ERROR_STR = 'checkisclosed';
    else if (BLOCKED <> 0) then
        ERROR_STR = 'checkisblocked';
    suspend;
end^

/* The lines of a cheque on the order screen, in the order they were added. */
create procedure Z$JOR_CHECKS_DT_S_F (CURR_USER bigint, CURR_WS bigint, IN_HD_ID bigint, P1 integer = 1,
    P2 integer = 1)
returns (ID bigint, HD_ID bigint, NN integer, GOODS_ID bigint, CODE bigint, GOODS_ARTICLE varchar(20),
    GOODS_NAME varchar(250), CNT numeric(18, 4), ORIGIN_PRICE numeric(18, 4), PRICE numeric(18, 4),
    ROW_SUM numeric(18, 4), SUBDIVISION_ID bigint, PRINT_SUBDIVISION_ID bigint, PRICE_GROUP_ID bigint,
    ORDER_TIME timestamp, REFUSE_TIME timestamp, ONLY_INFO_ID bigint, IS_PREPARED smallint, IS_PACKAGE smallint,
    IS_PACKAGE_STARTED smallint, IS_DIVISIBLE smallint, GOOD_ROUND_TO numeric(18, 4), B_TB_ID bigint,
    B_ROUND_TO integer, IS_FROM_RESERV smallint, ADD_EMP_ID bigint, NEED_PRINT_REFUSE smallint,
    REFUSE_REASON_ID bigint, IS_ON_TIMER smallint)
as
begin
    NN = 0;
    for select D.ID, D.HD_ID, D.GOODS_ID, D.PRICE_LIST_ID, G.ARTICLE, G.NAME, D.CNT, D.ORIG_PRICE, D.PRICE, D.SUM_,
               D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, D.PRICE_GROUP_ID, D.ORDER_TIME, D.REFUSE_TIME,
               D.ONLY_INFO_ID, iif(D.PREPARED_TIME is null, 0, 1), coalesce(G.IS_DIVISIBLE, 0), G.ROUND_TO, D.B_TB_ID,
               D.B_ROUND_TO, coalesce(D.IS_FROM_RESERV, 0), D.ADD_EMP_ID, coalesce(D.NEED_PRINT_REFUSE, 0),
               D.REFUSE_REASON_ID, coalesce(PLG.IS_ON_TIMER, 0)
          from JOR_CHECKS_DT D
          left join DIC_GOODS G on G.ID = D.GOODS_ID
          left join DIC_PRICE_LIST_GRP PLG on PLG.ID = D.PRICE_GROUP_ID
         where D.HD_ID = :IN_HD_ID
         order by D.ID
          into :ID, :HD_ID, :GOODS_ID, :CODE, :GOODS_ARTICLE, :GOODS_NAME, :CNT, :ORIGIN_PRICE, :PRICE, :ROW_SUM,
               :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :PRICE_GROUP_ID, :ORDER_TIME, :REFUSE_TIME, :ONLY_INFO_ID,
               :IS_PREPARED, :IS_DIVISIBLE, :GOOD_ROUND_TO, :B_TB_ID, :B_ROUND_TO, :IS_FROM_RESERV, :ADD_EMP_ID,
               :NEED_PRINT_REFUSE, :REFUSE_REASON_ID, :IS_ON_TIMER do
    begin
        NN = NN + 1;
        IS_PACKAGE = 0;
        IS_PACKAGE_STARTED = 0;
        suspend;
    end
end^

/* A cheque whose pre-cheque (or cheque) is printed is changed only by a user with the
   front right CAN_MODIFY_AFTER_PREPRINT (CAN_REFUSE_AFTER_PRINT): the session's user or
   the user confirming for him (SYS_SESSION_ACT_AS); administrators and the owner
   accounts have both. The order screen asks the same before it offers the change. */
create procedure FRONT_DEMAND_CHEQUE_CHANGE (CHECK_ID bigint)
as
declare variable A smallint;
declare variable U bigint;
declare variable PRE timestamp;
declare variable PRN timestamp;
begin
    select PREPRINT_TIME, PRINT_TIME from JOR_CHECKS where ID = :CHECK_ID into :PRE, :PRN;
    if (PRE is null and PRN is null) then
        exit;
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) = 1) then
        exit;
    select USER_ID from SYS_SESSION_USER into :U;
    if (PRE is not null and not exists(select 1 from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P
                                         on P.GROUP_ID = M.GROUP_ID
                                        where M.USER_ID = :U and P.CAN_MODIFY_AFTER_PREPRINT = 1)) then
        exception RAISE$ERROR 'nograntsforprocedure[% CAN_MODIFY_AFTER_PREPRINT%]';
    if (PRN is not null and not exists(select 1 from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P
                                         on P.GROUP_ID = M.GROUP_ID
                                        where M.USER_ID = :U and P.CAN_REFUSE_AFTER_PRINT = 1)) then
        exception RAISE$ERROR 'nograntsforprocedure[% CAN_REFUSE_AFTER_PRINT%]';
end^

/* A new line of an open cheque. The sum is the count times the price of one unit, whatever
   sum the caller passed: a typed count or a weighed one must not leave a line whose sum
   is the price of one. */
create procedure Z$JOR_CHECKS_DT_I_F (USER_ID bigint, WORKSTATION_ID bigint, ID bigint, HD_ID bigint,
    GOODS_ID bigint, CNT numeric(18, 4), ORIGIN_PRICE numeric(18, 4), PRICE numeric(18, 4), SUBDIVISION_ID bigint,
    PRINT_SUBDIVISION_ID bigint, PRICE_GROUP_ID bigint, CODE bigint, IS_FROM_RESERV smallint,
    ROW_SUM numeric(18, 4), ADD_EMP_ID bigint, B_TB_ID bigint, B_ROUND_TO integer)
as
declare variable E varchar(100);
begin
    select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:HD_ID) into :E;
    if (E <> '') then
        exception RAISE$ERROR 'checkdeleted';
    execute procedure FRONT_DEMAND_CHEQUE_CHANGE(:HD_ID);
    insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM,
                               SUBDIVISION_ID, PRINT_SUBDIVISION_ID, PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE,
                               IS_FROM_RESERV, ADD_EMP_ID, B_TB_ID, B_ROUND_TO)
    values (:ID, :HD_ID, :GOODS_ID, :CNT, :ORIGIN_PRICE, :PRICE, round(:CNT * :ORIGIN_PRICE, 2),
            round(:CNT * :PRICE, 2), round(:CNT * :ORIGIN_PRICE, 2) - round(:CNT * :PRICE, 2),
            :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :PRICE_GROUP_ID, :CODE, :CODE, coalesce(:IS_FROM_RESERV, 0),
            :ADD_EMP_ID, :B_TB_ID, :B_ROUND_TO);
end^

/* A changed line (its count, prices or refusal) of an open cheque; the sums follow. */
create procedure Z$JOR_CHECKS_DT_U_F (USER_ID bigint, WORKSTATION_ID bigint, OLD_ID bigint, HD_ID bigint,
    GOODS_ID bigint, CNT numeric(18, 4), ORIGIN_PRICE numeric(18, 4), PRICE numeric(18, 4), SUBDIVISION_ID bigint,
    PRINT_SUBDIVISION_ID bigint, NEED_PRINT_REFUSE smallint, REFUSE_REASON_ID bigint, ADD_EMP_ID bigint,
    B_TB_ID bigint)
as
declare variable E varchar(100);
begin
    select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:HD_ID) into :E;
    if (E <> '') then
        exception RAISE$ERROR 'checkdeleted';
    execute procedure FRONT_DEMAND_CHEQUE_CHANGE(:HD_ID);
    update JOR_CHECKS_DT set GOODS_ID = :GOODS_ID, CNT = :CNT, ORIG_PRICE = :ORIGIN_PRICE, PRICE = :PRICE,
                             ORIG_SUM = round(:CNT * :ORIGIN_PRICE, 2), SUM_ = round(:CNT * :PRICE, 2),
                             DISCOUNT_SUM = round(:CNT * :ORIGIN_PRICE, 2) - round(:CNT * :PRICE, 2),
                             SUBDIVISION_ID = :SUBDIVISION_ID, PRINT_SUBDIVISION_ID = :PRINT_SUBDIVISION_ID,
                             NEED_PRINT_REFUSE = coalesce(:NEED_PRINT_REFUSE, NEED_PRINT_REFUSE),
                             REFUSE_REASON_ID = :REFUSE_REASON_ID, B_TB_ID = :B_TB_ID
     where ID = :OLD_ID and HD_ID = :HD_ID;
end^

/* Deletes one row by id from a user table named by the caller. The name must be a table
   of this database (never a system one); it is quoted, so it cannot carry SQL. */
create procedure Z$DEL_SIMPLE (TABLE_NAME varchar(63), ID bigint)
as
declare variable T varchar(63);
begin
    T = upper(trim(TABLE_NAME));
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T and coalesce(RDB$SYSTEM_FLAG, 0) = 0
                      and RDB$VIEW_BLR is null)) then
        exception RAISE$ERROR 'tablenotexists';
    execute statement ('delete from "' || replace(T, '"', '""') || '" where ID = ?') (:ID);
end^

/* Goods of the price list under the root by a barcode (or by the code of a weight
   barcode: the goods' own article), and by a part of the name. */
create procedure GET_FROM_PRICE_BY_BARCODE (USER_ID bigint, WS_ID bigint, BARCODE varchar(50), ROOT_PRICE bigint)
returns (GOODS_ID bigint, PRICE_LIST_ID bigint, GOODS_NAME varchar(250), PRICE_LIST_GROUP_ID bigint,
    PRICE numeric(18, 4))
as
begin
    for select distinct PL.GOODS_ID, PL.ID, G.NAME, PL.GRP_ID
          from DIC_PRICE_LIST PL
          join FRONT_PRICE_SUBTREE(:ROOT_PRICE) T on T.ID = PL.GRP_ID
          join DIC_GOODS G on G.ID = PL.GOODS_ID
         where coalesce(PL.IS_ACTIVE, 1) = 1
           and (exists(select 1 from DIC_GOODS_BARCODES B where B.GOODS_ID = G.ID and B.BARCODE = trim(:BARCODE))
             or G.ARTICLE = trim(:BARCODE))
          into :GOODS_ID, :PRICE_LIST_ID, :GOODS_NAME, :PRICE_LIST_GROUP_ID do
    begin
        select PRICE from FRONT_PRICE_OF(:PRICE_LIST_ID) into :PRICE;
        suspend;
    end
end^

create procedure GET_FROM_PRICE_BY_NAME (USER_ID bigint, WS_ID bigint, BARCODE varchar(250), ROOT_PRICE bigint)
returns (GOODS_ID bigint, PRICE_LIST_ID bigint, GOODS_NAME varchar(250), PRICE_LIST_GROUP_ID bigint,
    PRICE numeric(18, 4))
as
begin
    for select PL.GOODS_ID, PL.ID, G.NAME, PL.GRP_ID
          from DIC_PRICE_LIST PL
          join FRONT_PRICE_SUBTREE(:ROOT_PRICE) T on T.ID = PL.GRP_ID
          join DIC_GOODS G on G.ID = PL.GOODS_ID
         where coalesce(PL.IS_ACTIVE, 1) = 1 and upper(G.NAME) containing upper(trim(:BARCODE))
          into :GOODS_ID, :PRICE_LIST_ID, :GOODS_NAME, :PRICE_LIST_GROUP_ID do
    begin
        select PRICE from FRONT_PRICE_OF(:PRICE_LIST_ID) into :PRICE;
        suspend;
    end
end^

/* A price typed by hand for a line of a cheque that may still change: the sum follows the
   count, the price before the rules stays as it was. */
create procedure FRONT_SET_HAND_PRICE (DT_ID bigint, NEW_PRICE numeric(18, 4))
as
declare variable HD bigint;
declare variable E varchar(100);
begin
    select HD_ID from JOR_CHECKS_DT where ID = :DT_ID into :HD;
    if (HD is null) then
        exception RAISE$ERROR 'checknotexists';
    if (NEW_PRICE is null or NEW_PRICE < 0) then
        exception RAISE$ERROR 'wrongprice';
    select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:HD) into :E;
    if (E <> '') then
        exception RAISE$ERROR 'checkdeleted';
    execute procedure FRONT_DEMAND_CHEQUE_CHANGE(:HD);
    update JOR_CHECKS_DT set PRICE = :NEW_PRICE, SUM_ = round(CNT * :NEW_PRICE, 2),
                             DISCOUNT_SUM = coalesce(ORIG_SUM, 0) - round(CNT * :NEW_PRICE, 2)
     where ID = :DT_ID;
end^

/* Marks (STATE 1) or clears (0) a modifier of a line of a cheque that may still change. */
create procedure SET_CHECKS_DT_MOD (DT_ID bigint, MODIFIER_ID bigint, STATE smallint)
as
declare variable HD bigint;
declare variable E varchar(100);
begin
    select HD_ID from JOR_CHECKS_DT where ID = :DT_ID into :HD;
    if (HD is null) then
        exception RAISE$ERROR 'checknotexists';
    select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:HD) into :E;
    if (E <> '') then
        exception RAISE$ERROR 'checkdeleted';
    if (STATE = 1) then
    begin
        if (not exists(select 1 from JOR_CHECKS_DT_MOD where DT_ID = :DT_ID and MODIFIER_ID = :MODIFIER_ID)) then
            insert into JOR_CHECKS_DT_MOD (ID, DT_ID, MODIFIER_ID)
            values (gen_id(GEN_JOR_CHECKS_DT_MOD_ID, 1), :DT_ID, :MODIFIER_ID);
    end
    else
        delete from JOR_CHECKS_DT_MOD where DT_ID = :DT_ID and MODIFIER_ID = :MODIFIER_ID;
end^

/* The modifier groups a waiter picks from. */
create procedure Z$DIC_MODIFIER_GRP_S
returns (ID bigint, NAME varchar(250))
as
begin
    for select ID, NAME from DIC_MODIFIER_GRP order by NAME, ID into :ID, :NAME do
        suspend;
end^

/* The modifiers of a group (0: all) with a mark of those the line has. */
create procedure Z$DIC_MODIFIER_S_F (GRP_ID bigint, USER_ID bigint, WS_ID bigint, PRICE_GRP_ID bigint, DT_ID bigint)
returns (ID bigint, CHECK_MOD smallint, NAME varchar(250))
as
begin
    for select M.ID, iif(exists(select 1 from JOR_CHECKS_DT_MOD X where X.DT_ID = :DT_ID and X.MODIFIER_ID = M.ID), 1, 0),
               M.NAME
          from DIC_MODIFIER M
         where coalesce(:GRP_ID, 0) = 0 or M.GRP_ID = :GRP_ID
          into :ID, :CHECK_MOD, :NAME do
        suspend;
end^

set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'panelsmall', 'Панель чеків замала для кнопок');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'panelsmall', 'The cheque panel is too small for its buttons');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'addstopprice', 'Товар у стоп-листі. Додати?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'addstopprice', 'The goods is on the stop list. Add it?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'needsetmodifier', 'Потрібно вибрати модифікатор');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'needsetmodifier', 'A modifier must be chosen');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'goodsisnotdiv', 'Товар не продається частинами');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'goodsisnotdiv', 'The goods cannot be sold in parts');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'goodsnotfound', 'Товар за кодом %s не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'goodsnotfound', 'No goods with the code %s');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'goodsnotfoundn', 'Товар з назвою %s не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'goodsnotfoundn', 'No goods named %s');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'goodsandclientnotfound', 'За кодом %s не знайдено ні товару, ні клієнта');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'goodsandclientnotfound', 'Neither goods nor client has the code %s');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'checknotexists', 'Чек не існує');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'checknotexists', 'The cheque does not exist');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'checkisblocked', 'Чек заблоковано');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'checkisblocked', 'The cheque is blocked');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'tablenotexists', 'Таблиці не існує');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'tablenotexists', 'No such table');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantchangecnt', 'Не вдалося змінити кількість');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantchangecnt', 'The count could not be changed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantchangeprice', 'Не вдалося змінити ціну');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantchangeprice', 'The price could not be changed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdelrecord', 'Немає права видаляти позиції чека');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdelrecord', 'You may not delete cheque lines');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'frontaddsameposition', 'Позицію вже замовлено. Додати ще одну таку саму?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'frontaddsameposition', 'The line is already ordered. Add the same goods once more?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wrongprice', 'Неправильна ціна');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wrongprice', 'The price is not valid');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'topgroup', 'Топ продажів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'topgroup', 'Top sellers');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'stopgroup', 'Стоп-лист');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'stopgroup', 'Stop list');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'precheck', 'пречек');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'precheck', 'pre-cheque');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'checksum', 'Сума');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'checksum', 'Total');
commit;

/* Front rights of the order screen's commands and line changes. */
alter table SEC_FRONT_PRIVILEGES
    add CAN_DEL_RECORD integer default 0,
    add CAN_CHANGE_COUNT integer default 0,
    add CAN_BARCODE_SEARCH integer default 0,
    add SALE_FROM_CLIENT_REST integer default 0,
    add NEW_SALE_FOR_CLIENT integer default 0,
    add CAN_MODIFY_WEIGHT_CNT integer default 0,
    add CAN_CHANGE_PRICE_F integer default 0,
    add CAN_CHANGE_PERSON_CNT integer default 0,
    add CAN_DEL_CHEQUE integer default 0,
    add IS_PAYMENT integer default 0,
    add CAN_PRINT_ORDER integer default 0,
    add CAN_DIV_CHEQUE integer default 0,
    add CAN_RETURN integer default 0;
commit;

/* Workstation options of the order screen. */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PRICE_LIST_ID', '0', 'Root group of the front price list') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_GOODS_COLS', '4', 'Goods buttons per row') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_GOODS_ROWS', '3', 'Rows of goods buttons') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_BTN_GRP_SIZE', '50', 'Height of the category buttons') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_ASK_CNT', '0', '1: the count of a new line is asked') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_ASK_CHECK', '0', '1: the cheque is chosen from a list at start') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FORCE_PRICE_REFRESH', '0', '1: a goods press reads its price again') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('WEIGTH_BARCODE', '', 'Regular expression of weight barcodes') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('WEIGTH_BARCODE_MASK', '', 'Weight barcode mask: C code, W weight digits') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_PRICE_PREPEARING_CNT', '0', '1: goods buttons show the count being prepared') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_AVAILABLE_CNT', '0', '1: goods buttons show the count available') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_SHOW_DESCR', '0', '1: goods buttons show the description') matching (NAME);
commit;

/* The order screen's captions and the titles of its lines. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btNew', 'Новий') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btNew', 'New') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btScan', 'Сканер') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btScan', 'Scan') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btPay', 'Оплата') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btPay', 'Pay') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btPreCheck', 'Пречек') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btPreCheck', 'Precheque') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btDel', 'Видалити') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btDel', 'Del') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btFind', 'Пошук') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btFind', 'Find') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btOrder', 'Замовити') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btOrder', 'Order') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btDiv', 'Розділити') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btDiv', 'Div') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btTable', 'Стіл') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btTable', 'Table') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btClient', 'Клієнт') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btClient', 'Client') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btService', 'Обслуговування') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btService', 'Service') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btDelCheck', 'Видалити чек') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btDelCheck', 'Delete') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'btExit', 'Вихід') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'btExit', 'Exit') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT', 'bbtHome', 'Меню') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT', 'bbtHome', 'Home') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT) values (1, 'fFRONT', 'btChangePersCnt', 'Гості', 'Гості') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT) values (2, 'fFRONT', 'btChangePersCnt', 'Guests', 'Guests') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fFRONT', 'dbgCheck', 'GOODS_ARTICLE', 'Арт.') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fFRONT', 'dbgCheck', 'GOODS_ARTICLE', 'Article') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fFRONT', 'dbgCheck', 'GOODS_NAME', 'Назва') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fFRONT', 'dbgCheck', 'GOODS_NAME', 'Name') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fFRONT', 'dbgCheck', 'CNT', 'К-сть') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fFRONT', 'dbgCheck', 'CNT', 'Count') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fFRONT', 'dbgCheck', 'PRICE', 'Ціна') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fFRONT', 'dbgCheck', 'PRICE', 'Price') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fFRONT', 'dbgCheck', 'ROW_SUM', 'Сума') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fFRONT', 'dbgCheck', 'ROW_SUM', 'Sum') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;

/* Goods models: a model is a goods of its own (MODEL_ID) sold under the goods it belongs
   to (GOOD_ID); the order screen offers the active ones when the goods is pressed. */
create table DIC_GOODS_MODELS (
    ID D_ID not null constraint PK_DIC_GOODS_MODELS primary key,
    GOOD_ID D_ID not null constraint FK_DIC_GOODS_MODELS_GOOD references DIC_GOODS (ID) on update cascade on delete cascade,
    MODEL_ID D_ID constraint FK_DIC_GOODS_MODELS_MODEL references DIC_GOODS (ID) on update cascade,
    MODEL_NAME D_NAME,
    IS_ACTIVE smallint default 1,
    BARCODE varchar(100)
);
create index IDX_DIC_GOODS_MODELS_GOOD on DIC_GOODS_MODELS (GOOD_ID);
create generator GEN_DIC_GOODS_MODELS_ID;

/* Nominals a certificate is sold or made with. */
create table DIC_CERTIFICATE_NOMINALS (
    ID D_ID not null constraint PK_DIC_CERTIFICATE_NOMINALS primary key,
    NOMINAL D_MONEY default 0 not null,
    WRITE_OFF_TYPE_ID smallint default 0,
    DEFAULT_VALIDITY_PERIOD integer default 0,
    GOODS_ID D_ID,
    IS_ACTIVE smallint default 1
);
create generator GEN_DIC_CERTIFICATE_NOMINALS_ID;

/* Fitness packs: a pack's price variants (DT) are goods sold for PACK_DURATION periods,
   each variant with the goods it covers. */
create table DIC_FT_PACK (
    ID D_ID not null constraint PK_DIC_FT_PACK primary key,
    NAME D_NAME,
    IS_ACTIVE smallint default 1,
    DAYS_OF_WEEK integer default 0
);
create generator GEN_DIC_FT_PACK_ID;
create table DIC_FT_PACK_DT (
    ID D_ID not null constraint PK_DIC_FT_PACK_DT primary key,
    HD_ID D_ID not null constraint FK_DIC_FT_PACK_DT_HD references DIC_FT_PACK (ID) on update cascade on delete cascade,
    GOODS_ID D_ID,
    PACK_DURATION integer default 1,
    PRICE D_MONEY,
    VISIT_CNT integer,
    DAYS_CNT integer,
    CLIENT_CNT integer,
    MIN_STOP integer,
    MAX_STOP integer
);
create index IDX_DIC_FT_PACK_DT_GOODS on DIC_FT_PACK_DT (GOODS_ID);
create generator GEN_DIC_FT_PACK_DT_ID;
create table DIC_FT_PACK_GOODS (
    ID D_ID not null constraint PK_DIC_FT_PACK_GOODS primary key,
    HD_ID D_ID not null constraint FK_DIC_FT_PACK_GOODS_HD references DIC_FT_PACK_DT (ID) on update cascade on delete cascade,
    GOODS_ID D_ID
);
create generator GEN_DIC_FT_PACK_GOODS_ID;

alter table SEC_FRONT_PRIVILEGES
    add CAN_CREATE_CERTIFICATES integer default 0,
    add CAN_SET_NEW_CERT_NOMINAL integer default 0;
commit;

set term ^ ;

/* The active models of a goods. */
create procedure FRONT_GET_GOOD_MODELS (ID bigint)
returns (MODEL_ID bigint, MODEL_NAME varchar(250))
as
begin
    for select M.MODEL_ID, M.MODEL_NAME from DIC_GOODS_MODELS M
         where M.GOOD_ID = :ID and coalesce(M.IS_ACTIVE, 1) = 1 and M.MODEL_ID is not null
         order by M.MODEL_NAME
          into :MODEL_ID, :MODEL_NAME do
        suspend;
end^

/* A new certificate. */
create procedure Z$DIC_CERTIFICATES_I (ID bigint, GRP_ID bigint, CREATE_DATE timestamp, NOMINAL numeric(18, 4),
    BARCODE varchar(100), WRITE_OFF_TYPE_ID smallint, VALIDITY_PERIOD integer, CREATE_EMPL_ID bigint,
    GOODS_ID bigint = null)
as
begin
    insert into DIC_CERTIFICATES (ID, GRP_ID, CREATE_DATE, NOMINAL, BARCODE, WRITE_OFF_TYPE_ID, VALIDITY_PERIOD,
                                  CREATE_EMPL_ID, GOODS_ID)
    values (:ID, :GRP_ID, coalesce(:CREATE_DATE, current_timestamp), coalesce(:NOMINAL, 0), :BARCODE,
            coalesce(:WRITE_OFF_TYPE_ID, 0), :VALIDITY_PERIOD, :CREATE_EMPL_ID, :GOODS_ID);
end^

/* The tables a time-billed price-list row can run on at a workstation: the tables whose
   light a billiard device of the workstation switches, for that row or any row. */
create procedure FRONT_GET_BTABLES (PRICE_LIST_ID bigint, WS_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select distinct T.ID, T.NAME from CFG_BILLARD_ASSIGN A
          join CFG_BILLARD_DEVICES D on D.ID = A.DEVICE_ID
          join DIC_TABLES T on T.ID = A.TABLE_ID
         where D.WS_ID = :WS_ID and (A.PRICE_LIST_ID is null or A.PRICE_LIST_ID = :PRICE_LIST_ID)
         order by T.NAME
          into :ID, :NAME do
        suspend;
end^

set term ; ^
commit;

update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('ASK_EXCISE_ADDING_GOOD', '0', '1: the excise stamps of a new line are asked') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_GRP_CERTIFICATE', '0', 'Folder of certificates made at the front') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('IS_AUTO_WEIGHT', '0', '1: weight goods take the weight of the scales by themselves') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_CHECK_WIN_SEC_MON', '0', '1: the cheque is shown on a second monitor') matching (NAME);
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'certalreadysaled', 'Сертифікат уже продано');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'certalreadysaled', 'The certificate is sold already');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantfindandcreatecertificate', 'Сертифікат не знайдено, а створювати сертифікати вам не дозволено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantfindandcreatecertificate', 'The certificate is not found and you may not create certificates');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'defcertgrpisnull', 'Не задано папку сертифікатів (DEF_GRP_CERTIFICATE)');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'defcertgrpisnull', 'The certificate folder is not set (DEF_GRP_CERTIFICATE)');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'certtemplatelistisempty', 'Немає активних номіналів сертифікатів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'certtemplatelistisempty', 'There is no active certificate nominal');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'scancertificatebarcode', 'Відскануйте штрих-код сертифіката');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'scancertificatebarcode', 'Scan the certificate barcode');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'askcertnominal', 'Номінал сертифіката');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'askcertnominal', 'Certificate nominal');
commit;
