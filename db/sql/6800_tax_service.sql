/* Day results for the tax service: the documents (JOR_TAX_SERVICE in folders
   JOR_TAX_SERVICE_GRP), their three selection lists (subdivisions of the cheques,
   subdivisions of the payments, price groups), the goods lines of section B of the tax
   invoice (JOR_TAX_SERVICE_DT, columns named as the declaration's elements), the header
   fields kept as parameters, and the catalogue of the units the tax service knows.
   The two long generator names are 31 characters, the limit of a name. */
create table DIC_TAX_SERVICE_UNITS_GRP (
    ID D_ID not null constraint PK_DIC_TAX_SERVICE_UNITS_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_TAX_SERVICE_UNITS_GRP_P references DIC_TAX_SERVICE_UNITS_GRP (ID) on update cascade,
    NAME D_NAME not null,
    /* 1 for the groups that come with the database. */
    IS_SYSTEM smallint default 0
);
create generator GEN_DIC_TAX_SERVICE_UNITS_GRP;

create table DIC_TAX_SERVICE_UNITS (
    ID D_ID not null constraint PK_DIC_TAX_SERVICE_UNITS primary key,
    GRP_ID D_ID default 0 not null
        constraint FK_DIC_TAX_SERVICE_UNITS_GRP references DIC_TAX_SERVICE_UNITS_GRP (ID) on update cascade,
    /* The unit's code in the classifier of units, its short and full name, and the
       international unit it stands for. */
    CODE varchar(10),
    NAME varchar(50) not null,
    FULL_NAME varchar(250),
    SI_CODE varchar(10),
    SI_NAME varchar(50),
    /* 1 for the units that come with the database: they are neither changed nor deleted. */
    IS_SYSTEM smallint default 0
);
create generator GEN_DIC_TAX_SERVICE_UNITS_ID;

/* The dated classification codes of a goods item: the code in force on a day is the
   latest one dated on or before it. */
create table DIC_GOODS_CL_DK_H (
    ID D_ID not null constraint PK_DIC_GOODS_CL_DK_H primary key,
    GOODS_ID D_ID not null
        constraint FK_DIC_GOODS_CL_DK_H_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    DATE_TIME date not null,
    CODE varchar(20),
    CLASSIFIER_UKTZED_ID D_ID
);
create index IDX_DIC_GOODS_CL_DK_H_GOODS on DIC_GOODS_CL_DK_H (GOODS_ID, DATE_TIME);
create generator GEN_DIC_GOODS_CL_DK_H_ID;

