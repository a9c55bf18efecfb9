/* What the cashier does to a cheque from the payment window besides paying it: sending
   its new lines to the kitchen, refusing ordered lines, finding a client by phone or tax
   number and handing the cheque to another waiter. They read the cheques, so they come
   after them. */

/* Kitchen statuses, the client's tax number and the phones of clients, organisations and
   employees, unless an earlier script made them. */
set term ^ ;
execute block as
begin
    if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_COOK_STATUSES')) then
        execute statement 'create table DIC_COOK_STATUSES (ID D_ID not null constraint PK_DIC_COOK_STATUSES primary key, '
                          || 'GRP_ID D_ID default 0, NAME D_NAME not null, IS_DISPLAY_STATUS_CHANGE smallint default 0, '
                          || 'IS_OCCUPIES_KITCHEN smallint default 0)';
    if (not exists (select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_DIC_COOK_STATUSES_ID')) then
        execute statement 'create generator GEN_DIC_COOK_STATUSES_ID';
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'DIC_CLIENT' and RDB$FIELD_NAME = 'IDN')) then
        execute statement 'alter table DIC_CLIENT add IDN varchar(20)';
    if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_PHONE')) then
        execute statement 'create table DIC_PHONE (ID D_ID not null constraint PK_DIC_PHONE primary key, '
                          || 'OBJ_TYPE_ID smallint default 0 not null, OBJ_ID D_ID, CLIENT_ID D_ID, '
                          || 'COD_TEL varchar(20), NUM_TEL varchar(50), DESCR varchar(250))';
    if (not exists (select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_DIC_PHONE_ID')) then
        execute statement 'create generator GEN_DIC_PHONE_ID';
end^

/* Front rights of the payment window: its pay types, the fiscal print and the cheque
   actions. */
execute block as
declare variable R varchar(63);
begin
    for select R from (select 'CAN_CASH' as R from RDB$DATABASE union all select 'CAN_CARD' from RDB$DATABASE
                       union all select 'CAN_BANK' from RDB$DATABASE union all select 'CAN_BONUS' from RDB$DATABASE
                       union all select 'CAN_CERTIFICATE' from RDB$DATABASE
                       union all select 'IS_FISCAL_OPERATOR' from RDB$DATABASE
                       union all select 'CAN_CHANGE_FP' from RDB$DATABASE
                       union all select 'CAN_TRANSFER_CHEQUE' from RDB$DATABASE
                       union all select 'CAN_PRINT_REFUSE' from RDB$DATABASE
                       union all select 'CAN_REFUSE_AFTER_PREPRINT' from RDB$DATABASE) into :R do
        if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'SEC_FRONT_PRIVILEGES'
                           and trim(RDB$FIELD_NAME) = :R)) then
            execute statement 'alter table SEC_FRONT_PRIVILEGES add ' || R || ' integer default 0';
end^
set term ; ^
commit;

/* The kitchen's history of a line: the status it was given, by whom and when; a refusal
   row says the line was taken back. */
create table JOR_CHECKS_DT_COOK_STATES (
    ID D_ID not null constraint PK_JOR_CHECKS_DT_COOK_STATES primary key,
    CHECK_DT_ID D_ID not null
        constraint FK_JOR_CHECKS_DT_COOK_DT references JOR_CHECKS_DT (ID) on update cascade on delete cascade,
    STATUS_ID D_ID,
    EMPLOYEE_ID D_ID,
    DATE_TIME timestamp default current_timestamp not null,
    IS_REFUSE smallint default 0 not null
);
create index IDX_JOR_CHECKS_DT_COOK_DT on JOR_CHECKS_DT_COOK_STATES (CHECK_DT_ID);
create generator GEN_JOR_CHECKS_DT_COOK_ID;
create index IDX_DIC_CLIENT_IDN on DIC_CLIENT (IDN);
commit;

set term ^ ;

/* The lines of an open cheque that have not gone to the kitchen yet get the kitchen's
   first status (once: a second order before the ticket is printed adds nothing). The
   service-charge goods of the cheque's subdivision is not cooked. */
create procedure FRONT_SET_DEFAULT_COOK_STATE (CHECK_ID bigint, STATUS_ID bigint, EMPLOYEE_ID bigint,
    DATE_TIME timestamp)
as
declare variable DT bigint;
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    for select D.ID from JOR_CHECKS_DT D
         where D.HD_ID = :CHECK_ID and D.ORDER_TIME is null and D.REFUSE_TIME is null
           and coalesce(D.ONLY_INFO_ID, 0) <> 1
           and not exists (select 1 from JOR_CHECKS C join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID
                            where C.ID = D.HD_ID and S.FRONT_SERVICE_ID = D.GOODS_ID)
           and not exists (select 1 from JOR_CHECKS_DT_COOK_STATES K where K.CHECK_DT_ID = D.ID and K.IS_REFUSE = 0)
          into :DT do
        insert into JOR_CHECKS_DT_COOK_STATES (ID, CHECK_DT_ID, STATUS_ID, EMPLOYEE_ID, DATE_TIME)
        values (gen_id(GEN_JOR_CHECKS_DT_COOK_ID, 1), :DT, :STATUS_ID, :EMPLOYEE_ID,
                coalesce(:DATE_TIME, current_timestamp));
