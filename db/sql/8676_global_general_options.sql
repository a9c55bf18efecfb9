/* The global options window's general page and the online-order service's settings:
   our organisation, the length of a visit, the tax percent of incoming bills, the
   folders new incoming bills and write-offs go to, the pay type of the service's
   payments, two switches kept for older data (MINUS_ALLOW, RAW_OUT_PRICE), and the
   service's address, venue identifier and alcohol centre. Every column is written by an
   administrator only, through the procedure of its page, in the window's transaction. */
alter table CFG_GLOBAL_OPTIONS
    add MINUS_ALLOW smallint default 0,
    add VISIT_DURATION integer,
    /* A percent: the incoming bills' lines of a tax payer get it. */
    add TAX D_MONEY,
    add RAW_OUT_PRICE smallint default 0,
    add INV_BILL_IN_GRP D_ID,
    add INV_WRITE_OFF_GRP D_ID;
commit;

update CFG_GLOBAL_OPTIONS set MINUS_ALLOW = 0, RAW_OUT_PRICE = 0, TAX = coalesce(TAX, 0);
commit;

alter table CFG_GLOBAL_OPTIONS
    add constraint CHK_CFG_GLOBAL_OPTIONS_VISIT check (VISIT_DURATION is null or VISIT_DURATION between 0 and 1440),
    add constraint CHK_CFG_GLOBAL_OPTIONS_TAX check (TAX is null or TAX between 0 and 100);
/* The pay type of the service's payments is not held to 1 and 2 here: a value stored by an
   older program stays readable, and the payment road refuses a type it does not know. The
   general page's procedure stores only 1 or 2. */
commit;

set term ^ ;
/* The global options with the general page's and the online-order service's fields. The
   channel manager's password is not among them: only its own reader takes it. */
create or alter procedure GLOBAL_OPTIONS_GET
returns (ID integer, REP_LANGUAGE integer, REP_LNG_ID integer, IS_CENTRAL_DB smallint, DB_OFFSET integer,
    CLOSE_DATE date, HIDE_IN_WS smallint, CURR_ID bigint, DEF_CLIENT bigint, HIDE_ZERO_AFTER_COMMA smallint,
    CNT_ROUND_TO integer, PRC_ROUND_TO integer, UPLOYAL_WS_ID bigint, USE_TRAVEL_LINE smallint,
    TRAVEL_LINE_WS_ID bigint, ZIDIDU_IS_ACTIVE smallint, ZIDIDU_WS_ID bigint, USE_CURRENCY_RATE smallint,
    BONUS_AUTO_CALC smallint, BONUS_PERCENT numeric(9, 4), MAX_PAY_SUM numeric(18, 4),
    USE_BONUS_MAX_PAY_PERC smallint, BONUS_MAX_PAY_PERC numeric(9, 4),
    RETURN_BY_LAST_INCOM_PRICE smallint, INVENTORY_COMPENSATION_PRICE smallint, SAVE_INVENTORY_IMMEDIATELY smallint,
    DEL_OUT_PRICE_BY_BILL smallint, HOTEL_RESERVATION_DAYS integer, PERCENT_RESERVATION_PAY numeric(9, 4),
    CLIENT_START_CREDIT numeric(18, 4), TRAVEL_LINE_USER varchar(100), TRAVEL_LINE_HOTEL_CODE varchar(50),
    TRAVEL_LINE_CATEGORY_GRP bigint, TRAVEL_LINE_CURR_CODE varchar(10), TRAVEL_LINE_EMPLOYEE_ID bigint,
    TRAVEL_LINE_ORG_GRP_ID bigint, TL_IDENTIFY_CLIENT_BY_PHONE smallint, TL_AUTO_CREATE_CHECK smallint,
    BACKUP_PATH varchar(1000), RPL_DB_ID integer, USE_AUTOCLEANING smallint, APPLY_EARLY_LATE smallint,
    CLEANING_GRP_ID bigint, EMPLOYEE_ID bigint, UP_CLEANING smallint, CHECK_TIME_IN time, CHECK_TIME_OUT time,
    CHECK_DESCR blob sub_type text, DEFF_LOGO blob sub_type binary, OUR_ORG bigint, MINUS_ALLOW smallint,
    VISIT_DURATION integer, TAX numeric(18, 4), RAW_OUT_PRICE smallint, INV_BILL_IN_GRP bigint,
    INV_WRITE_OFF_GRP bigint, TL_DEF_PAY_TYPE integer, KELVO_ZIDIDU_HOST varchar(250),
    ZIDIDU_VAR_SYMBOL varchar(100), ZIDIDU_CR_FOR_ALCOHOL_ID bigint)
