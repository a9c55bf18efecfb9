/* Replication: the change log that triggers fill, the bookkeeping of the exchange
   between a central database and its remote databases, and the service settings. */

/* The columns an inserted row is logged with, as the change-log trigger of TABLE_NAME
   writes them (names joined by ","): its value, date and blob columns in that order.
   An insert logs only the columns that are not null, naming the layout it was logged
   under, and the sender puts the null ones back in their places, so the statement it
   builds names every column as before; a log row records far fewer detail rows. Rows
   are never changed: a regenerated trigger with other columns gets a new layout, and
   rows logged before it keep theirs. */
create table RPL_INSERT_LAYOUTS (
    ID integer not null constraint PK_RPL_INSERT_LAYOUTS primary key,
    TABLE_NAME varchar(63) not null,
    VALUE_FIELDS varchar(8000) character set NONE default '' not null,
    TIME_FIELDS varchar(8000) character set NONE default '' not null,
    BLOB_FIELDS varchar(8000) character set NONE default '' not null
);
create generator GEN_RPL_INSERT_LAYOUTS_ID;

/* One row per replicated change; the ID is the script id the peers acknowledge.
   LAYOUT_ID: the insert was logged without its null columns (RPL_INSERT_LAYOUTS); null
   for every other change, and for an insert logged with all its columns.
   INSERT_VALUES: an insert's value columns (VALUE_FIELDS of its layout, each in turn),
   packed here instead of one RPL_FIELDS row each when they fit (RPL_PACK_VALUE): "-" for
   a null, else the value's length in bytes of UTF-8, ":" and the value. Null when the
   values stand in RPL_FIELDS. The sender reads a change's values with its log row then,
   instead of a detail row per column; date and blob columns keep their own tables. */
create table RPL_TABLES (
    ID bigint not null constraint PK_RPL_TABLES primary key,
    TABLE_NAME varchar(63) default '' not null,
    OPERATION char(1) not null,
    DATE_TIME timestamp default current_timestamp not null,
    LAYOUT_ID integer,
    INSERT_VALUES varchar(2000),
    constraint CHK_RPL_TABLES_OPERATION check (OPERATION in ('I', 'U', 'D', 'A', 'Q', 'S'))
);
create generator GEN_RPL_TABLES_ID;

/* A FIELD_NAME ending in "+" carries an amount the receiver adds to its own value. A
   value longer than 1000 characters stands in NEW_VALUE_LONG, NEW_VALUE then null
   (RPL_ADD_FIELD): the engine handles a record at its declared size, and a row here is
   written with every logged change and read for every peer, so the usual short value
   keeps it small. */
create table RPL_FIELDS (
    LOG_TABLES_ID bigint not null
        constraint FK_RPL_FIELDS_TABLES references RPL_TABLES (ID) on delete cascade,
    FIELD_NAME varchar(64) not null,
    NEW_VALUE varchar(1000),
    NEW_VALUE_LONG blob sub_type text
);
create index IDX_RPL_FIELDS_LOG on RPL_FIELDS (LOG_TABLES_ID);

create table RPL_KEYS (
    LOG_TABLES_ID bigint not null
        constraint FK_RPL_KEYS_TABLES references RPL_TABLES (ID) on delete cascade,
    KEY_FIELD varchar(63) not null,
    KEY_VALUE varchar(1000)
);
create index IDX_RPL_KEYS_LOG on RPL_KEYS (LOG_TABLES_ID);

create table RPL_TIMES (
    LOG_TABLES_ID bigint not null
        constraint FK_RPL_TIMES_TABLES references RPL_TABLES (ID) on delete cascade,
    FIELD_NAME varchar(63) not null,
    VALUE_TIME time,
    VALUE_DATE date,
    VALUE_TIMESTAMP timestamp
);
create index IDX_RPL_TIMES_LOG on RPL_TIMES (LOG_TABLES_ID);

