/* The front cash window's documents: the workstation's posted cash and card documents of
   the day as a list, one row read again, a document deleted, and the reports the window
   prints. A document that pays a cheque or another document (it has lines), or that
   another journal made (DOC_TYPE above 0), is not the front's to delete: its
   CAN_DELETE_HID is 1, and Z$FRONT_CASH_D refuses it as the window does. */

/* The right to delete them, held by nobody until given. */
alter table SEC_FRONT_PRIVILEGES add CAN_DEL_CASH_OPERATIONS integer default 0;
commit;

set term ^ ;

/* The name of a counterpart of a front document (0 organisation, 1 employee, 2 client,
   3 subdivision). */
create procedure Z$FRONT_CASH_COUNTERPART (CONTRAGENT_TYPE_ID smallint, CONTRAGENT_ID bigint)
returns (NAME varchar(250))
as
begin
    NAME = null;
    if (CONTRAGENT_TYPE_ID = 0) then
        select NAME from DIC_ORG where ID = :CONTRAGENT_ID into :NAME;
    else if (CONTRAGENT_TYPE_ID = 1) then
        select CODE_NAME from DIC_EMPLOYEE where ID = :CONTRAGENT_ID into :NAME;
    else if (CONTRAGENT_TYPE_ID = 2) then
        select CODE_NAME from DIC_CLIENT where ID = :CONTRAGENT_ID into :NAME;
    else if (CONTRAGENT_TYPE_ID = 3) then
        select NAME from DIC_SUBDIVISION where ID = :CONTRAGENT_ID into :NAME;
    suspend;
end^

/* Both journals as one list of the workstation, the names in the session user's language. */
create procedure Z$FRONT_CASH_ALL (WS_ID bigint, ONE_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, OPERATION_TYPE_ID smallint,
    OPERATION_TYPE_NAME varchar(250), DOC_TYPE smallint, DOC_SUM numeric(18, 2), CENTER_RESPONSIBLE_ID bigint,
    CONTRAGENT_TYPE_ID smallint, CONTRAGENT_ID bigint, CONTRAGENT_NAME varchar(250), IO_ITEM_ID bigint,
    IO_ITEM varchar(250), DESCR varchar(4000), CAN_DELETE_HID smallint)
as
declare variable LNG integer;
declare variable U bigint;
declare variable CASH_NAME varchar(250);
declare variable CARD_NAME varchar(250);
begin
    select USER_ID from SYS_SESSION_USER into :U;
    select LNG_ID from SYS_USER_LNG(:U) into :LNG;
    select first 1 MSG_VALUE from LNG_MESSAGES where MSG_ID = 'frontcashkindcash' order by iif(LNG_ID = :LNG, 0, 1), LNG_ID
      into :CASH_NAME;
    select first 1 MSG_VALUE from LNG_MESSAGES where MSG_ID = 'frontcashkindcard' order by iif(LNG_ID = :LNG, 0, 1), LNG_ID
      into :CARD_NAME;
    for select H.ID, H.NUM, H.DATE_TIME, 0, H.DOC_TYPE_ID, H.DOC_SUM, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID,
               H.CONTRAGENT_ID, H.IO_ITEM_ID, I.NAME, H.DESCR,
               iif(coalesce(H.DOC_TYPE, 0) <> 0 or exists(select 1 from JOR_CASH_DT D where D.HD_ID = H.ID), 1, 0)
          from JOR_CASH H
          left join DIC_IO_ITEMS I on I.ID = H.IO_ITEM_ID
         where (:ONE_ID is not null and H.ID = :ONE_ID)
            or (:ONE_ID is null and H.WS_ID = :WS_ID and H.DOC_STATE = 1 and H.DATE_TIME >= current_date)
         order by H.DATE_TIME, H.ID
          into :ID, :NUM, :DATE_TIME, :OPERATION_TYPE_ID, :DOC_TYPE, :DOC_SUM, :CENTER_RESPONSIBLE_ID,
               :CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :IO_ITEM_ID, :IO_ITEM, :DESCR, :CAN_DELETE_HID do
    begin
        OPERATION_TYPE_NAME = CASH_NAME;
        select NAME from Z$FRONT_CASH_COUNTERPART(:CONTRAGENT_TYPE_ID, :CONTRAGENT_ID) into :CONTRAGENT_NAME;
        suspend;
    end
    for select H.ID, H.NUM, H.DATE_TIME, 1, H.DOC_TYPE_ID, H.DOC_SUM, H.CENTER_RESPONSIBLE_ID, H.CONTRAGENT_TYPE_ID,
               H.CONTRAGENT_ID, H.IO_ITEM_ID, I.NAME, H.DESCR,
               iif(coalesce(H.DOC_TYPE, 0) <> 0 or exists(select 1 from JOR_CARD_DT D where D.HD_ID = H.ID), 1, 0)
          from JOR_CARD H
          left join DIC_IO_ITEMS I on I.ID = H.IO_ITEM_ID
         where (:ONE_ID is not null and H.ID = :ONE_ID)
            or (:ONE_ID is null and H.WS_ID = :WS_ID and H.DOC_STATE = 1 and H.DATE_TIME >= current_date)
         order by H.DATE_TIME, H.ID
          into :ID, :NUM, :DATE_TIME, :OPERATION_TYPE_ID, :DOC_TYPE, :DOC_SUM, :CENTER_RESPONSIBLE_ID,
               :CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :IO_ITEM_ID, :IO_ITEM, :DESCR, :CAN_DELETE_HID do
    begin
        OPERATION_TYPE_NAME = CARD_NAME;
        select NAME from Z$FRONT_CASH_COUNTERPART(:CONTRAGENT_TYPE_ID, :CONTRAGENT_ID) into :CONTRAGENT_NAME;
        suspend;
    end
