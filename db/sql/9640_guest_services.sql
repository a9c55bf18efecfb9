/* A staying guest's restaurant cheques and table reservations, the hotel cheques journal
   and the completion certificates made from hotel cheques or by hand. */

/* A new cheque may name the reservation line it is billed to (the reception opens it for
   a staying guest); the earlier callers name none. */
set term ^ ;
alter procedure Z$JOR_CHECKS_I (ID bigint, GRP_ID bigint, DATE_TIME timestamp, NUM varchar(50), DOC_STATE smallint,
    SHIFTS_ID bigint, EMPLOYEE_ID bigint, SUBDIVISION_ID bigint, CLIENT_ID bigint, TABLE_ID bigint,
    CALL_CENTER_DOC_ID bigint, JOR_HT_RESERV_DT_ID bigint = null)
as
begin
    insert into JOR_CHECKS (ID, GRP_ID, DATE_TIME, NUM, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID,
                            TABLE_ID, CALL_CENTER_DOC_ID, JOR_HT_RESERV_DT_ID)
        values (:ID, :GRP_ID, coalesce(:DATE_TIME, current_timestamp), :NUM, coalesce(:DOC_STATE, 0), :SHIFTS_ID,
                :EMPLOYEE_ID, :SUBDIVISION_ID, :CLIENT_ID, :TABLE_ID, :CALL_CENTER_DOC_ID, :JOR_HT_RESERV_DT_ID);
end^
set term ; ^
commit;

/* A restaurant table reservation booked by the reception for a staying guest. */
alter table JOR_RESERVATION add JOR_HT_RESERV_DT_ID D_ID
    constraint FK_JOR_RESERVATION_HT_LINE references JOR_HT_RESERVATION_DT (ID) on update cascade on delete set null;
create index IDX_JOR_RESERVATION_HT_LINE on JOR_RESERVATION (JOR_HT_RESERV_DT_ID);
commit;

set term ^ ;
/* A table reservation; the guest's stay gives DATE_FROM and DATE_TO. TABLE_ID, SHIFTS_ID
   and CHECK_ID may be left for the restaurant to fill. */
create procedure Z$JOR_RESERVATION_I (ID bigint, GRP_ID bigint, NUM varchar(50), DATE_TIME timestamp,
    DATE_FROM timestamp, DATE_TO timestamp, SUBDIVISION_ID bigint, CLIENT_ID bigint, EMPLOYEE_ID bigint,
    TABLE_ID bigint, SHIFTS_ID bigint, CHECK_ID bigint, JOR_HT_RESERV_DT_ID bigint)
as
begin
    if (DATE_FROM is not null and DATE_TO is not null and DATE_TO < DATE_FROM) then
        exception RAISE$ERROR 'wrongperiod';
    insert into JOR_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, DATE_FROM, DATE_TO, SUBDIVISION_ID, CLIENT_ID, EMPLOYEE_ID,
                                 TABLE_ID, SHIFTS_ID, CHECK_ID, JOR_HT_RESERV_DT_ID, IS_ANNULLED)
        values (:ID, :GRP_ID, :NUM, coalesce(:DATE_TIME, current_timestamp), :DATE_FROM, :DATE_TO, :SUBDIVISION_ID,
                :CLIENT_ID, :EMPLOYEE_ID, :TABLE_ID, :SHIFTS_ID, :CHECK_ID, :JOR_HT_RESERV_DT_ID, 0);
end^

/* The restaurant cheques and the table reservations of a reservation line: a cheque of a
   reservation is one row (IS_RESERV 1, RESERV_ID its reservation); a reservation without a
   cheque yet stands with its negated id, so that it has no cheque to continue. */
create procedure Z$HT_GUEST_CHECKS_S (HD_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, DOC_STATE smallint, SUBDIVISION_ID bigint,
    SUBDIVISION varchar(250), EMPLOYEE_ID bigint, EMPLOYEE varchar(250), CLIENT_ID bigint, IS_RESERV smallint,
    RESERV_ID bigint, DOC_SUM numeric(18, 4), DESCR varchar(1000))
