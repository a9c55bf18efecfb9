/* The back office's journal of table reservations: each reservation's cheque (made with
   the reservation, kept in line with its header while open), its unpaid rest, the list
   by folder and filter, moving between folders, the stored statements, texts and a demo
   reservation. */
set term ^ ;

/* The tables of a reservation are linked by the editor's link list, which names only
   the two ids. */
create trigger JOR_RESERVATION_TABLES_BI for JOR_RESERVATION_TABLES
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_JOR_RESERVATION_TABLES_ID, 1);
end^

/* A reservation brings its cheque: the order of the event is entered on it and the
   advances are booked against it. */
create trigger JOR_RESERVATION_CHECK_AI for JOR_RESERVATION
active after insert position 10
as
begin
    if (new.CHECK_ID is not null and not exists(select 1 from JOR_CHECKS where ID = new.CHECK_ID)) then
        insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, CLIENT_ID, TABLE_ID,
                                SHIFTS_ID)
        values (new.CHECK_ID, coalesce(new.GRP_ID, 0), new.NUM, coalesce(new.DATE_FROM, current_timestamp), 0,
                new.EMPLOYEE_ID, new.SUBDIVISION_ID, new.CLIENT_ID, new.TABLE_ID, new.SHIFTS_ID);
end^

/* The open cheque of a reservation follows what was changed in its header; the rest of
   the cheque (a waiter's own, say) stays as it is. */
create trigger JOR_RESERVATION_CHECK_AU for JOR_RESERVATION
active after update position 10
as
begin
    if (rdb$get_context('USER_TRANSACTION', 'SYS_RENUMBERING') is not null) then
        exit;
    if (new.CHECK_ID is not null and new.CHECK_ID is not distinct from old.CHECK_ID) then
        update JOR_CHECKS
           set GRP_ID = iif(new.GRP_ID is distinct from old.GRP_ID, coalesce(new.GRP_ID, 0), GRP_ID),
               NUM = iif(new.NUM is distinct from old.NUM, new.NUM, NUM),
               EMPLOYEE_ID = iif(new.EMPLOYEE_ID is distinct from old.EMPLOYEE_ID, new.EMPLOYEE_ID, EMPLOYEE_ID),
               SUBDIVISION_ID = iif(new.SUBDIVISION_ID is distinct from old.SUBDIVISION_ID, new.SUBDIVISION_ID,
                                    SUBDIVISION_ID),
               CLIENT_ID = iif(new.CLIENT_ID is distinct from old.CLIENT_ID, new.CLIENT_ID, CLIENT_ID),
               TABLE_ID = iif(new.TABLE_ID is distinct from old.TABLE_ID, new.TABLE_ID, TABLE_ID)
         where ID = new.CHECK_ID and DOC_STATE = 0;
end^

/* What is still to pay for a reservation's cheque: its lines not refused less every
   payment booked for it, advances included; never below 0. */
create procedure Z$JOR_RESERVATION_REST (CHECK_ID bigint)
returns (REST_SUM numeric(18, 4))
as
declare variable PAID numeric(18, 4);
begin
    select coalesce(sum(SUM_), 0) from JOR_CHECKS_DT where HD_ID = :CHECK_ID and REFUSE_TIME is null into :REST_SUM;
    select coalesce(sum(RESULT), 0) from GET_DOC_PAYS(0, :CHECK_ID) into :PAID;
    REST_SUM = maxvalue(REST_SUM - PAID, 0);
    suspend;
end^

/* The reservations of a cheque folder (0: every folder) that the filter leaves; the
   filter names the columns with the alias J. */
