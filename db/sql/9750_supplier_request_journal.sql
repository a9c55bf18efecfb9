/* The supplier-request journal: the links of the bills and goods moves built from a request
   back to it and to its lines, the journal's folder root, the requests of a folder, the
   stored statements of its grids (the lines with the quantity already carried into
   documents) and its texts. */
set term ^ ;
execute block as
begin
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_BILL_IN' and RDB$FIELD_NAME = 'SUPPLIER_REQUEST_ID')) then
        execute statement 'alter table JOR_BILL_IN add SUPPLIER_REQUEST_ID D_ID';
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_BILL_OUT' and RDB$FIELD_NAME = 'SUPPLIER_REQUEST_ID')) then
        execute statement 'alter table JOR_BILL_OUT add SUPPLIER_REQUEST_ID D_ID';
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_GOODS_MOVE' and RDB$FIELD_NAME = 'SUPPLIER_REQUEST_ID')) then
        execute statement 'alter table JOR_GOODS_MOVE add SUPPLIER_REQUEST_ID D_ID';
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_BILL_IN_DT' and RDB$FIELD_NAME = 'SUPPLIER_REQUEST_DT_ID')) then
        execute statement 'alter table JOR_BILL_IN_DT add SUPPLIER_REQUEST_DT_ID D_ID';
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_BILL_OUT_DT' and RDB$FIELD_NAME = 'SUPPLIER_REQUEST_DT_ID')) then
        execute statement 'alter table JOR_BILL_OUT_DT add SUPPLIER_REQUEST_DT_ID D_ID';
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_GOODS_MOVE_DT' and RDB$FIELD_NAME = 'SUPPLIER_REQUEST_DT_ID')) then
        execute statement 'alter table JOR_GOODS_MOVE_DT add SUPPLIER_REQUEST_DT_ID D_ID';
end^
set term ; ^
commit;

create index IDX_JOR_BILL_IN_SUPPL_REQ on JOR_BILL_IN (SUPPLIER_REQUEST_ID);
create index IDX_JOR_BILL_OUT_SUPPL_REQ on JOR_BILL_OUT (SUPPLIER_REQUEST_ID);
create index IDX_JOR_GOODS_MOVE_SUPPL_REQ on JOR_GOODS_MOVE (SUPPLIER_REQUEST_ID);
create index IDX_JOR_BILL_IN_DT_SUPPL_REQ on JOR_BILL_IN_DT (SUPPLIER_REQUEST_DT_ID);
create index IDX_JOR_BILL_OUT_DT_SUPPL_REQ on JOR_BILL_OUT_DT (SUPPLIER_REQUEST_DT_ID);
create index IDX_JOR_GOODS_MOVE_DT_SUPPL_REQ on JOR_GOODS_MOVE_DT (SUPPLIER_REQUEST_DT_ID);
commit;

/* Folders made before the root hang under it. */
update or insert into JOR_SUPPLIER_REQUEST_GRP (ID, PARENT_ID, NAME) values (0, null, 'Заявки постачальникам') matching (ID);
update JOR_SUPPLIER_REQUEST_GRP set PARENT_ID = 0 where PARENT_ID is null and ID <> 0;
commit;

set term ^ ;
/* The requests of a folder (0: every folder) that the filter, a condition on the columns,
   leaves, oldest first. */
