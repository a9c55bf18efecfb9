/* Cheques of the fronts: headers JOR_CHECKS in folders JOR_CHECKS_GRP, lines
   JOR_CHECKS_DT, the rounding of a cheque booked on one line per centre and the excise
   stamps scanned for a line. Money in ten-thousandths (D_MONEY). */
create table JOR_CHECKS_GRP (
    ID D_ID not null constraint PK_JOR_CHECKS_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_CHECKS_GRP_PARENT references JOR_CHECKS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_CHECKS_GRP_ID;

create table JOR_CHECKS (
    ID D_ID not null constraint PK_JOR_CHECKS primary key,
    GRP_ID D_ID constraint FK_JOR_CHECKS_GRP references JOR_CHECKS_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    /* 0 open, 1 closed (paid). */
    DOC_STATE smallint default 0 not null,
    SHIFTS_ID D_ID,
    EMPLOYEE_ID D_ID constraint FK_JOR_CHECKS_EMPLOYEE references DIC_EMPLOYEE (ID) on update cascade,
    SUBDIVISION_ID D_ID,
    CLIENT_ID D_ID constraint FK_JOR_CHECKS_CLIENT references DIC_CLIENT (ID) on update cascade,
    TABLE_ID D_ID,
    CALL_CENTER_DOC_ID D_ID,
    DESCR varchar(1000),
    PERS_CNT integer default 1,
    PREPRINT_CNT integer default 0 not null,
    PREPRINT_TIME timestamp,
    PRINT_CNT integer default 0 not null,
    PRINT_TIME timestamp,
    /* Money received and change given at payment. */
    CASH_SUM D_MONEY,
    CHANGE_SUM D_MONEY,
    /* Connection id of the workstation that pays or pre-prints the cheque; 0 free. A
       connection id, not a record id: it is not renumbered. */
    IS_BUSY_HID bigint default 0,
    IS_BLOCK smallint default 0,
    IS_PRELIMINARY smallint default 0,
    IS_WROFF_ONLINE smallint default 0
);
/* The journals list cheques in the order of this index (date and time, then id): the
   server reads a period's first rows along it instead of sorting the whole period. */
create index IDX_JOR_CHECKS_DATE on JOR_CHECKS (DATE_TIME, ID);
create index IDX_JOR_CHECKS_NUM on JOR_CHECKS (NUM);
create generator GEN_JOR_CHECKS_ID;

create table JOR_CHECKS_DT (
    ID D_ID not null constraint PK_JOR_CHECKS_DT primary key,
    HD_ID D_ID not null
        constraint FK_JOR_CHECKS_DT_HD references JOR_CHECKS (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_CHECKS_DT_GOODS references DIC_GOODS (ID) on update cascade,
    CNT D_QTY default 1,
    /* Price after and before the price rules; sums after and before the discount. */
    PRICE D_MONEY,
    ORIG_PRICE D_MONEY,
    SUM_ D_MONEY,
    ORIG_SUM D_MONEY,
    DISCOUNT_SUM D_MONEY default 0,
    /* Price and sum in the settlement currency (global option USE_CURRENCY_RATE). */
    PRICE_IN_RATE D_MONEY,
    SUM_IN_RATE D_MONEY,
    PRICE_GROUP_ID D_ID constraint FK_JOR_CHECKS_DT_PRICE_GRP references DIC_PRICE_LIST_GRP (ID) on update cascade,
    PRICE_LIST_ID D_ID,
    /* The price-list entry of the line (its group marks fiscal goods). */
    FISCAL_CODE D_ID,
    /* Tax group under which the line was registered on its fiscal device. */
    FISCAL_GROUP integer,
    SUBDIVISION_ID D_ID,
    PRINT_SUBDIVISION_ID D_ID,
    /* Set to 1 around a change of a registered line, so the database's own rules let it. */
    CAN_EDIT smallint default 0,
    /* 1 once the line is registered on a fiscal device. */
    IS_NONAME smallint default 0 not null,
    ADD_TIME timestamp default current_timestamp,
    ADD_EMP_ID D_ID,
    ORDER_TIME timestamp,
    REFUSE_TIME timestamp,
    REFUSE_REASON_ID D_ID,
    DESCR varchar(1000),
    B_TB_ID D_ID,
    B_ROUND_TO integer,
    ONLY_INFO_ID D_ID,
    EMPLOYEE_SEEN_PREPARED integer default 0,
    /* Source of a line made outside the fronts (1, 2: cash-register imports). */
    IS_UPOS smallint default 0
);
create index IDX_JOR_CHECKS_DT_HD on JOR_CHECKS_DT (HD_ID);
create generator GEN_JOR_CHECKS_DT_ID;

/* The cheque's sum of lines that were not refused. */
alter table JOR_CHECKS add DOC_SUM computed by (
    (select coalesce(sum(D.SUM_), 0) from JOR_CHECKS_DT D where D.HD_ID = JOR_CHECKS.ID and D.REFUSE_TIME is null));

/* Rounding of a cheque: positive ROUND_SUM lowers the sum, negative raises it. */
create table JOR_CHECKS_DT_ROUND (
    ID D_ID not null constraint PK_JOR_CHECKS_DT_ROUND primary key,
    CHECK_ID D_ID not null
        constraint FK_JOR_CHECKS_DT_ROUND_HD references JOR_CHECKS (ID) on update cascade on delete cascade,
    CHECK_DT_ID D_ID not null
        constraint FK_JOR_CHECKS_DT_ROUND_DT references JOR_CHECKS_DT (ID) on update cascade on delete cascade,
    ROUND_SUM D_MONEY default 0 not null
);
create generator GEN_JOR_CHECKS_DT_ROUND_ID;

/* Excise stamps of a line: one scanned stamp per unit sold. */
create table JOR_CHECKS_DT_EXCISES (
    ID D_ID not null constraint PK_JOR_CHECKS_DT_EXCISES primary key,
    CHECK_DT_ID D_ID not null
        constraint FK_JOR_CHECKS_DT_EXCISES_DT references JOR_CHECKS_DT (ID) on update cascade on delete cascade,
    EXCISE_BARCODE varchar(50) not null
);
create index IDX_JOR_CHECKS_DT_EXCISES_DT on JOR_CHECKS_DT_EXCISES (CHECK_DT_ID);
create generator GEN_JOR_CHECKS_DT_EXCISES_ID;
commit;