as
begin
    for select CH.ID, CH.NUM, CH.DATE_TIME, CH.DOC_STATE, CH.SUBDIVISION_ID, S.NAME, CH.EMPLOYEE_ID, E.CODE_NAME,
               CH.CLIENT_ID, (select first 1 R.ID from JOR_RESERVATION R where R.CHECK_ID = CH.ID),
               (select coalesce(sum(D.SUM_), 0) from JOR_CHECKS_DT D where D.HD_ID = CH.ID and D.REFUSE_TIME is null),
               CH.DESCR
          from JOR_CHECKS CH
          left join DIC_SUBDIVISION S on S.ID = CH.SUBDIVISION_ID
          left join DIC_EMPLOYEE E on E.ID = CH.EMPLOYEE_ID
         where CH.JOR_HT_RESERV_DT_ID = :HD_ID
          into :ID, :NUM, :DATE_TIME, :DOC_STATE, :SUBDIVISION_ID, :SUBDIVISION, :EMPLOYEE_ID, :EMPLOYEE, :CLIENT_ID,
               :RESERV_ID, :DOC_SUM, :DESCR do
    begin
        IS_RESERV = iif(RESERV_ID is null, 0, 1);
        suspend;
    end
    for select -R.ID, R.NUM, R.DATE_TIME, R.IS_ANNULLED, R.SUBDIVISION_ID, S.NAME, R.EMPLOYEE_ID, E.CODE_NAME,
               R.CLIENT_ID, R.ID
          from JOR_RESERVATION R
          left join DIC_SUBDIVISION S on S.ID = R.SUBDIVISION_ID
          left join DIC_EMPLOYEE E on E.ID = R.EMPLOYEE_ID
         where R.JOR_HT_RESERV_DT_ID = :HD_ID
           and (R.CHECK_ID is null or not exists(select 1 from JOR_CHECKS C where C.ID = R.CHECK_ID
                                                  and C.JOR_HT_RESERV_DT_ID = :HD_ID))
          into :ID, :NUM, :DATE_TIME, :DOC_STATE, :SUBDIVISION_ID, :SUBDIVISION, :EMPLOYEE_ID, :EMPLOYEE, :CLIENT_ID,
               :RESERV_ID do
    begin
        IS_RESERV = 1;
        DOC_SUM = 0;
        DESCR = null;
        suspend;
    end
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME = 'fJOR_HT_RESERVATION_DT_EDITOR' and QUERY_NAME in ('frJOR_CHECKS', 'frJOR_CHECKS_DT');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 1,
'select G.NUM, G.DATE_TIME, G.DOC_STATE, G.DOC_SUM, G.EMPLOYEE, G.SUBDIVISION, G.IS_RESERV, G.DESCR, G.ID, G.SUBDIVISION_ID, G.EMPLOYEE_ID, G.CLIENT_ID, G.RESERV_ID from Z$HT_GUEST_CHECKS_S(:ID) G order by G.DATE_TIME, G.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 4,
'delete from JOR_CHECKS where ID = :OLD_ID and DOC_STATE = 0 and not exists(select 1 from JOR_CHECKS_DT D where D.HD_ID = JOR_CHECKS.ID and D.ORDER_TIME is not null)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 1,
'select G.NAME as GOODS_NAME, D.CNT, D.PRICE, D.SUM_, D.ORDER_TIME, D.REFUSE_TIME, D.ID, D.HD_ID, D.GOODS_ID from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.HD_ID = :ID order by D.ID');
commit;

/* A staying guest's restaurant cheques closed to the room (at the front or by the
   reception) and not billed in full in a hotel cheque yet: what is left of each, after
   what was paid at the front and what hotel cheques already carry. */
