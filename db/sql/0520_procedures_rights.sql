/* Rights: data rights on tables, general rights, menu modes. */
set term ^ ;

/* 1 when the user may do ACT (I insert, U update, D delete, UP post, DOWN unpost) on the
   table's rows of the data group: administrators always; others when one of their groups
   has a row for the table, for that data group or for all of them (DATA_GRP_ID null),
   granting it. Nothing granted means refused. */
create procedure SYS_USER_PRIVILEGE (USER_ID bigint, TABLE_NAME varchar(63), DATA_GRP_ID bigint, ACT varchar(10))
returns (RESULT smallint)
as
declare variable A varchar(10);
begin
    RESULT = 0;
    A = upper(trim(ACT));
    if (A not in ('I', 'U', 'D', 'UP', 'DOWN')) then
        exception RAISE$ERROR 'unknownprivilege[% ' || coalesce(ACT, 'null') || '%]';
    if (coalesce(USER_ID, 0) = 0) then
    begin
        suspend;
        exit;
    end
    select RESULT from IS_USER_ADMIN(:USER_ID) into :RESULT;
    if (RESULT = 0 and exists(
            select 1 from SEC_DATA_PRIVILEGES p join SEC_MEMBERSHIP m on m.GROUP_ID = p.GROUP_ID
             where m.USER_ID = :USER_ID and p.TABLE_NAME = upper(trim(:TABLE_NAME))
               and (p.DATA_GRP_ID is null or p.DATA_GRP_ID = :DATA_GRP_ID)
               and decode(:A, 'I', p.CAN_INSERT, 'U', p.CAN_UPDATE, 'D', p.CAN_DELETE,
                              'UP', p.CAN_UP, 'DOWN', p.CAN_DOWN) = 1)) then
        RESULT = 1;
    suspend;
end^

/* The right of the user of this attachment's session. */
create procedure GET_PRIVILEGE_FOR_USER (TABLE_NAME varchar(63), DATA_GRP_ID bigint, ACT varchar(10))
returns (RESULT smallint)
as
declare variable U bigint;
begin
    select USER_ID from SYS_SESSION_USER into :U;
    select RESULT from SYS_USER_PRIVILEGE(:U, :TABLE_NAME, :DATA_GRP_ID, :ACT) into :RESULT;
    suspend;
end^

/* Raises unless the user may insert into (delete from) the table's data group. The user
   checked is the session's; a USER_ID naming someone else is refused, so that a caller
   cannot borrow another user's rights. */
create procedure SYS_DEMAND_PRIVILEGE (USER_ID bigint, TABLE_NAME varchar(63), GRP_ID bigint, ACT varchar(10),
    REFUSAL varchar(100))
as
declare variable U bigint;
declare variable R smallint;
begin
    select USER_ID from SYS_SESSION_USER into :U;
    R = 0;
    if (coalesce(USER_ID, U) = U) then
        select RESULT from SYS_USER_PRIVILEGE(:U, :TABLE_NAME, :GRP_ID, :ACT) into :R;
    if (R = 0) then
        exception RAISE$ERROR REFUSAL || '[% ' || coalesce(substring(TABLE_NAME from 1 for 63), '') || '%]';
end^

create procedure CAN_INSERT (USER_ID bigint, TABLE_NAME varchar(63), GRP_ID bigint)
as
begin
    execute procedure SYS_DEMAND_PRIVILEGE(:USER_ID, :TABLE_NAME, :GRP_ID, 'I', 'cantinsertdata');
end^

create procedure CAN_DELETE (USER_ID bigint, TABLE_NAME varchar(63), GRP_ID bigint)
as
begin
    execute procedure SYS_DEMAND_PRIVILEGE(:USER_ID, :TABLE_NAME, :GRP_ID, 'D', 'nodeleteright');
end^

create procedure CAN_UPDATE (USER_ID bigint, TABLE_NAME varchar(63), GRP_ID bigint)
as
begin
    execute procedure SYS_DEMAND_PRIVILEGE(:USER_ID, :TABLE_NAME, :GRP_ID, 'U', 'cantupdatedata');
