/* Responsibility centres are the business's organisations: the price-list groups, the
   money documents and the payment window's sums per centre name rows of DIC_ORG. The
   organisations catalogue adds its own objects to these tables. A client may buy on
   credit up to CREDIT_LIMIT beyond what he has paid in. */
create table DIC_ORG_GRP (
    ID D_ID not null constraint PK_DIC_ORG_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_ORG_GRP_PARENT references DIC_ORG_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_ORG_GRP_ID;

create table DIC_ORG (
    ID D_ID not null constraint PK_DIC_ORG primary key,
    GRP_ID D_ID constraint FK_DIC_ORG_GRP references DIC_ORG_GRP (ID) on update cascade,
    NAME D_NAME not null,
    FULL_NAME varchar(500),
    /* The registration code. */
    EDRPOU varchar(20),
    DESCR varchar(1000),
    IS_TAX_PAYER smallint default 0,
    BANK_MFO varchar(20),
    BANK_NAME varchar(250),
    BANK_ACC varchar(50),
    AF1_ID D_ID,
    AF2_ID D_ID,
    ADDRESS_ID D_ID,
    BIRTHDAY date,
    GRACE_PERIOD integer,
    WWW varchar(250),
    EMAIL varchar(250),
    I_I_NUMBER varchar(20),
    CERTIFICATE_NUMBER_VAT varchar(50),
    TYPE_PRICE_ID D_ID,
    IS_OTHER_SPD_HID smallint default 0
);
create generator GEN_DIC_ORG_ID;
commit;

insert into DIC_ORG_GRP (ID, PARENT_ID, NAME) values (0, null, 'Організації');
commit;

alter table DIC_CLIENT add CREDIT_LIMIT D_MONEY default 0;
commit;

/* The largest number the fronts' numeric pad accepts; 0 or Null sets no limit. */
alter table CFG_GLOBAL_OPTIONS add MAX_PAY_SUM D_MONEY default 0;
commit;
update CFG_GLOBAL_OPTIONS set MAX_PAY_SUM = 0;
commit;
