/* The folders of jobs and contacts, the stored statements of the job chart and the contact
   editor, and the texts of their windows. */
create table JOR_JOB_SCHEDULER_GRP (
    ID D_ID not null constraint PK_JOR_JOB_SCHEDULER_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_JOB_SCHEDULER_GRP_PARENT references JOR_JOB_SCHEDULER_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_JOB_SCHEDULER_GRP_ID;
create table JOR_ORG_CHRONICS_GRP (
    ID D_ID not null constraint PK_JOR_ORG_CHRONICS_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_ORG_CHRONICS_GRP_PARENT references JOR_ORG_CHRONICS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_ORG_CHRONICS_GRP_ID;
commit;
update or insert into JOR_JOB_SCHEDULER_GRP (ID, PARENT_ID, NAME) values (0, null, 'Роботи') matching (ID);
update or insert into JOR_ORG_CHRONICS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Контакти') matching (ID);
commit;

/* The job chart: its select (1), insert (2), update (3), delete (4) and the one job (5). */
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'qr', 1,
'select J.ID, J.CREATER_ID, J.PARENT_ID, J.TYPE_ID, J.START_, J.FINISH, J.OPTIONS, J.CAPTION, J.RECURRENCE_INDEX, J.RECURRENCE_INFO, J.RESOURCE_IDS, J.LOCATION, J.MESSAGE_, J.REMINDER_DATE, J.REMINDER_MINUTES, J.STATE, J.LABEL_COLOR, J.ACTUAL_START, J.ACTUAL_FINISH, J.SYNC_ID_FIELD, J.TASK_COMPLETE, J.TASK_LINKS, J.TASK_INDEX, J.JOB_WEIGHT, J.GRP_ID, J.IS_CHECKED, J.ORG_ID from Z$JOR_JOB_SCHEDULER_S(:ID, :FILTER_, :SHOW_COMPLETE, :SHOW_CHECKED) S join JOR_JOB_SCHEDULER J on J.ID = S.R_ID')
matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'qr', 2,
'insert into JOR_JOB_SCHEDULER (ID, CREATER_ID, PARENT_ID, TYPE_ID, START_, FINISH, OPTIONS, CAPTION, RECURRENCE_INDEX, RECURRENCE_INFO, RESOURCE_IDS, LOCATION, MESSAGE_, REMINDER_DATE, REMINDER_MINUTES, STATE, LABEL_COLOR, ACTUAL_START, ACTUAL_FINISH, SYNC_ID_FIELD, TASK_COMPLETE, TASK_LINKS, TASK_INDEX, JOB_WEIGHT, GRP_ID, IS_CHECKED) values (:ID, :CREATER_ID, :PARENT_ID, coalesce(:TYPE_ID, 0), :START_, :FINISH, coalesce(:OPTIONS, 0), :CAPTION, :RECURRENCE_INDEX, :RECURRENCE_INFO, :RESOURCE_IDS, :LOCATION, :MESSAGE_, :REMINDER_DATE, :REMINDER_MINUTES, coalesce(:STATE, 0), :LABEL_COLOR, :ACTUAL_START, :ACTUAL_FINISH, :SYNC_ID_FIELD, coalesce(:TASK_COMPLETE, 0), :TASK_LINKS, :TASK_INDEX, coalesce(:JOB_WEIGHT, 0), :GRP_ID, coalesce(:IS_CHECKED, 0))')
matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'qr', 3,
'update JOR_JOB_SCHEDULER set CREATER_ID = :CREATER_ID, PARENT_ID = :PARENT_ID, TYPE_ID = coalesce(:TYPE_ID, 0), START_ = :START_, FINISH = :FINISH, OPTIONS = coalesce(:OPTIONS, 0), CAPTION = :CAPTION, RECURRENCE_INDEX = :RECURRENCE_INDEX, RECURRENCE_INFO = :RECURRENCE_INFO, RESOURCE_IDS = :RESOURCE_IDS, LOCATION = :LOCATION, MESSAGE_ = :MESSAGE_, REMINDER_DATE = :REMINDER_DATE, REMINDER_MINUTES = :REMINDER_MINUTES, STATE = coalesce(:STATE, 0), LABEL_COLOR = :LABEL_COLOR, ACTUAL_START = :ACTUAL_START, ACTUAL_FINISH = :ACTUAL_FINISH, SYNC_ID_FIELD = :SYNC_ID_FIELD, TASK_COMPLETE = coalesce(:TASK_COMPLETE, 0), TASK_LINKS = :TASK_LINKS, TASK_INDEX = :TASK_INDEX, JOB_WEIGHT = coalesce(:JOB_WEIGHT, 0), GRP_ID = :GRP_ID, IS_CHECKED = coalesce(:IS_CHECKED, 0), ORG_ID = :ORG_ID where ID = :OLD_ID')
matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'qr', 4,
'delete from JOR_JOB_SCHEDULER where ID = :OLD_ID')
matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_JOB_SCHEDULER', 'qr', 5,
'select J.ID, J.CREATER_ID, J.PARENT_ID, J.TYPE_ID, J.START_, J.FINISH, J.OPTIONS, J.CAPTION, J.RECURRENCE_INDEX, J.RECURRENCE_INFO, J.RESOURCE_IDS, J.LOCATION, J.MESSAGE_, J.REMINDER_DATE, J.REMINDER_MINUTES, J.STATE, J.LABEL_COLOR, J.ACTUAL_START, J.ACTUAL_FINISH, J.SYNC_ID_FIELD, J.TASK_COMPLETE, J.TASK_LINKS, J.TASK_INDEX, J.JOB_WEIGHT, J.GRP_ID, J.IS_CHECKED, J.ORG_ID from JOR_JOB_SCHEDULER J where J.ID = :ID')
matching (FORM_NAME, QUERY_NAME, SQL_TYPE);

