/* The jobs journal and the contacts journal: their lists by folder and filter, their
   stored statements, texts and column titles. */
create view JOR_JOB_LIST (ID, GRP_ID, DATE_TIME, START_, FINISH, CAPTION, TASK_COMPLETE, JOB_WEIGHT, IS_CHECKED,
    CREATER_ID, ORG_ID, STATE)
as select J.ID, J.GRP_ID, J.START_, J.START_, J.FINISH, J.CAPTION, J.TASK_COMPLETE, J.JOB_WEIGHT, J.IS_CHECKED,
    J.CREATER_ID, J.ORG_ID, J.STATE from JOR_JOB_SCHEDULER J;
commit;

set term ^ ;

/* The jobs of a folder (0: every folder) that employee EMPLOYEE_ID may see and the filter
   leaves. The filter begins with bracketed markers, then conditions on the columns of
   JOR_JOB_LIST (checked by SYS_CHECK_FILTER):
     [IDS = 5,7]           jobs created by or given to these employees (read as integers
                           only; empty: every employee);
     [TASK_COMPLETE = 0|1] finished jobs / unfinished ones;
     [IS_CHECKED = 0|1]    checked jobs / unchecked ones;
     [SHOW_BY_WORKED = 0|1] jobs with work facts / without. */
create procedure Z$JOR_JOB_S (ID bigint, FILTER_ varchar(4000), EMPLOYEE_ID bigint)
returns (R_ID bigint)
as
declare variable F varchar(4000);
declare variable TOKEN varchar(4000);
declare variable NAME_ varchar(100);
declare variable VAL varchar(4000);
declare variable P integer;
declare variable OK smallint;
declare variable ALLOWED varchar(8000);
declare variable WANTED varchar(4000);
declare variable E bigint;
declare variable C smallint;
declare variable K smallint;
declare variable W smallint;
begin
    F = trim(coalesce(FILTER_, ''));
    while (F starting with '[') do
    begin
        P = position(']' in F);
        if (P = 0) then
            exception RAISE$ERROR 'wrongfilter';
        TOKEN = substring(F from 2 for P - 2);
        F = trim(substring(F from P + 1));
        P = position('=' in TOKEN);
        if (P = 0) then
            exception RAISE$ERROR 'wrongfilter';
        NAME_ = upper(trim(substring(TOKEN from 1 for P - 1)));
        VAL = trim(substring(TOKEN from P + 1));
        if (NAME_ = 'IDS') then
        begin
            if (VAL = '') then
                WANTED = null;
            else
                select IDS from JOR_JOB_ID_LIST(:VAL) into :WANTED;
        end
        else if (VAL not in ('0', '1')) then
            exception RAISE$ERROR 'wrongfilter';
        else if (NAME_ = 'TASK_COMPLETE') then
            C = cast(VAL as smallint);
        else if (NAME_ = 'IS_CHECKED') then
            K = cast(VAL as smallint);
        else if (NAME_ = 'SHOW_BY_WORKED') then
            W = cast(VAL as smallint);
        else
            exception RAISE$ERROR 'wrongfilter';
    end
    if (upper(F) starting with 'AND ') then
        F = trim(substring(F from 5));
    if (char_length(F) >= 4 and upper(substring(F from char_length(F) - 3)) = ' AND') then
        F = trim(substring(F from 1 for char_length(F) - 4));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_JOB_LIST') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    ALLOWED = ',';
    for select ID from Z$JOR_JOB_SCHEDULER_RES_S(:EMPLOYEE_ID) into :E do
        ALLOWED = ALLOWED || E || ',';
    for execute statement ('select L.ID from JOR_JOB_LIST L where '
                           || iif(coalesce(ID, 0) = 0, ':G = 0', 'L.GRP_ID = :G')
                           || iif(F = '', '', ' and (' || F || ')')
                           || ' and (:C is null or (:C = 0 and L.TASK_COMPLETE >= 100) or (:C = 1 and L.TASK_COMPLETE < 100))'
                           || ' and (:K is null or (:K = 0 and L.IS_CHECKED = 1) or (:K = 1 and L.IS_CHECKED = 0))'
                           || ' and (:W is null or (:W = 0 and exists(select 1 from JOR_JOB_CHRONICS_FACT JF where JF.EVENT_ID = L.ID))'
                           || ' or (:W = 1 and not exists(select 1 from JOR_JOB_CHRONICS_FACT JF where JF.EVENT_ID = L.ID)))'
                           || ' and ((position('','' || L.CREATER_ID || '','' in cast(:A as varchar(8000))) > 0'
                           || ' and (:WANTED is null or position('','' || L.CREATER_ID || '','' in cast(:WANTED as varchar(4000))) > 0))'
                           || ' or exists(select 1 from JOR_JOB_EMPLOYEE JE where JE.EVENT_ID = L.ID'
                           || ' and position('','' || JE.EMPLOYEE_ID || '','' in cast(:A as varchar(8000))) > 0'
                           || ' and (:WANTED is null or position('','' || JE.EMPLOYEE_ID || '','' in cast(:WANTED as varchar(4000))) > 0)))'
                           || ' order by L.DATE_TIME, L.ID')
        (G := coalesce(ID, 0), C := :C, K := :K, W := :W, A := :ALLOWED, WANTED := :WANTED)
        into :R_ID do
        suspend;
