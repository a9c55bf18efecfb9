/* A demo task of the scheduled-task service: the nightly copy of the database, switched
   off until an administrator sets its file and turns it on. */
insert into JOR_SERVICE_SCHEDULER (ID, GRP_ID, NAME, IS_ACTIVE, SDL_TYPE, TASK_TYPE, USE_STARTDATE, SDL_TIME, DAYSOFWEEK,
    MONTHSOFYEAR, SDL_INTERVAL)
    values (1, 0, 'Нічна копія бази', 0, 1, 1, 0, '03:00:00', '1234567', '123456789000102', 1);
insert into SDL_BACKUP_DB (ID, FILENAME, IS_ARCHIVE, IS_LOADTOFTP, IS_DELETE) values (1, '', 1, 0, 0);
alter sequence GEN_JOR_SERVICE_SCHEDULER_ID restart with 1;
commit;
