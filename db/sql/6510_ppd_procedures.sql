/* The routines the PPD exchange calls: the goods list of a register, the document
   numbers, shifts, goods and subdivisions of imported documents, and the closing of the
   shifts an import opened. */
set term ^ ;

/* The next number of a journal with the register's prefix in front. */
create procedure GET_NUMBER_FOR_PPD (TABLE_NAME varchar(63), PREFIX varchar(6))
returns (NUMBER varchar(50))
as
declare variable N varchar(40);
begin
    select NUMBER from GET_NUMBER(null, null, :TABLE_NAME) into :N;
    NUMBER = coalesce(PREFIX, '') || N;
    suspend;
end^

/* The shift of an imported document: one this import already opened for the subdivision
   on the document's day, else a shift of the subdivision whose span holds the time, else
   a new shift from that time, remembered so that the import's end closes it. */
create procedure Z$PPD_GET_SHIFT_ID (DT timestamp, SUBDIV_ID bigint, EMPLOYEE_ID bigint, WS_ID bigint,
    SHIFT_GRP_ID bigint)
returns (SHIFT_ID bigint)
as
declare variable N varchar(40);
begin
    SHIFT_ID = null;
    select first 1 S.ID from JOR_SHIFTS S join PPD_TMP_SHIFTS T on T.SHIFT_ID = S.ID
     where S.SUBDIVISION_ID is not distinct from :SUBDIV_ID and cast(S.DT_START as date) = cast(:DT as date)
      into :SHIFT_ID;
    if (SHIFT_ID is not null) then
    begin
        update JOR_SHIFTS set DT_START = minvalue(DT_START, :DT) where ID = :SHIFT_ID;
        suspend;
        exit;
    end
    select first 1 ID from JOR_SHIFTS
     where SUBDIVISION_ID is not distinct from :SUBDIV_ID and DT_START <= :DT and DT_STOP >= :DT
     order by DT_START desc
      into :SHIFT_ID;
    if (SHIFT_ID is null) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_SHIFTS_ID', 1) into :SHIFT_ID;
        select NUMBER from GET_NUMBER(null, :WS_ID, 'JOR_SHIFTS') into :N;
        insert into JOR_SHIFTS (ID, GRP_ID, NUM, SUBDIVISION_ID, DT_START, STARTER_ID, DOC_STATE)
        values (:SHIFT_ID, :SHIFT_GRP_ID, :N, :SUBDIV_ID, :DT, :EMPLOYEE_ID, 0);
        insert into PPD_TMP_SHIFTS (SHIFT_ID) values (:SHIFT_ID);
    end
    suspend;
end^

/* The shifts this import opened end with their last document. */
create procedure Z$PPD_CLOSE_OPENED_SHIFTS
as
declare variable S bigint;
declare variable LAST_DT timestamp;
begin
    for select SHIFT_ID from PPD_TMP_SHIFTS into :S do
    begin
        LAST_DT = (select max(DATE_TIME) from JOR_CHECKS where SHIFTS_ID = :S);
        update JOR_SHIFTS set DT_STOP = maxvalue(DT_START, coalesce(:LAST_DT, DT_START)), STOPPER_ID = STARTER_ID,
                              DOC_STATE = 1
         where ID = :S;
    end
    delete from PPD_TMP_SHIFTS;
end^

/* A new goods for a name the register sold that the database does not know, in the
   device's group for such goods; none without that group or without a name. */
create procedure Z$PPD_NEW_GOODS (UNDEF_GOODS_GRP_ID bigint, GOODS_NAME varchar(250), ARTICLE varchar(20),
    BARCODE varchar(50))
returns (ID bigint)
as
begin
    ID = null;
    if (UNDEF_GOODS_GRP_ID is not null and trim(coalesce(GOODS_NAME, '')) <> '') then
    begin
        select ID from GEN_ID_EX('GEN_DIC_GOODS_ID', 1) into :ID;
        insert into DIC_GOODS (ID, GRP_ID, NAME, ARTICLE) values (:ID, :UNDEF_GOODS_GRP_ID, :GOODS_NAME, :ARTICLE);
        if (trim(coalesce(BARCODE, '')) <> '') then
            insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE)
            values ((select ID from GEN_ID_EX('GEN_DIC_GOODS_BARCODES_ID', 1)), :ID, trim(:BARCODE));
    end
    suspend;
end^

/* The goods of a barcode, one of the price list first; a goods made for an unknown one
   when the device has a group for such goods and the line a name. */
create procedure Z$PPD_GET_GOOD_ID_BARCODE (BARCODE varchar(50), PRICE_LIST_GRP_ID bigint,
    UNDEF_GOODS_GRP_ID bigint, GOODS_NAME varchar(250) = null)
