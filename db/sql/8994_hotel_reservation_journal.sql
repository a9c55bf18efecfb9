/* The journal of hotel reservations: its folders, the list of the reservations of a
   folder that a filter leaves, and its stored SQL. The filter names the header's columns
   with the alias RES. and the stays' dates (DATE_START, DATE_STOP of JOR_HT_ACCOM) with
   the alias A.; it is checked against the columns of V_HT_RESERVATION_FILTER before it
   runs. */
create table JOR_HT_RESERVATION_GRP (
    ID D_ID not null constraint PK_JOR_HT_RESERVATION_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_HT_RESERVATION_GRP_P references JOR_HT_RESERVATION_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_HT_RESERVATION_GRP_ID;
insert into JOR_HT_RESERVATION_GRP (ID, PARENT_ID, NAME) values (0, null, 'Бронювання');
commit;
update JOR_HT_RESERVATION set GRP_ID = 0 where GRP_ID is null;
commit;

/* The names a filter of the journal may use. */
create view V_HT_RESERVATION_FILTER (ID, GRP_ID, NUM, DATE_TIME, DESCR, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID, AGENT_TYPE,
    AGENT_ID, STATUS, DATE_START, DATE_STOP)
as
select RES.ID, RES.GRP_ID, RES.NUM, RES.DATE_TIME, RES.DESCR, RES.CLIENT_ID, RES.PAYER_TYPE_ID, RES.PAYER_ID,
       RES.AGENT_TYPE, RES.AGENT_ID, DT.STATUS, A.DATE_START, A.DATE_STOP
  from JOR_HT_RESERVATION RES
  left join JOR_HT_RESERVATION_DT DT on DT.HD_ID = RES.ID
  left join JOR_HT_ACCOM A on A.HD_ID = DT.ID;
commit;

set term ^ ;
/* The reservations of folder ID (0: every folder) that the filter leaves, each once. The
   today conditions of the filter editor compare with current_date, which the check takes
   as a literal. */
create procedure Z$JOR_HT_RESERVATION_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
declare variable CHECKED varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    if (char_length(F) >= 4 and upper(substring(F from char_length(F) - 3)) = ' AND') then
        F = trim(substring(F from 1 for char_length(F) - 4));
    CHECKED = replace(replace(F, 'current_date + 1', '''d'''), 'current_date', '''d''');
    select OK from SYS_CHECK_FILTER(:CHECKED, 'V_HT_RESERVATION_FILTER') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select distinct RES.ID from JOR_HT_RESERVATION RES '
                           || 'left join JOR_HT_RESERVATION_DT DT on DT.HD_ID = RES.ID '
                           || 'left join JOR_HT_ACCOM A on A.HD_ID = DT.ID where (RES.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')')) (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME = 'fJOR_HT_RESERVATION';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_HT_RESERVATION_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frTree', 2,
