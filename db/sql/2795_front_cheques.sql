/* What the restaurant front asks of a cheque's money and of its shifts: the pay sums per
   pay kind, the rounding rows, the lines not yet ordered, the last open shift of a
   subdivision, and another user's confirmation of an action on this workstation. These
   read the cheque and money journals, so they come after them. */
/* A line marked refused whose refusal ticket is still to be printed. */
alter table JOR_CHECKS_DT add NEED_PRINT_REFUSE smallint default 0;
commit;

set term ^ ;

/* The global options with what the fronts read besides the fiscal ones: MAX_PAY_SUM. */
create or alter procedure GLOBAL_OPTIONS_GET
returns (ID integer, REP_LANGUAGE integer, REP_LNG_ID integer, IS_CENTRAL_DB smallint, DB_OFFSET integer,
    CLOSE_DATE date, HIDE_IN_WS smallint, CURR_ID bigint, DEF_CLIENT bigint, HIDE_ZERO_AFTER_COMMA smallint,
    CNT_ROUND_TO integer, PRC_ROUND_TO integer, UPLOYAL_WS_ID bigint, USE_TRAVEL_LINE smallint,
    TRAVEL_LINE_WS_ID bigint, ZIDIDU_IS_ACTIVE smallint, ZIDIDU_WS_ID bigint, USE_CURRENCY_RATE smallint,
    BONUS_AUTO_CALC smallint, BONUS_PERCENT numeric(9, 4), MAX_PAY_SUM numeric(18, 4))
as
begin
    for select ID, REP_LANGUAGE, REP_LNG_ID, IS_CENTRAL_DB, DB_OFFSET, CLOSE_DATE, HIDE_IN_WS, CURR_ID, DEF_CLIENT,
               HIDE_ZERO_AFTER_COMMA, CNT_ROUND_TO, PRC_ROUND_TO, UPLOYAL_WS_ID, USE_TRAVEL_LINE,
               TRAVEL_LINE_WS_ID, ZIDIDU_IS_ACTIVE, ZIDIDU_WS_ID, USE_CURRENCY_RATE, BONUS_AUTO_CALC, BONUS_PERCENT,
               MAX_PAY_SUM
          from CFG_GLOBAL_OPTIONS where ID = 1
          into :ID, :REP_LANGUAGE, :REP_LNG_ID, :IS_CENTRAL_DB, :DB_OFFSET, :CLOSE_DATE, :HIDE_IN_WS, :CURR_ID,
               :DEF_CLIENT, :HIDE_ZERO_AFTER_COMMA, :CNT_ROUND_TO, :PRC_ROUND_TO, :UPLOYAL_WS_ID,
               :USE_TRAVEL_LINE, :TRAVEL_LINE_WS_ID, :ZIDIDU_IS_ACTIVE, :ZIDIDU_WS_ID, :USE_CURRENCY_RATE,
               :BONUS_AUTO_CALC, :BONUS_PERCENT, :MAX_PAY_SUM do
        suspend;
end^

/* The money paid for a document, one row per pay kind (0 cash, 1 card, 2 bank, 3 bonus,
   4 gift certificates). DOC_TYPE as in the journals' lines: 0 restaurant cheque (DOC_ID;
   certificates REST_CHECK_ID), 1 hotel cheque (HT_CHECK_ID), 3 fitness cheque
   (FT_CHECK_ID). Open and posted documents count; ONLY_POSTED 1 counts the posted ones. */
