/* Core tables: texts, stored SQL, users and rights, workstations, options, sessions,
   layouts and filters, files and version.

   Constraint names are message keys once "er" is put in front (PK_, UNQ_, CHK_ names);
   the texts script seeds those keys. */

/* Texts */
create table LNG_LANGUAGES (
    ID integer not null constraint PK_LNG_LANGUAGES primary key,
    NAME D_NAME not null,
    CODE varchar(10) not null constraint UNQ_LNG_LANGUAGES_CODE unique
);

create table LNG_MESSAGES (
    LNG_ID integer not null constraint FK_LNG_MESSAGES_LNG references LNG_LANGUAGES (ID),
    MSG_ID D_KEY not null,
    MSG_VALUE varchar(4000),
    constraint PK_LNG_MESSAGES primary key (LNG_ID, MSG_ID)
);

create table LNG_REP_MSG (
    LNG_ID integer not null constraint FK_LNG_REP_MSG_LNG references LNG_LANGUAGES (ID),
    MSG_ID D_KEY not null,
    MSG_VALUE varchar(4000),
    constraint PK_LNG_REP_MSG primary key (LNG_ID, MSG_ID)
);

/* Captions and buttons of the message dialogs, by key (SMsgDlgYes ...). */
create table LNG_DIALOGS (
    LNG_ID integer not null constraint FK_LNG_DIALOGS_LNG references LNG_LANGUAGES (ID),
    MSG_ID D_KEY not null,
    MSG_VALUE varchar(250),
    constraint PK_LNG_DIALOGS primary key (LNG_ID, MSG_ID)
);

create table LNG_INTERFACE (
    LNG_ID integer not null constraint FK_LNG_INTERFACE_LNG references LNG_LANGUAGES (ID),
    FORM_NAME D_KEY not null,
    CONTROL_NAME D_KEY not null,
    CAPTION varchar(1000),
    HINT varchar(1000),
    ITEMS D_TEXT,
    constraint PK_LNG_INTERFACE primary key (LNG_ID, FORM_NAME, CONTROL_NAME)
);

create table LNG_COLUMNS (
    LNG_ID integer not null constraint FK_LNG_COLUMNS_LNG references LNG_LANGUAGES (ID),
    FORM_NAME D_KEY not null,
    GRID_NAME D_KEY not null,
    COL_NAME D_KEY not null,
    COL_TITLE varchar(250),
    IS_VISIBLE smallint default 1,
    constraint PK_LNG_COLUMNS primary key (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME)
);

create table LNG_FAST_REPORT (
    LNG_ID integer not null constraint PK_LNG_FAST_REPORT primary key
        constraint FK_LNG_FAST_REPORT_LNG references LNG_LANGUAGES (ID),
    LNG D_BLOB
);

/* Stored SQL of the forms: SQL_TYPE 1 select, 2 insert, 3 update, 4 delete, 5 refresh. */
create table SYS_SQL (
    FORM_NAME D_KEY not null,
    QUERY_NAME D_KEY not null,
    SQL_TYPE smallint not null constraint CHK_SYS_SQL_TYPE check (SQL_TYPE between 1 and 5),
    SQL_TEXT D_TEXT,
    constraint PK_SYS_SQL primary key (FORM_NAME, QUERY_NAME, SQL_TYPE)
);

/* Users, groups and rights */
create table SEC_USERS (
    ID D_ID not null constraint PK_SEC_USERS primary key,
    LOGIN varchar(100) not null,
    FULL_NAME D_NAME,
    IS_ADMIN D_FLAG,
    IS_BLOCKED D_FLAG,
    /* 1: any registered workstation; 0: only those listed in SEC_USERS_WS. */
    ALL_WS D_FLAG default 1,
    LAST_MENU_MODE_ID D_ID,
    /* Logins are unique without regard to case; the triggers check that. */
    constraint UNQ_SEC_USERS_LOGIN unique (LOGIN)
);

/* Credentials apart from the users, so that the working account, which reads and edits
   SEC_USERS, never reads them: only the password procedures may. PASS_HASH is
   PBKDF2-HMAC-SHA256 of the MD5 digest the program sends; LEGACY_HASH the same of the
   legacy digest of an older installation, kept until the first login converts it. */
create table SEC_USER_CREDENTIALS (
    USER_ID D_ID not null constraint PK_SEC_USER_CREDENTIALS primary key
        constraint FK_SEC_USER_CREDENTIALS_USER references SEC_USERS (ID) on update cascade on delete cascade,
    PASS_SALT varchar(32) not null,
    PASS_ITERATIONS integer not null,
    PASS_HASH varchar(64),
    LEGACY_HASH varchar(64),
    CHANGED_AT timestamp default current_timestamp
);

