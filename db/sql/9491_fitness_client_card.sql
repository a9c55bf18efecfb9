/* The fitness client card: clients linked to each other (a parent and a child), the
   lists of the card (phones, photos, packs, linked clients), the pack sale editor's
   cheques and pay documents, and the group pack members' list. */
create table DIC_CLIENT_LINQ_TO_CLIENT (
    ID D_ID not null constraint PK_DIC_CLIENT_LINQ_TO_CLIENT primary key,
    OWNER_CLIENT_ID D_ID not null constraint FK_DIC_CLIENT_LINQ_OWNER references DIC_CLIENT (ID)
        on update cascade on delete cascade,
    CHILD_CLIENT_ID D_ID not null constraint FK_DIC_CLIENT_LINQ_CHILD references DIC_CLIENT (ID)
        on update cascade on delete cascade,
    constraint UNQ_DIC_CLIENT_LINQ unique (OWNER_CLIENT_ID, CHILD_CLIENT_ID),
    constraint CHK_DIC_CLIENT_LINQ_SELF check (OWNER_CLIENT_ID <> CHILD_CLIENT_ID)
);
create generator GEN_DIC_CLIENT_LINQ_CLIENT_ID;
commit;

set term ^ ;
create trigger DIC_CLIENT_LINQ_TO_CLIENT_BI for DIC_CLIENT_LINQ_TO_CLIENT
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_DIC_CLIENT_LINQ_CLIENT_ID, 1);
end^

/* The pack list of a client card: his own packs and the group packs he is a member of;
   without SHOW_INACTIVE only those that have not ended. */
create procedure Z$JOR_FT_CLIENT_PACK_S (IN_CLIENT_ID bigint, SHOW_INACTIVE smallint)
returns (ID bigint, CLIENT_ID bigint, OWNER_NAME varchar(250), PACK_ID bigint, PACK_PRICE_ID bigint,
    PACK_NAME varchar(250), PRICE_NAME varchar(250), PRICE numeric(18, 4), DATE_START date, DATE_STOP date,
    VISIT_CNT integer, ALL_VISIT_CNT integer, ALL_DAYS_CNT integer, IS_GROUP smallint, IS_ACTIVE smallint,
    REST_SUM numeric(18, 4))
as
begin
    for select P.ID, P.CLIENT_ID, C.CODE_NAME, P.PACK_ID, P.PACK_PRICE_ID, K.NAME,
               coalesce(D.NAME, cast(D.DAYS_CNT as varchar(20))), P.PRICE, P.DATE_START, P.DATE_STOP,
               P.VISIT_CNT, P.ALL_VISIT_CNT, P.ALL_DAYS_CNT, coalesce(P.IS_GROUP, 0), coalesce(P.IS_ACTIVE, 1)
          from JOR_FT_CLIENT_PACK P
          left join DIC_CLIENT C on C.ID = P.CLIENT_ID
          left join DIC_FT_PACK K on K.ID = P.PACK_ID
          left join DIC_FT_PACK_DT D on D.ID = P.PACK_PRICE_ID
         where (P.CLIENT_ID = :IN_CLIENT_ID
                or exists (select 1 from JOR_FT_CLIENT_PACK_GROUP G where G.CLIENT_PACK_ID = P.ID
                                                                     and G.CLIENT_ID = :IN_CLIENT_ID))
           and (coalesce(:SHOW_INACTIVE, 0) = 1 or P.DATE_STOP is null or P.DATE_STOP >= current_date)
         order by P.DATE_START desc nulls first, P.ID desc
          into :ID, :CLIENT_ID, :OWNER_NAME, :PACK_ID, :PACK_PRICE_ID, :PACK_NAME, :PRICE_NAME, :PRICE,
               :DATE_START, :DATE_STOP, :VISIT_CNT, :ALL_VISIT_CNT, :ALL_DAYS_CNT, :IS_GROUP, :IS_ACTIVE do
    begin
        REST_SUM = 0;
        select coalesce(sum(R.REST_SUM), 0) from JOR_FT_CHECKS H
          left join FT_CHECK_REST(H.ID) R on 1 = 1
         where H.CLIENT_PACK_ID = :ID and H.DOC_STATE = 1 into :REST_SUM;
        suspend;
    end