create table JOR_TAX_SERVICE_GRP (
    ID D_ID not null constraint PK_JOR_TAX_SERVICE_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_TAX_SERVICE_GRP_PARENT references JOR_TAX_SERVICE_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_TAX_SERVICE_GRP_ID;

create table JOR_TAX_SERVICE (
    ID D_ID not null constraint PK_JOR_TAX_SERVICE primary key,
    GRP_ID D_ID default 0 not null constraint FK_JOR_TAX_SERVICE_GRP references JOR_TAX_SERVICE_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    /* The period of the sales taken, days without time. */
    DATE_FROM date,
    DATE_TO date,
    /* Source of the lines: 0 cheques, 1 one outgoing bill. */
    EXPORT_TYPE_ID smallint default 0 not null,
    /* Which cheque lines: 2 all, 1 registered on a fiscal device, 0 not registered. */
    NONAME_ID smallint default 0 not null,
    /* 0 all tax groups, 1 to 9 one group. */
    TAX_GROUP_ID smallint default 0 not null,
    CENTER_RESPONCIBLE_ID D_ID constraint FK_JOR_TAX_SERVICE_ORG references DIC_ORG (ID) on update cascade,
    CLIENT_ID D_ID constraint FK_JOR_TAX_SERVICE_CLIENT references DIC_CLIENT (ID) on update cascade,
    BILL_OUT_ID D_ID,
    FOP_ID D_ID constraint FK_JOR_TAX_SERVICE_FOP references DIC_ORG (ID) on update cascade,
    EMPLOYEE_ID D_ID constraint FK_JOR_TAX_SERVICE_EMPLOYEE references DIC_EMPLOYEE (ID) on update cascade,
    /* The declaration's letter: 0 F (individual entrepreneur), 1 J (legal entity). */
    FORM_F_J smallint,
    IS_PAY_CASH smallint default 1 not null,
    IS_PAY_CARD smallint default 1 not null,
    IS_PAY_BANK smallint default 1 not null,
    DOC_STATE smallint default 0 not null constraint CHK_JOR_TAX_SERVICE_STATE check (DOC_STATE in (0, 1)),
    constraint CHK_JOR_TAX_SERVICE_TYPE check (EXPORT_TYPE_ID in (0, 1)),
    constraint CHK_JOR_TAX_SERVICE_NONAME check (NONAME_ID in (0, 1, 2)),
    constraint CHK_JOR_TAX_SERVICE_TAX_GRP check (TAX_GROUP_ID between 0 and 9)
);
create index IDX_JOR_TAX_SERVICE_DATE on JOR_TAX_SERVICE (DATE_TIME);
create generator GEN_JOR_TAX_SERVICE_ID;

create table JOR_TAX_SERVICE_SUBDIVS (
    ID D_ID not null constraint PK_JOR_TAX_SERVICE_SUBDIVS primary key,
    HD_ID D_ID not null
        constraint FK_JOR_TAX_SERVICE_SUBDIVS_HD references JOR_TAX_SERVICE (ID) on update cascade on delete cascade,
    SUBDIV_ID D_ID not null
        constraint FK_JOR_TAX_SERVICE_SUBDIVS_S references DIC_SUBDIVISION (ID) on update cascade
);
create generator GEN_JOR_TAX_SERVICE_SUBDIVS_ID;

create table JOR_TAX_SERVICE_SUBDIVPAY (
    ID D_ID not null constraint PK_JOR_TAX_SERVICE_SUBDIVPAY primary key,
    HD_ID D_ID not null
        constraint FK_JOR_TAX_SERVICE_SUBDIVPAY_HD references JOR_TAX_SERVICE (ID) on update cascade on delete cascade,
    SUBDIV_ID D_ID not null
        constraint FK_JOR_TAX_SERVICE_SUBDIVPAY_S references DIC_SUBDIVISION (ID) on update cascade
);
create generator GEN_JOR_TAX_SERVICE_SUBDIVPAY_I;

create table JOR_TAX_SERVICE_PRICEGRPS (
    ID D_ID not null constraint PK_JOR_TAX_SERVICE_PRICEGRPS primary key,
    HD_ID D_ID not null
        constraint FK_JOR_TAX_SERVICE_PRICEGRPS_HD references JOR_TAX_SERVICE (ID) on update cascade on delete cascade,
    PRICE_GRP_ID D_ID not null
        constraint FK_JOR_TAX_SERVICE_PRICEGRPS_G references DIC_PRICE_LIST_GRP (ID) on update cascade
);
create generator GEN_JOR_TAX_SERVICE_PRICEGRPS_I;

create table JOR_TAX_SERVICE_DT (
    ID D_ID not null constraint PK_JOR_TAX_SERVICE_DT primary key,
    HD_ID D_ID not null
        constraint FK_JOR_TAX_SERVICE_DT_HD references JOR_TAX_SERVICE (ID) on update cascade on delete cascade,
    NN integer,
    GOODS_ID D_ID constraint FK_JOR_TAX_SERVICE_DT_GOODS references DIC_GOODS (ID) on update cascade,
    /* Classification code and unit name of the goods. */
    RXXXXG4 varchar(20),
    RXXXXG4S varchar(100),
    RXXXXG32 integer,
    RXXXXG33 integer,
    /* Unit code. */
    RXXXXG105_2S integer,
    /* Quantity and unit price without VAT. */
    RXXXXG5 numeric(18, 6),
    RXXXXG6 numeric(18, 6),
    /* VAT rate code and tax benefit code. */
    RXXXXG008 integer,
    RXXXXG009 integer,
    /* Amount without VAT and the VAT of the line. */
    RXXXXG010 numeric(18, 2),
    RXXXXG11_10 numeric(18, 6),
    RXXXXG011 integer
);
create index IDX_JOR_TAX_SERVICE_DT_HD on JOR_TAX_SERVICE_DT (HD_ID, NN);
create generator GEN_JOR_TAX_SERVICE_DT_ID;

/* The header fields of a document, one row per field that is not empty. */
create table JOR_TAX_SERVICE_PARAMS (
    HD_ID D_ID not null
        constraint FK_JOR_TAX_SERVICE_PARAMS_HD references JOR_TAX_SERVICE (ID) on update cascade on delete cascade,
    PARAM_NAME varchar(31) not null,
    PARAM_VALUE varchar(1000),
    constraint PK_JOR_TAX_SERVICE_PARAMS primary key (HD_ID, PARAM_NAME)
);
commit;

insert into JOR_TAX_SERVICE_GRP (ID, PARENT_ID, NAME) values (0, null, 'Всі документи');
insert into DIC_TAX_SERVICE_UNITS_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (0, null, 'Всі одиниці', 1);
insert into DIC_TAX_SERVICE_UNITS_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (1, 0, 'Класифікатор одиниць', 1);
alter sequence GEN_DIC_TAX_SERVICE_UNITS_GRP restart with 1;
insert into DIC_TAX_SERVICE_UNITS (ID, GRP_ID, CODE, NAME, FULL_NAME, SI_CODE, SI_NAME, IS_SYSTEM)
    values (1, 1, '2009', 'шт', 'штука', 'H87', 'piece', 1);
insert into DIC_TAX_SERVICE_UNITS (ID, GRP_ID, CODE, NAME, FULL_NAME, SI_CODE, SI_NAME, IS_SYSTEM)
    values (2, 1, '0301', 'кг', 'кілограм', 'KGM', 'kilogram', 1);
insert into DIC_TAX_SERVICE_UNITS (ID, GRP_ID, CODE, NAME, FULL_NAME, SI_CODE, SI_NAME, IS_SYSTEM)
    values (3, 1, '0138', 'л', 'літр', 'LTR', 'litre', 1);
insert into DIC_TAX_SERVICE_UNITS (ID, GRP_ID, CODE, NAME, FULL_NAME, SI_CODE, SI_NAME, IS_SYSTEM)
    values (4, 1, '2454', 'послуга', 'послуга', null, null, 1);
alter sequence GEN_DIC_TAX_SERVICE_UNITS_ID restart with 4;
update or insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER) values ('JOR_TAX_SERVICE', 0, 0)
    matching (JOURNAL_NAME, WS_ID);