/* The contact editor: the update (3) and the one contact (5). */
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS_SCHEDULER', 'frMaster', 1,
'select C.ID, C.GRP_ID, C.ORG_ID, C.CONTACT_ID, C.EMPLOYEE_ID, C.DATE_TIME, C.DATE_TIME_TO as FINISH_ID, C.PRIORITY_ID, C.STATE as STATE_ID, C.MESSAGE_ as MESSAGE_ID, O.NAME as ORG_NAME, P.CODE_NAME as CONTACT_NAME, E.CODE_NAME as EMPLOYEE_NAME from Z$JOR_ORG_CHRONICS_SCHEDULER_SS(:EMPLOYEE_IDS, null) S join JOR_ORG_CHRONICS C on C.ID = S.ID left join DIC_ORG O on O.ID = C.ORG_ID left join DIC_EMPLOYEE P on P.ID = C.CONTACT_ID left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID where cast(C.DATE_TIME as date) between :IN_DATE_START and :IN_DATE_FINISH order by C.DATE_TIME, C.ID')
matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS_SCHEDULER', 'frMaster', 3,
'update JOR_ORG_CHRONICS set ORG_ID = :ORG_ID, CONTACT_ID = :CONTACT_ID, DATE_TIME = :DATE_TIME, DATE_TIME_TO = :FINISH_ID, PRIORITY_ID = coalesce(:PRIORITY_ID, 1), STATE = coalesce(:STATE_ID, 0), MESSAGE_ = :MESSAGE_ID where ID = :OLD_ID')
matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
update or insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_ORG_CHRONICS_SCHEDULER', 'frMaster', 5,
'select C.ID, C.GRP_ID, C.ORG_ID, C.CONTACT_ID, C.EMPLOYEE_ID, C.DATE_TIME, C.DATE_TIME_TO as FINISH_ID, C.PRIORITY_ID, C.STATE as STATE_ID, C.MESSAGE_ as MESSAGE_ID from JOR_ORG_CHRONICS C where C.ID = :ID')
matching (FORM_NAME, QUERY_NAME, SQL_TYPE);
commit;

