/* The access-control service's settings as its options window edits them: one row read
   by Z$TOURNIQUET_OPTIONS_S (a row of defaults while none is stored) and written by
   Z$TOURNIQUET_OPTIONS_UI, which inserts the row the first time and updates it after.
   Only administrators store the settings: the working role reads the table and writes it
   through the procedure alone. PASS_PRICE is the service's own and is kept. */
insert into SYS_PROTECTED_TABLES values ('TOURNIQUET_SERVICE_OPTIONS');
commit;

set term ^ ;
create procedure Z$TOURNIQUET_OPTIONS_S
returns (ID bigint, SUBDIVISION_ID bigint, SHIFTS_GRP_ID bigint, SHIFT_EMPLOYEE_STARTER_ID bigint,
    SHIFT_DESCR varchar(250), CHECKS_GRP_ID bigint, MALE_SERVICE_ID bigint, FEMALE_SERVICE_ID bigint,
    TYPE_PRICE_ID bigint, USE_HARD_CONTROL smallint, FREE_CLIENT_GRP_ID bigint, USE_TIMER smallint,
    TOURNIQUET_TYPE smallint, FREE_TIME integer, CARD_PREFIX varchar(100), CARD_POSTFIX varchar(100),
    CASH_GRP_ID bigint, IO_ITEM_ID bigint, INCASATOR_CARD varchar(100), REP_CHECK_ID bigint,
    REP_INCASSATOR_ID bigint)
as
begin
    USE_HARD_CONTROL = 0;
    USE_TIMER = 0;
    TOURNIQUET_TYPE = 0;
    select first 1 ID, SUBDIVISION_ID, SHIFTS_GRP_ID, SHIFT_EMPLOYEE_STARTER_ID, SHIFT_DESCR, CHECKS_GRP_ID,
           MALE_SERVICE_ID, FEMALE_SERVICE_ID, TYPE_PRICE_ID, coalesce(USE_HARD_CONTROL, 0), FREE_CLIENT_GRP_ID,
           coalesce(USE_TIMER, 0), coalesce(TOURNIQUET_TYPE, 0), FREE_TIME, CARD_PREFIX, CARD_POSTFIX, CASH_GRP_ID,
           IO_ITEM_ID, INCASATOR_CARD, REP_CHECK_ID, REP_INCASSATOR_ID
      from TOURNIQUET_SERVICE_OPTIONS order by ID
      into :ID, :SUBDIVISION_ID, :SHIFTS_GRP_ID, :SHIFT_EMPLOYEE_STARTER_ID, :SHIFT_DESCR, :CHECKS_GRP_ID,
           :MALE_SERVICE_ID, :FEMALE_SERVICE_ID, :TYPE_PRICE_ID, :USE_HARD_CONTROL, :FREE_CLIENT_GRP_ID, :USE_TIMER,
           :TOURNIQUET_TYPE, :FREE_TIME, :CARD_PREFIX, :CARD_POSTFIX, :CASH_GRP_ID, :IO_ITEM_ID, :INCASATOR_CARD,
           :REP_CHECK_ID, :REP_INCASSATOR_ID;
    suspend;
end^

create procedure Z$TOURNIQUET_OPTIONS_UI (SUBDIVISION_ID bigint, SHIFTS_GRP_ID bigint,
    SHIFT_EMPLOYEE_STARTER_ID bigint, SHIFT_DESCR varchar(250), CHECKS_GRP_ID bigint, MALE_SERVICE_ID bigint,
    FEMALE_SERVICE_ID bigint, TYPE_PRICE_ID bigint, USE_HARD_CONTROL smallint, FREE_CLIENT_GRP_ID bigint,
    USE_TIMER smallint, TOURNIQUET_TYPE smallint, FREE_TIME integer, CARD_PREFIX varchar(100),
    CARD_POSTFIX varchar(100), CASH_GRP_ID bigint, IO_ITEM_ID bigint, INCASATOR_CARD varchar(100),
    REP_CHECK_ID bigint, REP_INCASSATOR_ID bigint)