end^

/* The clients linked to a client, both ways: LINQ_TYPE 0 his children, 1 his owners. */
create procedure Z$DIC_CLIENT_LINQ_S (ID bigint)
returns (LINQ_ID bigint, CLIENT_ID bigint, CODE_NAME varchar(250), LINQ_TYPE smallint)
as
begin
    for select L.ID, L.CHILD_CLIENT_ID, C.CODE_NAME, 0 from DIC_CLIENT_LINQ_TO_CLIENT L
          join DIC_CLIENT C on C.ID = L.CHILD_CLIENT_ID where L.OWNER_CLIENT_ID = :ID
        union all
        select L.ID, L.OWNER_CLIENT_ID, C.CODE_NAME, 1 from DIC_CLIENT_LINQ_TO_CLIENT L
          join DIC_CLIENT C on C.ID = L.OWNER_CLIENT_ID where L.CHILD_CLIENT_ID = :ID
          into :LINQ_ID, :CLIENT_ID, :CODE_NAME, :LINQ_TYPE do
        suspend;
end^

/* A client's pay documents of the four journals, the kind and the period bound as
   values (the to-bound is the day after the last day shown). */
create procedure Z$FT_PAYS_S (ID bigint, DOC_TYPE smallint, DATE_FROM timestamp, DATE_TO timestamp)
returns (ID_ bigint, PAY_TYPE_ID smallint, DOC_TYPE_ID smallint, DATE_TIME timestamp, SUM_ numeric(18, 4),
    REST_SUM numeric(18, 4), DOC_STATE smallint, CONTRAGENT_TYPE_ID smallint, CONTRAGENT_ID bigint)
as
declare variable T smallint;
declare variable J varchar(31);
begin
    T = 0;
    while (T <= 3) do
    begin
        J = decode(T, 1, 'JOR_CARD', 2, 'JOR_BANK', 3, 'JOR_BONUS', 'JOR_CASH');
        for execute statement ('select H.ID, H.DOC_TYPE_ID, H.DATE_TIME, H.DOC_SUM, H.DOC_SUM - coalesce((select '
            || 'sum(D.SUM_ROW) from ' || J || '_DT D where D.HD_ID = H.ID), 0), H.DOC_STATE, H.CONTRAGENT_TYPE_ID, '
            || 'H.CONTRAGENT_ID from ' || J || ' H where H.CONTRAGENT_TYPE_ID = 2 and H.CONTRAGENT_ID = :CID '
            || 'and (:DT is null or H.DOC_TYPE_ID = :DT) and (:DF is null or H.DATE_TIME >= :DF) '
            || 'and (:DTO is null or H.DATE_TIME < :DTO)')
            (CID := :ID, DT := :DOC_TYPE, DF := :DATE_FROM, DTO := :DATE_TO)
            into :ID_, :DOC_TYPE_ID, :DATE_TIME, :SUM_, :REST_SUM, :DOC_STATE, :CONTRAGENT_TYPE_ID, :CONTRAGENT_ID do
        begin
            PAY_TYPE_ID = T;
            suspend;
        end
        T = T + 1;
    end
end^

/* A pay document of the client changed or taken away; one already spent on lines keeps
   its sum and stays. */