set term ^ ;
create procedure Z$HT_UNPAYS_OTHER_SERV_S (HD_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, SUM_ numeric(18, 4))
as
declare variable TOTAL numeric(18, 4);
declare variable PAID numeric(18, 4);
declare variable BILLED numeric(18, 4);
begin
    for select C.ID, C.NUM, C.DATE_TIME, coalesce(C.DOC_SUM, 0) from JOR_CHECKS C
         where C.JOR_HT_RESERV_DT_ID = :HD_ID and C.DOC_STATE = 1
         order by C.DATE_TIME, C.ID
          into :ID, :NUM, :DATE_TIME, :TOTAL do
    begin
        select coalesce(sum(RESULT), 0) from GET_DOC_PAYS(0, :ID) into :PAID;
        select coalesce(sum(SUM_), 0) from JOR_HT_CHECKS_DT where CHECK_ID = :ID into :BILLED;
        SUM_ = TOTAL - PAID - BILLED;
        if (SUM_ > 0) then
            suspend;
    end
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME = 'fJOR_HT_RESERVATION_DT_EDITOR' and QUERY_NAME = 'frUNPAYS_OTHER_SERV';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frUNPAYS_OTHER_SERV', 1,
'select U.NUM, U.DATE_TIME, U.SUM_, U.ID from Z$HT_UNPAYS_OTHER_SERV_S(:ID) U');
commit;

/* ---- the hotel cheques journal ---------------------------------------------------------- */

create table JOR_HT_CHECKS_GRP (
    ID D_ID not null constraint PK_JOR_HT_CHECKS_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_HT_CHECKS_GRP_PARENT references JOR_HT_CHECKS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_HT_CHECKS_GRP_ID;
commit;
insert into JOR_HT_CHECKS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Готельні чеки');
commit;

/* What the journal's filter may name: the cheque's own columns and its payer by kind. */
create view V_JOR_HT_CHECKS_FILTER (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID, PAYER_TYPE, ORG_ID,
    EMPLOYEE_ID, CLIENT_ID, HD_ID)
as
select H.ID, coalesce(H.GRP_ID, 0), H.NUM, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, H.PAYER_TYPE_ID,
       iif(H.PAYER_TYPE_ID = 0, H.PAYER_ID, null), iif(H.PAYER_TYPE_ID = 1, H.PAYER_ID, null),
       iif(H.PAYER_TYPE_ID = 2, H.PAYER_ID, null), H.HD_ID
  from JOR_HT_CHECKS H;
commit;

set term ^ ;
/* The hotel cheques of a folder (0: every folder) that the filter leaves, oldest first. */
create procedure Z$JOR_HT_CHECKS_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'V_JOR_HT_CHECKS_FILTER') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from V_JOR_HT_CHECKS_FILTER H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

create procedure Z$JOR_HT_CHECKS_U_GRP (ID bigint, P bigint)
as
begin
    update JOR_HT_CHECKS set GRP_ID = :P where ID = :ID;
end^
set term ; ^
commit;

update or insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (41, 'JOR_HT_CHECKS', 'Готельні чеки') matching (DOC_TYPE);
commit;