commit;

set term ^ ;
/* Documents of a folder (ID 0: all of them) filtered by the frame's filter text, with
   the names of what they point at. */
create procedure Z$JOR_TAX_SERVICE_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, GRP_ID bigint, NUM varchar(50), DATE_TIME timestamp, DATE_FROM date, DATE_TO date,
         EXPORT_TYPE_ID smallint, NONAME_ID smallint, TAX_GROUP_ID smallint, CENTER_RESPONCIBLE_ID bigint,
         CENTER_NAME varchar(250), CLIENT_ID bigint, CLIENT_NAME varchar(250), BILL_OUT_ID bigint, FOP_ID bigint,
         FOP_NAME varchar(250), EMPLOYEE_ID bigint, EMPLOYEE_NAME varchar(250), F_ID smallint, IS_PAY_CASH smallint,
         IS_PAY_CARD smallint, IS_PAY_BANK smallint, DOC_STATE smallint)
as
declare variable OK smallint;
begin
    select OK from SYS_CHECK_FILTER(:FILTER_, 'JOR_TAX_SERVICE') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    /* The filter names columns of the table: it is applied to the documents' own row. */
    for execute statement ('select X.* from (select T.ID, T.GRP_ID, T.NUM, T.DATE_TIME, T.DATE_FROM, T.DATE_TO, '
                           || 'T.EXPORT_TYPE_ID, T.NONAME_ID, T.TAX_GROUP_ID, T.CENTER_RESPONCIBLE_ID, O.NAME as CENTER_NAME, '
                           || 'T.CLIENT_ID, C.CODE_NAME as CLIENT_NAME, T.BILL_OUT_ID, T.FOP_ID, F.NAME as FOP_NAME, '
                           || 'T.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, T.FORM_F_J, T.IS_PAY_CASH, T.IS_PAY_CARD, '
                           || 'T.IS_PAY_BANK, T.DOC_STATE from JOR_TAX_SERVICE T '
                           || 'left join DIC_ORG O on O.ID = T.CENTER_RESPONCIBLE_ID '
                           || 'left join DIC_CLIENT C on C.ID = T.CLIENT_ID '
                           || 'left join DIC_ORG F on F.ID = T.FOP_ID '
                           || 'left join DIC_EMPLOYEE E on E.ID = T.EMPLOYEE_ID) X '
                           || 'where (X.GRP_ID = :G or :G = 0)'
                           || iif(coalesce(trim(FILTER_), '') = '', '', ' and (' || FILTER_ || ')')
                           || ' order by X.DATE_TIME') (G := coalesce(ID, 0))
        into :R_ID, :GRP_ID, :NUM, :DATE_TIME, :DATE_FROM, :DATE_TO, :EXPORT_TYPE_ID, :NONAME_ID, :TAX_GROUP_ID,
             :CENTER_RESPONCIBLE_ID, :CENTER_NAME, :CLIENT_ID, :CLIENT_NAME, :BILL_OUT_ID, :FOP_ID, :FOP_NAME,
             :EMPLOYEE_ID, :EMPLOYEE_NAME, :F_ID, :IS_PAY_CASH, :IS_PAY_CARD, :IS_PAY_BANK, :DOC_STATE do
        suspend;
