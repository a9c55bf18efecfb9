/* General procedures: names checked against the catalogue, ids, time, version, files,
   texts. */
set term ^ ;

/* Every procedure that puts a name into dynamic SQL takes it from here: the name as the
   catalogue spells it (matched without regard to case, surrounding blanks ignored), or
   RAISE$ERROR when the catalogue has no such object. A text carrying SQL never matches a
   name, so nothing of it is ever run. */
create procedure SYS_CHECK_TABLE (NAME varchar(100))
returns (RESULT varchar(63))
as
begin
    RESULT = null;
    select trim(r.RDB$RELATION_NAME) from RDB$RELATIONS r
     where r.RDB$RELATION_NAME = upper(trim(:NAME)) and coalesce(r.RDB$SYSTEM_FLAG, 0) = 0
      into :RESULT;
    if (RESULT is null) then
        exception RAISE$ERROR 'erunknowntable[% ' || coalesce(substring(NAME from 1 for 63), '') || '%]';
    suspend;
end^

create procedure SYS_CHECK_FIELD (TABLE_NAME varchar(63), FIELD_NAME varchar(100))
returns (RESULT varchar(63))
as
begin
    RESULT = null;
    select trim(f.RDB$FIELD_NAME) from RDB$RELATION_FIELDS f
     where f.RDB$RELATION_NAME = :TABLE_NAME and f.RDB$FIELD_NAME = upper(trim(:FIELD_NAME))
      into :RESULT;
    if (RESULT is null) then
        exception RAISE$ERROR 'unknowncolumn[% ' || coalesce(substring(FIELD_NAME from 1 for 63), '') || '%]';
    suspend;
end^

create procedure SYS_CHECK_GENERATOR (NAME varchar(100))
returns (RESULT varchar(63))
as
begin
    RESULT = null;
    select trim(g.RDB$GENERATOR_NAME) from RDB$GENERATORS g
     where g.RDB$GENERATOR_NAME = upper(trim(:NAME)) and coalesce(g.RDB$SYSTEM_FLAG, 0) = 0
      into :RESULT;
    if (RESULT is null) then
        exception RAISE$ERROR 'unknowngenerator[% ' || coalesce(substring(NAME from 1 for 63), '') || '%]';
    suspend;
end^

/* A catalogue name as a quoted identifier. */
create function SYS_QUOTE_NAME (NAME varchar(63)) returns varchar(130)
as
begin
    return '"' || replace(NAME, '"', '""') || '"';
end^

/* A new id from the named generator, STEP ids at once (the last of them is returned).
   In a replicated database (IS_CENTRAL_DB 1 or 2) the generator counts thousands and the
   last three digits are the database's offset, so ids of different databases never meet. */
create procedure GEN_ID_EX (GEN_NAME varchar(100), STEP integer = 1)
returns (ID bigint)
as
declare variable G varchar(63);
declare variable V bigint;
declare variable CENTRAL smallint;
declare variable OFS integer;
begin
    if (STEP is null or STEP < 1) then
        exception RAISE$ERROR 'wronggenstep[% ' || coalesce(STEP, 'null') || '%]';
    select RESULT from SYS_CHECK_GENERATOR(:GEN_NAME) into :G;
    execute statement 'select gen_id(' || SYS_QUOTE_NAME(G) || ', ' || STEP || ') from RDB$DATABASE'
        with caller privileges into :V;
    CENTRAL = 0;
    OFS = 0;
    select IS_CENTRAL_DB, DB_OFFSET from CFG_GLOBAL_OPTIONS where ID = 1 into :CENTRAL, :OFS;
    if (coalesce(CENTRAL, 0) > 0) then
        ID = V * 1000 + coalesce(OFS, 0);
    else
        ID = V;
    suspend;
end^

create procedure GET_CURR_DATE_TIME
returns (DATE_TIME timestamp)
as
begin
    DATE_TIME = current_timestamp;
    suspend;
end^

create procedure SP_GET_VERSION
returns (RESULT varchar(30))
as
begin
    RESULT = null;
    select VERSION from SYS_DB_VERSION where ID = 1 into :RESULT;
    suspend;
end^

/* Records the version the database's objects now have (after an upgrade script). */
create procedure DB_SET_VERSION2 (VERSION varchar(30))
as
begin
    if (coalesce(trim(VERSION), '') = '') then
        exception RAISE$ERROR 'wrongversion';
    update or insert into SYS_DB_VERSION (ID, VERSION, CHANGED_AT)
        values (1, trim(:VERSION), current_timestamp) matching (ID);
end^

/* A file of the file store; no row when the store has none under that key. */
create procedure GET_FILE (UID varchar(50))
returns (BODY blob sub_type binary)
as
begin
    for select BODY from SYS_FILES where UID = :UID into :BODY do
        suspend;
end^