delete from SYS_SQL where FORM_NAME = 'fJOR_HT_CHECKS';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_HT_CHECKS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frTree', 2,
'insert into JOR_HT_CHECKS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frTree', 3,
'update JOR_HT_CHECKS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frTree', 4,
'delete from JOR_HT_CHECKS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_HT_CHECKS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frMaster', 1,
'select H.NUM, H.DATE_TIME, H.DOC_STATE, H.SUMM, case H.PAYER_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = H.PAYER_ID) when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = H.PAYER_ID) when 2 then (select CODE_NAME from DIC_CLIENT where ID = H.PAYER_ID) end as PAYER_NAME, GC.CODE_NAME as GUEST, R.NUM as RESERVATION_NUM, S.NAME as SUBDIVISION, H.IS_FISCAL, H.IS_RESERVATION_HID, (select first 1 C.NUM from JOR_COMPL_CERT C where C.HT_CHECK_ID = H.ID) as COMPL_CERT_NUM, H.ID, H.GRP_ID, H.HD_ID, H.PAYER_TYPE_ID, H.PAYER_ID, H.SUBDIVISION_ID, H.SPD_HID from Z$JOR_HT_CHECKS_S(:ID, :FILTER_) L join JOR_HT_CHECKS H on H.ID = L.R_ID left join JOR_HT_RESERVATION_DT DT on DT.ID = H.HD_ID left join JOR_HT_RESERVATION R on R.ID = DT.HD_ID left join DIC_CLIENT GC on GC.ID = DT.CLIENT_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frMaster', 5,
'select H.NUM, H.DATE_TIME, H.DOC_STATE, H.SUMM, case H.PAYER_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = H.PAYER_ID) when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = H.PAYER_ID) when 2 then (select CODE_NAME from DIC_CLIENT where ID = H.PAYER_ID) end as PAYER_NAME, GC.CODE_NAME as GUEST, R.NUM as RESERVATION_NUM, S.NAME as SUBDIVISION, H.IS_FISCAL, H.IS_RESERVATION_HID, (select first 1 C.NUM from JOR_COMPL_CERT C where C.HT_CHECK_ID = H.ID) as COMPL_CERT_NUM, H.ID, H.GRP_ID, H.HD_ID, H.PAYER_TYPE_ID, H.PAYER_ID, H.SUBDIVISION_ID, H.SPD_HID from JOR_HT_CHECKS H left join JOR_HT_RESERVATION_DT DT on DT.ID = H.HD_ID left join JOR_HT_RESERVATION R on R.ID = DT.HD_ID left join DIC_CLIENT GC on GC.ID = DT.CLIENT_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frMaster', 3,
'update JOR_HT_CHECKS set NUM = :NUM, DATE_TIME = :DATE_TIME, SUBDIVISION_ID = :SUBDIVISION_ID, PAYER_TYPE_ID = :PAYER_TYPE_ID, PAYER_ID = :PAYER_ID where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frMaster', 4,
'delete from JOR_HT_CHECKS where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frDetail', 1,
'select coalesce(D.SERVICE_NAME, (select NAME from DIC_GOODS where ID = D.GOODS_ID)) as SERVICE_NAME, D.CATEGORY_NAME, D.BASE_SUM, D.DISC_SUM, D.TOURIST_SUM, D.SUM_, (select NUM from JOR_CHECKS where ID = D.CHECK_ID) as CHECK_NUM, D.ID, D.HD_ID, D.ACCOM_ID, D.CHECK_ID, D.GOODS_ID from JOR_HT_CHECKS_DT D where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frDetail', 5,
'select coalesce(D.SERVICE_NAME, (select NAME from DIC_GOODS where ID = D.GOODS_ID)) as SERVICE_NAME, D.CATEGORY_NAME, D.BASE_SUM, D.DISC_SUM, D.TOURIST_SUM, D.SUM_, (select NUM from JOR_CHECKS where ID = D.CHECK_ID) as CHECK_NUM, D.ID, D.HD_ID, D.ACCOM_ID, D.CHECK_ID, D.GOODS_ID from JOR_HT_CHECKS_DT D where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_CHECKS', 'frDetail', 4,
'delete from JOR_HT_CHECKS_DT where ID = :OLD_ID and exists(select 1 from JOR_HT_CHECKS H where H.ID = JOR_HT_CHECKS_DT.HD_ID and H.DOC_STATE = 0)');
commit;

/* ---- completion certificates ------------------------------------------------------------ */