end^

/* The workstation's posted cash and card documents of today (what its balance counts). */
create procedure Z$FRONT_CASH_S (WS_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, OPERATION_TYPE_ID smallint,
    OPERATION_TYPE_NAME varchar(250), DOC_TYPE smallint, DOC_SUM numeric(18, 2), CENTER_RESPONSIBLE_ID bigint,
    CONTRAGENT_TYPE_ID smallint, CONTRAGENT_ID bigint, CONTRAGENT_NAME varchar(250), IO_ITEM_ID bigint,
    IO_ITEM varchar(250), DESCR varchar(4000), CAN_DELETE_HID smallint)
as
begin
    if (WS_ID is null) then
        exit;
    for select ID, NUM, DATE_TIME, OPERATION_TYPE_ID, OPERATION_TYPE_NAME, DOC_TYPE, DOC_SUM, CENTER_RESPONSIBLE_ID,
               CONTRAGENT_TYPE_ID, CONTRAGENT_ID, CONTRAGENT_NAME, IO_ITEM_ID, IO_ITEM, DESCR, CAN_DELETE_HID
          from Z$FRONT_CASH_ALL(:WS_ID, null)
          into :ID, :NUM, :DATE_TIME, :OPERATION_TYPE_ID, :OPERATION_TYPE_NAME, :DOC_TYPE, :DOC_SUM,
               :CENTER_RESPONSIBLE_ID, :CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :CONTRAGENT_NAME, :IO_ITEM_ID, :IO_ITEM,
               :DESCR, :CAN_DELETE_HID do
        suspend;
end^

/* One document of either journal, as the list shows it. */
create procedure Z$FRONT_CASH_R (DOC_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, OPERATION_TYPE_ID smallint,
    OPERATION_TYPE_NAME varchar(250), DOC_TYPE smallint, DOC_SUM numeric(18, 2), CENTER_RESPONSIBLE_ID bigint,
    CONTRAGENT_TYPE_ID smallint, CONTRAGENT_ID bigint, CONTRAGENT_NAME varchar(250), IO_ITEM_ID bigint,
    IO_ITEM varchar(250), DESCR varchar(4000), CAN_DELETE_HID smallint)
as
begin
    if (DOC_ID is null) then
        exit;
    for select ID, NUM, DATE_TIME, OPERATION_TYPE_ID, OPERATION_TYPE_NAME, DOC_TYPE, DOC_SUM, CENTER_RESPONSIBLE_ID,
               CONTRAGENT_TYPE_ID, CONTRAGENT_ID, CONTRAGENT_NAME, IO_ITEM_ID, IO_ITEM, DESCR, CAN_DELETE_HID
          from Z$FRONT_CASH_ALL(null, :DOC_ID)
          into :ID, :NUM, :DATE_TIME, :OPERATION_TYPE_ID, :OPERATION_TYPE_NAME, :DOC_TYPE, :DOC_SUM,
               :CENTER_RESPONSIBLE_ID, :CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :CONTRAGENT_NAME, :IO_ITEM_ID, :IO_ITEM,
               :DESCR, :CAN_DELETE_HID do
        suspend;
end^

/* Deletes a front document of the workstation (OPERATION_TYPE_ID 0 cash, 1 card) with the
   client deposit row it made. Only the session's own user with CAN_DEL_CASH_OPERATIONS
   (or an administrator) may; a document of another workstation or day, or one that is
   not the front's (CAN_DELETE_HID 1), stays. */