as
begin
    for select ID, REP_LANGUAGE, REP_LNG_ID, IS_CENTRAL_DB, DB_OFFSET, CLOSE_DATE, HIDE_IN_WS, CURR_ID, DEF_CLIENT,
               HIDE_ZERO_AFTER_COMMA, CNT_ROUND_TO, PRC_ROUND_TO, UPLOYAL_WS_ID, USE_TRAVEL_LINE,
               TRAVEL_LINE_WS_ID, ZIDIDU_IS_ACTIVE, ZIDIDU_WS_ID, USE_CURRENCY_RATE, BONUS_AUTO_CALC, BONUS_PERCENT,
               MAX_PAY_SUM, USE_BONUS_MAX_PAY_PERC, BONUS_MAX_PAY_PERC,
               RETURN_BY_LAST_INCOM_PRICE, INVENTORY_COMPENSATION_PRICE, SAVE_INVENTORY_IMMEDIATELY,
               DEL_OUT_PRICE_BY_BILL, HOTEL_RESERVATION_DAYS, PERCENT_RESERVATION_PAY, CLIENT_START_CREDIT,
               TRAVEL_LINE_USER, TRAVEL_LINE_HOTEL_CODE, TRAVEL_LINE_CATEGORY_GRP, TRAVEL_LINE_CURR_CODE,
               TRAVEL_LINE_EMPLOYEE_ID, TRAVEL_LINE_ORG_GRP_ID, TL_IDENTIFY_CLIENT_BY_PHONE, TL_AUTO_CREATE_CHECK,
               BACKUP_PATH, RPL_DB_ID, USE_AUTOCLEANING, APPLY_EARLY_LATE, CLEANING_GRP_ID, EMPLOYEE_ID,
               UP_CLEANING, CHECK_TIME_IN, CHECK_TIME_OUT, CHECK_DESCR, DEFF_LOGO, OUR_ORG, MINUS_ALLOW,
               VISIT_DURATION, TAX, RAW_OUT_PRICE, INV_BILL_IN_GRP, INV_WRITE_OFF_GRP, TL_DEF_PAY_TYPE,
               KELVO_ZIDIDU_HOST, ZIDIDU_VAR_SYMBOL, ZIDIDU_CR_FOR_ALCOHOL_ID
          from CFG_GLOBAL_OPTIONS where ID = 1
          into :ID, :REP_LANGUAGE, :REP_LNG_ID, :IS_CENTRAL_DB, :DB_OFFSET, :CLOSE_DATE, :HIDE_IN_WS, :CURR_ID,
               :DEF_CLIENT, :HIDE_ZERO_AFTER_COMMA, :CNT_ROUND_TO, :PRC_ROUND_TO, :UPLOYAL_WS_ID,
               :USE_TRAVEL_LINE, :TRAVEL_LINE_WS_ID, :ZIDIDU_IS_ACTIVE, :ZIDIDU_WS_ID, :USE_CURRENCY_RATE,
               :BONUS_AUTO_CALC, :BONUS_PERCENT, :MAX_PAY_SUM, :USE_BONUS_MAX_PAY_PERC, :BONUS_MAX_PAY_PERC,
               :RETURN_BY_LAST_INCOM_PRICE, :INVENTORY_COMPENSATION_PRICE, :SAVE_INVENTORY_IMMEDIATELY,
               :DEL_OUT_PRICE_BY_BILL, :HOTEL_RESERVATION_DAYS, :PERCENT_RESERVATION_PAY, :CLIENT_START_CREDIT,
               :TRAVEL_LINE_USER, :TRAVEL_LINE_HOTEL_CODE, :TRAVEL_LINE_CATEGORY_GRP, :TRAVEL_LINE_CURR_CODE,
               :TRAVEL_LINE_EMPLOYEE_ID, :TRAVEL_LINE_ORG_GRP_ID, :TL_IDENTIFY_CLIENT_BY_PHONE, :TL_AUTO_CREATE_CHECK,
               :BACKUP_PATH, :RPL_DB_ID, :USE_AUTOCLEANING, :APPLY_EARLY_LATE, :CLEANING_GRP_ID, :EMPLOYEE_ID,
               :UP_CLEANING, :CHECK_TIME_IN, :CHECK_TIME_OUT, :CHECK_DESCR, :DEFF_LOGO, :OUR_ORG, :MINUS_ALLOW,
               :VISIT_DURATION, :TAX, :RAW_OUT_PRICE, :INV_BILL_IN_GRP, :INV_WRITE_OFF_GRP, :TL_DEF_PAY_TYPE,
               :KELVO_ZIDIDU_HOST, :ZIDIDU_VAR_SYMBOL, :ZIDIDU_CR_FOR_ALCOHOL_ID do
        suspend;
