/* Returns by a sold cheque. The senior cashier marks per sold line how much comes back on
   a working copy of the cheque (the return cheque), made and changed inside the window's
   own transaction; the booking writes a return bill of the goods, the money documents
   that pay the customer back and the bonuses the returned goods had taken, and records
   per sold line what came back, so that the next return starts from the rest. The
   working copy itself is deleted after the booking.

   The return bills of the warehouse live here: a header in folders JOR_BILL_IN_GRP and
   its lines (the PPD import writes its return bills into them too). */
create table JOR_BILL_IN_GRP (
    ID D_ID not null constraint PK_JOR_BILL_IN_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_BILL_IN_GRP_PARENT references JOR_BILL_IN_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_BILL_IN_GRP_ID;

create table JOR_BILL_IN (
    ID D_ID not null constraint PK_JOR_BILL_IN primary key,
    GRP_ID D_ID constraint FK_JOR_BILL_IN_GRP references JOR_BILL_IN_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    EMPLOYEE_ID D_ID constraint FK_JOR_BILL_IN_EMPLOYEE references DIC_EMPLOYEE (ID) on update cascade,
    SUBDIVISION_ID D_ID,
    /* 0 the counterparty ORG_ID is a client, 1 an organisation. */
    CONTRAGENT_TYPE smallint default 1,
    ORG_ID D_ID,
    /* 1: goods given back by a buyer. */
    IS_RETURN smallint default 0 not null,
    DESCR varchar(1000)
);
create index IDX_JOR_BILL_IN_DATE on JOR_BILL_IN (DATE_TIME);
create generator GEN_JOR_BILL_IN_ID;

create table JOR_BILL_IN_DT (
    ID D_ID not null constraint PK_JOR_BILL_IN_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_BILL_IN_DT_HD references JOR_BILL_IN (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_BILL_IN_DT_GOODS references DIC_GOODS (ID) on update cascade,
    CNT D_QTY default 0,
    MAIN_VALUE D_QTY,
    PRICE_BASE D_MONEY,
    SUM_WITH_TAX D_MONEY,
    ROW_SUM D_MONEY
);
create index IDX_JOR_BILL_IN_DT_HD on JOR_BILL_IN_DT (HD_ID);
create generator GEN_JOR_BILL_IN_DT_ID;

/* A sold line (CHECK_DT_ID) and what of it comes back: CNT on the line TMP_CHECK_DT_ID of
   a return cheque while the return is being prepared; once booked, BILL_IN_DT_ID (or
   COMPL_CERT_DT_ID) names the document line that took it, and the row stays when the
   working copy goes. */
create table JOR_CHECKS_DT_RETURN (
    ID D_ID not null constraint PK_JOR_CHECKS_DT_RETURN primary key,
    CHECK_DT_ID D_ID not null
        constraint FK_JOR_CHECKS_DT_RETURN_DT references JOR_CHECKS_DT (ID) on update cascade on delete cascade,
    TMP_CHECK_DT_ID D_ID
        constraint FK_JOR_CHECKS_DT_RETURN_TMP references JOR_CHECKS_DT (ID) on update cascade on delete set null,
    CNT D_QTY default 0 not null,
    RET_SUM D_MONEY default 0 not null,
    BILL_IN_DT_ID D_ID
        constraint FK_JOR_CHECKS_DT_RETURN_BILL references JOR_BILL_IN_DT (ID) on update cascade on delete set null,
    COMPL_CERT_DT_ID D_ID,
    RETURN_TIME timestamp
);
create index IDX_JOR_CHECKS_DT_RETURN_DT on JOR_CHECKS_DT_RETURN (CHECK_DT_ID);
create index IDX_JOR_CHECKS_DT_RETURN_TMP on JOR_CHECKS_DT_RETURN (TMP_CHECK_DT_ID);
create generator GEN_JOR_CHECKS_DT_RETURN_ID;
commit;

set term ^ ;

/* A workstation option of this connection's workstation (SYS_SESSIONS), Null when the
   workstation has none or the connection is not logged in. */
create procedure SHOP_SESSION_WS_OPTION (NAME varchar(63))
returns (PARAM_VALUE varchar(1000))
as
begin
    PARAM_VALUE = null;
    select first 1 O.PARAM_VALUE from SYS_SESSIONS S
      join SEC_WS_OPTIONS O on O.WS_ID = S.WS_ID and O.PARAM_NAME = :NAME
     where S.ID = current_connection
      into :PARAM_VALUE;
    suspend;
end^

/* An option that names a folder or an item: its id, Null when unset or below 1. */
create procedure SHOP_SESSION_WS_OPTION_ID (NAME varchar(63))
returns (ID bigint)
as
declare variable V varchar(1000);
begin
    ID = null;
    select PARAM_VALUE from SHOP_SESSION_WS_OPTION(:NAME) into :V;
    if (trim(coalesce(V, '')) <> '') then
    begin
        ID = cast(trim(V) as bigint);
        when any do
            ID = null;
    end
    if (ID < 1) then
        ID = null;
    suspend;
end^

/* The working copy of a sold cheque for its return: the header only; lines come as the
   counts to return are marked (SHOP_RETURN_LINE_SET). */
create procedure CREATE_RETURN_CHECK (CHECK_ID bigint)
returns (RETURN_CHECK_ID bigint)
as
begin
    if (not exists(select 1 from JOR_CHECKS where ID = :CHECK_ID)) then
        exception RAISE$ERROR 'checkdeleted';
    select ID from GEN_ID_EX('GEN_JOR_CHECKS_ID', 1) into :RETURN_CHECK_ID;
    insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID,
        DESCR)
    select :RETURN_CHECK_ID, C.GRP_ID, C.NUM, current_timestamp, 0, C.SHIFTS_ID, C.EMPLOYEE_ID, C.SUBDIVISION_ID,
           C.CLIENT_ID, 'return of ' || coalesce(C.NUM, '')
      from JOR_CHECKS C where C.ID = :CHECK_ID;
    suspend;
end^

/* The lines of a sold cheque for its return: the sold count, what earlier returns took
   back (booked rows only, 0 when none) and what the return cheque RETURN_CHECK_ID takes
   now. */
create procedure SHOP_RETURN_CHECK_LINES (HD_ID bigint, RETURN_CHECK_ID bigint)
returns (DT_ID bigint, GOODS_ID bigint, GOODS_NAME varchar(250), CNT numeric(18, 4), PRICE numeric(18, 4),
    SUM_ numeric(18, 4), RETURNED_CNT numeric(18, 4), WANT_RETURN numeric(18, 4), RETURN_CHECK_ID_ bigint)
as
begin
    for select D.ID, D.GOODS_ID, G.NAME, D.CNT, D.PRICE, coalesce(D.ORIG_SUM, 0) - coalesce(D.DISCOUNT_SUM, 0),
               coalesce((select sum(R.CNT) from JOR_CHECKS_DT_RETURN R
                          where R.CHECK_DT_ID = D.ID
                            and (R.BILL_IN_DT_ID is not null or R.COMPL_CERT_DT_ID is not null)), 0),
               coalesce((select sum(R.CNT) from JOR_CHECKS_DT_RETURN R
                           join JOR_CHECKS_DT T on T.ID = R.TMP_CHECK_DT_ID
                          where R.CHECK_DT_ID = D.ID and T.HD_ID = :RETURN_CHECK_ID), 0)
          from JOR_CHECKS_DT D
          left join DIC_GOODS G on G.ID = D.GOODS_ID
         where D.HD_ID = :HD_ID and D.REFUSE_TIME is null
         order by D.ID
          into :DT_ID, :GOODS_ID, :GOODS_NAME, :CNT, :PRICE, :SUM_, :RETURNED_CNT, :WANT_RETURN do
    begin
        RETURN_CHECK_ID_ = RETURN_CHECK_ID;
        suspend;
    end
end^

/* Marks CNT of the sold line DT_ID for the return cheque RETURN_CHECK_ID: the line of the
   return cheque gets that count at the sold line's price and its share of the sold
   line's sum and discount; 0 takes the line off the return. More than the line still has
   to give back is cut to what it has. */
create procedure SHOP_RETURN_LINE_SET (DT_ID bigint, RETURN_CHECK_ID bigint, CNT numeric(18, 4))
as
declare variable SOLD_CNT numeric(18, 4);
declare variable SOLD_ORIG numeric(18, 4);
declare variable SOLD_DISC numeric(18, 4);
declare variable RETURNED numeric(18, 4);
declare variable TMP_ID bigint;
declare variable LINK_ID bigint;
declare variable ORIG numeric(18, 4);
declare variable DISC numeric(18, 4);
begin
    if (RETURN_CHECK_ID is null or not exists(select 1 from JOR_CHECKS where ID = :RETURN_CHECK_ID and DOC_STATE = 0)) then
        exception RAISE$ERROR 'checkdeleted';
    SOLD_CNT = null;
    select D.CNT, coalesce(D.ORIG_SUM, D.CNT * D.ORIG_PRICE, 0), coalesce(D.DISCOUNT_SUM, 0)
      from JOR_CHECKS_DT D where D.ID = :DT_ID and D.REFUSE_TIME is null
      into :SOLD_CNT, :SOLD_ORIG, :SOLD_DISC;
    if (SOLD_CNT is null or SOLD_CNT <= 0) then
        exception RAISE$ERROR 'checkdeleted';
    select coalesce(sum(R.CNT), 0) from JOR_CHECKS_DT_RETURN R
     where R.CHECK_DT_ID = :DT_ID and (R.BILL_IN_DT_ID is not null or R.COMPL_CERT_DT_ID is not null)
      into :RETURNED;
    CNT = coalesce(CNT, 0);
    if (CNT > SOLD_CNT - RETURNED) then
        CNT = SOLD_CNT - RETURNED;
    TMP_ID = null;
    LINK_ID = null;
    select first 1 R.ID, R.TMP_CHECK_DT_ID from JOR_CHECKS_DT_RETURN R
      join JOR_CHECKS_DT T on T.ID = R.TMP_CHECK_DT_ID
     where R.CHECK_DT_ID = :DT_ID and T.HD_ID = :RETURN_CHECK_ID
      into :LINK_ID, :TMP_ID;
    if (CNT <= 0) then
    begin
        delete from JOR_CHECKS_DT_RETURN where ID = :LINK_ID;
        delete from JOR_CHECKS_DT where ID = :TMP_ID;
        exit;
    end
    ORIG = round(SOLD_ORIG * CNT / SOLD_CNT, 2);
    DISC = round(SOLD_DISC * CNT / SOLD_CNT, 2);
    if (TMP_ID is null) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_CHECKS_DT_ID', 1) into :TMP_ID;
        insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM, DISCOUNT_SUM,
            PRICE_IN_RATE, SUM_IN_RATE, PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE, FISCAL_GROUP, SUBDIVISION_ID,
            PRINT_SUBDIVISION_ID, IS_NONAME)
        select :TMP_ID, :RETURN_CHECK_ID, D.GOODS_ID, :CNT, D.PRICE, D.ORIG_PRICE, :ORIG - :DISC, :ORIG, :DISC,
               D.PRICE_IN_RATE, round(D.PRICE_IN_RATE * :CNT, 2), D.PRICE_GROUP_ID, D.PRICE_LIST_ID, D.FISCAL_CODE,
               D.FISCAL_GROUP, D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, 0
          from JOR_CHECKS_DT D where D.ID = :DT_ID;
        select ID from GEN_ID_EX('GEN_JOR_CHECKS_DT_RETURN_ID', 1) into :LINK_ID;
        insert into JOR_CHECKS_DT_RETURN (ID, CHECK_DT_ID, TMP_CHECK_DT_ID, CNT, RET_SUM)
            values (:LINK_ID, :DT_ID, :TMP_ID, :CNT, :ORIG - :DISC);
    end
    else
    begin
        update JOR_CHECKS_DT set CNT = :CNT, ORIG_SUM = :ORIG, DISCOUNT_SUM = :DISC, SUM_ = :ORIG - :DISC,
            SUM_IN_RATE = round(PRICE_IN_RATE * :CNT, 2)
         where ID = :TMP_ID;
        update JOR_CHECKS_DT_RETURN set CNT = :CNT, RET_SUM = :ORIG - :DISC where ID = :LINK_ID;
    end
