/* The report catalogue: its group tree and list, the file exchange's category, the
   per-user choice of the reports a form's print dialog offers, and the remembered
   multiple choices of the report dialogs. */

/* Several integer keys of a multiple choice, joined with ".". */
alter table REP_PARAM_HISTORY add VALUES_ varchar(4000);
commit;

/* The root of the report groups: the catalogue lists every report there. */
insert into REP_REPORTS_GRP (ID, PARENT_ID, NAME, FORM_NAME, TEMPLATE_TYPE)
    select 0, null, 'Звіти', null, 0 from RDB$DATABASE
     where not exists(select 1 from REP_REPORTS_GRP where ID = 0);
update REP_REPORTS_GRP set PARENT_ID = 0 where PARENT_ID is null and ID <> 0;
commit;

/* A user's choice among the reports of the forms: a report with IS_SELECTED = 0 is
   taken out of that user's print dialogs; a report without a row is offered. Written
   only through REPORT_SELECT, for the session's own user. */
create table SEC_USER_REPORTS (
    USER_ID D_ID not null,
    REPORT_ID D_ID not null constraint FK_SEC_USER_REPORTS_REP references REP_REPORTS (ID) on update cascade on delete cascade,
    IS_SELECTED smallint default 1 not null,
    constraint PK_SEC_USER_REPORTS primary key (USER_ID, REPORT_ID)
);
commit;

set term ^ ;

/* The reports a form's print dialog offers the user: the form's reports by name, directly
   or through their group (FORM_NAME compared ignoring case), less those the user took
   out. "fMain" is the main window. */
create or alter procedure GET_AVALIBLE_REPORTS (USER_ID bigint, FORM_NAME varchar(100))
returns (REPORT_ID bigint, REPORT_NAME varchar(250), REPORT_BODY_ID blob sub_type binary)
as
declare variable LNG integer;
begin
    if (USER_ID is not null) then
        select LNG_ID from SYS_USER_LNG(:USER_ID) into :LNG;
    for select R.ID, REP_LOCAL_NAME(R.NAME, :LNG), R.BODY
          from REP_REPORTS R
          left join REP_REPORTS_GRP G on G.ID = R.GRP_ID
         where (upper(R.FORM_NAME) = upper(:FORM_NAME) or upper(G.FORM_NAME) = upper(:FORM_NAME))
           and not exists(select 1 from SEC_USER_REPORTS U
                           where U.USER_ID = :USER_ID and U.REPORT_ID = R.ID and U.IS_SELECTED = 0)
         order by 2
          into :REPORT_ID, :REPORT_NAME, :REPORT_BODY_ID do
        suspend;
end^

/* The form's reports the user took out of its print dialog. */
create or alter procedure GET_AVALIBLE_UNSEL_REPORTS (USER_ID bigint, FORM_NAME varchar(100))
returns (REPORT_ID bigint, REPORT_NAME varchar(250), REPORT_BODY_ID blob sub_type binary)
as
declare variable LNG integer;
begin
    if (USER_ID is not null) then
        select LNG_ID from SYS_USER_LNG(:USER_ID) into :LNG;
    for select R.ID, REP_LOCAL_NAME(R.NAME, :LNG), R.BODY
          from REP_REPORTS R
          left join REP_REPORTS_GRP G on G.ID = R.GRP_ID
          join SEC_USER_REPORTS U on U.REPORT_ID = R.ID and U.USER_ID = :USER_ID and U.IS_SELECTED = 0
         where upper(R.FORM_NAME) = upper(:FORM_NAME) or upper(G.FORM_NAME) = upper(:FORM_NAME)
         order by 2
          into :REPORT_ID, :REPORT_NAME, :REPORT_BODY_ID do
        suspend;
end^

/* OPERATION 1 offers the report in the user's print dialogs again, 0 takes it out. A user
   changes only his own choice; an administrator may change anyone's. */
create or alter procedure REPORT_SELECT (USER_ID bigint, REPORT_ID bigint, OPERATION smallint)
as
declare variable U bigint;
declare variable A smallint;
begin
    select USER_ID from SYS_SESSION_USER into :U;
    if (U is distinct from USER_ID) then
    begin
        if (U > 0) then
            select RESULT from IS_USER_ADMIN(:U) into :A;
        else
            select RESULT from SYS_CALLER_IS_ADMIN into :A;
        if (coalesce(A, 0) <> 1) then
            exception RAISE$ERROR 'noupdateright';
    end
    if (not exists(select 1 from REP_REPORTS where ID = :REPORT_ID)) then
        exception RAISE$ERROR 'repnotfnd';
    update or insert into SEC_USER_REPORTS (USER_ID, REPORT_ID, IS_SELECTED)
        values (:USER_ID, :REPORT_ID, iif(:OPERATION = 1, 1, 0))
        matching (USER_ID, REPORT_ID);
end^

/* The category a report file carries: the name of the report's group. No row for a
   report that is not there. */
create or alter procedure GET_REPORT_CATEGORY (ID bigint)
returns (CATEGORY varchar(64))
as
begin
    for select substring(coalesce(G.NAME, '') from 1 for 64)
          from REP_REPORTS R left join REP_REPORTS_GRP G on G.ID = R.GRP_ID
         where R.ID = :ID
          into :CATEGORY do
        suspend;
end^

/* The catalogue's list: the reports of a group (every report at the root), or with a
   filter (conditions on the reports' columns, checked by SYS_CHECK_FILTER) the reports it
   leaves whatever their group. */