end^

/* A named yes/no right (1 yes, 0 no) of a user, by default the session's: administrators
   have every one; others when one of their groups grants it. WS_ID is not used yet: the
   rights do not differ by workstation. */
create procedure GENERAL_PRIVILEGES_GET (USER_ID bigint, WS_ID bigint, NAME varchar(63))
returns (OPTION_VALUE smallint)
as
declare variable U bigint;
begin
    U = USER_ID;
    if (U is null) then
        select USER_ID from SYS_SESSION_USER into :U;
    OPTION_VALUE = 0;
    if (coalesce(U, 0) > 0) then
    begin
        select RESULT from IS_USER_ADMIN(:U) into :OPTION_VALUE;
        if (OPTION_VALUE = 0 and exists(
                select 1 from SEC_GENERAL_PRIVILEGES p join SEC_MEMBERSHIP m on m.GROUP_ID = p.GROUP_ID
                 where m.USER_ID = :U and p.NAME = upper(trim(:NAME)) and p.OPTION_VALUE = 1)) then
            OPTION_VALUE = 1;
    end
    suspend;
end^

/* Menu modes of the user's groups (all of them for an administrator). */
create procedure SP_GET_AVAILABLE_MENU_MODES (USER_ID bigint)
returns (ID bigint, NAME varchar(250), ICON blob sub_type binary)
as
declare variable ADM smallint;
begin
    select RESULT from IS_USER_ADMIN(:USER_ID) into :ADM;
    for select mm.ID, mm.NAME, mm.ICON from SEC_MENU_MODES mm
         where :ADM = 1 or exists(select 1 from SEC_MENU_MODES_GROUPS mg join SEC_MEMBERSHIP m on m.GROUP_ID = mg.GROUP_ID
                                   where mg.MENU_MODE_ID = mm.ID and m.USER_ID = :USER_ID)
         order by mm.ID
          into :ID, :NAME, :ICON do
        suspend;
end^

/* One row (IS_VISIBLE 1) when the menu mode shows the item to the user; no row hides it.
   An administrator's mode 0 (no menu mode chosen) shows everything. */
create procedure SP_GET_MENU_ITEM (USER_ID bigint, MM_ID bigint, ACTION_NAME varchar(100))
returns (IS_VISIBLE smallint)
as
declare variable ADM smallint;
begin
    select RESULT from IS_USER_ADMIN(:USER_ID) into :ADM;
    if (ADM = 1 and coalesce(MM_ID, 0) = 0) then
    begin
        IS_VISIBLE = 1;
        suspend;
        exit;
    end
    for select i.IS_VISIBLE from SEC_MENU_ITEMS i
         where i.MENU_MODE_ID = :MM_ID and upper(i.ACTION_NAME) = upper(:ACTION_NAME) and i.IS_VISIBLE = 1
           and (:ADM = 1 or exists(select 1 from SEC_MENU_MODES_GROUPS mg join SEC_MEMBERSHIP m on m.GROUP_ID = mg.GROUP_ID
                                    where mg.MENU_MODE_ID = i.MENU_MODE_ID and m.USER_ID = :USER_ID))
          into :IS_VISIBLE do
        suspend;
end^

/* Reports offered in the menu of a menu mode that the user has. WS_ID is not used yet:
   reports do not differ by workstation. */
create procedure MM_REP_SELECT_FOR_MENU (USER_ID bigint, WS_ID bigint, MM_ID bigint)
returns (REP_ID bigint, REP_NAME varchar(250))
as
begin
    for select r.ID, r.NAME from SEC_MENU_MODES_REPORTS mr join REP_REPORTS r on r.ID = mr.REPORT_ID
         where mr.MEMU_MODE_ID = :MM_ID
           and exists(select 1 from SP_GET_AVAILABLE_MENU_MODES(:USER_ID) a where a.ID = :MM_ID)
         order by r.NAME
          into :REP_ID, :REP_NAME do
        suspend;
end^

set term ; ^
commit;
