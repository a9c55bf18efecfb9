/* The discount rules and gift certificates catalogues over the rows the fronts apply:
   the discount sets with their conditions and the conditions' goods lists and count
   steps; the certificates, their nominals and the goods that stands for certificates. */
create table DIC_CERTIFICATE_PARAMS (
    ID smallint not null constraint PK_DIC_CERTIFICATE_PARAMS primary key,
    CERT_GOOD_ID D_ID
);
commit;
insert into DIC_CERTIFICATE_PARAMS (ID, CERT_GOOD_ID) values (1, null);
update or insert into DIC_CERTIFICATES_GRP (ID, PARENT_ID, NAME) values (0, null, 'Сертифікати') matching (ID);
commit;

set term ^ ;
create or alter procedure CERTIFICATE_PARAMS_GET
returns (CERT_GOOD_ID bigint)
as
begin
    select CERT_GOOD_ID from DIC_CERTIFICATE_PARAMS where ID = 1 into :CERT_GOOD_ID;
    suspend;
end^
/* Stores the goods that stands for certificates: for those who may change certificates. */
create or alter procedure CERTIFICATE_PARAMS_SET (CERT_GOOD_ID bigint)
as
declare variable A smallint;
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (A = 0) then
        execute procedure SYS_DEMAND_PRIVILEGE(null, 'DIC_CERTIFICATES', null, 'U', 'cantupdatedata');
    update or insert into DIC_CERTIFICATE_PARAMS (ID, CERT_GOOD_ID) values (1, :CERT_GOOD_ID) matching (ID);
end^
set term ; ^
commit;