end^

/* The ordered lines marked for refusal are refused now, for the refusal ticket that
   follows; the kitchen learns who took them back. Refusing takes money off the cheque, so
   the session's user (or the one confirming for him, SYS_SESSION_ACT_AS) needs the front
   right CAN_PRINT_REFUSE, and CAN_REFUSE_AFTER_PREPRINT (CAN_REFUSE_AFTER_PRINT) once the
   pre-cheque (the cheque) is printed; administrators and the owner accounts have them. */
create procedure FRONT_SET_COOK_REFUSE (CHECK_ID bigint, EMPLOYEE_ID bigint)
as
declare variable DT bigint;
declare variable NOW_ timestamp;
declare variable U bigint;
declare variable A smallint;
declare variable PRE timestamp;
declare variable PRN timestamp;
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) = 0) then
    begin
        select USER_ID from SYS_SESSION_USER into :U;
        select PREPRINT_TIME, PRINT_TIME from JOR_CHECKS where ID = :CHECK_ID into :PRE, :PRN;
        if (not exists(select 1 from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P on P.GROUP_ID = M.GROUP_ID
                        where M.USER_ID = :U and P.CAN_PRINT_REFUSE = 1)) then
            exception RAISE$ERROR 'nograntsforprocedure[% CAN_PRINT_REFUSE%]';
        if (PRE is not null and not exists(select 1 from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P
                                             on P.GROUP_ID = M.GROUP_ID
                                            where M.USER_ID = :U and P.CAN_REFUSE_AFTER_PREPRINT = 1)) then
            exception RAISE$ERROR 'deniedreturn';
        if (PRN is not null and not exists(select 1 from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P
                                             on P.GROUP_ID = M.GROUP_ID
                                            where M.USER_ID = :U and P.CAN_REFUSE_AFTER_PRINT = 1)) then
            exception RAISE$ERROR 'deniedreturnprint';
    end
    NOW_ = current_timestamp;
    for select D.ID from JOR_CHECKS_DT D
         where D.HD_ID = :CHECK_ID and D.NEED_PRINT_REFUSE = 1 and D.REFUSE_TIME is null and D.ORDER_TIME is not null
          into :DT do
    begin
        update JOR_CHECKS_DT set REFUSE_TIME = :NOW_ where ID = :DT;
        insert into JOR_CHECKS_DT_COOK_STATES (ID, CHECK_DT_ID, EMPLOYEE_ID, DATE_TIME, IS_REFUSE)
        values (gen_id(GEN_JOR_CHECKS_DT_COOK_ID, 1), :DT, :EMPLOYEE_ID, :NOW_, 1);
    end
end^

/* Clients whose phone (area code and number together, or the number alone) ends with the
   digits given; a too short text finds nobody. */
create procedure FRONT_GET_CLIENT_BY_PHONE (PHONE varchar(50))
returns (ID bigint, CODE_NAME varchar(250))
as
declare variable DIGITS varchar(50);
declare variable I integer;
declare variable CH char(1);
begin
    DIGITS = '';
    I = 1;
    while (I <= char_length(coalesce(PHONE, ''))) do
    begin
        CH = substring(PHONE from I for 1);
        if (CH between '0' and '9') then
            DIGITS = DIGITS || CH;
        I = I + 1;
    end
    if (char_length(DIGITS) < 5) then
        exit;
    for select distinct C.ID, C.CODE_NAME
          from DIC_PHONE P join DIC_CLIENT C on C.ID = coalesce(P.CLIENT_ID, iif(P.OBJ_TYPE_ID = 0, P.OBJ_ID, null))
         where replace(replace(replace(replace(coalesce(P.COD_TEL, '') || coalesce(P.NUM_TEL, ''), ' ', ''), '-', ''),
                       '(', ''), ')', '') like '%' || :DIGITS
            or replace(replace(replace(replace(coalesce(P.NUM_TEL, ''), ' ', ''), '-', ''), '(', ''), ')', '')
               like '%' || :DIGITS
          into :ID, :CODE_NAME do
        suspend;
end^

/* Employees at work today: started and not yet gone. */
create procedure FRONT_ACTIVE_EMPLOYEE_S
returns (ID bigint, CODE_NAME varchar(250))
as
begin
    for select E.ID, E.CODE_NAME from DIC_EMPLOYEE E
         where (E.DATE_START is null or E.DATE_START <= current_date)
           and (E.DATE_STOP is null or E.DATE_STOP >= current_date)
         order by E.CODE_NAME, E.ID
          into :ID, :CODE_NAME do
        suspend;
end^

set term ; ^
commit;

/* The refusals of FRONT_SET_COOK_REFUSE and of the windows that call it. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'deniedreturnprint', 'Після друку чека відмову заборонено') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'deniedreturnprint', 'Refusals are not allowed after the cheque was printed') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'deniedreturnpreprint', 'Після друку пречека відмову заборонено') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'deniedreturnpreprint', 'Refusals are not allowed after the pre-cheque was printed') matching (LNG_ID, MSG_ID);
commit;
