/* The fitness cheques journal and the trainings journal: their folders, the documents of
   a folder that a filter leaves, the stored statements of their grids, and their texts. */
create table JOR_FT_CHECKS_GRP (
    ID D_ID not null constraint PK_JOR_FT_CHECKS_GRP primary key,
    PARENT_ID D_ID,
    NAME D_NAME not null
);
create generator GEN_JOR_FT_CHECKS_GRP_ID;
create table JOR_FT_SCHEDULER_GRP (
    ID D_ID not null constraint PK_JOR_FT_SCHEDULER_GRP primary key,
    PARENT_ID D_ID,
    NAME D_NAME not null
);
create generator GEN_JOR_FT_SCHEDULER_GRP_ID;
/* The rows of the price list by the names of their goods, as the trainings name their service. */
create view FT_PRICE_LIST_GOODS (ID, NAME) as
    select PL.ID, G.NAME from DIC_PRICE_LIST PL join DIC_GOODS G on G.ID = PL.GOODS_ID;
commit;
insert into JOR_FT_CHECKS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Чеки фітнесу');
insert into JOR_FT_SCHEDULER_GRP (ID, PARENT_ID, NAME) values (0, null, 'Тренування');
commit;

set term ^ ;
/* The cheques of a folder (0: every folder) that the filter, a condition on the columns,
   leaves, oldest first. */
create procedure Z$JOR_FT_CHECKS_J_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_FT_CHECKS') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_FT_CHECKS H where (coalesce(H.GRP_ID, 0) = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^
/* The trainings of a folder that the filter leaves, by their start. */
create procedure Z$JOR_FT_SCHEDULER_J_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
begin
    F = trim(coalesce(FILTER_, ''));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_FT_SCHEDULER') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID from JOR_FT_SCHEDULER H where (coalesce(H.GRP_ID, 0) = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^
set term ; ^
commit;

delete from SYS_SQL where FORM_NAME in ('fJOR_FT_CHECKS', 'fJOR_FT_SCHEDULER');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_FT_CHECKS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frTree', 2,
'insert into JOR_FT_CHECKS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frTree', 3,
'update JOR_FT_CHECKS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frTree', 4,
'delete from JOR_FT_CHECKS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_FT_CHECKS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.CLIENT_ID, C.CODE_NAME as CLIENT_NAME, H.PACK_ID, P.NAME as PACK_NAME, H.PACK_PRICE_ID, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, H.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, H.SHIFTS_ID, H.SUM_BASE, H.SUM_ from Z$JOR_FT_CHECKS_J_S(:ID, :FILTER_) L join JOR_FT_CHECKS H on H.ID = L.R_ID left join DIC_CLIENT C on C.ID = H.CLIENT_ID left join DIC_FT_PACK P on P.ID = H.PACK_ID left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.CLIENT_ID, C.CODE_NAME as CLIENT_NAME, H.PACK_ID, P.NAME as PACK_NAME, H.PACK_PRICE_ID, H.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, H.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, H.SHIFTS_ID, H.SUM_BASE, H.SUM_ from JOR_FT_CHECKS H left join DIC_CLIENT C on C.ID = H.CLIENT_ID left join DIC_FT_PACK P on P.ID = H.PACK_ID left join DIC_EMPLOYEE E on E.ID = H.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frMaster', 2,
'insert into JOR_FT_CHECKS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, CLIENT_ID, PACK_ID, PACK_PRICE_ID, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID, SUM_BASE, SUM_) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, 0, :CLIENT_ID, :PACK_ID, :PACK_PRICE_ID, :EMPLOYEE_ID, :SUBDIVISION_ID, :SHIFTS_ID, coalesce(:SUM_BASE, 0), coalesce(:SUM_, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frMaster', 3,
'update JOR_FT_CHECKS set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, CLIENT_ID = :CLIENT_ID, PACK_ID = :PACK_ID, PACK_PRICE_ID = :PACK_PRICE_ID, EMPLOYEE_ID = :EMPLOYEE_ID, SUBDIVISION_ID = :SUBDIVISION_ID, SHIFTS_ID = :SHIFTS_ID, SUM_BASE = coalesce(:SUM_BASE, 0), SUM_ = coalesce(:SUM_, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_CHECKS', 'frMaster', 4,
'delete from JOR_FT_CHECKS where ID = :OLD_ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_FT_SCHEDULER_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frTree', 2,
'insert into JOR_FT_SCHEDULER_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frTree', 3,
'update JOR_FT_SCHEDULER_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frTree', 4,
'delete from JOR_FT_SCHEDULER_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_FT_SCHEDULER_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.DATE_TIME, H.TIME_STOP, H.TRAINER_ID, E.CODE_NAME as TRAINER_NAME, H.ROOM_ID, R.NAME as ROOM_NAME, H.PLACE_ID, PL.NAME as PLACE_NAME, H.PRICE_LIST_ID, G.NAME as GOODS_NAME, H.MAX_CLIENTS, H.NOW_CLIENTS, H.DESCR from Z$JOR_FT_SCHEDULER_J_S(:ID, :FILTER_) L join JOR_FT_SCHEDULER H on H.ID = L.R_ID left join DIC_EMPLOYEE E on E.ID = H.TRAINER_ID left join DIC_ROOMS R on R.ID = H.ROOM_ID left join DIC_ROOMS_PLACES PL on PL.ID = H.PLACE_ID left join DIC_PRICE_LIST P on P.ID = H.PRICE_LIST_ID left join DIC_GOODS G on G.ID = P.GOODS_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.DATE_TIME, H.TIME_STOP, H.TRAINER_ID, E.CODE_NAME as TRAINER_NAME, H.ROOM_ID, R.NAME as ROOM_NAME, H.PLACE_ID, PL.NAME as PLACE_NAME, H.PRICE_LIST_ID, G.NAME as GOODS_NAME, H.MAX_CLIENTS, H.NOW_CLIENTS, H.DESCR from JOR_FT_SCHEDULER H left join DIC_EMPLOYEE E on E.ID = H.TRAINER_ID left join DIC_ROOMS R on R.ID = H.ROOM_ID left join DIC_ROOMS_PLACES PL on PL.ID = H.PLACE_ID left join DIC_PRICE_LIST P on P.ID = H.PRICE_LIST_ID left join DIC_GOODS G on G.ID = P.GOODS_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frMaster', 2,
'insert into JOR_FT_SCHEDULER (ID, GRP_ID, DATE_TIME, TIME_STOP, TRAINER_ID, ROOM_ID, PLACE_ID, PRICE_LIST_ID, MAX_CLIENTS, DESCR) values (:ID, coalesce(:GRP_ID, 0), :DATE_TIME, :TIME_STOP, :TRAINER_ID, :ROOM_ID, :PLACE_ID, :PRICE_LIST_ID, coalesce(:MAX_CLIENTS, 1), :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frMaster', 3,
'update JOR_FT_SCHEDULER set GRP_ID = coalesce(:GRP_ID, 0), DATE_TIME = :DATE_TIME, TIME_STOP = :TIME_STOP, TRAINER_ID = :TRAINER_ID, ROOM_ID = :ROOM_ID, PLACE_ID = :PLACE_ID, PRICE_LIST_ID = :PRICE_LIST_ID, MAX_CLIENTS = coalesce(:MAX_CLIENTS, 1), DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frMaster', 4,
'delete from JOR_FT_SCHEDULER where ID = :OLD_ID');
/* The signed-up clients of a training; HAS_PACK 1 when the client holds a pack that covers
   the service given (Null: the training's own). */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frDetail', 1,
