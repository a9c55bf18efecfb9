/* The procedures through which the working role writes the protected tables
   (SYS_PROTECTED_TABLES, 0590): each checks the caller's right first. */
insert into SYS_PROTECTED_TABLES values ('SYS_SCOPE_OPTION_COLUMNS');

/* Columns of the session's own user and workstation rows that any user may set through
   SYS_SCOPE_OPTION_SET (his own preferences); every other column is for administrators. */
create table SYS_SCOPE_OPTION_COLUMNS (
    TABLE_NAME varchar(63) not null,
    COLUMN_NAME varchar(63) not null,
    constraint PK_SYS_SCOPE_OPTION_COLUMNS primary key (TABLE_NAME, COLUMN_NAME)
);
insert into SYS_SCOPE_OPTION_COLUMNS values ('SEC_WORKSTATIONS', 'FRONT_FIND_BY');
insert into SYS_SCOPE_OPTION_COLUMNS values ('SEC_USERS', 'LAST_MENU_MODE_ID');
commit;

/* The "see" right of a data right, stored beside the other five. */
alter table SEC_DATA_PRIVILEGES add CAN_SEE D_FLAG;
commit;

set term ^ ;

/* Refuses a caller who is neither an administrator's session nor the database owner. */
create procedure SYS_DEMAND_ADMIN (WHAT varchar(63))
as
declare variable A smallint;
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) <> 1) then
        exception RAISE$ERROR 'nograntsforprocedure[% ' || coalesce(WHAT, '') || '%]';
end^

/* Sets column C of the row K of table T (GROUP_ID for the rights tables, ID for the
   others) to VAL. Dynamic SQL would run with the caller's rights, which hold no write on
   these tables, so the body is static: SYS_MAKE_COLUMN_SETTER writes one branch for each
   column of the tables once every script has run. Callers check the column and the
   caller's right first. */
create procedure SYS_COLUMN_SET (T varchar(63), C varchar(63), K bigint, VAL varchar(8191))
as
begin
    exception RAISE$ERROR 'unknownoption[% ' || coalesce(T, '') || '.' || coalesce(C, '') || '%]';
end^

/* Writes SYS_COLUMN_SET for the rights, option and workstation tables as they now are. */
create procedure SYS_MAKE_COLUMN_SETTER
as
declare variable T varchar(63);
declare variable C varchar(63);
declare variable KEY_ varchar(63);
declare variable BODY blob sub_type text;
begin
    BODY = 'create or alter procedure SYS_COLUMN_SET (T varchar(63), C varchar(63), K bigint, VAL varchar(8191))