end^

/* What a sold cheque was paid with per means (posted documents only) and what returns
   have paid back of each; TERMINAL_SUM the card sum the bank terminal took for it less
   what it refunded. */
create procedure Z$JOR_CHEKS_DT_RET_PAYMENTS (ID bigint)
returns (OLD_CASH_SUM numeric(18, 4), RET_CASH_SUM numeric(18, 4), OLD_CARD_SUM numeric(18, 4),
    RET_CARD_SUM numeric(18, 4), OLD_BANK_SUM numeric(18, 4), RET_BANK_SUM numeric(18, 4),
    TERMINAL_SUM numeric(18, 4))
as
begin
    select coalesce(sum(iif(D.SUM_ROW > 0, D.SUM_ROW, 0)), 0), coalesce(sum(iif(D.SUM_ROW < 0, -D.SUM_ROW, 0)), 0)
      from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID
     where D.DOC_TYPE = 0 and D.DOC_ID = :ID and H.DOC_STATE = 1
      into :OLD_CASH_SUM, :RET_CASH_SUM;
    select coalesce(sum(iif(D.SUM_ROW > 0, D.SUM_ROW, 0)), 0), coalesce(sum(iif(D.SUM_ROW < 0, -D.SUM_ROW, 0)), 0)
      from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID
     where D.DOC_TYPE = 0 and D.DOC_ID = :ID and H.DOC_STATE = 1
      into :OLD_CARD_SUM, :RET_CARD_SUM;
    select coalesce(sum(iif(D.SUM_ROW > 0, D.SUM_ROW, 0)), 0), coalesce(sum(iif(D.SUM_ROW < 0, -D.SUM_ROW, 0)), 0)
      from JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID
     where D.DOC_TYPE = 0 and D.DOC_ID = :ID and H.DOC_STATE = 1
      into :OLD_BANK_SUM, :RET_BANK_SUM;
    select coalesce(sum(iif(T.IS_RETURN = 1, -T.SUM_, T.SUM_)), 0) from JOR_CHECKS_BANK_TERMINAL T
     where T.CHECK_ID = :ID
      into :TERMINAL_SUM;
    suspend;