create procedure GET_DOC_PAYS (DOC_TYPE integer, DOC_ID bigint, ONLY_POSTED smallint = 0)
returns (PAY_TYPE smallint, RESULT numeric(18, 4))
as
begin
    PAY_TYPE = 0;
    select coalesce(sum(D.SUM_ROW), 0) from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID
     where D.DOC_TYPE = :DOC_TYPE and (:ONLY_POSTED = 0 or H.DOC_STATE = 1)
       and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, iif(:DOC_TYPE = 1, D.HT_CHECK_ID, D.DOC_ID)) = :DOC_ID
      into :RESULT;
    suspend;
    PAY_TYPE = 1;
    select coalesce(sum(D.SUM_ROW), 0) from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID
     where D.DOC_TYPE = :DOC_TYPE and (:ONLY_POSTED = 0 or H.DOC_STATE = 1)
       and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, iif(:DOC_TYPE = 1, D.HT_CHECK_ID, D.DOC_ID)) = :DOC_ID
      into :RESULT;
    suspend;
    PAY_TYPE = 2;
    select coalesce(sum(D.SUM_ROW), 0) from JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID
     where D.DOC_TYPE = :DOC_TYPE and (:ONLY_POSTED = 0 or H.DOC_STATE = 1)
       and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, iif(:DOC_TYPE = 1, D.HT_CHECK_ID, D.DOC_ID)) = :DOC_ID
      into :RESULT;
    suspend;
    PAY_TYPE = 3;
    select coalesce(sum(D.SUM_ROW), 0) from JOR_BONUS_DT D join JOR_BONUS H on H.ID = D.HD_ID
     where D.DOC_TYPE = :DOC_TYPE and (:ONLY_POSTED = 0 or H.DOC_STATE = 1)
       and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, iif(:DOC_TYPE = 1, D.HT_CHECK_ID, D.DOC_ID)) = :DOC_ID
      into :RESULT;
    suspend;
    PAY_TYPE = 4;
    select coalesce(sum(D.SUM_ROW), 0) from JOR_CERTIFICATES_DT D join JOR_CERTIFICATES H on H.ID = D.HD_ID
     where D.DOC_TYPE = :DOC_TYPE and (:ONLY_POSTED = 0 or H.DOC_STATE = 1)
       and iif(:DOC_TYPE = 3, D.FT_CHECK_ID, iif(:DOC_TYPE = 1, D.HT_CHECK_ID, D.REST_CHECK_ID)) = :DOC_ID
      into :RESULT;
    suspend;
end^

/* The rounding of a cheque. MODE 0 removes every rounding row of the cheque; MODE 1 books
   ROUND_SUM on the line CHECK_DT_ID of the cheque (positive lowers the sum). */
create procedure FRONT_UPDATE_CHECK_ROUND (CHECK_ID bigint, MODE_ smallint, ROUND_SUM numeric(18, 4),
    CHECK_DT_ID bigint)
as
declare variable ID bigint;
begin
    if (MODE_ = 0) then
    begin
        delete from JOR_CHECKS_DT_ROUND where CHECK_ID = :CHECK_ID;
        exit;
    end
    if (MODE_ <> 1) then
        exception RAISE$ERROR 'wrongroundmode';
    if (not exists(select 1 from JOR_CHECKS_DT where ID = :CHECK_DT_ID and HD_ID = :CHECK_ID)) then
        exception RAISE$ERROR 'roundlinenotincheque';
    select ID from GEN_ID_EX('GEN_JOR_CHECKS_DT_ROUND_ID', 1) into :ID;
    insert into JOR_CHECKS_DT_ROUND (ID, CHECK_ID, CHECK_DT_ID, ROUND_SUM)
        values (:ID, :CHECK_ID, :CHECK_DT_ID, coalesce(:ROUND_SUM, 0));
end^

/* What the cheque costs per responsibility centre (the organisation of each line's
   price-list group): lines not refused, less their discounts and their rounding, in
   currency units. A line without a centre counts under an empty name. */
