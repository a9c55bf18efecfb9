/* Fiscal devices: the device rows, their links to workstations and responsibility
   centres, and the article numbers the database hands out per device.

   The device editor writes FISCAL_TYPE_ID and UNIVERSAL_FISCAL_TYPE_ID; the dispatcher
   and every driver read FISCAL_TYPE and UNIVERSAL_FISCAL_TYPE. One stored value each, so
   the two can never disagree. */
create table CFG_FISCALS (
    ID D_ID not null constraint PK_CFG_FISCALS primary key,
    NAME D_NAME,
    FISCAL_TYPE_ID integer,
    FISCAL_TYPE computed by (FISCAL_TYPE_ID),
    /* Kind of the separate fiscal service (type 99). */
    FISCAL_SUBTYPE integer,
    COM_NUM integer,
    /* Baud rate handed with COM_NUM; for a Mini500 the cash register number. */
    BR integer,
    /* The editor's baud choice (a speed or a list index, by device page). */
    BR_ID integer,
    IP varchar(100),
    PORT integer,
    LOGIN varchar(100),
    PASS varchar(100),
    /* 0 serial port, 1 TCP/IP. */
    USE_TCP integer default 0,
    HEADER varchar(1000),
    FOOTER varchar(1000),
    /* Pay-form numbers of the device for credit, bank and certificate payments. */
    CREDIT_ID integer,
    KFP_BANK_PAY_ID integer,
    CERT_PAY_ID integer,
    UNIVERSAL_FISCAL_TYPE_ID integer,
    UNIVERSAL_FISCAL_TYPE computed by (UNIVERSAL_FISCAL_TYPE_ID),
    SERVICE_HOST varchar(250),
    SERVICE_PORT integer,
    INDICATOR varchar(100),
    TIME_RANGE integer,
    /* The editor's check box: "True" or "False". */
    CALC_REST varchar(5),
    /* Passwords of the X, Z and article reports and of the periodic reports; settings of
       the device, never written to a log. */
    REPORT_PASS varchar(50) default '29584',
    PERIODIC_REPORT_PASS varchar(50) default '90427'
);
create generator GEN_CFG_FISCALS_ID;

/* Fiscal devices of a workstation (the fiscal model with several devices). */
create table CFG_FISCALS_WORKSTATIONS (
    ID D_ID not null constraint PK_CFG_FISCALS_WORKSTATIONS primary key,
    WS_ID D_ID not null
        constraint FK_CFG_FISCALS_WS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    FISCAL_DEVICE_ID D_ID
        constraint FK_CFG_FISCALS_WS_DEVICE references CFG_FISCALS (ID) on update cascade on delete cascade
);
create generator GEN_CFG_FISCALS_WORKSTATIONS_ID;

/* Per workstation and responsibility centre: the fiscal device that prints the centre's
   lines there, the merchant of the bank terminal, and the shift link of the device. */
create table CFG_WS_CENTER_RESP_MERCHANTS (
    ID D_ID not null constraint PK_CFG_WS_CENTER_RESP_MERCHANTS primary key,
    WS_ID D_ID not null
        constraint FK_CFG_WS_CR_MERCH_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    CENTER_RESP_ID D_ID,
    MERCHANT_ID integer,
    IS_USE_BANK_TERMINAL smallint default 0,
    /* 1: the row serves fitness cheques. */
    FITNESS smallint default 0,
    FP_DEVICE_ID D_ID
        constraint FK_CFG_WS_CR_MERCH_DEVICE references CFG_FISCALS (ID) on update cascade on delete set null,
    /* 1: the device prints the hotel cheques of the workstation. */
    IS_ACCOMMODATION smallint default 0,
    FP_SUBDIV_AUTOSHIFT_ID D_ID,
    IS_FP_HARD_AUTOSHIFT smallint default 0
);
create index IDX_CFG_WS_CR_MERCH_WS on CFG_WS_CENTER_RESP_MERCHANTS (WS_ID, CENTER_RESP_ID);
create generator GEN_CFG_WS_CR_RESP_MERCH;

/* Article numbers under which a device knows goods at a price and tax group. They start
   afresh after every day close of the device. */
create table FISCAL_GOODS (
    ID D_ID not null constraint PK_FISCAL_GOODS primary key,
    DEVICE_ID D_ID not null
        constraint FK_FISCAL_GOODS_DEVICE references CFG_FISCALS (ID) on update cascade on delete cascade,
    FISCAL_CODE integer not null,
    GOOD_NAME varchar(250) not null,
    FISCAL_GROUP integer not null,
    PRICE D_MONEY not null,
    constraint UNQ_FISCAL_GOODS_CODE unique (DEVICE_ID, FISCAL_CODE)
);
create index IDX_FISCAL_GOODS_ARTICLE on FISCAL_GOODS (DEVICE_ID, FISCAL_GROUP, PRICE);
create generator GEN_FISCAL_GOODS_ID;
commit;

/* The device editor keeps a row's speed choice in BR_ID (a baud rate, or a speed code on
   the pages whose drivers take one); the drivers open their ports at BR. A new choice is
   carried into BR, except on a Mini500, whose BR is its cash register number. */
set term ^ ;
create trigger CFG_FISCALS_BIU for CFG_FISCALS
active before insert or update position 0
as
begin
    if (new.BR_ID is not null and coalesce(new.FISCAL_TYPE_ID, 0) <> 6 and
        (inserting or new.BR_ID is distinct from old.BR_ID or
         new.FISCAL_TYPE_ID is distinct from old.FISCAL_TYPE_ID)) then
        new.BR = new.BR_ID;
end^
set term ; ^
commit;