create procedure Z$FT_PAYS_U (ID bigint, PAY_TYPE_ID smallint, DOC_TYPE_ID smallint, SUM_ numeric(18, 4))
as
declare variable J varchar(31);
declare variable N integer;
begin
    J = decode(PAY_TYPE_ID, 1, 'JOR_CARD', 2, 'JOR_BANK', 3, 'JOR_BONUS', 'JOR_CASH');
    execute statement ('select count(*) from ' || J || '_DT where HD_ID = :ID') (ID := :ID) into :N;
    if (N > 0) then
        exception RAISE$ERROR 'paydochaslines';
    if (coalesce(SUM_, 0) <= 0) then
        exception RAISE$ERROR 'paysumiszero';
    execute statement ('update ' || J || ' set DOC_SUM = :S, DOC_TYPE_ID = :DT where ID = :ID')
        (S := :SUM_, DT := coalesce(:DOC_TYPE_ID, 0), ID := :ID);
end^
create procedure Z$FT_PAYS_D (ID bigint, PAY_TYPE_ID smallint)
as
declare variable J varchar(31);
declare variable N integer;
begin
    J = decode(PAY_TYPE_ID, 1, 'JOR_CARD', 2, 'JOR_BANK', 3, 'JOR_BONUS', 'JOR_CASH');
    execute statement ('select count(*) from ' || J || '_DT where HD_ID = :ID') (ID := :ID) into :N;
    if (N > 0) then
        exception RAISE$ERROR 'paydochaslines';
    execute statement ('delete from ' || J || ' where ID = :ID') (ID := :ID);
end^