as
begin
';
    for select trim(f.RDB$RELATION_NAME), trim(f.RDB$FIELD_NAME) from RDB$RELATION_FIELDS f
          join RDB$FIELDS d on d.RDB$FIELD_NAME = f.RDB$FIELD_SOURCE
         where f.RDB$RELATION_NAME in ('SEC_FRONT_PRIVILEGES', 'SEC_HOTEL_PRIVILEGES', 'SEC_SHOP_PRIVILEGES',
                                       'CFG_GLOBAL_OPTIONS', 'SEC_USERS', 'SEC_WORKSTATIONS')
           and d.RDB$COMPUTED_BLR is null and f.RDB$FIELD_NAME not in ('ID', 'GROUP_ID')
         order by 1, 2
          into :T, :C do
    begin
        KEY_ = iif(T starting with 'SEC_' and T like '%\_PRIVILEGES' escape '\', 'GROUP_ID', 'ID');
        BODY = BODY || '    if (T = ''' || T || ''' and C = ''' || replace(C, '''', '''''') || ''') then
    begin
        update ' || T || ' set ' || SYS_QUOTE_NAME(C) || ' = :VAL where ' || KEY_ || ' = :K;
        exit;
    end
';
    end
    BODY = BODY || '    exception RAISE$ERROR ''unknownoption[% '' || coalesce(T, '''') || ''.'' || coalesce(C, '''') || ''%]'';
end';
    execute statement BODY;
end^

/* A user row of the users window: a new one (ID null or 0) or changes of one. */
create procedure SEC_USER_SET (ID bigint, LOGIN varchar(100), FULL_NAME varchar(250), IS_ADMIN smallint,
    IS_BLOCKED smallint, ALL_WS smallint)
returns (NEW_ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_USER_SET');
    NEW_ID = ID;
    if (coalesce(NEW_ID, 0) = 0) then
    begin
        NEW_ID = gen_id(GEN_SEC_USERS_ID, 1);
        insert into SEC_USERS (ID, LOGIN, FULL_NAME, IS_ADMIN, IS_BLOCKED, ALL_WS)
            values (:NEW_ID, :LOGIN, :FULL_NAME, coalesce(:IS_ADMIN, 0), coalesce(:IS_BLOCKED, 0), coalesce(:ALL_WS, 1));
    end
    else
        update SEC_USERS set LOGIN = :LOGIN, FULL_NAME = :FULL_NAME, IS_ADMIN = coalesce(:IS_ADMIN, 0),
            IS_BLOCKED = coalesce(:IS_BLOCKED, 0), ALL_WS = coalesce(:ALL_WS, 1)
         where ID = :NEW_ID;
    suspend;
end^

create procedure SEC_USER_DELETE (ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_USER_DELETE');
    delete from SEC_USERS where ID = :ID;
end^

/* A group row; a new group gets its rows of the front, hotel, shop and general rights,
   so that every later right is an update of an existing row. */
create procedure SEC_GROUP_SET (ID bigint, NAME varchar(250), IS_ADMIN smallint)
returns (NEW_ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_GROUP_SET');
    NEW_ID = ID;
    if (coalesce(NEW_ID, 0) = 0) then
    begin
        NEW_ID = gen_id(GEN_SEC_GROUPS_ID, 1);
        insert into SEC_GROUPS (ID, NAME, IS_ADMIN) values (:NEW_ID, :NAME, coalesce(:IS_ADMIN, 0));
        insert into SEC_FRONT_PRIVILEGES (ID, GROUP_ID) values (gen_id(GEN_SEC_FRONT_PRIVILEGES_ID, 1), :NEW_ID);
        insert into SEC_HOTEL_PRIVILEGES (GROUP_ID) values (:NEW_ID);
        insert into SEC_SHOP_PRIVILEGES (GROUP_ID) values (:NEW_ID);
    end
    else
        update SEC_GROUPS set NAME = :NAME, IS_ADMIN = coalesce(:IS_ADMIN, 0) where ID = :NEW_ID;
    suspend;
end^

create procedure SEC_GROUP_DELETE (ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_GROUP_DELETE');
    delete from SEC_GROUPS where ID = :ID;
end^

/* Membership of a user in a group: IS_MEMBER 1 adds it, 0 removes it. */
create procedure SEC_MEMBERSHIP_SET (USER_ID bigint, GROUP_ID bigint, IS_MEMBER smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_MEMBERSHIP_SET');
    if (IS_MEMBER = 1) then
        update or insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (:USER_ID, :GROUP_ID) matching (USER_ID, GROUP_ID);
    else
        delete from SEC_MEMBERSHIP where USER_ID = :USER_ID and GROUP_ID = :GROUP_ID;
end^

/* The same by the group's name: ACT 'i' adds, 'd' removes. */
create procedure SEC_MEMBERSHIP_U (ACT varchar(1), USER_ID bigint, GROUP_NAME varchar(250))
as
declare variable G bigint;
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_MEMBERSHIP_U');
    if (lower(ACT) not in ('i', 'd')) then
        exception RAISE$ERROR 'unknownprivilege[% ' || coalesce(ACT, 'null') || '%]';
    for select ID from SEC_GROUPS where NAME = :GROUP_NAME into :G do
        execute procedure SEC_MEMBERSHIP_SET(:USER_ID, :G, iif(lower(:ACT) = 'i', 1, 0));
end^

/* A flag right of a group: FAMILY FRONT, HOTEL or SHOP (a column of that family's table,
   checked against the catalogue) or GENERAL (a named row); VAL 0 or 1. */
create procedure SEC_PRIVILEGE_SET (FAMILY varchar(10), GROUP_ID bigint, KEY_ varchar(63), VAL smallint)
as
declare variable T varchar(63);
declare variable C varchar(63);
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_PRIVILEGE_SET');
    if (upper(FAMILY) = 'GENERAL') then
    begin
        update or insert into SEC_GENERAL_PRIVILEGES (GROUP_ID, NAME, OPTION_VALUE)
            values (:GROUP_ID, upper(trim(:KEY_)), coalesce(:VAL, 0)) matching (GROUP_ID, NAME);
        exit;
    end
    T = decode(upper(FAMILY), 'FRONT', 'SEC_FRONT_PRIVILEGES', 'HOTEL', 'SEC_HOTEL_PRIVILEGES',
               'SHOP', 'SEC_SHOP_PRIVILEGES');
    C = null;
    select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS
     where RDB$RELATION_NAME = :T and trim(RDB$FIELD_NAME) = upper(trim(:KEY_))
       and trim(RDB$FIELD_NAME) not in ('ID', 'GROUP_ID')
      into :C;
    if (T is null or C is null) then
        exception RAISE$ERROR 'unknownprivilege[% ' || coalesce(substring(KEY_ from 1 for 63), 'null') || '%]';
    if (not exists(select 1 from SEC_GROUPS where ID = :GROUP_ID)) then
        exit;
    if (T = 'SEC_FRONT_PRIVILEGES' and not exists(select 1 from SEC_FRONT_PRIVILEGES where GROUP_ID = :GROUP_ID)) then
        insert into SEC_FRONT_PRIVILEGES (ID, GROUP_ID) values (gen_id(GEN_SEC_FRONT_PRIVILEGES_ID, 1), :GROUP_ID);
    if (T = 'SEC_HOTEL_PRIVILEGES' and not exists(select 1 from SEC_HOTEL_PRIVILEGES where GROUP_ID = :GROUP_ID)) then
        insert into SEC_HOTEL_PRIVILEGES (GROUP_ID) values (:GROUP_ID);
    if (T = 'SEC_SHOP_PRIVILEGES' and not exists(select 1 from SEC_SHOP_PRIVILEGES where GROUP_ID = :GROUP_ID)) then
        insert into SEC_SHOP_PRIVILEGES (GROUP_ID) values (:GROUP_ID);
    execute procedure SYS_COLUMN_SET(:T, :C, :GROUP_ID, coalesce(:VAL, 0));
end^

create procedure FRONT_PRIVILEGES_SET (GROUP_ID bigint, KEY_ varchar(63), VAL smallint)
as
begin
    execute procedure SEC_PRIVILEGE_SET('FRONT', :GROUP_ID, :KEY_, :VAL);
end^

/* The six data rights of a group on a table's data group (0 or null: every data group). */
create procedure DATA_PRIVILEGES_SET (GROUP_ID bigint, TABLE_NAME varchar(63), DATA_GRP_ID bigint, S smallint,
    I smallint, U smallint, D smallint, UP smallint, DOWN smallint)
as
declare variable G bigint;
declare variable ROW_ID bigint;
begin
    execute procedure SYS_DEMAND_ADMIN('DATA_PRIVILEGES_SET');
    G = nullif(DATA_GRP_ID, 0);
    ROW_ID = null;
    select first 1 ID from SEC_DATA_PRIVILEGES
     where GROUP_ID = :GROUP_ID and TABLE_NAME = upper(trim(:TABLE_NAME)) and DATA_GRP_ID is not distinct from :G
      into :ROW_ID;
    if (ROW_ID is null) then
        insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, DATA_GRP_ID, CAN_SEE, CAN_INSERT, CAN_UPDATE,
                                         CAN_DELETE, CAN_UP, CAN_DOWN)
            values (gen_id(GEN_SEC_DATA_PRIVILEGES_ID, 1), :GROUP_ID, upper(trim(:TABLE_NAME)), :G, coalesce(:S, 0),
                    coalesce(:I, 0), coalesce(:U, 0), coalesce(:D, 0), coalesce(:UP, 0), coalesce(:DOWN, 0));
    else
        update SEC_DATA_PRIVILEGES set CAN_SEE = coalesce(:S, 0), CAN_INSERT = coalesce(:I, 0),
            CAN_UPDATE = coalesce(:U, 0), CAN_DELETE = coalesce(:D, 0), CAN_UP = coalesce(:UP, 0),
            CAN_DOWN = coalesce(:DOWN, 0)
         where ID = :ROW_ID;
end^

/* A workstation row: a new one (ID null or 0) or changes of one. */
create procedure SEC_WORKSTATION_SET (ID bigint, GRP_ID bigint, NAME varchar(250), HARD_ID varchar(100),
    WS_TYPE smallint, IS_ACTIVE smallint)
returns (NEW_ID bigint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_WORKSTATION_SET');
    NEW_ID = ID;
    if (coalesce(NEW_ID, 0) = 0) then
    begin
        NEW_ID = gen_id(GEN_SEC_WORKSTATIONS_ID, 1);
        insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE, IS_ACTIVE)
            values (:NEW_ID, :GRP_ID, :NAME, :HARD_ID, coalesce(:WS_TYPE, 0), coalesce(:IS_ACTIVE, 1));
    end
    else
        update SEC_WORKSTATIONS set GRP_ID = :GRP_ID, NAME = :NAME, HARD_ID = :HARD_ID,
            WS_TYPE = coalesce(:WS_TYPE, 0), IS_ACTIVE = coalesce(:IS_ACTIVE, 1)
         where ID = :NEW_ID;
    suspend;
end^

/* Whether a user restricted to some workstations may work on this one. */
create procedure SEC_USERS_WS_SET (USER_ID bigint, WS_ID bigint, ALLOWED smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_USERS_WS_SET');
    if (ALLOWED = 1) then
        update or insert into SEC_USERS_WS (USER_ID, WS_ID) values (:USER_ID, :WS_ID) matching (USER_ID, WS_ID);
    else
        delete from SEC_USERS_WS where USER_ID = :USER_ID and WS_ID = :WS_ID;
end^

/* One column of the global options row (SCOPE 0), of the session's user (1) or of the
   session's workstation (2). The column must be one of the table's own; the key and the
   replication switch (IS_CENTRAL_DB, DB_OFFSET, which go through their own procedures)
   are never set here. A user sets the columns of SYS_SCOPE_OPTION_COLUMNS of his own
   rows; everything else is for administrators. */
create procedure SYS_SCOPE_OPTION_SET (SCOPE smallint, COLUMN_NAME varchar(63), VAL varchar(8191))
as
declare variable T varchar(63);
declare variable C varchar(63);
declare variable A smallint;
declare variable U bigint;
declare variable W bigint;
declare variable K bigint;
begin
    T = decode(SCOPE, 0, 'CFG_GLOBAL_OPTIONS', 1, 'SEC_USERS', 2, 'SEC_WORKSTATIONS');
    C = null;
    select trim(f.RDB$FIELD_NAME) from RDB$RELATION_FIELDS f join RDB$FIELDS d on d.RDB$FIELD_NAME = f.RDB$FIELD_SOURCE
     where f.RDB$RELATION_NAME = :T and trim(f.RDB$FIELD_NAME) = upper(trim(:COLUMN_NAME))
       and d.RDB$COMPUTED_BLR is null
      into :C;
    if (T is null or C is null or C in ('ID', 'IS_CENTRAL_DB', 'DB_OFFSET')) then
        exception RAISE$ERROR 'unknownoption[% ' || coalesce(substring(COLUMN_NAME from 1 for 63), 'null') || '%]';
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) = 0 and not exists(select 1 from SYS_SCOPE_OPTION_COLUMNS o
                                           where o.TABLE_NAME = :T and o.COLUMN_NAME = :C)) then
        exception RAISE$ERROR 'nograntsforprocedure[% SYS_SCOPE_OPTION_SET%]';
    select USER_ID, WS_ID from SYS_SESSION_USER into :U, :W;
    /* Without a session row there is no user or workstation row to set: nothing is, as
       the statement of the scope would find none. */
    K = decode(SCOPE, 0, 1, 1, U, 2, W);
    execute procedure SYS_COLUMN_SET(:T, :C, :K, :VAL);
end^

/* The day up to which documents are closed (the administrators' closing of a period). */
create procedure GLOBAL_CLOSE_DATE_SET (CLOSE_DATE date)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_CLOSE_DATE_SET');
    update CFG_GLOBAL_OPTIONS set CLOSE_DATE = :CLOSE_DATE where ID = 1;
end^

/* The switch of a single database to central, made with the replication account: the
   only way any account but the owner changes IS_CENTRAL_DB (the triggers renumber the
   ids). A central stays as it is; a remote is never made central this way, so a script a
   peer sends cannot turn it. */
create procedure RPL_SWITCH_TO_CENTRAL
as
declare variable C smallint;
begin
    select IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS where ID = 1 into :C;
    if (C = 2) then
        exception RAISE$ERROR 'cantswitchremotetocentral';
    if (C = 0) then
        update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1 where ID = 1;
end^

set term ; ^
commit;

/* The switch is the replication service's, never the working role's. */
insert into SYS_PRIVATE_OBJECTS values ('RPL_SWITCH_TO_CENTRAL');
commit;
/* The column setter writes without any check of its own: only its callers, which check,
   may run it. */
insert into SYS_PRIVATE_OBJECTS values ('SYS_COLUMN_SET');
insert into SYS_PRIVATE_OBJECTS values ('SYS_MAKE_COLUMN_SETTER');
commit;

/* The scheduled-task service's own role: the rights of its task kinds (SYS_GRANT_ROUTINES
   gives it what the working role has), and the stamps of its schedule rows. */
create role R_MIRELLON;
commit;