end^

/* The four totals of section A from every line of the document (lines typed in by hand
   included): the amount without VAT, the VAT (all at the main rate) and the sum. */
create procedure Z$JOR_TAX_SERVICE_TOTALS (HD_ID bigint)
as
declare variable AMOUNT numeric(18, 2);
declare variable VAT numeric(18, 2);
begin
    select coalesce(sum(RXXXXG010), 0), coalesce(sum(RXXXXG11_10), 0) from JOR_TAX_SERVICE_DT where HD_ID = :HD_ID
      into :AMOUNT, :VAT;
    update or insert into JOR_TAX_SERVICE_PARAMS (HD_ID, PARAM_NAME, PARAM_VALUE)
        values (:HD_ID, 'R04G11', cast(cast(:AMOUNT + :VAT as numeric(18, 2)) as varchar(30))) matching (HD_ID, PARAM_NAME);
    update or insert into JOR_TAX_SERVICE_PARAMS (HD_ID, PARAM_NAME, PARAM_VALUE)
        values (:HD_ID, 'R03G11', cast(:VAT as varchar(30))) matching (HD_ID, PARAM_NAME);
    update or insert into JOR_TAX_SERVICE_PARAMS (HD_ID, PARAM_NAME, PARAM_VALUE)
        values (:HD_ID, 'R03G7', cast(:VAT as varchar(30))) matching (HD_ID, PARAM_NAME);
    update or insert into JOR_TAX_SERVICE_PARAMS (HD_ID, PARAM_NAME, PARAM_VALUE)
        values (:HD_ID, 'R01G7', cast(:AMOUNT as varchar(30))) matching (HD_ID, PARAM_NAME);
end^

/* The goods lines of a document from its selection, numbered on from its last line, and
   the four totals of section A as its parameters. Cheques: the closed cheques of the
   period (days from DATE_FROM to DATE_TO inclusive), of the document's client when one
   is set, paid at least partly in a way the document includes (by a money document of
   one of the listed payment subdivisions when that list is not empty), their lines not
   refused, of the chosen registration (NONAME_ID 2 all), tax group (0 all), subdivisions
   and price groups (an empty list takes all). Lines of one goods at one price make one
   line. Prices hold VAT at the main rate (code 20): the unit price without VAT is the
   price divided by 1.2, rounded to the kopeck, the amount is that price times the
   quantity and the VAT a fifth of it. Outgoing bills as a source give no lines yet: the
   outgoing-bill journal is not in the database. */