create procedure Z$JOR_RESERVATION_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    if (char_length(F) >= 4 and upper(substring(F from char_length(F) - 3)) = ' AND') then
        F = trim(substring(F from 1 for char_length(F) - 4));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_RESERVATION') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select J.ID from JOR_RESERVATION J where (J.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')')
                           || ' order by J.DATE_FROM, J.ID') (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

/* Moves a reservation, and its open cheque, into another cheque folder. */
create procedure Z$JOR_RESERVATION_U_GRP (ID bigint, P bigint)
as
begin
    if (not exists(select 1 from JOR_CHECKS_GRP where ID = :P)) then
        exception RAISE$ERROR 'grpnotfound';
    update JOR_RESERVATION set GRP_ID = :P where ID = :ID;
end^

/* A reservation's cheque waits for its day without a shift: it is not held until it has
   been in one. */
create or alter procedure FRONT_HOLDED_CHECKS_S (USER_ID bigint, EMPLOYEE_ID bigint, IN_IS_SHIFT smallint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, DOC_SUM numeric(18, 2), TABLE_NAME varchar(250),
    WAITER varchar(250), SHIFT_NUM varchar(50), SUBDIVISION_NAME varchar(250), IS_SHIFT smallint)
as
declare variable ADMIN_ smallint;
declare variable OPEN_ smallint;
begin
    ADMIN_ = iif(exists(select 1 from SEC_MEMBERSHIP M join SEC_FRONT_PRIVILEGES P on P.GROUP_ID = M.GROUP_ID
                         where M.USER_ID = :USER_ID and P.IS_FRONT_ADMIN = 1), 1, 0);
    for select C.ID, C.NUM, C.DATE_TIME, C.DOC_SUM, T.NAME, E.CODE_NAME, S.NUM, D.NAME,
               iif(S.ID is not null and S.DT_STOP is null, 1, 0)
          from JOR_CHECKS C
          left join JOR_SHIFTS S on S.ID = C.SHIFTS_ID
          left join DIC_TABLES T on T.ID = C.TABLE_ID
          left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
          left join DIC_SUBDIVISION D on D.ID = C.SUBDIVISION_ID
         where C.DOC_STATE = 0
           and (C.HOLD_SHIFT_ID is not null or S.ID is null or S.DT_STOP is not null)
           and not (S.ID is null and C.HOLD_SHIFT_ID is null
                    and exists(select 1 from JOR_RESERVATION R where R.CHECK_ID = C.ID))
           and (:ADMIN_ = 1 or C.EMPLOYEE_ID = :EMPLOYEE_ID)
         order by C.DATE_TIME, C.ID
          into :ID, :NUM, :DATE_TIME, :DOC_SUM, :TABLE_NAME, :WAITER, :SHIFT_NUM, :SUBDIVISION_NAME, :OPEN_ do
    begin
        IS_SHIFT = OPEN_;
        if (coalesce(IN_IS_SHIFT, 2) = 2 or IN_IS_SHIFT = OPEN_) then
            suspend;
    end
end^

set term ; ^
commit;

delete from SYS_SQL where FORM_NAME = 'fJOR_RESERVATION';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CHECKS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frTree', 2,
'insert into JOR_CHECKS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frTree', 3,
'update JOR_CHECKS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frTree', 4,
'delete from JOR_CHECKS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CHECKS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frMaster', 1,
'select J.ID, J.GRP_ID, J.NUM, J.DATE_TIME, J.DATE_FROM, J.DATE_TO, J.SUBDIVISION_ID, S.NAME as SUBDIVISION, J.CLIENT_ID, C.CODE_NAME as CLIENT, J.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, J.TABLE_ID, T.NAME as TABLE_NAME, J.SHIFTS_ID, J.CHECK_ID, (select REST_SUM from Z$JOR_RESERVATION_REST(J.CHECK_ID)) as REST_SUM, J.IS_ANNULLED from Z$JOR_RESERVATION_S(:ID, :FILTER_) L join JOR_RESERVATION J on J.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = J.SUBDIVISION_ID left join DIC_CLIENT C on C.ID = J.CLIENT_ID left join DIC_EMPLOYEE E on E.ID = J.EMPLOYEE_ID left join DIC_TABLES T on T.ID = J.TABLE_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frMaster', 5,
'select J.ID, J.GRP_ID, J.NUM, J.DATE_TIME, J.DATE_FROM, J.DATE_TO, J.SUBDIVISION_ID, S.NAME as SUBDIVISION, J.CLIENT_ID, C.CODE_NAME as CLIENT, J.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE, J.TABLE_ID, T.NAME as TABLE_NAME, J.SHIFTS_ID, J.CHECK_ID, (select REST_SUM from Z$JOR_RESERVATION_REST(J.CHECK_ID)) as REST_SUM, J.IS_ANNULLED from JOR_RESERVATION J left join DIC_SUBDIVISION S on S.ID = J.SUBDIVISION_ID left join DIC_CLIENT C on C.ID = J.CLIENT_ID left join DIC_EMPLOYEE E on E.ID = J.EMPLOYEE_ID left join DIC_TABLES T on T.ID = J.TABLE_ID where J.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frMaster', 2,
'insert into JOR_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, DATE_FROM, DATE_TO, SUBDIVISION_ID, CLIENT_ID, EMPLOYEE_ID, TABLE_ID, SHIFTS_ID, CHECK_ID, IS_ANNULLED) values (:ID, :GRP_ID, :NUM, :DATE_TIME, :DATE_FROM, :DATE_TO, :SUBDIVISION_ID, :CLIENT_ID, :EMPLOYEE_ID, :TABLE_ID, :SHIFTS_ID, :CHECK_ID, coalesce(:IS_ANNULLED, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frMaster', 3,
'update JOR_RESERVATION set GRP_ID = :GRP_ID, NUM = :NUM, DATE_TIME = :DATE_TIME, DATE_FROM = :DATE_FROM, DATE_TO = :DATE_TO, SUBDIVISION_ID = :SUBDIVISION_ID, CLIENT_ID = :CLIENT_ID, EMPLOYEE_ID = :EMPLOYEE_ID, TABLE_ID = :TABLE_ID, SHIFTS_ID = :SHIFTS_ID, IS_ANNULLED = coalesce(:IS_ANNULLED, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frMaster', 4,
'delete from JOR_RESERVATION where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS, D.CNT, D.ORIG_PRICE as ORIGIN_PRICE, D.PRICE, D.SUM_ as ROW_SUM, D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, D.DESCR from JOR_RESERVATION R join JOR_CHECKS_DT D on D.HD_ID = R.CHECK_ID left join DIC_GOODS G on G.ID = D.GOODS_ID where R.ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS, D.CNT, D.ORIG_PRICE as ORIGIN_PRICE, D.PRICE, D.SUM_ as ROW_SUM, D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, D.DESCR from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frDetail', 3,
'update JOR_CHECKS_DT set GOODS_ID = :GOODS_ID, CNT = :CNT, ORIG_PRICE = :ORIGIN_PRICE, PRICE = :PRICE, SUM_ = :ROW_SUM, ORIG_SUM = :ORIGIN_PRICE * :CNT, SUBDIVISION_ID = :SUBDIVISION_ID, PRINT_SUBDIVISION_ID = :PRINT_SUBDIVISION_ID, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_RESERVATION', 'frDetail', 4,
'delete from JOR_CHECKS_DT where ID = :OLD_ID');
commit;
