/* The PPD exchange: the cash registers the PPD server serves (CFG_PPD_DEVICES) with their
   payment-type mapping and the register departments of subdivisions, the journal of the
   document dates already imported per register, the goods a sales report named but the
   database does not know, and the shifts an import opened. The import writes the cheques,
   return bills and money documents of the journals; it runs on the working account, so
   the working role writes these tables like the other journals.

   The import writes its return bills into the warehouse's JOR_BILL_IN. */
create domain ID as bigint;
create domain NUM as varchar(50);
create domain SUM_2 as numeric(18, 4);
commit;

/* The key the PPD server and the workstations encipher their messages with: 16
   characters, each with a code below 256. There is no built-in key: the first exchange
   of the database generates one (GLOBAL_PPD_KEY_ENSURE, 8965), which the PPD server is
   then given. */
alter table CFG_GLOBAL_OPTIONS add PPD_KEY_TEXT varchar(16);
commit;

/* JOR_BILL_IN_GRP, JOR_BILL_IN and JOR_BILL_IN_DT are made with the returns by cheque
   (5700), which book their goods in them. */

/* One cash register. CASS_TYPE and PO_NUM are the model and firmware the device editor
   stores as CASS_TYPE_ID and PO_NUM_ID, the same values under the names the exchange
   reads. */
create table CFG_PPD_DEVICES (
    ID D_ID not null constraint PK_CFG_PPD_DEVICES primary key,
    NAME D_NAME,
    CASS_TYPE_ID integer,
    PO_NUM_ID integer,
    CASS_TYPE computed by (CASS_TYPE_ID),
    PO_NUM computed by (PO_NUM_ID),
    FISCAL_NUMBER varchar(50),
    IS_ACTIVE smallint default 1,
    /* "FIELD", "SVC" or "TEST". */
    CONDITION varchar(10),
    SHOW_SERIAL varchar(50),
    SERIAL_NUMBER varchar(50),
    PREFIX varchar(6),
    CASS_SUBDIVISION_ID D_ID constraint FK_CFG_PPD_DEVICES_SUBDIV references DIC_SUBDIVISION (ID) on update cascade on delete set null,
    PRICE_LIST_GRP_ID D_ID constraint FK_CFG_PPD_DEVICES_PRICE references DIC_PRICE_LIST_GRP (ID) on update cascade on delete set null,
    DEF_CHECK_GRP_ID D_ID constraint FK_CFG_PPD_DEVICES_CHECK references JOR_CHECKS_GRP (ID) on update cascade on delete set null,
    DEF_CASH_GRP_ID D_ID constraint FK_CFG_PPD_DEVICES_CASH references JOR_CASH_GRP (ID) on update cascade on delete set null,
    DEF_BANK_GRP_ID D_ID constraint FK_CFG_PPD_DEVICES_BANK references JOR_BANK_GRP (ID) on update cascade on delete set null,
    DEF_CARD_GRP_ID D_ID constraint FK_CFG_PPD_DEVICES_CARD references JOR_CARD_GRP (ID) on update cascade on delete set null,
    DEF_BONUS_GRP_ID D_ID constraint FK_CFG_PPD_DEVICES_BONUS references JOR_BONUS_GRP (ID) on update cascade on delete set null,
    DEF_BILL_IN_GRP_ID D_ID constraint FK_CFG_PPD_DEVICES_BILL_IN references JOR_BILL_IN_GRP (ID) on update cascade on delete set null,
    DEF_REFUSE_REASON_ID D_ID constraint FK_CFG_PPD_DEVICES_REFUSE references DIC_REFUSE_REASON (ID) on update cascade on delete set null,
    DEF_UNDEF_GOODS_GRP_ID D_ID constraint FK_CFG_PPD_DEVICES_GOODS_GRP references DIC_GOODS_GRP (ID) on update cascade on delete set null,
    DEF_SHIFTS_GRP_ID D_ID constraint FK_CFG_PPD_DEVICES_SHIFTS references JOR_SHIFTS_GRP (ID) on update cascade on delete set null,
    /* 1 while the register is on the green list sent to the server. */
    GREEN_LIST smallint default 0 not null
);
create index IDX_CFG_PPD_DEVICES_SERIAL on CFG_PPD_DEVICES (SERIAL_NUMBER);
create generator GEN_CFG_PPD_DEVICES_ID;
create generator GEN_GREENLIST_ID;

/* A register's payment code and the money journal it books to (0 cash, 1 bank, 2 card,
   3 bonus). */
