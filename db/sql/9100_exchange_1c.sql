/* The exchange with the accounting program: five exports, each a procedure whose result
   columns, in their order, become the ";"-separated fields of one file line, and five
   imports, each a stored statement (form "uImportExport1C") that the client runs once
   per file line with the line's fields as texts and the chosen target groups by name.

   The incoming-bill export and import share one line layout, so bills sent out and read
   back into another database come out the same:
     NUM; SUPPLIER_NUM; DATE_TIME; stock name; supplier name; supplier code (EDRPOU);
     IS_RETURN; goods name; goods article; unit name; CNT; PRICE_WITH_TAX; TAX;
     SUM_WITH_TAX. */

set term ^ ;

/* The posted incoming bills of the period, one row per line. */
create or alter procedure EXPORT_BILL_IN_IN_1C (DATE_FROM timestamp, DATE_TO timestamp)
returns (NUM varchar(50), SUPPLIER_NUM varchar(50), DATE_TIME timestamp, SUBDIVISION_NAME varchar(250),
         CONTRAGENT_NAME varchar(250), CONTRAGENT_CODE varchar(20), IS_RETURN smallint, GOODS_NAME varchar(250),
         ARTICLE varchar(20), UNIT_NAME varchar(250), CNT numeric(18, 4), PRICE_WITH_TAX numeric(18, 6),
         TAX numeric(18, 4), SUM_WITH_TAX numeric(18, 4))
as
begin
    for select H.NUM, H.SUPPLIER_NUM, H.DATE_TIME, S.NAME,
               iif(H.CONTRAGENT_TYPE_ID = 1, E.CODE_NAME, O.NAME), iif(H.CONTRAGENT_TYPE_ID = 1, null, O.EDRPOU),
               coalesce(H.IS_RETURN, 0), G.NAME, G.ARTICLE, U.NAME, D.CNT, D.PRICE_WITH_TAX, D.TAX, D.SUM_WITH_TAX
          from JOR_BILL_IN H
          join JOR_BILL_IN_DT D on D.HD_ID = H.ID
          left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID
          left join DIC_ORG O on O.ID = H.CONTRAGENT_ID and coalesce(H.CONTRAGENT_TYPE_ID, 0) = 0
          left join DIC_EMPLOYEE E on E.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 1
          left join DIC_GOODS G on G.ID = D.GOODS_ID
          left join DIC_UNIT U on U.ID = coalesce(D.UNIT_ID, G.UNIT_ID)
         where H.DOC_STATE = 1 and H.DATE_TIME between :DATE_FROM and :DATE_TO
         order by H.DATE_TIME, H.ID, D.ID
          into :NUM, :SUPPLIER_NUM, :DATE_TIME, :SUBDIVISION_NAME, :CONTRAGENT_NAME, :CONTRAGENT_CODE, :IS_RETURN,
               :GOODS_NAME, :ARTICLE, :UNIT_NAME, :CNT, :PRICE_WITH_TAX, :TAX, :SUM_WITH_TAX do
        suspend;
end^

/* The closed restaurant and shop cheques of the period (not those billed to a hotel
   stay), one row per cheque. */
create or alter procedure EXPORT_CHECKS_INTO_1C (DATE_FROM timestamp, DATE_TO timestamp)
returns (NUM varchar(50), DATE_TIME timestamp, SUBDIVISION_NAME varchar(250), EMPLOYEE_NAME varchar(250),
         DOC_SUM numeric(18, 4))
as
begin
    for select C.NUM, C.DATE_TIME, S.NAME, E.CODE_NAME,
               (select coalesce(sum(D.SUM_), 0) from JOR_CHECKS_DT D where D.HD_ID = C.ID and D.REFUSE_TIME is null)
          from JOR_CHECKS C
          left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID
          left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
         where C.DOC_STATE = 1 and C.JOR_HT_RESERV_DT_ID is null and C.DATE_TIME between :DATE_FROM and :DATE_TO
         order by C.DATE_TIME, C.ID
          into :NUM, :DATE_TIME, :SUBDIVISION_NAME, :EMPLOYEE_NAME, :DOC_SUM do
        suspend;
end^

/* The closed cheques of the period billed to hotel stays, with the reservation's number. */
create or alter procedure EXPORT_HT_CHECKS_TO_1C (DATE_FROM timestamp, DATE_TO timestamp)
returns (NUM varchar(50), DATE_TIME timestamp, RESERVATION_NUM varchar(50), SUBDIVISION_NAME varchar(250),
         DOC_SUM numeric(18, 4))