end^

/* The contacts of a folder (0: every folder) that the filter leaves: conditions on the
   columns of JOR_ORG_CHRONICS, checked by SYS_CHECK_FILTER. */
create procedure Z$JOR_ORG_CHRONICS_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable F varchar(4000);
declare variable OK smallint;
begin
    F = trim(coalesce(FILTER_, ''));
    if (char_length(F) >= 4 and upper(substring(F from char_length(F) - 3)) = ' AND') then
        F = trim(substring(F from 1 for char_length(F) - 4));
    select OK from SYS_CHECK_FILTER(:F, 'JOR_ORG_CHRONICS') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select C.ID from JOR_ORG_CHRONICS C where '
                           || iif(coalesce(ID, 0) = 0, ':G = 0', 'C.GRP_ID = :G')
                           || iif(F = '', '', ' and (' || F || ')')
                           || ' order by C.DATE_TIME, C.ID') (G := coalesce(ID, 0))
        into :R_ID do
        suspend;
end^

set term ; ^
commit;

/* The jobs journal's frames carry the jobs' catalogue name: their statements stand under it. */
delete from SYS_SQL where FORM_NAME = 'fJOR_JOB_SCHEDULER' and QUERY_NAME in ('frTree', 'frMaster');
delete from SYS_SQL where FORM_NAME = 'fJOR_ORG_CHRONICS';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_JOB_SCHEDULER_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_JOB_SCHEDULER_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'frMaster', 1,
'select J.ID, J.GRP_ID, J.CAPTION, J.START_, J.FINISH, J.TASK_COMPLETE, J.JOB_WEIGHT, J.IS_CHECKED, J.ORG_ID, O.NAME as ORG_NAME, J.CREATER_ID, E.CODE_NAME as CREATER_NAME, J.LABEL_COLOR, J.MESSAGE_, J.ACTUAL_START, J.ACTUAL_FINISH from Z$JOR_JOB_S(:ID, :FILTER_, :EMPLOYEE_ID) S join JOR_JOB_SCHEDULER J on J.ID = S.R_ID left join DIC_ORG O on O.ID = J.ORG_ID left join DIC_EMPLOYEE E on E.ID = J.CREATER_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'frMaster', 5,
'select J.ID, J.GRP_ID, J.CAPTION, J.START_, J.FINISH, J.TASK_COMPLETE, J.JOB_WEIGHT, J.IS_CHECKED, J.ORG_ID, O.NAME as ORG_NAME, J.CREATER_ID, E.CODE_NAME as CREATER_NAME, J.LABEL_COLOR, J.MESSAGE_, J.ACTUAL_START, J.ACTUAL_FINISH from JOR_JOB_SCHEDULER J left join DIC_ORG O on O.ID = J.ORG_ID left join DIC_EMPLOYEE E on E.ID = J.CREATER_ID where J.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'frMaster', 2,
'insert into JOR_JOB_SCHEDULER (ID, GRP_ID, CREATER_ID, CAPTION, START_, FINISH, TASK_COMPLETE, JOB_WEIGHT, IS_CHECKED, ORG_ID, LABEL_COLOR, MESSAGE_) values (:ID, :GRP_ID, :CREATER_ID, :CAPTION, :START_, :FINISH, coalesce(:TASK_COMPLETE, 0), coalesce(:JOB_WEIGHT, 0), coalesce(:IS_CHECKED, 0), :ORG_ID, :LABEL_COLOR, :MESSAGE_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'frMaster', 3,
'update JOR_JOB_SCHEDULER set GRP_ID = :GRP_ID, CAPTION = :CAPTION, START_ = :START_, FINISH = :FINISH, TASK_COMPLETE = coalesce(:TASK_COMPLETE, 0), JOB_WEIGHT = coalesce(:JOB_WEIGHT, 0), IS_CHECKED = coalesce(:IS_CHECKED, 0), ORG_ID = :ORG_ID, LABEL_COLOR = :LABEL_COLOR, MESSAGE_ = :MESSAGE_ where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'frMaster', 4,
'delete from JOR_JOB_SCHEDULER where ID = :OLD_ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_ORG_CHRONICS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_ORG_CHRONICS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS', 'frMaster', 1,
'select C.ID, C.GRP_ID, C.DATE_TIME, C.DATE_TIME_TO as FINISH_ID, C.ORG_ID, O.NAME as ORG_NAME, C.CONTACT_ID, P.CODE_NAME as CONTACT_NAME, C.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, C.PRIORITY_ID, C.STATE as STATE_ID, C.MESSAGE_ as MESSAGE_ID, C.DATE_TIME_TO as FINISH_TIME, cast(substring(C.MESSAGE_ from 1 for 250) as varchar(250)) as MESSAGE_TEXT from Z$JOR_ORG_CHRONICS_S(:ID, :FILTER_) S join JOR_ORG_CHRONICS C on C.ID = S.R_ID left join DIC_ORG O on O.ID = C.ORG_ID left join DIC_EMPLOYEE P on P.ID = C.CONTACT_ID left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS', 'frMaster', 5,
'select C.ID, C.GRP_ID, C.DATE_TIME, C.DATE_TIME_TO as FINISH_ID, C.ORG_ID, O.NAME as ORG_NAME, C.CONTACT_ID, P.CODE_NAME as CONTACT_NAME, C.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, C.PRIORITY_ID, C.STATE as STATE_ID, C.MESSAGE_ as MESSAGE_ID, C.DATE_TIME_TO as FINISH_TIME, cast(substring(C.MESSAGE_ from 1 for 250) as varchar(250)) as MESSAGE_TEXT from JOR_ORG_CHRONICS C left join DIC_ORG O on O.ID = C.ORG_ID left join DIC_EMPLOYEE P on P.ID = C.CONTACT_ID left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS', 'frMaster', 2,
'execute procedure Z$JOR_ORG_CHRONICS_SCHEDULER_I(:ID, :GRP_ID, :ORG_ID, :CONTACT_ID, :EMPLOYEE_ID, :DATE_TIME, :FINISH_ID, :MESSAGE_ID, :STATE_ID, :PRIORITY_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS', 'frMaster', 3,
'update JOR_ORG_CHRONICS set GRP_ID = :GRP_ID, ORG_ID = :ORG_ID, CONTACT_ID = :CONTACT_ID, DATE_TIME = :DATE_TIME, DATE_TIME_TO = :FINISH_ID, PRIORITY_ID = coalesce(:PRIORITY_ID, 1), STATE = coalesce(:STATE_ID, 0), MESSAGE_ = :MESSAGE_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS', 'frMaster', 4,
'delete from JOR_ORG_CHRONICS where ID = :OLD_ID');
commit;

execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB', 'fJOR_JOB', 'Роботи', 'Jobs');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB_FILTER_EDITOR', 'fJOR_JOB_FILTER_EDITOR', 'Фільтр робіт', 'Job filter');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB_FILTER_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB_FILTER_EDITOR', 'lEXECUTERS_LIST', 'За виконавцями', 'Show by executer');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB_FILTER_EDITOR', 'lTASK_COMPLETE', 'За виконанням', 'Show by complete');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB_FILTER_EDITOR', 'lIS_CHECKED', 'За перевіркою', 'Show by checked');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB_FILTER_EDITOR', 'lSHOW_BY_WORKED', 'За роботою', 'Show by worked');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB_FILTER_EDITOR', 'tbTASK_COMPLETE', null, null, 'Показати всі->null
Виконані->0
Невиконані->1', 'Show all->null
Show complete->0
Show not complete->1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB_FILTER_EDITOR', 'tbIS_CHECKED', null, null, 'Показати всі->null
Перевірені->0
Неперевірені->1', 'Show all->null
Show checked->0
Show not checked->1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_JOB_FILTER_EDITOR', 'tbSHOW_BY_WORKED', null, null, 'Показати всі->null
З роботою->0
Без роботи->1', 'Show all->null
Show worked->0
Show not worked->1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_ORG_CHRONICS', 'fJOR_ORG_CHRONICS', 'Контакти', 'Contacts');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_ORG_CHRONICS_FILTER_EDITOR', 'fJOR_ORG_CHRONICS_FILTER_EDITOR', 'Фільтр контактів', 'Contact filter');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_ORG_CHRONICS_FILTER_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_ORG_CHRONICS_FILTER_EDITOR', 'lORG_ID', 'Організація', 'Organisation');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_ORG_CHRONICS_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_ORG_CHRONICS_FILTER_EDITOR', 'lDate', 'Період', 'Period');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_ORG_CHRONICS_FILTER_EDITOR', 'lPRIORITY_ID', 'Пріоритет', 'Priority');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_ORG_CHRONICS_FILTER_EDITOR', 'cbPRIORITY_ID', null, null, 'Усі->null
Високий->0
Середній->1
Низький->2', 'None->null
High->0
Average->1
Low->2');

execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'CAPTION', 'Робота', 'Job');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'START_', 'Початок', 'Start');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'FINISH', 'Кінець', 'Finish');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'TASK_COMPLETE', 'Виконано, %', 'Complete, %');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'JOB_WEIGHT', 'Вага, %', 'Weight, %');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'IS_CHECKED', 'Перевірено', 'Checked');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'ORG_NAME', 'Організація', 'Organisation');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'CREATER_NAME', 'Автор', 'Created by');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'ACTUAL_START', 'Почато', 'Started');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'ACTUAL_FINISH', 'Завершено', 'Finished');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'MESSAGE_', 'Опис', 'Message');
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'ORG_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'CREATER_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_JOB', 'frMaster', 'LABEL_COLOR', null, null);
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'FINISH_TIME', 'Кінець', 'Finish');
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'MESSAGE_TEXT', 'Повідомлення', 'Message');
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'FINISH_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'ORG_NAME', 'Організація', 'Organisation');
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'CONTACT_NAME', 'Контактна особа', 'Contact person');
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'EMPLOYEE_NAME', 'Співробітник', 'Employee');
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'PRIORITY_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'STATE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'MESSAGE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'ORG_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'CONTACT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_ORG_CHRONICS', 'frMaster', 'EMPLOYEE_ID', null, null);
commit;
