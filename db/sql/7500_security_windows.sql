/* The users and groups windows: the columns they edit, the flag rights of the four
   families as columns, and the gates through which the working role writes them. Every
   gate checks the caller's right first (SYS_DEMAND_ADMIN). */

/* Per-user flags of the users window; a new user starts with all of them set. */
alter table SEC_USERS add CAN_SEE_LAST_IN_PRICE_ID D_FLAG;
alter table SEC_USERS add SHOW_INACTIVE_GOODS_ID D_FLAG;
alter table SEC_USERS add CAN_EDIT_SALE_PRICE_ID D_FLAG;
/* The document restriction of a group: the database applies it, the window stores it. */
alter table SEC_GROUPS add IS_USE_DOC_RESTRICT_UD_ID D_FLAG;
alter table SEC_GROUPS add RESTRICT_DAYS_CNT_ID integer default 0;
commit;

/* The flag rights of the front, hotel and shop families are columns of their tables
   (1 grants); the ones no other subsystem has added yet are added here. */
set term ^ ;
create procedure TMP_ADD_FLAG_COLUMNS (T varchar(63), KEYS varchar(8000))
as
declare variable REST varchar(8000);
declare variable K varchar(63);
declare variable P integer;
begin
    REST = KEYS || ',';
    while (char_length(REST) > 0) do
    begin
        P = position(',' in REST);
        K = trim(substring(REST from 1 for P - 1));
        REST = substring(REST from P + 1);
        if (K <> '' and not exists(select 1 from RDB$RELATION_FIELDS
                                    where RDB$RELATION_NAME = :T and trim(RDB$FIELD_NAME) = :K)) then
            execute statement 'alter table ' || T || ' add ' || K || ' integer default 0';
    end
end^
set term ; ^
commit;