/* The language a user works in: his own, else the report language of the database. */
create procedure SYS_USER_LNG (USER_ID bigint)
returns (LNG_ID integer)
as
begin
    LNG_ID = null;
    select LNG_ID from CFG_USER_OPTIONS where USER_ID = :USER_ID into :LNG_ID;
    if (LNG_ID is null) then
        select REP_LANGUAGE from CFG_GLOBAL_OPTIONS where ID = 1 into :LNG_ID;
    LNG_ID = coalesce(LNG_ID, 1);
    suspend;
end^

/* Caption or button text of a message dialog. Language 0 (before login) means the
   report language. A key with no dialog text falls back to the message texts; no row
   when neither has it, and the caller shows the key. */
create procedure DLG_MSG_GET (MSG_ID varchar(100), LNG_ID integer)
returns (RESULT varchar(4000))
as
declare variable L integer;
begin
    L = LNG_ID;
    if (coalesce(L, 0) <= 0) then
        select REP_LANGUAGE from CFG_GLOBAL_OPTIONS where ID = 1 into :L;
    RESULT = null;
    select MSG_VALUE from LNG_DIALOGS where LNG_ID = :L and MSG_ID = :MSG_ID into :RESULT;
    if (RESULT is null) then
        select MSG_VALUE from LNG_MESSAGES where LNG_ID = :L and MSG_ID = :MSG_ID into :RESULT;
    if (RESULT is not null) then
        suspend;
end^

/* A message text; the key itself when the language has none (as the programs show it). */
create procedure GET_MESSAGE (M varchar(100), L integer)
returns (RESULT varchar(4000))
as
declare variable LNG integer;
begin
    LNG = L;
    if (coalesce(LNG, 0) <= 0) then
        select REP_LANGUAGE from CFG_GLOBAL_OPTIONS where ID = 1 into :LNG;
    RESULT = null;
    select MSG_VALUE from LNG_MESSAGES where LNG_ID = :LNG and MSG_ID = :M into :RESULT;
    RESULT = coalesce(RESULT, M);
    suspend;
end^

create procedure CONTROL_LOCALIZE_GET (IN_USER_ID bigint, IN_FORM_NAME varchar(100), IN_CONTROL_NAME varchar(100))
returns (CAPTION varchar(1000), HINT varchar(1000), ITEMS blob sub_type text)
as
declare variable L integer;
begin
    select LNG_ID from SYS_USER_LNG(:IN_USER_ID) into :L;
    for select CAPTION, HINT, ITEMS from LNG_INTERFACE
         where LNG_ID = :L and FORM_NAME = :IN_FORM_NAME and CONTROL_NAME = :IN_CONTROL_NAME
          into :CAPTION, :HINT, :ITEMS do
        suspend;
end^

create procedure Z$COLUMNS_GET (IN_USER_ID bigint, IN_FORM_NAME varchar(100), IN_GRID_NAME varchar(100),
    IN_COL_NAME varchar(100))
returns (COL_TITLE varchar(250), IS_VISIBLE smallint)
as
declare variable L integer;
begin
    select LNG_ID from SYS_USER_LNG(:IN_USER_ID) into :L;
    for select COL_TITLE, IS_VISIBLE from LNG_COLUMNS
         where LNG_ID = :L and FORM_NAME = :IN_FORM_NAME and GRID_NAME = :IN_GRID_NAME
           and COL_NAME = :IN_COL_NAME
          into :COL_TITLE, :IS_VISIBLE do
        suspend;
end^

create procedure Z$COLUMNS_SET (USER_ID bigint, FORM_NAME varchar(100), GRID_NAME varchar(100),
    COL_NAME varchar(100), COL_TITLE varchar(250), IS_VISIBLE smallint)
as
declare variable L integer;
begin
    select LNG_ID from SYS_USER_LNG(:USER_ID) into :L;
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (:L, :FORM_NAME, :GRID_NAME, :COL_NAME, :COL_TITLE, coalesce(:IS_VISIBLE, 1))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^

/* One column of one row by id, for display: the table and the column are checked
   against the catalogue, the id is a parameter. No row when the id is not there. */
create procedure GET_LOOKUP_RESULT (TABLE_NAME varchar(100), ID bigint, RESULT_FIELD varchar(100))
returns (RESULT varchar(4000))
as
declare variable T varchar(63);
declare variable F varchar(63);
declare variable K varchar(63);
begin
    select RESULT from SYS_CHECK_TABLE(:TABLE_NAME) into :T;
    select RESULT from SYS_CHECK_FIELD(:T, :RESULT_FIELD) into :F;
    select RESULT from SYS_CHECK_FIELD(:T, 'ID') into :K;
    for execute statement ('select cast(' || SYS_QUOTE_NAME(F) || ' as varchar(4000)) from '
                           || SYS_QUOTE_NAME(T) || ' where ' || SYS_QUOTE_NAME(K) || ' = ?') (:ID)
        into :RESULT do
        suspend;
end^

/* An executable procedure that does nothing: the frames run it where a data set needs a
   statement but the work has been done already. */
create procedure Z$DEL_FANTOM
as
begin
end^

set term ; ^
commit;