end^

/* The lines of a cheque on every fiscal device or one (FISCAL_DEVICE_ID), with
   WITH_NOT_FISCAL 1 also those of no device and WITH_PRINTED 1 also those registered
   already; the bonus share and the rounding as GET_CHECK_F_GOODS_BY_DEVICE_EX gives
   them. */
create procedure GET_CHECK_F_GOODS_BY_DEVICE (CHECK_ID bigint, FISCAL_DEVICE_ID bigint, WITH_NOT_FISCAL smallint,
    WS_ID bigint, WITH_PRINTED smallint, DOC_DATE timestamp, WITH_ROUND smallint, OLD_CHECK_SUM numeric(18, 4),
    BONUS_PAYMENT numeric(18, 4))
returns (ID bigint, CENTER_RESP_ID bigint, DEVICE_ID bigint, GOODS_NAME varchar(250), CNT numeric(18, 4),
    PRICE numeric(18, 4), ORIGIN_SUM numeric(18, 4), DISCOUNT_SUMM numeric(18, 4), BONUS_DISCOUNT numeric(18, 4),
    ALREADY_PRINTED smallint)
as
begin
    for select G.ID, G.CENTER_RESP_ID, G.FISCAL_DEVICE_ID, G.GOODS_NAME, G.CNT, G.PRICE, G.ORIGIN_SUM,
               G.DISCOUNT_SUMM, G.BONUS_DISCOUNT, G.ALREADY_PRINTED
          from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID, :DOC_DATE, :OLD_CHECK_SUM, :BONUS_PAYMENT,
               coalesce(:WITH_ROUND, 0)) G
         where (:FISCAL_DEVICE_ID is null or G.FISCAL_DEVICE_ID = :FISCAL_DEVICE_ID)
           and (coalesce(:WITH_NOT_FISCAL, 0) = 1 or coalesce(G.FISCAL_DEVICE_ID, 0) > 0)
           and (coalesce(:WITH_PRINTED, 0) = 1 or G.ALREADY_PRINTED = 0)
          into :ID, :CENTER_RESP_ID, :DEVICE_ID, :GOODS_NAME, :CNT, :PRICE, :ORIGIN_SUM, :DISCOUNT_SUMM,
               :BONUS_DISCOUNT, :ALREADY_PRINTED do
        suspend;