create table SEC_GROUPS (
    ID D_ID not null constraint PK_SEC_GROUPS primary key,
    NAME D_NAME not null,
    IS_ADMIN D_FLAG
);

create table SEC_MEMBERSHIP (
    USER_ID D_ID not null constraint FK_SEC_MEMBERSHIP_USER references SEC_USERS (ID) on update cascade on delete cascade,
    GROUP_ID D_ID not null constraint FK_SEC_MEMBERSHIP_GROUP references SEC_GROUPS (ID) on update cascade on delete cascade,
    constraint PK_SEC_MEMBERSHIP primary key (USER_ID, GROUP_ID)
);

/* Front, hotel and shop rights: one integer column per right, greater than 0 grants.
   Further rights are added as columns by the subsystems that ask for them. */
create table SEC_FRONT_PRIVILEGES (
    ID D_ID not null constraint PK_SEC_FRONT_PRIVILEGES primary key,
    GROUP_ID D_ID not null constraint FK_SEC_FRONT_PRIVILEGES_GROUP references SEC_GROUPS (ID) on update cascade on delete cascade,
    IS_FRONT_OPERATOR integer default 0,
    IS_FRONT_ADMIN integer default 0,
    IS_BACK_ALLOW integer default 0,
    constraint UNQ_SEC_FRONT_PRIVILEGES_GROUP unique (GROUP_ID)
);

create table SEC_HOTEL_PRIVILEGES (
    GROUP_ID D_ID not null constraint PK_SEC_HOTEL_PRIVILEGES primary key
        constraint FK_SEC_HOTEL_PRIVILEGES_GROUP references SEC_GROUPS (ID) on update cascade on delete cascade,
    IS_HOTEL_ADMIN integer default 0
);

create table SEC_SHOP_PRIVILEGES (
    GROUP_ID D_ID not null constraint PK_SEC_SHOP_PRIVILEGES primary key
        constraint FK_SEC_SHOP_PRIVILEGES_GROUP references SEC_GROUPS (ID) on update cascade on delete cascade,
    IS_SHOP_CASHIER integer default 0,
    IS_SHOP_SENIOR_CASHIER integer default 0
);

/* Data rights of a group on a table, for one data group (DATA_GRP_ID) or for all of them
   (DATA_GRP_ID null). I insert, U update, D delete, UP post, DOWN unpost. */
create table SEC_DATA_PRIVILEGES (
    ID D_ID not null constraint PK_SEC_DATA_PRIVILEGES primary key,
    GROUP_ID D_ID not null constraint FK_SEC_DATA_PRIVILEGES_GROUP references SEC_GROUPS (ID) on update cascade on delete cascade,
    TABLE_NAME varchar(63) not null,
    DATA_GRP_ID D_ID,
    CAN_INSERT D_FLAG,
    CAN_UPDATE D_FLAG,
    CAN_DELETE D_FLAG,
    CAN_UP D_FLAG,
    CAN_DOWN D_FLAG
);
create index IDX_SEC_DATA_PRIVILEGES_TABLE on SEC_DATA_PRIVILEGES (TABLE_NAME);

/* Named yes/no rights of groups (CAN_CHANGE_CNT_WEIGHT ...). */
create table SEC_GENERAL_PRIVILEGES (
    GROUP_ID D_ID not null constraint FK_SEC_GENERAL_PRIVILEGES_GROUP references SEC_GROUPS (ID) on update cascade on delete cascade,
    NAME varchar(63) not null,
    OPTION_VALUE smallint default 0 not null,
    constraint PK_SEC_GENERAL_PRIVILEGES primary key (GROUP_ID, NAME)
);

/* Menu modes: the sets of main-menu items a group works with. */
create table SEC_MENU_MODES (
    ID D_ID not null constraint PK_SEC_MENU_MODES primary key,
    NAME D_NAME not null,
    ICON D_BLOB
);

create table SEC_MENU_MODES_GROUPS (
    MENU_MODE_ID D_ID not null constraint FK_SEC_MENU_MODES_GROUPS_MM references SEC_MENU_MODES (ID) on update cascade on delete cascade,
    GROUP_ID D_ID not null constraint FK_SEC_MENU_MODES_GROUPS_GROUP references SEC_GROUPS (ID) on update cascade on delete cascade,
    constraint PK_SEC_MENU_MODES_GROUPS primary key (MENU_MODE_ID, GROUP_ID)
);