/* The catalogues' stored statements. */
delete from SYS_SQL where FORM_NAME in ('fDIC_CERTIFICATES', 'fDIC_SALES', 'fDIC_SALES_DET_EDITOR');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_SALES_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frTree', 2,
'insert into DIC_SALES_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frTree', 3,
'update DIC_SALES_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frTree', 4,
'delete from DIC_SALES_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_SALES_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frMaster', 1,
'select S.ID, S.GRP_ID, S.NAME, S.SALE_TYPE_ID, S.DATE_START, S.DATE_STOP, S.IS_ACTIVE from DIC_SALES S where coalesce(S.GRP_ID, 0) = :ID or :ID = 0 order by S.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frMaster', 5,
'select S.ID, S.GRP_ID, S.NAME, S.SALE_TYPE_ID, S.DATE_START, S.DATE_STOP, S.IS_ACTIVE from DIC_SALES S where S.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frMaster', 2,
'insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID, DATE_START, DATE_STOP, IS_ACTIVE) values (:ID, coalesce(:GRP_ID, 0), :NAME, coalesce(:SALE_TYPE_ID, 0), :DATE_START, :DATE_STOP, coalesce(:IS_ACTIVE, 1))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frMaster', 3,
'update DIC_SALES set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME, SALE_TYPE_ID = coalesce(:SALE_TYPE_ID, 0), DATE_START = :DATE_START, DATE_STOP = :DATE_STOP, IS_ACTIVE = coalesce(:IS_ACTIVE, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frMaster', 4,
'delete from DIC_SALES where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frDetail', 1,
'select D.ID, D.HD_ID, D.NAME, D.IS_ACTIVE, D.APPLY_SALE_ON_ID, D.DATE_FROM, D.DATE_TO, D.TIME_DISC, D.TIME_START, D.TIME_STOP, D.DAYS_OF_WEEK, D.SUBDIVISION_ID, D.PRICE_GROUP_ID, D.GOODS_ID, D.IS_AFTER_ENTER, D.APPLY_OR_ELIMINATE_SALE_ID, D.SEX_ID, D.ACCUM_SUM, D.TYPE_ID, D.SALE_PERCENT, D.APPLY_TO_ID, D.APPLY_SALE_ONE_GOOD_ID, D.MIN_CHECK_SUM, D.CNT_BUY, D.CNT_SALE, D.IS_BIRTHDAY, D.BIRTHDAY_CNT, D.CLIENT_GRP_ID, G.NAME as GOODS, PG.NAME as PRICE_GROUP from DIC_SALES_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_PRICE_LIST_GRP PG on PG.ID = D.PRICE_GROUP_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frDetail', 5,
'select D.ID, D.HD_ID, D.NAME, D.IS_ACTIVE, D.APPLY_SALE_ON_ID, D.DATE_FROM, D.DATE_TO, D.TIME_DISC, D.TIME_START, D.TIME_STOP, D.DAYS_OF_WEEK, D.SUBDIVISION_ID, D.PRICE_GROUP_ID, D.GOODS_ID, D.IS_AFTER_ENTER, D.APPLY_OR_ELIMINATE_SALE_ID, D.SEX_ID, D.ACCUM_SUM, D.TYPE_ID, D.SALE_PERCENT, D.APPLY_TO_ID, D.APPLY_SALE_ONE_GOOD_ID, D.MIN_CHECK_SUM, D.CNT_BUY, D.CNT_SALE, D.IS_BIRTHDAY, D.BIRTHDAY_CNT, D.CLIENT_GRP_ID, G.NAME as GOODS, PG.NAME as PRICE_GROUP from DIC_SALES_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_PRICE_LIST_GRP PG on PG.ID = D.PRICE_GROUP_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frDetail', 2,
'insert into DIC_SALES_DT (ID, HD_ID, NAME, IS_ACTIVE, APPLY_SALE_ON_ID, DATE_FROM, DATE_TO, TIME_DISC, TIME_START, TIME_STOP, DAYS_OF_WEEK, SUBDIVISION_ID, PRICE_GROUP_ID, GOODS_ID, IS_AFTER_ENTER, APPLY_OR_ELIMINATE_SALE_ID, SEX_ID, ACCUM_SUM, TYPE_ID, SALE_PERCENT, APPLY_TO_ID, APPLY_SALE_ONE_GOOD_ID, MIN_CHECK_SUM, CNT_BUY, CNT_SALE, IS_BIRTHDAY, BIRTHDAY_CNT, CLIENT_GRP_ID) values (:ID, :HD_ID, :NAME, coalesce(:IS_ACTIVE, 1), coalesce(:APPLY_SALE_ON_ID, 0), :DATE_FROM, :DATE_TO, coalesce(:TIME_DISC, 0), :TIME_START, :TIME_STOP, coalesce(:DAYS_OF_WEEK, 127), :SUBDIVISION_ID, :PRICE_GROUP_ID, :GOODS_ID, coalesce(:IS_AFTER_ENTER, 0), coalesce(:APPLY_OR_ELIMINATE_SALE_ID, 0), coalesce(:SEX_ID, 2), :ACCUM_SUM, coalesce(:TYPE_ID, 0), :SALE_PERCENT, coalesce(:APPLY_TO_ID, 0), :APPLY_SALE_ONE_GOOD_ID, :MIN_CHECK_SUM, :CNT_BUY, :CNT_SALE, coalesce(:IS_BIRTHDAY, 0), :BIRTHDAY_CNT, :CLIENT_GRP_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frDetail', 3,
'update DIC_SALES_DT set NAME = :NAME, IS_ACTIVE = coalesce(:IS_ACTIVE, 1), APPLY_SALE_ON_ID = coalesce(:APPLY_SALE_ON_ID, 0), DATE_FROM = :DATE_FROM, DATE_TO = :DATE_TO, TIME_DISC = coalesce(:TIME_DISC, 0), TIME_START = :TIME_START, TIME_STOP = :TIME_STOP, DAYS_OF_WEEK = coalesce(:DAYS_OF_WEEK, 127), SUBDIVISION_ID = :SUBDIVISION_ID, PRICE_GROUP_ID = :PRICE_GROUP_ID, GOODS_ID = :GOODS_ID, IS_AFTER_ENTER = coalesce(:IS_AFTER_ENTER, 0), APPLY_OR_ELIMINATE_SALE_ID = coalesce(:APPLY_OR_ELIMINATE_SALE_ID, 0), SEX_ID = coalesce(:SEX_ID, 2), ACCUM_SUM = :ACCUM_SUM, TYPE_ID = coalesce(:TYPE_ID, 0), SALE_PERCENT = :SALE_PERCENT, APPLY_TO_ID = coalesce(:APPLY_TO_ID, 0), APPLY_SALE_ONE_GOOD_ID = :APPLY_SALE_ONE_GOOD_ID, MIN_CHECK_SUM = :MIN_CHECK_SUM, CNT_BUY = :CNT_BUY, CNT_SALE = :CNT_SALE, IS_BIRTHDAY = coalesce(:IS_BIRTHDAY, 0), BIRTHDAY_CNT = :BIRTHDAY_CNT, CLIENT_GRP_ID = :CLIENT_GRP_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES', 'frDetail', 4,
'delete from DIC_SALES_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frGoodsForBy', 1,
'select C.ID, C.SALE_DT_ID, C.GOODS_TYPE_ID, C.GOODS_ID, iif(C.GOODS_TYPE_ID = 1, (select GG.NAME from DIC_GOODS_GRP GG where GG.ID = C.GOODS_ID), (select G.NAME from DIC_GOODS G where G.ID = C.GOODS_ID)) as GOODS from DIC_SALES_DT_CNT C where C.SALE_DT_ID = :SALE_DT_ID order by C.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frGoodsForBy', 5,
'select C.ID, C.SALE_DT_ID, C.GOODS_TYPE_ID, C.GOODS_ID, iif(C.GOODS_TYPE_ID = 1, (select GG.NAME from DIC_GOODS_GRP GG where GG.ID = C.GOODS_ID), (select G.NAME from DIC_GOODS G where G.ID = C.GOODS_ID)) as GOODS from DIC_SALES_DT_CNT C where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frGoodsForBy', 2,
'insert into DIC_SALES_DT_CNT (ID, SALE_DT_ID, GOODS_TYPE_ID, GOODS_ID) values (:ID, :SALE_DT_ID, coalesce(:GOODS_TYPE_ID, 0), :GOODS_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frGoodsForBy', 3,
'update DIC_SALES_DT_CNT set GOODS_TYPE_ID = coalesce(:GOODS_TYPE_ID, 0), GOODS_ID = :GOODS_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frGoodsForBy', 4,
'delete from DIC_SALES_DT_CNT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frSalesCnt', 1,
'select U.ID, U.SALE_DT_ID, U.GOODS_TYPE as GOODS_TYPE_ID, iif(U.GOODS_TYPE = 1, U.GOODS_GRP_ID, U.GOODS_ID) as GOODS_ID, U.CNT, U.SALE_SUM from DIC_SALES_CNT_UPD U where U.SALE_DT_ID = :SALE_DT_ID order by U.CNT, U.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frSalesCnt', 5,
'select U.ID, U.SALE_DT_ID, U.GOODS_TYPE as GOODS_TYPE_ID, iif(U.GOODS_TYPE = 1, U.GOODS_GRP_ID, U.GOODS_ID) as GOODS_ID, U.CNT, U.SALE_SUM from DIC_SALES_CNT_UPD U where U.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frSalesCnt', 2,
'insert into DIC_SALES_CNT_UPD (ID, SALE_DT_ID, GOODS_TYPE, GOODS_ID, GOODS_GRP_ID, CNT, SALE_SUM) values (:ID, :SALE_DT_ID, coalesce(:GOODS_TYPE_ID, 0), iif(coalesce(:GOODS_TYPE_ID, 0) = 0, :GOODS_ID, null), iif(:GOODS_TYPE_ID = 1, :GOODS_ID, null), coalesce(:CNT, 0), coalesce(:SALE_SUM, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frSalesCnt', 3,
'update DIC_SALES_CNT_UPD set GOODS_TYPE = coalesce(:GOODS_TYPE_ID, 0), GOODS_ID = iif(coalesce(:GOODS_TYPE_ID, 0) = 0, :GOODS_ID, null), GOODS_GRP_ID = iif(:GOODS_TYPE_ID = 1, :GOODS_ID, null), CNT = coalesce(:CNT, 0), SALE_SUM = coalesce(:SALE_SUM, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SALES_DET_EDITOR', 'frSalesCnt', 4,
'delete from DIC_SALES_CNT_UPD where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_CERTIFICATES_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frTree', 2,
'insert into DIC_CERTIFICATES_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frTree', 3,
'update DIC_CERTIFICATES_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frTree', 4,
'delete from DIC_CERTIFICATES_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_CERTIFICATES_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frMaster', 1,
'select C.ID, C.GRP_ID, C.CREATE_DATE, C.NOMINAL, C.BARCODE, C.WRITE_OFF_TYPE_ID, C.VALIDITY_PERIOD, C.CREATE_EMPL_ID, E.CODE_NAME as CREATE_EMPL, C.GOODS_ID, C.SALE_DATE from DIC_CERTIFICATES C left join DIC_EMPLOYEE E on E.ID = C.CREATE_EMPL_ID where coalesce(C.GRP_ID, 0) = :ID or :ID = 0 order by C.BARCODE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frMaster', 5,
'select C.ID, C.GRP_ID, C.CREATE_DATE, C.NOMINAL, C.BARCODE, C.WRITE_OFF_TYPE_ID, C.VALIDITY_PERIOD, C.CREATE_EMPL_ID, E.CODE_NAME as CREATE_EMPL, C.GOODS_ID, C.SALE_DATE from DIC_CERTIFICATES C left join DIC_EMPLOYEE E on E.ID = C.CREATE_EMPL_ID where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frMaster', 2,
'execute procedure Z$DIC_CERTIFICATES_I(:ID, :GRP_ID, :CREATE_DATE, :NOMINAL, :BARCODE, :WRITE_OFF_TYPE_ID, :VALIDITY_PERIOD, :CREATE_EMPL_ID, :GOODS_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frMaster', 3,
'update DIC_CERTIFICATES set GRP_ID = :GRP_ID, NOMINAL = coalesce(:NOMINAL, 0), BARCODE = :BARCODE, WRITE_OFF_TYPE_ID = coalesce(:WRITE_OFF_TYPE_ID, 0), VALIDITY_PERIOD = :VALIDITY_PERIOD, GOODS_ID = :GOODS_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frMaster', 4,
'delete from DIC_CERTIFICATES where ID = :OLD_ID and SALE_CHECK_DT_ID is null');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frCertNominals', 1,
'select N.ID, N.NOMINAL, N.WRITE_OFF_TYPE_ID, N.DEFAULT_VALIDITY_PERIOD, N.GOODS_ID, N.IS_ACTIVE from DIC_CERTIFICATE_NOMINALS N order by N.NOMINAL');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frCertNominals', 5,
'select N.ID, N.NOMINAL, N.WRITE_OFF_TYPE_ID, N.DEFAULT_VALIDITY_PERIOD, N.GOODS_ID, N.IS_ACTIVE from DIC_CERTIFICATE_NOMINALS N where N.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frCertNominals', 2,
'insert into DIC_CERTIFICATE_NOMINALS (ID, NOMINAL, WRITE_OFF_TYPE_ID, DEFAULT_VALIDITY_PERIOD, GOODS_ID, IS_ACTIVE) values (:ID, coalesce(:NOMINAL, 0), coalesce(:WRITE_OFF_TYPE_ID, 0), coalesce(:DEFAULT_VALIDITY_PERIOD, 0), :GOODS_ID, coalesce(:IS_ACTIVE, 1))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frCertNominals', 3,
'update DIC_CERTIFICATE_NOMINALS set NOMINAL = coalesce(:NOMINAL, 0), WRITE_OFF_TYPE_ID = coalesce(:WRITE_OFF_TYPE_ID, 0), DEFAULT_VALIDITY_PERIOD = coalesce(:DEFAULT_VALIDITY_PERIOD, 0), GOODS_ID = :GOODS_ID, IS_ACTIVE = coalesce(:IS_ACTIVE, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_CERTIFICATES', 'frCertNominals', 4,
'delete from DIC_CERTIFICATE_NOMINALS where ID = :OLD_ID');
commit;