as
begin
    for select C.NUM, C.DATE_TIME, R.NUM, S.NAME,
               (select coalesce(sum(D.SUM_), 0) from JOR_CHECKS_DT D where D.HD_ID = C.ID and D.REFUSE_TIME is null)
          from JOR_CHECKS C
          join JOR_HT_RESERVATION_DT RD on RD.ID = C.JOR_HT_RESERV_DT_ID
          left join JOR_HT_RESERVATION R on R.ID = RD.HD_ID
          left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID
         where C.DOC_STATE = 1 and C.DATE_TIME between :DATE_FROM and :DATE_TO
         order by C.DATE_TIME, C.ID
          into :NUM, :DATE_TIME, :RESERVATION_NUM, :SUBDIVISION_NAME, :DOC_SUM do
        suspend;
end^

/* What the closed cheques of the period sold, per day, stock and goods. */
create or alter procedure EXPORT_SALES_INTO_V2_1C (DATE_FROM timestamp, DATE_TO timestamp)
returns (SALE_DATE date, SUBDIVISION_NAME varchar(250), GOODS_NAME varchar(250), ARTICLE varchar(20),
         UNIT_NAME varchar(250), CNT numeric(18, 4), SUM_ numeric(18, 4))
as
begin
    for select cast(C.DATE_TIME as date), S.NAME, G.NAME, G.ARTICLE, U.NAME, sum(D.CNT), sum(D.SUM_)
          from JOR_CHECKS C
          join JOR_CHECKS_DT D on D.HD_ID = C.ID
          left join DIC_SUBDIVISION S on S.ID = coalesce(D.SUBDIVISION_ID, C.SUBDIVISION_ID)
          left join DIC_GOODS G on G.ID = D.GOODS_ID
          left join DIC_UNIT U on U.ID = G.UNIT_ID
         where C.DOC_STATE = 1 and D.REFUSE_TIME is null and C.DATE_TIME between :DATE_FROM and :DATE_TO
         group by 1, 2, 3, 4, 5
         order by 1, 2, 3
          into :SALE_DATE, :SUBDIVISION_NAME, :GOODS_NAME, :ARTICLE, :UNIT_NAME, :CNT, :SUM_ do
        suspend;
end^

/* What the closed cheques of the period sold, per day, stock and fiscal (tax) group. */
create or alter procedure EXPORT_SALES_INTO_V3_1C (DATE_FROM timestamp, DATE_TO timestamp)
returns (SALE_DATE date, SUBDIVISION_NAME varchar(250), FISCAL_GROUP integer, SUM_ numeric(18, 4))
as
begin
    for select cast(C.DATE_TIME as date), S.NAME, coalesce(D.FISCAL_GROUP, PG.FISCAL_GROUP, 0), sum(D.SUM_)
          from JOR_CHECKS C
          join JOR_CHECKS_DT D on D.HD_ID = C.ID
          left join DIC_PRICE_LIST_GRP PG on PG.ID = D.PRICE_GROUP_ID
          left join DIC_SUBDIVISION S on S.ID = coalesce(D.SUBDIVISION_ID, C.SUBDIVISION_ID)
         where C.DOC_STATE = 1 and D.REFUSE_TIME is null and C.DATE_TIME between :DATE_FROM and :DATE_TO
         group by 1, 2, 3
         order by 1, 2, 3
          into :SALE_DATE, :SUBDIVISION_NAME, :FISCAL_GROUP, :SUM_ do
        suspend;
end^

/* A number of an import line: the decimal point is already there; empty is Null. */
create or alter function IMPORT_1C_NUMBER (V varchar(40)) returns numeric(18, 6)
as
begin
    return cast(nullif(trim(coalesce(V, '')), '') as numeric(18, 6));
end^

/* One line of an incoming bill from the accounting program, in the layout of
   EXPORT_BILL_IN_IN_1C. The bill is the open one of the folder with the line's number and
   date and time, made when there is none; the stock is found by name; the supplier by its
   code, else by its name, and made among the organisations when missing; the goods by its
   article, else by its name. The line's tax-free price and sums follow from the price
   with tax as the line editor makes them. */
create or alter procedure IMPORT_BILL_IN_FROM_1C (GRP_ID varchar(20), NUM varchar(50), SUPPLIER_NUM varchar(50),
    DATE_TIME varchar(40), SUBDIVISION_NAME varchar(250), CONTRAGENT_NAME varchar(250), CONTRAGENT_CODE varchar(20),
    IS_RETURN varchar(10), GOODS_NAME varchar(250), ARTICLE varchar(20), UNIT_NAME varchar(250), CNT varchar(40),
    PRICE_WITH_TAX varchar(40), TAX varchar(40), SUM_WITH_TAX varchar(40))