create procedure FRONT_GET_CENTR_RESP_SUMS (CHECK_ID bigint)
returns (CENTER_RESP_ID bigint, NAME varchar(250), SUM_ numeric(18, 4))
as
begin
    for select PLG.CENTER_RESPONSIBLE_ID, coalesce(O.NAME, ''),
               sum(coalesce(D.ORIG_SUM, 0) - coalesce(D.DISCOUNT_SUM, 0)
                   - coalesce((select sum(R.ROUND_SUM) from JOR_CHECKS_DT_ROUND R where R.CHECK_DT_ID = D.ID), 0))
          from JOR_CHECKS_DT D
          left join DIC_PRICE_LIST_GRP PLG on PLG.ID = D.PRICE_GROUP_ID
          left join DIC_ORG O on O.ID = PLG.CENTER_RESPONSIBLE_ID
         where D.HD_ID = :CHECK_ID and D.REFUSE_TIME is null
         group by 1, 2
         order by 2, 1
          into :CENTER_RESP_ID, :NAME, :SUM_ do
        suspend;
end^

/* 1 when the cheque has a line, not refused, that has not been sent to the kitchen. */
create procedure CHEQUE_HAS_NOT_ORDERED (ID bigint)
returns (RESULT smallint)
as
begin
    RESULT = iif(exists(select 1 from JOR_CHECKS_DT D
                         where D.HD_ID = :ID and D.REFUSE_TIME is null and D.ORDER_TIME is null), 1, 0);
    suspend;
end^

/* The last open shift of a subdivision; ID Null when there is none, or the error
   "noopenedshifts" when SHOW_ERROR is 1. */
create procedure GET_LAST_OPEN_SHIFT_EX (SUBDIVISION_ID bigint, SHOW_ERROR smallint = 0)
returns (ID bigint, NUM varchar(50), DT_START timestamp, STARTER_ID bigint)
as
begin
    ID = null;
    NUM = null;
    DT_START = null;
    STARTER_ID = null;
    select first 1 S.ID, S.NUM, S.DT_START, S.STARTER_ID from JOR_SHIFTS S
     where S.SUBDIVISION_ID = :SUBDIVISION_ID and S.DT_STOP is null
     order by S.DT_START desc, S.ID desc
      into :ID, :NUM, :DT_START, :STARTER_ID;
    if (ID is null and SHOW_ERROR = 1) then
        exception RAISE$ERROR 'noopenedshifts';
    suspend;
end^

/* Another user confirms an action on this workstation. TYPE_ as in AUTHORISE: 0 the
   password digest, 1 a card code, 2 a PIN. One row per current employee of the user
   (EMPLOYEE_ID Null when he has none); no row when the name or password is wrong. A
   card code or PIN gives the one row of its employee. The check is counted as a login
   on the session's workstation is, so guesses here are held back as there. */
create procedure AUTHORISE_FOR_CHANGE (UNAME varchar(100), UPASS varchar(1000), TYPE_ integer)
returns (USER_ID bigint, EMPLOYEE_ID bigint)
as
declare variable U bigint;
declare variable WS bigint;
declare variable OK smallint;
declare variable CODE_EMP bigint;
declare variable FOUND smallint;
begin
    select WS_ID from SYS_SESSION_USER into :WS;
    select OK, USER_ID, CODE_EMPLOYEE_ID from SYS_CREDENTIAL_CHECK(:UNAME, :UPASS, :TYPE_, :WS, 0)
      into :OK, :U, :CODE_EMP;
    if (U is null or OK = 0) then
        exit;
    USER_ID = U;
    if (CODE_EMP is not null) then
    begin
        EMPLOYEE_ID = CODE_EMP;
        suspend;
        exit;
    end
    FOUND = 0;
    for select E.ID from DIC_EMPLOYEE E
         where E.USER_ID = :U and (E.DATE_STOP is null or E.DATE_STOP > current_timestamp)
         order by E.ID
          into :EMPLOYEE_ID do
    begin
        FOUND = 1;
        suspend;
    end
    if (FOUND = 0) then
    begin
        EMPLOYEE_ID = null;
        suspend;
    end
end^
/* A new cheque header. DATE_TIME Null stands for now, DOC_STATE Null for open. */
create procedure Z$JOR_CHECKS_I (ID bigint, GRP_ID bigint, DATE_TIME timestamp, NUM varchar(50), DOC_STATE smallint,
    SHIFTS_ID bigint, EMPLOYEE_ID bigint, SUBDIVISION_ID bigint, CLIENT_ID bigint, TABLE_ID bigint,
    CALL_CENTER_DOC_ID bigint)