end^

/* The booking of a return. CHECK_ID is the return cheque, SOLD_CHECK_ID the sold cheque
   it returns (Null for a free return, whose money documents point at the return cheque
   itself). Money goes out in the given parts, each a posted document of the
   workstation's folder; for a return by cheque the parts may not exceed what the sold
   cheque still has to give back per means, the goods come back on a posted return bill
   (DEF_PATH_BILL_IN) whose lines are recorded against the sold lines, and the bonuses
   the returned goods were paid with go back to the client. */
create or alter procedure MAKE_RETURN_BILL_IN_TERMINAL (CHECK_ID bigint, EMPLOYEE_ID bigint, SOLD_CHECK_ID bigint,
    CASH_SUM numeric(18, 4), CARD_SUM numeric(18, 4), BANK_SUM numeric(18, 4), IS_FISCAL smallint,
    SOLD_SUM numeric(18, 4), BONUS_SUM numeric(18, 4))
as
declare variable DOC bigint;
declare variable SUBDIV bigint;
declare variable CLIENT bigint;
declare variable PAID_FOR bigint;
declare variable NUM varchar(50);
declare variable CASH_LEFT numeric(18, 4);
declare variable CARD_LEFT numeric(18, 4);
declare variable BANK_LEFT numeric(18, 4);
declare variable CASH_RET numeric(18, 4);
declare variable CARD_RET numeric(18, 4);
declare variable BANK_RET numeric(18, 4);
declare variable LINE_ID bigint;
declare variable GOODS_ID bigint;
declare variable CNT numeric(18, 4);
declare variable LINE_SUM numeric(18, 4);
declare variable BILL_LINE bigint;
declare variable BONUS_BACK numeric(18, 4);
begin
    SUBDIV = null;
    CLIENT = null;
    select SUBDIVISION_ID, CLIENT_ID, NUM from JOR_CHECKS where ID = :CHECK_ID into :SUBDIV, :CLIENT, :NUM;
    if (row_count = 0) then
        exception RAISE$ERROR 'checkdeleted';
    PAID_FOR = coalesce(SOLD_CHECK_ID, CHECK_ID);
    CASH_SUM = coalesce(CASH_SUM, 0);
    CARD_SUM = coalesce(CARD_SUM, 0);
    BANK_SUM = coalesce(BANK_SUM, 0);
    if (SOLD_CHECK_ID is not null) then
    begin
        if (not exists(select 1 from JOR_CHECKS where ID = :SOLD_CHECK_ID and DOC_STATE = 1 and PRINT_TIME is not null)) then
            exception RAISE$ERROR 'checknotpayed';
        select OLD_CASH_SUM, RET_CASH_SUM, OLD_CARD_SUM, RET_CARD_SUM, OLD_BANK_SUM, RET_BANK_SUM
          from Z$JOR_CHEKS_DT_RET_PAYMENTS(:SOLD_CHECK_ID)
          into :CASH_LEFT, :CASH_RET, :CARD_LEFT, :CARD_RET, :BANK_LEFT, :BANK_RET;
        if (CASH_SUM < 0 or CARD_SUM < 0 or BANK_SUM < 0 or CASH_SUM > CASH_LEFT - CASH_RET
            or CARD_SUM > CARD_LEFT - CARD_RET or BANK_SUM > BANK_LEFT - BANK_RET) then
            exception RAISE$ERROR 'wrongreturnpaysum';
    end
    if (CASH_SUM <> 0) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_CASH_ID', 1) into :DOC;
        insert into JOR_CASH (ID, GRP_ID, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, EMPLOYEE_ID, CLIENT_ID,
            DOC_SUM, IO_ITEM_ID, DESCR)
            values (:DOC, (select ID from SHOP_SESSION_WS_OPTION_ID('DEF_PATH_CASH')), 1, 1, 0, :SUBDIV, :EMPLOYEE_ID,
                :CLIENT, :CASH_SUM, (select ID from SHOP_SESSION_WS_OPTION_ID('DEF_MONEY_ITEM_OUT')), 'return');
        insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW)
            values ((select ID from GEN_ID_EX('GEN_JOR_CASH_DT_ID', 1)), :DOC, 0, :PAID_FOR, -:CASH_SUM);
    end
    if (CARD_SUM <> 0) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_CARD_ID', 1) into :DOC;
        insert into JOR_CARD (ID, GRP_ID, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, EMPLOYEE_ID, CLIENT_ID,
            DOC_SUM, DESCR)
            values (:DOC, (select ID from SHOP_SESSION_WS_OPTION_ID('DEF_PATH_CARD')), 1, 1, 0, :SUBDIV, :EMPLOYEE_ID,
                :CLIENT, :CARD_SUM, 'return');
        insert into JOR_CARD_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW)
            values ((select ID from GEN_ID_EX('GEN_JOR_CARD_DT_ID', 1)), :DOC, 0, :PAID_FOR, -:CARD_SUM);
    end
    if (BANK_SUM <> 0) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_BANK_ID', 1) into :DOC;
        insert into JOR_BANK (ID, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, EMPLOYEE_ID, CLIENT_ID, DOC_SUM, DESCR)
            values (:DOC, 1, 1, 0, :SUBDIV, :EMPLOYEE_ID, :CLIENT, :BANK_SUM, 'return');
        insert into JOR_BANK_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW)
            values ((select ID from GEN_ID_EX('GEN_JOR_BANK_DT_ID', 1)), :DOC, 0, :PAID_FOR, -:BANK_SUM);
    end
    if (SOLD_CHECK_ID is null) then
        exit;

    /* The goods back on a return bill, each line recorded against its sold line. */
    select ID from GEN_ID_EX('GEN_JOR_BILL_IN_ID', 1) into :DOC;
    insert into JOR_BILL_IN (ID, GRP_ID, NUM, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, CONTRAGENT_TYPE, ORG_ID,
        IS_RETURN, DESCR)
        values (:DOC, (select ID from SHOP_SESSION_WS_OPTION_ID('DEF_PATH_BILL_IN')), :NUM, 0, :EMPLOYEE_ID, :SUBDIV,
            0, :CLIENT, 1, 'return by cheque ' || coalesce(:NUM, ''));
    for select R.ID, T.GOODS_ID, T.CNT, coalesce(T.ORIG_SUM, 0) - coalesce(T.DISCOUNT_SUM, 0)
          from JOR_CHECKS_DT T
          join JOR_CHECKS_DT_RETURN R on R.TMP_CHECK_DT_ID = T.ID
         where T.HD_ID = :CHECK_ID and T.REFUSE_TIME is null and T.CNT > 0
          into :LINE_ID, :GOODS_ID, :CNT, :LINE_SUM do
    begin
        select ID from GEN_ID_EX('GEN_JOR_BILL_IN_DT_ID', 1) into :BILL_LINE;
        insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, CNT, MAIN_VALUE, PRICE_BASE, SUM_WITH_TAX, ROW_SUM)
            values (:BILL_LINE, :DOC, :GOODS_ID, :CNT, :CNT, round(:LINE_SUM / :CNT, 4), :LINE_SUM, :LINE_SUM);
        update JOR_CHECKS_DT_RETURN set BILL_IN_DT_ID = :BILL_LINE, RETURN_TIME = current_timestamp
         where ID = :LINE_ID;
    end
    /* Posted once its lines are there: the goods go back to the stock. */
    update JOR_BILL_IN set DOC_STATE = 1 where ID = :DOC;

    /* The bonuses the returned goods were paid with. */
    if (CLIENT is not null and coalesce(BONUS_SUM, 0) > 0 and coalesce(SOLD_SUM, 0) <> 0) then
    begin
        select sum(BONUS_DISCOUNT) from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, null, null, :SOLD_SUM, :BONUS_SUM, 0)
          into :BONUS_BACK;
        if (coalesce(BONUS_BACK, 0) > 0) then
            insert into JOR_BONUS (ID, GRP_ID, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, CONTRAGENT_TYPE_ID,
                CONTRAGENT_ID, EMPLOYEE_ID, CLIENT_ID, DOC_SUM, DESCR)
                values ((select ID from GEN_ID_EX('GEN_JOR_BONUS_ID', 1)),
                    (select ID from SHOP_SESSION_WS_OPTION_ID('DEF_PATH_BONUS')), 1, 0, 0, :SUBDIV, 2, :CLIENT,
                    :EMPLOYEE_ID, :CLIENT, :BONUS_BACK, 'return');
    end