execute procedure TMP_ADD_FLAG_COLUMNS('SEC_FRONT_PRIVILEGES',
'IS_FRONT_ADMIN,IS_BACK_ALLOW,IS_PAYMENT,CAN_CASH,CAN_CARD,CAN_BANK,CAN_BONUS,CAN_CERTIFICATE,IS_FRONT_OPERATOR,' ||
'CAN_OPEN_SHIFTS,CAN_CLOSE_SHIFTS,CAN_ADD_CHEQUE,CAN_CHANGE_TABLE,CAN_CHANGE_COUNT,CAN_DEL_RECORD,CAN_DEL_CHEQUE,' ||
'CAN_PRINT_ORDER,CAN_PRINT_REFUSE,CAN_PRINT_CHEQUE,CAN_PRINT_PRECHEQUE,CAN_DIV_CHEQUE,CAN_TRANSFER_CHEQUE,' ||
'CAN_CHANGE_CLIENT,CAN_CHANGE_CLIENT_BY_CARD,CAN_CHANGE_CLIENT_BY_LIST,CAN_PRINT_WITHOUT_ORDER,' ||
'CAN_PRINT_WITH_ZERO_PRICE,CAN_PREPRINT_WITHOUT_ORDER,CAN_REFUSE_AFTER_PRINT,CAN_REFUSE_AFTER_PREPRINT,' ||
'CAN_PRINT_WITHOUT_PRECHECK,CAN_MODIFY_AFTER_PREPRINT,IS_FISCAL_OPERATOR,CAN_BARCODE_SEARCH,CAN_CASH_DOCS,' ||
'CAN_ORG_IN,CAN_ORG_OUT,CAN_EMPLOYEE_IN,CAN_EMPLOYEE_OUT,CAN_CLIENT_IN,CAN_CLIENT_OUT,CAN_SUBDIV_IN,CAN_SUBDIV_OUT,' ||
'ASK_CENTER_RESPONSIBLE,ASK_IO_ITEMS,CAN_CLIENT_SALDO_MINUS_DELIV,CAN_ORG_IN_CARD,CAN_ORG_OUT_CARD,' ||
'CAN_EMPLOYEE_IN_CARD,CAN_EMPLOYEE_OUT_CARD,CAN_CLIENT_IN_CARD,CAN_CLIENT_OUT_CARD,CAN_SUBDIV_IN_CARD,' ||
'CAN_SUBDIV_OUT_CARD,CAN_DESCRIBE_CHEQUE,CAN_MARK_TIMESHEET,CAN_TIMER_ON_OFF,CAN_DOWN_TIMER,CAN_MODIFY_WEIGHT_CNT,' ||
'CAN_CHANGE_PRICE_F,CAN_REPRINT,CAN_RETURN,NEW_SALE_FOR_CLIENT,CAN_CHANGE_PERSON_CNT,SALE_FROM_CLIENT_REST,' ||
'CAN_SHOW_CHECKS_FILTER,CAN_SHOW_CHECKS_FILTER_ALL,CAN_SHOW_CHECKS_FILTER_CLOSED,CAN_SHOW_CHECKS_FILTER_OPENED,' ||
'FRONT_USE_TEMP_UID,CAN_DEL_CASH_OPERATIONS,CAN_SHOW_EMPLOYEE,CAN_REPRINT_PREPRINT,MANDATORY_CONFIRMATION_CLIENT,' ||
'CAN_USE_OP_CL_MENU,CAN_MOVE_CHECK_TO_HOTEL,CAN_CHANGE_FP,CAN_CHANGE_START_STOP_LIST,CAN_EDIT_RESERV,' ||
'CAN_SKIP_CHECK_LIST,CAN_SHOW_CHECKS_FILTER_TABLE,CAN_SHOW_CHECKS_FILTER_EMPLOYEE,CAN_SHOW_CHECKS_FILTER_CLIENT,' ||
'CAN_HOLDS_CHECK,CAN_SEE_ALL_HOLDED_CHECKS,CAN_CHANGE_PRINT_CASH_FP,CAN_OFFICIANT_CREATE_CASH,' ||
'CAN_TRANSFER_CLIENT_SALDO,CAN_CREATE_CERTIFICATES,CAN_SET_NEW_CERT_NOMINAL');
execute procedure TMP_ADD_FLAG_COLUMNS('SEC_HOTEL_PRIVILEGES',
'CAN_CHANGE_PRICE,CAN_SET_STATE_0,CAN_SET_STATE_1,CAN_SET_STATE_2,CAN_SET_STATE_3,CAN_SET_STATE_4,CAN_SET_STATE_4_IN_1,' ||
'CAN_SET_LATE,CAN_SET_EARLY,CAN_SET_OMNITEC_OPTION,CAN_WATCH_OTHER_CHECK,CAN_SHOW_OUTSER_DEF,CAN_SHOW_FILTER_CONTROL,' ||
'CAN_SHOW_FILTER_CANCELED,CAN_OUSTER_EMPLOYEE,CAN_DIV_PAYMENT,CAN_HT_RETURN,CAN_SETTLE_WHEN_BUSY,' ||
'CAN_DO_UID_OPERATIONS,CAN_APPLY_DISCOUNT,CAN_CANCEL_DISCOUNT');
execute procedure TMP_ADD_FLAG_COLUMNS('SEC_SHOP_PRIVILEGES',
'CAN_DEL_POS_IN_CHECK,CAN_DEL_CHECK,CAN_EDIT_CNT_IN_CHECK,CAN_RETURN_CHECK,CAN_LANCH_MAJ_CAS,ASC_IF_NO_PRIVELEGES,' ||
'CAN_CHANGE_PAY_TYPE,CAN_HOLD_CHECK,SHOP_CAN_REPRINT,SHOP_CAN_PRINT_STICKER,CAN_CHANGE_RETURN_PAY_TYPE,' ||
'CAN_CREATE_SUPPLE_REQ');
commit;
drop procedure TMP_ADD_FLAG_COLUMNS;
commit;

set term ^ ;

/* The data rights with the "see" right (S) beside the five others: the windows that show
   rights-bound data ask for it before they open. */
create or alter procedure SYS_USER_PRIVILEGE (USER_ID bigint, TABLE_NAME varchar(63), DATA_GRP_ID bigint, ACT varchar(10))
returns (RESULT smallint)
as
declare variable A varchar(10);
begin
    RESULT = 0;
    A = upper(trim(ACT));
    if (A not in ('S', 'I', 'U', 'D', 'UP', 'DOWN')) then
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
               and decode(:A, 'S', p.CAN_SEE, 'I', p.CAN_INSERT, 'U', p.CAN_UPDATE, 'D', p.CAN_DELETE,
                              'UP', p.CAN_UP, 'DOWN', p.CAN_DOWN) = 1)) then
        RESULT = 1;
    suspend;
end^

/* A user row of the users window (update or insert by ID). USER_PASSWORD is the MD5
   digest of a new password, or Null to keep the stored one: only then is it stored,
   under a fresh salt, by the password store. */
