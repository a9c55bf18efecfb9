/* The tax codes of the goods: the kinds of free extra parameter (each with the code of a
   column of a tax document), the product classifier (delivered, read-only) and the
   customs classifier with its delivered groups, each in folders of its _GRP table; and
   the extra parameters of each goods. The dated customs codes of a goods are the rows of
   DIC_GOODS_CL_DK_H (the tax service's script). */
create table DIC_GOODS_EXPARAMS_LIST_GRP (
    ID D_ID not null constraint PK_DIC_GOODS_EXPARAMS_LIST_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_GOODS_EXPARAMS_GRP_P references DIC_GOODS_EXPARAMS_LIST_GRP (ID) on update cascade,
    NAME D_NAME not null,
    /* 1 for the folders that come with the database. */
    IS_SYSTEM smallint default 0 not null
);
/* Without the usual "_ID" ending: the name would pass the 31 characters of a name. */
create generator GEN_DIC_GOODS_EXPARAMS_GRP;

create table DIC_GOODS_EXPARAMS_LIST (
    ID D_ID not null constraint PK_DIC_GOODS_EXPARAMS_LIST primary key,
    GRP_ID D_ID default 0 not null
        constraint FK_DIC_GOODS_EXPARAMS_LIST_GRP references DIC_GOODS_EXPARAMS_LIST_GRP (ID) on update cascade,
    PARAM_NAME varchar(250) not null,
    /* The code of the column of the tax document the value goes to. */
    PARAM_CODE varchar(50),
    IS_SYSTEM smallint default 0 not null
);
create generator GEN_DIC_GOODS_EXPARAMS_LIST_ID;

create table DIC_GOODS_CLASSIFIER_DK_GRP (
    ID D_ID not null constraint PK_DIC_GOODS_CLASSIFIER_DK_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_GOODS_CL_DK_GRP_P references DIC_GOODS_CLASSIFIER_DK_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_GOODS_CLASSIFIER_DK_GRP;

create table DIC_GOODS_CLASSIFIER_DK (
    ID D_ID not null constraint PK_DIC_GOODS_CLASSIFIER_DK primary key,
    GRP_ID D_ID default 0 not null
        constraint FK_DIC_GOODS_CLASSIFIER_DK_GRP references DIC_GOODS_CLASSIFIER_DK_GRP (ID) on update cascade,
    NAME varchar(1000) not null,
    /* The classifier code as it is written, dots included. */
    CODE_N varchar(20) not null
);
create index IDX_DIC_GOODS_CL_DK_CODE on DIC_GOODS_CLASSIFIER_DK (CODE_N);
create generator GEN_DIC_GOODS_CLASSIFIER_DK_ID;

create table DIC_GOODS_UKTZED_GRP (
    ID D_ID not null constraint PK_DIC_GOODS_UKTZED_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_GOODS_UKTZED_GRP_P references DIC_GOODS_UKTZED_GRP (ID) on update cascade,
    NAME D_NAME not null,
    IS_SYSTEM smallint default 0 not null
);
create generator GEN_DIC_GOODS_UKTZED_GRP_ID;

create table DIC_GOODS_UKTZED (
    ID D_ID not null constraint PK_DIC_GOODS_UKTZED primary key,
    GRP_ID D_ID default 0 not null
        constraint FK_DIC_GOODS_UKTZED_GRP references DIC_GOODS_UKTZED_GRP (ID) on update cascade,
    NAME varchar(1000) not null,
    CODE_N varchar(20),
    /* The digits of CODE_N alone, kept by the trigger: what the fast find searches. */
    CODE_N_ID varchar(20),
    IS_SYSTEM smallint default 0 not null
);
create index IDX_DIC_GOODS_UKTZED_CODE on DIC_GOODS_UKTZED (CODE_N);
create generator GEN_DIC_GOODS_UKTZED_ID;

create table DIC_GOODS_EX_PARAMS (
    ID D_ID not null constraint PK_DIC_GOODS_EX_PARAMS primary key,
    GOODS_ID D_ID not null
        constraint FK_DIC_GOODS_EX_PARAMS_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    PARAM_ID D_ID not null
        constraint FK_DIC_GOODS_EX_PARAMS_KIND references DIC_GOODS_EXPARAMS_LIST (ID) on update cascade,
    PARAM_VALUE varchar(250)
);
create index IDX_DIC_GOODS_EX_PARAMS_GOODS on DIC_GOODS_EX_PARAMS (GOODS_ID);
create generator GEN_DIC_GOODS_EX_PARAMS_ID;
commit;

set term ^ ;
create trigger DIC_GOODS_UKTZED_BIU for DIC_GOODS_UKTZED
active before insert or update position 0
as
declare variable I integer = 1;
declare variable C char(1);
declare variable DIGITS varchar(20) = '';
begin
    while (I <= char_length(coalesce(new.CODE_N, ''))) do
    begin
        C = substring(new.CODE_N from I for 1);
        if (C between '0' and '9') then
            DIGITS = DIGITS || C;
        I = I + 1;
    end
    new.CODE_N_ID = DIGITS;
end^

/* Moves a customs-classifier row to another folder: neither the row nor the folder may be
   one that comes with the database. */
create or alter procedure Z$DIC_GOODS_UKTZED_U (ID bigint, P bigint)
as
begin
    if (exists(select 1 from DIC_GOODS_UKTZED where ID = :ID and IS_SYSTEM <> 0)
        or exists(select 1 from DIC_GOODS_UKTZED_GRP where ID = :P and IS_SYSTEM <> 0)) then
        exception RAISE$ERROR 'systemrecord';
    update DIC_GOODS_UKTZED set GRP_ID = :P where ID = :ID;
end^
/* The customs codes of a folder (0: all) by code, or (with a filter: conditions on the
   table's columns, checked by SYS_CHECK_FILTER) the codes the filter leaves in any folder. */
create or alter procedure Z$DIC_GOODS_UKTZED_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, GRP_ID bigint, CODE_N varchar(20), NAME varchar(1000), CODE_N_ID varchar(20), IS_SYSTEM smallint)
as
declare variable OK smallint;
begin
    if (coalesce(trim(FILTER_), '') = '') then
    begin
        for select U.ID, U.GRP_ID, U.CODE_N, U.NAME, U.CODE_N_ID, U.IS_SYSTEM from DIC_GOODS_UKTZED U
             where U.GRP_ID = :ID or coalesce(:ID, 0) = 0
             order by U.CODE_N, U.ID
              into :R_ID, :GRP_ID, :CODE_N, :NAME, :CODE_N_ID, :IS_SYSTEM do
            suspend;
        exit;
    end
    select OK from SYS_CHECK_FILTER(:FILTER_, 'DIC_GOODS_UKTZED') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement 'select ID, GRP_ID, CODE_N, NAME, CODE_N_ID, IS_SYSTEM from DIC_GOODS_UKTZED where ('
            || FILTER_ || ') order by CODE_N, ID'
        into :R_ID, :GRP_ID, :CODE_N, :NAME, :CODE_N_ID, :IS_SYSTEM do
        suspend;
