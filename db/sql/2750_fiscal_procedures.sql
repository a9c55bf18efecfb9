/* What the fiscal dispatcher and its drivers ask of the database: the fiscal lines of a
   cheque per device, the article numbers of a device, the excise stamps of a line, the
   pay sums of a cheque and the hotel device of a workstation. */
set term ^ ;

/* The lines of a cheque as fiscal lines, not refused ones only. A line's responsibility
   centre is that of its price-list group; its device is the one the workstation keeps
   for that centre (none: the line is not fiscal); its tax group is the group's
   FISCAL_GROUP (0: none). A line counts as printed once IS_NONAME is set.
   DOC_DATE is the date the cheque is registered for (a return reads the sold cheque's);
   with OLD_CHECK_SUM and BONUS_PAYMENT (a return) each line carries its share of the
   bonus paid for the sold cheque. WITH_ROUND 1 takes the cheque's rounding off the sums
   of the lines that carry it. */
create procedure GET_CHECK_F_GOODS_BY_DEVICE_EX (CHECK_ID bigint, WS_ID bigint, DOC_DATE timestamp = null,
    OLD_CHECK_SUM numeric(18, 4) = null, BONUS_PAYMENT numeric(18, 4) = null, WITH_ROUND smallint = 0)
returns (ID bigint, CENTER_RESP_ID bigint, FISCAL_DEVICE_ID bigint, ALREADY_PRINTED smallint, IS_PAYED smallint,
    GOODS_NAME varchar(250), GOODS_NAME_CLEAR varchar(250), CODE bigint, BARCODE varchar(50),
    EXCISE_BARCODE varchar(50), UKTZED varchar(50), CNT numeric(18, 4), ORIGIN_PRICE numeric(18, 4),
    PRICE_IN_RATE numeric(18, 4), PRICE numeric(18, 4), ORIGIN_SUM numeric(18, 4), DISCOUNT_SUMM numeric(18, 4),
    BONUS_DISCOUNT numeric(18, 4), SUM_IN_RATE numeric(18, 4), TG integer, ADD_TG integer,
    FISCAL_SUBDIV_ID bigint, PRICE_GROUP_ID bigint, NUM varchar(50), DOC_DATE_TIME timestamp,
    EMPLOYEE_JOB_TITLE_NAME varchar(250), EMPLOYEE_CODE_NAME varchar(250), CLIENT_ID bigint,
    CLIENT_CODE_NAME varchar(250), CLIENT_BONUS_PERCENT numeric(9, 4), CLIENT_BONUS_SALDO numeric(18, 4),
    UNIT_NAME varchar(250), SUBDIV_NAME varchar(250), MERCHANT_ID integer, IS_USE_BANK_TERMINAL smallint,
    IS_SERVICE smallint)
