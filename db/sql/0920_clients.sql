/* The least of the client catalogue that a client made at the front or the hotel needs;
   the client catalogue adds its other columns and objects. */
create table DIC_CLIENT (
    ID bigint not null constraint PK_DIC_CLIENT primary key,
    CODE_NAME varchar(250),
    SURNAME varchar(100),
    NAME varchar(100),
    SEC_NAME varchar(100),
    ADDRESS_ID bigint,
    DOCUMENT varchar(100),
    SERIA varchar(20),
    NUM_DOC varchar(40),
    SEX smallint
);
create generator GEN_DIC_CLIENT_ID;
commit;

/* Card-payment data of paid cheques as the bank terminal returned it. */
create table JOR_CHECKS_BANK_TERMINAL (
    ID bigint not null constraint PK_JOR_CHECKS_BANK_TERMINAL primary key,
    CHECK_ID bigint,
    FT_CHECK_ID bigint,
    CENTER_RESPONSIBLE_ID bigint,
    RRN varchar(50),
    ISSUERNAME varchar(100),
    BANKAQUIRER varchar(100),
    TERMINALID varchar(50),
    PAN varchar(50),
    ACODE varchar(50),
    COMMISSION numeric(18, 4)
);
create index IDX_JOR_CHK_BANK_TERM_CHECK on JOR_CHECKS_BANK_TERMINAL (CHECK_ID);
create index IDX_JOR_CHK_BANK_TERM_FT on JOR_CHECKS_BANK_TERMINAL (FT_CHECK_ID);
create generator GEN_JOR_CHECKS_BANK_TERMINAL_ID;
commit;
