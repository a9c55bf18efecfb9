/* The parameters a report asks for, as a mailing task of the scheduler answers them: one
   row per parameter of a report (name, caption, answer kind and its lookup). The working
   role reads them; administrators write them through the gates below. */
create generator GEN_REP_REPORTS_PARAMS_ID;
set generator GEN_REP_REPORTS_PARAMS_ID to 1000;

create table REP_REPORTS_PARAMS (
    ID D_ID not null constraint PK_REP_REPORTS_PARAMS primary key,
    REPORT_ID D_ID not null
        constraint FK_REP_REPORTS_PARAMS_REPORT references REP_REPORTS (ID) on delete cascade on update cascade,
    NAME varchar(250) not null,
    DISPLAY_NAME varchar(250),
    /* 0 text, 1 number, 2 date, 3 date and time, 4 time, 5 catalogue pick, 6 list, 7 groups */
    PARAM_TYPE smallint default 0 not null,
    DIC_ID varchar(63),
    TABLE_NAME varchar(63),
    KEY_FIELD varchar(63),
    DISPLAY_FIELD varchar(63),
    LIST_ varchar(4000),
    ORDER_IDX smallint default 1
);
create unique index UX_REP_REPORTS_PARAMS_NAME on REP_REPORTS_PARAMS (REPORT_ID, NAME);
commit;
insert into SYS_PROTECTED_TABLES values ('REP_REPORTS_PARAMS');
commit;

set term ^ ;
create procedure REP_REPORTS_PARAMS_SET (ID bigint, REPORT_ID bigint, NAME varchar(250), DISPLAY_NAME varchar(250),
    PARAM_TYPE smallint, DIC_ID varchar(63), TABLE_NAME varchar(63), KEY_FIELD varchar(63),
    DISPLAY_FIELD varchar(63), LIST_ varchar(4000))
as
begin
    execute procedure SYS_DEMAND_ADMIN('REP_REPORTS_PARAMS_SET');
    update or insert into REP_REPORTS_PARAMS (ID, REPORT_ID, NAME, DISPLAY_NAME, PARAM_TYPE, DIC_ID, TABLE_NAME,
        KEY_FIELD, DISPLAY_FIELD, LIST_)
        values (:ID, :REPORT_ID, trim(:NAME), :DISPLAY_NAME, coalesce(:PARAM_TYPE, 0), :DIC_ID, :TABLE_NAME,
                :KEY_FIELD, :DISPLAY_FIELD, :LIST_)
        matching (ID);
end^

create procedure REP_REPORTS_PARAMS_DELETE (ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('REP_REPORTS_PARAMS_DELETE');
    delete from REP_REPORTS_PARAMS where ID = :ID;
end^
set term ; ^
commit;

/* The parameter list of the task editor: the chosen report's parameters with the answers
   the task stored. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 1,
'select P.ID, P.REPORT_ID, P.NAME, P.DISPLAY_NAME, P.PARAM_TYPE as PARAM_TYPE_ID, V.PARAM_VALUE, P.DIC_ID, P.TABLE_NAME as TABLE_NAME_HID, P.KEY_FIELD as KEY_FIELD_HID, P.DISPLAY_FIELD as DISPLAY_FIELD_HID, P.LIST_ as LIST_HID from REP_REPORTS_PARAMS P left join SDL_MAIL_REP_PARAMS_VALUES V on V.MAIL_REPORT_ID = :TASK_ID and V.PARAM_NAME = P.NAME where P.REPORT_ID = :REPORT_ID order by P.ORDER_IDX, P.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 2,
'execute procedure REP_REPORTS_PARAMS_SET(:ID, :REPORT_ID, :NAME, :DISPLAY_NAME, :PARAM_TYPE_ID, :DIC_ID, :TABLE_NAME_HID, :KEY_FIELD_HID, :DISPLAY_FIELD_HID, :LIST_HID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 3,
'execute procedure REP_REPORTS_PARAMS_SET(:ID, :REPORT_ID, :NAME, :DISPLAY_NAME, :PARAM_TYPE_ID, :DIC_ID, :TABLE_NAME_HID, :KEY_FIELD_HID, :DISPLAY_FIELD_HID, :LIST_HID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 4,
'execute procedure REP_REPORTS_PARAMS_DELETE(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 5,
'select P.ID, P.REPORT_ID, P.NAME, P.DISPLAY_NAME, P.PARAM_TYPE as PARAM_TYPE_ID, cast(null as varchar(4000)) as PARAM_VALUE, P.DIC_ID, P.TABLE_NAME as TABLE_NAME_HID, P.KEY_FIELD as KEY_FIELD_HID, P.DISPLAY_FIELD as DISPLAY_FIELD_HID, P.LIST_ as LIST_HID from REP_REPORTS_PARAMS P where P.ID = :ID');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'NAME', 'Параметр', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'NAME', 'Parameter', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'DISPLAY_NAME', 'Підпис', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'DISPLAY_NAME', 'Caption', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'ID', 'ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'ID', 'ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'REPORT_ID', 'REPORT_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'REPORT_ID', 'REPORT_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'PARAM_TYPE_ID', 'PARAM_TYPE_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'PARAM_TYPE_ID', 'PARAM_TYPE_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'PARAM_VALUE', 'PARAM_VALUE', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'PARAM_VALUE', 'PARAM_VALUE', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'DIC_ID', 'DIC_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'DIC_ID', 'DIC_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'TABLE_NAME_HID', 'TABLE_NAME_HID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'TABLE_NAME_HID', 'TABLE_NAME_HID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'KEY_FIELD_HID', 'KEY_FIELD_HID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'KEY_FIELD_HID', 'KEY_FIELD_HID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'DISPLAY_FIELD_HID', 'DISPLAY_FIELD_HID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'DISPLAY_FIELD_HID', 'DISPLAY_FIELD_HID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'LIST_HID', 'LIST_HID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_SERVICE_SCHEDULER_EDITOR', 'frReportsParams', 'LIST_HID', 'LIST_HID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'reportparams', 'Параметри звіту') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'reportparams', 'Report parameters') matching (LNG_ID, MSG_ID);
commit;
