/* The rest of the global options window's pages: goods accounting, the hotel and its
   channel manager, administration, the connection, automatic cleaning, the cheque
   description and the default logo. Every column is written by an administrator only,
   through the procedure of its page, in the window's transaction. */
alter table CFG_GLOBAL_OPTIONS
    add RETURN_BY_LAST_INCOM_PRICE smallint default 0,
    add INVENTORY_COMPENSATION_PRICE smallint default 0,
    add SAVE_INVENTORY_IMMEDIATELY smallint default 0,
    add DEL_OUT_PRICE_BY_BILL smallint default 0,
    add HOTEL_RESERVATION_DAYS integer,
    add PERCENT_RESERVATION_PAY numeric(9, 4),
    add CLIENT_START_CREDIT D_MONEY,
    add TRAVEL_LINE_USER varchar(100),
    /* Kept scrambled like the service passwords of the workstations. */
    add TRAVEL_LINE_PASS varchar(255),
    add TRAVEL_LINE_HOTEL_CODE varchar(50),
    add TRAVEL_LINE_CATEGORY_GRP D_ID,
    add TRAVEL_LINE_CURR_CODE varchar(10),
    add TRAVEL_LINE_EMPLOYEE_ID D_ID,
    add TRAVEL_LINE_ORG_GRP_ID D_ID,
    add TL_IDENTIFY_CLIENT_BY_PHONE smallint default 0,
    add TL_AUTO_CREATE_CHECK smallint default 0,
    add BACKUP_PATH varchar(1000),
    add RPL_DB_ID integer,
    add USE_AUTOCLEANING smallint default 0,
    add APPLY_EARLY_LATE smallint default 0,
    add CLEANING_GRP_ID D_ID,
    add EMPLOYEE_ID D_ID,
    add UP_CLEANING smallint default 0,
    add CHECK_TIME_IN time,
    add CHECK_TIME_OUT time,
    add CHECK_DESCR D_TEXT,
    add DEFF_LOGO D_BLOB;
commit;

update CFG_GLOBAL_OPTIONS set RETURN_BY_LAST_INCOM_PRICE = 0, INVENTORY_COMPENSATION_PRICE = 0,
    SAVE_INVENTORY_IMMEDIATELY = 0, DEL_OUT_PRICE_BY_BILL = 0, TL_IDENTIFY_CLIENT_BY_PHONE = 0,
    TL_AUTO_CREATE_CHECK = 0, USE_AUTOCLEANING = 0, APPLY_EARLY_LATE = 0, UP_CLEANING = 0;
commit;

alter table CFG_GLOBAL_OPTIONS
    add constraint CHK_CFG_GLOBAL_OPTIONS_COMPENS check (INVENTORY_COMPENSATION_PRICE in (0, 1)),
    add constraint CHK_CFG_GLOBAL_OPTIONS_RSV_DAYS check (HOTEL_RESERVATION_DAYS is null or HOTEL_RESERVATION_DAYS >= 0),
    add constraint CHK_CFG_GLOBAL_OPTIONS_RSV_PAY check (PERCENT_RESERVATION_PAY is null or PERCENT_RESERVATION_PAY between 0 and 100),
    add constraint CHK_CFG_GLOBAL_OPTIONS_CREDIT check (CLIENT_START_CREDIT is null or CLIENT_START_CREDIT >= 0),
    add constraint CHK_CFG_GLOBAL_OPTIONS_RPL_DB check (RPL_DB_ID is null or RPL_DB_ID >= 0);
commit;

set term ^ ;
/* GLOBAL_OPTIONS_GET, remade with the general page's columns further on, gives these too. */

/* Goods accounting: returns at the last incoming price, the price of inventory
   compensations (0 the last incoming price, 1 zero), inventory lines committed at once,
   the outgoing prices deleted with their bill. */