create procedure SEC_USERS_SAVE (ID bigint, USER_LOGIN varchar(100), FULL_NAME varchar(250), IS_ENABLED smallint,
    CAN_SEE_LAST_IN_PRICE_ID smallint, SHOW_INACTIVE_GOODS_ID smallint, CAN_EDIT_SALE_PRICE_ID smallint,
    USER_PASSWORD varchar(100))
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_USERS_SAVE');
    if (coalesce(trim(USER_LOGIN), '') = '') then
        exception RAISE$ERROR 'emptylogin';
    update or insert into SEC_USERS (ID, LOGIN, FULL_NAME, IS_BLOCKED, CAN_SEE_LAST_IN_PRICE_ID, SHOW_INACTIVE_GOODS_ID,
                                     CAN_EDIT_SALE_PRICE_ID)
        values (:ID, trim(:USER_LOGIN), :FULL_NAME, iif(coalesce(:IS_ENABLED, 1) = 1, 0, 1),
                coalesce(:CAN_SEE_LAST_IN_PRICE_ID, 1), coalesce(:SHOW_INACTIVE_GOODS_ID, 1),
                coalesce(:CAN_EDIT_SALE_PRICE_ID, 1))
        matching (ID);
    if (USER_PASSWORD is not null) then
        execute procedure SYS_STORE_PASSWORD(:ID, :USER_PASSWORD);
end^

/* A group row of the groups window (update or insert by ID). A new group gets its rows
   of the front, hotel and shop rights, so that every later flag is an update of its row;
   the general rights are one row per right and need none. */
create procedure SEC_GROUPS_SAVE (ID bigint, NAME varchar(250), IS_USE_DOC_RESTRICT_UD_ID smallint,
    RESTRICT_DAYS_CNT_ID integer)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_GROUPS_SAVE');
    update or insert into SEC_GROUPS (ID, NAME, IS_USE_DOC_RESTRICT_UD_ID, RESTRICT_DAYS_CNT_ID)
        values (:ID, :NAME, coalesce(:IS_USE_DOC_RESTRICT_UD_ID, 0),
                iif(coalesce(:IS_USE_DOC_RESTRICT_UD_ID, 0) = 1, coalesce(:RESTRICT_DAYS_CNT_ID, 0), 0))
        matching (ID);
    if (not exists(select 1 from SEC_FRONT_PRIVILEGES where GROUP_ID = :ID)) then
        insert into SEC_FRONT_PRIVILEGES (ID, GROUP_ID) values (gen_id(GEN_SEC_FRONT_PRIVILEGES_ID, 1), :ID);
    if (not exists(select 1 from SEC_HOTEL_PRIVILEGES where GROUP_ID = :ID)) then
        insert into SEC_HOTEL_PRIVILEGES (GROUP_ID) values (:ID);
    if (not exists(select 1 from SEC_SHOP_PRIVILEGES where GROUP_ID = :ID)) then
        insert into SEC_SHOP_PRIVILEGES (GROUP_ID) values (:ID);
end^

/* The data groups of a table one level below IN_PARENT_ID (0: the top level): the rows of
   its folder table TABLE_NAME + "_GRP", when the table has one. The name is checked
   against the catalogue before it enters the statement. */
create procedure GET_GROUPS (TABLE_NAME varchar(63), IN_PARENT_ID bigint)
returns (ID bigint, NAME varchar(250), PARENT_ID bigint)
as
declare variable G varchar(70);
begin
    G = null;
    select trim(r.RDB$RELATION_NAME) from RDB$RELATIONS r
     where r.RDB$RELATION_NAME = upper(trim(:TABLE_NAME)) || '_GRP'
       and exists(select 1 from RDB$RELATION_FIELDS f where f.RDB$RELATION_NAME = r.RDB$RELATION_NAME
                   and trim(f.RDB$FIELD_NAME) = 'PARENT_ID')
       and exists(select 1 from RDB$RELATION_FIELDS f where f.RDB$RELATION_NAME = r.RDB$RELATION_NAME
                   and trim(f.RDB$FIELD_NAME) = 'NAME')
      into :G;
    if (G is null) then
        exit;
    for execute statement ('select ID, NAME, PARENT_ID from ' || SYS_QUOTE_NAME(G) ||
                           ' where coalesce(PARENT_ID, 0) = :P and ID <> 0 and ID <> coalesce(PARENT_ID, 0) order by NAME')
            (P := coalesce(:IN_PARENT_ID, 0))
        into :ID, :NAME, :PARENT_ID do
        suspend;
end^