as
begin
    insert into JOR_CHECKS (ID, GRP_ID, DATE_TIME, NUM, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID,
                            TABLE_ID, CALL_CENTER_DOC_ID)
        values (:ID, :GRP_ID, coalesce(:DATE_TIME, current_timestamp), :NUM, coalesce(:DOC_STATE, 0), :SHIFTS_ID,
                :EMPLOYEE_ID, :SUBDIVISION_ID, :CLIENT_ID, :TABLE_ID, :CALL_CENTER_DOC_ID);
end^

/* Changes of an open cheque's header; a closed cheque refuses with "checkisclosed". */
create procedure FRONT_CHECK_OPEN_OR_RAISE (CHECK_ID bigint)
as
declare variable STATE smallint;
begin
    STATE = null;
    select DOC_STATE from JOR_CHECKS where ID = :CHECK_ID into :STATE;
    if (STATE is null) then
        exception RAISE$ERROR 'checkdeleted';
    if (STATE <> 0) then
        exception RAISE$ERROR 'checkisclosed';
end^

create procedure FRONT_CLIENT_SET (USER_ID bigint, WS_ID bigint, CHECK_ID bigint, CLIENT_ID bigint)
as
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    update JOR_CHECKS set CLIENT_ID = :CLIENT_ID where ID = :CHECK_ID;
end^

create procedure FRONT_TABLE_SET (USER_ID bigint, WS_ID bigint, CHECK_ID bigint, TABLE_ID bigint)
as
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    update JOR_CHECKS set TABLE_ID = :TABLE_ID where ID = :CHECK_ID;
end^

/* The waiter hands the open cheque to another employee. */
create procedure TRANSFER_CHEQUE_F (USER_ID bigint, WS_ID bigint, ID bigint, NEW_EMPLOYEE bigint)
as
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:ID);
    if (not exists(select 1 from DIC_EMPLOYEE where ID = :NEW_EMPLOYEE)) then
        exception RAISE$ERROR 'employeenotfound';
    update JOR_CHECKS set EMPLOYEE_ID = :NEW_EMPLOYEE where ID = :ID;
end^

/* The tables to choose, with IS_BUSY_TABLE_HID 1 where an open cheque sits; FILTER_ (when
   given) is a part of the name, in any case. */
create procedure FRONT_GET_TABLES (USER_ID bigint, WS_ID bigint, FILTER_ varchar(250))
returns (ID bigint, NAME varchar(250), IS_BUSY_TABLE_HID smallint)
as
begin
    for select T.ID, T.NAME,
               iif(exists(select 1 from JOR_CHECKS C where C.TABLE_ID = T.ID and C.DOC_STATE = 0), 1, 0)
          from DIC_TABLES T
         where :FILTER_ is null or upper(T.NAME) containing upper(:FILTER_)
         order by T.NAME, T.ID
          into :ID, :NAME, :IS_BUSY_TABLE_HID do
        suspend;
end^

/* MARK 1 marks an ordered line of an open cheque for refusal with the reason; MARK 0 takes
   the mark back. The line is refused (REFUSE_TIME, and the kitchen told) only when its
   refusal ticket is printed (FRONT_SET_COOK_REFUSE); a line already refused keeps both. */
create procedure SET_NEED_REFUSE (USER_ID bigint, WS_ID bigint, DT_ID bigint, MARK smallint, REASON_ID bigint)
as
declare variable HD bigint;
begin
    HD = null;
    select HD_ID from JOR_CHECKS_DT where ID = :DT_ID into :HD;
    if (HD is null) then
        exception RAISE$ERROR 'linenotfound';
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:HD);
    if (coalesce(MARK, 0) <> 0) then
        update JOR_CHECKS_DT set NEED_PRINT_REFUSE = 1, REFUSE_REASON_ID = :REASON_ID
         where ID = :DT_ID and REFUSE_TIME is null;
    else
        update JOR_CHECKS_DT set NEED_PRINT_REFUSE = 0, REFUSE_REASON_ID = null
         where ID = :DT_ID and REFUSE_TIME is null;