returns (ID bigint)
as
begin
    ID = null;
    select first 1 B.GOODS_ID from DIC_GOODS_BARCODES B
     where B.BARCODE = trim(:BARCODE)
     order by iif(exists(select 1 from DIC_PRICE_LIST L where L.GOODS_ID = B.GOODS_ID and L.GRP_ID = :PRICE_LIST_GRP_ID), 0, 1),
              B.GOODS_ID
      into :ID;
    if (ID is null) then
        select ID from Z$PPD_NEW_GOODS(:UNDEF_GOODS_GRP_ID, :GOODS_NAME, null, :BARCODE) into :ID;
    suspend;
end^

/* The goods of a goods code, as the barcode lookup does. */
create procedure Z$PPD_GET_GOOD_ID (ARTICLE varchar(20), PRICE_LIST_GRP_ID bigint, UNDEF_GOODS_GRP_ID bigint,
    GOODS_NAME varchar(250) = null)
returns (ID bigint)
as
begin
    ID = null;
    select first 1 G.ID from DIC_GOODS G
     where G.ARTICLE = trim(:ARTICLE)
     order by iif(exists(select 1 from DIC_PRICE_LIST L where L.GOODS_ID = G.ID and L.GRP_ID = :PRICE_LIST_GRP_ID), 0, 1), G.ID
      into :ID;
    if (ID is null) then
        select ID from Z$PPD_NEW_GOODS(:UNDEF_GOODS_GRP_ID, :GOODS_NAME, trim(:ARTICLE), null) into :ID;
    suspend;
end^

/* The subdivision and price-list group a goods is sold under: its row of the device's
   price list, else of any price list; nulls when it is in none. */
create procedure Z$DDP_GET_SUBDIV_ID (GOODS_ID bigint, PRICE_LIST bigint)
returns (ID bigint, PRICE_LIST_GRP_ID bigint)
as
begin
    ID = null;
    PRICE_LIST_GRP_ID = null;
    select first 1 coalesce(L.PRINT_SUBDIVISION_ID, G.SUBDIVISION_ID), G.ID
      from DIC_PRICE_LIST L join DIC_PRICE_LIST_GRP G on G.ID = L.GRP_ID
     where L.GOODS_ID = :GOODS_ID
     order by iif(L.GRP_ID = :PRICE_LIST, 0, 1), L.ID
      into :ID, :PRICE_LIST_GRP_ID;
    suspend;
end^

/* The goods list of a register: one row per row of its price list, the price the current
   one in hundredths, the department that of the row's subdivision. */
create procedure Z$PPD_SELECT_GOODS (PPD_ID bigint)
returns (GOODS_ID bigint, ARTICLE varchar(20), GOODS_NAME varchar(250), PRICE bigint, FISCAL_GROUP integer,
    QUANTITY integer, BARCODE varchar(50), DEPARTAMENT integer, IS_DIVISIBLE smallint, IS_ACTIVE smallint)
as
declare variable L_ID bigint;
declare variable SUBDIV bigint;
declare variable P numeric(18, 6);
begin
    for select L.ID, G.ID, G.ARTICLE, G.NAME, PG.FISCAL_GROUP, coalesce(L.PRINT_SUBDIVISION_ID, PG.SUBDIVISION_ID),
               coalesce(G.IS_DIVISIBLE, 0), coalesce(L.IS_ACTIVE, 1)
          from CFG_PPD_DEVICES D
          join DIC_PRICE_LIST L on L.GRP_ID = D.PRICE_LIST_GRP_ID
          join DIC_PRICE_LIST_GRP PG on PG.ID = L.GRP_ID
          join DIC_GOODS G on G.ID = L.GOODS_ID
         where D.ID = :PPD_ID
         order by L.ID
          into :L_ID, :GOODS_ID, :ARTICLE, :GOODS_NAME, :FISCAL_GROUP, :SUBDIV, :IS_DIVISIBLE, :IS_ACTIVE do
    begin
        P = null;
        select first 1 PRICE from DIC_PRICE_LIST_DT where HD_ID = :L_ID and IS_CURRENT = 1
         order by iif(TYPE_PRICE_ID is null, 0, 1), DATE_FROM desc into :P;
        PRICE = iif(P is null, null, cast(round(P * 100, 0) as bigint));
        BARCODE = (select min(BARCODE) from DIC_GOODS_BARCODES where GOODS_ID = :GOODS_ID);
        DEPARTAMENT = coalesce((select DEPARTAMENT_ID from PPD_DEP_SUBDIV where SUBDIVISION_ID = :SUBDIV), 0);
        QUANTITY = 0;
        suspend;
    end
end^
set term ; ^
commit;