'insert into JOR_HT_RESERVATION_GRP (ID, PARENT_ID, NAME) values (:ID, coalesce(nullif(:PARENT_ID, -1), 0), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frTree', 3,
'update JOR_HT_RESERVATION_GRP set PARENT_ID = iif(ID = 0, null, coalesce(nullif(:PARENT_ID, -1), 0)), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frTree', 4,
'delete from JOR_HT_RESERVATION_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_HT_RESERVATION_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frMaster', 1,
'select RES.ID, RES.GRP_ID, RES.NUM, RES.DATE_TIME, RES.DESCR, RES.CLIENT_ID, C.CODE_NAME as CLIENT, RES.PAYER_TYPE_ID, RES.PAYER_ID, (select CODE_NAME from DIC_CLIENT where ID = RES.PAYER_ID and RES.PAYER_TYPE_ID = 2) as PAYER_NAME, RES.AGENT_TYPE, RES.AGENT_ID from Z$JOR_HT_RESERVATION_S(:ID, :FILTER_) L join JOR_HT_RESERVATION RES on RES.ID = L.R_ID left join DIC_CLIENT C on C.ID = RES.CLIENT_ID order by RES.DATE_TIME, RES.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frMaster', 2,
'insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, DESCR, CLIENT_ID, PAYER_TYPE_ID, PAYER_ID, AGENT_TYPE, AGENT_ID) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, :DESCR, :CLIENT_ID, :PAYER_TYPE_ID, :PAYER_ID, :AGENT_TYPE, :AGENT_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frMaster', 3,
'update JOR_HT_RESERVATION set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, DESCR = :DESCR, CLIENT_ID = :CLIENT_ID, PAYER_TYPE_ID = :PAYER_TYPE_ID, PAYER_ID = :PAYER_ID, AGENT_TYPE = :AGENT_TYPE, AGENT_ID = :AGENT_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frMaster', 4,
'delete from JOR_HT_RESERVATION where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frMaster', 5,
'select RES.ID, RES.GRP_ID, RES.NUM, RES.DATE_TIME, RES.DESCR, RES.CLIENT_ID, C.CODE_NAME as CLIENT, RES.PAYER_TYPE_ID, RES.PAYER_ID, (select CODE_NAME from DIC_CLIENT where ID = RES.PAYER_ID and RES.PAYER_TYPE_ID = 2) as PAYER_NAME, RES.AGENT_TYPE, RES.AGENT_ID from JOR_HT_RESERVATION RES left join DIC_CLIENT C on C.ID = RES.CLIENT_ID where RES.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 1,
'select DT.ID, DT.HD_ID, DT.STATUS, DT.CLIENT_ID, C.CODE_NAME as CLIENT, (select first 1 R.NAME from JOR_HT_ACCOM A join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID where A.HD_ID = DT.ID order by A.DATE_START desc) as ROOM_NAME, DT.PLAN_START_DATE, DT.PLAN_STOP_DATE, DT.CNT_ADULT, DT.CNT_KID, DT.CNT_ADD_ADULT, DT.CNT_ADD_KID, DT.CNT_KID_F, DT.EMPLOYEE_ID, DT.PAYER_ID, DT.DESCR from JOR_HT_RESERVATION_DT DT left join DIC_CLIENT C on C.ID = DT.CLIENT_ID where DT.HD_ID = :ID order by DT.PLAN_START_DATE, DT.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 2,
'insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, EMPLOYEE_ID, PAYER_ID, CNT_ADULT, CNT_KID, CNT_ADD_ADULT, CNT_ADD_KID, CNT_KID_F, PLAN_START_DATE, PLAN_STOP_DATE, DESCR) values (:ID, :HD_ID, coalesce(:STATUS, 0), :CLIENT_ID, :EMPLOYEE_ID, :PAYER_ID, coalesce(:CNT_ADULT, 1), coalesce(:CNT_KID, 0), coalesce(:CNT_ADD_ADULT, 0), coalesce(:CNT_ADD_KID, 0), coalesce(:CNT_KID_F, 0), :PLAN_START_DATE, :PLAN_STOP_DATE, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 3,
'update JOR_HT_RESERVATION_DT set CLIENT_ID = :CLIENT_ID, PAYER_ID = :PAYER_ID, CNT_ADULT = :CNT_ADULT, CNT_KID = :CNT_KID, CNT_ADD_ADULT = :CNT_ADD_ADULT, CNT_ADD_KID = :CNT_ADD_KID, CNT_KID_F = :CNT_KID_F, PLAN_START_DATE = :PLAN_START_DATE, PLAN_STOP_DATE = :PLAN_STOP_DATE, DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 4,
'delete from JOR_HT_RESERVATION_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 5,
'select DT.ID, DT.HD_ID, DT.STATUS, DT.CLIENT_ID, C.CODE_NAME as CLIENT, (select first 1 R.NAME from JOR_HT_ACCOM A join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID where A.HD_ID = DT.ID order by A.DATE_START desc) as ROOM_NAME, DT.PLAN_START_DATE, DT.PLAN_STOP_DATE, DT.CNT_ADULT, DT.CNT_KID, DT.CNT_ADD_ADULT, DT.CNT_ADD_KID, DT.CNT_KID_F, DT.EMPLOYEE_ID, DT.PAYER_ID, DT.DESCR from JOR_HT_RESERVATION_DT DT left join DIC_CLIENT C on C.ID = DT.CLIENT_ID where DT.ID = :ID');
commit;