'select DT.ID, DT.HD_ID, DT.CLIENT_ID, C.CODE_NAME as CLIENT_NAME, DT.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, DT.VISIT_ID, iif(exists(select 1 from JOR_FT_CLIENT_PACK CP join DIC_FT_PACK_GOODS PG on PG.HD_ID = CP.PACK_PRICE_ID join DIC_PRICE_LIST PR on PR.GOODS_ID = PG.GOODS_ID where CP.CLIENT_ID = DT.CLIENT_ID and PR.ID = coalesce(cast(:IN_PRICE_LIST_ID as bigint), S.PRICE_LIST_ID)), 1, 0) as HAS_PACK from JOR_FT_SCHEDULER_DT DT join JOR_FT_SCHEDULER S on S.ID = DT.HD_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID left join DIC_EMPLOYEE E on E.ID = DT.EMPLOYEE_ID where DT.HD_ID = :ID order by DT.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frDetail', 5,
'select DT.ID, DT.HD_ID, DT.CLIENT_ID, C.CODE_NAME as CLIENT_NAME, DT.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, DT.VISIT_ID, iif(exists(select 1 from JOR_FT_CLIENT_PACK CP join DIC_FT_PACK_GOODS PG on PG.HD_ID = CP.PACK_PRICE_ID join DIC_PRICE_LIST PR on PR.GOODS_ID = PG.GOODS_ID where CP.CLIENT_ID = DT.CLIENT_ID and PR.ID = S.PRICE_LIST_ID), 1, 0) as HAS_PACK from JOR_FT_SCHEDULER_DT DT join JOR_FT_SCHEDULER S on S.ID = DT.HD_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID left join DIC_EMPLOYEE E on E.ID = DT.EMPLOYEE_ID where DT.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frDetail', 2,
'insert into JOR_FT_SCHEDULER_DT (ID, HD_ID, CLIENT_ID, EMPLOYEE_ID) values (:ID, :HD_ID, :CLIENT_ID, :EMPLOYEE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frDetail', 3,
'update JOR_FT_SCHEDULER_DT set CLIENT_ID = :CLIENT_ID, EMPLOYEE_ID = :EMPLOYEE_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_FT_SCHEDULER', 'frDetail', 4,
'delete from JOR_FT_SCHEDULER_DT where ID = :OLD_ID');
commit;

execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS', 'fJOR_FT_CHECKS', 'Чеки фітнесу', 'Fitness cheques');
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'ID', 'Код', 'ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'GRP_ID', 'Папка', 'Folder', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'DOC_STATE', 'Стан', 'State', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'CLIENT_ID', 'Клієнт (код)', 'Client ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'CLIENT_NAME', 'Клієнт', 'Client');
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'PACK_ID', 'Абонемент (код)', 'Pack ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'PACK_NAME', 'Абонемент', 'Pack');
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'PACK_PRICE_ID', 'Варіант ціни', 'Price variant', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'EMPLOYEE_ID', 'Співробітник (код)', 'Employee ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'EMPLOYEE_NAME', 'Співробітник', 'Employee');
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'SUBDIVISION_ID', 'Підрозділ (код)', 'Subdivision ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'SHIFTS_ID', 'Зміна', 'Shift', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'SUM_BASE', 'Сума без знижки', 'Base sum');
execute procedure LNG_COLUMN_SET('fJOR_FT_CHECKS', 'frMaster', 'SUM_', 'Сума', 'Sum');

execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'fJOR_FT_CHECKS_EDITOR', 'Чек фітнесу', 'Fitness cheque');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'lDATE_TIME', 'Дата', 'Date');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'lCLIENT_ID', 'Клієнт', 'Client');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'lPACK_ID', 'Абонемент', 'Pack');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'lPACK_PRICE_ID', 'Варіант ціни', 'Price variant');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'lEMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'lSUM_BASE', 'Сума без знижки', 'Base sum');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_EDITOR', 'lSUM_', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_FILTER_EDITOR', 'fJOR_FT_CHECKS_FILTER_EDITOR', 'Відбір чеків фітнесу', 'Fitness cheques filter');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_FILTER_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_FILTER_EDITOR', 'lCLIENT_ID', 'Клієнт', 'Client');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_SET('fJOR_FT_CHECKS_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');

execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER', 'fJOR_FT_SCHEDULER', 'Журнал тренувань', 'Trainings journal');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'ID', 'Код', 'ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'GRP_ID', 'Папка', 'Folder', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'DATE_TIME', 'Початок', 'Start');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'TIME_STOP', 'Кінець', 'End');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'TRAINER_ID', 'Тренер (код)', 'Trainer ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'TRAINER_NAME', 'Тренер', 'Trainer');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'ROOM_ID', 'Зал (код)', 'Hall ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'ROOM_NAME', 'Зал', 'Hall');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'PLACE_ID', 'Місце (код)', 'Place ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'PLACE_NAME', 'Місце', 'Place');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'PRICE_LIST_ID', 'Послуга (код)', 'Service ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'GOODS_NAME', 'Послуга', 'Service');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'MAX_CLIENTS', 'Клієнтів не більше', 'Clients at most');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'NOW_CLIENTS', 'Записано', 'Signed up');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frDetail', 'ID', 'Код', 'ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frDetail', 'HD_ID', 'Тренування', 'Training', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frDetail', 'CLIENT_ID', 'Клієнт (код)', 'Client ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frDetail', 'CLIENT_NAME', 'Клієнт', 'Client');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frDetail', 'EMPLOYEE_ID', 'Записав (код)', 'Signed up by ID', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frDetail', 'EMPLOYEE_NAME', 'Записав', 'Signed up by');
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frDetail', 'VISIT_ID', 'Відвідування', 'Visit', 0);
execute procedure LNG_COLUMN_SET('fJOR_FT_SCHEDULER', 'frDetail', 'HAS_PACK', 'Є абонемент', 'Has a pack');

execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER_EDITOR', 'fJOR_FT_SCHEDULER_EDITOR', 'Тренування', 'Training');
execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER_EDITOR', 'lDATE_TIME', 'Початок', 'Start');
execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER_EDITOR', 'lTIME_STOP', 'Кінець', 'End');
execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER_EDITOR', 'lTRAINER_ID', 'Тренер', 'Trainer');
execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER_EDITOR', 'lROOM_ID', 'Зал', 'Hall');
execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER_EDITOR', 'lPLACE_ID', 'Місце', 'Place');
execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER_EDITOR', 'lMAX_CLIENTS', 'Клієнтів не більше', 'Clients at most');
execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER_EDITOR', 'lPRICE_LIST_ID', 'Послуга', 'Service');
execute procedure LNG_TEXT_SET('fJOR_FT_SCHEDULER_EDITOR', 'lDESCR', 'Опис', 'Description');
commit;