end^

/* The money of a returned cheque goes back: one posted money-out document per pay kind
   given (cash, card, bank), each with a line that takes the sum off what the cheque was
   paid. CASH_SUM stands for the whole cheque when no sold cheque is named. */
create procedure MAKE_RETURN_BILL_IN_TERMINAL (CHECK_ID bigint, EMPLOYEE_ID bigint, SOLD_CHECK_ID bigint,
    CASH_SUM numeric(18, 4), CARD_SUM numeric(18, 4), BANK_SUM numeric(18, 4), IS_FISCAL smallint,
    SOLD_SUM numeric(18, 4), BONUS_SUM numeric(18, 4))
as
declare variable DOC bigint;
declare variable SUBDIV bigint;
declare variable CLIENT bigint;
declare variable PAID_FOR bigint;
begin
    SUBDIV = null;
    CLIENT = null;
    select SUBDIVISION_ID, CLIENT_ID from JOR_CHECKS where ID = :CHECK_ID into :SUBDIV, :CLIENT;
    if (row_count = 0) then
        exception RAISE$ERROR 'checkdeleted';
    PAID_FOR = coalesce(SOLD_CHECK_ID, CHECK_ID);
    if (coalesce(CASH_SUM, 0) <> 0) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_CASH_ID', 1) into :DOC;
        insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, EMPLOYEE_ID, CLIENT_ID, DOC_SUM, DESCR)
            values (:DOC, 1, 1, 0, :SUBDIV, :EMPLOYEE_ID, :CLIENT, :CASH_SUM, 'return');
        insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW)
            values ((select ID from GEN_ID_EX('GEN_JOR_CASH_DT_ID', 1)), :DOC, 0, :PAID_FOR, -:CASH_SUM);
    end
    if (coalesce(CARD_SUM, 0) <> 0) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_CARD_ID', 1) into :DOC;
        insert into JOR_CARD (ID, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, EMPLOYEE_ID, CLIENT_ID, DOC_SUM, DESCR)
            values (:DOC, 1, 1, 0, :SUBDIV, :EMPLOYEE_ID, :CLIENT, :CARD_SUM, 'return');
        insert into JOR_CARD_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW)
            values ((select ID from GEN_ID_EX('GEN_JOR_CARD_DT_ID', 1)), :DOC, 0, :PAID_FOR, -:CARD_SUM);
    end
    if (coalesce(BANK_SUM, 0) <> 0) then
    begin
        select ID from GEN_ID_EX('GEN_JOR_BANK_ID', 1) into :DOC;
        insert into JOR_BANK (ID, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, SUBDIVISION_ID, EMPLOYEE_ID, CLIENT_ID, DOC_SUM, DESCR)
            values (:DOC, 1, 1, 0, :SUBDIV, :EMPLOYEE_ID, :CLIENT, :BANK_SUM, 'return');
        insert into JOR_BANK_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW)
            values ((select ID from GEN_ID_EX('GEN_JOR_BANK_DT_ID', 1)), :DOC, 0, :PAID_FOR, -:BANK_SUM);
    end
end^

/* Goods of the cheque's lines (not refused) of which the subdivision has fewer portions
   left than the cheque holds; goods without a count of portions are not limited. */
create procedure FRONT_CHECK_AVAIBLE_GOODS (ID bigint, CHECK_FISCAL smallint)
returns (GOODS_NAME varchar(250))
as
begin
    for select G.NAME
          from JOR_CHECKS C
          join JOR_CHECKS_DT D on D.HD_ID = C.ID and D.REFUSE_TIME is null
          join DIC_GOODS G on G.ID = D.GOODS_ID
          join FRONT_AVAILABLE_DISHES A on A.GOODS_ID = D.GOODS_ID
                                       and A.SUBDIVISION_ID = coalesce(D.SUBDIVISION_ID, C.SUBDIVISION_ID)
         where C.ID = :ID
         group by G.NAME, A.AVAILABLE_CNT
        having sum(D.CNT) > A.AVAILABLE_CNT
         order by G.NAME
          into :GOODS_NAME do
        suspend;
