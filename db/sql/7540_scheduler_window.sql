/* Stored SQL of the scheduler's task list: the editor binds the schedule and task
   columns under "_HID" names (kept out of the grid); rows are written through the
   administrators' gates of the scheduler. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER', 'frTree', 1,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER', 'frTree', 5,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER', 'frMaster', 1,
'select S.ID, cast(0 as bigint) as GRP_ID, S.NAME, S.IS_ACTIVE, S.SDL_TYPE as SDL_TYPE_HID, S.SDL_TIME,
       S.USE_STARTDATE as USE_STARTDATE_HID, S.START_DATE, S.DAYSOFWEEK as DAYSOFWEEK_HID,
       S.MONTHSOFYEAR as MONTHSOFYEAR_HID, S.SDL_INTERVAL as SDL_INTERVAL_HID, S.TASK_TYPE as TASK_TYPE_HID, S.TASK_ID,
       S.LASTEXECUTE, S.RUN_NOW
  from JOR_SERVICE_SCHEDULER S order by S.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER', 'frMaster', 2,
'execute procedure SDL_SCHEDULE_SET(:ID, 0, :NAME, :IS_ACTIVE, :SDL_TYPE_HID, :TASK_TYPE_HID, :TASK_ID, :USE_STARTDATE_HID,
    :START_DATE, :SDL_TIME, :DAYSOFWEEK_HID, :MONTHSOFYEAR_HID, :SDL_INTERVAL_HID, :RUN_NOW)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER', 'frMaster', 3,
'execute procedure SDL_SCHEDULE_SET(:ID, 0, :NAME, :IS_ACTIVE, :SDL_TYPE_HID, :TASK_TYPE_HID, :TASK_ID, :USE_STARTDATE_HID,
    :START_DATE, :SDL_TIME, :DAYSOFWEEK_HID, :MONTHSOFYEAR_HID, :SDL_INTERVAL_HID, :RUN_NOW)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER', 'frMaster', 4,
'execute procedure SDL_SCHEDULE_DELETE(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER', 'frMaster', 5,
'select S.ID, cast(0 as bigint) as GRP_ID, S.NAME, S.IS_ACTIVE, S.SDL_TYPE as SDL_TYPE_HID, S.SDL_TIME,
       S.USE_STARTDATE as USE_STARTDATE_HID, S.START_DATE, S.DAYSOFWEEK as DAYSOFWEEK_HID,
       S.MONTHSOFYEAR as MONTHSOFYEAR_HID, S.SDL_INTERVAL as SDL_INTERVAL_HID, S.TASK_TYPE as TASK_TYPE_HID, S.TASK_ID,
       S.LASTEXECUTE, S.RUN_NOW
  from JOR_SERVICE_SCHEDULER S where S.ID = :ID');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fJOR_SERVICE_SCHEDULER', 'fJOR_SERVICE_SCHEDULER', 'Планувальник служби');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fJOR_SERVICE_SCHEDULER', 'fJOR_SERVICE_SCHEDULER', 'Service scheduler');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fJOR_SERVICE_SCHEDULER', 'frMaster', 'NAME', 'Завдання');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fJOR_SERVICE_SCHEDULER', 'frMaster', 'NAME', 'Task');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fJOR_SERVICE_SCHEDULER', 'frMaster', 'IS_ACTIVE', 'Активне');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fJOR_SERVICE_SCHEDULER', 'frMaster', 'IS_ACTIVE', 'Active');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fJOR_SERVICE_SCHEDULER', 'frMaster', 'LASTEXECUTE', 'Останній запуск');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fJOR_SERVICE_SCHEDULER', 'frMaster', 'LASTEXECUTE', 'Last run');
commit;

insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acJOR_SERVICE_SCHEDULER', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acJOR_SERVICE_SCHEDULER');
commit;