create or alter procedure Z$REP_REPORTS_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, GRP_ID bigint, NAME varchar(250), FORM_NAME varchar(100), IS_SYSTEM smallint,
    REPORT_BODY_ID blob sub_type binary)
as
declare variable OK smallint;
begin
    if (coalesce(trim(FILTER_), '') = '') then
    begin
        for select R.ID, R.GRP_ID, R.NAME, R.FORM_NAME, R.IS_SYSTEM, R.BODY from REP_REPORTS R
             where R.GRP_ID = :ID or :ID = 0 or :ID is null
             order by R.NAME, R.ID
              into :R_ID, :GRP_ID, :NAME, :FORM_NAME, :IS_SYSTEM, :REPORT_BODY_ID do
            suspend;
        exit;
    end
    select OK from SYS_CHECK_FILTER(:FILTER_, 'REP_REPORTS') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement 'select R.ID, R.GRP_ID, R.NAME, R.FORM_NAME, R.IS_SYSTEM, R.BODY from REP_REPORTS R where ('
            || FILTER_ || ') order by R.NAME, R.ID'
        into :R_ID, :GRP_ID, :NAME, :FORM_NAME, :IS_SYSTEM, :REPORT_BODY_ID do
        suspend;
end^

set term ; ^
commit;

/* The catalogue's frames. The template groups show only with the "debug" switch. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frTree', 1,
'select ID, PARENT_ID, NAME, FORM_NAME, TEMPLATE_TYPE, 0 as IS_FILTER from REP_REPORTS_GRP where TEMPLATE_TYPE = 0 or :IS_DEBUG = 1 order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frTree', 2,
'insert into REP_REPORTS_GRP (ID, PARENT_ID, NAME, FORM_NAME, TEMPLATE_TYPE) values (:ID, coalesce(:PARENT_ID, 0), :NAME, :FORM_NAME, coalesce(:TEMPLATE_TYPE, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frTree', 3,
'update REP_REPORTS_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME, FORM_NAME = :FORM_NAME, TEMPLATE_TYPE = coalesce(:TEMPLATE_TYPE, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frTree', 4,
'delete from REP_REPORTS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frTree', 5,
'select ID, PARENT_ID, NAME, FORM_NAME, TEMPLATE_TYPE, 0 as IS_FILTER from REP_REPORTS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frMaster', 1,
'select R_ID as ID, GRP_ID, NAME, FORM_NAME, IS_SYSTEM, REPORT_BODY_ID from Z$REP_REPORTS_S(:ID, :FILTER_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frMaster', 2,
'insert into REP_REPORTS (ID, GRP_ID, NAME, FORM_NAME) values (:ID, nullif(:GRP_ID, 0), :NAME, :FORM_NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frMaster', 3,
'update REP_REPORTS set GRP_ID = nullif(:GRP_ID, 0), NAME = :NAME, FORM_NAME = :FORM_NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frMaster', 4,
'delete from REP_REPORTS where ID = :OLD_ID and IS_SYSTEM = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fREP_REPORTS', 'frMaster', 5,
'select R.ID, R.GRP_ID, R.NAME, R.FORM_NAME, R.IS_SYSTEM, R.BODY as REPORT_BODY_ID from REP_REPORTS R where R.ID = :ID');
commit;

/* Texts of the catalogue, its search and the selection window. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantgetrepcateg', 'Не вдалося прочитати категорію звіту; файл буде записано без неї');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantgetrepcateg', 'The report''s category could not be read; the file is written without it');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'importrepconfirm', 'Замінити звіт «%s» звітом з файлу «%s»?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'importrepconfirm', 'Replace the report "%s" with the report of the file "%s"?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'badreportfile', 'Файл не є файлом звіту');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'badreportfile', 'The file is not a report file');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fREP_REPORTS', 'fREP_REPORTS', 'Звіти');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fREP_REPORTS', 'fREP_REPORTS', 'Reports');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fREP_REPORTS', 'frMaster', 'NAME', 'Назва', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fREP_REPORTS', 'frMaster', 'NAME', 'Name', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fREP_REPORTS', 'frMaster', 'FORM_NAME', 'Форма', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fREP_REPORTS', 'frMaster', 'FORM_NAME', 'Form', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fREP_REPORTS', 'frMaster', 'IS_SYSTEM', 'Системний', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fREP_REPORTS', 'frMaster', 'IS_SYSTEM', 'System', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fREP_REPORTS', 'frMaster', 'ID', 'Код', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fREP_REPORTS', 'frMaster', 'ID', 'Code', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fREP_REPORTS', 'frMaster', 'GRP_ID', 'Група', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fREP_REPORTS', 'frMaster', 'GRP_ID', 'Group', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fREP_REPORTS', 'frMaster', 'REPORT_BODY_ID', 'Тіло', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fREP_REPORTS', 'frMaster', 'REPORT_BODY_ID', 'Body', 0);
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFIND_REP', 'fFIND_REP', 'Пошук у звітах');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFIND_REP', 'fFIND_REP', 'Find in reports');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFIND_REP', 'lSearchPhrase', 'Що шукати');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFIND_REP', 'lSearchPhrase', 'Search phrase');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSELECT_REPORTS', 'fSELECT_REPORTS', 'Вибір звітів');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSELECT_REPORTS', 'fSELECT_REPORTS', 'Select reports');
commit;
