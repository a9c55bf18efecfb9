/* Supplier requests and the ones a shop employee collects at the front: the request
   journal's tables (made here unless the warehouse's scripts made them first), the
   employee's open request, the creation of a request at the shop and the stored SQL of
   the shop's request window. */
set term ^ ;
execute block as
begin
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'JOR_SUPPLIER_REQUEST_GRP')) then
    begin
        execute statement 'create table JOR_SUPPLIER_REQUEST_GRP (
            ID D_ID not null constraint PK_JOR_SUPPLIER_REQUEST_GRP primary key,
            PARENT_ID D_ID constraint FK_JOR_SUPPLIER_REQUEST_GRP_PAR references JOR_SUPPLIER_REQUEST_GRP (ID)
                on update cascade,
            NAME D_NAME not null)';
        execute statement 'create generator GEN_JOR_SUPPLIER_REQUEST_GRP_ID';
    end
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'JOR_SUPPLIER_REQUEST')) then
    begin
        execute statement 'create table JOR_SUPPLIER_REQUEST (
            ID D_ID not null constraint PK_JOR_SUPPLIER_REQUEST primary key,
            GRP_ID D_ID constraint FK_JOR_SUPPLIER_REQUEST_GRP references JOR_SUPPLIER_REQUEST_GRP (ID)
                on update cascade,
            DATE_TIME timestamp default current_timestamp,
            DELIVERY_DATE_TIME timestamp,
            NUM varchar(50),
            SUPPLIER_NUM varchar(50),
            DOC_TYPE_ID integer default 0,
            CONTRAGENT_TYPE_ID integer default 0,
            CONTRAGENT_ID D_ID,
            SUBDIVISION_ID D_ID,
            CENTER_RESPONSIBLE_ID D_ID,
            EMPLOYEE_ID D_ID,
            DESCR varchar(1000),
            DOC_STATE smallint default 0 not null)';
        execute statement 'create generator GEN_JOR_SUPPLIER_REQUEST_ID';
    end
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'JOR_SUPPLIER_REQUEST_DT')) then
    begin
        execute statement 'create table JOR_SUPPLIER_REQUEST_DT (
            ID D_ID not null constraint PK_JOR_SUPPLIER_REQUEST_DT primary key,
            HD_ID D_ID not null constraint FK_JOR_SUPPLIER_REQUEST_DT_HD references JOR_SUPPLIER_REQUEST (ID)
                on update cascade on delete cascade,
            GOODS_ID D_ID constraint FK_JOR_SUPPL_REQ_DT_GOODS references DIC_GOODS (ID) on update cascade,
            UNIT_ID D_ID,
            CNT double precision default 0,
            PRICE D_MONEY,
            SUM_ D_MONEY,
            DESCR varchar(1000))';
        execute statement 'create generator GEN_JOR_SUPPLIER_REQUEST_DT_ID';
    end
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'JOR_SUPPLIER_REQUEST' and RDB$FIELD_NAME = 'EMPLOYEE_ID')) then
        execute statement 'alter table JOR_SUPPLIER_REQUEST add EMPLOYEE_ID D_ID';
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = 'DIC_EMPLOYEE' and RDB$FIELD_NAME = 'SHOP_LAST_SUPPL_REQ_ID')) then
        execute statement 'alter table DIC_EMPLOYEE add SHOP_LAST_SUPPL_REQ_ID D_ID';
end^
set term ; ^
commit;

set term ^ ;
/* A new open request of the shop: dated now, for the workstation's subdivision (-1:
   none), ordered from a supplier by our organisation ORG_ID, in the name of the employee
   of this connection's user. */
create procedure F_SHOP_CREATE_SUPPLIER_REQUEST (GRP_ID bigint, NUM varchar(50), SUBDIVISION_ID bigint, ORG_ID bigint)
returns (ID bigint)
as
declare variable EMPLOYEE bigint;
begin
    EMPLOYEE = null;
    select first 1 E.ID from SYS_SESSIONS S join DIC_EMPLOYEE E on E.USER_ID = S.USER_ID
     where S.ID = current_connection order by E.ID
      into :EMPLOYEE;
    select ID from GEN_ID_EX('GEN_JOR_SUPPLIER_REQUEST_ID', 1) into :ID;
    insert into JOR_SUPPLIER_REQUEST (ID, GRP_ID, DATE_TIME, NUM, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, SUBDIVISION_ID,
        CENTER_RESPONSIBLE_ID, EMPLOYEE_ID, DOC_STATE)
        values (:ID, :GRP_ID, current_timestamp, :NUM, 1, 0, iif(:SUBDIVISION_ID > 0, :SUBDIVISION_ID, null),
            iif(:ORG_ID > 0, :ORG_ID, null), :EMPLOYEE, 0);
    suspend;
end^
set term ; ^
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 1,
'select SD.ID, SD.HD_ID, SD.GOODS_ID, G.NAME as GOODS_NAME, SD.UNIT_ID, U.NAME as UNIT_NAME, SD.CNT, SD.PRICE,
       SD.SUM_, SD.DESCR
  from JOR_SUPPLIER_REQUEST_DT SD
  left join DIC_GOODS G on G.ID = SD.GOODS_ID
  left join DIC_UNIT U on U.ID = SD.UNIT_ID
 where SD.HD_ID = :ID
 order by SD.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 2,
'insert into JOR_SUPPLIER_REQUEST_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, SUM_, DESCR)
 values (:ID, :HD_ID, :GOODS_ID, :UNIT_ID, :CNT, :PRICE, :SUM_, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 3,
'update JOR_SUPPLIER_REQUEST_DT set CNT = :CNT, PRICE = :PRICE, SUM_ = :SUM_, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSHOP_SUPPLIER_REQUEST_EDITOR', 'frSUPPLIER_REQUEST', 4,
'delete from JOR_SUPPLIER_REQUEST_DT where ID = :OLD_ID');
commit;

update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION)
    values ('DEF_PATH_SUPPLIER_REQUEST', null, 'Folder of the supplier requests made at the shop') matching (NAME);
commit;