/* Items shown in a menu mode: the action's name, or the item's name when it has none. */
create table SEC_MENU_ITEMS (
    MENU_MODE_ID D_ID not null constraint FK_SEC_MENU_ITEMS_MM references SEC_MENU_MODES (ID) on update cascade on delete cascade,
    ACTION_NAME varchar(100) not null,
    IS_VISIBLE smallint default 1 not null,
    constraint PK_SEC_MENU_ITEMS primary key (MENU_MODE_ID, ACTION_NAME)
);

create table REP_REPORTS (
    ID D_ID not null constraint PK_REP_REPORTS primary key,
    NAME D_NAME not null,
    FORM_NAME D_KEY,
    BODY D_BLOB
);

create table SEC_MENU_MODES_REPORTS (
    REPORT_ID D_ID not null constraint FK_SEC_MM_REPORTS_REPORT references REP_REPORTS (ID) on update cascade on delete cascade,
    MEMU_MODE_ID D_ID not null constraint FK_SEC_MM_REPORTS_MM references SEC_MENU_MODES (ID) on update cascade on delete cascade,
    constraint PK_SEC_MENU_MODES_REPORTS primary key (REPORT_ID, MEMU_MODE_ID)
);

/* Workstations */
create table SEC_WORKSTATIONS_GRP (
    ID D_ID not null constraint PK_SEC_WORKSTATIONS_GRP primary key,
    PARENT_ID D_ID,
    NAME D_NAME not null,
    IS_REMOTE D_FLAG,
    /* The offset of the remote database made for this group (1 to 999). */
    REMOTE_OFFSET integer,
    constraint CHK_SEC_WORKSTATIONS_GRP_OFFSET check (REMOTE_OFFSET is null or REMOTE_OFFSET between 1 and 999),
    constraint UNQ_SEC_WORKSTATIONS_GRP_OFFSET unique (REMOTE_OFFSET)
);

create table SEC_WORKSTATIONS (
    ID D_ID not null constraint PK_SEC_WORKSTATIONS primary key,
    GRP_ID D_ID constraint FK_SEC_WORKSTATIONS_GRP references SEC_WORKSTATIONS_GRP (ID) on update cascade,
    NAME D_NAME not null,
    HARD_ID varchar(100),
    WS_TYPE smallint default 0 not null,
    FRONT_FIND_BY smallint default 0,
    IS_ACTIVE smallint default 1 not null,
    constraint UNQ_SEC_WORKSTATIONS_HARD_ID unique (HARD_ID)
);

/* Workstations a user restricted to some (SEC_USERS.ALL_WS 0) may work on. */
create table SEC_USERS_WS (
    USER_ID D_ID not null constraint FK_SEC_USERS_WS_USER references SEC_USERS (ID) on update cascade on delete cascade,
    WS_ID D_ID not null constraint FK_SEC_USERS_WS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    constraint PK_SEC_USERS_WS primary key (USER_ID, WS_ID)
);

/* The workstations a group's members may log in on (set in the groups window). */
create table SEC_GROUPS_WS (
    GROUP_ID D_ID not null
        constraint FK_SEC_GROUPS_WS_GROUP references SEC_GROUPS (ID) on update cascade on delete cascade,
    WS_ID D_ID not null
        constraint FK_SEC_GROUPS_WS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    constraint PK_SEC_GROUPS_WS primary key (GROUP_ID, WS_ID)
);

create table SEC_WS_DEF_OPTIONS (
    NAME varchar(63) not null constraint PK_SEC_WS_DEF_OPTIONS primary key,
    DEF_VALUE varchar(1000),
    DESCRIPTION varchar(250)
);

create table SEC_WS_OPTIONS (
    WS_ID D_ID not null constraint FK_SEC_WS_OPTIONS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    PARAM_NAME varchar(63) not null,
    PARAM_VALUE varchar(1000),
    constraint PK_SEC_WS_OPTIONS primary key (WS_ID, PARAM_NAME)
);

create table SEC_WS_FONTS (
    WS_ID D_ID not null constraint PK_SEC_WS_FONTS primary key
        constraint FK_SEC_WS_FONTS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    FONT_BACK_INTERFACE D_BLOB,
    FONT_BACK_TOOLBAR D_BLOB,
    FONT_BACK_GRID D_BLOB,
    FONT_BACK_TREE D_BLOB
);