as
declare variable DOC_STATE smallint;
declare variable ROUND_SUM numeric(18, 4);
begin
    for select DT.ID, PLG.CENTER_RESPONSIBLE_ID, G.NAME, DT.GOODS_ID,
               (select first 1 B.BARCODE from DIC_GOODS_BARCODES B where B.GOODS_ID = DT.GOODS_ID order by B.ID),
               (select first 1 E.EXCISE_BARCODE from JOR_CHECKS_DT_EXCISES E where E.CHECK_DT_ID = DT.ID order by E.ID),
               DT.CNT, DT.ORIG_PRICE, DT.PRICE_IN_RATE, DT.PRICE,
               coalesce(DT.ORIG_SUM, DT.CNT * DT.ORIG_PRICE), coalesce(DT.DISCOUNT_SUM, 0), DT.SUM_IN_RATE,
               coalesce(PLG.FISCAL_GROUP, 0), PLG.ADDITIONAL_FISCAL_GROUP, PLG.FISCAL_SUBDIVISION_ID,
               DT.PRICE_GROUP_ID, DT.IS_NONAME, JC.NUM, JC.DATE_TIME, JC.DOC_STATE, E.CODE_NAME, JC.CLIENT_ID,
               C.CODE_NAME, U.NAME,
               (select sum(R.ROUND_SUM) from JOR_CHECKS_DT_ROUND R where R.CHECK_DT_ID = DT.ID),
               /* The service charge of the cheque's subdivision. */
               iif(exists(select 1 from DIC_SUBDIVISION S
                           where S.ID = JC.SUBDIVISION_ID and S.FRONT_SERVICE_ID = DT.GOODS_ID), 1, 0)
          from JOR_CHECKS_DT DT
          join JOR_CHECKS JC on JC.ID = DT.HD_ID
          left join DIC_GOODS G on G.ID = DT.GOODS_ID
          left join DIC_UNIT U on U.ID = G.UNIT_ID
          left join DIC_PRICE_LIST_GRP PLG on PLG.ID = DT.PRICE_GROUP_ID
          left join DIC_EMPLOYEE E on E.ID = JC.EMPLOYEE_ID
          left join DIC_CLIENT C on C.ID = JC.CLIENT_ID
         where DT.HD_ID = :CHECK_ID and DT.REFUSE_TIME is null
         order by DT.ID
          into :ID, :CENTER_RESP_ID, :GOODS_NAME_CLEAR, :CODE, :BARCODE, :EXCISE_BARCODE, :CNT, :ORIGIN_PRICE,
               :PRICE_IN_RATE, :PRICE, :ORIGIN_SUM, :DISCOUNT_SUMM, :SUM_IN_RATE, :TG, :ADD_TG, :FISCAL_SUBDIV_ID,
               :PRICE_GROUP_ID, :ALREADY_PRINTED, :NUM, :DOC_DATE_TIME, :DOC_STATE, :EMPLOYEE_CODE_NAME, :CLIENT_ID,
               :CLIENT_CODE_NAME, :UNIT_NAME, :ROUND_SUM, :IS_SERVICE do
    begin
        FISCAL_DEVICE_ID = null;
        MERCHANT_ID = null;
        IS_USE_BANK_TERMINAL = 0;
        select first 1 M.FP_DEVICE_ID, M.MERCHANT_ID, coalesce(M.IS_USE_BANK_TERMINAL, 0)
          from CFG_WS_CENTER_RESP_MERCHANTS M
         where M.WS_ID = :WS_ID and M.CENTER_RESP_ID = :CENTER_RESP_ID and coalesce(M.FITNESS, 0) = 0
         order by M.ID
          into :FISCAL_DEVICE_ID, :MERCHANT_ID, :IS_USE_BANK_TERMINAL;
        GOODS_NAME = GOODS_NAME_CLEAR;
        if (GOODS_NAME is null) then
            GOODS_NAME = '';
        if (ALREADY_PRINTED is distinct from 1) then
            ALREADY_PRINTED = 0;
        IS_PAYED = iif(DOC_STATE = 1 or ALREADY_PRINTED = 1, 1, 0);
        if (WITH_ROUND = 1 and ROUND_SUM is not null) then
            DISCOUNT_SUMM = DISCOUNT_SUMM + ROUND_SUM;
        BONUS_DISCOUNT = 0;
        if (BONUS_PAYMENT is not null and OLD_CHECK_SUM is not null and OLD_CHECK_SUM <> 0) then
            BONUS_DISCOUNT = round(BONUS_PAYMENT * (ORIGIN_SUM - DISCOUNT_SUMM) / OLD_CHECK_SUM, 2);
        if (DOC_DATE is not null) then
            DOC_DATE_TIME = DOC_DATE;
        UKTZED = null;
        EMPLOYEE_JOB_TITLE_NAME = null;
        CLIENT_BONUS_PERCENT = null;
        CLIENT_BONUS_SALDO = null;
        SUBDIV_NAME = null;
        suspend;
    end
end^

/* The article number under which the device knows these goods at this price and tax
   group; a new number (the device's next free one) when it has none yet. */
create procedure GET_FISCAL_CODE (GOOD_NAME varchar(250), FISCAL_GROUP integer, PRICE numeric(18, 4),
    DEVICE_ID bigint)
