/* The money journals of the back office (cash, card, bonus, bank and certificate
   documents) with the documents their lines pay, and the payroll: a period's sums owed
   to employees, paid through money documents whose lines name the payroll document. */
create table JOR_PAYROLL_GRP (
    ID D_ID not null constraint PK_JOR_PAYROLL_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_PAYROLL_GRP_PARENT references JOR_PAYROLL_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_PAYROLL_GRP_ID;
create table JOR_PAYROLL (
    ID D_ID not null constraint PK_JOR_PAYROLL primary key,
    GRP_ID D_ID constraint FK_JOR_PAYROLL_GRP references JOR_PAYROLL_GRP (ID) on update cascade,
    NUM varchar(50),
    DATE_TIME timestamp default current_timestamp,
    DATE_FROM date,
    DATE_TO date,
    DOC_STATE smallint default 0 not null,
    DESCR varchar(1000)
);
create generator GEN_JOR_PAYROLL_ID;
create index IDX_JOR_PAYROLL_DATE on JOR_PAYROLL (DATE_TIME);
create table JOR_PAYROLL_DT (
    ID D_ID not null constraint PK_JOR_PAYROLL_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_PAYROLL_DT_HD references JOR_PAYROLL (ID) on update cascade on delete cascade,
    EMPLOYEE_ID D_ID not null constraint FK_JOR_PAYROLL_DT_EMPL references DIC_EMPLOYEE (ID) on update cascade,
    SUM_ D_MONEY default 0 not null,
    DESCR varchar(1000)
);
create generator GEN_JOR_PAYROLL_DT_ID;
create index IDX_JOR_PAYROLL_DT_HD on JOR_PAYROLL_DT (HD_ID);
create index IDX_JOR_CASH_DT_PAYROLL on JOR_CASH_DT (PAYROLL_ID);
create index IDX_JOR_CARD_DT_PAYROLL on JOR_CARD_DT (PAYROLL_ID);
create index IDX_JOR_BANK_DT_PAYROLL on JOR_BANK_DT (PAYROLL_ID);
commit;
update or insert into JOR_PAYROLL_GRP (ID, PARENT_ID, NAME) values (0, null, 'Відомості') matching (ID);
update or insert into JOR_CASH_GRP (ID, PARENT_ID, NAME) values (0, null, 'Каса') matching (ID);
update or insert into JOR_CARD_GRP (ID, PARENT_ID, NAME) values (0, null, 'Картки') matching (ID);
update or insert into JOR_BANK_GRP (ID, PARENT_ID, NAME) values (0, null, 'Банк') matching (ID);
update or insert into JOR_BONUS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Бонуси') matching (ID);
update or insert into JOR_CERTIFICATES_GRP (ID, PARENT_ID, NAME) values (0, null, 'Сертифікати') matching (ID);
commit;

set term ^ ;
/* The part of an employee's payroll line not paid yet: the line's sum less what the
   money lines naming the payroll document paid that employee. */
create or alter procedure PAYROLL_NO_PAID_SUM (PAYROLL_ID bigint, EMPLOYEE_ID bigint)
returns (NO_PAID_SUM numeric(18, 4))
as
declare variable PAID numeric(18, 4);
begin
    select coalesce(sum(SUM_), 0) from JOR_PAYROLL_DT where HD_ID = :PAYROLL_ID and EMPLOYEE_ID = :EMPLOYEE_ID
      into :NO_PAID_SUM;
    select coalesce(sum(D.SUM_ROW), 0) from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID
     where D.DOC_TYPE = 5 and D.PAYROLL_ID = :PAYROLL_ID and H.CONTRAGENT_TYPE_ID = 1 and H.CONTRAGENT_ID = :EMPLOYEE_ID
      into :PAID;
    NO_PAID_SUM = NO_PAID_SUM - PAID;
    select coalesce(sum(D.SUM_ROW), 0) from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID
     where D.DOC_TYPE = 5 and D.PAYROLL_ID = :PAYROLL_ID and H.CONTRAGENT_TYPE_ID = 1 and H.CONTRAGENT_ID = :EMPLOYEE_ID
      into :PAID;
    NO_PAID_SUM = NO_PAID_SUM - PAID;
    select coalesce(sum(D.SUM_ROW), 0) from JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID
     where D.DOC_TYPE = 5 and D.PAYROLL_ID = :PAYROLL_ID and H.CONTRAGENT_TYPE_ID = 1 and H.CONTRAGENT_ID = :EMPLOYEE_ID
      into :PAID;
    NO_PAID_SUM = maxvalue(NO_PAID_SUM - PAID, 0);
    suspend;
end^

/* The documents of a money journal's folder (0: every folder) that the filter leaves. */
create or alter procedure Z$JOR_MONEY_S (T varchar(63), ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    if (T not in ('JOR_CASH', 'JOR_CARD', 'JOR_BANK', 'JOR_BONUS', 'JOR_CERTIFICATES', 'JOR_PAYROLL')) then
        exception RAISE$ERROR 'wrongcatalogue';
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, :T) into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from ' || T || ' H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID') (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^
set term ; ^
commit;

/* The journals' stored statements. */
delete from SYS_SQL where FORM_NAME in ('fJOR_BANK', 'fJOR_BONUS', 'fJOR_CARD', 'fJOR_CASH', 'fJOR_CERTIFICATES', 'fJOR_PAYROLL');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CASH_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frTree', 2,
'insert into JOR_CASH_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frTree', 3,
'update JOR_CASH_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frTree', 4,
'delete from JOR_CASH_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CASH_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_CASH_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR, H.CAN_DELETE_HID from Z$JOR_MONEY_S(''JOR_CASH'', :ID, :FILTER_) L join JOR_CASH H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_CASH_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR, H.CAN_DELETE_HID from JOR_CASH H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frMaster', 2,
'insert into JOR_CASH (ID, DOC_STATE, GRP_ID, NUM, DATE_TIME, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, DOC_SUM, IO_ITEM_ID, AF1_ID, DESCR, EMPLOYEE_ID, CLIENT_ID) values (:ID, 0, :GRP_ID, :NUM, :DATE_TIME, coalesce(:DOC_TYPE_ID, 0), coalesce(:DOC_TYPE, 0), :SUBDIVISION_ID, :CENTER_RESPONSIBLE_ID, coalesce(:CONTRAGENT_TYPE_ID, 0), :CONTRAGENT_ID, coalesce(:DOC_SUM, 0), :IO_ITEM_ID, :AF1_ID, :DESCR, iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frMaster', 3,
'update JOR_CASH set GRP_ID = :GRP_ID, NUM = :NUM, DATE_TIME = :DATE_TIME, DOC_TYPE_ID = coalesce(:DOC_TYPE_ID, 0), DOC_TYPE = coalesce(:DOC_TYPE, 0), SUBDIVISION_ID = :SUBDIVISION_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID = coalesce(:CONTRAGENT_TYPE_ID, 0), CONTRAGENT_ID = :CONTRAGENT_ID, DOC_SUM = coalesce(:DOC_SUM, 0), IO_ITEM_ID = :IO_ITEM_ID, AF1_ID = :AF1_ID, DESCR = :DESCR, EMPLOYEE_ID = iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), CLIENT_ID = iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null) where ID = :OLD_ID and DOC_STATE = 0 and coalesce(CAN_DELETE_HID, 0) = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frMaster', 4,
'delete from JOR_CASH where ID = :OLD_ID and DOC_STATE = 0 and coalesce(CAN_DELETE_HID, 0) = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frDetail', 1,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_CASH_DT D where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frDetail', 5,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_CASH_DT D where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frDetail', 2,
'insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, SUM_ROW, IO_ITEM_ID, DESCR, DOC_ID, HT_CHECK_ID, BILL_IN_ID, FT_CHECK_ID, BILL_OUT_ID, PAYROLL_ID, COMPL_CERT_ID, INVOICE_ID) values (:ID, :HD_ID, coalesce(:DOC_TYPE_ID, 0), coalesce(:SUM_ROW, 0), :IO_ITEM_ID, :DESCR, iif(:DOC_TYPE_ID = 0, :DOC_ID, null), iif(:DOC_TYPE_ID = 1, :DOC_ID, null), iif(:DOC_TYPE_ID = 2, :DOC_ID, null), iif(:DOC_TYPE_ID = 3, :DOC_ID, null), iif(:DOC_TYPE_ID = 4, :DOC_ID, null), iif(:DOC_TYPE_ID = 5, :DOC_ID, null), iif(:DOC_TYPE_ID = 7, :DOC_ID, null), iif(:DOC_TYPE_ID = 8, :DOC_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frDetail', 3,
'update JOR_CASH_DT set DOC_TYPE = coalesce(:DOC_TYPE_ID, 0), SUM_ROW = coalesce(:SUM_ROW, 0), IO_ITEM_ID = :IO_ITEM_ID, DESCR = :DESCR, DOC_ID = iif(:DOC_TYPE_ID = 0, :DOC_ID, null), HT_CHECK_ID = iif(:DOC_TYPE_ID = 1, :DOC_ID, null), BILL_IN_ID = iif(:DOC_TYPE_ID = 2, :DOC_ID, null), FT_CHECK_ID = iif(:DOC_TYPE_ID = 3, :DOC_ID, null), BILL_OUT_ID = iif(:DOC_TYPE_ID = 4, :DOC_ID, null), PAYROLL_ID = iif(:DOC_TYPE_ID = 5, :DOC_ID, null), COMPL_CERT_ID = iif(:DOC_TYPE_ID = 7, :DOC_ID, null), INVOICE_ID = iif(:DOC_TYPE_ID = 8, :DOC_ID, null) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CASH', 'frDetail', 4,
'delete from JOR_CASH_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CARD_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frTree', 2,
'insert into JOR_CARD_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frTree', 3,
'update JOR_CARD_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frTree', 4,
'delete from JOR_CARD_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CARD_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_CARD_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR from Z$JOR_MONEY_S(''JOR_CARD'', :ID, :FILTER_) L join JOR_CARD H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_CARD_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR from JOR_CARD H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frMaster', 2,
'insert into JOR_CARD (ID, DOC_STATE, GRP_ID, NUM, DATE_TIME, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, DOC_SUM, IO_ITEM_ID, AF1_ID, DESCR, EMPLOYEE_ID, CLIENT_ID) values (:ID, 0, :GRP_ID, :NUM, :DATE_TIME, coalesce(:DOC_TYPE_ID, 0), coalesce(:DOC_TYPE, 0), :SUBDIVISION_ID, :CENTER_RESPONSIBLE_ID, coalesce(:CONTRAGENT_TYPE_ID, 0), :CONTRAGENT_ID, coalesce(:DOC_SUM, 0), :IO_ITEM_ID, :AF1_ID, :DESCR, iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frMaster', 3,
'update JOR_CARD set GRP_ID = :GRP_ID, NUM = :NUM, DATE_TIME = :DATE_TIME, DOC_TYPE_ID = coalesce(:DOC_TYPE_ID, 0), DOC_TYPE = coalesce(:DOC_TYPE, 0), SUBDIVISION_ID = :SUBDIVISION_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID = coalesce(:CONTRAGENT_TYPE_ID, 0), CONTRAGENT_ID = :CONTRAGENT_ID, DOC_SUM = coalesce(:DOC_SUM, 0), IO_ITEM_ID = :IO_ITEM_ID, AF1_ID = :AF1_ID, DESCR = :DESCR, EMPLOYEE_ID = iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), CLIENT_ID = iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null) where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frMaster', 4,
'delete from JOR_CARD where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frDetail', 1,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_CARD_DT D where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frDetail', 5,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_CARD_DT D where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frDetail', 2,
'insert into JOR_CARD_DT (ID, HD_ID, DOC_TYPE, SUM_ROW, IO_ITEM_ID, DESCR, DOC_ID, HT_CHECK_ID, BILL_IN_ID, FT_CHECK_ID, BILL_OUT_ID, PAYROLL_ID, COMPL_CERT_ID, INVOICE_ID) values (:ID, :HD_ID, coalesce(:DOC_TYPE_ID, 0), coalesce(:SUM_ROW, 0), :IO_ITEM_ID, :DESCR, iif(:DOC_TYPE_ID = 0, :DOC_ID, null), iif(:DOC_TYPE_ID = 1, :DOC_ID, null), iif(:DOC_TYPE_ID = 2, :DOC_ID, null), iif(:DOC_TYPE_ID = 3, :DOC_ID, null), iif(:DOC_TYPE_ID = 4, :DOC_ID, null), iif(:DOC_TYPE_ID = 5, :DOC_ID, null), iif(:DOC_TYPE_ID = 7, :DOC_ID, null), iif(:DOC_TYPE_ID = 8, :DOC_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frDetail', 3,
'update JOR_CARD_DT set DOC_TYPE = coalesce(:DOC_TYPE_ID, 0), SUM_ROW = coalesce(:SUM_ROW, 0), IO_ITEM_ID = :IO_ITEM_ID, DESCR = :DESCR, DOC_ID = iif(:DOC_TYPE_ID = 0, :DOC_ID, null), HT_CHECK_ID = iif(:DOC_TYPE_ID = 1, :DOC_ID, null), BILL_IN_ID = iif(:DOC_TYPE_ID = 2, :DOC_ID, null), FT_CHECK_ID = iif(:DOC_TYPE_ID = 3, :DOC_ID, null), BILL_OUT_ID = iif(:DOC_TYPE_ID = 4, :DOC_ID, null), PAYROLL_ID = iif(:DOC_TYPE_ID = 5, :DOC_ID, null), COMPL_CERT_ID = iif(:DOC_TYPE_ID = 7, :DOC_ID, null), INVOICE_ID = iif(:DOC_TYPE_ID = 8, :DOC_ID, null) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CARD', 'frDetail', 4,
'delete from JOR_CARD_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_BANK_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frTree', 2,
'insert into JOR_BANK_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frTree', 3,
'update JOR_BANK_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frTree', 4,
'delete from JOR_BANK_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_BANK_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_BANK_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR, H.ORG_ACC_ID, H.CONTRAGENT_ACC_ID from Z$JOR_MONEY_S(''JOR_BANK'', :ID, :FILTER_) L join JOR_BANK H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_BANK_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR, H.ORG_ACC_ID, H.CONTRAGENT_ACC_ID from JOR_BANK H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frMaster', 2,
'insert into JOR_BANK (ID, DOC_STATE, GRP_ID, NUM, DATE_TIME, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, DOC_SUM, IO_ITEM_ID, AF1_ID, DESCR, ORG_ACC_ID, CONTRAGENT_ACC_ID, EMPLOYEE_ID, CLIENT_ID) values (:ID, 0, :GRP_ID, :NUM, :DATE_TIME, coalesce(:DOC_TYPE_ID, 0), coalesce(:DOC_TYPE, 0), :SUBDIVISION_ID, :CENTER_RESPONSIBLE_ID, coalesce(:CONTRAGENT_TYPE_ID, 0), :CONTRAGENT_ID, coalesce(:DOC_SUM, 0), :IO_ITEM_ID, :AF1_ID, :DESCR, :ORG_ACC_ID, :CONTRAGENT_ACC_ID, iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frMaster', 3,
'update JOR_BANK set GRP_ID = :GRP_ID, NUM = :NUM, DATE_TIME = :DATE_TIME, DOC_TYPE_ID = coalesce(:DOC_TYPE_ID, 0), DOC_TYPE = coalesce(:DOC_TYPE, 0), SUBDIVISION_ID = :SUBDIVISION_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID = coalesce(:CONTRAGENT_TYPE_ID, 0), CONTRAGENT_ID = :CONTRAGENT_ID, DOC_SUM = coalesce(:DOC_SUM, 0), IO_ITEM_ID = :IO_ITEM_ID, AF1_ID = :AF1_ID, DESCR = :DESCR, ORG_ACC_ID = :ORG_ACC_ID, CONTRAGENT_ACC_ID = :CONTRAGENT_ACC_ID, EMPLOYEE_ID = iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), CLIENT_ID = iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null) where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frMaster', 4,
'delete from JOR_BANK where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frDetail', 1,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_BANK_DT D where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frDetail', 5,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_BANK_DT D where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frDetail', 2,
'insert into JOR_BANK_DT (ID, HD_ID, DOC_TYPE, SUM_ROW, IO_ITEM_ID, DESCR, DOC_ID, HT_CHECK_ID, BILL_IN_ID, FT_CHECK_ID, BILL_OUT_ID, PAYROLL_ID, COMPL_CERT_ID, INVOICE_ID) values (:ID, :HD_ID, coalesce(:DOC_TYPE_ID, 0), coalesce(:SUM_ROW, 0), :IO_ITEM_ID, :DESCR, iif(:DOC_TYPE_ID = 0, :DOC_ID, null), iif(:DOC_TYPE_ID = 1, :DOC_ID, null), iif(:DOC_TYPE_ID = 2, :DOC_ID, null), iif(:DOC_TYPE_ID = 3, :DOC_ID, null), iif(:DOC_TYPE_ID = 4, :DOC_ID, null), iif(:DOC_TYPE_ID = 5, :DOC_ID, null), iif(:DOC_TYPE_ID = 7, :DOC_ID, null), iif(:DOC_TYPE_ID = 8, :DOC_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frDetail', 3,
'update JOR_BANK_DT set DOC_TYPE = coalesce(:DOC_TYPE_ID, 0), SUM_ROW = coalesce(:SUM_ROW, 0), IO_ITEM_ID = :IO_ITEM_ID, DESCR = :DESCR, DOC_ID = iif(:DOC_TYPE_ID = 0, :DOC_ID, null), HT_CHECK_ID = iif(:DOC_TYPE_ID = 1, :DOC_ID, null), BILL_IN_ID = iif(:DOC_TYPE_ID = 2, :DOC_ID, null), FT_CHECK_ID = iif(:DOC_TYPE_ID = 3, :DOC_ID, null), BILL_OUT_ID = iif(:DOC_TYPE_ID = 4, :DOC_ID, null), PAYROLL_ID = iif(:DOC_TYPE_ID = 5, :DOC_ID, null), COMPL_CERT_ID = iif(:DOC_TYPE_ID = 7, :DOC_ID, null), INVOICE_ID = iif(:DOC_TYPE_ID = 8, :DOC_ID, null) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BANK', 'frDetail', 4,
'delete from JOR_BANK_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_BONUS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frTree', 2,
'insert into JOR_BONUS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frTree', 3,
'update JOR_BONUS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frTree', 4,
'delete from JOR_BONUS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_BONUS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_BONUS_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR from Z$JOR_MONEY_S(''JOR_BONUS'', :ID, :FILTER_) L join JOR_BONUS H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_BONUS_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR from JOR_BONUS H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frMaster', 2,
'insert into JOR_BONUS (ID, DOC_STATE, GRP_ID, NUM, DATE_TIME, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, DOC_SUM, IO_ITEM_ID, AF1_ID, DESCR, EMPLOYEE_ID, CLIENT_ID) values (:ID, 0, :GRP_ID, :NUM, :DATE_TIME, coalesce(:DOC_TYPE_ID, 0), coalesce(:DOC_TYPE, 0), :SUBDIVISION_ID, :CENTER_RESPONSIBLE_ID, coalesce(:CONTRAGENT_TYPE_ID, 0), :CONTRAGENT_ID, coalesce(:DOC_SUM, 0), :IO_ITEM_ID, :AF1_ID, :DESCR, iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frMaster', 3,
'update JOR_BONUS set GRP_ID = :GRP_ID, NUM = :NUM, DATE_TIME = :DATE_TIME, DOC_TYPE_ID = coalesce(:DOC_TYPE_ID, 0), DOC_TYPE = coalesce(:DOC_TYPE, 0), SUBDIVISION_ID = :SUBDIVISION_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID = coalesce(:CONTRAGENT_TYPE_ID, 0), CONTRAGENT_ID = :CONTRAGENT_ID, DOC_SUM = coalesce(:DOC_SUM, 0), IO_ITEM_ID = :IO_ITEM_ID, AF1_ID = :AF1_ID, DESCR = :DESCR, EMPLOYEE_ID = iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), CLIENT_ID = iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null) where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frMaster', 4,
'delete from JOR_BONUS where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frDetail', 1,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_BONUS_DT D where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frDetail', 5,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_BONUS_DT D where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frDetail', 2,
'insert into JOR_BONUS_DT (ID, HD_ID, DOC_TYPE, SUM_ROW, IO_ITEM_ID, DESCR, DOC_ID, HT_CHECK_ID, BILL_IN_ID, FT_CHECK_ID, BILL_OUT_ID, PAYROLL_ID, COMPL_CERT_ID, INVOICE_ID) values (:ID, :HD_ID, coalesce(:DOC_TYPE_ID, 0), coalesce(:SUM_ROW, 0), :IO_ITEM_ID, :DESCR, iif(:DOC_TYPE_ID = 0, :DOC_ID, null), iif(:DOC_TYPE_ID = 1, :DOC_ID, null), iif(:DOC_TYPE_ID = 2, :DOC_ID, null), iif(:DOC_TYPE_ID = 3, :DOC_ID, null), iif(:DOC_TYPE_ID = 4, :DOC_ID, null), iif(:DOC_TYPE_ID = 5, :DOC_ID, null), iif(:DOC_TYPE_ID = 7, :DOC_ID, null), iif(:DOC_TYPE_ID = 8, :DOC_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frDetail', 3,
'update JOR_BONUS_DT set DOC_TYPE = coalesce(:DOC_TYPE_ID, 0), SUM_ROW = coalesce(:SUM_ROW, 0), IO_ITEM_ID = :IO_ITEM_ID, DESCR = :DESCR, DOC_ID = iif(:DOC_TYPE_ID = 0, :DOC_ID, null), HT_CHECK_ID = iif(:DOC_TYPE_ID = 1, :DOC_ID, null), BILL_IN_ID = iif(:DOC_TYPE_ID = 2, :DOC_ID, null), FT_CHECK_ID = iif(:DOC_TYPE_ID = 3, :DOC_ID, null), BILL_OUT_ID = iif(:DOC_TYPE_ID = 4, :DOC_ID, null), PAYROLL_ID = iif(:DOC_TYPE_ID = 5, :DOC_ID, null), COMPL_CERT_ID = iif(:DOC_TYPE_ID = 7, :DOC_ID, null), INVOICE_ID = iif(:DOC_TYPE_ID = 8, :DOC_ID, null) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_BONUS', 'frDetail', 4,
'delete from JOR_BONUS_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CERTIFICATES_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frTree', 2,
'insert into JOR_CERTIFICATES_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frTree', 3,
'update JOR_CERTIFICATES_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frTree', 4,
'delete from JOR_CERTIFICATES_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CERTIFICATES_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_CERTIFICATES_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR from Z$JOR_MONEY_S(''JOR_CERTIFICATES'', :ID, :FILTER_) L join JOR_CERTIFICATES H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.DOC_TYPE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, (select coalesce(sum(D.SUM_ROW), 0) from JOR_CERTIFICATES_DT D where D.HD_ID = H.ID) as PAID_SUM, H.IO_ITEM_ID, H.AF1_ID, H.DESCR from JOR_CERTIFICATES H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frMaster', 2,
'insert into JOR_CERTIFICATES (ID, DOC_STATE, GRP_ID, NUM, DATE_TIME, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, DOC_SUM, IO_ITEM_ID, AF1_ID, DESCR, EMPLOYEE_ID, CLIENT_ID) values (:ID, 0, :GRP_ID, :NUM, :DATE_TIME, coalesce(:DOC_TYPE_ID, 0), coalesce(:DOC_TYPE, 0), :SUBDIVISION_ID, :CENTER_RESPONSIBLE_ID, coalesce(:CONTRAGENT_TYPE_ID, 0), :CONTRAGENT_ID, coalesce(:DOC_SUM, 0), :IO_ITEM_ID, :AF1_ID, :DESCR, iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frMaster', 3,
'update JOR_CERTIFICATES set GRP_ID = :GRP_ID, NUM = :NUM, DATE_TIME = :DATE_TIME, DOC_TYPE_ID = coalesce(:DOC_TYPE_ID, 0), DOC_TYPE = coalesce(:DOC_TYPE, 0), SUBDIVISION_ID = :SUBDIVISION_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID = coalesce(:CONTRAGENT_TYPE_ID, 0), CONTRAGENT_ID = :CONTRAGENT_ID, DOC_SUM = coalesce(:DOC_SUM, 0), IO_ITEM_ID = :IO_ITEM_ID, AF1_ID = :AF1_ID, DESCR = :DESCR, EMPLOYEE_ID = iif(:CONTRAGENT_TYPE_ID = 1, :CONTRAGENT_ID, null), CLIENT_ID = iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null) where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frMaster', 4,
'delete from JOR_CERTIFICATES where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frDetail', 1,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_CERTIFICATES_DT D where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frDetail', 5,
'select D.ID, D.HD_ID, D.DOC_TYPE as DOC_TYPE_ID, coalesce(D.DOC_ID, D.HT_CHECK_ID, D.BILL_IN_ID, D.FT_CHECK_ID, D.BILL_OUT_ID, D.PAYROLL_ID, D.COMPL_CERT_ID, D.INVOICE_ID) as DOC_ID, D.SUM_ROW, D.IO_ITEM_ID, D.DESCR from JOR_CERTIFICATES_DT D where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frDetail', 2,
'insert into JOR_CERTIFICATES_DT (ID, HD_ID, DOC_TYPE, SUM_ROW, IO_ITEM_ID, DESCR, DOC_ID, HT_CHECK_ID, BILL_IN_ID, FT_CHECK_ID, BILL_OUT_ID, PAYROLL_ID, COMPL_CERT_ID, INVOICE_ID) values (:ID, :HD_ID, coalesce(:DOC_TYPE_ID, 0), coalesce(:SUM_ROW, 0), :IO_ITEM_ID, :DESCR, iif(:DOC_TYPE_ID = 0, :DOC_ID, null), iif(:DOC_TYPE_ID = 1, :DOC_ID, null), iif(:DOC_TYPE_ID = 2, :DOC_ID, null), iif(:DOC_TYPE_ID = 3, :DOC_ID, null), iif(:DOC_TYPE_ID = 4, :DOC_ID, null), iif(:DOC_TYPE_ID = 5, :DOC_ID, null), iif(:DOC_TYPE_ID = 7, :DOC_ID, null), iif(:DOC_TYPE_ID = 8, :DOC_ID, null))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frDetail', 3,
'update JOR_CERTIFICATES_DT set DOC_TYPE = coalesce(:DOC_TYPE_ID, 0), SUM_ROW = coalesce(:SUM_ROW, 0), IO_ITEM_ID = :IO_ITEM_ID, DESCR = :DESCR, DOC_ID = iif(:DOC_TYPE_ID = 0, :DOC_ID, null), HT_CHECK_ID = iif(:DOC_TYPE_ID = 1, :DOC_ID, null), BILL_IN_ID = iif(:DOC_TYPE_ID = 2, :DOC_ID, null), FT_CHECK_ID = iif(:DOC_TYPE_ID = 3, :DOC_ID, null), BILL_OUT_ID = iif(:DOC_TYPE_ID = 4, :DOC_ID, null), PAYROLL_ID = iif(:DOC_TYPE_ID = 5, :DOC_ID, null), COMPL_CERT_ID = iif(:DOC_TYPE_ID = 7, :DOC_ID, null), INVOICE_ID = iif(:DOC_TYPE_ID = 8, :DOC_ID, null) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CERTIFICATES', 'frDetail', 4,
'delete from JOR_CERTIFICATES_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_PAYROLL_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frTree', 2,
'insert into JOR_PAYROLL_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frTree', 3,
'update JOR_PAYROLL_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frTree', 4,
'delete from JOR_PAYROLL_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_PAYROLL_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DATE_FROM, H.DATE_TO, H.DOC_STATE, H.DESCR, (select coalesce(sum(D.SUM_), 0) from JOR_PAYROLL_DT D where D.HD_ID = H.ID) as DOC_SUM from Z$JOR_MONEY_S(''JOR_PAYROLL'', :ID, :FILTER_) L join JOR_PAYROLL H on H.ID = L.R_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DATE_FROM, H.DATE_TO, H.DOC_STATE, H.DESCR, (select coalesce(sum(D.SUM_), 0) from JOR_PAYROLL_DT D where D.HD_ID = H.ID) as DOC_SUM from JOR_PAYROLL H where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frMaster', 2,
'insert into JOR_PAYROLL (ID, GRP_ID, NUM, DATE_TIME, DATE_FROM, DATE_TO, DOC_STATE, DESCR) values (:ID, :GRP_ID, :NUM, :DATE_TIME, :DATE_FROM, :DATE_TO, 0, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frMaster', 3,
'update JOR_PAYROLL set GRP_ID = :GRP_ID, NUM = :NUM, DATE_TIME = :DATE_TIME, DATE_FROM = :DATE_FROM, DATE_TO = :DATE_TO, DESCR = :DESCR where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frMaster', 4,
'delete from JOR_PAYROLL where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frDetail', 1,
'select D.ID, D.HD_ID, D.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, D.SUM_, (select NO_PAID_SUM from PAYROLL_NO_PAID_SUM(D.HD_ID, D.EMPLOYEE_ID)) as NO_PAID_SUM, D.DESCR from JOR_PAYROLL_DT D left join DIC_EMPLOYEE E on E.ID = D.EMPLOYEE_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frDetail', 5,
'select D.ID, D.HD_ID, D.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, D.SUM_, (select NO_PAID_SUM from PAYROLL_NO_PAID_SUM(D.HD_ID, D.EMPLOYEE_ID)) as NO_PAID_SUM, D.DESCR from JOR_PAYROLL_DT D left join DIC_EMPLOYEE E on E.ID = D.EMPLOYEE_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frDetail', 2,
'insert into JOR_PAYROLL_DT (ID, HD_ID, EMPLOYEE_ID, SUM_, DESCR) values (:ID, :HD_ID, :EMPLOYEE_ID, coalesce(:SUM_, 0), :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frDetail', 3,
'update JOR_PAYROLL_DT set EMPLOYEE_ID = :EMPLOYEE_ID, SUM_ = coalesce(:SUM_, 0), DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_PAYROLL', 'frDetail', 4,
'delete from JOR_PAYROLL_DT where ID = :OLD_ID');
commit;
