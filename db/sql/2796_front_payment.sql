/* The payment of a restaurant cheque at the front: every amount the cashier enters becomes
   at once open pay documents (DOC_STATE 0) in the money journal of its pay kind, one per
   responsibility centre of the cheque, so that the fiscal receipt of each centre posts
   its own money. They read the cheque and money journals, so they come after them. */

/* Sales of loyal clients whose upload to the loyalty service failed, for its sender. */
create table JOR_CHECKS_UPLOYAL (
    ID D_ID,
    CHECK_ID D_ID not null,
    CLIENT_ID D_ID,
    LAST_PASS varchar(100),
    CREATE_TIME timestamp default current_timestamp
);
create index IDX_JOR_CHECKS_UPLOYAL_CHECK on JOR_CHECKS_UPLOYAL (CHECK_ID);
commit;

/* The right to pay with bonuses, which FRONT_PAYS_I_FOPS asks for, unless an earlier
   script made it. */
set term ^ ;
execute block as
begin
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'SEC_FRONT_PRIVILEGES'
                       and trim(RDB$FIELD_NAME) = 'CAN_BONUS')) then
        execute statement 'alter table SEC_FRONT_PRIVILEGES add CAN_BONUS integer default 0';
end^
set term ; ^
commit;

set term ^ ;

/* What the cheque's client is given off the price, for the payment window's client
   line: the discount of the lines not refused; Null without one. */
create procedure GET_STR_SALES_TO_CHEQUE (ID bigint)
returns (STR_SALES varchar(250))
as
declare variable DISCOUNT numeric(18, 4);
begin
    select sum(D.DISCOUNT_SUM) from JOR_CHECKS_DT D where D.HD_ID = :ID and D.REFUSE_TIME is null
      into :DISCOUNT;
    STR_SALES = iif(coalesce(DISCOUNT, 0) = 0, null, '-' || cast(cast(DISCOUNT as numeric(18, 2)) as varchar(30)));
    suspend;
end^

/* One open pay document of one journal for a part of a cheque; a bonus payment takes
   the client's bonuses (money out). DOC_TYPE says what the document pays: 0 a restaurant
   cheque, 2 an incoming bill, so that its lines never name a cheque that happens to share
   the id. */
create procedure FRONT_PAY_DOC_I (TYPE_ integer, CENTRE_ID bigint, SUM_ numeric(18, 4), GRP_ID bigint,
    CHECK_ID bigint, IO_ITEM_ID bigint, DATE_TIME timestamp, CARD_NUM varchar(50), CLIENT_ID bigint,
    EMPLOYEE_ID bigint, SUBDIVISION_ID bigint, SHIFTS_ID bigint, DOC_TYPE smallint = 0)
as
declare variable HD bigint;
declare variable DT bigint;
begin
    if (TYPE_ = 0) then
    begin
        HD = gen_id(GEN_JOR_CASH_ID, 1);
        DT = gen_id(GEN_JOR_CASH_DT_ID, 1);
        insert into JOR_CASH (ID, GRP_ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID,
                              CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID, CLIENT_ID,
                              SHIFTS_ID, DOC_SUM, IO_ITEM_ID, CAN_DELETE_HID)
        values (:HD, :GRP_ID, :DATE_TIME, 0, 0, :DOC_TYPE, :SUBDIVISION_ID, :CENTRE_ID, 2, :CLIENT_ID, :EMPLOYEE_ID,
                :CLIENT_ID, :SHIFTS_ID, :SUM_, :IO_ITEM_ID, 1);
        insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW, IO_ITEM_ID)
        values (:DT, :HD, :DOC_TYPE, :CHECK_ID, :SUM_, :IO_ITEM_ID);
    end
    else if (TYPE_ = 1) then
    begin
        HD = gen_id(GEN_JOR_CARD_ID, 1);
        DT = gen_id(GEN_JOR_CARD_DT_ID, 1);
        insert into JOR_CARD (ID, GRP_ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID,
                              CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID, CLIENT_ID,
                              SHIFTS_ID, DOC_SUM, IO_ITEM_ID, DESCR)
        values (:HD, :GRP_ID, :DATE_TIME, 0, 0, :DOC_TYPE, :SUBDIVISION_ID, :CENTRE_ID, 2, :CLIENT_ID, :EMPLOYEE_ID,
                :CLIENT_ID, :SHIFTS_ID, :SUM_, :IO_ITEM_ID, nullif(:CARD_NUM, ''));
        insert into JOR_CARD_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW, IO_ITEM_ID)
        values (:DT, :HD, :DOC_TYPE, :CHECK_ID, :SUM_, :IO_ITEM_ID);
    end
    else if (TYPE_ = 2) then
    begin
        HD = gen_id(GEN_JOR_BANK_ID, 1);
        DT = gen_id(GEN_JOR_BANK_DT_ID, 1);
        insert into JOR_BANK (ID, GRP_ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID,
                              CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID, CLIENT_ID,
                              SHIFTS_ID, DOC_SUM, IO_ITEM_ID)
        values (:HD, :GRP_ID, :DATE_TIME, 0, 0, :DOC_TYPE, :SUBDIVISION_ID, :CENTRE_ID, 2, :CLIENT_ID, :EMPLOYEE_ID,
                :CLIENT_ID, :SHIFTS_ID, :SUM_, :IO_ITEM_ID);
        insert into JOR_BANK_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW, IO_ITEM_ID)
        values (:DT, :HD, :DOC_TYPE, :CHECK_ID, :SUM_, :IO_ITEM_ID);
    end
    else if (TYPE_ = 3) then
    begin
        HD = gen_id(GEN_JOR_BONUS_ID, 1);
        DT = gen_id(GEN_JOR_BONUS_DT_ID, 1);
        insert into JOR_BONUS (ID, GRP_ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID,
                               CENTER_RESPONSIBLE_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, EMPLOYEE_ID, CLIENT_ID,
                               SHIFTS_ID, DOC_SUM, IO_ITEM_ID)
        values (:HD, :GRP_ID, :DATE_TIME, 0, 1, :DOC_TYPE, :SUBDIVISION_ID, :CENTRE_ID, 2, :CLIENT_ID, :EMPLOYEE_ID,
                :CLIENT_ID, :SHIFTS_ID, :SUM_, :IO_ITEM_ID);
        insert into JOR_BONUS_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW, IO_ITEM_ID)
        values (:DT, :HD, :DOC_TYPE, :CHECK_ID, :SUM_, :IO_ITEM_ID);
    end