create table PPD_PAYMENT_TYPES (
    ID D_ID not null constraint PK_PPD_PAYMENT_TYPES primary key,
    PPD_ID D_ID not null constraint FK_PPD_PAYMENT_TYPES_DEVICE references CFG_PPD_DEVICES (ID) on update cascade on delete cascade,
    PAY_NUM varchar(10) not null,
    PAY_TYPE smallint default 0 not null constraint CHK_PPD_PAYMENT_TYPES_TYPE check (PAY_TYPE between 0 and 3)
);
create index IDX_PPD_PAYMENT_TYPES_DEVICE on PPD_PAYMENT_TYPES (PPD_ID);
create generator GEN_PPD_PAYMENT_TYPES_ID;

/* The register department (0-63) of the goods a subdivision sells. */
create table PPD_DEP_SUBDIV (
    ID D_ID not null constraint PK_PPD_DEP_SUBDIV primary key,
    SUBDIVISION_ID D_ID not null constraint FK_PPD_DEP_SUBDIV_SUBDIV references DIC_SUBDIVISION (ID) on update cascade on delete cascade,
    DEPARTAMENT_ID smallint default 0 not null constraint CHK_PPD_DEP_SUBDIV_DEP check (DEPARTAMENT_ID between 0 and 63),
    constraint UNQ_PPD_DEP_SUBDIV unique (SUBDIVISION_ID)
);
create generator GEN_PPD_DEP_SUBDIV_ID;

/* The span of document dates taken from a register in one import: a later document
   inside a stored span is not imported again. */
create table PPD_LOG_CHECKS_DATES (
    ID D_ID not null constraint PK_PPD_LOG_CHECKS_DATES primary key,
    DEVICE_ID D_ID not null constraint FK_PPD_LOG_CHECKS_DATES_DEVICE references CFG_PPD_DEVICES (ID) on update cascade on delete cascade,
    DATE_FROM timestamp not null,
    DATE_TO timestamp not null,
    IMPORT_TIME timestamp default current_timestamp
);
create index IDX_PPD_LOG_CHECKS_DATES on PPD_LOG_CHECKS_DATES (DEVICE_ID, DATE_FROM, DATE_TO);
create generator GEN_PPD_LOG_CHECKS_DATES_ID;

/* What an import could not book: ERROR_TYPE 1 a goods barcode the database does not know. */
create table PPD_LOG_LOAD_DATA (
    ID D_ID not null constraint PK_PPD_LOG_LOAD_DATA primary key,
    DEVICE_ID D_ID,
    ERROR_TYPE smallint not null,
    TEXT varchar(1000),
    DATE_TIME timestamp default current_timestamp
);
create generator GEN_PPD_LOG_LOAD_DATA_ID;

/* The shifts the running import opened; closed and forgotten at its end. One list per
   attachment, so two imports at once keep their own. */
create global temporary table PPD_TMP_SHIFTS (
    SHIFT_ID bigint not null
) on commit delete rows;
commit;

/* Rows the import inserts without an id get one from their table's generator. */
set term ^ ;
create trigger PPD_LOG_CHECKS_DATES_BI for PPD_LOG_CHECKS_DATES active before insert position 0 as
begin
    if (new.ID is null) then select ID from GEN_ID_EX('GEN_PPD_LOG_CHECKS_DATES_ID', 1) into new.ID;
end^
create trigger PPD_LOG_LOAD_DATA_BI for PPD_LOG_LOAD_DATA active before insert position 0 as
begin
    if (new.ID is null) then select ID from GEN_ID_EX('GEN_PPD_LOG_LOAD_DATA_ID', 1) into new.ID;
end^
create trigger JOR_BILL_IN_DT_BI_ID for JOR_BILL_IN_DT active before insert position 0 as
begin
    if (new.ID is null) then select ID from GEN_ID_EX('GEN_JOR_BILL_IN_DT_ID', 1) into new.ID;
end^
create trigger JOR_CHECKS_DT_BI_ID for JOR_CHECKS_DT active before insert position 0 as
begin
    if (new.ID is null) then select ID from GEN_ID_EX('GEN_JOR_CHECKS_DT_ID', 1) into new.ID;
end^
create trigger JOR_CASH_DT_BI_ID for JOR_CASH_DT active before insert position 0 as
begin
    if (new.ID is null) then select ID from GEN_ID_EX('GEN_JOR_CASH_DT_ID', 1) into new.ID;
end^
create trigger JOR_BANK_DT_BI_ID for JOR_BANK_DT active before insert position 0 as
begin
    if (new.ID is null) then select ID from GEN_ID_EX('GEN_JOR_BANK_DT_ID', 1) into new.ID;
end^
create trigger JOR_CARD_DT_BI_ID for JOR_CARD_DT active before insert position 0 as
begin
    if (new.ID is null) then select ID from GEN_ID_EX('GEN_JOR_CARD_DT_ID', 1) into new.ID;
end^
create trigger JOR_BONUS_DT_BI_ID for JOR_BONUS_DT active before insert position 0 as
begin
    if (new.ID is null) then select ID from GEN_ID_EX('GEN_JOR_BONUS_DT_ID', 1) into new.ID;
end^
set term ; ^
commit;
