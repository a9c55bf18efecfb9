/* Money put into or taken out of a workstation's takings outside sales (the front cash
   documents), clients' deposits and their transfer between cards, and the cheques of a
   table. A cash document (JOR_CASH) or card document (JOR_CARD) remembers the workstation
   of the session that wrote it, so that each workstation has its own balance. */
alter table JOR_CASH add WS_ID D_ID;
alter table JOR_CARD add WS_ID D_ID;
commit;
create index IDX_JOR_CASH_WS on JOR_CASH (WS_ID);
create index IDX_JOR_CARD_WS on JOR_CARD (WS_ID);

/* A client's deposit: what he paid in (SUMDOH) and took out or spent (SUMVIT). */
create table ACC_CLIENT_SALDO (
    ID D_ID not null constraint PK_ACC_CLIENT_SALDO primary key,
    CLIENT_ID D_ID not null,
    DATE_TIME timestamp default current_timestamp not null,
    SUMDOH D_MONEY default 0 not null,
    SUMVIT D_MONEY default 0 not null,
    /* The cash document behind the row, Null for a transfer between cards. */
    CASH_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    IO_ITEM_ID D_ID
);
create index IDX_ACC_CLIENT_SALDO_CLIENT on ACC_CLIENT_SALDO (CLIENT_ID);
create generator GEN_ACC_CLIENT_SALDO_ID;
commit;

/* The income and expense items and their folders are the catalogue's (made later by its
   own script); the lists below read them through dynamic SQL until the catalogue's own
   lists replace them. */

set term ^ ;

/* Each cash or card document takes the workstation of the session writing it. */
create trigger JOR_CASH_WS for JOR_CASH active before insert position 5
as
begin
    if (new.WS_ID is null) then
        select WS_ID from SYS_SESSIONS where ID = current_connection into new.WS_ID;
end^

create trigger JOR_CARD_WS for JOR_CARD active before insert position 5
as
begin
    if (new.WS_ID is null) then
        select WS_ID from SYS_SESSIONS where ID = current_connection into new.WS_ID;
end^

create procedure Z$DIC_ORG_S (GRP_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select O.ID, O.NAME from DIC_ORG O where coalesce(:GRP_ID, 0) = 0 or O.GRP_ID = :GRP_ID
         order by O.NAME, O.ID into :ID, :NAME do
        suspend;
end^

create procedure Z$DIC_ORG_GRP_S
returns (ID bigint, NAME varchar(250))
as
begin
    for select G.ID, G.NAME from DIC_ORG_GRP G order by G.NAME into :ID, :NAME do
        suspend;
end^

create procedure Z$DIC_IO_ITEMS_S (GRP_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for execute statement ('select I.ID, I.NAME from DIC_IO_ITEMS I where coalesce(?, 0) = 0 or I.GRP_ID = ? '
                           || 'order by I.NAME, I.ID') (:GRP_ID, :GRP_ID) into :ID, :NAME do
        suspend;
end^

create procedure Z$DIC_IO_ITEMS_GRP_S
returns (ID bigint, NAME varchar(250))
as
begin
    for execute statement 'select G.ID, G.NAME from DIC_IO_ITEMS_GRP G order by G.NAME' into :ID, :NAME do
        suspend;
end^

create procedure Z$DIC_SUBDIVISION_S (GRP_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select S.ID, S.NAME from DIC_SUBDIVISION S order by S.NAME, S.ID into :ID, :NAME do
        suspend;
end^

/* The cash balance of the workstation (USER_ID names who asks): posted cash documents of
   the workstation before today, today's incomings and outgoings, and the end. Null without
   a workstation. */
create procedure Z$FRONT_CASH_SALDO (USER_ID bigint, WS_ID bigint)
returns (SALDO_BEGIN numeric(18, 2), SUM_INCOM numeric(18, 2), SUM_OUTCOM numeric(18, 2), SALDO_END numeric(18, 2))
as
begin
    if (WS_ID is null) then
    begin
        suspend;
        exit;
    end
    select coalesce(sum(iif(H.DOC_TYPE_ID = 0, H.DOC_SUM, -H.DOC_SUM)), 0) from JOR_CASH H
     where H.WS_ID = :WS_ID and H.DOC_STATE = 1 and H.DATE_TIME < current_date
      into :SALDO_BEGIN;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 0, H.DOC_SUM, 0)), 0), coalesce(sum(iif(H.DOC_TYPE_ID = 1, H.DOC_SUM, 0)), 0)
      from JOR_CASH H
     where H.WS_ID = :WS_ID and H.DOC_STATE = 1 and H.DATE_TIME >= current_date
      into :SUM_INCOM, :SUM_OUTCOM;
    SALDO_END = SALDO_BEGIN + SUM_INCOM - SUM_OUTCOM;
    suspend;