as
declare variable GRP bigint;
declare variable DT timestamp;
declare variable SUB bigint;
declare variable ORG bigint;
declare variable BILL bigint;
declare variable ST smallint;
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable Q numeric(18, 4);
declare variable P numeric(18, 6);
declare variable T numeric(18, 4);
declare variable S numeric(18, 4);
declare variable P0 numeric(18, 6);
declare variable S0 numeric(18, 4);
declare variable RET smallint;
begin
    GRP = cast(nullif(trim(coalesce(GRP_ID, '')), '') as bigint);
    if (GRP is null or not exists(select 1 from JOR_BILL_IN_GRP where ID = :GRP)) then
        exception RAISE$ERROR 'emtybillingrp';
    NUM = nullif(trim(coalesce(NUM, '')), '');
    if (NUM is null) then
        exception RAISE$ERROR 'importbillinnonum';
    DT = cast(nullif(trim(coalesce(DATE_TIME, '')), '') as timestamp);
    if (DT is null) then
        exception RAISE$ERROR 'importbillinnodate';
    select first 1 ID from DIC_SUBDIVISION where upper(NAME) = upper(trim(:SUBDIVISION_NAME)) order by ID into :SUB;
    if (SUB is null) then
        exception RAISE$ERROR 'importbillinnostock';

    CONTRAGENT_CODE = nullif(trim(coalesce(CONTRAGENT_CODE, '')), '');
    CONTRAGENT_NAME = nullif(trim(coalesce(CONTRAGENT_NAME, '')), '');
    if (CONTRAGENT_CODE is not null) then
        select first 1 ID from DIC_ORG where EDRPOU = :CONTRAGENT_CODE order by ID into :ORG;
    if (ORG is null and CONTRAGENT_NAME is not null) then
        select first 1 ID from DIC_ORG where upper(NAME) = upper(:CONTRAGENT_NAME) order by ID into :ORG;
    if (ORG is null and CONTRAGENT_NAME is not null) then
    begin
        ORG = gen_id(GEN_DIC_ORG_ID, 1);
        insert into DIC_ORG (ID, GRP_ID, NAME, EDRPOU) values (:ORG, 0, :CONTRAGENT_NAME, :CONTRAGENT_CODE);
    end

    ARTICLE = nullif(trim(coalesce(ARTICLE, '')), '');
    if (ARTICLE is not null) then
        select first 1 ID from DIC_GOODS where ARTICLE = :ARTICLE order by ID into :GOODS;
    if (GOODS is null) then
        select first 1 ID from DIC_GOODS where upper(NAME) = upper(trim(:GOODS_NAME)) order by ID into :GOODS;
    if (GOODS is null) then
        exception RAISE$ERROR 'importbillinnogoods';
    select first 1 ID from DIC_UNIT where upper(NAME) = upper(trim(:UNIT_NAME)) order by ID into :UNIT;
    if (UNIT is not null and not exists(select 1 from DIC_GOODS where ID = :GOODS and UNIT_ID = :UNIT)
        and not exists(select 1 from DIC_GOODS_UNITS where GOODS_ID = :GOODS and UNIT_ID = :UNIT)) then
        UNIT = null;
    if (UNIT is null) then
        select UNIT_ID from DIC_GOODS where ID = :GOODS into :UNIT;

    Q = coalesce(IMPORT_1C_NUMBER(:CNT), 0);
    P = coalesce(IMPORT_1C_NUMBER(:PRICE_WITH_TAX), 0);
    T = coalesce(IMPORT_1C_NUMBER(:TAX), 0);
    S = coalesce(IMPORT_1C_NUMBER(:SUM_WITH_TAX), round(:Q * :P, 2));
    P0 = round(P * 100 / (T + 100), 6);
    S0 = round(P0 * Q, 2);
    RET = iif(trim(coalesce(IS_RETURN, '')) = '1', 1, 0);

    select first 1 ID, DOC_STATE from JOR_BILL_IN where GRP_ID = :GRP and NUM = :NUM and DATE_TIME = :DT order by ID
      into :BILL, :ST;
    if (BILL is null) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_BILL_IN_ID', 1) into :BILL;
        insert into JOR_BILL_IN (ID, GRP_ID, NUM, SUPPLIER_NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID,
                                 CONTRAGENT_TYPE_ID, CONTRAGENT_ID, IS_TAX_IN, IS_RETURN, POSTPONEMENT, CONTRAGENT_TYPE,
                                 ORG_ID)
            values (:BILL, :GRP, :NUM, nullif(trim(coalesce(:SUPPLIER_NUM, '')), ''), :DT, 0, :SUB, 0, :ORG,
                    iif(:T <> 0, 1, 0), :RET, cast(:DT as date), 1, :ORG);
    end
    else if (ST = 1) then
        exception RAISE$ERROR 'billinisposted';
    insert into JOR_BILL_IN_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, MAIN_VALUE, PRICE_WITH_TAX, PRICE, TAX, PRICE_BASE,
                                SUM_WITH_TAX, ROW_SUM, SUM_TAX, SUM_BASE, SUM_DISC)
        values ((select ID from GEN_ID_EX('GEN_JOR_BILL_IN_DT_ID', 1)), :BILL, :GOODS, :UNIT, :Q, :Q, :P, :P0, :T, :P,
                :S, :S0, :S - :S0, :S, 0);
