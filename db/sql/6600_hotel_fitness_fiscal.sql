/* Hotel and fitness cheques as the fiscal dispatcher reads them: the cheques and their
   lines, the lines to print and to return, the pay sums of a hotel cheque; and what the
   device windows list: the merchants of the workstation's bank terminal and the printers
   of the workstation. */

/* A guest bill of a reservation line. IS_FISCAL 1 once registered on the hotel device. */
create table JOR_HT_CHECKS (
    ID D_ID not null constraint PK_JOR_HT_CHECKS primary key,
    GRP_ID D_ID,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    HD_ID D_ID,
    DOC_STATE smallint default 0 not null,
    SHIFTS_ID D_ID,
    SUBDIVISION_ID D_ID,
    PAYER_TYPE_ID smallint,
    PAYER_ID D_ID,
    SPD_HID D_ID,
    IS_RESERVATION_HID smallint default 0,
    CREATER_EMPL_ID D_ID,
    SUMM D_MONEY default 0,
    IS_FISCAL smallint default 0
);
create generator GEN_JOR_HT_CHECKS_ID;

/* A line of a hotel cheque: a night of a stay (ACCOM_ID set, IS_TT 0) or a service
   (IS_TT 1). BASE_SUM is the line sum, negative for a refund; DISC_SUM the discount
   (negative) or markup (positive); SUM_ what is due. */