end^

/* The same for the card takings of the workstation. */
create procedure Z$FRONT_CARD_SALDO (USER_ID bigint, WS_ID bigint)
returns (SALDO_BEGIN numeric(18, 2), SUM_INCOM numeric(18, 2), SUM_OUTCOM numeric(18, 2), SALDO_END numeric(18, 2))
as
begin
    if (WS_ID is null) then
    begin
        suspend;
        exit;
    end
    select coalesce(sum(iif(H.DOC_TYPE_ID = 0, H.DOC_SUM, -H.DOC_SUM)), 0) from JOR_CARD H
     where H.WS_ID = :WS_ID and H.DOC_STATE = 1 and H.DATE_TIME < current_date
      into :SALDO_BEGIN;
    select coalesce(sum(iif(H.DOC_TYPE_ID = 0, H.DOC_SUM, 0)), 0), coalesce(sum(iif(H.DOC_TYPE_ID = 1, H.DOC_SUM, 0)), 0)
      from JOR_CARD H
     where H.WS_ID = :WS_ID and H.DOC_STATE = 1 and H.DATE_TIME >= current_date
      into :SUM_INCOM, :SUM_OUTCOM;
    SALDO_END = SALDO_BEGIN + SUM_INCOM - SUM_OUTCOM;
    suspend;
end^

/* A front cash (OPERATION_TYPE_ID 0) or card (1) document, posted at once: DOC_TYPE 0 money
   in, 1 money out; the counterpart an organisation (0), employee (1), client (2, whose
   deposit moves with it) or subdivision (3). The session gives the workstation, employee
   and subdivision. CAN_DELETE_HID 1 marks a document the journal neither edits nor deletes
   (written by a fiscal service-money operation). */
create procedure Z$FRONT_CASH_I (ID bigint, OPERATION_TYPE_ID smallint, DOC_TYPE smallint,
    CENTER_RESPONSIBLE_ID bigint, CONTRAGENT_TYPE_ID smallint, CONTRAGENT_ID bigint, DOC_SUM numeric(18, 4),
    IO_ITEM_ID bigint, DESCR varchar(1023), CAN_DELETE_HID smallint = 0)
as
declare variable WS bigint;
declare variable NUM varchar(50);
begin
    if (coalesce(DOC_SUM, 0) <= 0) then
        exception RAISE$ERROR 'wrongcashsum';
    if (coalesce(DOC_TYPE, -1) not in (0, 1) or coalesce(CONTRAGENT_TYPE_ID, -1) not in (0, 1, 2, 3)
        or coalesce(OPERATION_TYPE_ID, -1) not in (0, 1) or CONTRAGENT_ID is null) then
        exception RAISE$ERROR 'wrongcashsum';
    WS = null;
    select WS_ID from SYS_SESSIONS where ID = current_connection into :WS;
    select NUMBER from GET_NUMBER(null, :WS, iif(:OPERATION_TYPE_ID = 0, 'JOR_CASH', 'JOR_CARD')) into :NUM;
    if (OPERATION_TYPE_ID = 0) then
        insert into JOR_CASH (ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, CENTER_RESPONSIBLE_ID,
                              CONTRAGENT_TYPE_ID, CONTRAGENT_ID, CLIENT_ID, DOC_SUM, IO_ITEM_ID, DESCR, WS_ID,
                              CAN_DELETE_HID)
        values (:ID, :NUM, current_timestamp, 1, :DOC_TYPE, 0, :CENTER_RESPONSIBLE_ID, :CONTRAGENT_TYPE_ID,
                :CONTRAGENT_ID, iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null), :DOC_SUM, :IO_ITEM_ID, :DESCR, :WS,
                coalesce(:CAN_DELETE_HID, 0));
    else
        insert into JOR_CARD (ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, CENTER_RESPONSIBLE_ID,
                              CONTRAGENT_TYPE_ID, CONTRAGENT_ID, CLIENT_ID, DOC_SUM, IO_ITEM_ID, DESCR, WS_ID)
        values (:ID, :NUM, current_timestamp, 1, :DOC_TYPE, 0, :CENTER_RESPONSIBLE_ID, :CONTRAGENT_TYPE_ID,
                :CONTRAGENT_ID, iif(:CONTRAGENT_TYPE_ID = 2, :CONTRAGENT_ID, null), :DOC_SUM, :IO_ITEM_ID, :DESCR, :WS);
    if (CONTRAGENT_TYPE_ID = 2) then
        insert into ACC_CLIENT_SALDO (ID, CLIENT_ID, SUMDOH, SUMVIT, CASH_ID, CENTER_RESPONSIBLE_ID, IO_ITEM_ID)
        values (gen_id(GEN_ACC_CLIENT_SALDO_ID, 1), :CONTRAGENT_ID, iif(:DOC_TYPE = 0, :DOC_SUM, 0),
                iif(:DOC_TYPE = 1, :DOC_SUM, 0), :ID, :CENTER_RESPONSIBLE_ID, :IO_ITEM_ID);
