/* The journal of time-slot bookings: its folders, the bookings of a folder that a filter
   leaves, its stored statements and texts. */
create table JOR_TS_SCHEDULER_GRP (
    ID D_ID not null constraint PK_JOR_TS_SCHEDULER_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_TS_SCHEDULER_GRP_P references JOR_TS_SCHEDULER_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_TS_SCHEDULER_GRP_ID;
commit;
insert into JOR_TS_SCHEDULER_GRP (ID, PARENT_ID, NAME) values (0, null, 'Бронювання часу');
commit;

set term ^ ;
/* The bookings of a folder (0: every folder) that the filter leaves; the filter names the
   columns with the alias J. */
create procedure Z$JOR_TS_SCHEDULER_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    if (char_length(F) >= 4 and upper(substring(F from char_length(F) - 3)) = ' AND') then
        F = trim(substring(F from 1 for char_length(F) - 4));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_TS_SCHEDULER') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select J.ID from JOR_TS_SCHEDULER J where (coalesce(J.GRP_ID, 0) = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')')
                           || ' order by J.DATE_TIME, J.ID') (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME = 'fJOR_TS_SCHEDULER' and (QUERY_NAME = 'frTree' or (QUERY_NAME = 'frMaster' and SQL_TYPE = 1));
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_TS_SCHEDULER_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frTree', 2,
'insert into JOR_TS_SCHEDULER_GRP (ID, PARENT_ID, NAME) values (:ID, coalesce(nullif(:PARENT_ID, -1), 0), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frTree', 3,
'update JOR_TS_SCHEDULER_GRP set PARENT_ID = iif(ID = 0, null, coalesce(nullif(:PARENT_ID, -1), 0)), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frTree', 4,
'delete from JOR_TS_SCHEDULER_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_TS_SCHEDULER_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_TS_SCHEDULER', 'frMaster', 1,
'select J.ID, J.GRP_ID, J.DATE_TIME, J.TIME_STOP, J.CLIENT_ID, C.CODE_NAME as CLIENT_NAME, J.STATUS, J.ROOM_ID,
R.NAME as ROOM_NAME, J.PLACE_ID, P.NAME as PLACE_NAME, J.PRICE_LIST_ID, G.NAME as GOODS_NAME, J.CHECK_ID, J.RESERV_ID,
J.COLOR, J.DESCR, J.EMPLOYEE_ID
from Z$JOR_TS_SCHEDULER_S(:ID, :FILTER_) L join JOR_TS_SCHEDULER J on J.ID = L.R_ID left join DIC_CLIENT C on C.ID = J.CLIENT_ID
left join DIC_ROOMS R on R.ID = J.ROOM_ID left join DIC_ROOMS_PLACES P on P.ID = J.PLACE_ID
left join DIC_PRICE_LIST PL on PL.ID = J.PRICE_LIST_ID left join DIC_GOODS G on G.ID = PL.GOODS_ID');
commit;

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fJOR_TS_SCHEDULER', 'fJOR_TS_SCHEDULER', 'Журнал бронювань часу') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fJOR_TS_SCHEDULER', 'fJOR_TS_SCHEDULER', 'Time-slot bookings') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frTree', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'ID', 'Код', 'Code');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'GRP_ID', 'Тека', 'Folder');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'DATE_TIME', 'Початок', 'Start');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'TIME_STOP', 'Кінець', 'Finish');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'CLIENT_ID', 'Код клієнта', 'Client code');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'CLIENT_NAME', 'Клієнт', 'Client');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'STATUS', 'Стан', 'State');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'ROOM_ID', 'Код приміщення', 'Room code');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'ROOM_NAME', 'Приміщення', 'Room');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'PLACE_ID', 'Код місця', 'Place code');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'PLACE_NAME', 'Місце', 'Place');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'PRICE_LIST_ID', 'Код послуги', 'Service code');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'GOODS_NAME', 'Послуга', 'Service');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'CHECK_ID', 'Рахунок', 'Cheque');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'RESERV_ID', 'Резерв', 'Reservation');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'COLOR', 'Колір', 'Colour');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'DESCR', 'Примітка', 'Note');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_TS_SCHEDULER', 'frMaster', 'EMPLOYEE_ID', 'Працівник', 'Employee');
commit;