create procedure Z$FRONT_CASH_D (USER_ID bigint, WS_ID bigint, ID bigint, OPERATION_TYPE_ID smallint)
as
declare variable U bigint;
declare variable ALLOWED smallint;
declare variable HID smallint;
declare variable DOC_WS bigint;
declare variable DOC_STATE smallint;
declare variable DOC_TIME timestamp;
begin
    select USER_ID from SYS_SESSION_USER into :U;
    select RESULT from IS_USER_ADMIN(:U) into :ALLOWED;
    if (coalesce(ALLOWED, 0) = 0 and exists(
            select 1 from SEC_FRONT_PRIVILEGES P join SEC_MEMBERSHIP M on M.GROUP_ID = P.GROUP_ID
             where M.USER_ID = :U and P.CAN_DEL_CASH_OPERATIONS = 1)) then
        ALLOWED = 1;
    if (coalesce(ALLOWED, 0) = 0) then
        exception RAISE$ERROR 'nograntsforprocedure[% Z$FRONT_CASH_D%]';
    HID = null;
    select R.CAN_DELETE_HID from Z$FRONT_CASH_ALL(null, :ID) R where R.OPERATION_TYPE_ID = :OPERATION_TYPE_ID
      into :HID;
    if (HID is null) then
        exit;
    if (OPERATION_TYPE_ID = 0) then
        select WS_ID, DOC_STATE, DATE_TIME from JOR_CASH where ID = :ID into :DOC_WS, :DOC_STATE, :DOC_TIME;
    else
        select WS_ID, DOC_STATE, DATE_TIME from JOR_CARD where ID = :ID into :DOC_WS, :DOC_STATE, :DOC_TIME;
    if (HID = 1 or DOC_WS is distinct from :WS_ID or DOC_TIME < current_date) then
        exception RAISE$ERROR 'candelfrontcash';
    delete from ACC_CLIENT_SALDO where CASH_ID = :ID;
    if (OPERATION_TYPE_ID = 0) then
        delete from JOR_CASH where ID = :ID;
    else
        delete from JOR_CARD where ID = :ID;
end^

/* The reports of the front cash window (those kept for its form, fFRONT_CASH). */
create procedure FRONT_GET_CASH_REPORTS
returns (ID bigint, NAME varchar(250))
as
declare variable U bigint;
begin
    select USER_ID from SYS_SESSION_USER into :U;
    for select REPORT_ID, REPORT_NAME from GET_AVALIBLE_REPORTS(:U, 'fFRONT_CASH') into :ID, :NAME do
        suspend;
end^

set term ; ^
commit;

update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'frontcashkindcash', 'Готівка') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'frontcashkindcash', 'Cash') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'frontcashkindcard', 'Картка') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'frontcashkindcard', 'Card') matching (LNG_ID, MSG_ID);
commit;

/* The window's captions in both languages. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'fFRONT_CASH', 'Каса фронту') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'fFRONT_CASH', 'Front Cash') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'btCreate', 'Створити') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'btCreate', 'Create') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'btPrint', 'Друк') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'btPrint', 'Print') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'btDelete', 'Видалити') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'btDelete', 'Delete') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'btExit', 'Вихід') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'btExit', 'Exit') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'rbCash', 'готівка') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'rbCash', 'cash') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'rbCard', 'картка') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'rbCard', 'card') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'cbPrintCashToFp', 'Друкувати на фіскальному') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'cbPrintCashToFp', 'Print on the fiscal device') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'lSALDO_BEGIN', 'Залишок на початок:') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'lSALDO_BEGIN', 'Beginning Balance:') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'lSUM_INCOM', 'Усього надходжень:') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'lSUM_INCOM', 'Total Sum  Incomming:') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'lSUM_OUTCOM', 'Усього видатків:') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'lSUM_OUTCOM', 'Total Sum Outcoming:') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'lSALDO_END', 'Залишок на кінець:') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'lSALDO_END', 'End of Period Balance:') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'miIncomFromOrg', 'Надходження від організації') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'miIncomFromOrg', 'Income from organisation') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'miOutcomToOrg', 'Видаток організації') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'miOutcomToOrg', 'Outcome to organisation') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'miIncomFromEmployee', 'Надходження від працівника') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'miIncomFromEmployee', 'Income from employee') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'miOutcomToEmployee', 'Видаток працівнику') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'miOutcomToEmployee', 'Outcome to employee') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'miIncomFromClient', 'Надходження від клієнта') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'miIncomFromClient', 'Income from client') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'miOutcomToClient', 'Видаток клієнту') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'miOutcomToClient', 'Outcome to client') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'miIncomFromSubdiv', 'Надходження від підрозділу') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'miIncomFromSubdiv', 'Income from subdivision') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_CASH', 'miOutcomToSubdiv', 'Видаток підрозділу') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_CASH', 'miOutcomToSubdiv', 'Outcome to subdivision') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
