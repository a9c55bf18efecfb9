/* Options, layouts, filters, hardware and document numbers. */
set term ^ ;

create procedure GLOBAL_OPTIONS_GET
returns (ID integer, REP_LANGUAGE integer, REP_LNG_ID integer, IS_CENTRAL_DB smallint, DB_OFFSET integer,
    CLOSE_DATE date, HIDE_IN_WS smallint, CURR_ID bigint, DEF_CLIENT bigint, HIDE_ZERO_AFTER_COMMA smallint,
    CNT_ROUND_TO integer, PRC_ROUND_TO integer, UPLOYAL_WS_ID bigint, USE_TRAVEL_LINE smallint,
    TRAVEL_LINE_WS_ID bigint, ZIDIDU_IS_ACTIVE smallint, ZIDIDU_WS_ID bigint)
as
begin
    for select ID, REP_LANGUAGE, REP_LNG_ID, IS_CENTRAL_DB, DB_OFFSET, CLOSE_DATE, HIDE_IN_WS, CURR_ID, DEF_CLIENT,
               HIDE_ZERO_AFTER_COMMA, CNT_ROUND_TO, PRC_ROUND_TO, UPLOYAL_WS_ID, USE_TRAVEL_LINE,
               TRAVEL_LINE_WS_ID, ZIDIDU_IS_ACTIVE, ZIDIDU_WS_ID
          from CFG_GLOBAL_OPTIONS where ID = 1
          into :ID, :REP_LANGUAGE, :REP_LNG_ID, :IS_CENTRAL_DB, :DB_OFFSET, :CLOSE_DATE, :HIDE_IN_WS, :CURR_ID,
               :DEF_CLIENT, :HIDE_ZERO_AFTER_COMMA, :CNT_ROUND_TO, :PRC_ROUND_TO, :UPLOYAL_WS_ID,
               :USE_TRAVEL_LINE, :TRAVEL_LINE_WS_ID, :ZIDIDU_IS_ACTIVE, :ZIDIDU_WS_ID do
        suspend;
end^

/* Writes the options the program edits: administrators only. The replication columns (IS_CENTRAL_DB,
   DB_OFFSET) are not among them: only the replication account switches a database. */
create procedure GLOBAL_OPTIONS_SET (REP_LANGUAGE integer, CLOSE_DATE date, HIDE_IN_WS smallint, CURR_ID bigint,
    DEF_CLIENT bigint, HIDE_ZERO_AFTER_COMMA smallint, CNT_ROUND_TO integer, PRC_ROUND_TO integer,
    UPLOYAL_WS_ID bigint, USE_TRAVEL_LINE smallint, TRAVEL_LINE_WS_ID bigint, ZIDIDU_IS_ACTIVE smallint,
    ZIDIDU_WS_ID bigint)
as
declare variable A smallint;
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) <> 1) then
        exception RAISE$ERROR 'nograntsforprocedure[% GLOBAL_OPTIONS_SET%]';
    update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = :REP_LANGUAGE, CLOSE_DATE = :CLOSE_DATE, HIDE_IN_WS = :HIDE_IN_WS,
        CURR_ID = :CURR_ID, DEF_CLIENT = :DEF_CLIENT, HIDE_ZERO_AFTER_COMMA = :HIDE_ZERO_AFTER_COMMA,
        CNT_ROUND_TO = :CNT_ROUND_TO, PRC_ROUND_TO = :PRC_ROUND_TO, UPLOYAL_WS_ID = :UPLOYAL_WS_ID,
        USE_TRAVEL_LINE = :USE_TRAVEL_LINE, TRAVEL_LINE_WS_ID = :TRAVEL_LINE_WS_ID,
        ZIDIDU_IS_ACTIVE = :ZIDIDU_IS_ACTIVE, ZIDIDU_WS_ID = :ZIDIDU_WS_ID
     where ID = 1;
end^

/* A user's options; the defaults (report language, no skin) while he has no row. */
create procedure USER_OPTIONS_GET (IN_USER_ID bigint)
returns (USER_ID bigint, LNG_ID integer, SKIN_NAME varchar(100), SKIN_SATURATION integer, SKIN_HUE integer,
    SKIN_ACTIVE smallint, SEARCH_ANY_ENTRY smallint, FAST_FIND_TYPE smallint, SAVE_GRID_SORTING smallint,
    RESTORE_TREES smallint)
