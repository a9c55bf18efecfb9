/* The workstations window: workstation and group rows written through gates that check
   the caller's right, and the front interface layout of a workstation (control positions,
   grid layouts, fonts, option values) moved between workstations, files and named
   default schemas as rows of one shape. */
alter table SEC_WORKSTATIONS add ADDITIONAL_SUBDIV_ID bigint;
alter table SEC_WORKSTATIONS add IS_REMOTE_DEVICE D_FLAG;
commit;

/* Named default layouts and their rows, in the shape FRONT_INTERFACE_PROPERTIES_LOAD
   gives. */
create table INT_DEF_CONTROLS_SCHEMA (
    ID D_ID not null constraint PK_INT_DEF_CONTROLS_SCHEMA primary key,
    NAME D_NAME not null
);
create sequence GEN_INT_DEF_CONTROLS_SCHEMA_ID;

create table INT_DEF_CONTROLS_SCHEMA_ROWS (
    ID D_ID not null constraint PK_INT_DEF_CONTROLS_SCHEMA_ROWS primary key,
    SCHEMA_ID D_ID not null constraint FK_INT_DEF_SCHEMA_ROWS references INT_DEF_CONTROLS_SCHEMA (ID)
        on update cascade on delete cascade,
    TABLE_NAME varchar(64) not null,
    FORM_NAME varchar(100),
    CONTROL_NAME varchar(100),
    TOP integer,
    LEFT_ integer,
    HEIGHT integer,
    WIDTH integer,
    VISIBLE integer,
    ENABLED integer,
    TAB_ORDER integer,
    TAG bigint,
    GRID_NAME varchar(100),
    GRID D_BLOB,
    WS_FONTS_NAME varchar(31),
    WS_FONTS_VALUE D_BLOB,
    PARAM_NAME varchar(63),
    PARAM_VALUE varchar(1000)
);
create sequence GEN_INT_DEF_SCHEMA_ROWS_ID;
/* A schema sets layouts on any workstation: the working role only reads them. */
insert into SYS_PROTECTED_TABLES values ('INT_DEF_CONTROLS_SCHEMA');
insert into SYS_PROTECTED_TABLES values ('INT_DEF_CONTROLS_SCHEMA_ROWS');

/* Workstation options that never leave their workstation with its layout: secrets and the
   programs the workstation starts. A layout file comes from outside, so loading one must
   not be able to name a program to run; names holding PASS, PWD or TOKEN are kept back
   too (SEC_WS_OPTION_TRAVELS). */
create table SEC_WS_PRIVATE_OPTIONS (
    PARAM_NAME varchar(63) not null constraint PK_SEC_WS_PRIVATE_OPTIONS primary key
);
insert into SEC_WS_PRIVATE_OPTIONS values ('KK_PASSWORD');
insert into SEC_WS_PRIVATE_OPTIONS values ('KK_PROXY_PASS');
insert into SEC_WS_PRIVATE_OPTIONS values ('SMTP_PASSWORD');
insert into SEC_WS_PRIVATE_OPTIONS values ('HTML_EDITOR');
insert into SEC_WS_PRIVATE_OPTIONS values ('DISPLAY_KBD');
commit;

set term ^ ;

/* 1 when the option may travel with a layout. */
create procedure SEC_WS_OPTION_TRAVELS (PARAM_NAME varchar(63))
returns (RESULT smallint)
as
declare variable N varchar(63);
begin
    N = upper(trim(coalesce(PARAM_NAME, '')));
    RESULT = 1;
    if (N = '' or N containing 'PASS' or N containing 'PWD' or N containing 'TOKEN'
        or exists(select 1 from SEC_WS_PRIVATE_OPTIONS p where p.PARAM_NAME = :N)) then
        RESULT = 0;
    suspend;
end^

/* Raises unless the session's user may change (ACT U) the workstation's rows. */
create procedure SEC_WS_DEMAND_RIGHT (WS_ID bigint, ACT varchar(10))
as
declare variable G bigint;
begin
    if (not exists(select 1 from SEC_WORKSTATIONS where ID = :WS_ID)) then
        exception RAISE$ERROR 'noworkstation[% ' || coalesce(cast(WS_ID as varchar(20)), 'null') || '%]';
    select GRP_ID from SEC_WORKSTATIONS where ID = :WS_ID into :G;
    execute procedure SYS_DEMAND_PRIVILEGE(null, 'SEC_WORKSTATIONS', :G, :ACT,
        iif(:ACT = 'D', 'nodeleteright', 'cantupdatedata'));
