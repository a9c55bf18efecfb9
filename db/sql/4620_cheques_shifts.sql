/* The back office's cheques and shifts journals: their lists by folder, period and
   filter (the cheques also by pay type), the text of a shift, fixing and reopening a
   shift, and counting a cheque on cost. */
update or insert into JOR_CHECKS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Чеки') matching (ID);
update or insert into JOR_SHIFTS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Зміни') matching (ID);
commit;
create index IDX_JOR_CHECKS_SHIFT on JOR_CHECKS (SHIFTS_ID);
create index IDX_JOR_SHIFTS_START on JOR_SHIFTS (DT_START);
commit;

set term ^ ;

/* The cheques of a folder (0: every folder) that the filter leaves. A filter may begin
   with the pay-type marker "[PAY_TYPE = n]" (0 cash, 1 card, 2 bank, 3 bonus, 4 not
   paid): the cheques paid so, or not paid at all; the rest are conditions on the
   cheque's columns, checked by SYS_CHECK_FILTER. */
create or alter procedure Z$JOR_CHECKS_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable F varchar(4000);
declare variable PAY_TYPE varchar(20);
declare variable P integer;
declare variable OK smallint;
declare variable COND varchar(600) = '';
begin
    F = trim(coalesce(FILTER_, ''));
    if (F starting with '[PAY_TYPE') then
    begin
        P = position(']' in F);
        if (P = 0) then
            exception RAISE$ERROR 'wrongfilter';
        PAY_TYPE = trim(substring(F from 12 for P - 12));
        F = trim(substring(F from P + 1));
        if (F starting with 'and ') then
            F = trim(substring(F from 5));
        if (PAY_TYPE = '0') then
            COND = 'exists(select 1 from JOR_CASH_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE = '1') then
            COND = 'exists(select 1 from JOR_CARD_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE = '2') then
            COND = 'exists(select 1 from JOR_BANK_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE = '3') then
            COND = 'exists(select 1 from JOR_BONUS_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE = '4') then
            COND = 'not exists(select 1 from JOR_CASH_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID) '
                || 'and not exists(select 1 from JOR_CARD_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID) '
                || 'and not exists(select 1 from JOR_BANK_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID) '
                || 'and not exists(select 1 from JOR_BONUS_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID) '
                || 'and not exists(select 1 from JOR_CERTIFICATES_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE <> '') then
            exception RAISE$ERROR 'wrongfilter';
    end
    select OK from SYS_CHECK_FILTER(:F, 'JOR_CHECKS') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    /* In the order of IDX_JOR_CHECKS_DATE, so that the first rows of a long period come
       without a sort of all of it; the folder is a condition only when one is chosen (a
       condition on it for every folder would read the folder's index whole first). */
    for execute statement ('select C.ID from JOR_CHECKS C where '
                           || iif(coalesce(ID, 0) = 0, ':G = 0', 'C.GRP_ID = :G')
                           || iif(F = '', '', ' and (' || F || ')')
                           || iif(COND = '', '', ' and ' || COND)
                           || ' order by C.DATE_TIME, C.ID') (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* The shifts of a folder (0: every folder) that the filter leaves. */
create or alter procedure Z$JOR_SHIFTS_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    if (char_length(F) >= 4 and upper(substring(F from char_length(F) - 3)) = ' AND') then
        F = trim(substring(F from 1 for char_length(F) - 4));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_SHIFTS') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_SHIFTS H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')')
                           || ' order by H.DT_START, H.ID') (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* The text a shift is shown by: its number and when it started. */
create or alter procedure GET_SHIFTS (ID bigint)
returns (RESULT varchar(100))
as
begin
    select trim(coalesce(NUM, '') || ' (' || substring(cast(DT_START as varchar(24)) from 1 for 16) || ')')
      from JOR_SHIFTS where ID = :ID into :RESULT;
    suspend;
end^

/* Fixes (1) or reopens (0) a shift. A shift is fixed only when none of its cheques is
   open; it is then given its stop time when it has none. */
create or alter procedure SHIFT_STATE_SET (ID bigint, STATE smallint)
as
declare variable R smallint;
begin
    select RESULT from GET_PRIVILEGE_FOR_USER('JOR_SHIFTS', null, iif(:STATE = 1, 'UP', 'DOWN')) into :R;
    if (coalesce(R, 0) = 0) then
        exception RAISE$ERROR 'cantchangestate';
    if (not exists(select 1 from JOR_SHIFTS where ID = :ID)) then
        exception RAISE$ERROR 'shiftnotfound';
    if (STATE = 1) then
    begin
        if (exists(select 1 from JOR_CHECKS C where C.SHIFTS_ID = :ID and C.DOC_STATE = 0)) then
            exception RAISE$ERROR 'shifterropenedcheck';
        update JOR_SHIFTS set DOC_STATE = 1, DT_STOP = coalesce(DT_STOP, current_timestamp) where ID = :ID;
    end
    else
        update JOR_SHIFTS set DOC_STATE = 0 where ID = :ID;
end^

/* Counts an open cheque on cost: every line is priced at its goods' incoming price
   (none: 0), its discount dropped. The incoming prices are read by name: their table
   comes with the goods catalogue, after this script. */
create or alter procedure CHEQUE_COUNT_ON_COST (USER_ID bigint, WS_ID bigint, CHECK_ID bigint)
as
declare variable LINE_ID bigint;
declare variable GOODS bigint;
declare variable PRICE numeric(18, 4);
begin
    if (exists(select 1 from JOR_CHECKS where ID = :CHECK_ID and DOC_STATE = 1)) then
        exception RAISE$ERROR 'checkclosed';
    for select ID, GOODS_ID from JOR_CHECKS_DT where HD_ID = :CHECK_ID and REFUSE_TIME is null into :LINE_ID, :GOODS do
    begin
        PRICE = null;
        execute statement ('select PRICE from DIC_GOODS_PRICES where GOODS_ID = :G') (G := :GOODS) into :PRICE;
        update JOR_CHECKS_DT set CAN_EDIT = 1, PRICE = coalesce(:PRICE, 0), SUM_ = coalesce(:PRICE, 0) * CNT, DISCOUNT_SUM = 0
         where ID = :LINE_ID;
        update JOR_CHECKS_DT set CAN_EDIT = 0 where ID = :LINE_ID;
    end
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME in ('fJOR_CHECKS', 'fJOR_SHIFTS');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CHECKS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frTree', 2,
'insert into JOR_CHECKS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frTree', 3,
'update JOR_CHECKS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frTree', 4,
'delete from JOR_CHECKS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CHECKS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frMaster', 1,
'select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, C.SUBDIVISION_ID, S.NAME as SUBDIVISION, C.CLIENT_ID, K.CODE_NAME as CLIENT, C.TABLE_ID, C.DOC_SUM, C.DESCR, C.SHIFTS_ID, C.IS_BLOCK from Z$JOR_CHECKS_S(:ID, :FILTER_) L join JOR_CHECKS C on C.ID = L.R_ID left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frMaster', 5,
'select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, C.SUBDIVISION_ID, S.NAME as SUBDIVISION, C.CLIENT_ID, K.CODE_NAME as CLIENT, C.TABLE_ID, C.DOC_SUM, C.DESCR, C.SHIFTS_ID, C.IS_BLOCK from JOR_CHECKS C left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frMaster', 2,
'insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, TABLE_ID, DESCR, SHIFTS_ID) values (:ID, :GRP_ID, :NUM, :DATE_TIME, 0, :EMPLOYEE_ID, :SUBDIVISION_ID, :CLIENT_ID, :TABLE_ID, :DESCR, :SHIFTS_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frMaster', 3,
'update JOR_CHECKS set GRP_ID = :GRP_ID, NUM = :NUM, DATE_TIME = :DATE_TIME, EMPLOYEE_ID = :EMPLOYEE_ID, SUBDIVISION_ID = :SUBDIVISION_ID, CLIENT_ID = :CLIENT_ID, TABLE_ID = :TABLE_ID, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frMaster', 4,
'delete from JOR_CHECKS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS, D.CNT, D.ORIG_PRICE as ORIGIN_PRICE, D.PRICE, D.SUM_ as ROW_SUM, D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, D.DESCR from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS, D.CNT, D.ORIG_PRICE as ORIGIN_PRICE, D.PRICE, D.SUM_ as ROW_SUM, D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, D.DESCR from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frDetail', 2,
'insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, SUM_, ORIG_SUM, SUBDIVISION_ID, PRINT_SUBDIVISION_ID, DESCR) values (:ID, :HD_ID, :GOODS_ID, :CNT, :ORIGIN_PRICE, :PRICE, :ROW_SUM, :ORIGIN_PRICE * :CNT, :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frDetail', 3,
'update JOR_CHECKS_DT set GOODS_ID = :GOODS_ID, CNT = :CNT, ORIG_PRICE = :ORIGIN_PRICE, PRICE = :PRICE, SUM_ = :ROW_SUM, ORIG_SUM = :ORIGIN_PRICE * :CNT, SUBDIVISION_ID = :SUBDIVISION_ID, PRINT_SUBDIVISION_ID = :PRINT_SUBDIVISION_ID, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CHECKS', 'frDetail', 4,
'delete from JOR_CHECKS_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_SHIFTS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frTree', 2,
'insert into JOR_SHIFTS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frTree', 3,
'update JOR_SHIFTS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frTree', 4,
'delete from JOR_SHIFTS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_SHIFTS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DT_START, H.DT_STOP, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.STARTER_ID, A.CODE_NAME as STARTER, H.STOPPER_ID, B.CODE_NAME as STOPPER, H.DOC_STATE as STATE, H.DESCR from Z$JOR_SHIFTS_S(:ID, :FILTER_) L join JOR_SHIFTS H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_EMPLOYEE A on A.ID = H.STARTER_ID left join DIC_EMPLOYEE B on B.ID = H.STOPPER_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DT_START, H.DT_STOP, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.STARTER_ID, A.CODE_NAME as STARTER, H.STOPPER_ID, B.CODE_NAME as STOPPER, H.DOC_STATE as STATE, H.DESCR from JOR_SHIFTS H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_EMPLOYEE A on A.ID = H.STARTER_ID left join DIC_EMPLOYEE B on B.ID = H.STOPPER_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frMaster', 2,
'insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START, DT_STOP, SUBDIVISION_ID, STARTER_ID, STOPPER_ID, DOC_STATE, DESCR) values (:ID, :GRP_ID, :NUM, :DT_START, :DT_STOP, :SUBDIVISION_ID, :STARTER_ID, :STOPPER_ID, coalesce(:STATE, 0), :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frMaster', 3,
'update JOR_SHIFTS set GRP_ID = :GRP_ID, NUM = :NUM, DT_START = :DT_START, DT_STOP = :DT_STOP, SUBDIVISION_ID = :SUBDIVISION_ID, STARTER_ID = :STARTER_ID, STOPPER_ID = :STOPPER_ID, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SHIFTS', 'frMaster', 4,
'delete from JOR_SHIFTS where ID = :OLD_ID and DOC_STATE = 0');
commit;
