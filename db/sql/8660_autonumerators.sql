/* The document autonumerators as the global options window edits them: the last number
   given, the prefix, the character that fills the number to a width, and whether the
   counter starts again from 1 every day, as a shop numbers its cheques (RESTART_DAILY 1,
   with LAST_DATE the day its last number was given). */
alter table SYS_NUMBERS add FILL_CHAR char(1), add FILL_COUNT smallint, add RESTART_DAILY smallint default 0 not null,
    add LAST_DATE date;
commit;

set term ^ ;
/* The next document number of a journal: one counter per journal and workstation (a
   counter of workstation 0 is shared by all), written as prefix and number, the number
   filled to FILL_COUNT characters with FILL_CHAR when both are set. A counter that
   restarts daily gives 1 as the first number of a day. The counter's row is updated
   before it is read, so two workstations asking at once never get the same number.
   Raises autonumerror for a name the catalogue has no table of. */
create or alter procedure GET_NUMBER (USER_ID bigint, WS_ID bigint, JOURNAL_NAME varchar(63))
returns (NUMBER varchar(40))
as
declare variable T varchar(63);
declare variable W bigint;
declare variable N bigint;
declare variable P varchar(20);
declare variable C char(1);
declare variable K smallint;
begin
    T = null;
    select trim(RDB$RELATION_NAME) from RDB$RELATIONS where RDB$RELATION_NAME = upper(trim(:JOURNAL_NAME)) into :T;
    if (T is null) then
        exception RAISE$ERROR 'autonumerror[% ' || coalesce(substring(JOURNAL_NAME from 1 for 63), '') || '%]';
    W = iif(exists(select 1 from SYS_NUMBERS where JOURNAL_NAME = :T and WS_ID = :WS_ID), WS_ID, 0);
    update SYS_NUMBERS
       set LAST_NUMBER = iif(RESTART_DAILY = 1 and LAST_DATE is distinct from current_date, 0,
                             coalesce(LAST_NUMBER, 0)) + 1,
           LAST_DATE = current_date
     where JOURNAL_NAME = :T and WS_ID = :W
    returning LAST_NUMBER, PREFIX, FILL_CHAR, FILL_COUNT into :N, :P, :C, :K;
    if (row_count = 0) then
        insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER, LAST_DATE) values (:T, :W, 1, current_date)
        returning LAST_NUMBER, PREFIX, FILL_CHAR, FILL_COUNT into :N, :P, :C, :K;
    if (C is not null and coalesce(K, 0) > char_length(N)) then
        NUMBER = coalesce(P, '') || lpad(N, K, C);
    else
        NUMBER = coalesce(P, '') || N;
    suspend;
end^
set term ; ^
commit;

/* The counters with the journal's caption in the language of the user. A last number set
   by hand (or a counter that never gave one since) is today's, so that a daily counter
   goes on from it until the day ends. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frAutonumerators', 1,
'select N.JOURNAL_NAME, coalesce((select first 1 I.CAPTION from LNG_INTERFACE I where I.FORM_NAME = ''f'' || N.JOURNAL_NAME and I.CONTROL_NAME = ''f'' || N.JOURNAL_NAME and I.LNG_ID = (select LNG_ID from SYS_USER_LNG(:USER_ID))), N.JOURNAL_NAME) as JOURNAL_CAPTION, N.WS_ID, W.NAME as WS_NAME, N.LAST_NUMBER as CURR_VALUE, N.PREFIX, N.FILL_CHAR, N.FILL_COUNT, N.RESTART_DAILY, N.LAST_DATE from SYS_NUMBERS N left join SEC_WORKSTATIONS W on W.ID = N.WS_ID order by N.JOURNAL_NAME, N.WS_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frAutonumerators', 3,
'update SYS_NUMBERS set LAST_NUMBER = coalesce(:CURR_VALUE, 0), PREFIX = coalesce(cast(:PREFIX as varchar(20)), ''''), FILL_CHAR = :FILL_CHAR, FILL_COUNT = :FILL_COUNT, RESTART_DAILY = coalesce(:RESTART_DAILY, 0), LAST_DATE = iif(LAST_NUMBER = coalesce(:CURR_VALUE, 0) and LAST_DATE is not null, LAST_DATE, current_date) where JOURNAL_NAME = :OLD_JOURNAL_NAME and WS_ID = :OLD_WS_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frAutonumerators', 5,
'select N.JOURNAL_NAME, coalesce((select first 1 I.CAPTION from LNG_INTERFACE I where I.FORM_NAME = ''f'' || N.JOURNAL_NAME and I.CONTROL_NAME = ''f'' || N.JOURNAL_NAME and I.LNG_ID = (select LNG_ID from SYS_USER_LNG(:USER_ID))), N.JOURNAL_NAME) as JOURNAL_CAPTION, N.WS_ID, W.NAME as WS_NAME, N.LAST_NUMBER as CURR_VALUE, N.PREFIX, N.FILL_CHAR, N.FILL_COUNT, N.RESTART_DAILY, N.LAST_DATE from SYS_NUMBERS N left join SEC_WORKSTATIONS W on W.ID = N.WS_ID where N.JOURNAL_NAME = :JOURNAL_NAME and N.WS_ID = :WS_ID');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'JOURNAL_CAPTION', 'Журнал', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'JOURNAL_CAPTION', 'Journal', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'WS_NAME', 'Робоче місце', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'WS_NAME', 'Workstation', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'CURR_VALUE', 'Останній номер', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'CURR_VALUE', 'Last number', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'PREFIX', 'Префікс', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'PREFIX', 'Prefix', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'FILL_CHAR', 'Символ заповнення', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'FILL_CHAR', 'Fill character', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'FILL_COUNT', 'Довжина номера', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fGLOBAL_OPTIONS', 'frAutonumerators', 'FILL_COUNT', 'Number width', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
execute procedure LNG_COLUMN_SET('fGLOBAL_OPTIONS', 'frAutonumerators', 'RESTART_DAILY', 'Щодня з 1', 'Daily from 1');
execute procedure LNG_COLUMN_SET('fGLOBAL_OPTIONS', 'frAutonumerators', 'LAST_DATE', 'Дата останнього номера',
    'Date of the last number');

/* The counter's editor. */
execute procedure LNG_TEXT_SET('fAUTONUMERATOR_EDITOR', 'fAUTONUMERATOR_EDITOR', 'Нумерація документів',
    'Document numbering');
execute procedure LNG_TEXT_SET('fAUTONUMERATOR_EDITOR', 'ledCURR_VALUE', 'Останній номер', 'Last number');
execute procedure LNG_TEXT_SET('fAUTONUMERATOR_EDITOR', 'ledPREFIX', 'Префікс', 'Prefix');
execute procedure LNG_TEXT_SET('fAUTONUMERATOR_EDITOR', 'ledFILL_CHAR', 'Символ заповнення', 'Fill character');
execute procedure LNG_TEXT_SET('fAUTONUMERATOR_EDITOR', 'ledFILL_COUNT', 'Довжина номера', 'Number width');
execute procedure LNG_TEXT_SET('fAUTONUMERATOR_EDITOR', 'chRESTART_DAILY', 'Щодня починати з 1',
    'Start from 1 every day');
commit;
