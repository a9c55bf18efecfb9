/* The document autonumerators as the global options window edits them: the last number
   given, the prefix, and the character that fills the number to a width. */
alter table SYS_NUMBERS add FILL_CHAR char(1), add FILL_COUNT smallint;
commit;

set term ^ ;
/* The next document number of a journal: one counter per journal and workstation (a
   counter of workstation 0 is shared by all), written as prefix and number, the number
   filled to FILL_COUNT characters with FILL_CHAR when both are set. Raises autonumerror
   for a name the catalogue has no table of. */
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
    update or insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER)
        values (:T, :W, coalesce((select LAST_NUMBER from SYS_NUMBERS where JOURNAL_NAME = :T and WS_ID = :W), 0) + 1)
        matching (JOURNAL_NAME, WS_ID)
        returning LAST_NUMBER, PREFIX, FILL_CHAR, FILL_COUNT into :N, :P, :C, :K;
    if (C is not null and coalesce(K, 0) > char_length(N)) then
        NUMBER = coalesce(P, '') || lpad(N, K, C);
    else
        NUMBER = coalesce(P, '') || N;
    suspend;
end^
set term ; ^
commit;

/* The counters with the journal's caption in the language of the user. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frAutonumerators', 1,
'select N.JOURNAL_NAME, coalesce((select first 1 I.CAPTION from LNG_INTERFACE I where I.FORM_NAME = ''f'' || N.JOURNAL_NAME and I.CONTROL_NAME = ''f'' || N.JOURNAL_NAME and I.LNG_ID = (select LNG_ID from SYS_USER_LNG(:USER_ID))), N.JOURNAL_NAME) as JOURNAL_CAPTION, N.WS_ID, W.NAME as WS_NAME, N.LAST_NUMBER as CURR_VALUE, N.PREFIX, N.FILL_CHAR, N.FILL_COUNT from SYS_NUMBERS N left join SEC_WORKSTATIONS W on W.ID = N.WS_ID order by N.JOURNAL_NAME, N.WS_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frAutonumerators', 3,
'update SYS_NUMBERS set LAST_NUMBER = coalesce(:CURR_VALUE, 0), PREFIX = coalesce(cast(:PREFIX as varchar(20)), ''''), FILL_CHAR = :FILL_CHAR, FILL_COUNT = :FILL_COUNT where JOURNAL_NAME = :OLD_JOURNAL_NAME and WS_ID = :OLD_WS_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGLOBAL_OPTIONS', 'frAutonumerators', 5,
'select N.JOURNAL_NAME, coalesce((select first 1 I.CAPTION from LNG_INTERFACE I where I.FORM_NAME = ''f'' || N.JOURNAL_NAME and I.CONTROL_NAME = ''f'' || N.JOURNAL_NAME and I.LNG_ID = (select LNG_ID from SYS_USER_LNG(:USER_ID))), N.JOURNAL_NAME) as JOURNAL_CAPTION, N.WS_ID, W.NAME as WS_NAME, N.LAST_NUMBER as CURR_VALUE, N.PREFIX, N.FILL_CHAR, N.FILL_COUNT from SYS_NUMBERS N left join SEC_WORKSTATIONS W on W.ID = N.WS_ID where N.JOURNAL_NAME = :JOURNAL_NAME and N.WS_ID = :WS_ID');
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
commit;