end^

/* Moves SALDO_SUM of one client's deposit to another's: never more than he has. */
create procedure MOVE_CLIENT_SALDO (OLD_CLIENT_ID bigint, NEW_CLIENT_ID bigint, SALDO_SUM numeric(18, 4),
    CENTER_RESPONSIBLE_ID bigint, IO_ITEM_ID bigint)
as
declare variable HAVE numeric(18, 4);
begin
    if (OLD_CLIENT_ID is null or NEW_CLIENT_ID is null or OLD_CLIENT_ID = NEW_CLIENT_ID
        or coalesce(SALDO_SUM, 0) <= 0) then
        exit;
    select coalesce(sum(SUMDOH - SUMVIT), 0) from ACC_CLIENT_SALDO where CLIENT_ID = :OLD_CLIENT_ID into :HAVE;
    if (SALDO_SUM > HAVE) then
        exception RAISE$ERROR 'clienthasnotfunds';
    insert into ACC_CLIENT_SALDO (ID, CLIENT_ID, SUMDOH, SUMVIT, CENTER_RESPONSIBLE_ID, IO_ITEM_ID)
    values (gen_id(GEN_ACC_CLIENT_SALDO_ID, 1), :OLD_CLIENT_ID, 0, :SALDO_SUM, :CENTER_RESPONSIBLE_ID, :IO_ITEM_ID);
    insert into ACC_CLIENT_SALDO (ID, CLIENT_ID, SUMDOH, SUMVIT, CENTER_RESPONSIBLE_ID, IO_ITEM_ID)
    values (gen_id(GEN_ACC_CLIENT_SALDO_ID, 1), :NEW_CLIENT_ID, :SALDO_SUM, 0, :CENTER_RESPONSIBLE_ID, :IO_ITEM_ID);
end^

/* The open cheques on a table of the shift (the employee's, when given). */
create procedure Z$FRONT_FIND_CHECKS_BY_TABLE (USER_ID bigint, SHIFT_ID bigint, EMPLOYEE_ID bigint, TABLE_ID bigint)
returns (ID bigint)
as
begin
    for select C.ID from JOR_CHECKS C
         where C.TABLE_ID = :TABLE_ID and C.DOC_STATE = 0 and coalesce(C.IS_BLOCK, 0) = 0
           and (coalesce(:SHIFT_ID, 0) <= 0 or C.SHIFTS_ID = :SHIFT_ID)
           and (:EMPLOYEE_ID is null or C.EMPLOYEE_ID = :EMPLOYEE_ID)
         order by C.ID
          into :ID do
        suspend;
end^

/* The same cheques as a touch list. */
create procedure FRONT_UNIVERSAL_CHECKS_BY_TABLE (USER_ID bigint, EMPLOYEE_ID bigint, SHIFTS_ID bigint, TABLE_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, CLIENT_NAME varchar(250), DOC_SUM numeric(18, 2))
as
begin
    for select C.ID, C.NUM, C.DATE_TIME, CL.CODE_NAME,
               (select coalesce(sum(D.SUM_), 0) from JOR_CHECKS_DT D where D.HD_ID = C.ID and D.REFUSE_TIME is null)
          from Z$FRONT_FIND_CHECKS_BY_TABLE(:USER_ID, :SHIFTS_ID, :EMPLOYEE_ID, :TABLE_ID) F
          join JOR_CHECKS C on C.ID = F.ID
          left join DIC_CLIENT CL on CL.ID = C.CLIENT_ID
          into :ID, :NUM, :DATE_TIME, :CLIENT_NAME, :DOC_SUM do
        suspend;
end^

set term ; ^
commit;