end^

/* The general page: our organisation (one of the organisations), the two switches kept
   for older data, the minutes of a visit, the tax percent, the folders of new incoming
   bills and write-offs, and the pay type of the online-order service's payments (1 card,
   2 bank). */
create procedure GLOBAL_GENERAL_SET (OUR_ORG bigint, MINUS_ALLOW smallint, VISIT_DURATION integer,
    TAX numeric(18, 4), RAW_OUT_PRICE smallint, INV_BILL_IN_GRP bigint, INV_WRITE_OFF_GRP bigint,
    TL_DEF_PAY_TYPE integer)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_GENERAL_SET');
    if (OUR_ORG is not null and not exists(select 1 from DIC_ORG where ID = :OUR_ORG)) then
        exception RAISE$ERROR 'ourorgunknown';
    if (INV_BILL_IN_GRP is not null and not exists(select 1 from JOR_BILL_IN_GRP where ID = :INV_BILL_IN_GRP)) then
        exception RAISE$ERROR 'billinfolderunknown';
    if (TL_DEF_PAY_TYPE is not null and TL_DEF_PAY_TYPE not in (1, 2)) then
        exception RAISE$ERROR 'erCHK_CFG_GLOBAL_OPTIONS_TL_PAY';
    update CFG_GLOBAL_OPTIONS set OUR_ORG = :OUR_ORG, MINUS_ALLOW = coalesce(:MINUS_ALLOW, 0),
        VISIT_DURATION = :VISIT_DURATION, TAX = coalesce(:TAX, 0), RAW_OUT_PRICE = coalesce(:RAW_OUT_PRICE, 0),
        INV_BILL_IN_GRP = :INV_BILL_IN_GRP, INV_WRITE_OFF_GRP = :INV_WRITE_OFF_GRP,
        TL_DEF_PAY_TYPE = coalesce(:TL_DEF_PAY_TYPE, 1)
     where ID = 1;
end^

/* The online-order service: its address (http or https), the venue's identifier and the
   responsibility centre whose goods are alcohol. */
create procedure GLOBAL_ONLINE_ORDERS_SET (KELVO_ZIDIDU_HOST varchar(250), ZIDIDU_VAR_SYMBOL varchar(100),
    ZIDIDU_CR_FOR_ALCOHOL_ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_ONLINE_ORDERS_SET');
    KELVO_ZIDIDU_HOST = nullif(trim(KELVO_ZIDIDU_HOST), '');
    if (KELVO_ZIDIDU_HOST is not null and lower(KELVO_ZIDIDU_HOST) not starting with 'http://'
        and lower(KELVO_ZIDIDU_HOST) not starting with 'https://') then
        exception RAISE$ERROR 'zididuhostnoturl';
    if (ZIDIDU_CR_FOR_ALCOHOL_ID is not null
        and not exists(select 1 from DIC_ORG where ID = :ZIDIDU_CR_FOR_ALCOHOL_ID)) then
        exception RAISE$ERROR 'alcoholcentreunknown';
    update CFG_GLOBAL_OPTIONS set KELVO_ZIDIDU_HOST = :KELVO_ZIDIDU_HOST,
        ZIDIDU_VAR_SYMBOL = nullif(trim(:ZIDIDU_VAR_SYMBOL), ''), ZIDIDU_CR_FOR_ALCOHOL_ID = :ZIDIDU_CR_FOR_ALCOHOL_ID
     where ID = 1;
end^
set term ; ^
commit;
