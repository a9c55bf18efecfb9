/* What the restaurant front asks of a cheque's money and of its shifts: the pay sums per
   pay kind, the rounding rows, the lines not yet ordered, the last open shift of a
   subdivision, and another user's confirmation of an action on this workstation. These
   read the cheque and money journals, so they come after them. */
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
   (EMPLOYEE_ID Null when he has none); no row when the name or password is wrong. */
create procedure AUTHORISE_FOR_CHANGE (UNAME varchar(100), UPASS varchar(1000), TYPE_ integer)
returns (USER_ID bigint, EMPLOYEE_ID bigint)
as
declare variable U bigint;
declare variable OK smallint;
declare variable FOUND smallint;
begin
    U = null;
    select ID from SEC_USERS where upper(LOGIN) = upper(trim(:UNAME)) and IS_BLOCKED = 0 into :U;
    select RESULT from SYS_CHECK_PASSWORD(:U, SYS_PASSWORD_FORM(:UPASS, :TYPE_), :UPASS) into :OK;
    if (U is null or OK = 0) then
        exit;
    USER_ID = U;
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
set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'checkiswsbusy', 'Чек зараз відкрито на іншому робочому місці');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'checkiswsbusy', 'The cheque is open on another workstation');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'noopenedshifts', 'Немає відкритої зміни');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'noopenedshifts', 'There is no open shift');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'roundlinenotincheque', 'Рядок округлення не належить чеку');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'roundlinenotincheque', 'The rounding line does not belong to the cheque');
commit;