end^

/* A workstation row of the workstations window (update or insert by ID); the columns
   the window does not edit keep their values. */
create procedure SEC_WORKSTATIONS_SAVE (ID bigint, GRP_ID bigint, HARD_ID varchar(100), NAME varchar(250),
    SUBDIVISION_ID bigint, ADDITIONAL_SUBDIV_ID bigint, IS_REMOTE_DEVICE smallint)
as
declare variable OLD_GRP bigint;
begin
    /* 0 is the tree's "all" node, no group of its own. */
    GRP_ID = nullif(GRP_ID, 0);
    if (exists(select 1 from SEC_WORKSTATIONS where ID = :ID)) then
    begin
        select GRP_ID from SEC_WORKSTATIONS where ID = :ID into :OLD_GRP;
        execute procedure SYS_DEMAND_PRIVILEGE(null, 'SEC_WORKSTATIONS', :OLD_GRP, 'U', 'cantupdatedata');
        if (OLD_GRP is distinct from GRP_ID) then
            execute procedure SYS_DEMAND_PRIVILEGE(null, 'SEC_WORKSTATIONS', :GRP_ID, 'I', 'cantinsertdata');
        update SEC_WORKSTATIONS set GRP_ID = :GRP_ID, HARD_ID = nullif(trim(:HARD_ID), ''), NAME = :NAME,
               SUBDIVISION_ID = :SUBDIVISION_ID, ADDITIONAL_SUBDIV_ID = :ADDITIONAL_SUBDIV_ID,
               IS_REMOTE_DEVICE = coalesce(:IS_REMOTE_DEVICE, 0)
         where ID = :ID;
    end
    else
    begin
        execute procedure SYS_DEMAND_PRIVILEGE(null, 'SEC_WORKSTATIONS', :GRP_ID, 'I', 'cantinsertdata');
        insert into SEC_WORKSTATIONS (ID, GRP_ID, HARD_ID, NAME, SUBDIVISION_ID, ADDITIONAL_SUBDIV_ID, IS_REMOTE_DEVICE)
            values (:ID, :GRP_ID, nullif(trim(:HARD_ID), ''), :NAME, :SUBDIVISION_ID, :ADDITIONAL_SUBDIV_ID,
                    coalesce(:IS_REMOTE_DEVICE, 0));
    end
end^

create procedure SEC_WORKSTATIONS_DELETE (ID bigint)
as
begin
    execute procedure SEC_WS_DEMAND_RIGHT(:ID, 'D');
    delete from SEC_WORKSTATIONS where ID = :ID;
end^

/* A group row. The remote mark is set by making the group's replica database; here it can
   only be kept or cleared, and a group that is not remote keeps no offset of its own. */
create procedure SEC_WORKSTATIONS_GRP_SAVE (ID bigint, PARENT_ID bigint, NAME varchar(250), IS_REMOTE smallint,
    REMOTE_OFFSET integer)
as
declare variable WAS_REMOTE smallint;
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_WORKSTATIONS_GRP_SAVE');
    WAS_REMOTE = 0;
    select IS_REMOTE from SEC_WORKSTATIONS_GRP where ID = :ID into :WAS_REMOTE;
    update or insert into SEC_WORKSTATIONS_GRP (ID, PARENT_ID, NAME, IS_REMOTE)
        values (:ID, nullif(:PARENT_ID, 0), :NAME, iif(coalesce(:WAS_REMOTE, 0) = 1 and coalesce(:IS_REMOTE, 0) = 1, 1, 0))
        matching (ID);
end^