create procedure GET_GOODS_FOR_TAX_SERVICE (ID bigint)
as
declare variable EXPORT_TYPE_ID smallint;
declare variable DATE_FROM date;
declare variable DATE_TO date;
declare variable NONAME_ID smallint;
declare variable TAX_GROUP_ID smallint;
declare variable CLIENT_ID bigint;
declare variable CASH smallint;
declare variable CARD smallint;
declare variable BANK smallint;
declare variable ALL_SUBDIVS smallint;
declare variable ALL_PAY_SUBDIVS smallint;
declare variable ALL_PRICE_GRPS smallint;
declare variable GOODS_ID bigint;
declare variable PRICE numeric(18, 4);
declare variable CNT numeric(18, 6);
declare variable NN integer;
declare variable NET_PRICE numeric(18, 6);
declare variable AMOUNT numeric(18, 2);
declare variable VAT numeric(18, 2);
declare variable UNIT_NAME varchar(100);
declare variable UNIT_CODE varchar(10);
declare variable CL_CODE varchar(20);
begin
    select EXPORT_TYPE_ID, DATE_FROM, DATE_TO, NONAME_ID, TAX_GROUP_ID, CLIENT_ID, IS_PAY_CASH, IS_PAY_CARD, IS_PAY_BANK
      from JOR_TAX_SERVICE where ID = :ID
      into :EXPORT_TYPE_ID, :DATE_FROM, :DATE_TO, :NONAME_ID, :TAX_GROUP_ID, :CLIENT_ID, :CASH, :CARD, :BANK;
    if (EXPORT_TYPE_ID is null) then
        exit;
    select coalesce(max(NN), 0) from JOR_TAX_SERVICE_DT where HD_ID = :ID into :NN;
    ALL_SUBDIVS = iif(exists(select 1 from JOR_TAX_SERVICE_SUBDIVS where HD_ID = :ID), 0, 1);
    ALL_PAY_SUBDIVS = iif(exists(select 1 from JOR_TAX_SERVICE_SUBDIVPAY where HD_ID = :ID), 0, 1);
    ALL_PRICE_GRPS = iif(exists(select 1 from JOR_TAX_SERVICE_PRICEGRPS where HD_ID = :ID), 0, 1);
    if (EXPORT_TYPE_ID = 0 and DATE_FROM is not null and DATE_TO is not null) then
        for select D.GOODS_ID, D.PRICE, sum(D.CNT)
              from JOR_CHECKS C
              join JOR_CHECKS_DT D on D.HD_ID = C.ID
             where C.DOC_STATE = 1
               and C.DATE_TIME >= :DATE_FROM and C.DATE_TIME < dateadd(1 day to :DATE_TO)
               and (:CLIENT_ID is null or C.CLIENT_ID = :CLIENT_ID)
               and D.REFUSE_TIME is null and D.GOODS_ID is not null
               and (:NONAME_ID = 2 or D.IS_NONAME = :NONAME_ID)
               and (:TAX_GROUP_ID = 0 or D.FISCAL_GROUP = :TAX_GROUP_ID)
               and (:ALL_SUBDIVS = 1 or exists(select 1 from JOR_TAX_SERVICE_SUBDIVS S where S.HD_ID = :ID
                                                  and S.SUBDIV_ID = coalesce(D.SUBDIVISION_ID, C.SUBDIVISION_ID)))
               and (:ALL_PRICE_GRPS = 1 or exists(select 1 from JOR_TAX_SERVICE_PRICEGRPS G where G.HD_ID = :ID
                                                     and G.PRICE_GRP_ID = D.PRICE_GROUP_ID))
               and ((:CASH = 1 and exists(select 1 from JOR_CASH_DT PD join JOR_CASH P on P.ID = PD.HD_ID
                                           where PD.DOC_TYPE = 0 and PD.DOC_ID = C.ID
                                             and (:ALL_PAY_SUBDIVS = 1 or exists(select 1 from JOR_TAX_SERVICE_SUBDIVPAY S
                                                   where S.HD_ID = :ID and S.SUBDIV_ID = P.SUBDIVISION_ID))))
                 or (:CARD = 1 and exists(select 1 from JOR_CARD_DT PD join JOR_CARD P on P.ID = PD.HD_ID
                                           where PD.DOC_TYPE = 0 and PD.DOC_ID = C.ID
                                             and (:ALL_PAY_SUBDIVS = 1 or exists(select 1 from JOR_TAX_SERVICE_SUBDIVPAY S
                                                   where S.HD_ID = :ID and S.SUBDIV_ID = P.SUBDIVISION_ID))))
                 or (:BANK = 1 and exists(select 1 from JOR_BANK_DT PD join JOR_BANK P on P.ID = PD.HD_ID
                                           where PD.DOC_TYPE = 0 and PD.DOC_ID = C.ID
                                             and (:ALL_PAY_SUBDIVS = 1 or exists(select 1 from JOR_TAX_SERVICE_SUBDIVPAY S
                                                   where S.HD_ID = :ID and S.SUBDIV_ID = P.SUBDIVISION_ID)))))
             group by D.GOODS_ID, D.PRICE
            having sum(D.CNT) <> 0
             order by 1, 2
              into :GOODS_ID, :PRICE, :CNT do
        begin
            NN = NN + 1;
            NET_PRICE = round(coalesce(PRICE, 0) / 1.2, 2);
            AMOUNT = round(NET_PRICE * CNT, 2);
            VAT = round(AMOUNT * 0.2, 2);
            UNIT_NAME = null;
            UNIT_CODE = null;
            select U.NAME, U.CODE from DIC_GOODS G join DIC_TAX_SERVICE_UNITS U on U.ID = G.TAX_SERVICE_UNIT_ID
             where G.ID = :GOODS_ID into :UNIT_NAME, :UNIT_CODE;
            CL_CODE = null;
            select first 1 CODE from DIC_GOODS_CL_DK_H where GOODS_ID = :GOODS_ID and DATE_TIME <= :DATE_TO
             order by DATE_TIME desc into :CL_CODE;
            insert into JOR_TAX_SERVICE_DT (ID, HD_ID, NN, GOODS_ID, RXXXXG4, RXXXXG4S, RXXXXG105_2S, RXXXXG5, RXXXXG6,
                                            RXXXXG008, RXXXXG010, RXXXXG11_10)
                values (gen_id(GEN_JOR_TAX_SERVICE_DT_ID, 1), :ID, :NN, :GOODS_ID, :CL_CODE, :UNIT_NAME,
                        iif(:UNIT_CODE similar to '[0-9]+', cast(:UNIT_CODE as integer), null), :CNT, :NET_PRICE, 20,
                        :AMOUNT, :VAT);
        end
    execute procedure Z$JOR_TAX_SERVICE_TOTALS(:ID);