create table JOR_HT_CHECKS_DT (
    ID D_ID not null constraint PK_JOR_HT_CHECKS_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_HT_CHECKS_DT_HD references JOR_HT_CHECKS (ID) on update cascade on delete cascade,
    ACCOM_ID D_ID,
    OUTSTANDING_ID D_ID,
    CHECK_ID D_ID,
    SERVICE_NAME varchar(250),
    CATEGORY_NAME varchar(250),
    GOODS_ID D_ID,
    IS_TT smallint default 0 not null,
    PRICE D_MONEY default 0,
    BASE_SUM D_MONEY default 0,
    DISC_SUM D_MONEY default 0,
    TOURIST_SUM D_MONEY default 0,
    SUM_ D_MONEY default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_HT_CHECKS_DT_HD on JOR_HT_CHECKS_DT (HD_ID);
create generator GEN_JOR_HT_CHECKS_DT_ID;

/* One row per returned hotel cheque. */
create table JOR_HT_CHECKS_RETURN (
    ID D_ID not null constraint PK_JOR_HT_CHECKS_RETURN primary key,
    HT_CHECK_ID D_ID not null constraint FK_JOR_HT_CHECKS_RETURN_HT references JOR_HT_CHECKS (ID) on update cascade on delete cascade,
    DATE_TIME timestamp default current_timestamp
);
create generator GEN_JOR_HT_CHECKS_RETURN_ID;

/* A fitness cheque: the sale of a client pack. IS_NONAME 1 once registered on its fiscal
   device; IS_FP_RETURN 1 once the device confirmed its return. */
create table JOR_FT_CHECKS (
    ID D_ID not null constraint PK_JOR_FT_CHECKS primary key,
    GRP_ID D_ID,
    DATE_TIME timestamp default current_timestamp,
    NUM varchar(50),
    DOC_STATE smallint default 0 not null,
    CLIENT_ID D_ID,
    EMPLOYEE_ID D_ID,
    CLIENT_PACK_ID D_ID,
    PACK_ID D_ID,
    PACK_PRICE_ID D_ID,
    SUBDIVISION_ID D_ID,
    SHIFTS_ID D_ID,
    SUM_BASE D_MONEY default 0,
    SUM_ D_MONEY default 0,
    PRINT_TIME timestamp,
    FT_CHECK_ID D_ID,
    IS_NONAME smallint default 0,
    IS_FP_RETURN smallint default 0
);
create generator GEN_JOR_FT_CHECKS_ID;

/* What a fitness cheque registers fiscally: the goods of the pack and of its services,
   each in the price-list group that gives its responsibility centre and tax group. */
create table JOR_FT_CHECKS_DT (
    ID D_ID not null constraint PK_JOR_FT_CHECKS_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_FT_CHECKS_DT_HD references JOR_FT_CHECKS (ID) on update cascade on delete cascade,
    GOODS_ID D_ID,
    PRICE_GROUP_ID D_ID,
    CNT numeric(18, 4) default 1,
    PRICE D_MONEY default 0,
    SUM_ D_MONEY default 0,
    DISCOUNT_SUM D_MONEY default 0
);
create index IDX_JOR_FT_CHECKS_DT_HD on JOR_FT_CHECKS_DT (HD_ID);
create generator GEN_JOR_FT_CHECKS_DT_ID;
commit;

set term ^ ;

/* The lines of a hotel cheque to print: every line with a sum, in line order. */
create procedure Z$JOR_HT_CHECKS_DT_S_F_A (CHECK_ID bigint)
returns (ID bigint, HD_ID bigint, SERVICE_NAME varchar(250), CATEGORY_NAME varchar(250), IS_TT smallint,
    BASE_SUM numeric(18, 4), DISC_SUM numeric(18, 4), DESCR varchar(1000), CODE bigint)
as
begin
    for select D.ID, D.HD_ID, coalesce(D.SERVICE_NAME, ''), coalesce(D.CATEGORY_NAME, ''), coalesce(D.IS_TT, 0),
               coalesce(D.BASE_SUM, 0), coalesce(D.DISC_SUM, 0), coalesce(D.DESCR, ''), coalesce(D.GOODS_ID, 0)
          from JOR_HT_CHECKS_DT D
         where D.HD_ID = :CHECK_ID
         order by D.ID
          into :ID, :HD_ID, :SERVICE_NAME, :CATEGORY_NAME, :IS_TT, :BASE_SUM, :DISC_SUM, :DESCR, :CODE do
        suspend;
end^

/* The lines of a returned hotel cheque as fiscal lines (the columns of the restaurant
   cheque's lines), with the hotel's tax groups: HT_TAX_GROUP for a stay, HT_TT_TAX_GROUP
   for a service, of the workstation the session runs on (100 stands for group 0). */
create procedure GET_HT_CHECK_F_GOODS (CHECK_ID bigint)
returns (ID bigint, HD_ID bigint, IS_TT smallint, CENTER_RESP_ID bigint, FISCAL_DEVICE_ID bigint,
    ALREADY_PRINTED smallint, IS_PAYED smallint, GOODS_NAME varchar(502), GOODS_NAME_CLEAR varchar(250), CODE bigint,
    CNT numeric(18, 4), ORIGIN_PRICE numeric(18, 4), PRICE numeric(18, 4), ORIGIN_SUM numeric(18, 4),
    DISCOUNT_SUMM numeric(18, 4), BONUS_DISCOUNT numeric(18, 4), TG integer, ADD_TG integer,
    FISCAL_SUBDIV_ID bigint, PRICE_GROUP_ID bigint, SUBDIV_NAME varchar(250), DESCR varchar(1000))
as
declare variable WS bigint;
declare variable TG_ACCOM integer;
declare variable TG_TT integer;
begin
    WS = null;
    select WS_ID from SYS_SESSIONS where ID = current_connection into :WS;
    TG_ACCOM = null;
    TG_TT = null;
    select cast(nullif(trim(O.PARAM_VALUE), '') as integer) from SEC_WS_OPTIONS O
     where O.WS_ID = :WS and O.PARAM_NAME = 'HT_TAX_GROUP'
      into :TG_ACCOM;
    select cast(nullif(trim(O.PARAM_VALUE), '') as integer) from SEC_WS_OPTIONS O
     where O.WS_ID = :WS and O.PARAM_NAME = 'HT_TT_TAX_GROUP'
      into :TG_TT;
    SUBDIV_NAME = null;
    select S.NAME from JOR_HT_CHECKS C join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID where C.ID = :CHECK_ID
      into :SUBDIV_NAME;
    for select D.ID, D.HD_ID, coalesce(D.IS_TT, 0), trim(coalesce(D.SERVICE_NAME, '') || iif(coalesce(D.IS_TT, 0) = 0,
               ' ' || coalesce(D.CATEGORY_NAME, ''), '')), coalesce(D.SERVICE_NAME, ''), coalesce(D.GOODS_ID, 0),
               abs(coalesce(D.BASE_SUM, 0)), coalesce(D.DISC_SUM, 0), coalesce(D.DESCR, '')
          from JOR_HT_CHECKS_DT D
         where D.HD_ID = :CHECK_ID and coalesce(D.BASE_SUM, 0) <> 0
         order by D.ID
          into :ID, :HD_ID, :IS_TT, :GOODS_NAME, :GOODS_NAME_CLEAR, :CODE, :ORIGIN_PRICE, :DISCOUNT_SUMM, :DESCR do
    begin
        CENTER_RESP_ID = null;
        FISCAL_DEVICE_ID = null;
        ALREADY_PRINTED = 0;
        IS_PAYED = 1;
        CNT = 1;
        PRICE = ORIGIN_PRICE;
        ORIGIN_SUM = ORIGIN_PRICE;
        /* The fiscal lines carry a discount as a positive amount. */
        DISCOUNT_SUMM = -DISCOUNT_SUMM;
        BONUS_DISCOUNT = 0;
        TG = coalesce(iif(IS_TT = 1, TG_TT, TG_ACCOM), 0);
        if (TG = 100) then
            TG = 0;
        ADD_TG = null;
        FISCAL_SUBDIV_ID = null;
        PRICE_GROUP_ID = null;
        suspend;
    end
end^

/* What a hotel cheque was paid with, by pay kind: 0 cash, 1 card, 2 bank transfer,
   3 bonus; open and posted documents count. */
create procedure HOTEL_PAYS_GET (TYPE_ integer, ID bigint)
returns (PAY_SUM numeric(18, 4))
as
begin
    PAY_SUM = null;
    if (TYPE_ = 0) then
        select sum(D.SUM_ROW) from JOR_CASH_DT D where D.DOC_TYPE = 1 and D.HT_CHECK_ID = :ID into :PAY_SUM;
    else if (TYPE_ = 1) then
        select sum(D.SUM_ROW) from JOR_CARD_DT D where D.DOC_TYPE = 1 and D.HT_CHECK_ID = :ID into :PAY_SUM;
    else if (TYPE_ = 2) then
        select sum(D.SUM_ROW) from JOR_BANK_DT D where D.DOC_TYPE = 1 and D.HT_CHECK_ID = :ID into :PAY_SUM;
    else if (TYPE_ = 3) then
        select sum(D.SUM_ROW) from JOR_BONUS_DT D where D.DOC_TYPE = 1 and D.HT_CHECK_ID = :ID into :PAY_SUM;
    suspend;
end^

/* The lines of a fitness cheque as fiscal lines; ID is the fitness cheque. A line's
   centre is that of its price-list group; its device the one the workstation keeps for
   that centre, a fitness link first. A line counts as printed once the cheque is
   registered (IS_NONAME). BONUS_PAY_SUM is taken for the callers' sake and not used. */
create procedure GET_FTCHECK_GOODS_BY_DEVICE (CHECK_ID bigint, WS_ID bigint, BONUS_PAY_SUM numeric(18, 4) = 0)
returns (ID bigint, LINE_ID bigint, CENTER_RESP_ID bigint, FISCAL_DEVICE_ID bigint, ALREADY_PRINTED smallint,
    IS_PAYED smallint, GOODS_NAME varchar(250), GOODS_NAME_CLEAR varchar(250), CODE bigint, BARCODE varchar(50),
    EXCISE_BARCODE varchar(50), UKTZED varchar(50), CNT numeric(18, 4), ORIGIN_PRICE numeric(18, 4),
    PRICE_IN_RATE numeric(18, 4), PRICE numeric(18, 4), ORIGIN_SUM numeric(18, 4), DISCOUNT_SUMM numeric(18, 4),
    BONUS_DISCOUNT numeric(18, 4), SUM_IN_RATE numeric(18, 4), TG integer, ADD_TG integer,
    FISCAL_SUBDIV_ID bigint, PRICE_GROUP_ID bigint, NUM varchar(50), DOC_DATE_TIME timestamp, CLIENT_ID bigint,
    SUBDIV_NAME varchar(250), MERCHANT_ID integer, IS_USE_BANK_TERMINAL smallint)
as
declare variable DOC_STATE smallint;
begin
    for select F.ID, DT.ID, PLG.CENTER_RESPONSIBLE_ID, coalesce(G.NAME, ''), G.NAME, DT.GOODS_ID,
               coalesce(DT.CNT, 1), coalesce(DT.PRICE, 0), coalesce(DT.SUM_, coalesce(DT.CNT, 1) * DT.PRICE),
               coalesce(DT.DISCOUNT_SUM, 0), coalesce(PLG.FISCAL_GROUP, 0), PLG.ADDITIONAL_FISCAL_GROUP,
               PLG.FISCAL_SUBDIVISION_ID, DT.PRICE_GROUP_ID, coalesce(F.IS_NONAME, 0), F.NUM, F.DATE_TIME,
               F.DOC_STATE, F.CLIENT_ID
          from JOR_FT_CHECKS F
          join JOR_FT_CHECKS_DT DT on DT.HD_ID = F.ID
          left join DIC_GOODS G on G.ID = DT.GOODS_ID
          left join DIC_PRICE_LIST_GRP PLG on PLG.ID = DT.PRICE_GROUP_ID
         where F.ID = :CHECK_ID
         order by DT.ID
          into :ID, :LINE_ID, :CENTER_RESP_ID, :GOODS_NAME, :GOODS_NAME_CLEAR, :CODE, :CNT, :ORIGIN_PRICE,
               :ORIGIN_SUM, :DISCOUNT_SUMM, :TG, :ADD_TG, :FISCAL_SUBDIV_ID, :PRICE_GROUP_ID, :ALREADY_PRINTED, :NUM,
               :DOC_DATE_TIME, :DOC_STATE, :CLIENT_ID do
    begin
        FISCAL_DEVICE_ID = null;
        MERCHANT_ID = null;
        IS_USE_BANK_TERMINAL = 0;
        select first 1 M.FP_DEVICE_ID, M.MERCHANT_ID, coalesce(M.IS_USE_BANK_TERMINAL, 0)
          from CFG_WS_CENTER_RESP_MERCHANTS M
         where M.WS_ID = :WS_ID and M.CENTER_RESP_ID = :CENTER_RESP_ID
         order by coalesce(M.FITNESS, 0) desc, M.ID
          into :FISCAL_DEVICE_ID, :MERCHANT_ID, :IS_USE_BANK_TERMINAL;
        if (ALREADY_PRINTED is distinct from 1) then
            ALREADY_PRINTED = 0;
        IS_PAYED = iif(DOC_STATE = 1 or ALREADY_PRINTED = 1, 1, 0);
        PRICE = ORIGIN_PRICE;
        PRICE_IN_RATE = ORIGIN_PRICE;
        SUM_IN_RATE = ORIGIN_SUM - DISCOUNT_SUMM;
        BONUS_DISCOUNT = 0;
        BARCODE = null;
        EXCISE_BARCODE = null;
        UKTZED = null;
        SUBDIV_NAME = null;
        suspend;
    end
end^

/* The merchants of the workstation's bank terminal: one row per merchant number that a
   centre of the workstation pays through the terminal, named by its centre. */
create procedure FRONT_GET_WS_PAY_TERMINALS (WS_ID bigint)
returns (MERCHANT_ID integer, NAME varchar(500))
as
begin
    for select M.MERCHANT_ID, list(distinct coalesce(O.NAME, ''), ', ')
          from CFG_WS_CENTER_RESP_MERCHANTS M
          left join DIC_ORG O on O.ID = M.CENTER_RESP_ID
         where M.WS_ID = :WS_ID and M.IS_USE_BANK_TERMINAL = 1 and M.MERCHANT_ID is not null
         group by M.MERCHANT_ID
         order by M.MERCHANT_ID
          into :MERCHANT_ID, :NAME do
    begin
        NAME = MERCHANT_ID || iif(NAME = '', '', ' ' || NAME);
        suspend;
    end
end^
set term ; ^
commit;