execute procedure LNG_MESSAGE_SET('showalljob', 'Усі роботи', 'All jobs');
execute procedure LNG_MESSAGE_SET('jobshowall', 'Показати всі', 'Show all');
execute procedure LNG_MESSAGE_SET('jobshownotchecked', 'Показати неперевірені', 'Show not checked');
execute procedure LNG_MESSAGE_SET('askdeleteevent', 'Видалити роботу?', 'Delete the job?');
execute procedure LNG_MESSAGE_SET('cannotstartjob', 'Роботу не можна почати: попередню роботу не завершено', 'The job cannot start: a job before it is not finished');
execute procedure LNG_MESSAGE_SET('askstartnewjob1', 'Ви працюєте над роботою ', 'You are working on the job ');
execute procedure LNG_MESSAGE_SET('askstartnewjob2', '. Завершити її та почати нову?', '. Finish it and start the new one?');
execute procedure LNG_MESSAGE_SET('eventtaskcomplete', 'Виконано', 'Complete');
execute procedure LNG_MESSAGE_SET('eventcreater', 'Автор', 'Created by');
execute procedure LNG_MESSAGE_SET('eventjob', 'Робота', 'Job');
execute procedure LNG_MESSAGE_SET('askafterdragevent', 'Перенести роботу?', 'Move the job?');
execute procedure LNG_MESSAGE_SET('askaftersizingevent', 'Змінити тривалість роботи?', 'Change the length of the job?');

execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'fJOR_JOB_SCHEDULER', 'Планувальник робіт', 'Job scheduler');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'chkEventStyle', 'Показати у відсотках', 'Show as percents');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'chkViewGanttScales', 'Показати в годинах', 'Show in hours');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'chkShowResTime', 'Показати неробочий час', 'Show rest time');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'chkShowNotComplete', 'Лише незавершені', 'Show not complete');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'acAddJob', 'Додати роботу', 'Add job');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'acEditJob', 'Змінити роботу', 'Edit job');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'acDelJob', 'Видалити роботу', 'Delete job');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'acStartJob', 'Почати роботу', 'Start job');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'acFinishJob', 'Завершити роботу', 'Finish job');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'acRefresh', 'Оновити', 'Refresh');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER', 'acGoToToday', 'Перейти до сьогодні', 'Go to today');

execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'fJOR_JOB_SCHEDULER_EDITOR', 'Робота', 'Job');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'tsJob', 'Робота', 'Job');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'tsChronics', 'Хронологія', 'Chronicle');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'lCAPTION', 'Назва', 'Caption');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'lSTART_', 'Початок', 'Start');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'lFINISH', 'Кінець', 'Finish');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'lTASK_COMPLETE', 'Виконано, %', 'Complete, %');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'lJOB_WEIGHT', 'Вага, %', 'Weight, %');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'lORG_ID', 'Організація', 'Organisation');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'lEMPLOYEES', 'Виконавці', 'Executors');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'lLABEL_COLOR', 'Колір', 'Colour');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'edIS_CHECKED', 'Перевірено', 'Checked');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'lMESSAGE_', 'Опис', 'Message');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'btOk', 'Гаразд', 'OK');
execute procedure LNG_TEXT_SET('fJOR_JOB_SCHEDULER_EDITOR', 'btCancel', 'Скасувати', 'Cancel');
execute procedure LNG_TEXT_SET('fJOR_JOB_CHRONICS_EDITOR', 'fJOR_JOB_CHRONICS_EDITOR', 'Повідомлення', 'Message');
execute procedure LNG_TEXT_SET('fJOR_JOB_CHRONICS_EDITOR', 'btOk', 'Гаразд', 'OK');
execute procedure LNG_TEXT_SET('fJOR_JOB_CHRONICS_EDITOR', 'btCancel', 'Скасувати', 'Cancel');
commit;