create procedure SEC_WORKSTATIONS_GRP_DELETE (ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_WORKSTATIONS_GRP_DELETE');
    delete from SEC_WORKSTATIONS_GRP where ID = :ID;
end^

/* The layout of the workstation as rows of one shape: TABLE_NAME names the store of the
   row (INT_FRONT_CONTROLS, INT_FRONT_GRIDS, SEC_WS_FONTS with one row per font slot,
   SEC_WS_OPTIONS with the options that may travel). */
create procedure FRONT_INTERFACE_PROPERTIES_LOAD (WS_ID bigint)
returns (TABLE_NAME varchar(64), FORM_NAME varchar(100), CONTROL_NAME varchar(100), TOP integer, LEFT_ integer,
    HEIGHT integer, WIDTH integer, VISIBLE integer, ENABLED integer, TAB_ORDER integer, TAG bigint,
    GRID_NAME varchar(100), GRID blob sub_type binary, WS_FONTS_NAME varchar(31), WS_FONTS_VALUE blob sub_type binary,
    PARAM_NAME varchar(63), PARAM_VALUE varchar(1000))
as
declare variable F1 blob sub_type binary;
declare variable F2 blob sub_type binary;
declare variable F3 blob sub_type binary;
declare variable F4 blob sub_type binary;
declare variable F5 blob sub_type binary;
declare variable F6 blob sub_type binary;
declare variable F7 blob sub_type binary;
begin
    TABLE_NAME = 'INT_FRONT_CONTROLS';
    for select C.FORM_NAME, C.CONTROL_NAME, C.TOP, C."LEFT", C.HEIGHT, C.WIDTH, C.VISIBLE, C.ENABLED, C.TAB_ORDER, C.TAG
          from INT_FRONT_CONTROLS C where C.WS_ID = :WS_ID order by C.FORM_NAME, C.CONTROL_NAME
          into :FORM_NAME, :CONTROL_NAME, :TOP, :LEFT_, :HEIGHT, :WIDTH, :VISIBLE, :ENABLED, :TAB_ORDER, :TAG do
        suspend;
    FORM_NAME = null; CONTROL_NAME = null; TOP = null; LEFT_ = null; HEIGHT = null; WIDTH = null;
    VISIBLE = null; ENABLED = null; TAB_ORDER = null; TAG = null;

    TABLE_NAME = 'INT_FRONT_GRIDS';
    for select G.FORM_NAME, G.GRID_NAME, G.GRID from INT_FRONT_GRIDS G where G.WS_ID = :WS_ID
         order by G.FORM_NAME, G.GRID_NAME
          into :FORM_NAME, :GRID_NAME, :GRID do
        suspend;
    FORM_NAME = null; GRID_NAME = null; GRID = null;

    TABLE_NAME = 'SEC_WS_FONTS';
    for select FONT_BACK_INTERFACE, FONT_BACK_TOOLBAR, FONT_BACK_GRID, FONT_BACK_TREE, FONT_SH_FRONT_GRID,
               FONT_SH_FRONT_BARCODE, FONT_SH_FRONT_INTERFACE
          from SEC_WS_FONTS where WS_ID = :WS_ID
          into :F1, :F2, :F3, :F4, :F5, :F6, :F7 do
    begin
        WS_FONTS_NAME = 'FONT_BACK_INTERFACE'; WS_FONTS_VALUE = F1; suspend;
        WS_FONTS_NAME = 'FONT_BACK_TOOLBAR'; WS_FONTS_VALUE = F2; suspend;
        WS_FONTS_NAME = 'FONT_BACK_GRID'; WS_FONTS_VALUE = F3; suspend;
        WS_FONTS_NAME = 'FONT_BACK_TREE'; WS_FONTS_VALUE = F4; suspend;
        WS_FONTS_NAME = 'FONT_SH_FRONT_GRID'; WS_FONTS_VALUE = F5; suspend;
        WS_FONTS_NAME = 'FONT_SH_FRONT_BARCODE'; WS_FONTS_VALUE = F6; suspend;
        WS_FONTS_NAME = 'FONT_SH_FRONT_INTERFACE'; WS_FONTS_VALUE = F7; suspend;
    end
    WS_FONTS_NAME = null; WS_FONTS_VALUE = null;

    TABLE_NAME = 'SEC_WS_OPTIONS';
    for select O.PARAM_NAME, O.PARAM_VALUE from SEC_WS_OPTIONS O
         where O.WS_ID = :WS_ID and (select RESULT from SEC_WS_OPTION_TRAVELS(O.PARAM_NAME)) = 1
         order by O.PARAM_NAME
          into :PARAM_NAME, :PARAM_VALUE do
        suspend;
end^

/* Stores one layout row for the workstation, in the store its TABLE_NAME names. An option
   that may not travel is passed over: a layout never sets a secret or a program. */
create procedure FRONT_INTERFACE_PROPERTIES_SAVE (WS_ID bigint, TABLE_NAME varchar(64), FORM_NAME varchar(100),
    CONTROL_NAME varchar(100), TOP integer, LEFT_ integer, HEIGHT integer, WIDTH integer, VISIBLE integer,
    ENABLED integer, TAB_ORDER integer, TAG bigint, GRID_NAME varchar(100), GRID blob sub_type binary,
    WS_FONTS_NAME varchar(31), WS_FONTS_VALUE blob sub_type binary, PARAM_NAME varchar(63), PARAM_VALUE varchar(1000))
as
declare variable T varchar(64);
declare variable F varchar(31);
begin
    execute procedure SEC_WS_DEMAND_RIGHT(:WS_ID, 'U');
    T = upper(trim(coalesce(TABLE_NAME, '')));
    if (T = 'INT_FRONT_CONTROLS') then
    begin
        if (coalesce(FORM_NAME, '') = '' or coalesce(CONTROL_NAME, '') = '') then
            exception RAISE$ERROR 'badinterfacerow[% ' || T || '%]';
        update or insert into INT_FRONT_CONTROLS (WS_ID, FORM_NAME, CONTROL_NAME, TOP, "LEFT", HEIGHT, WIDTH, VISIBLE,
                                                  ENABLED, TAB_ORDER, TAG)
            values (:WS_ID, :FORM_NAME, :CONTROL_NAME, :TOP, :LEFT_, :HEIGHT, :WIDTH, :VISIBLE, :ENABLED, :TAB_ORDER, :TAG)
            matching (WS_ID, FORM_NAME, CONTROL_NAME);
    end
    else if (T = 'INT_FRONT_GRIDS') then
    begin
        if (coalesce(FORM_NAME, '') = '' or coalesce(GRID_NAME, '') = '') then
            exception RAISE$ERROR 'badinterfacerow[% ' || T || '%]';
        update or insert into INT_FRONT_GRIDS (WS_ID, FORM_NAME, GRID_NAME, GRID)
            values (:WS_ID, :FORM_NAME, :GRID_NAME, :GRID) matching (WS_ID, FORM_NAME, GRID_NAME);
    end
    else if (T = 'SEC_WS_FONTS') then
    begin
        F = upper(trim(coalesce(WS_FONTS_NAME, '')));
        if (F not in ('FONT_BACK_INTERFACE', 'FONT_BACK_TOOLBAR', 'FONT_BACK_GRID', 'FONT_BACK_TREE',
                      'FONT_SH_FRONT_GRID', 'FONT_SH_FRONT_BARCODE', 'FONT_SH_FRONT_INTERFACE')) then
            exception RAISE$ERROR 'badinterfacerow[% ' || T || '.' || F || '%]';
        if (not exists(select 1 from SEC_WS_FONTS where WS_ID = :WS_ID)) then
            insert into SEC_WS_FONTS (WS_ID) values (:WS_ID);
        if (F = 'FONT_BACK_INTERFACE') then update SEC_WS_FONTS set FONT_BACK_INTERFACE = :WS_FONTS_VALUE where WS_ID = :WS_ID;
        if (F = 'FONT_BACK_TOOLBAR') then update SEC_WS_FONTS set FONT_BACK_TOOLBAR = :WS_FONTS_VALUE where WS_ID = :WS_ID;
        if (F = 'FONT_BACK_GRID') then update SEC_WS_FONTS set FONT_BACK_GRID = :WS_FONTS_VALUE where WS_ID = :WS_ID;
        if (F = 'FONT_BACK_TREE') then update SEC_WS_FONTS set FONT_BACK_TREE = :WS_FONTS_VALUE where WS_ID = :WS_ID;
        if (F = 'FONT_SH_FRONT_GRID') then update SEC_WS_FONTS set FONT_SH_FRONT_GRID = :WS_FONTS_VALUE where WS_ID = :WS_ID;
        if (F = 'FONT_SH_FRONT_BARCODE') then update SEC_WS_FONTS set FONT_SH_FRONT_BARCODE = :WS_FONTS_VALUE where WS_ID = :WS_ID;
        if (F = 'FONT_SH_FRONT_INTERFACE') then update SEC_WS_FONTS set FONT_SH_FRONT_INTERFACE = :WS_FONTS_VALUE where WS_ID = :WS_ID;
    end
    else if (T = 'SEC_WS_OPTIONS') then
    begin
        if ((select RESULT from SEC_WS_OPTION_TRAVELS(:PARAM_NAME)) = 1) then
            update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE)
                values (:WS_ID, trim(:PARAM_NAME), :PARAM_VALUE) matching (WS_ID, PARAM_NAME);
    end
    else
        exception RAISE$ERROR 'badinterfacerow[% ' || T || '%]';