/* Texts of the journal. */
set term ^ ;
execute block as
declare variable L integer;
begin
    for select ID from LNG_LANGUAGES where ID in (1, 2) into :L do
    begin
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (:L, 'fJOR_HT_RESERVATION', 'fJOR_HT_RESERVATION', iif(:L = 1, 'Бронювання номерів', 'Hotel reservations'))
            matching (LNG_ID, FORM_NAME, CONTROL_NAME);
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (:L, 'fJOR_HT_RESERVATION_FILTER_EDITOR', 'lSTART', iif(:L = 1, 'Заїзд з / по', 'Arrival from / to'))
            matching (LNG_ID, FORM_NAME, CONTROL_NAME);
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (:L, 'fJOR_HT_RESERVATION_FILTER_EDITOR', 'lSTOP', iif(:L = 1, 'Виїзд з / по', 'Departure from / to'))
            matching (LNG_ID, FORM_NAME, CONTROL_NAME);
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (:L, 'fJOR_HT_RESERVATION_FILTER_EDITOR', 'cbSHOW_TODAY_START', iif(:L = 1, 'Заїзд сьогодні', 'Arrivals today'))
            matching (LNG_ID, FORM_NAME, CONTROL_NAME);
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (:L, 'fJOR_HT_RESERVATION_FILTER_EDITOR', 'cbSHOW_TODAY_STOP', iif(:L = 1, 'Виїзд сьогодні', 'Departures today'))
            matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    end
end^
set term ; ^
commit;

execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frMaster', 'DATE_TIME', 'Дата заявки', 'Applied');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frMaster', 'CLIENT', 'Заявник', 'Applicant');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frMaster', 'PAYER_NAME', 'Платник', 'Payer');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'STATUS', 'Стан', 'Status');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CLIENT', 'Гість', 'Guest');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'ROOM_NAME', 'Номер', 'Room');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'PLAN_START_DATE', 'Заїзд', 'Arrival');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'PLAN_STOP_DATE', 'Виїзд', 'Departure');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CNT_ADULT', 'Дорослих', 'Adults');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CNT_KID', 'Дітей', 'Children');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CNT_ADD_ADULT', 'Дорослих на дод. місцях',
    'Adults on extra beds');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CNT_ADD_KID', 'Дітей на дод. місцях',
    'Children on extra beds');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CNT_KID_F', 'Дітей без місця',
    'Children without a bed');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frMaster', 'AGENT_TYPE', 'Вид агента', 'Agent kind');
commit;
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_EDITOR', 'fJOR_HT_RESERVATION_EDITOR', 'Бронювання', 'Reservation');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_EDITOR', 'lDATE_TIME', 'Дата заявки', 'Date of application');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_EDITOR', 'lPayer', 'Платник', 'Payer');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_EDITOR', 'lAgent', 'Агент', 'Agent');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_FILTER_EDITOR', 'fJOR_HT_RESERVATION_FILTER_EDITOR', 'Фільтр бронювань', 'Reservations filter');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_FILTER_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_FILTER_EDITOR', 'lDate', 'Дата заявки з / по', 'Applied from / to');
commit;
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htorg', 'Організація') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htorg', 'Organisation') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htemployee', 'Працівник') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htemployee', 'Employee') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htclient', 'Клієнт') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htclient', 'Client') matching (LNG_ID, MSG_ID);
commit;