end^

/* Open pay documents for SUM_ in pay kind TYPE_ (0 cash, 1 card, 2 bank, 3 bonus) for a
   restaurant cheque. A positive sum is spread over the cheque's responsibility centres in
   the order of their names, each taking what it still lacks (paid and open money of every
   kind counted); what is left goes to the last centre. A negative sum, or IS_RETURN 1
   (the sum then counts negated), goes to the first centre. OPT_ID and P9 are accepted for
   the callers that send them. With DOC_TYPE 2 the sum pays an incoming bill (a buyer's
   return booked from a mobile POS station) in one document. Bonuses are the client's
   money: paying with them (or booking them back) for a cheque needs the front right
   CAN_BONUS of the session's user, or of the user confirming for him (SYS_SESSION_ACT_AS);
   administrators and the owner accounts have it. */
create procedure FRONT_PAYS_I_FOPS (USER_ID bigint, WS_ID bigint, TYPE_ integer, SUM_ numeric(18, 4),
    GRP_ID bigint, CHECK_ID bigint, IO_ITEM_ID bigint, DATE_TIME timestamp = null, P9 smallint = 0,
    IS_RETURN smallint = 0, OPT_ID bigint = null, CARD_NUM varchar(50) = null, CLIENT_ID bigint = null,
    EMPLOYEE_ID bigint = null, DOC_TYPE smallint = 0)