end^

/* Gives the second workstation the layout of the first. */
create procedure COPY_INTERFACE_OPTIONS (WS_ID_FROM bigint, WS_ID_TO bigint)
as
declare variable TABLE_NAME varchar(64); declare variable FORM_NAME varchar(100);
declare variable CONTROL_NAME varchar(100); declare variable TOP integer; declare variable LEFT_ integer;
declare variable HEIGHT integer; declare variable WIDTH integer; declare variable VISIBLE integer;
declare variable ENABLED integer; declare variable TAB_ORDER integer; declare variable TAG bigint;
declare variable GRID_NAME varchar(100); declare variable GRID blob sub_type binary;
declare variable WS_FONTS_NAME varchar(31); declare variable WS_FONTS_VALUE blob sub_type binary;
declare variable PARAM_NAME varchar(63); declare variable PARAM_VALUE varchar(1000);
begin
    if (WS_ID_FROM = WS_ID_TO) then
        exit;
    execute procedure SEC_WS_DEMAND_RIGHT(:WS_ID_TO, 'U');
    for select TABLE_NAME, FORM_NAME, CONTROL_NAME, TOP, LEFT_, HEIGHT, WIDTH, VISIBLE, ENABLED, TAB_ORDER, TAG,
               GRID_NAME, GRID, WS_FONTS_NAME, WS_FONTS_VALUE, PARAM_NAME, PARAM_VALUE
          from FRONT_INTERFACE_PROPERTIES_LOAD(:WS_ID_FROM)
          into :TABLE_NAME, :FORM_NAME, :CONTROL_NAME, :TOP, :LEFT_, :HEIGHT, :WIDTH, :VISIBLE, :ENABLED, :TAB_ORDER,
               :TAG, :GRID_NAME, :GRID, :WS_FONTS_NAME, :WS_FONTS_VALUE, :PARAM_NAME, :PARAM_VALUE do
        execute procedure FRONT_INTERFACE_PROPERTIES_SAVE(:WS_ID_TO, :TABLE_NAME, :FORM_NAME, :CONTROL_NAME, :TOP,
            :LEFT_, :HEIGHT, :WIDTH, :VISIBLE, :ENABLED, :TAB_ORDER, :TAG, :GRID_NAME, :GRID, :WS_FONTS_NAME,
            :WS_FONTS_VALUE, :PARAM_NAME, :PARAM_VALUE);