create table CFG_HARDWARE (
    ID D_ID not null constraint PK_CFG_HARDWARE primary key,
    WS_ID D_ID not null constraint FK_CFG_HARDWARE_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    INTERFACE smallint default 0,
    HARDWARE_TYPE smallint default 0,
    SCAN_TYPE_ID integer,
    COM_PORT_NUM integer,
    COM_PORT_SPEED integer,
    SCAN_CODE_LENGTH integer,
    SCAN_PREFIX varchar(20),
    SCAN_POSTFIX varchar(20)
);

/* What a computer reported of itself (printers), by machine identifier. */
create table SYS_HARDWARE_SNAPSHOT (
    HARD_ID varchar(100) not null,
    PRINTER varchar(250) not null,
    DATE_TIME timestamp default current_timestamp,
    constraint PK_SYS_HARDWARE_SNAPSHOT primary key (HARD_ID, PRINTER)
);

/* Global options: one row, ID 1. IS_CENTRAL_DB 0 single database, 1 central, 2 remote;
   DB_OFFSET the last three digits of every id made in this database. */
create table CFG_GLOBAL_OPTIONS (
    ID integer default 1 not null constraint PK_CFG_GLOBAL_OPTIONS primary key,
    REP_LANGUAGE integer default 1 constraint FK_CFG_GLOBAL_OPTIONS_LNG references LNG_LANGUAGES (ID),
    REP_LNG_ID computed by (REP_LANGUAGE),
    IS_CENTRAL_DB smallint default 0 not null,
    DB_OFFSET integer default 0 not null,
    CLOSE_DATE date,
    HIDE_IN_WS smallint default 0 not null,
    CURR_ID D_ID,
    DEF_CLIENT D_ID,
    HIDE_ZERO_AFTER_COMMA smallint default 0,
    CNT_ROUND_TO integer default 3,
    PRC_ROUND_TO integer default 2,
    UPLOYAL_WS_ID D_ID,
    USE_TRAVEL_LINE smallint default 0,
    TRAVEL_LINE_WS_ID D_ID,
    ZIDIDU_IS_ACTIVE smallint default 0,
    ZIDIDU_WS_ID D_ID,
    constraint CHK_CFG_GLOBAL_OPTIONS_ONE_ROW check (ID = 1),
    constraint CHK_CFG_GLOBAL_OPTIONS_CENTRAL check (IS_CENTRAL_DB in (0, 1, 2)),
    constraint CHK_CFG_GLOBAL_OPTIONS_OFFSET check (DB_OFFSET between 0 and 999)
);

create table CFG_USER_OPTIONS (
    USER_ID D_ID not null constraint PK_CFG_USER_OPTIONS primary key
        constraint FK_CFG_USER_OPTIONS_USER references SEC_USERS (ID) on update cascade on delete cascade,
    LNG_ID integer constraint FK_CFG_USER_OPTIONS_LNG references LNG_LANGUAGES (ID),
    SKIN_NAME varchar(100),
    SKIN_SATURATION integer default 0,
    SKIN_HUE integer default 0,
    SKIN_ACTIVE smallint default 0,
    SEARCH_ANY_ENTRY smallint default 0,
    FAST_FIND_TYPE smallint default 0,
    SAVE_GRID_SORTING smallint default 0,
    RESTORE_TREES smallint default 0
);

/* The scheduled-task service's settings (database backups). */
create table SDL_SERVICE_OPTIONS (
    ID integer default 1 not null constraint PK_SDL_SERVICE_OPTIONS primary key,
    SDL_USER varchar(63),
    SDL_PASS varchar(63),
    BU_PATH varchar(1000)
);

/* Employees (the catalogue itself grows in its own subsystem). */
create table DIC_EMPLOYEE (
    ID D_ID not null constraint PK_DIC_EMPLOYEE primary key,
    USER_ID D_ID constraint FK_DIC_EMPLOYEE_USER references SEC_USERS (ID) on update cascade on delete set null,
    CODE_NAME D_NAME not null,
    DATE_START date,
    DATE_STOP date
);

/* Sessions: one row per attachment (ID = current_connection) that has logged in or is
   logging in; DB_USER is the database account of the attachment. */
create table SYS_SESSIONS (
    ID bigint not null constraint PK_SYS_SESSIONS primary key,
    USER_ID D_ID default 0 not null,
    WS_ID D_ID default 0 not null,
    DB_USER varchar(63) default current_user not null,
    LOGIN_TIME timestamp default current_timestamp not null
);
create index IDX_SYS_SESSIONS_WS on SYS_SESSIONS (WS_ID);