end^

/* Two further free texts of the senior-cashier window, per cheque, workstation and user;
   empty unless an installation replaces them. */
create procedure SHOP_USER_LABEL_TEXT3_GET (CHECK_ID bigint, WS_ID bigint, USER_ID bigint)
returns (TEXT varchar(250))
as
begin
    TEXT = '';
    suspend;
end^

create procedure SHOP_USER_LABEL_TEXT4_GET (CHECK_ID bigint, WS_ID bigint, USER_ID bigint)
returns (TEXT varchar(250))
as
begin
    TEXT = '';
    suspend;
end^

set term ; ^
commit;

/* The lines frame of the senior-cashier window: the sold lines with their return counts;
   a changed count is marked on the return cheque. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSHOP_MAJOR_CASHIER', 'frCHECKS_DT', 1,
'select L.DT_ID, L.GOODS_ID, L.GOODS_NAME, L.CNT, L.PRICE, L.SUM_, L.RETURNED_CNT, L.WANT_RETURN,
       L.RETURN_CHECK_ID_ as RETURN_CHECK_ID
  from SHOP_RETURN_CHECK_LINES(:HD_ID, :RETURN_CHECK_ID) L');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSHOP_MAJOR_CASHIER', 'frCHECKS_DT', 3,
'execute procedure SHOP_RETURN_LINE_SET(:DT_ID, :RETURN_CHECK_ID, :WANT_RETURN)');
commit;

/* The folder the booking of a service return files its certificates in. */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION)
    values ('DEF_PATH_COMPL_CERT', null, 'Folder of the completion certificates of returns') matching (NAME);
commit;