as
begin
    USER_ID = IN_USER_ID;
    select LNG_ID from SYS_USER_LNG(:IN_USER_ID) into :LNG_ID;
    SKIN_NAME = null;
    SKIN_SATURATION = 0;
    SKIN_HUE = 0;
    SKIN_ACTIVE = 0;
    SEARCH_ANY_ENTRY = 0;
    FAST_FIND_TYPE = 0;
    SAVE_GRID_SORTING = 0;
    RESTORE_TREES = 0;
    select SKIN_NAME, SKIN_SATURATION, SKIN_HUE, SKIN_ACTIVE, SEARCH_ANY_ENTRY, FAST_FIND_TYPE,
           SAVE_GRID_SORTING, RESTORE_TREES
      from CFG_USER_OPTIONS where USER_ID = :IN_USER_ID
      into :SKIN_NAME, :SKIN_SATURATION, :SKIN_HUE, :SKIN_ACTIVE, :SEARCH_ANY_ENTRY, :FAST_FIND_TYPE,
           :SAVE_GRID_SORTING, :RESTORE_TREES;
    suspend;
end^

create procedure USER_OPTIONS_SET (USER_ID bigint, LNG_ID integer, SKIN_NAME varchar(100), SKIN_SATURATION integer,
    SKIN_HUE integer, SKIN_ACTIVE smallint, SEARCH_ANY_ENTRY smallint, FAST_FIND_TYPE smallint,
    SAVE_GRID_SORTING smallint, RESTORE_TREES smallint)
as
declare variable A smallint;
declare variable U bigint;
begin
    /* A user's own options, or anyone's for an administrator. */
    select USER_ID from SYS_SESSION_USER into :U;
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) <> 1 and USER_ID is distinct from U) then
        exception RAISE$ERROR 'nograntsforprocedure[% USER_OPTIONS_SET%]';
    update or insert into CFG_USER_OPTIONS (USER_ID, LNG_ID, SKIN_NAME, SKIN_SATURATION, SKIN_HUE, SKIN_ACTIVE,
        SEARCH_ANY_ENTRY, FAST_FIND_TYPE, SAVE_GRID_SORTING, RESTORE_TREES)
        values (:USER_ID, :LNG_ID, :SKIN_NAME, :SKIN_SATURATION, :SKIN_HUE, :SKIN_ACTIVE, :SEARCH_ANY_ENTRY,
                :FAST_FIND_TYPE, :SAVE_GRID_SORTING, :RESTORE_TREES)
        matching (USER_ID);
end^

/* Layouts belong to the user while HIDE_IN_WS is 0, otherwise to the workstation: the
   owner that is not used is stored as null. */
create procedure SYS_LAYOUT_OWNER (WS_ID bigint, USER_ID bigint)
returns (O_WS bigint, O_USER bigint)
as
declare variable H smallint;
begin
    H = 0;
    select HIDE_IN_WS from CFG_GLOBAL_OPTIONS where ID = 1 into :H;
    if (H = 0) then
    begin
        O_WS = null;
        O_USER = USER_ID;
    end
    else
    begin
        O_WS = WS_ID;
        O_USER = null;
    end
    suspend;
end^

create procedure GRID_GET (WS_ID bigint, IN_USER_ID bigint, IN_FORM_NAME varchar(100), IN_GRID_NAME varchar(100))
returns (GRID blob sub_type binary)
as
declare variable OW bigint;
declare variable OU bigint;
begin
    select O_WS, O_USER from SYS_LAYOUT_OWNER(:WS_ID, :IN_USER_ID) into :OW, :OU;
    for select first 1 GRID from INT_GRIDS
         where FORM_NAME = :IN_FORM_NAME and GRID_NAME = :IN_GRID_NAME
           and WS_ID is not distinct from :OW and USER_ID is not distinct from :OU
          into :GRID do
        suspend;
end^

create procedure GRID_SET (WS_ID bigint, USER_ID bigint, FORM_NAME varchar(100), GRID_NAME varchar(100),
    GRID blob sub_type binary)
as
declare variable OW bigint;
declare variable OU bigint;
begin
    select O_WS, O_USER from SYS_LAYOUT_OWNER(:WS_ID, :USER_ID) into :OW, :OU;
    delete from INT_GRIDS g
     where g.FORM_NAME = :FORM_NAME and g.GRID_NAME = :GRID_NAME
       and g.WS_ID is not distinct from :OW and g.USER_ID is not distinct from :OU;
    insert into INT_GRIDS (WS_ID, USER_ID, FORM_NAME, GRID_NAME, GRID)
        values (:OW, :OU, :FORM_NAME, :GRID_NAME, :GRID);