/* A fitness cheque is deleted only while it is open. */
create procedure Z$JOR_FT_CHECKS_D (ID bigint)
as
begin
    if (exists (select 1 from JOR_FT_CHECKS where ID = :ID and DOC_STATE = 1)) then
        exception RAISE$ERROR 'ftcheckposted';
    delete from JOR_FT_CHECKS where ID = :ID;
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME in ('fFT_CLIENT_CARD_EDITOR', 'fFT_CLIENT_PACK_EDITOR', 'fFT_CLIENT_CARD_GROUP_EDITOR');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 1,
'select ID, OBJ_TYPE_ID, OBJ_ID, COD_TEL, NUM_TEL, DESCR from DIC_PHONE where OBJ_TYPE_ID = 0 and OBJ_ID = :OBJ_ID order by ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 2,
'insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL, DESCR) values (:ID, 0, :OBJ_ID, :OBJ_ID, trim(:COD_TEL), trim(:NUM_TEL), :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 3,
'update DIC_PHONE set COD_TEL = trim(:COD_TEL), NUM_TEL = trim(:NUM_TEL), DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 4,
'delete from DIC_PHONE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 5,
'select ID, OBJ_TYPE_ID, OBJ_ID, COD_TEL, NUM_TEL, DESCR from DIC_PHONE where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 1,
'select ID, CLIENT_ID, ROOM_ID, DATE_, PHOTO, DESCR from DIC_PHOTOMAT where CLIENT_ID = :CLIENT_ID and ROOM_ID is not distinct from :ROOM_ID order by DATE_, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 2,
'insert into DIC_PHOTOMAT (ID, CLIENT_ID, ROOM_ID, DATE_, PHOTO, DESCR) values (:ID, :CLIENT_ID, null, :DATE_, :PHOTO, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 3,
'update DIC_PHOTOMAT set DATE_ = :DATE_, PHOTO = :PHOTO, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 4,
'delete from DIC_PHOTOMAT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 5,
'select ID, CLIENT_ID, ROOM_ID, DATE_, PHOTO, DESCR from DIC_PHOTOMAT where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 1,
'select ID, CLIENT_ID, OWNER_NAME, PACK_ID, PACK_PRICE_ID, PACK_NAME, PRICE_NAME, PRICE, DATE_START, DATE_STOP, VISIT_CNT, ALL_VISIT_CNT, ALL_DAYS_CNT, IS_GROUP, IS_ACTIVE, REST_SUM from Z$JOR_FT_CLIENT_PACK_S(:IN_CLIENT_ID, :SHOW_INACTIVE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 1,
'select LINQ_ID as ID, CLIENT_ID, CODE_NAME, LINQ_TYPE from Z$DIC_CLIENT_LINQ_S(:ID) order by LINQ_TYPE, CODE_NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 4,
'delete from DIC_CLIENT_LINQ_TO_CLIENT where ID = :OLD_ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 1,
'select ID, NUM, DATE_TIME, DOC_STATE, SUM_BASE, SUM_, REST_SUM, IS_NONAME, IS_FP_RETURN, PRINT_TIME from Z$JOR_FT_CHECKS_S(:ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 2,
'execute procedure Z$JOR_FT_CHECKS_I(:ID, :GRP_ID, :DATE_TIME, :NUM, :DOC_STATE, :CLIENT_ID, :EMPLOYEE_ID, :CLIENT_PACK_ID, :SUBDIVISION_ID, :SHIFTS_ID, :SUM_BASE, :SUM_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 3,
'update JOR_FT_CHECKS set SUM_ = :SUM_ where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 4,
'execute procedure Z$JOR_FT_CHECKS_D(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 5,
'select C.ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.SUM_BASE, C.SUM_, R.REST_SUM, coalesce(C.IS_NONAME, 0) as IS_NONAME, coalesce(C.IS_FP_RETURN, 0) as IS_FP_RETURN, C.PRINT_TIME from JOR_FT_CHECKS C left join FT_CHECK_REST(C.ID) R on 1 = 1 where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 1,
'select ID_ as ID, PAY_TYPE_ID, DOC_TYPE_ID, DATE_TIME, SUM_, REST_SUM, DOC_STATE, CONTRAGENT_TYPE_ID, CONTRAGENT_ID from Z$FT_PAYS_S(:ID, :DOC_TYPE, :DATE_FROM, :DATE_TO) order by DATE_TIME, ID_');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 2,
'execute procedure Z$FT_PAYS_I(:ID, :PAY_TYPE_ID, :DOC_TYPE_ID, :CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :SUM_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 3,
'execute procedure Z$FT_PAYS_U(:OLD_ID, :PAY_TYPE_ID, :DOC_TYPE_ID, :SUM_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 4,
'execute procedure Z$FT_PAYS_D(:OLD_ID, :OLD_PAY_TYPE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 5,
'select ID_ as ID, PAY_TYPE_ID, DOC_TYPE_ID, DATE_TIME, SUM_, REST_SUM, DOC_STATE, CONTRAGENT_TYPE_ID, CONTRAGENT_ID from Z$FT_PAYS_S(:CONTRAGENT_ID, null, null, null) where ID_ = :ID and PAY_TYPE_ID = :PAY_TYPE_ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 1,
'select G.ID, G.CLIENT_PACK_ID, G.CLIENT_ID, C.CODE_NAME, coalesce(G.IS_CURATOR_HID, 0) as IS_CURATOR_HID from JOR_FT_CLIENT_PACK_GROUP G left join DIC_CLIENT C on C.ID = G.CLIENT_ID where G.CLIENT_PACK_ID = :ID order by G.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 2,
'insert into JOR_FT_CLIENT_PACK_GROUP (ID, CLIENT_PACK_ID, CLIENT_ID, IS_CURATOR_HID) values (:ID, :CLIENT_PACK_ID, :CLIENT_ID, 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 3,
'update JOR_FT_CLIENT_PACK_GROUP set CLIENT_ID = :CLIENT_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 4,
'delete from JOR_FT_CLIENT_PACK_GROUP where ID = :OLD_ID and coalesce(IS_CURATOR_HID, 0) = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 5,
'select G.ID, G.CLIENT_PACK_ID, G.CLIENT_ID, C.CODE_NAME, coalesce(G.IS_CURATOR_HID, 0) as IS_CURATOR_HID from JOR_FT_CLIENT_PACK_GROUP G left join DIC_CLIENT C on C.ID = G.CLIENT_ID where G.ID = :ID');
commit;