create or alter procedure Z$JOR_SUPPLIER_REQUEST_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_SUPPLIER_REQUEST') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_SUPPLIER_REQUEST H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* How much of a request line the bills and goods moves built from it took. */
create or alter procedure SUPPLIER_REQUEST_DT_CNT_BILL (ID bigint)
returns (CNT_BILL double precision)
as
begin
    CNT_BILL = coalesce((select sum(CNT) from JOR_BILL_IN_DT where SUPPLIER_REQUEST_DT_ID = :ID), 0)
             + coalesce((select sum(CNT) from JOR_BILL_OUT_DT where SUPPLIER_REQUEST_DT_ID = :ID), 0)
             + coalesce((select sum(CNT) from JOR_GOODS_MOVE_DT where SUPPLIER_REQUEST_DT_ID = :ID), 0);
    suspend;
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME = 'fJOR_SUPPLIER_REQUEST';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_SUPPLIER_REQUEST_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frTree', 2,
'insert into JOR_SUPPLIER_REQUEST_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frTree', 3,
'update JOR_SUPPLIER_REQUEST_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frTree', 4,
'delete from JOR_SUPPLIER_REQUEST_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_SUPPLIER_REQUEST_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.SUPPLIER_NUM, H.DATE_TIME, H.DELIVERY_DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_TYPE_ID as CONTRAGENT_TYPE, H.CONTRAGENT_ID, iif(H.CONTRAGENT_TYPE_ID = 1, E.CODE_NAME, iif(H.CONTRAGENT_TYPE_ID = 2, C.CODE_NAME, O.NAME)) as CONTRAGENT_NAME, H.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, H.CENTER_RESPONSIBLE_ID, R.NAME as CENTER_RESPONSIBLE_NAME, H.DESCR from Z$JOR_SUPPLIER_REQUEST_S(:ID, :FILTER_) L join JOR_SUPPLIER_REQUEST H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_ORG R on R.ID = H.CENTER_RESPONSIBLE_ID left join DIC_ORG O on O.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 0 left join DIC_EMPLOYEE E on E.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 1 left join DIC_CLIENT C on C.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 2');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.SUPPLIER_NUM, H.DATE_TIME, H.DELIVERY_DATE_TIME, H.DOC_STATE, H.DOC_TYPE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_TYPE_ID as CONTRAGENT_TYPE, H.CONTRAGENT_ID, iif(H.CONTRAGENT_TYPE_ID = 1, E.CODE_NAME, iif(H.CONTRAGENT_TYPE_ID = 2, C.CODE_NAME, O.NAME)) as CONTRAGENT_NAME, H.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, H.CENTER_RESPONSIBLE_ID, R.NAME as CENTER_RESPONSIBLE_NAME, H.DESCR from JOR_SUPPLIER_REQUEST H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_ORG R on R.ID = H.CENTER_RESPONSIBLE_ID left join DIC_ORG O on O.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 0 left join DIC_EMPLOYEE E on E.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 1 left join DIC_CLIENT C on C.ID = H.CONTRAGENT_ID and H.CONTRAGENT_TYPE_ID = 2 where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frMaster', 2,
'insert into JOR_SUPPLIER_REQUEST (ID, GRP_ID, NUM, SUPPLIER_NUM, DATE_TIME, DELIVERY_DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, DESCR) values (:ID, :GRP_ID, :NUM, :SUPPLIER_NUM, :DATE_TIME, :DELIVERY_DATE_TIME, 0, coalesce(:DOC_TYPE_ID, 0), coalesce(:CONTRAGENT_TYPE_ID, 0), :CONTRAGENT_ID, :SUBDIVISION_ID, :CENTER_RESPONSIBLE_ID, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frMaster', 3,
'update JOR_SUPPLIER_REQUEST set GRP_ID = :GRP_ID, NUM = :NUM, SUPPLIER_NUM = :SUPPLIER_NUM, DATE_TIME = :DATE_TIME, DELIVERY_DATE_TIME = :DELIVERY_DATE_TIME, DOC_TYPE_ID = coalesce(:DOC_TYPE_ID, 0), CONTRAGENT_TYPE_ID = coalesce(:CONTRAGENT_TYPE_ID, 0), CONTRAGENT_ID = :CONTRAGENT_ID, SUBDIVISION_ID = :SUBDIVISION_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frMaster', 4,
'delete from JOR_SUPPLIER_REQUEST where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, (select CNT_BILL from SUPPLIER_REQUEST_DT_CNT_BILL(D.ID)) as CNT_BILL, D.PRICE, D.SUM_, D.DESCR from JOR_SUPPLIER_REQUEST_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.UNIT_ID, U.NAME as UNIT_NAME, D.CNT, (select CNT_BILL from SUPPLIER_REQUEST_DT_CNT_BILL(D.ID)) as CNT_BILL, D.PRICE, D.SUM_, D.DESCR from JOR_SUPPLIER_REQUEST_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = D.UNIT_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frDetail', 2,
'insert into JOR_SUPPLIER_REQUEST_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, SUM_, DESCR) values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, coalesce(:CNT, 0), coalesce(:PRICE, 0), coalesce(:SUM_, 0), :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frDetail', 3,
'update JOR_SUPPLIER_REQUEST_DT set GOODS_ID = :GOODS_ID, UNIT_ID = :UNIT_ID, CNT = coalesce(:CNT, 0), PRICE = coalesce(:PRICE, 0), SUM_ = coalesce(:SUM_, 0), DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SUPPLIER_REQUEST', 'frDetail', 4,
'delete from JOR_SUPPLIER_REQUEST_DT where ID = :OLD_ID');
commit;

/* The price a goods was last bought at: the newest line of a posted incoming bill. */
create view JOR_GOODS_PRICES (GOODS_ID, PRICE) as
select G.ID, (select first 1 D.PRICE from JOR_BILL_IN_DT D join JOR_BILL_IN H on H.ID = D.HD_ID
               where D.GOODS_ID = G.ID and H.DOC_STATE = 1 order by H.DATE_TIME desc, D.ID desc)
  from DIC_GOODS G;
commit;