end^

create procedure FRONT_GRID_GET (IN_WS_ID bigint, IN_FORM_NAME varchar(100), IN_GRID_NAME varchar(100))
returns (GRID blob sub_type binary)
as
begin
    for select GRID from INT_FRONT_GRIDS
         where WS_ID = :IN_WS_ID and FORM_NAME = :IN_FORM_NAME and GRID_NAME = :IN_GRID_NAME
          into :GRID do
        suspend;
end^

create procedure FRONT_GRID_SET (WS_ID bigint, FORM_NAME varchar(100), GRID_NAME varchar(100), GRID blob sub_type binary)
as
begin
    update or insert into INT_FRONT_GRIDS (WS_ID, FORM_NAME, GRID_NAME, GRID)
        values (:WS_ID, :FORM_NAME, :GRID_NAME, :GRID) matching (WS_ID, FORM_NAME, GRID_NAME);
end^

/* A control's place on a back-office form, for the owner the layout rule gives; the
   workstation is the session's. */
create procedure CONTROL_INTERFACE_SET (USER_ID bigint, FORM_NAME varchar(100), CONTROL_NAME varchar(100),
    VISIBLE smallint, ENABLED smallint, TOP integer, "LEFT" integer, HEIGHT integer, WIDTH integer,
    TAB_ORDER integer, TAG bigint)
as
declare variable WS bigint;
declare variable OW bigint;
declare variable OU bigint;
begin
    select WS_ID from SYS_SESSION_USER into :WS;
    select O_WS, O_USER from SYS_LAYOUT_OWNER(:WS, :USER_ID) into :OW, :OU;
    delete from INT_CONTROLS c
     where c.FORM_NAME = :FORM_NAME and c.CONTROL_NAME = :CONTROL_NAME
       and c.WS_ID is not distinct from :OW and c.USER_ID is not distinct from :OU;
    insert into INT_CONTROLS (USER_ID, WS_ID, FORM_NAME, CONTROL_NAME, VISIBLE, ENABLED, TOP, "LEFT", HEIGHT,
        WIDTH, TAB_ORDER, TAG)
        values (:OU, :OW, :FORM_NAME, :CONTROL_NAME, coalesce(:VISIBLE, 1), coalesce(:ENABLED, 1), :TOP, :"LEFT",
                :HEIGHT, :WIDTH, :TAB_ORDER, :TAG);
end^

create procedure FRONT_INTERFACE_SET (WS_ID bigint, FORM_NAME varchar(100), CONTROL_NAME varchar(100),
    VISIBLE smallint, ENABLED smallint, TOP integer, "LEFT" integer, HEIGHT integer, WIDTH integer,
    TAB_ORDER integer, TAG bigint)
as
begin
    update or insert into INT_FRONT_CONTROLS (WS_ID, FORM_NAME, CONTROL_NAME, VISIBLE, ENABLED, TOP, "LEFT",
        HEIGHT, WIDTH, TAB_ORDER, TAG)
        values (:WS_ID, :FORM_NAME, :CONTROL_NAME, coalesce(:VISIBLE, 1), coalesce(:ENABLED, 1), :TOP, :"LEFT",
                :HEIGHT, :WIDTH, :TAB_ORDER, :TAG)
        matching (WS_ID, FORM_NAME, CONTROL_NAME);
end^

/* Forgets a form's stored control layout (CLEAR_FORM) or grid layouts (CLEAR_GRIDS) of the
   user and of the workstation; FORM_NAME is matched without regard to case. */
create procedure CLEAR_FORM (USER_ID bigint, WS_ID bigint, FORM_NAME varchar(100))
as
begin
    delete from INT_CONTROLS c
     where upper(c.FORM_NAME) = upper(:FORM_NAME) and (c.USER_ID = :USER_ID or c.WS_ID = :WS_ID);
end^

create procedure CLEAR_GRIDS (USER_ID bigint, WS_ID bigint, FORM_NAME varchar(100))
as
begin
    delete from INT_GRIDS g
     where upper(g.FORM_NAME) = upper(:FORM_NAME) and (g.USER_ID = :USER_ID or g.WS_ID = :WS_ID);
end^