as
declare variable CENTRE bigint;
declare variable LAST_CENTRE bigint;
declare variable NEED numeric(18, 4);
declare variable PART numeric(18, 4);
declare variable REST numeric(18, 4);
declare variable SUBDIV bigint;
declare variable SHIFT bigint;
declare variable FIRST_ smallint = 1;
declare variable A smallint;
declare variable U bigint;
begin
    if (TYPE_ not between 0 and 3) then
        exception RAISE$ERROR 'payfopunknown';
    if (TYPE_ = 3 and coalesce(SUM_, 0) <> 0) then
    begin
        select RESULT from SYS_CALLER_IS_ADMIN into :A;
        select USER_ID from SYS_SESSION_USER into :U;
        if (coalesce(A, 0) = 0 and not exists(select 1 from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P
                                                  on P.GROUP_ID = M.GROUP_ID
                                                where M.USER_ID = :U and P.CAN_BONUS = 1)) then
            exception RAISE$ERROR 'nograntsforprocedure[% CAN_BONUS%]';
    end
    if (coalesce(IS_RETURN, 0) = 1) then
        SUM_ = -SUM_;
    if (coalesce(SUM_, 0) = 0) then
        exit;
    if (coalesce(DOC_TYPE, 0) = 2) then
    begin
        /* An incoming bill has no centres of its own. Its table comes with the warehouse
           scripts, after this one. */
        execute statement ('select B.SUBDIVISION_ID, B.EMPLOYEE_ID from JOR_BILL_IN B where B.ID = :ID') (ID := CHECK_ID)
          into :SUBDIV, :SHIFT;
        EMPLOYEE_ID = coalesce(EMPLOYEE_ID, SHIFT);
        execute procedure FRONT_PAY_DOC_I(:TYPE_, null, :SUM_, :GRP_ID, :CHECK_ID, :IO_ITEM_ID,
            coalesce(:DATE_TIME, current_timestamp), :CARD_NUM, :CLIENT_ID, :EMPLOYEE_ID, :SUBDIV, null, 2);
        exit;
    end
    select C.SUBDIVISION_ID, C.SHIFTS_ID, coalesce(:CLIENT_ID, C.CLIENT_ID), coalesce(:EMPLOYEE_ID, C.EMPLOYEE_ID)
      from JOR_CHECKS C where C.ID = :CHECK_ID
      into :SUBDIV, :SHIFT, :CLIENT_ID, :EMPLOYEE_ID;
    if (DATE_TIME is null) then
        DATE_TIME = current_timestamp;
    REST = SUM_;
    LAST_CENTRE = null;
    for select R.CENTER_RESP_ID, R.SUM_ from FRONT_GET_CENTR_RESP_SUMS(:CHECK_ID) R
        into :CENTRE, :NEED do
    begin
        if (FIRST_ = 1 and REST < 0) then
        begin
            execute procedure FRONT_PAY_DOC_I(:TYPE_, :CENTRE, :REST, :GRP_ID, :CHECK_ID, :IO_ITEM_ID, :DATE_TIME,
                :CARD_NUM, :CLIENT_ID, :EMPLOYEE_ID, :SUBDIV, :SHIFT);
            exit;
        end
        FIRST_ = 0;
        NEED = NEED
            - coalesce((select sum(D.SUM_ROW) from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID
                         where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID
                           and H.CENTER_RESPONSIBLE_ID is not distinct from :CENTRE), 0)
            - coalesce((select sum(D.SUM_ROW) from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID
                         where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID
                           and H.CENTER_RESPONSIBLE_ID is not distinct from :CENTRE), 0)
            - coalesce((select sum(D.SUM_ROW) from JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID
                         where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID
                           and H.CENTER_RESPONSIBLE_ID is not distinct from :CENTRE), 0)
            - coalesce((select sum(D.SUM_ROW) from JOR_BONUS_DT D join JOR_BONUS H on H.ID = D.HD_ID
                         where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID
                           and H.CENTER_RESPONSIBLE_ID is not distinct from :CENTRE), 0)
            - coalesce((select sum(D.SUM_ROW) from JOR_CERTIFICATES_DT D join JOR_CERTIFICATES H on H.ID = D.HD_ID
                         where D.DOC_TYPE = 0 and D.REST_CHECK_ID = :CHECK_ID
                           and H.CENTER_RESPONSIBLE_ID is not distinct from :CENTRE), 0);
        if (NEED > 0 and REST > 0) then
        begin
            PART = iif(NEED < REST, NEED, REST);
            execute procedure FRONT_PAY_DOC_I(:TYPE_, :CENTRE, :PART, :GRP_ID, :CHECK_ID, :IO_ITEM_ID, :DATE_TIME,
                :CARD_NUM, :CLIENT_ID, :EMPLOYEE_ID, :SUBDIV, :SHIFT);
            REST = REST - PART;
        end
        LAST_CENTRE = CENTRE;
    end
    /* More than the cheque lacks, or a cheque without lines. */
    if (REST <> 0) then
        execute procedure FRONT_PAY_DOC_I(:TYPE_, :LAST_CENTRE, :REST, :GRP_ID, :CHECK_ID, :IO_ITEM_ID, :DATE_TIME,
            :CARD_NUM, :CLIENT_ID, :EMPLOYEE_ID, :SUBDIV, :SHIFT);
end^

/* Deletes the open pay documents of a restaurant cheque of one pay kind (0 cash, 1 card,
   2 bank, 3 bonus, 4 gift certificates; -1 every kind). Posted documents stay. */
create procedure FRONT_PAYS_CLEAR (TYPE_ integer, CHECK_ID bigint)
as
begin
    if (TYPE_ in (-1, 0)) then
        delete from JOR_CASH H where H.DOC_STATE = 0
           and exists(select 1 from JOR_CASH_DT D where D.HD_ID = H.ID and D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID);
    if (TYPE_ in (-1, 1)) then
        delete from JOR_CARD H where H.DOC_STATE = 0
           and exists(select 1 from JOR_CARD_DT D where D.HD_ID = H.ID and D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID);
    if (TYPE_ in (-1, 2)) then
        delete from JOR_BANK H where H.DOC_STATE = 0
           and exists(select 1 from JOR_BANK_DT D where D.HD_ID = H.ID and D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID);
    if (TYPE_ in (-1, 3)) then
        delete from JOR_BONUS H where H.DOC_STATE = 0
           and exists(select 1 from JOR_BONUS_DT D where D.HD_ID = H.ID and D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID);
    if (TYPE_ in (-1, 4)) then
        delete from JOR_CERTIFICATES H where H.DOC_STATE = 0
           and exists(select 1 from JOR_CERTIFICATES_DT D
                       where D.HD_ID = H.ID and D.DOC_TYPE = 0 and D.REST_CHECK_ID = :CHECK_ID);
end^

/* The card money of a restaurant cheque still to be charged on the terminal: its open
   card documents. An approved terminal payment posts them at once, so a cheque whose
   receipt failed afterwards, or whose program stopped, is not charged again. */
create procedure FRONT_CARD_SUM_TO_CHARGE (CHECK_ID bigint)
returns (RESULT numeric(18, 4))
as
begin
    select coalesce(sum(D.SUM_ROW), 0) from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID
     where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID and H.DOC_STATE = 0
      into :RESULT;
    suspend;
end^

set term ; ^
commit;