/* The six data rights of a group on a table's data group (0: the whole table), as stored. */
create procedure DATA_PRIVILEGES_GET (IN_GROUP_ID bigint, DATA varchar(63), GRP_ID bigint)
returns (S smallint, I smallint, U smallint, D smallint, UP smallint, DOWN smallint)
as
begin
    S = 0; I = 0; U = 0; D = 0; UP = 0; DOWN = 0;
    select first 1 coalesce(CAN_SEE, 0), coalesce(CAN_INSERT, 0), coalesce(CAN_UPDATE, 0), coalesce(CAN_DELETE, 0),
           coalesce(CAN_UP, 0), coalesce(CAN_DOWN, 0)
      from SEC_DATA_PRIVILEGES
     where GROUP_ID = :IN_GROUP_ID and TABLE_NAME = upper(trim(:DATA))
       and DATA_GRP_ID is not distinct from nullif(:GRP_ID, 0)
      into :S, :I, :U, :D, :UP, :DOWN;
    suspend;
end^

create procedure DATA_PRIVILEGES_SET_CASCADE (GROUP_ID bigint, TABLE_NAME varchar(63), DATA_GRP_ID bigint, S smallint,
    I smallint, U smallint, D smallint, UP smallint, DOWN smallint)
as
begin
end^

/* The six values on the data group and on every data group below it. */
alter procedure DATA_PRIVILEGES_SET_CASCADE (GROUP_ID bigint, TABLE_NAME varchar(63), DATA_GRP_ID bigint, S smallint,
    I smallint, U smallint, D smallint, UP smallint, DOWN smallint)
as
declare variable C bigint;
begin
    execute procedure DATA_PRIVILEGES_SET(:GROUP_ID, :TABLE_NAME, :DATA_GRP_ID, :S, :I, :U, :D, :UP, :DOWN);
    for select ID from GET_GROUPS(:TABLE_NAME, coalesce(:DATA_GRP_ID, 0)) into :C do
        execute procedure DATA_PRIVILEGES_SET_CASCADE(:GROUP_ID, :TABLE_NAME, :C, :S, :I, :U, :D, :UP, :DOWN);
end^

/* Every menu mode with the group's id where the group may use it (Null where not). */
create procedure SEC_MM_PRIVILEGES_S (IN_GROUP_ID bigint)
returns (GROUP_ID bigint, NAME varchar(250))
as
begin
    for select iif(exists(select 1 from SEC_MENU_MODES_GROUPS g where g.MENU_MODE_ID = m.ID and g.GROUP_ID = :IN_GROUP_ID),
                   :IN_GROUP_ID, null), m.NAME
          from SEC_MENU_MODES m order by m.NAME
          into :GROUP_ID, :NAME do
        suspend;
end^

/* Grants ('i') or withdraws ('d') the menu modes of that name to the group. */
create procedure SEC_MM_PRIVILEGES_U (ACT varchar(1), GROUP_ID bigint, NAME varchar(250))
as
declare variable M bigint;
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_MM_PRIVILEGES_U');
    if (lower(ACT) not in ('i', 'd')) then
        exception RAISE$ERROR 'unknownprivilege[% ' || coalesce(ACT, 'null') || '%]';
    for select ID from SEC_MENU_MODES where NAME = :NAME into :M do
    begin
        if (lower(ACT) = 'i') then
            update or insert into SEC_MENU_MODES_GROUPS (MENU_MODE_ID, GROUP_ID) values (:M, :GROUP_ID)
                matching (MENU_MODE_ID, GROUP_ID);
        else
            delete from SEC_MENU_MODES_GROUPS where MENU_MODE_ID = :M and GROUP_ID = :GROUP_ID;
    end
end^

set term ; ^
commit;

/* The flag columns make one column setter too large for the engine (a statement holds at
   most 256 contexts): each table gets a setter of its own, and SYS_COLUMN_SET hands the
   call to the table's. Like SYS_COLUMN_SET they check nothing and are private. */
set term ^ ;
create procedure SYS_COLUMN_SET_FRONT (C varchar(63), K bigint, VAL varchar(8191)) as begin exception RAISE$ERROR 'unknownoption[% ' || coalesce(C, '') || '%]'; end^
create procedure SYS_COLUMN_SET_HOTEL (C varchar(63), K bigint, VAL varchar(8191)) as begin exception RAISE$ERROR 'unknownoption[% ' || coalesce(C, '') || '%]'; end^
create procedure SYS_COLUMN_SET_SHOP (C varchar(63), K bigint, VAL varchar(8191)) as begin exception RAISE$ERROR 'unknownoption[% ' || coalesce(C, '') || '%]'; end^
create procedure SYS_COLUMN_SET_GLOBAL (C varchar(63), K bigint, VAL varchar(8191)) as begin exception RAISE$ERROR 'unknownoption[% ' || coalesce(C, '') || '%]'; end^
create procedure SYS_COLUMN_SET_USERS (C varchar(63), K bigint, VAL varchar(8191)) as begin exception RAISE$ERROR 'unknownoption[% ' || coalesce(C, '') || '%]'; end^
create procedure SYS_COLUMN_SET_WS (C varchar(63), K bigint, VAL varchar(8191)) as begin exception RAISE$ERROR 'unknownoption[% ' || coalesce(C, '') || '%]'; end^