returns (FISCAL_CODE integer)
as
declare variable NEW_ID bigint;
begin
    if (DEVICE_ID is null or DEVICE_ID < 1) then
        exception RAISE$ERROR 'fiscaldevicenotset';
    GOOD_NAME = coalesce(GOOD_NAME, '');
    FISCAL_GROUP = coalesce(FISCAL_GROUP, 0);
    PRICE = coalesce(PRICE, 0);
    FISCAL_CODE = null;
    select first 1 F.FISCAL_CODE from FISCAL_GOODS F
     where F.DEVICE_ID = :DEVICE_ID and F.FISCAL_GROUP = :FISCAL_GROUP and F.PRICE = :PRICE
       and F.GOOD_NAME = :GOOD_NAME
      into :FISCAL_CODE;
    if (FISCAL_CODE is null) then
    begin
        select coalesce(max(F.FISCAL_CODE), 0) + 1 from FISCAL_GOODS F where F.DEVICE_ID = :DEVICE_ID
          into :FISCAL_CODE;
        select ID from GEN_ID_EX('GEN_FISCAL_GOODS_ID', 1) into :NEW_ID;
        insert into FISCAL_GOODS (ID, DEVICE_ID, FISCAL_CODE, GOOD_NAME, FISCAL_GROUP, PRICE)
            values (:NEW_ID, :DEVICE_ID, :FISCAL_CODE, :GOOD_NAME, :FISCAL_GROUP, :PRICE);
    end
    suspend;
end^

/* Forgets the device's article numbers (after its day close). */
create procedure CLEAR_FISCAL_CODES (DEVICE_ID bigint)
as
begin
    delete from FISCAL_GOODS where DEVICE_ID = :DEVICE_ID;
end^

/* The excise stamps of a cheque line, in the order they were scanned. */
create procedure GET_FISCAL_EXCISES (ID bigint)
returns (EXCISE_BARCODE varchar(50))
as
begin
    for select E.EXCISE_BARCODE from JOR_CHECKS_DT_EXCISES E where E.CHECK_DT_ID = :ID order by E.ID
        into :EXCISE_BARCODE do
        suspend;
end^

/* The sum paid for a cheque in one pay kind (TYPE_ 0 cash, 1 card, 2 bank, 3 bonus,
   4 certificates), open and posted documents alike; DOC_TYPE 0 a restaurant or shop
   cheque, 3 a fitness cheque. NOT_RESERV 1 leaves out advances paid for a reservation. */
create procedure FRONT_PAYS_GET (USER_ID bigint, WS_ID bigint, TYPE_ integer, ID bigint, NOT_RESERV smallint,
    DOC_TYPE smallint = 0)
returns (PAY_SUM numeric(18, 4))
as
begin
    PAY_SUM = null;
    if (TYPE_ = 0) then
        select sum(D.SUM_ROW) from JOR_CASH_DT D
         where D.DOC_TYPE = :DOC_TYPE and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, D.DOC_ID) = :ID
           and (coalesce(:NOT_RESERV, 0) = 0 or coalesce(D.RESERVATION, 0) = 0)
          into :PAY_SUM;
    else if (TYPE_ = 1) then
        select sum(D.SUM_ROW) from JOR_CARD_DT D
         where D.DOC_TYPE = :DOC_TYPE and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, D.DOC_ID) = :ID
           and (coalesce(:NOT_RESERV, 0) = 0 or coalesce(D.RESERVATION, 0) = 0)
          into :PAY_SUM;
    else if (TYPE_ = 2) then
        select sum(D.SUM_ROW) from JOR_BANK_DT D
         where D.DOC_TYPE = :DOC_TYPE and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, D.DOC_ID) = :ID
           and (coalesce(:NOT_RESERV, 0) = 0 or coalesce(D.RESERVATION, 0) = 0)
          into :PAY_SUM;
    else if (TYPE_ = 3) then
        select sum(D.SUM_ROW) from JOR_BONUS_DT D
         where D.DOC_TYPE = :DOC_TYPE and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, D.DOC_ID) = :ID
           and (coalesce(:NOT_RESERV, 0) = 0 or coalesce(D.RESERVATION, 0) = 0)
          into :PAY_SUM;
    else if (TYPE_ = 4) then
        select sum(D.SUM_ROW) from JOR_CERTIFICATES_DT D
         where D.DOC_TYPE = :DOC_TYPE and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, D.REST_CHECK_ID) = :ID
          into :PAY_SUM;
    suspend;
end^

/* The device that prints the hotel cheques of the workstation. */
create procedure GET_HOTEL_FISCAL_DEVICE (WS_ID bigint)
returns (DEVICE_ID bigint)
as
begin
    DEVICE_ID = null;
    select first 1 M.FP_DEVICE_ID from CFG_WS_CENTER_RESP_MERCHANTS M
     where M.WS_ID = :WS_ID and M.IS_ACCOMMODATION = 1 and M.FP_DEVICE_ID is not null
     order by M.ID
      into :DEVICE_ID;
    suspend;
end^
set term ; ^
commit;