/* Accounts the database hands out. Row 'WORK' is what AUTHORISE returns. Readable only
   by AUTHORISE (no grant to any user or role), written by the creation command. */
create table SEC_DB_ACCOUNTS (
    KIND varchar(10) not null constraint PK_SEC_DB_ACCOUNTS primary key,
    DB_USER varchar(63) not null,
    DB_PASSWORD varchar(63) not null,
    DB_ROLE varchar(63)
);

/* Workstation messages polled by the main window. */
create table JOR_MESSAGES (
    ID D_ID not null constraint PK_JOR_MESSAGES primary key,
    WS_ID D_ID,
    MESSAGE_VALUE varchar(4000),
    MESSAGE_VALUE_DT timestamp default current_timestamp,
    IS_READ D_FLAG
);

/* Document numbering per journal and workstation. */
create table SYS_NUMBERS (
    JOURNAL_NAME varchar(63) not null,
    WS_ID D_ID default 0 not null,
    LAST_NUMBER bigint default 0 not null,
    PREFIX varchar(20) default '' not null,
    constraint PK_SYS_NUMBERS primary key (JOURNAL_NAME, WS_ID)
);

/* Layouts and filters */
create table INT_GRIDS (
    WS_ID D_ID,
    USER_ID D_ID,
    FORM_NAME D_KEY not null,
    GRID_NAME D_KEY not null,
    GRID D_BLOB
);
create index IDX_INT_GRIDS_FORM on INT_GRIDS (FORM_NAME, GRID_NAME);

create table INT_FRONT_GRIDS (
    WS_ID D_ID not null,
    FORM_NAME D_KEY not null,
    GRID_NAME D_KEY not null,
    GRID D_BLOB,
    constraint PK_INT_FRONT_GRIDS primary key (WS_ID, FORM_NAME, GRID_NAME)
);

create table INT_CONTROLS (
    USER_ID D_ID,
    WS_ID D_ID,
    FORM_NAME D_KEY not null,
    CONTROL_NAME D_KEY not null,
    VISIBLE smallint default 1,
    ENABLED smallint default 1,
    TOP integer,
    "LEFT" integer,
    HEIGHT integer,
    WIDTH integer,
    TAB_ORDER integer,
    TAG bigint
);
create index IDX_INT_CONTROLS_FORM on INT_CONTROLS (FORM_NAME, CONTROL_NAME);

create table INT_FRONT_CONTROLS (
    WS_ID D_ID not null,
    FORM_NAME D_KEY not null,
    CONTROL_NAME D_KEY not null,
    VISIBLE smallint default 1,
    ENABLED smallint default 1,
    TOP integer,
    "LEFT" integer,
    HEIGHT integer,
    WIDTH integer,
    TAB_ORDER integer,
    TAG bigint,
    constraint PK_INT_FRONT_CONTROLS primary key (WS_ID, FORM_NAME, CONTROL_NAME)
);

/* Stored filters: GRP_ID -1 holds a journal's date range. */
create table INT_FILTER (
    USER_ID D_ID not null,
    GRP_ID D_ID not null,
    DIC_NAME D_KEY not null,
    PARAM_NAME D_KEY not null,
    PARAM_VALUE timestamp,
    PARAM_VALUE_STR varchar(1000),
    constraint PK_INT_FILTER primary key (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME)
);

create table REP_PARAM_HISTORY (
    USER_ID D_ID not null,
    KEY_ varchar(250) not null,
    VAL varchar(4000),
    constraint PK_REP_PARAM_HISTORY primary key (USER_ID, KEY_)
);

create table CFG_DEFAULT_NODES (
    USER_ID D_ID not null,
    DIC_ID varchar(63) not null,
    NODE_ID D_ID,
    constraint PK_CFG_DEFAULT_NODES primary key (USER_ID, DIC_ID)
);

/* Files handed out by the database (program update, help, services). */
create table SYS_FILES (
    UID varchar(50) not null constraint PK_SYS_FILES primary key,
    FILE_NAME varchar(250),
    BODY D_BLOB,
    CHANGED_AT timestamp default current_timestamp
);

create table SYS_DB_VERSION (
    ID integer default 1 not null constraint PK_SYS_DB_VERSION primary key,
    VERSION varchar(30) not null,
    CHANGED_AT timestamp default current_timestamp,
    constraint CHK_SYS_DB_VERSION_ONE_ROW check (ID = 1)
);
commit;