as
declare variable ROW_ID bigint;
begin
    execute procedure SYS_DEMAND_ADMIN('Z$TOURNIQUET_OPTIONS_UI');
    if (coalesce(TOURNIQUET_TYPE, 0) not in (0, 1, 2)) then
        exception RAISE$ERROR 'tourniquettypebad';
    select first 1 ID from TOURNIQUET_SERVICE_OPTIONS order by ID into :ROW_ID;
    if (ROW_ID is null) then
    begin
        ROW_ID = gen_id(GEN_TOURNIQUET_OPTIONS_ID, 1);
        insert into TOURNIQUET_SERVICE_OPTIONS (ID) values (:ROW_ID);
    end
    update TOURNIQUET_SERVICE_OPTIONS set SUBDIVISION_ID = :SUBDIVISION_ID, SHIFTS_GRP_ID = :SHIFTS_GRP_ID,
           SHIFT_EMPLOYEE_STARTER_ID = :SHIFT_EMPLOYEE_STARTER_ID, SHIFT_DESCR = :SHIFT_DESCR,
           CHECKS_GRP_ID = :CHECKS_GRP_ID, MALE_SERVICE_ID = :MALE_SERVICE_ID, FEMALE_SERVICE_ID = :FEMALE_SERVICE_ID,
           TYPE_PRICE_ID = :TYPE_PRICE_ID, USE_HARD_CONTROL = coalesce(:USE_HARD_CONTROL, 0),
           FREE_CLIENT_GRP_ID = :FREE_CLIENT_GRP_ID, USE_TIMER = coalesce(:USE_TIMER, 0),
           TOURNIQUET_TYPE = coalesce(:TOURNIQUET_TYPE, 0), FREE_TIME = :FREE_TIME, CARD_PREFIX = :CARD_PREFIX,
           CARD_POSTFIX = :CARD_POSTFIX, CASH_GRP_ID = :CASH_GRP_ID, IO_ITEM_ID = :IO_ITEM_ID,
           INCASATOR_CARD = :INCASATOR_CARD, REP_CHECK_ID = :REP_CHECK_ID, REP_INCASSATOR_ID = :REP_INCASSATOR_ID
     where ID = :ROW_ID;
end^
set term ; ^
commit;

update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'tourniquettypebad', 'Невідомий тип пристрою') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'tourniquettypebad', 'Unknown device type') matching (LNG_ID, MSG_ID);
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'fTOURNIQUET_SERVICE_OPTIONS', 'Налаштування служби турнікетів');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'fTOURNIQUET_SERVICE_OPTIONS', 'Access-control service options');
commit;

/* The window's list of controller devices. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 1,
'select M.ID, M.DEVICE_ADDRESS, M.DEVICE_LOCATION_ID, decode(M.DEVICE_LOCATION_ID, 0, ''enter'', 1, ''exit'', 2, ''billacceptor'') as LOCATION_NAME, M.TOURNIQUET_NUM, M.SUBDIV_ID, S.NAME as SUBDIV_NAME, M.PRINTER_NAME, M.IDLE_PAYMENT from TOURNIQUET_MITEC_OPTIONS M left join DIC_SUBDIVISION S on S.ID = M.SUBDIV_ID order by M.DEVICE_ADDRESS, M.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 2,
'insert into TOURNIQUET_MITEC_OPTIONS (ID, DEVICE_ADDRESS, DEVICE_LOCATION_ID, TOURNIQUET_NUM, SUBDIV_ID, PRINTER_NAME, IDLE_PAYMENT) values (:ID, :DEVICE_ADDRESS, coalesce(:DEVICE_LOCATION_ID, 0), :TOURNIQUET_NUM, :SUBDIV_ID, :PRINTER_NAME, :IDLE_PAYMENT)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 3,
'update TOURNIQUET_MITEC_OPTIONS set DEVICE_ADDRESS = :DEVICE_ADDRESS, DEVICE_LOCATION_ID = coalesce(:DEVICE_LOCATION_ID, 0), TOURNIQUET_NUM = :TOURNIQUET_NUM, SUBDIV_ID = :SUBDIV_ID, PRINTER_NAME = :PRINTER_NAME, IDLE_PAYMENT = :IDLE_PAYMENT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 4,
'delete from TOURNIQUET_MITEC_OPTIONS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 5,
'select M.ID, M.DEVICE_ADDRESS, M.DEVICE_LOCATION_ID, decode(M.DEVICE_LOCATION_ID, 0, ''enter'', 1, ''exit'', 2, ''billacceptor'') as LOCATION_NAME, M.TOURNIQUET_NUM, M.SUBDIV_ID, S.NAME as SUBDIV_NAME, M.PRINTER_NAME, M.IDLE_PAYMENT from TOURNIQUET_MITEC_OPTIONS M left join DIC_SUBDIVISION S on S.ID = M.SUBDIV_ID where M.ID = :ID');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'ID', 'ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'ID', 'ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'DEVICE_ADDRESS', 'Адреса', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'DEVICE_ADDRESS', 'Device address', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'DEVICE_LOCATION_ID', 'DEVICE_LOCATION_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'DEVICE_LOCATION_ID', 'DEVICE_LOCATION_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'LOCATION_NAME', 'Розташування', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'LOCATION_NAME', 'Device location', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'TOURNIQUET_NUM', 'Номер', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'TOURNIQUET_NUM', 'Device num', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'SUBDIV_ID', 'SUBDIV_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'SUBDIV_ID', 'SUBDIV_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'SUBDIV_NAME', 'Підрозділ', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'SUBDIV_NAME', 'Subdivision', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'PRINTER_NAME', 'Принтер', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'PRINTER_NAME', 'Printer name', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'IDLE_PAYMENT', 'Тайм-аут оплати', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fTOURNIQUET_SERVICE_OPTIONS', 'frMitecDevices', 'IDLE_PAYMENT', 'Pay timeout', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;

/* The administrators' demo menu mode shows the window. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acTourniquetService', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acTourniquetService');
commit;