end^

/* A client's bonuses: what posted bonus documents gave him (money in) less what they
   took (money out). */
create procedure GET_CLIENT_BONUS_SALDO (CLIENT_ID bigint)
returns (RESULT numeric(18, 4))
as
begin
    select coalesce(sum(iif(B.DOC_TYPE_ID = 1, -B.DOC_SUM, B.DOC_SUM)), 0) from JOR_BONUS B
     where B.CLIENT_ID = :CLIENT_ID and B.DOC_STATE = 1
      into :RESULT;
    suspend;
end^

/* Excise stamps of a cheque (CHECK_ID, or -1 with CHECK_DT_ID for one line): per line of
   an excise goods not refused, one row per stamp (ID > 0, IS_DEL 1: touching it deletes
   it) and one per unit still without a stamp (ID <= 0); CNT_ID the units that need
   stamps, E_CNT_ID the stamps scanned. */
create procedure FRONT_GET_CHECK_EXCISES (CHECK_ID bigint, CHECK_DT_ID bigint = null)
returns (ID bigint, EXCISE_BARCODE varchar(50), IS_DEL smallint, CNT_ID integer, E_CNT_ID integer,
    LINE_ID bigint, GOODS_NAME varchar(250))
as
declare variable I integer;
begin
    for select D.ID, G.NAME, cast(ceiling(D.CNT) as integer),
               (select count(*) from JOR_CHECKS_DT_EXCISES E where E.CHECK_DT_ID = D.ID)
          from JOR_CHECKS_DT D join DIC_GOODS G on G.ID = D.GOODS_ID
         where G.IS_EXCISE = 1 and D.REFUSE_TIME is null
           and ((:CHECK_ID > 0 and D.HD_ID = :CHECK_ID) or (coalesce(:CHECK_ID, -1) <= 0 and D.ID = :CHECK_DT_ID))
         order by D.ID
          into :LINE_ID, :GOODS_NAME, :CNT_ID, :E_CNT_ID do
    begin
        IS_DEL = 1;
        for select E.ID, E.EXCISE_BARCODE from JOR_CHECKS_DT_EXCISES E where E.CHECK_DT_ID = :LINE_ID order by E.ID
              into :ID, :EXCISE_BARCODE do
            suspend;
        IS_DEL = 0;
        EXCISE_BARCODE = null;
        I = E_CNT_ID;
        while (I < CNT_ID) do
        begin
            I = I + 1;
            ID = -I;
            suspend;
        end
    end
end^

/* Deletes one stamp (ID > 0) or, with ID -1, every stamp of the line CHECK_DT_ID. */
create procedure FRONT_DEL_CHECK_EXCISE (ID bigint, RESERVED bigint = null, CHECK_DT_ID bigint = null)
as
begin
    if (ID > 0) then
        delete from JOR_CHECKS_DT_EXCISES where ID = :ID;
    else if (CHECK_DT_ID is not null) then
        delete from JOR_CHECKS_DT_EXCISES where CHECK_DT_ID = :CHECK_DT_ID;
end^
set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'checkiswsbusy', 'Чек зараз відкрито на іншому робочому місці');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'checkiswsbusy', 'The cheque is open on another workstation');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'noopenedshifts', 'Немає відкритої зміни');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'noopenedshifts', 'There is no open shift');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'checkdeleted', 'Чек видалено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'checkdeleted', 'The cheque has been deleted');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'employeenotfound', 'Співробітника не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'employeenotfound', 'No such employee');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'linenotfound', 'Рядок чека не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'linenotfound', 'The cheque line was not found');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'roundlinenotincheque', 'Рядок округлення не належить чеку');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'roundlinenotincheque', 'The rounding line does not belong to the cheque');
commit;
