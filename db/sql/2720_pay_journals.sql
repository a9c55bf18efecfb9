/* The money journals: one header (money document) with lines per channel: cash, card,
   bank transfer, bonus and gift certificates, each in folders <table>_GRP. A line says
   which document the money pays: DOC_TYPE 0 restaurant or shop cheque (DOC_ID), 1 hotel
   cheque (HT_CHECK_ID), 2 incoming bill (BILL_IN_ID), 3 fitness cheque (FT_CHECK_ID),
   4 outgoing bill (BILL_OUT_ID), 5 payroll (PAYROLL_ID), 6 SLA contract (SLA_ID),
   7 completion certificate (COMPL_CERT_ID), 8 invoice (INVOICE_ID). Pay documents of a
   cheque are made open (DOC_STATE 0) by the payment and posted (1) when the cheque's
   receipt is registered. Money in ten-thousandths. */

/* cash */
create table JOR_CASH_GRP (
    ID D_ID not null constraint PK_JOR_CASH_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_CASH_GRP_PARENT references JOR_CASH_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_CASH_GRP_ID;

create table JOR_CASH (
    ID D_ID not null constraint PK_JOR_CASH primary key,
    GRP_ID D_ID constraint FK_JOR_CASH_GRP references JOR_CASH_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    /* 0 money in, 1 money out. */
    DOC_TYPE_ID smallint default 0,
    /* Kind of the paying document (5: made by the payroll). */
    DOC_TYPE smallint default 0,
    SUBDIVISION_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    /* 0 organisation, 1 employee, 2 client. */
    CONTRAGENT_TYPE_ID smallint default 0,
    CONTRAGENT_ID D_ID,
    EMPLOYEE_ID D_ID,
    EMPL_ID computed by (EMPLOYEE_ID),
    CLIENT_ID D_ID,
    SHIFTS_ID D_ID,
    DOC_SUM D_MONEY default 0,
    IO_ITEM_ID D_ID,
    AF1_ID D_ID,
    /* 1: a document of the front cash; the journal neither edits nor deletes it. */
    CAN_DELETE_HID smallint default 0,
    PROCEDURE_ID integer,
    DESCR varchar(4000)
);
create index IDX_JOR_CASH_DATE on JOR_CASH (DATE_TIME);
create generator GEN_JOR_CASH_ID;

create table JOR_CASH_DT (
    ID D_ID not null constraint PK_JOR_CASH_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_CASH_DT_HD references JOR_CASH (ID) on update cascade on delete cascade,
    DOC_TYPE smallint default 0 not null,
    DOC_ID D_ID,
    HT_CHECK_ID D_ID,
    FT_CHECK_ID D_ID,
    BILL_IN_ID D_ID,
    BILL_OUT_ID D_ID,
    PAYROLL_ID D_ID,
    SLA_ID D_ID,
    COMPL_CERT_ID D_ID,
    INVOICE_ID D_ID,
    SUM_ROW D_MONEY default 0 not null,
    IO_ITEM_ID D_ID,
    /* 1: an advance paid for a table reservation. */
    RESERVATION smallint default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_CASH_DT_HD on JOR_CASH_DT (HD_ID);
create index IDX_JOR_CASH_DT_DOC on JOR_CASH_DT (DOC_TYPE, DOC_ID);
create generator GEN_JOR_CASH_DT_ID;

/* card */
create table JOR_CARD_GRP (
    ID D_ID not null constraint PK_JOR_CARD_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_CARD_GRP_PARENT references JOR_CARD_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_CARD_GRP_ID;

create table JOR_CARD (
    ID D_ID not null constraint PK_JOR_CARD primary key,
    GRP_ID D_ID constraint FK_JOR_CARD_GRP references JOR_CARD_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    /* 0 money in, 1 money out. */
    DOC_TYPE_ID smallint default 0,
    /* Kind of the paying document (5: made by the payroll). */
    DOC_TYPE smallint default 0,
    SUBDIVISION_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    /* 0 organisation, 1 employee, 2 client. */
    CONTRAGENT_TYPE_ID smallint default 0,
    CONTRAGENT_ID D_ID,
    EMPLOYEE_ID D_ID,
    EMPL_ID computed by (EMPLOYEE_ID),
    CLIENT_ID D_ID,
    SHIFTS_ID D_ID,
    DOC_SUM D_MONEY default 0,
    IO_ITEM_ID D_ID,
    AF1_ID D_ID,
    PROCEDURE_ID integer,
    DESCR varchar(4000)
);
create index IDX_JOR_CARD_DATE on JOR_CARD (DATE_TIME);
create generator GEN_JOR_CARD_ID;

create table JOR_CARD_DT (
    ID D_ID not null constraint PK_JOR_CARD_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_CARD_DT_HD references JOR_CARD (ID) on update cascade on delete cascade,
    DOC_TYPE smallint default 0 not null,
    DOC_ID D_ID,
    HT_CHECK_ID D_ID,
    FT_CHECK_ID D_ID,
    BILL_IN_ID D_ID,
    BILL_OUT_ID D_ID,
    PAYROLL_ID D_ID,
    SLA_ID D_ID,
    COMPL_CERT_ID D_ID,
    INVOICE_ID D_ID,
    SUM_ROW D_MONEY default 0 not null,
    IO_ITEM_ID D_ID,
    /* 1: an advance paid for a table reservation. */
    RESERVATION smallint default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_CARD_DT_HD on JOR_CARD_DT (HD_ID);
create index IDX_JOR_CARD_DT_DOC on JOR_CARD_DT (DOC_TYPE, DOC_ID);
create generator GEN_JOR_CARD_DT_ID;

/* bank transfer */
create table JOR_BANK_GRP (
    ID D_ID not null constraint PK_JOR_BANK_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_BANK_GRP_PARENT references JOR_BANK_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_BANK_GRP_ID;

create table JOR_BANK (
    ID D_ID not null constraint PK_JOR_BANK primary key,
    GRP_ID D_ID constraint FK_JOR_BANK_GRP references JOR_BANK_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    /* 0 money in, 1 money out. */
    DOC_TYPE_ID smallint default 0,
    /* Kind of the paying document (5: made by the payroll). */
    DOC_TYPE smallint default 0,
    SUBDIVISION_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    /* 0 organisation, 1 employee, 2 client. */
    CONTRAGENT_TYPE_ID smallint default 0,
    CONTRAGENT_ID D_ID,
    EMPLOYEE_ID D_ID,
    EMPL_ID computed by (EMPLOYEE_ID),
    CLIENT_ID D_ID,
    SHIFTS_ID D_ID,
    DOC_SUM D_MONEY default 0,
    IO_ITEM_ID D_ID,
    AF1_ID D_ID,
    ORG_ACC_ID D_ID,
    CONTRAGENT_ACC_ID D_ID,
    DESCR varchar(4000)
);
create index IDX_JOR_BANK_DATE on JOR_BANK (DATE_TIME);
create generator GEN_JOR_BANK_ID;

create table JOR_BANK_DT (
    ID D_ID not null constraint PK_JOR_BANK_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_BANK_DT_HD references JOR_BANK (ID) on update cascade on delete cascade,
    DOC_TYPE smallint default 0 not null,
    DOC_ID D_ID,
    HT_CHECK_ID D_ID,
    FT_CHECK_ID D_ID,
    BILL_IN_ID D_ID,
    BILL_OUT_ID D_ID,
    PAYROLL_ID D_ID,
    SLA_ID D_ID,
    COMPL_CERT_ID D_ID,
    INVOICE_ID D_ID,
    SUM_ROW D_MONEY default 0 not null,
    IO_ITEM_ID D_ID,
    /* 1: an advance paid for a table reservation. */
    RESERVATION smallint default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_BANK_DT_HD on JOR_BANK_DT (HD_ID);
create index IDX_JOR_BANK_DT_DOC on JOR_BANK_DT (DOC_TYPE, DOC_ID);
create generator GEN_JOR_BANK_DT_ID;

/* bonus */
create table JOR_BONUS_GRP (
    ID D_ID not null constraint PK_JOR_BONUS_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_BONUS_GRP_PARENT references JOR_BONUS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_BONUS_GRP_ID;

create table JOR_BONUS (
    ID D_ID not null constraint PK_JOR_BONUS primary key,
    GRP_ID D_ID constraint FK_JOR_BONUS_GRP references JOR_BONUS_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    /* 0 money in, 1 money out. */
    DOC_TYPE_ID smallint default 0,
    /* Kind of the paying document (5: made by the payroll). */
    DOC_TYPE smallint default 0,
    SUBDIVISION_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    /* 0 organisation, 1 employee, 2 client. */
    CONTRAGENT_TYPE_ID smallint default 0,
    CONTRAGENT_ID D_ID,
    EMPLOYEE_ID D_ID,
    EMPL_ID computed by (EMPLOYEE_ID),
    CLIENT_ID D_ID,
    SHIFTS_ID D_ID,
    DOC_SUM D_MONEY default 0,
    IO_ITEM_ID D_ID,
    AF1_ID D_ID,
    DESCR varchar(4000)
);
create index IDX_JOR_BONUS_DATE on JOR_BONUS (DATE_TIME);
create generator GEN_JOR_BONUS_ID;

create table JOR_BONUS_DT (
    ID D_ID not null constraint PK_JOR_BONUS_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_BONUS_DT_HD references JOR_BONUS (ID) on update cascade on delete cascade,
    DOC_TYPE smallint default 0 not null,
    DOC_ID D_ID,
    HT_CHECK_ID D_ID,
    FT_CHECK_ID D_ID,
    BILL_IN_ID D_ID,
    BILL_OUT_ID D_ID,
    PAYROLL_ID D_ID,
    SLA_ID D_ID,
    COMPL_CERT_ID D_ID,
    INVOICE_ID D_ID,
    SUM_ROW D_MONEY default 0 not null,
    IO_ITEM_ID D_ID,
    /* 1: an advance paid for a table reservation. */
    RESERVATION smallint default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_BONUS_DT_HD on JOR_BONUS_DT (HD_ID);
create index IDX_JOR_BONUS_DT_DOC on JOR_BONUS_DT (DOC_TYPE, DOC_ID);
create generator GEN_JOR_BONUS_DT_ID;

/* gift certificate */
create table JOR_CERTIFICATES_GRP (
    ID D_ID not null constraint PK_JOR_CERTIFICATES_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_CERTIFICATES_GRP_PARENT references JOR_CERTIFICATES_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_CERTIFICATES_GRP_ID;

create table JOR_CERTIFICATES (
    ID D_ID not null constraint PK_JOR_CERTIFICATES primary key,
    GRP_ID D_ID constraint FK_JOR_CERTIFICATES_GRP references JOR_CERTIFICATES_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    /* 0 money in, 1 money out. */
    DOC_TYPE_ID smallint default 0,
    /* Kind of the paying document (5: made by the payroll). */
    DOC_TYPE smallint default 0,
    SUBDIVISION_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    /* 0 organisation, 1 employee, 2 client. */
    CONTRAGENT_TYPE_ID smallint default 0,
    CONTRAGENT_ID D_ID,
    EMPLOYEE_ID D_ID,
    EMPL_ID computed by (EMPLOYEE_ID),
    CLIENT_ID D_ID,
    SHIFTS_ID D_ID,
    DOC_SUM D_MONEY default 0,
    IO_ITEM_ID D_ID,
    AF1_ID D_ID,
    DESCR varchar(4000)
);
create index IDX_JOR_CERTIFICATES_DATE on JOR_CERTIFICATES (DATE_TIME);
create generator GEN_JOR_CERTIFICATES_ID;

create table JOR_CERTIFICATES_DT (
    ID D_ID not null constraint PK_JOR_CERTIFICATES_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_CERTIFICATES_DT_HD references JOR_CERTIFICATES (ID) on update cascade on delete cascade,
    DOC_TYPE smallint default 0 not null,
    DOC_ID D_ID,
    HT_CHECK_ID D_ID,
    FT_CHECK_ID D_ID,
    BILL_IN_ID D_ID,
    BILL_OUT_ID D_ID,
    PAYROLL_ID D_ID,
    SLA_ID D_ID,
    COMPL_CERT_ID D_ID,
    INVOICE_ID D_ID,
    CERTIFICATE_ID D_ID,
    /* The restaurant cheque a certificate line pays. */
    REST_CHECK_ID D_ID,
    SUM_ROW D_MONEY default 0 not null,
    IO_ITEM_ID D_ID,
    /* 1: an advance paid for a table reservation. */
    RESERVATION smallint default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_CERTIFICATES_DT_HD on JOR_CERTIFICATES_DT (HD_ID);
create index IDX_JOR_CERTIFICATES_DT_DOC on JOR_CERTIFICATES_DT (DOC_TYPE, DOC_ID);
create generator GEN_JOR_CERTIFICATES_DT_ID;

commit;