end^
set term ; ^
commit;

/* A saved, changed or removed line brings the document's totals up to date, so the
   document form reads them right after saving a line. A line removed with its document
   leaves nothing to update. */
set term ^ ;
create trigger JOR_TAX_SERVICE_DT_TOTALS for JOR_TAX_SERVICE_DT after insert or update or delete
as
begin
    if (not deleting) then
        execute procedure Z$JOR_TAX_SERVICE_TOTALS(new.HD_ID);
    if (not inserting and exists(select 1 from JOR_TAX_SERVICE where ID = old.HD_ID)
        and (deleting or old.HD_ID <> new.HD_ID)) then
        execute procedure Z$JOR_TAX_SERVICE_TOTALS(old.HD_ID);
end^
set term ; ^
commit;

/* The journal's folders and documents. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from JOR_TAX_SERVICE_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frTree', 2,
'insert into JOR_TAX_SERVICE_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frTree', 3,
'update JOR_TAX_SERVICE_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frTree', 4,
'delete from JOR_TAX_SERVICE_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from JOR_TAX_SERVICE_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frMaster', 1,
'select R_ID as ID, GRP_ID, NUM, DATE_TIME, DATE_FROM, DATE_TO, EXPORT_TYPE_ID, NONAME_ID, TAX_GROUP_ID, CENTER_RESPONCIBLE_ID, CENTER_NAME, CLIENT_ID, CLIENT_NAME, BILL_OUT_ID, FOP_ID, FOP_NAME, EMPLOYEE_ID, EMPLOYEE_NAME, F_ID, IS_PAY_CASH, IS_PAY_CARD, IS_PAY_BANK, DOC_STATE from Z$JOR_TAX_SERVICE_S(:ID, :FILTER_) order by DATE_TIME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frMaster', 2,
'insert into JOR_TAX_SERVICE (ID, GRP_ID, NUM, DATE_TIME, DATE_FROM, DATE_TO, EXPORT_TYPE_ID, NONAME_ID, TAX_GROUP_ID, CENTER_RESPONCIBLE_ID, CLIENT_ID, BILL_OUT_ID, FOP_ID, EMPLOYEE_ID, FORM_F_J, IS_PAY_CASH, IS_PAY_CARD, IS_PAY_BANK, DOC_STATE) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, :DATE_FROM, :DATE_TO, coalesce(:EXPORT_TYPE_ID, 0), coalesce(:NONAME_ID, 0), coalesce(:TAX_GROUP_ID, 0), :CENTER_RESPONCIBLE_ID, :CLIENT_ID, :BILL_OUT_ID, :FOP_ID, :EMPLOYEE_ID, :F_ID, coalesce(:IS_PAY_CASH, 0), coalesce(:IS_PAY_CARD, 0), coalesce(:IS_PAY_BANK, 0), 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frMaster', 3,
'update JOR_TAX_SERVICE set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, DATE_FROM = :DATE_FROM, DATE_TO = :DATE_TO, EXPORT_TYPE_ID = coalesce(:EXPORT_TYPE_ID, 0), NONAME_ID = coalesce(:NONAME_ID, 0), TAX_GROUP_ID = coalesce(:TAX_GROUP_ID, 0), CENTER_RESPONCIBLE_ID = :CENTER_RESPONCIBLE_ID, CLIENT_ID = :CLIENT_ID, BILL_OUT_ID = :BILL_OUT_ID, FOP_ID = :FOP_ID, EMPLOYEE_ID = :EMPLOYEE_ID, FORM_F_J = :F_ID, IS_PAY_CASH = coalesce(:IS_PAY_CASH, 0), IS_PAY_CARD = coalesce(:IS_PAY_CARD, 0), IS_PAY_BANK = coalesce(:IS_PAY_BANK, 0) where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frMaster', 4,
'delete from JOR_TAX_SERVICE where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TAX_SERVICE', 'frMaster', 5,
'select T.ID, T.GRP_ID, T.NUM, T.DATE_TIME, T.DATE_FROM, T.DATE_TO, T.EXPORT_TYPE_ID, T.NONAME_ID, T.TAX_GROUP_ID, T.CENTER_RESPONCIBLE_ID, O.NAME as CENTER_NAME, T.CLIENT_ID, C.CODE_NAME as CLIENT_NAME, T.BILL_OUT_ID, T.FOP_ID, F.NAME as FOP_NAME, T.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, T.FORM_F_J as F_ID, T.IS_PAY_CASH, T.IS_PAY_CARD, T.IS_PAY_BANK, T.DOC_STATE from JOR_TAX_SERVICE T left join DIC_ORG O on O.ID = T.CENTER_RESPONCIBLE_ID left join DIC_CLIENT C on C.ID = T.CLIENT_ID left join DIC_ORG F on F.ID = T.FOP_ID left join DIC_EMPLOYEE E on E.ID = T.EMPLOYEE_ID where T.ID = :ID');

/* The header editor's three selection lists. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivs', 1,
'select L.ID, L.HD_ID, L.SUBDIV_ID, S.NAME from JOR_TAX_SERVICE_SUBDIVS L left join DIC_SUBDIVISION S on S.ID = L.SUBDIV_ID where L.HD_ID = :HD_ID order by S.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivs', 2,
'insert into JOR_TAX_SERVICE_SUBDIVS (ID, HD_ID, SUBDIV_ID) values (:ID, :HD_ID, :SUBDIV_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivs', 3,
'update JOR_TAX_SERVICE_SUBDIVS set SUBDIV_ID = :SUBDIV_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivs', 4,
'delete from JOR_TAX_SERVICE_SUBDIVS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivs', 5,
'select L.ID, L.HD_ID, L.SUBDIV_ID, S.NAME from JOR_TAX_SERVICE_SUBDIVS L left join DIC_SUBDIVISION S on S.ID = L.SUBDIV_ID where L.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivPays', 1,
'select L.ID, L.HD_ID, L.SUBDIV_ID, S.NAME from JOR_TAX_SERVICE_SUBDIVPAY L left join DIC_SUBDIVISION S on S.ID = L.SUBDIV_ID where L.HD_ID = :HD_ID order by S.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivPays', 2,
'insert into JOR_TAX_SERVICE_SUBDIVPAY (ID, HD_ID, SUBDIV_ID) values (:ID, :HD_ID, :SUBDIV_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivPays', 3,
'update JOR_TAX_SERVICE_SUBDIVPAY set SUBDIV_ID = :SUBDIV_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivPays', 4,
'delete from JOR_TAX_SERVICE_SUBDIVPAY where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frSubdivPays', 5,
'select L.ID, L.HD_ID, L.SUBDIV_ID, S.NAME from JOR_TAX_SERVICE_SUBDIVPAY L left join DIC_SUBDIVISION S on S.ID = L.SUBDIV_ID where L.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frPriceGrps', 1,
'select L.ID, L.HD_ID, L.PRICE_GRP_ID, G.NAME from JOR_TAX_SERVICE_PRICEGRPS L left join DIC_PRICE_LIST_GRP G on G.ID = L.PRICE_GRP_ID where L.HD_ID = :HD_ID order by G.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frPriceGrps', 2,
'insert into JOR_TAX_SERVICE_PRICEGRPS (ID, HD_ID, PRICE_GRP_ID) values (:ID, :HD_ID, :PRICE_GRP_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frPriceGrps', 3,
'update JOR_TAX_SERVICE_PRICEGRPS set PRICE_GRP_ID = :PRICE_GRP_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frPriceGrps', 4,
'delete from JOR_TAX_SERVICE_PRICEGRPS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDayEditor', 'frPriceGrps', 5,
'select L.ID, L.HD_ID, L.PRICE_GRP_ID, G.NAME from JOR_TAX_SERVICE_PRICEGRPS L left join DIC_PRICE_LIST_GRP G on G.ID = L.PRICE_GRP_ID where L.ID = :ID');

/* The units catalogue. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER, IS_SYSTEM from DIC_TAX_SERVICE_UNITS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frTree', 2,
'insert into DIC_TAX_SERVICE_UNITS_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (:ID, :PARENT_ID, :NAME, 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frTree', 3,
'update DIC_TAX_SERVICE_UNITS_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME where ID = :OLD_ID and coalesce(IS_SYSTEM, 0) = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frTree', 4,
'delete from DIC_TAX_SERVICE_UNITS_GRP where ID = :OLD_ID and coalesce(IS_SYSTEM, 0) = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER, IS_SYSTEM from DIC_TAX_SERVICE_UNITS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frMaster', 1,
'select ID, GRP_ID, CODE, NAME, FULL_NAME, SI_CODE, SI_NAME, IS_SYSTEM from DIC_TAX_SERVICE_UNITS where GRP_ID = :ID or :ID = 0 order by CODE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frMaster', 2,
'insert into DIC_TAX_SERVICE_UNITS (ID, GRP_ID, CODE, NAME, FULL_NAME, SI_CODE, SI_NAME, IS_SYSTEM) values (:ID, coalesce(:GRP_ID, 0), :CODE, :NAME, :FULL_NAME, :SI_CODE, :SI_NAME, 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frMaster', 3,
'update DIC_TAX_SERVICE_UNITS set GRP_ID = coalesce(:GRP_ID, 0), CODE = :CODE, NAME = :NAME, FULL_NAME = :FULL_NAME, SI_CODE = :SI_CODE, SI_NAME = :SI_NAME where ID = :OLD_ID and coalesce(IS_SYSTEM, 0) = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frMaster', 4,
'delete from DIC_TAX_SERVICE_UNITS where ID = :OLD_ID and coalesce(IS_SYSTEM, 0) = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TAX_SERVICE_UNITS', 'frMaster', 5,
'select ID, GRP_ID, CODE, NAME, FULL_NAME, SI_CODE, SI_NAME, IS_SYSTEM from DIC_TAX_SERVICE_UNITS where ID = :ID');
commit;

/* The document form's goods lines. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDay', 'frGoods', 1,
'select D.ID, D.HD_ID, D.NN, D.GOODS_ID, G.NAME as GOODS_NAME, D.RXXXXG4, D.RXXXXG4S, D.RXXXXG32, D.RXXXXG33, D.RXXXXG105_2S, D.RXXXXG5, D.RXXXXG6, D.RXXXXG008, D.RXXXXG009, D.RXXXXG010, D.RXXXXG11_10, D.RXXXXG011 from JOR_TAX_SERVICE_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.HD_ID = :HD_ID order by D.NN, D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDay', 'frGoods', 2,
'insert into JOR_TAX_SERVICE_DT (ID, HD_ID, NN, GOODS_ID, RXXXXG4, RXXXXG4S, RXXXXG32, RXXXXG33, RXXXXG105_2S, RXXXXG5, RXXXXG6, RXXXXG008, RXXXXG009, RXXXXG010, RXXXXG11_10, RXXXXG011) values (:ID, :HD_ID, :NN, :GOODS_ID, :RXXXXG4, :RXXXXG4S, :RXXXXG32, :RXXXXG33, :RXXXXG105_2S, :RXXXXG5, :RXXXXG6, :RXXXXG008, :RXXXXG009, :RXXXXG010, :RXXXXG11_10, :RXXXXG011)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDay', 'frGoods', 3,
'update JOR_TAX_SERVICE_DT set NN = :NN, GOODS_ID = :GOODS_ID, RXXXXG4 = :RXXXXG4, RXXXXG4S = :RXXXXG4S, RXXXXG32 = :RXXXXG32, RXXXXG33 = :RXXXXG33, RXXXXG105_2S = :RXXXXG105_2S, RXXXXG5 = :RXXXXG5, RXXXXG6 = :RXXXXG6, RXXXXG008 = :RXXXXG008, RXXXXG009 = :RXXXXG009, RXXXXG010 = :RXXXXG010, RXXXXG11_10 = :RXXXXG11_10, RXXXXG011 = :RXXXXG011 where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDay', 'frGoods', 4,
'delete from JOR_TAX_SERVICE_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fExportTaxServiceResultOfDay', 'frGoods', 5,
'select D.ID, D.HD_ID, D.NN, D.GOODS_ID, G.NAME as GOODS_NAME, D.RXXXXG4, D.RXXXXG4S, D.RXXXXG32, D.RXXXXG33, D.RXXXXG105_2S, D.RXXXXG5, D.RXXXXG6, D.RXXXXG008, D.RXXXXG009, D.RXXXXG010, D.RXXXXG11_10, D.RXXXXG011 from JOR_TAX_SERVICE_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.ID = :ID');
commit;