create table RPL_BLOB_FIELDS (
    LOG_TABLES_ID bigint not null
        constraint FK_RPL_BLOB_FIELDS_TABLES references RPL_TABLES (ID) on delete cascade,
    FIELD_NAME varchar(63) not null,
    NEW_BLOB_VALUE blob sub_type binary
);
create index IDX_RPL_BLOB_FIELDS_LOG on RPL_BLOB_FIELDS (LOG_TABLES_ID);

/* Statements received from a remote database that the central passes on as they are. */
create table RPL_RECEIVED_SCRIPTS (
    TABLE_ID bigint not null
        constraint FK_RPL_RECEIVED_SCRIPTS_TABLES references RPL_TABLES (ID) on delete cascade,
    SCRIPT blob sub_type text not null,
    DB_OFFSET_FROM integer not null
);
create index IDX_RPL_RECEIVED_SCRIPTS_TABLE on RPL_RECEIVED_SCRIPTS (TABLE_ID);

/* Which change-log rows the central has delivered to which remote database. A row
   stands for the run of ids from TABLE_ID to TABLE_ID_TO, so that a batch is marked by
   one row (RPL_MARK_SENT); a row written by id alone gets TABLE_ID_TO = TABLE_ID from
   its trigger. No foreign key: every acknowledgement writes here; RPL_DEL_SENDED
   trims the runs to the change-log rows that are left. */
create table RPL_TABLES_SENDED_LOG (
    TABLE_ID bigint not null,
    DB_OFFSET integer not null,
    TABLE_ID_TO bigint,
    constraint PK_RPL_TABLES_SENDED_LOG primary key (TABLE_ID, DB_OFFSET)
);
create index IDX_RPL_SENDED_LOG_END on RPL_TABLES_SENDED_LOG (DB_OFFSET, TABLE_ID_TO);
set term ^ ;
create trigger RPL_TABLES_SENDED_LOG_BIU for RPL_TABLES_SENDED_LOG
active before insert or update position 0
as
begin
    if (new.TABLE_ID_TO is null or new.TABLE_ID_TO < new.TABLE_ID) then
        new.TABLE_ID_TO = new.TABLE_ID;
end^
set term ; ^

/* Scripts received from a peer and not yet acknowledged to it: a row stands for the ids
   from LAST_TABLE_ID_RECEIVED to LAST_TABLE_ID_TO (null: the id alone). A few rows per
   peer, written with every received batch in the batch's own commit, and each run
   starts at a new id: an index on them would add an index page to every such commit,
   which forced writes make a wait for the disk. So the table has none; RPL_SET_LAST_IDS
   writes a run once (update or insert matching its first id and the offset). */
create table RPL_LAST_ID (
    LAST_TABLE_ID_RECEIVED bigint not null,
    DB_OFFSET integer not null,
    LAST_TABLE_ID_TO bigint
);

/* The last result of an exchange per peer: here (local) and at the peer (remote). */
create table RPL_LAST_ERROR (
    DB_OFFSET integer not null constraint PK_RPL_LAST_ERROR primary key,
    DATE_TIME timestamp,
    ERROR_LOCAL blob sub_type text,
    ERROR_REMOTE blob sub_type text
);

/* The tables whose changes are logged. SEND_TYPE holds two flags: 1, the table's rows
   are copied into a newly generated replica (its data tables); 2, the changes of its
   numeric columns travel as amounts to be added instead of as rows. So 0 and 1 send rows
   as they are (insert, update, delete), 2 and 3 send amounts; 1 and 3 are copied. */
create table RPL_REPLICATION_TABLES (
    TABLE_NAME varchar(63) not null constraint PK_RPL_REPLICATION_TABLES primary key,
    SEND_TYPE smallint default 0 not null,
    constraint CHK_RPL_REPLICATION_SEND_TYPE check (SEND_TYPE in (0, 1, 2, 3))
);