create procedure GLOBAL_GOODS_ACCOUNTING_SET (RETURN_BY_LAST_INCOM_PRICE smallint,
    INVENTORY_COMPENSATION_PRICE smallint, SAVE_INVENTORY_IMMEDIATELY smallint, DEL_OUT_PRICE_BY_BILL smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_GOODS_ACCOUNTING_SET');
    update CFG_GLOBAL_OPTIONS set RETURN_BY_LAST_INCOM_PRICE = coalesce(:RETURN_BY_LAST_INCOM_PRICE, 0),
        INVENTORY_COMPENSATION_PRICE = coalesce(:INVENTORY_COMPENSATION_PRICE, 0),
        SAVE_INVENTORY_IMMEDIATELY = coalesce(:SAVE_INVENTORY_IMMEDIATELY, 0),
        DEL_OUT_PRICE_BY_BILL = coalesce(:DEL_OUT_PRICE_BY_BILL, 0)
     where ID = 1;
end^

/* The hotel and its channel manager (whose switch and workstation stay with
   GLOBAL_OPTIONS_SET). TRAVEL_LINE_PASS comes scrambled; Null keeps the stored one. */
create procedure GLOBAL_HOTEL_SET (HOTEL_RESERVATION_DAYS integer, PERCENT_RESERVATION_PAY numeric(9, 4),
    CLIENT_START_CREDIT numeric(18, 4), TRAVEL_LINE_USER varchar(100), TRAVEL_LINE_PASS varchar(255),
    TRAVEL_LINE_HOTEL_CODE varchar(50), TRAVEL_LINE_CATEGORY_GRP bigint, TRAVEL_LINE_CURR_CODE varchar(10),
    TRAVEL_LINE_EMPLOYEE_ID bigint, TRAVEL_LINE_ORG_GRP_ID bigint, TL_IDENTIFY_CLIENT_BY_PHONE smallint,
    TL_AUTO_CREATE_CHECK smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_HOTEL_SET');
    update CFG_GLOBAL_OPTIONS set HOTEL_RESERVATION_DAYS = :HOTEL_RESERVATION_DAYS,
        PERCENT_RESERVATION_PAY = :PERCENT_RESERVATION_PAY, CLIENT_START_CREDIT = :CLIENT_START_CREDIT,
        TRAVEL_LINE_USER = :TRAVEL_LINE_USER, TRAVEL_LINE_PASS = coalesce(:TRAVEL_LINE_PASS, TRAVEL_LINE_PASS),
        TRAVEL_LINE_HOTEL_CODE = :TRAVEL_LINE_HOTEL_CODE, TRAVEL_LINE_CATEGORY_GRP = :TRAVEL_LINE_CATEGORY_GRP,
        TRAVEL_LINE_CURR_CODE = :TRAVEL_LINE_CURR_CODE, TRAVEL_LINE_EMPLOYEE_ID = :TRAVEL_LINE_EMPLOYEE_ID,
        TRAVEL_LINE_ORG_GRP_ID = :TRAVEL_LINE_ORG_GRP_ID,
        TL_IDENTIFY_CLIENT_BY_PHONE = coalesce(:TL_IDENTIFY_CLIENT_BY_PHONE, 0),
        TL_AUTO_CREATE_CHECK = coalesce(:TL_AUTO_CREATE_CHECK, 0)
     where ID = 1;
end^

/* Administration: the folder of the backups. */
create procedure GLOBAL_BACKUP_PATH_SET (BACKUP_PATH varchar(1000))
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_BACKUP_PATH_SET');
    update CFG_GLOBAL_OPTIONS set BACKUP_PATH = nullif(trim(:BACKUP_PATH), '') where ID = 1;
end^

/* The connection: the working account the login hands out, and this database's number
   among the replicas. The account's password is never given back; whether one is
   stored is. */
create procedure GLOBAL_CONNECTION_GET
returns (DB_USER_NAME varchar(63), DB_ROLE varchar(63), HAS_DB_PASSWORD smallint, RPL_DB_ID integer)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_CONNECTION_GET');
    DB_USER_NAME = null;
    DB_ROLE = null;
    HAS_DB_PASSWORD = 0;
    select DB_USER, DB_ROLE, iif(coalesce(DB_PASSWORD, '') = '', 0, 1) from SEC_DB_ACCOUNTS where KIND = 'WORK'
      into :DB_USER_NAME, :DB_ROLE, :HAS_DB_PASSWORD;
    select RPL_DB_ID from CFG_GLOBAL_OPTIONS where ID = 1 into :RPL_DB_ID;
    suspend;
end^

/* Without DB_USER_NAME only the replica's number is written; with it, the working
   account, whose role must be one of the database's. DB_PASSWORD Null keeps the stored
   password. */
create procedure GLOBAL_CONNECTION_SET (DB_USER_NAME varchar(63), DB_PASSWORD varchar(63), DB_ROLE varchar(63),
    RPL_DB_ID integer)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_CONNECTION_SET');
    if (DB_USER_NAME is not null) then
    begin
        DB_USER_NAME = trim(DB_USER_NAME);
        DB_ROLE = nullif(upper(trim(DB_ROLE)), '');
        if (DB_USER_NAME = '') then
            exception RAISE$ERROR 'dbusernameempty';
        if (DB_ROLE is not null and not exists(select 1 from RDB$ROLES where trim(RDB$ROLE_NAME) = :DB_ROLE)) then
            exception RAISE$ERROR 'unknowndbrole[% ' || DB_ROLE || '%]';
        if (coalesce(DB_PASSWORD, '') = '' and not exists(select 1 from SEC_DB_ACCOUNTS where KIND = 'WORK')) then
            exception RAISE$ERROR 'dbpasswordneeded';
        if (exists(select 1 from SEC_DB_ACCOUNTS where KIND = 'WORK')) then
            update SEC_DB_ACCOUNTS set DB_USER = :DB_USER_NAME,
                DB_PASSWORD = coalesce(nullif(:DB_PASSWORD, ''), DB_PASSWORD), DB_ROLE = :DB_ROLE
             where KIND = 'WORK';
        else
            insert into SEC_DB_ACCOUNTS (KIND, DB_USER, DB_PASSWORD, DB_ROLE)
                values ('WORK', :DB_USER_NAME, :DB_PASSWORD, :DB_ROLE);
    end
    update CFG_GLOBAL_OPTIONS set RPL_DB_ID = :RPL_DB_ID where ID = 1;
end^

/* Automatic cleaning of the hotel rooms. */
create procedure GLOBAL_AUTOCLEANING_SET (USE_AUTOCLEANING smallint, APPLY_EARLY_LATE smallint,
    CLEANING_GRP_ID bigint, EMPLOYEE_ID bigint, UP_CLEANING smallint, CHECK_TIME_IN time, CHECK_TIME_OUT time)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_AUTOCLEANING_SET');
    update CFG_GLOBAL_OPTIONS set USE_AUTOCLEANING = coalesce(:USE_AUTOCLEANING, 0),
        APPLY_EARLY_LATE = coalesce(:APPLY_EARLY_LATE, 0), CLEANING_GRP_ID = :CLEANING_GRP_ID,
        EMPLOYEE_ID = :EMPLOYEE_ID, UP_CLEANING = coalesce(:UP_CLEANING, 0), CHECK_TIME_IN = :CHECK_TIME_IN,
        CHECK_TIME_OUT = :CHECK_TIME_OUT
     where ID = 1;
end^

/* The description printed on the cheques, and the default logo (a picture; Null clears
   it). */
create procedure GLOBAL_CHEQUE_TEXTS_SET (CHECK_DESCR blob sub_type text, DEFF_LOGO blob sub_type binary)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_CHEQUE_TEXTS_SET');
    update CFG_GLOBAL_OPTIONS set CHECK_DESCR = :CHECK_DESCR, DEFF_LOGO = :DEFF_LOGO where ID = 1;
end^
set term ; ^
commit;
