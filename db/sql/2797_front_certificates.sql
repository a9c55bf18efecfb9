/* Gift certificates and their use as payment of a cheque: the certificates in folders,
   and for each cheque one certificate pay document (JOR_CERTIFICATES, kept open until
   the cheque is paid) whose lines name the certificates and the money each pays. These
   read the cheques and money journals, so they come after them. */
create table DIC_CERTIFICATES_GRP (
    ID D_ID not null constraint PK_DIC_CERTIFICATES_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_CERTIFICATES_GRP_PARENT references DIC_CERTIFICATES_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_CERTIFICATES_GRP_ID;

create table DIC_CERTIFICATES (
    ID D_ID not null constraint PK_DIC_CERTIFICATES primary key,
    GRP_ID D_ID constraint FK_DIC_CERTIFICATES_GRP references DIC_CERTIFICATES_GRP (ID) on update cascade,
    CREATE_DATE timestamp default current_timestamp,
    NOMINAL D_MONEY default 0 not null,
    BARCODE varchar(100) not null,
    WRITE_OFF_TYPE_ID smallint default 0,
    /* Days from the sale (or the creation when not sold) the certificate may pay. */
    VALIDITY_PERIOD integer,
    CREATE_EMPL_ID D_ID,
    /* The one goods the certificate may pay; Null: any. */
    GOODS_ID D_ID,
    /* The cheque line that sold it; a certificate pays only once sold. */
    SALE_CHECK_DT_ID D_ID,
    SALE_DATE timestamp
);
create unique index IDX_DIC_CERTIFICATES_BARCODE on DIC_CERTIFICATES (BARCODE);
create generator GEN_DIC_CERTIFICATES_ID;

/* The cheque a certificate pay document belongs to, also before it has lines. */
alter table JOR_CERTIFICATES add CHECK_ID D_ID;
alter table JOR_CERTIFICATES add CHECK_TYPE smallint default 0;
create index IDX_JOR_CERTIFICATES_CHECK on JOR_CERTIFICATES (CHECK_ID, CHECK_TYPE);
commit;

set term ^ ;

/* What a scanned code is: the certificate, whether it is sold and still valid, the money
   left on it (lines of other pay documents spend it), its goods, and what this document
   (HD_ID) already pays with certificates, in all and for that goods. */
create procedure FRONT_GET_CERTIFICATE_INFO (BARCODE varchar(100), HD_ID bigint)
returns (ID bigint, IS_SALED smallint, IS_ACTIVE smallint, AVAILABLE_SUM numeric(18, 4), GOODS_ID bigint,
    GOODS_NAME varchar(250), GOODS_ALREADY_PAYED numeric(18, 4), ALREADY_PAYED numeric(18, 4))
as
declare variable NOMINAL numeric(18, 4);
declare variable SOLD timestamp;
declare variable CREATED timestamp;
declare variable DAYS_ integer;
begin
    ID = null;
    select C.ID, C.NOMINAL, C.GOODS_ID, G.NAME, iif(C.SALE_CHECK_DT_ID is null, 0, 1), C.SALE_DATE, C.CREATE_DATE,
           C.VALIDITY_PERIOD
      from DIC_CERTIFICATES C left join DIC_GOODS G on G.ID = C.GOODS_ID
     where C.BARCODE = :BARCODE
      into :ID, :NOMINAL, :GOODS_ID, :GOODS_NAME, :IS_SALED, :SOLD, :CREATED, :DAYS_;
    ALREADY_PAYED = coalesce((select sum(D.SUM_ROW) from JOR_CERTIFICATES_DT D where D.HD_ID = :HD_ID), 0);
    GOODS_ALREADY_PAYED = coalesce((select sum(D.SUM_ROW) from JOR_CERTIFICATES_DT D
                                      join DIC_CERTIFICATES C on C.ID = D.CERTIFICATE_ID
                                     where D.HD_ID = :HD_ID and C.GOODS_ID = :GOODS_ID), 0);
    if (ID is not null) then
    begin
        IS_ACTIVE = iif(DAYS_ is null or dateadd(DAYS_ day to coalesce(SOLD, CREATED)) >= current_timestamp, 1, 0);
        AVAILABLE_SUM = NOMINAL - coalesce((select sum(D.SUM_ROW) from JOR_CERTIFICATES_DT D
                                             where D.CERTIFICATE_ID = :ID and D.HD_ID is distinct from :HD_ID), 0);
        if (AVAILABLE_SUM < 0) then
            AVAILABLE_SUM = 0;
    end
    suspend;
end^

/* The open certificate pay document of a cheque (CHECK_TYPE 0 restaurant, 1 hotel,
   3 fitness); Null when there is none. */
create procedure FRONT_CERT_GET_ID_FOR_PAY (CHECK_ID bigint, CHECK_TYPE smallint)
returns (ID bigint)
as
begin
    ID = null;
    select first 1 H.ID from JOR_CERTIFICATES H
     where H.CHECK_ID = :CHECK_ID and H.CHECK_TYPE = :CHECK_TYPE and H.DOC_STATE = 0
     order by H.ID
      into :ID;
    suspend;
end^

create procedure FRONT_CREATE_CERT_HD (HD_ID bigint, WS_ID bigint, EMPL_ID bigint, CHECK_ID bigint,
    CHECK_TYPE smallint)
as
declare variable CENTRE bigint;
declare variable SUBDIV bigint;
declare variable CLIENT bigint;
begin
    if (CHECK_TYPE = 0) then
    begin
        select first 1 R.CENTER_RESP_ID from FRONT_GET_CENTR_RESP_SUMS(:CHECK_ID) R into :CENTRE;
        select C.SUBDIVISION_ID, C.CLIENT_ID from JOR_CHECKS C where C.ID = :CHECK_ID into :SUBDIV, :CLIENT;
    end
    insert into JOR_CERTIFICATES (ID, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, CENTER_RESPONSIBLE_ID,
                                  CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID, CLIENT_ID, DOC_SUM, CHECK_ID,
                                  CHECK_TYPE)
    values (:HD_ID, 0, 1, 0, :SUBDIV, :CENTRE, 2, :CLIENT, :EMPL_ID, :CLIENT, 0, :CHECK_ID, :CHECK_TYPE);
end^

/* A certificate line of the pay document; an amount that comes out zero or negative
   adds nothing. */
create procedure FRONT_CREATE_CERT_DT (ID bigint, HD_ID bigint, CERTIFICATE_ID bigint, CHECK_TYPE smallint,
    CHECK_ID bigint, SUM_ROW numeric(18, 4), IO_ITEM_ID bigint)
as
begin
    if (coalesce(SUM_ROW, 0) <= 0) then
        exit;
    insert into JOR_CERTIFICATES_DT (ID, HD_ID, DOC_TYPE, REST_CHECK_ID, HT_CHECK_ID, FT_CHECK_ID, CERTIFICATE_ID,
                                     SUM_ROW, IO_ITEM_ID)
    values (:ID, :HD_ID, :CHECK_TYPE, iif(:CHECK_TYPE = 0, :CHECK_ID, null), iif(:CHECK_TYPE = 1, :CHECK_ID, null),
            iif(:CHECK_TYPE = 3, :CHECK_ID, null), :CERTIFICATE_ID, :SUM_ROW, :IO_ITEM_ID);
    update JOR_CERTIFICATES H set H.DOC_SUM = (select coalesce(sum(D.SUM_ROW), 0) from JOR_CERTIFICATES_DT D
                                               where D.HD_ID = H.ID)
     where H.ID = :HD_ID;
end^

/* The lines of a certificate pay document: touching IS_DEL removes the line. */
create procedure FRONT_GET_CHECK_CERTIFICATES (HD_ID bigint)
returns (ID bigint, CERTIFICATE_ID bigint, BARCODE varchar(100), GOODS_NAME varchar(250), SUM_ROW numeric(18, 4),
    IS_DEL smallint)
as
begin
    for select D.ID, D.CERTIFICATE_ID, C.BARCODE, G.NAME, D.SUM_ROW, 1
          from JOR_CERTIFICATES_DT D
          left join DIC_CERTIFICATES C on C.ID = D.CERTIFICATE_ID
          left join DIC_GOODS G on G.ID = C.GOODS_ID
         where D.HD_ID = :HD_ID
         order by D.ID
          into :ID, :CERTIFICATE_ID, :BARCODE, :GOODS_NAME, :SUM_ROW, :IS_DEL do
        suspend;
end^

/* What the cheque's lines of one goods cost (MODE 0 a restaurant cheque). */
create procedure FRONT_GET_CERT_GOOD_SUM (MODE_ smallint, ID bigint, GOODS_ID bigint)
returns (GOODS_SUM numeric(18, 4))
as
begin
    GOODS_SUM = 0;
    if (MODE_ = 0) then
        select coalesce(sum(coalesce(D.ORIG_SUM, 0) - coalesce(D.DISCOUNT_SUM, 0)), 0) from JOR_CHECKS_DT D
         where D.HD_ID = :ID and D.GOODS_ID = :GOODS_ID and D.REFUSE_TIME is null
          into :GOODS_SUM;
    suspend;
end^

/* The certificate money of a cheque: of its documents in that state, or of all. */
create procedure FRONT_GET_CHECK_CERT_SUM (CHECK_ID bigint, CHECK_TYPE smallint, DOC_STATE smallint = null)
returns (PAY_SUM numeric(18, 4))
as
begin
    select sum(D.SUM_ROW) from JOR_CERTIFICATES_DT D join JOR_CERTIFICATES H on H.ID = D.HD_ID
     where H.CHECK_ID = :CHECK_ID and H.CHECK_TYPE = :CHECK_TYPE
       and (:DOC_STATE is null or H.DOC_STATE = :DOC_STATE)
      into :PAY_SUM;
    suspend;
end^

/* Removes a line of a certificate pay document (ID -1: every line). */
create procedure FRONT_DEL_CHECK_CERTIFICATE (HD_ID bigint, ID bigint)
as
begin
    delete from JOR_CERTIFICATES_DT D where D.HD_ID = :HD_ID and (:ID = -1 or D.ID = :ID);
    update JOR_CERTIFICATES H set H.DOC_SUM = (select coalesce(sum(D.SUM_ROW), 0) from JOR_CERTIFICATES_DT D
                                               where D.HD_ID = H.ID)
     where H.ID = :HD_ID;
end^

set term ; ^
commit;