end^

set term ; ^
commit;

/* The import statements: the line's fields go to the parameters in their order, the
   groups chosen in the dialog to the parameters named after them. */
delete from SYS_SQL where FORM_NAME = 'uImportExport1C';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('uImportExport1C', 'qrImportGoods', 1,
'execute procedure IMPORT_GOODS_FROM_1C(:GOOD_NAME, :GOOD_GRP_NAME, :ARTICLE, :BARCODE, :UNIT_NAME, :FULL_UNIT_NAME, :UNIT_GRP_NAME, :IS_WEIGHT, :IS_SERVICE, :IS_DIVISBLE, :MIN_REQUIRE, :RAW_INCREASE, :SHELF_LIFE_DAYS, :DESCR, :GOODS_GRP_ID, :UNIT_GRP_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('uImportExport1C', 'qrImportPriceList', 1,
'execute procedure IMPORT_PRICELIST_FROM_1C(:GOOD_NAME, :GOOD_GRP_NAME, :ARTICLE, :BARCODE, :UNIT_NAME, :FULL_UNIT_NAME, :UNIT_GRP_NAME, :IS_WEIGHT, :IS_SERVICE, :IS_DIVISBLE, :MIN_REQUIRE, :RAW_INCREASE, :SHELF_LIFE_DAYS, :DESCR, :SUBDIVISION_GRP_NAME, :SUBDIVISION_NAME, :FISCAL_GROUP, :PRICE, :PRICE_LIST_GRP_ID, :SUBDIVISION_GRP_ID, :GOODS_GRP_ID, :UNIT_GRP_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('uImportExport1C', 'qrImportCostCards', 1,
'execute procedure IMPORT_COST_CARD_FROM_1C(:GOOD_NAME, :GOOD_GRP_NAME, :ARTICLE, :BARCODE, :UNIT_NAME, :FULL_UNIT_NAME, :UNIT_GRP_NAME, :IS_WEIGHT, :IS_SERVICE, :IS_DIVISBLE, :MIN_REQUIRE, :RAW_INCREASE, :SHELF_LIFE_DAYS, :DESCR, :IS_PROCESSING, :COST_CARD_GRP_NAME, :GOOD_NAME_INGR, :GOOD_GRP_NAME_INGR, :ARTICLE_INGR, :BARCODE_INGR, :UNIT_NAME_INGR, :FULL_UNIT_NAME_INGR, :UNIT_GRP_NAME_INGR, :IS_WEIGHT_INGR, :IS_SERVICE_INGR, :IS_DIVISBLE_INGR, :MIN_REQUIRE_INGR, :RAW_INCREASE_INGR, :SHELF_LIFE_DAYS_INGR, :DESCR_INGR, :GROSS, :NET, :GOODS_GRP_ID, :UNIT_GRP_ID, :COST_CARDS_GRP_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('uImportExport1C', 'qrImportContr', 1,
'execute procedure IMPORT_CONTRAGENTS_FROM_1C(:NAME, :EDRPOU, :ADDRESS, :SURNANE, :SEC_NAME, :SEX, :BIRTHDAY, :GROUP_NAME, :CONTR_TYPE, :PHONE, :EMAIL, :CARD_NUM, :CLIENT_GRP_ID, :EMPLOYEE_GRP_ID, :ORG_GRP_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('uImportExport1C', 'qrImportBillIn', 1,
'execute procedure IMPORT_BILL_IN_FROM_1C(:GRP_ID, :NUM, :SUPPLIER_NUM, :DATE_TIME, :SUBDIVISION_NAME, :CONTRAGENT_NAME, :CONTRAGENT_CODE, :IS_RETURN, :GOODS_NAME, :ARTICLE, :UNIT_NAME, :CNT, :PRICE_WITH_TAX, :TAX, :SUM_WITH_TAX)');
commit;