create procedure Z$INT_FILTER_S (USER_ID bigint, GRP_ID bigint, DIC varchar(100))
returns (PARAM_NAME varchar(100), PARAM_VALUE timestamp, PARAM_VALUE_STR varchar(1000))
as
begin
    for select PARAM_NAME, PARAM_VALUE, PARAM_VALUE_STR from INT_FILTER
         where USER_ID = :USER_ID and GRP_ID = :GRP_ID and DIC_NAME = :DIC
         order by PARAM_NAME
          into :PARAM_NAME, :PARAM_VALUE, :PARAM_VALUE_STR do
        suspend;
end^

/* The barcode scanner's prefix and suffix of a workstation (first scanner configured). */
create procedure SCANNING_HARDWARE_GET (IN_WS_ID bigint)
returns (SCAN_PREFIX varchar(20), SCAN_POSTFIX varchar(20))
as
begin
    for select first 1 SCAN_PREFIX, SCAN_POSTFIX from CFG_HARDWARE
         where WS_ID = :IN_WS_ID and SCAN_TYPE_ID is not null order by ID
          into :SCAN_PREFIX, :SCAN_POSTFIX do
        suspend;
end^

create procedure HARDWARE_SNAPSHOT_CLEAR (HARD_ID varchar(100))
as
begin
    delete from SYS_HARDWARE_SNAPSHOT where HARD_ID = :HARD_ID;
end^

/* A printer the computer reports of itself. Only a registered workstation's snapshot is
   ever read (HARDWARE_SNAPSHOT_GET), so only its machine id keeps one, of at most 100
   printers: the login account, which calls this before anyone has logged in, cannot
   fill the table with made-up machine ids or printers. */
create procedure HARDWARE_SNAPSHOT_SET (HARD_ID varchar(100), PRINTER varchar(250))
as
begin
    if (not exists(select 1 from SEC_WORKSTATIONS where HARD_ID = :HARD_ID)) then
        exit;
    if (not exists(select 1 from SYS_HARDWARE_SNAPSHOT where HARD_ID = :HARD_ID and PRINTER = :PRINTER)
        and (select count(*) from SYS_HARDWARE_SNAPSHOT where HARD_ID = :HARD_ID) >= 100) then
        exit;
    update or insert into SYS_HARDWARE_SNAPSHOT (HARD_ID, PRINTER, DATE_TIME)
        values (:HARD_ID, :PRINTER, current_timestamp) matching (HARD_ID, PRINTER);
end^

/* The next document number of a journal: one counter per journal and workstation (a
   counter of workstation 0 is shared by all), written as prefix and number. Raises
   autonumerror for a name the catalogue has no table of. */
create procedure GET_NUMBER (USER_ID bigint, WS_ID bigint, JOURNAL_NAME varchar(63))
returns (NUMBER varchar(40))
as
declare variable T varchar(63);
declare variable W bigint;
declare variable N bigint;
declare variable P varchar(20);
begin
    T = null;
    select trim(RDB$RELATION_NAME) from RDB$RELATIONS where RDB$RELATION_NAME = upper(trim(:JOURNAL_NAME)) into :T;
    if (T is null) then
        exception RAISE$ERROR 'autonumerror[% ' || coalesce(substring(JOURNAL_NAME from 1 for 63), '') || '%]';
    W = iif(exists(select 1 from SYS_NUMBERS where JOURNAL_NAME = :T and WS_ID = :WS_ID), WS_ID, 0);
    update or insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER)
        values (:T, :W, coalesce((select LAST_NUMBER from SYS_NUMBERS where JOURNAL_NAME = :T and WS_ID = :W), 0) + 1)
        matching (JOURNAL_NAME, WS_ID)
        returning LAST_NUMBER, PREFIX into :N, :P;
    NUMBER = coalesce(P, '') || N;
    suspend;
end^

/* Unread messages for a workstation, and marking one read. */
create procedure GET_JOR_MESSAGE (WS_ID bigint)
returns (ID bigint, MESSAGE_VALUE varchar(4000), MESSAGE_VALUE_DT timestamp)
as
begin
    for select ID, MESSAGE_VALUE, MESSAGE_VALUE_DT from JOR_MESSAGES
         where (WS_ID = :WS_ID or WS_ID is null) and IS_READ = 0 order by MESSAGE_VALUE_DT
          into :ID, :MESSAGE_VALUE, :MESSAGE_VALUE_DT do
        suspend;
end^

create procedure UPD_JOR_MESSAGE (ID bigint, WS_ID bigint)
as
begin
    update JOR_MESSAGES set IS_READ = 1 where ID = :ID and (WS_ID = :WS_ID or WS_ID is null);
end^

set term ; ^
commit;
