/* The menu modes window: mode rows and the visibility of each main-menu command in a
   mode, written by administrators through these gates. */
set term ^ ;
create procedure SEC_MENU_MODES_SAVE (ID bigint, NAME varchar(250), ICON blob sub_type binary)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_MENU_MODES_SAVE');
    update or insert into SEC_MENU_MODES (ID, NAME, ICON) values (:ID, :NAME, :ICON) matching (ID);
end^

create procedure SEC_MENU_MODES_DELETE (ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_MENU_MODES_DELETE');
    delete from SEC_MENU_MODES where ID = :ID;
end^

/* Whether the command is visible in the mode: 0 without a row. */
create procedure Z$SEC_MENU_PRIVILEGES_S (MM_ID bigint, ACTION_NAME varchar(100))
returns (IS_VISIBLE smallint)
as
begin
    IS_VISIBLE = 0;
    select first 1 IS_VISIBLE from SEC_MENU_ITEMS where MENU_MODE_ID = :MM_ID and upper(ACTION_NAME) = upper(:ACTION_NAME)
      into :IS_VISIBLE;
    suspend;
end^

/* Shows (1) or hides (0) the command in the mode. KEEP_ROW 1 keeps a hidden command's row
   (with IS_VISIBLE 0); 0 removes it. */
create procedure Z$SEC_MENU_PRIVILEGES_U (MM_ID bigint, ACTION_NAME varchar(100), IS_VISIBLE smallint, KEEP_ROW smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('Z$SEC_MENU_PRIVILEGES_U');
    if (coalesce(IS_VISIBLE, 0) = 0 and coalesce(KEEP_ROW, 1) = 0) then
        delete from SEC_MENU_ITEMS where MENU_MODE_ID = :MM_ID and upper(ACTION_NAME) = upper(:ACTION_NAME);
    else
        update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
            values (:MM_ID, :ACTION_NAME, iif(coalesce(:IS_VISIBLE, 0) = 0, 0, 1)) matching (MENU_MODE_ID, ACTION_NAME);
end^
set term ; ^
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_MENU_MODES', 'frTree', 1,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_MENU_MODES', 'frTree', 5,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_MENU_MODES', 'frMaster', 1,
'select M.ID, cast(0 as bigint) as GRP_ID, M.NAME, M.ICON from SEC_MENU_MODES M order by M.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_MENU_MODES', 'frMaster', 2,
'execute procedure SEC_MENU_MODES_SAVE(:ID, :NAME, :ICON)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_MENU_MODES', 'frMaster', 3,
'execute procedure SEC_MENU_MODES_SAVE(:ID, :NAME, :ICON)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_MENU_MODES', 'frMaster', 4,
'execute procedure SEC_MENU_MODES_DELETE(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_MENU_MODES', 'frMaster', 5,
'select M.ID, cast(0 as bigint) as GRP_ID, M.NAME, M.ICON from SEC_MENU_MODES M where M.ID = :ID');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSEC_MENU_MODES', 'fSEC_MENU_MODES', 'Режими меню');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSEC_MENU_MODES', 'fSEC_MENU_MODES', 'Menu modes');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSEC_MENU_MODES', 'chbVisible', 'Видимий');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSEC_MENU_MODES', 'chbVisible', '&Visible');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSEC_MENU_MODES', 'frMaster', 'NAME', 'Назва');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSEC_MENU_MODES', 'frMaster', 'NAME', 'Name');
commit;

insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acSEC_MENU_MODES', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acSEC_MENU_MODES');
commit;
