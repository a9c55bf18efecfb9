/* Invoices issued to an organisation for goods and services, and the contracts with an
   organisation for a period from which invoices are made. A line carries a base price
   and the price charged with their sums; the difference of the sums is the discount. The
   headers carry the sums of their lines, which triggers keep. A posted document's lines
   do not change. */
create table JOR_INVOICES_GRP (
    ID D_ID not null constraint PK_JOR_INVOICES_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_INVOICES_GRP_PARENT references JOR_INVOICES_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_INVOICES_GRP_ID;
create table JOR_INVOICES (
    ID D_ID not null constraint PK_JOR_INVOICES primary key,
    GRP_ID D_ID constraint FK_JOR_INVOICES_GRP references JOR_INVOICES_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DOC_STATE smallint default 0 not null,
    SUBDIVISION_ID D_ID,
    /* The buyer, and the one of its related organisations that pays. */
    ORG_ID D_ID constraint FK_JOR_INVOICES_ORG references DIC_ORG (ID) on update cascade,
    PAYER_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    EMPLOYEE_ID D_ID,
    SUPPLIER_ID D_ID,
    SUM_BASE D_MONEY default 0,
    SUM_OUT D_MONEY default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_INVOICES_DATE on JOR_INVOICES (DATE_TIME);
create generator GEN_JOR_INVOICES_ID;
create table JOR_INVOICES_DT (
    ID D_ID not null constraint PK_JOR_INVOICES_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_INVOICES_DT_HD references JOR_INVOICES (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_INVOICES_DT_GOODS references DIC_GOODS (ID) on update cascade,
    CNT D_QTY default 0,
    PRICE_BASE numeric(18, 6) default 0,
    PRICE numeric(18, 6) default 0,
    SUM_BASE D_MONEY default 0,
    SUM_OUT D_MONEY default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_INVOICES_DT_HD on JOR_INVOICES_DT (HD_ID);
create generator GEN_JOR_INVOICES_DT_ID;

create table JOR_CONTRACTS_GRP (
    ID D_ID not null constraint PK_JOR_CONTRACTS_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_CONTRACTS_GRP_PARENT references JOR_CONTRACTS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_CONTRACTS_GRP_ID;
create table JOR_CONTRACTS (
    ID D_ID not null constraint PK_JOR_CONTRACTS primary key,
    GRP_ID D_ID constraint FK_JOR_CONTRACTS_GRP references JOR_CONTRACTS_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME date default current_date,
    DOC_STATE smallint default 0 not null,
    SUBDIVISION_ID D_ID,
    CENTER_RESPONCIBLE_ID D_ID,
    EMPLOYEE_ID D_ID,
    ORG_ID D_ID constraint FK_JOR_CONTRACTS_ORG references DIC_ORG (ID) on update cascade,
    PAYER_ID D_ID,
    DATE_FROM date,
    DATE_TO date,
    SUM_BASE D_MONEY default 0,
    SUM_OUT D_MONEY default 0,
    DESCR varchar(1000)
);
create generator GEN_JOR_CONTRACTS_ID;
create table JOR_CONTRACTS_DT (
    ID D_ID not null constraint PK_JOR_CONTRACTS_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_CONTRACTS_DT_HD references JOR_CONTRACTS (ID) on update cascade on delete cascade,
    GOODS_ID D_ID constraint FK_JOR_CONTRACTS_DT_GOODS references DIC_GOODS (ID) on update cascade,
    CNT D_QTY default 0,
    PRICE_BASE numeric(18, 6) default 0,
    PRICE numeric(18, 6) default 0,
    SUM_BASE D_MONEY default 0,
    SUM_OUT D_MONEY default 0,
    DESCR varchar(1000)
);
create index IDX_JOR_CONTRACTS_DT_HD on JOR_CONTRACTS_DT (HD_ID);
create generator GEN_JOR_CONTRACTS_DT_ID;
commit;

update or insert into JOR_INVOICES_GRP (ID, PARENT_ID, NAME) values (0, null, 'Рахунки') matching (ID);
update or insert into JOR_CONTRACTS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Договори') matching (ID);
commit;

set term ^ ;

/* x to the cent, a half cent to the even cent. */
create or alter function ROUND_HALF_EVEN_2 (X numeric(18, 8)) returns numeric(18, 4)
as
declare variable C numeric(18, 8);
declare variable F bigint;
begin
    C = X * 100;
    F = floor(C);
    if (C - F > 0.5 or (C - F = 0.5 and mod(F, 2) <> 0)) then
        F = F + 1;
    return F / 100.0000;
end^

create or alter trigger JOR_INVOICES_BI for JOR_INVOICES active before insert position 0 as
begin
    new.DOC_STATE = coalesce(new.DOC_STATE, 0);
    new.SUM_BASE = 0;
    new.SUM_OUT = 0;
end^

create or alter trigger JOR_INVOICES_DT_BIUD for JOR_INVOICES_DT active before insert or update or delete position 0 as
begin
    if (exists(select 1 from JOR_INVOICES where ID = iif(deleting, old.HD_ID, new.HD_ID) and DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
end^

create or alter trigger JOR_INVOICES_DT_AIUD for JOR_INVOICES_DT active after insert or update or delete position 0 as
declare variable H bigint;
begin
    H = iif(deleting, old.HD_ID, new.HD_ID);
    update JOR_INVOICES I set
        SUM_BASE = (select coalesce(sum(D.SUM_BASE), 0) from JOR_INVOICES_DT D where D.HD_ID = I.ID),
        SUM_OUT = (select coalesce(sum(D.SUM_OUT), 0) from JOR_INVOICES_DT D where D.HD_ID = I.ID)
     where I.ID = :H;
end^

create or alter trigger JOR_CONTRACTS_DT_BIUD for JOR_CONTRACTS_DT active before insert or update or delete position 0 as
begin
    if (exists(select 1 from JOR_CONTRACTS where ID = iif(deleting, old.HD_ID, new.HD_ID) and DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
    /* The line's sums follow its count and prices, to the cent, halves to the even cent. */
    if (not deleting) then
    begin
        new.SUM_BASE = ROUND_HALF_EVEN_2(coalesce(new.CNT, 0) * coalesce(new.PRICE_BASE, 0));
        new.SUM_OUT = ROUND_HALF_EVEN_2(coalesce(new.CNT, 0) * coalesce(new.PRICE, 0));
    end
end^

create or alter trigger JOR_CONTRACTS_DT_AIUD for JOR_CONTRACTS_DT active after insert or update or delete position 0 as
declare variable H bigint;
begin
    H = iif(deleting, old.HD_ID, new.HD_ID);
    update JOR_CONTRACTS C set
        SUM_BASE = (select coalesce(sum(D.SUM_BASE), 0) from JOR_CONTRACTS_DT D where D.HD_ID = C.ID),
        SUM_OUT = (select coalesce(sum(D.SUM_OUT), 0) from JOR_CONTRACTS_DT D where D.HD_ID = C.ID)
     where C.ID = :H;
end^

/* The invoices of a folder (0: every folder) that the filter leaves. */
create or alter procedure Z$JOR_INVOICES_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
begin
    select OK from SYS_CHECK_FILTER(:FILTER_, 'JOR_INVOICES') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_INVOICES H where (H.GRP_ID = :G or :G = 0)'
                           || iif(coalesce(trim(FILTER_), '') = '', '', ' and (' || FILTER_ || ')')
                           || ' order by H.DATE_TIME, H.ID') (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

create or alter procedure Z$JOR_CONTRACTS_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
begin
    select OK from SYS_CHECK_FILTER(:FILTER_, 'JOR_CONTRACTS') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_CONTRACTS H where (H.GRP_ID = :G or :G = 0)'
                           || iif(coalesce(trim(FILTER_), '') = '', '', ' and (' || FILTER_ || ')')
                           || ' order by H.DATE_TIME, H.ID') (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* The lines of a contract into a new invoice, at the contract's prices and sums. */
create or alter procedure MAKE_INVOICE_BY_CONTRACT (CONTRACT_ID bigint, INVOICE_ID bigint)
as
begin
    if (not exists(select 1 from JOR_INVOICES where ID = :INVOICE_ID)) then
        exception RAISE$ERROR 'dicnotfound';
    insert into JOR_INVOICES_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_BASE, PRICE, SUM_BASE, SUM_OUT, DESCR)
        select gen_id(GEN_JOR_INVOICES_DT_ID, 1), :INVOICE_ID, GOODS_ID, CNT, PRICE_BASE, PRICE, SUM_BASE, SUM_OUT, DESCR
          from JOR_CONTRACTS_DT where HD_ID = :CONTRACT_ID order by ID;
end^

set term ; ^
commit;