end^
set term ; ^
commit;

/* The root folders, and what comes with the database: the parameter kind of the
   classifier code of the tax invoice and a folder of delivered customs codes. */
insert into DIC_GOODS_EXPARAMS_LIST_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (0, null, 'Всі параметри', 1);
insert into DIC_GOODS_EXPARAMS_LIST_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (1, 0, 'Податкова накладна', 1);
alter sequence GEN_DIC_GOODS_EXPARAMS_GRP restart with 1;
insert into DIC_GOODS_EXPARAMS_LIST (ID, GRP_ID, PARAM_NAME, PARAM_CODE, IS_SYSTEM)
    values (1, 1, 'Код товару згідно з ДКПП', 'RXXXXG33', 1);
alter sequence GEN_DIC_GOODS_EXPARAMS_LIST_ID restart with 1;
insert into DIC_GOODS_CLASSIFIER_DK_GRP (ID, PARENT_ID, NAME) values (0, null, 'Класифікатор ДК');
insert into DIC_GOODS_UKTZED_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (0, null, 'Всі коди', 1);
insert into DIC_GOODS_UKTZED_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (1, 0, 'УКТЗЕД', 1);
alter sequence GEN_DIC_GOODS_UKTZED_GRP_ID restart with 1;
commit;

/* The stored SQL of the three catalogues. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER, IS_SYSTEM from DIC_GOODS_EXPARAMS_LIST_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frTree', 2,
'insert into DIC_GOODS_EXPARAMS_LIST_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (:ID, :PARENT_ID, :NAME, 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frTree', 3,
'update DIC_GOODS_EXPARAMS_LIST_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME where ID = :OLD_ID and IS_SYSTEM = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frTree', 4,
'delete from DIC_GOODS_EXPARAMS_LIST_GRP where ID = :OLD_ID and IS_SYSTEM = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER, IS_SYSTEM from DIC_GOODS_EXPARAMS_LIST_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 1,
'select ID, GRP_ID, PARAM_NAME, PARAM_CODE, IS_SYSTEM from DIC_GOODS_EXPARAMS_LIST where GRP_ID = :ID or :ID = 0 order by PARAM_NAME');
/* A copy of a delivered kind is a kind of the user's. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 2,
'insert into DIC_GOODS_EXPARAMS_LIST (ID, GRP_ID, PARAM_NAME, PARAM_CODE, IS_SYSTEM) values (:ID, coalesce(:GRP_ID, 0), :PARAM_NAME, :PARAM_CODE, 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 3,
'update DIC_GOODS_EXPARAMS_LIST set GRP_ID = coalesce(:GRP_ID, 0), PARAM_NAME = :PARAM_NAME, PARAM_CODE = :PARAM_CODE where ID = :OLD_ID and IS_SYSTEM = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 4,
'delete from DIC_GOODS_EXPARAMS_LIST where ID = :OLD_ID and IS_SYSTEM = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EXPARAMS_LIST', 'frMaster', 5,
'select ID, GRP_ID, PARAM_NAME, PARAM_CODE, IS_SYSTEM from DIC_GOODS_EXPARAMS_LIST where ID = :ID');

/* The product classifier is read only: no statement changes it. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_CLASSIFIER_DK', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_GOODS_CLASSIFIER_DK_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_CLASSIFIER_DK', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_GOODS_CLASSIFIER_DK_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_CLASSIFIER_DK', 'frMaster', 1,
'select ID, GRP_ID, CODE_N, NAME from DIC_GOODS_CLASSIFIER_DK where GRP_ID = :ID or :ID = 0 order by CODE_N');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_CLASSIFIER_DK', 'frMaster', 5,
'select ID, GRP_ID, CODE_N, NAME from DIC_GOODS_CLASSIFIER_DK where ID = :ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER, IS_SYSTEM from DIC_GOODS_UKTZED_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frTree', 2,
'insert into DIC_GOODS_UKTZED_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (:ID, :PARENT_ID, :NAME, 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frTree', 3,
'update DIC_GOODS_UKTZED_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME where ID = :OLD_ID and IS_SYSTEM = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frTree', 4,
'delete from DIC_GOODS_UKTZED_GRP where ID = :OLD_ID and IS_SYSTEM = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER, IS_SYSTEM from DIC_GOODS_UKTZED_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frMaster', 1,
'select R_ID as ID, GRP_ID, CODE_N, NAME, CODE_N_ID, IS_SYSTEM from Z$DIC_GOODS_UKTZED_S(:ID, :FILTER_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frMaster', 2,
'insert into DIC_GOODS_UKTZED (ID, GRP_ID, NAME, CODE_N, IS_SYSTEM) values (:ID, :GRP_ID, :NAME, :CODE_N, 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frMaster', 3,
'update DIC_GOODS_UKTZED set NAME = :NAME, CODE_N = :CODE_N where ID = :OLD_ID and IS_SYSTEM = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frMaster', 4,
'delete from DIC_GOODS_UKTZED where ID = :OLD_ID and IS_SYSTEM = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_UKTZED', 'frMaster', 5,
'select ID, GRP_ID, CODE_N, NAME, CODE_N_ID, IS_SYSTEM from DIC_GOODS_UKTZED where ID = :ID');

/* The goods card's extra parameters and dated customs codes, in the card's write
   transaction. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frAdditionalParams', 1,
'select P.ID, P.GOODS_ID, P.PARAM_ID, L.PARAM_NAME, L.PARAM_CODE, P.PARAM_VALUE from DIC_GOODS_EX_PARAMS P left join DIC_GOODS_EXPARAMS_LIST L on L.ID = P.PARAM_ID where P.GOODS_ID = :GOODS_ID order by P.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frAdditionalParams', 2,
'insert into DIC_GOODS_EX_PARAMS (ID, GOODS_ID, PARAM_ID, PARAM_VALUE) values (:ID, :GOODS_ID, :PARAM_ID, :PARAM_VALUE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frAdditionalParams', 3,
'update DIC_GOODS_EX_PARAMS set PARAM_ID = :PARAM_ID, PARAM_VALUE = :PARAM_VALUE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frAdditionalParams', 4,
'delete from DIC_GOODS_EX_PARAMS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frAdditionalParams', 5,
'select P.ID, P.GOODS_ID, P.PARAM_ID, L.PARAM_NAME, L.PARAM_CODE, P.PARAM_VALUE from DIC_GOODS_EX_PARAMS P left join DIC_GOODS_EXPARAMS_LIST L on L.ID = P.PARAM_ID where P.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 1,
'select H.ID, H.GOODS_ID, H.DATE_TIME, H.CLASSIFIER_UKTZED_ID, U.NAME as CLASSIFIER_UKTZED_NAME, H.CODE from DIC_GOODS_CL_DK_H H left join DIC_GOODS_UKTZED U on U.ID = H.CLASSIFIER_UKTZED_ID where H.GOODS_ID = :GOODS_ID order by H.DATE_TIME desc, H.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 2,
'insert into DIC_GOODS_CL_DK_H (ID, GOODS_ID, DATE_TIME, CLASSIFIER_UKTZED_ID, CODE) values (:ID, :GOODS_ID, :DATE_TIME, :CLASSIFIER_UKTZED_ID, :CODE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 3,
'update DIC_GOODS_CL_DK_H set DATE_TIME = :DATE_TIME, CLASSIFIER_UKTZED_ID = :CLASSIFIER_UKTZED_ID, CODE = :CODE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 4,
'delete from DIC_GOODS_CL_DK_H where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frUKTZEDCodes', 5,
'select H.ID, H.GOODS_ID, H.DATE_TIME, H.CLASSIFIER_UKTZED_ID, U.NAME as CLASSIFIER_UKTZED_NAME, H.CODE from DIC_GOODS_CL_DK_H H left join DIC_GOODS_UKTZED U on U.ID = H.CLASSIFIER_UKTZED_ID where H.ID = :ID');
commit;