create table JOR_COMPL_CERT_GRP (
    ID D_ID not null constraint PK_JOR_COMPL_CERT_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_COMPL_CERT_GRP_PARENT references JOR_COMPL_CERT_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_COMPL_CERT_GRP_ID;

/* Services rendered to (DOC_TYPE_ID 0 "In") or by (1 "Out") a counterparty: an
   organisation (CONTRAGENT_TYPE_ID 0), an employee (1) or a client (2). A hotel cheque has
   at most one certificate (HT_CHECK_ID). DOC_SUM is the sum of the lines. */
create table JOR_COMPL_CERT (
    ID D_ID not null constraint PK_JOR_COMPL_CERT primary key,
    GRP_ID D_ID constraint FK_JOR_COMPL_CERT_GRP references JOR_COMPL_CERT_GRP (ID) on update cascade,
    DATE_TIME timestamp default current_timestamp not null,
    NUM varchar(50),
    NUM_EX varchar(50),
    DOC_STATE smallint default 0 not null constraint CHK_JOR_COMPL_CERT_STATE check (DOC_STATE in (0, 1)),
    DOC_TYPE_ID smallint default 0 not null constraint CHK_JOR_COMPL_CERT_TYPE check (DOC_TYPE_ID in (0, 1)),
    CONTRAGENT_TYPE_ID smallint default 0 not null constraint CHK_JOR_COMPL_CERT_CTYPE check (CONTRAGENT_TYPE_ID in (0, 1, 2)),
    CONTRAGENT_ID D_ID,
    ADD_ORG_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    RECV_EMPLOYEE_ID D_ID,
    SUBDIVISION_ID D_ID,
    IS_RETURN smallint default 0 not null,
    DESCR varchar(1000),
    DOC_SUM D_MONEY default 0 not null,
    HT_CHECK_ID D_ID constraint FK_JOR_COMPL_CERT_HT_CHECK references JOR_HT_CHECKS (ID) on update cascade on delete set null
);
create unique index UNQ_JOR_COMPL_CERT_HT_CHECK on JOR_COMPL_CERT (HT_CHECK_ID);
create generator GEN_JOR_COMPL_CERT_ID;

create table JOR_COMPL_CERT_DT (
    ID D_ID not null constraint PK_JOR_COMPL_CERT_DT primary key,
    HD_ID D_ID not null constraint FK_JOR_COMPL_CERT_DT_HD references JOR_COMPL_CERT (ID) on update cascade on delete cascade,
    GOODS_ID D_ID,
    NAME D_NAME,
    UNIT_ID D_ID,
    CNT D_QTY default 1 not null,
    PRICE D_MONEY default 0 not null,
    SUM_ D_MONEY default 0 not null,
    HT_CHECK_DT_ID D_ID
);
create index IDX_JOR_COMPL_CERT_DT_HD on JOR_COMPL_CERT_DT (HD_ID);
create generator GEN_JOR_COMPL_CERT_DT_ID;
commit;

insert into JOR_COMPL_CERT_GRP (ID, PARENT_ID, NAME) values (0, null, 'Акти виконаних робіт');
update or insert into SYS_DOC_TYPES (DOC_TYPE, JOR_NAME, NAME) values (7, 'JOR_COMPL_CERT', 'Акти виконаних робіт') matching (DOC_TYPE);
commit;

set term ^ ;
create trigger JOR_COMPL_CERT_DT_BI for JOR_COMPL_CERT_DT
active before insert or update position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_COMPL_CERT_DT_ID, 1);
    if (exists(select 1 from JOR_COMPL_CERT where ID = new.HD_ID and DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
end^

create trigger JOR_COMPL_CERT_DT_BD for JOR_COMPL_CERT_DT
active before delete position 0
as
begin
    if (exists(select 1 from JOR_COMPL_CERT where ID = old.HD_ID and DOC_STATE = 1)) then
        exception RAISE$ERROR 'docisposted';
end^

/* The certificate's sum follows its lines. */
create trigger JOR_COMPL_CERT_DT_AIUD for JOR_COMPL_CERT_DT
active after insert or update or delete position 10
as
declare variable H bigint;
begin
    H = iif(deleting, old.HD_ID, new.HD_ID);
    update JOR_COMPL_CERT set DOC_SUM = (select coalesce(sum(SUM_), 0) from JOR_COMPL_CERT_DT where HD_ID = :H)
     where ID = :H;
    if (updating and old.HD_ID <> new.HD_ID) then
        update JOR_COMPL_CERT set DOC_SUM = (select coalesce(sum(SUM_), 0) from JOR_COMPL_CERT_DT where HD_ID = old.HD_ID)
         where ID = old.HD_ID;
end^

/* What of the certificate no money document pays yet. */
create procedure Z$JOR_COMPL_CERT_REST (ID bigint)
returns (REST_SUM numeric(18, 4))
as
begin
    select C.DOC_SUM
           - (select coalesce(sum(D.SUM_ROW), 0) from JOR_CASH_DT D where D.DOC_TYPE = 7 and D.COMPL_CERT_ID = C.ID)
           - (select coalesce(sum(D.SUM_ROW), 0) from JOR_BANK_DT D where D.DOC_TYPE = 7 and D.COMPL_CERT_ID = C.ID)
      from JOR_COMPL_CERT C where C.ID = :ID
      into :REST_SUM;
    suspend;
end^

/* The certificates of a folder (0: every folder) that the filter leaves, oldest first. */
create procedure Z$JOR_COMPL_CERT_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_COMPL_CERT') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_COMPL_CERT H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

create procedure Z$JOR_COMPL_CERT_U_GRP (ID bigint, P bigint)
as
begin
    update JOR_COMPL_CERT set GRP_ID = :P where ID = :ID;
end^

/* The certificate's lines from the hotel cheque's lines, one for one, in place of what it
   had. Refused for a posted certificate and for a certificate of another cheque. */
create procedure Z$COMPL_FROM_HT_CHECK_I (ID bigint, HD_ID bigint)
as
declare variable CH bigint;
declare variable ST smallint;
begin
    select HT_CHECK_ID, DOC_STATE from JOR_COMPL_CERT where ID = :HD_ID into :CH, :ST;
    if (row_count = 0) then
        exception RAISE$ERROR 'dicnotfound';
    if (ST = 1) then
        exception RAISE$ERROR 'docisposted';
    if (CH is distinct from ID) then
        exception RAISE$ERROR 'notexistschaccom';
    delete from JOR_COMPL_CERT_DT where HD_ID = :HD_ID;
    insert into JOR_COMPL_CERT_DT (ID, HD_ID, GOODS_ID, NAME, CNT, PRICE, SUM_, HT_CHECK_DT_ID)
        select gen_id(GEN_JOR_COMPL_CERT_DT_ID, 1), :HD_ID, D.GOODS_ID,
               coalesce(D.SERVICE_NAME, (select NAME from DIC_GOODS where ID = D.GOODS_ID)), 1, D.SUM_, D.SUM_, D.ID
          from JOR_HT_CHECKS_DT D where D.HD_ID = :ID order by D.ID;
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME = 'fJOR_COMPL_CERT';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_COMPL_CERT_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frTree', 2,
'insert into JOR_COMPL_CERT_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frTree', 3,
'update JOR_COMPL_CERT_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frTree', 4,
'delete from JOR_COMPL_CERT_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_COMPL_CERT_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frMaster', 1,
'select H.NUM, H.NUM_EX, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.CONTRAGENT_TYPE_ID, case H.CONTRAGENT_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = H.CONTRAGENT_ID) when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = H.CONTRAGENT_ID) when 2 then (select CODE_NAME from DIC_CLIENT where ID = H.CONTRAGENT_ID) end as CONTRAGENT, H.DOC_SUM, (select REST_SUM from Z$JOR_COMPL_CERT_REST(H.ID)) as REST_SUM, H.DESCR, (select NUM from JOR_HT_CHECKS where ID = H.HT_CHECK_ID) as HT_CHECK_NUM, H.ID, H.GRP_ID, H.CONTRAGENT_ID, H.ADD_ORG_ID, H.CENTER_RESPONSIBLE_ID, H.RECV_EMPLOYEE_ID, H.SUBDIVISION_ID, H.IS_RETURN, H.HT_CHECK_ID from Z$JOR_COMPL_CERT_S(:ID, :FILTER_) L join JOR_COMPL_CERT H on H.ID = L.R_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frMaster', 5,
'select H.NUM, H.NUM_EX, H.DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.CONTRAGENT_TYPE_ID, case H.CONTRAGENT_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = H.CONTRAGENT_ID) when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = H.CONTRAGENT_ID) when 2 then (select CODE_NAME from DIC_CLIENT where ID = H.CONTRAGENT_ID) end as CONTRAGENT, H.DOC_SUM, (select REST_SUM from Z$JOR_COMPL_CERT_REST(H.ID)) as REST_SUM, H.DESCR, (select NUM from JOR_HT_CHECKS where ID = H.HT_CHECK_ID) as HT_CHECK_NUM, H.ID, H.GRP_ID, H.CONTRAGENT_ID, H.ADD_ORG_ID, H.CENTER_RESPONSIBLE_ID, H.RECV_EMPLOYEE_ID, H.SUBDIVISION_ID, H.IS_RETURN, H.HT_CHECK_ID from JOR_COMPL_CERT H where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frMaster', 2,
'insert into JOR_COMPL_CERT (ID, GRP_ID, DATE_TIME, NUM, NUM_EX, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, ADD_ORG_ID, CENTER_RESPONSIBLE_ID, RECV_EMPLOYEE_ID, SUBDIVISION_ID, IS_RETURN, DESCR, HT_CHECK_ID) values (:ID, :GRP_ID, coalesce(:DATE_TIME, current_timestamp), :NUM, :NUM_EX, 0, coalesce(:DOC_TYPE_ID, 0), coalesce(:CONTRAGENT_TYPE_ID, 0), :CONTRAGENT_ID, :ADD_ORG_ID, :CENTER_RESPONSIBLE_ID, :RECV_EMPLOYEE_ID, :SUBDIVISION_ID, coalesce(:IS_RETURN, 0), :DESCR, :HT_CHECK_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frMaster', 3,
'update JOR_COMPL_CERT set GRP_ID = :GRP_ID, DATE_TIME = :DATE_TIME, NUM = :NUM, NUM_EX = :NUM_EX, DOC_TYPE_ID = coalesce(:DOC_TYPE_ID, 0), CONTRAGENT_TYPE_ID = coalesce(:CONTRAGENT_TYPE_ID, 0), CONTRAGENT_ID = :CONTRAGENT_ID, ADD_ORG_ID = :ADD_ORG_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, RECV_EMPLOYEE_ID = :RECV_EMPLOYEE_ID, SUBDIVISION_ID = :SUBDIVISION_ID, IS_RETURN = coalesce(:IS_RETURN, 0), DESCR = :DESCR where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frMaster', 4,
'delete from JOR_COMPL_CERT where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frDetail', 1,
'select coalesce(G.NAME, D.NAME) as GOODS_NAME, D.CNT, D.PRICE, D.SUM_, D.ID, D.HD_ID, D.GOODS_ID, D.UNIT_ID from JOR_COMPL_CERT_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frDetail', 5,
'select coalesce(G.NAME, D.NAME) as GOODS_NAME, D.CNT, D.PRICE, D.SUM_, D.ID, D.HD_ID, D.GOODS_ID, D.UNIT_ID from JOR_COMPL_CERT_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frDetail', 2,
'insert into JOR_COMPL_CERT_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, SUM_) values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, coalesce(cast(:CNT as numeric(18, 4)), 1), coalesce(cast(:PRICE as numeric(18, 4)), 0), coalesce(cast(:SUM_ as numeric(18, 4)), 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frDetail', 3,
'update JOR_COMPL_CERT_DT set GOODS_ID = :GOODS_ID, UNIT_ID = :UNIT_ID, CNT = coalesce(cast(:CNT as numeric(18, 4)), 1), PRICE = coalesce(cast(:PRICE as numeric(18, 4)), 0), SUM_ = coalesce(cast(:SUM_ as numeric(18, 4)), 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_COMPL_CERT', 'frDetail', 4,
'delete from JOR_COMPL_CERT_DT where ID = :OLD_ID');
commit;