/* Settings of the replication service. REPL_PASS is the replication account's password:
   the table is readable only by R_REPL_OPTIONS, the role of the service's ini account,
   which is held by no other account (it is one of the private objects the working role
   does not get). The exchange itself runs as REPL_USER with R_REPL, which cannot read
   it, so a statement a peer sends cannot reach the password.
   PEER_TIMEOUT: seconds the central waits for a peer's next byte, and for a frame to
   complete (null or 0: 300). MAX_CONNECTIONS: exchanges the central runs at once (null
   or 0: 64). FRAME_MEMORY_MB: memory for frames being received, across all connections
   (null or 0: 256). LISTEN_ADDRESS: the one local address the central listens on (a
   numeric IPv4 or IPv6 address, such as the tunnel's); null or empty: every address. */
create table RPL_SERVICE_OPTIONS (
    ID integer default 1 not null constraint PK_RPL_SERVICE_OPTIONS primary key,
    REPL_USER varchar(63),
    REPL_PASS varchar(63),
    REPL_ROLE varchar(63),
    SERVICE_HOST varchar(255),
    SERVICE_PORT integer,
    READ_TIMEOUT integer,
    TRY_SENDING_CNT integer,
    SENDING_RECORDS_CNT integer,
    LOG_LEVEL smallint,
    DEL_SENDED smallint,
    LOG_PATH varchar(1000),
    PEER_TIMEOUT integer,
    MAX_CONNECTIONS integer,
    FRAME_MEMORY_MB integer,
    LISTEN_ADDRESS varchar(64)
);

/* The addresses a remote group's database may connect from; the central serves the
   group's offset only to them. '*' admits any address (the wire format carries no
   authentication: run the link through an encrypted tunnel, see the README). */
create table RPL_REMOTE_ADDRESSES (
    GROUP_ID D_ID not null
        constraint FK_RPL_REMOTE_ADDRESSES_GRP references SEC_WORKSTATIONS_GRP (ID) on delete cascade,
    ADDRESS varchar(64) not null,
    constraint PK_RPL_REMOTE_ADDRESSES primary key (GROUP_ID, ADDRESS)
);
/* The key of this attachment's replication service (RPL_SESSION_OPEN): the bookkeeping
   procedures take it, so that only the service writes the bookkeeping, never a statement
   a peer sent, which runs on the same attachment and with the same role. The key is given
   once per attachment, before any peer's statement runs there, and no account but the
   stored code reads it; the rows go with the attachment. */
create global temporary table RPL_SESSION_KEY (
    SESSION_KEY varchar(36) not null constraint PK_RPL_SESSION_KEY primary key
) on commit preserve rows;
commit;

create role R_REPL_OPTIONS;
commit;

/* The replication role runs a peer's statements in the transaction that records them, so
   it only reads the change log and the bookkeeping: the service writes them through the
   procedures of 1810, each of which takes the key its attachment was given (see
   RPL_SESSION_KEY). A peer's statement, a block included, may change only the replicated
   tables (RPL_MAKE_TRIGGERS grants them). */
grant select on RPL_TABLES to role R_REPL;
grant select on RPL_FIELDS to role R_REPL;
grant select on RPL_KEYS to role R_REPL;
grant select on RPL_TIMES to role R_REPL;
grant select on RPL_BLOB_FIELDS to role R_REPL;
grant select on RPL_RECEIVED_SCRIPTS to role R_REPL;
grant select on RPL_TABLES_SENDED_LOG to role R_REPL;
grant select on RPL_LAST_ID to role R_REPL;
grant select on RPL_LAST_ERROR to role R_REPL;
grant select on RPL_REPLICATION_TABLES to role R_REPL;
grant select on RPL_INSERT_LAYOUTS to role R_REPL;
grant select on RPL_SERVICE_OPTIONS to role R_REPL_OPTIONS;
grant select on CFG_GLOBAL_OPTIONS to role R_REPL_OPTIONS;
grant select on SEC_WORKSTATIONS_GRP to role R_REPL_OPTIONS;
grant select on RPL_REMOTE_ADDRESSES to role R_REPL_OPTIONS;
commit;