create or alter procedure SYS_COLUMN_SET (T varchar(63), C varchar(63), K bigint, VAL varchar(8191))
as
begin
    if (T = 'SEC_FRONT_PRIVILEGES') then
        execute procedure SYS_COLUMN_SET_FRONT(:C, :K, :VAL);
    else if (T = 'SEC_HOTEL_PRIVILEGES') then
        execute procedure SYS_COLUMN_SET_HOTEL(:C, :K, :VAL);
    else if (T = 'SEC_SHOP_PRIVILEGES') then
        execute procedure SYS_COLUMN_SET_SHOP(:C, :K, :VAL);
    else if (T = 'CFG_GLOBAL_OPTIONS') then
        execute procedure SYS_COLUMN_SET_GLOBAL(:C, :K, :VAL);
    else if (T = 'SEC_USERS') then
        execute procedure SYS_COLUMN_SET_USERS(:C, :K, :VAL);
    else if (T = 'SEC_WORKSTATIONS') then
        execute procedure SYS_COLUMN_SET_WS(:C, :K, :VAL);
    else
        exception RAISE$ERROR 'unknownoption[% ' || coalesce(T, '') || '.' || coalesce(C, '') || '%]';
end^

/* Writes the setter of each table for its columns as they now are. */
create or alter procedure SYS_MAKE_COLUMN_SETTER
as
declare variable T varchar(63);
declare variable C varchar(63);
declare variable LAST_T varchar(63);
declare variable KEY_ varchar(63);
declare variable BODY blob sub_type text;
declare variable TAIL varchar(500);
begin
    TAIL = '    exception RAISE$ERROR ''unknownoption[% '' || coalesce(C, '''') || ''%]'';
end';
    LAST_T = null;
    for select trim(f.RDB$RELATION_NAME), trim(f.RDB$FIELD_NAME) from RDB$RELATION_FIELDS f
          join RDB$FIELDS d on d.RDB$FIELD_NAME = f.RDB$FIELD_SOURCE
         where f.RDB$RELATION_NAME in ('SEC_FRONT_PRIVILEGES', 'SEC_HOTEL_PRIVILEGES', 'SEC_SHOP_PRIVILEGES',
                                       'CFG_GLOBAL_OPTIONS', 'SEC_USERS', 'SEC_WORKSTATIONS')
           and d.RDB$COMPUTED_BLR is null and f.RDB$FIELD_NAME not in ('ID', 'GROUP_ID')
         order by 1, 2
          into :T, :C do
    begin
        if (LAST_T is distinct from T) then
        begin
            if (LAST_T is not null) then
                execute statement BODY || TAIL;
            LAST_T = T;
            BODY = 'create or alter procedure SYS_COLUMN_SET_' ||
                   decode(T, 'SEC_FRONT_PRIVILEGES', 'FRONT', 'SEC_HOTEL_PRIVILEGES', 'HOTEL', 'SEC_SHOP_PRIVILEGES', 'SHOP',
                          'CFG_GLOBAL_OPTIONS', 'GLOBAL', 'SEC_USERS', 'USERS', 'SEC_WORKSTATIONS', 'WS') ||
                   ' (C varchar(63), K bigint, VAL varchar(8191))
as
begin
';
        end
        KEY_ = iif(T starting with 'SEC_' and T like '%\_PRIVILEGES' escape '\', 'GROUP_ID', 'ID');
        BODY = BODY || '    if (C = ''' || replace(C, '''', '''''') || ''') then
    begin
        update ' || T || ' set ' || SYS_QUOTE_NAME(C) || ' = :VAL where ' || KEY_ || ' = :K;
        exit;
    end
';
    end
    if (LAST_T is not null) then
        execute statement BODY || TAIL;
end^
set term ; ^
commit;

insert into SYS_PRIVATE_OBJECTS values ('SYS_COLUMN_SET_FRONT');
insert into SYS_PRIVATE_OBJECTS values ('SYS_COLUMN_SET_HOTEL');
insert into SYS_PRIVATE_OBJECTS values ('SYS_COLUMN_SET_SHOP');
insert into SYS_PRIVATE_OBJECTS values ('SYS_COLUMN_SET_GLOBAL');
insert into SYS_PRIVATE_OBJECTS values ('SYS_COLUMN_SET_USERS');
insert into SYS_PRIVATE_OBJECTS values ('SYS_COLUMN_SET_WS');
commit;