end^

/* Gives the workstation the layout of a default schema. */
create procedure APPLY_DEF_INTERFACE_PROPERTIES (DEF_SCHEMA_ID bigint, WS_ID bigint)
as
declare variable TABLE_NAME varchar(64); declare variable FORM_NAME varchar(100);
declare variable CONTROL_NAME varchar(100); declare variable TOP integer; declare variable LEFT_ integer;
declare variable HEIGHT integer; declare variable WIDTH integer; declare variable VISIBLE integer;
declare variable ENABLED integer; declare variable TAB_ORDER integer; declare variable TAG bigint;
declare variable GRID_NAME varchar(100); declare variable GRID blob sub_type binary;
declare variable WS_FONTS_NAME varchar(31); declare variable WS_FONTS_VALUE blob sub_type binary;
declare variable PARAM_NAME varchar(63); declare variable PARAM_VALUE varchar(1000);
begin
    execute procedure SEC_WS_DEMAND_RIGHT(:WS_ID, 'U');
    for select TABLE_NAME, FORM_NAME, CONTROL_NAME, TOP, LEFT_, HEIGHT, WIDTH, VISIBLE, ENABLED, TAB_ORDER, TAG,
               GRID_NAME, GRID, WS_FONTS_NAME, WS_FONTS_VALUE, PARAM_NAME, PARAM_VALUE
          from INT_DEF_CONTROLS_SCHEMA_ROWS where SCHEMA_ID = :DEF_SCHEMA_ID order by ID
          into :TABLE_NAME, :FORM_NAME, :CONTROL_NAME, :TOP, :LEFT_, :HEIGHT, :WIDTH, :VISIBLE, :ENABLED, :TAB_ORDER,
               :TAG, :GRID_NAME, :GRID, :WS_FONTS_NAME, :WS_FONTS_VALUE, :PARAM_NAME, :PARAM_VALUE do
        execute procedure FRONT_INTERFACE_PROPERTIES_SAVE(:WS_ID, :TABLE_NAME, :FORM_NAME, :CONTROL_NAME, :TOP,
            :LEFT_, :HEIGHT, :WIDTH, :VISIBLE, :ENABLED, :TAB_ORDER, :TAG, :GRID_NAME, :GRID, :WS_FONTS_NAME,
            :WS_FONTS_VALUE, :PARAM_NAME, :PARAM_VALUE);
