/* The mail settings of a scheduled task (birthday greeting, report mailing) as its editor
   stores them: the mail password is never read back into the editor, so Null keeps the stored one. */
set term ^ ;
create procedure SDL_CLIENT_BIRTHDAY_SAVE (ID bigint, GREETING_TEMPLATE blob sub_type text,
    FILE_ATTACHMENT varchar(1000), DAYS_BEFORE integer, MAIL_THEME varchar(1000), MAIL_FROM varchar(250),
    SMTP_HOST varchar(250), SMTP_PORT integer, SMTP_LOGIN varchar(250), SMTP_PASSWORD varchar(250), USE_TLS smallint)
as
declare variable STORED varchar(250);
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_CLIENT_BIRTHDAY_SAVE');
    STORED = SMTP_PASSWORD;
    if (STORED is null) then
        select SMTP_PASSWORD from SDL_CLIENT_BIRTHDAY where ID = :ID into :STORED;
    update or insert into SDL_CLIENT_BIRTHDAY (ID, GREETING_TEMPLATE, FILE_ATTACHMENT, DAYS_BEFORE, MAIL_THEME,
        MAIL_FROM, SMTP_HOST, SMTP_PORT, SMTP_LOGIN, SMTP_PASSWORD, USE_TLS)
        values (:ID, :GREETING_TEMPLATE, :FILE_ATTACHMENT, coalesce(:DAYS_BEFORE, 0), :MAIL_THEME, :MAIL_FROM,
                :SMTP_HOST, :SMTP_PORT, :SMTP_LOGIN, :STORED, coalesce(:USE_TLS, 0))
        matching (ID);
end^

/* The same for a report mailing; the service waits 10 seconds for the mail server. */
create procedure SDL_MAIL_REPORT_SAVE (ID bigint, MAIL_THEME varchar(1000), REPORT_ID bigint, EMAIL_FROM varchar(250),
    EMAIL_TO varchar(2000), SMTP_HOST varchar(250), SMTP_PORT integer, SMTP_LOGIN varchar(250),
    SMTP_PASSWORD varchar(250), USE_SSL smallint)
as
declare variable STORED varchar(250);
begin
    execute procedure SYS_DEMAND_ADMIN('SDL_MAIL_REPORT_SAVE');
    STORED = SMTP_PASSWORD;
    if (STORED is null) then
        select SMTP_PASSWORD from SDL_MAIL_REPORT where ID = :ID into :STORED;
    update or insert into SDL_MAIL_REPORT (ID, MAIL_THEME, REPORT_ID, EMAIL_FROM, EMAIL_TO, SMTP_HOST, SMTP_PORT,
        SMTP_LOGIN, SMTP_PASSWORD, EMAIL_TIMEOUT, USE_SSL)
        values (:ID, :MAIL_THEME, :REPORT_ID, :EMAIL_FROM, :EMAIL_TO, :SMTP_HOST, :SMTP_PORT, :SMTP_LOGIN, :STORED, 10,
                coalesce(:USE_SSL, 0))
        matching (ID);
end^
set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'clientbirthdayemaildescr',
'У шаблоні привітання назва поля клієнта у квадратних дужках, наприклад [NAME], замінюється його значенням.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'clientbirthdayemaildescr',
'In the greeting template a client field in square brackets, such as [NAME], stands for its value.');
commit;
