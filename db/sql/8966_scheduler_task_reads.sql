/* What the scheduler's editor shows of a task's settings row: everything but the mail or
   FTP password, which only the scheduled-task service reads (its role selects the
   tables; the working role does not). The editor is the administrators' window, and its
   saving procedures ask for the same right. No row when the task has none. */
set term ^ ;
create procedure SDL_BACKUP_DB_GET (ID bigint)
returns (FILENAME varchar(1000), IS_ARCHIVE smallint, IS_LOADTOFTP smallint, FTP_URL varchar(1000),
    FTP_LOGIN varchar(250), IS_DELETE smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_BACKUP_DB_GET');
    for select FILENAME, IS_ARCHIVE, IS_LOADTOFTP, FTP_URL, FTP_LOGIN, IS_DELETE from SDL_BACKUP_DB where ID = :ID
          into :FILENAME, :IS_ARCHIVE, :IS_LOADTOFTP, :FTP_URL, :FTP_LOGIN, :IS_DELETE do
        suspend;
end^

create procedure SDL_MAIL_REPORT_GET (ID bigint)
returns (MAIL_THEME varchar(1000), REPORT_ID bigint, EMAIL_FROM varchar(250), EMAIL_TO varchar(2000),
    SMTP_HOST varchar(250), SMTP_PORT integer, SMTP_LOGIN varchar(250), USE_SSL smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_MAIL_REPORT_GET');
    for select MAIL_THEME, REPORT_ID, EMAIL_FROM, EMAIL_TO, SMTP_HOST, SMTP_PORT, SMTP_LOGIN, USE_SSL
          from SDL_MAIL_REPORT where ID = :ID
          into :MAIL_THEME, :REPORT_ID, :EMAIL_FROM, :EMAIL_TO, :SMTP_HOST, :SMTP_PORT, :SMTP_LOGIN, :USE_SSL do
        suspend;
end^

create procedure SDL_CLIENT_BIRTHDAY_GET (ID bigint)
returns (GREETING_TEMPLATE blob sub_type text, FILE_ATTACHMENT varchar(1000), DAYS_BEFORE integer,
    MAIL_THEME varchar(1000), MAIL_FROM varchar(250), SMTP_HOST varchar(250), SMTP_PORT integer,
    SMTP_LOGIN varchar(250), USE_TLS smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_CLIENT_BIRTHDAY_GET');
    for select GREETING_TEMPLATE, FILE_ATTACHMENT, DAYS_BEFORE, MAIL_THEME, MAIL_FROM, SMTP_HOST, SMTP_PORT,
               SMTP_LOGIN, USE_TLS
          from SDL_CLIENT_BIRTHDAY where ID = :ID
          into :GREETING_TEMPLATE, :FILE_ATTACHMENT, :DAYS_BEFORE, :MAIL_THEME, :MAIL_FROM, :SMTP_HOST, :SMTP_PORT,
               :SMTP_LOGIN, :USE_TLS do
        suspend;
end^
set term ; ^
commit;