end^

set term ; ^
commit;

/* The window's stored SQL: groups in the tree (0 stands for all), workstations of the
   selected group in the grid. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frTree', 1,
'select 0 as ID, -1 as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER, 0 as IS_REMOTE, cast(null as integer) as REMOTE_OFFSET from RDB$DATABASE
 union all
 select G.ID, coalesce(G.PARENT_ID, 0), G.NAME, 0, G.IS_REMOTE, G.REMOTE_OFFSET from SEC_WORKSTATIONS_GRP G');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frTree', 2,
'execute procedure SEC_WORKSTATIONS_GRP_SAVE(:ID, :PARENT_ID, :NAME, :IS_REMOTE, :REMOTE_OFFSET)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frTree', 3,
'execute procedure SEC_WORKSTATIONS_GRP_SAVE(:ID, :PARENT_ID, :NAME, :IS_REMOTE, :REMOTE_OFFSET)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frTree', 4,
'execute procedure SEC_WORKSTATIONS_GRP_DELETE(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frTree', 5,
'select G.ID, coalesce(G.PARENT_ID, 0) as PARENT_ID, G.NAME, 0 as IS_FILTER, G.IS_REMOTE, G.REMOTE_OFFSET from SEC_WORKSTATIONS_GRP G where G.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frMaster', 1,
'select W.ID, W.GRP_ID, W.NAME, W.HARD_ID, W.HARD_ID as MACHINE, W.SUBDIVISION_ID, S.NAME as SUBDIVISION, W.ADDITIONAL_SUBDIV_ID, W.IS_REMOTE_DEVICE
   from SEC_WORKSTATIONS W left join DIC_SUBDIVISION S on S.ID = W.SUBDIVISION_ID
  where W.GRP_ID = :ID or :ID = 0 order by W.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frMaster', 2,
'execute procedure SEC_WORKSTATIONS_SAVE(:ID, :GRP_ID, :HARD_ID, :NAME, :SUBDIVISION_ID, :ADDITIONAL_SUBDIV_ID, :IS_REMOTE_DEVICE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frMaster', 3,
'execute procedure SEC_WORKSTATIONS_SAVE(:ID, :GRP_ID, :HARD_ID, :NAME, :SUBDIVISION_ID, :ADDITIONAL_SUBDIV_ID, :IS_REMOTE_DEVICE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frMaster', 4,
'execute procedure SEC_WORKSTATIONS_DELETE(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_WORKSTATIONS', 'frMaster', 5,
'select W.ID, W.GRP_ID, W.NAME, W.HARD_ID, W.HARD_ID as MACHINE, W.SUBDIVISION_ID, S.NAME as SUBDIVISION, W.ADDITIONAL_SUBDIV_ID, W.IS_REMOTE_DEVICE
   from SEC_WORKSTATIONS W left join DIC_SUBDIVISION S on S.ID = W.SUBDIVISION_ID where W.ID = :ID');
commit;
