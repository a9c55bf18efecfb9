/* Replication procedures: clean-up of delivered change-log rows at the central, and the
   change-log triggers of the tables listed in RPL_REPLICATION_TABLES. */
set term ^ ;

/* Gives this attachment its replication key, once: the service asks for it right after
   it connects, before it runs any statement of a peer, so a peer's statement that asks
   again on the same attachment is refused. */
create or alter procedure RPL_SESSION_OPEN
returns (SESSION_KEY varchar(36))
as
begin
    if (exists(select 1 from RPL_SESSION_KEY)) then
        exception RAISE$ERROR 'rplsessionkeygiven';
    SESSION_KEY = uuid_to_char(gen_uuid());
    insert into RPL_SESSION_KEY (SESSION_KEY) values (:SESSION_KEY);
end^

/* Refuses a bookkeeping call without the key of this attachment. */
create or alter procedure RPL_DEMAND_KEY (SESSION_KEY varchar(36))
as
begin
    if (SESSION_KEY is null or not exists(select 1 from RPL_SESSION_KEY K where K.SESSION_KEY = :SESSION_KEY)) then
        exception RAISE$ERROR 'rplnosessionkey';
end^

/* A change-log row goes once every remote database has received it. Without any remote
   database nothing is removed, so a database made remote later still finds its history.
   Runs of delivery marks then shrink to the rows that are left, or go with them. An
   exchange marks rows meanwhile (RPL_MARK_SENT grows a run in place): a run is trimmed
   or dropped only while it still ends where it was read, so a mark committed since is
   never cut off; a run that grew is trimmed by the next clean-up. */
create or alter procedure RPL_DEL_SENDED
as
declare variable F bigint;
declare variable L bigint;
declare variable O integer;
declare variable NF bigint;
declare variable NL bigint;
begin
    if (not exists(select 1 from SEC_WORKSTATIONS_GRP G
                   where G.IS_REMOTE = 1 and G.REMOTE_OFFSET is not null)) then
        exit;
    delete from RPL_TABLES T
    where not exists(select 1 from SEC_WORKSTATIONS_GRP G
                     where G.IS_REMOTE = 1 and G.REMOTE_OFFSET is not null
                       and not exists(select 1 from RPL_TABLES_SENDED_LOG L
                                      where L.DB_OFFSET = G.REMOTE_OFFSET
                                        and L.TABLE_ID_TO >= T.ID and L.TABLE_ID <= T.ID));
    for select S.TABLE_ID, S.TABLE_ID_TO, S.DB_OFFSET from RPL_TABLES_SENDED_LOG S into :F, :L, :O
    do begin
        select min(T.ID), max(T.ID) from RPL_TABLES T where T.ID between :F and :L into :NF, :NL;
        if (NF is null) then
            delete from RPL_TABLES_SENDED_LOG S where S.TABLE_ID = :F and S.DB_OFFSET = :O and S.TABLE_ID_TO = :L;
        else if (NF <> F or NL <> L) then
            update RPL_TABLES_SENDED_LOG S set S.TABLE_ID = :NF, S.TABLE_ID_TO = :NL
             where S.TABLE_ID = :F and S.DB_OFFSET = :O and S.TABLE_ID_TO = :L;
    end
end^

/* Records the received ids FIRST_ID to LAST_ID of a peer as one row. A row that starts
   at the same id (a script executed before and recorded again) keeps its longer run: a
   record never shrinks. */
create or alter procedure RPL_SET_LAST_IDS (FIRST_ID bigint, LAST_ID bigint, DB_OFFSET integer,
    SESSION_KEY varchar(36))
as
begin
    execute procedure RPL_DEMAND_KEY(:SESSION_KEY);
    if (FIRST_ID is null or LAST_ID is null or LAST_ID < FIRST_ID) then
        exit;
    update RPL_LAST_ID L set L.LAST_TABLE_ID_TO = maxvalue(coalesce(L.LAST_TABLE_ID_TO, L.LAST_TABLE_ID_RECEIVED), :LAST_ID)
     where L.LAST_TABLE_ID_RECEIVED = :FIRST_ID and L.DB_OFFSET = :DB_OFFSET;
    if (row_count = 0) then
        insert into RPL_LAST_ID (LAST_TABLE_ID_RECEIVED, LAST_TABLE_ID_TO, DB_OFFSET)
            values (:FIRST_ID, :LAST_ID, :DB_OFFSET);
end^

/* Marks the change-log rows FIRST_ID to LAST_ID as delivered to the database of
   DB_OFFSET. Only rows the change log holds are marked, so an id acknowledged before
   its row exists (or after it was removed) never hides a row. When the log holds every
   id of the run, the run becomes one row, joined with the runs it touches. */
create or alter procedure RPL_MARK_SENT (FIRST_ID bigint, LAST_ID bigint, DB_OFFSET integer,
    SESSION_KEY varchar(36))
as
declare variable N bigint;
declare variable F bigint;
declare variable L bigint;
begin
    execute procedure RPL_DEMAND_KEY(:SESSION_KEY);
    if (FIRST_ID is null or LAST_ID is null or LAST_ID < FIRST_ID) then
        exit;
    if (exists(select 1 from RPL_TABLES_SENDED_LOG S
               where S.DB_OFFSET = :DB_OFFSET and S.TABLE_ID_TO >= :LAST_ID and S.TABLE_ID <= :FIRST_ID)) then
        exit;
    select count(*) from RPL_TABLES T where T.ID between :FIRST_ID and :LAST_ID into :N;
    if (N < LAST_ID - FIRST_ID + 1) then
    begin
        insert into RPL_TABLES_SENDED_LOG (TABLE_ID, TABLE_ID_TO, DB_OFFSET)
            select T.ID, T.ID, :DB_OFFSET from RPL_TABLES T
             where T.ID between :FIRST_ID and :LAST_ID
               and not exists(select 1 from RPL_TABLES_SENDED_LOG S
                              where S.DB_OFFSET = :DB_OFFSET and S.TABLE_ID_TO >= T.ID and S.TABLE_ID <= T.ID);
        exit;
    end
    /* The usual case: the run follows the last one. */
    if (not exists(select 1 from RPL_TABLES_SENDED_LOG S
                   where S.DB_OFFSET = :DB_OFFSET and S.TABLE_ID_TO >= :FIRST_ID and S.TABLE_ID <= :LAST_ID + 1)) then
    begin
        update RPL_TABLES_SENDED_LOG S set S.TABLE_ID_TO = :LAST_ID
         where S.DB_OFFSET = :DB_OFFSET and S.TABLE_ID_TO = :FIRST_ID - 1;
        if (row_count = 0) then
            insert into RPL_TABLES_SENDED_LOG (TABLE_ID, TABLE_ID_TO, DB_OFFSET) values (:FIRST_ID, :LAST_ID, :DB_OFFSET);
        exit;
    end
    /* Runs that overlap or touch it are joined into one. */
    select min(S.TABLE_ID), max(S.TABLE_ID_TO) from RPL_TABLES_SENDED_LOG S
     where S.DB_OFFSET = :DB_OFFSET and S.TABLE_ID_TO >= :FIRST_ID - 1 and S.TABLE_ID <= :LAST_ID + 1
      into :F, :L;
    delete from RPL_TABLES_SENDED_LOG S
     where S.DB_OFFSET = :DB_OFFSET and S.TABLE_ID_TO >= :FIRST_ID - 1 and S.TABLE_ID <= :LAST_ID + 1;
    insert into RPL_TABLES_SENDED_LOG (TABLE_ID, TABLE_ID_TO, DB_OFFSET)
        values (minvalue(:FIRST_ID, coalesce(:F, :FIRST_ID)), maxvalue(:LAST_ID, coalesce(:L, :LAST_ID)), :DB_OFFSET);
end^

/* Forgets the received ids of a peer whose runs lie wholly within FIRST_ID to LAST_ID
   (each null: every run of the peer): they are acknowledged. A run that reaches out of
   them holds an id not acknowledged yet (recorded again with a later one) and stays. */
create or alter procedure RPL_CLEAR_LAST_IDS (DB_OFFSET integer, FIRST_ID bigint, LAST_ID bigint,
    SESSION_KEY varchar(36))
as
begin
    execute procedure RPL_DEMAND_KEY(:SESSION_KEY);
    delete from RPL_LAST_ID L where L.DB_OFFSET = :DB_OFFSET
        and (:FIRST_ID is null or L.LAST_TABLE_ID_RECEIVED >= :FIRST_ID)
        and (:LAST_ID is null or coalesce(L.LAST_TABLE_ID_TO, L.LAST_TABLE_ID_RECEIVED) <= :LAST_ID);
end^

/* Queues a statement received from a peer, which the central passes on to every remote
   database (an S row; the one it came from skips it). */
create or alter procedure RPL_QUEUE_SCRIPT (SCRIPT blob sub_type text, DB_OFFSET_FROM integer,
    SESSION_KEY varchar(36))
as
declare variable ID bigint;
begin
    execute procedure RPL_DEMAND_KEY(:SESSION_KEY);
    ID = gen_id(GEN_RPL_TABLES_ID, 1);
    insert into RPL_TABLES (ID, TABLE_NAME, OPERATION, DATE_TIME) values (:ID, '', 'S', current_timestamp);
    insert into RPL_RECEIVED_SCRIPTS (TABLE_ID, SCRIPT, DB_OFFSET_FROM) values (:ID, :SCRIPT, :DB_OFFSET_FROM);
end^

/* A remote database drops the change-log rows FIRST_ID to LAST_ID: the central has them. */
create or alter procedure RPL_DROP_SENT (FIRST_ID bigint, LAST_ID bigint, SESSION_KEY varchar(36))
as
begin
    execute procedure RPL_DEMAND_KEY(:SESSION_KEY);
    delete from RPL_TABLES where ID between :FIRST_ID and :LAST_ID;
end^

/* The last result of an exchange with a peer: the local one, the peer's, or both. */
create or alter procedure RPL_SAVE_RESULT (DB_OFFSET integer, SET_LOCAL smallint, ERROR_LOCAL blob sub_type text,
    SET_REMOTE smallint, ERROR_REMOTE blob sub_type text, SESSION_KEY varchar(36))
as
begin
    execute procedure RPL_DEMAND_KEY(:SESSION_KEY);
    if (SET_LOCAL = 1 and SET_REMOTE = 1) then
        update or insert into RPL_LAST_ERROR (DB_OFFSET, DATE_TIME, ERROR_LOCAL, ERROR_REMOTE)
            values (:DB_OFFSET, current_timestamp, :ERROR_LOCAL, :ERROR_REMOTE) matching (DB_OFFSET);
    else if (SET_LOCAL = 1) then
        update or insert into RPL_LAST_ERROR (DB_OFFSET, DATE_TIME, ERROR_LOCAL)
            values (:DB_OFFSET, current_timestamp, :ERROR_LOCAL) matching (DB_OFFSET);
    else if (SET_REMOTE = 1) then
        update or insert into RPL_LAST_ERROR (DB_OFFSET, DATE_TIME, ERROR_REMOTE)
            values (:DB_OFFSET, current_timestamp, :ERROR_REMOTE) matching (DB_OFFSET);
end^

/* Logs one changed value of a change-log row (see RPL_FIELDS). */
create or alter procedure RPL_ADD_FIELD (LOG_TABLES_ID bigint, FIELD_NAME varchar(64), NEW_VALUE varchar(8000))
as
begin
    if (NEW_VALUE is null or char_length(NEW_VALUE) <= 1000) then
        insert into RPL_FIELDS (LOG_TABLES_ID, FIELD_NAME, NEW_VALUE) values (:LOG_TABLES_ID, :FIELD_NAME, :NEW_VALUE);
    else
        insert into RPL_FIELDS (LOG_TABLES_ID, FIELD_NAME, NEW_VALUE_LONG)
            values (:LOG_TABLES_ID, :FIELD_NAME, :NEW_VALUE);
end^

/* One more value of an insert packed into RPL_TABLES.INSERT_VALUES (see there); null once
   the values no longer fit, and the insert's values then go to RPL_FIELDS. */
create or alter function RPL_PACK_VALUE (PACKED varchar(2000), V varchar(8000)) returns varchar(2000)
as
begin
    if (PACKED is null) then
        return null;
    if (V is null) then
        return PACKED || '-';
    /* The length takes at most five characters and its ":" one more. */
    if (char_length(PACKED) + char_length(V) > 1990) then
        return null;
    return PACKED || octet_length(V) || ':' || V;
end^

/* (Re)creates the change-log trigger of every listed table. Table and column names come
   from the catalogue only; a listed name that is not a plain user table is skipped.
   Changes made by the replication service itself (its transactions set the context
   variable RPL_APPLYING) are not logged again, so nothing travels back and forth.
   A row-sending table's insert logs only its columns that are not null, under the
   table's layout (RPL_INSERT_LAYOUTS, reused while the columns stay the same), and its
   value columns packed in its log row when they fit (RPL_TABLES.INSERT_VALUES). */
create or alter procedure RPL_MAKE_TRIGGERS
as
declare variable TABLE_NAME varchar(63);
declare variable TRIGGER_NAME varchar(63);
declare variable SEND_TYPE smallint;
declare variable FLD varchar(63);
declare variable FTYPE smallint;
declare variable IS_KEY smallint;
declare variable LIT varchar(130);
declare variable NEWV varchar(200);
declare variable OLDV varchar(200);
declare variable CHG varchar(8000) character set NONE;
declare variable KEYS varchar(8000) character set NONE;
declare variable BODY varchar(16000) character set NONE;
declare variable SRC varchar(32000) character set NONE;
declare variable COND varchar(400) character set NONE;
declare variable VALS varchar(8000) character set NONE;
declare variable TIMS varchar(8000) character set NONE;
declare variable BLBS varchar(8000) character set NONE;
declare variable PACK varchar(8000) character set NONE;
declare variable LAYOUT_ID integer;
begin
    for select trim(R.TABLE_NAME), R.SEND_TYPE from RPL_REPLICATION_TABLES R
        where exists(select 1 from RDB$RELATIONS X
                     where X.RDB$RELATION_NAME = R.TABLE_NAME
                       and coalesce(X.RDB$SYSTEM_FLAG, 0) = 0 and X.RDB$VIEW_BLR is null)
        into :TABLE_NAME, :SEND_TYPE
    do begin
        /* From here on 1 means amounts and 0 rows: the copy flag plays no part in triggers. */
        SEND_TYPE = iif(bin_and(SEND_TYPE, 2) = 2, 1, 0);
        if (TABLE_NAME similar to '[A-Z][A-Z0-9_$]*') then
        begin
            TRIGGER_NAME = left('RPL$' || TABLE_NAME, 63);
            CHG = '';
            KEYS = '';
            BODY = '';
            VALS = '';
            TIMS = '';
            BLBS = '';
            PACK = '';
            for select trim(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE,
                       iif(exists(select 1 from RDB$RELATION_CONSTRAINTS C
                                  join RDB$INDEX_SEGMENTS S on S.RDB$INDEX_NAME = C.RDB$INDEX_NAME
                                  where C.RDB$RELATION_NAME = RF.RDB$RELATION_NAME
                                    and C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'
                                    and S.RDB$FIELD_NAME = RF.RDB$FIELD_NAME), 1, 0)
                from RDB$RELATION_FIELDS RF
                join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
                where RF.RDB$RELATION_NAME = :TABLE_NAME and F.RDB$COMPUTED_BLR is null
                order by RF.RDB$FIELD_POSITION
                into :FLD, :FTYPE, :IS_KEY
            do begin
                if (FLD similar to '[A-Z][A-Z0-9_$]*') then
                begin
                    LIT = '''' || FLD || '''';
                    NEWV = 'new."' || FLD || '"';
                    OLDV = 'old."' || FLD || '"';
                    CHG = CHG || ' or ' || NEWV || ' is distinct from ' || OLDV;
                    /* When a change of a column is logged: an insert's null is left to the layout. */
                    COND = iif(SEND_TYPE = 0,
                               '(inserting and ' || NEWV || ' is not null) or (updating and ' || NEWV
                                   || ' is distinct from ' || OLDV || ')',
                               'not deleting and (inserting or ' || NEWV || ' is distinct from ' || OLDV || ')');
                    if (IS_KEY = 1) then
                        KEYS = KEYS || '  insert into RPL_KEYS (LOG_TABLES_ID, KEY_FIELD, KEY_VALUE) values (:RID, '
                            || LIT || ', cast(iif(deleting, ' || OLDV || ', ' || iif(SEND_TYPE = 1, NEWV, OLDV)
                            || ') as varchar(1000)));
';
                    if (FTYPE in (12, 13, 35)) then
                    begin
                        BODY = BODY || '  if (' || COND || ') then insert into RPL_TIMES (LOG_TABLES_ID, FIELD_NAME, '
                            || decode(FTYPE, 12, 'VALUE_DATE', 13, 'VALUE_TIME', 'VALUE_TIMESTAMP')
                            || ') values (:RID, ' || LIT || ', ' || NEWV || ');
';
                        TIMS = TIMS || iif(TIMS = '', '', ',') || FLD;
                    end
                    else if (FTYPE = 261) then
                    begin
                        if (SEND_TYPE = 0) then
                        begin
                            BODY = BODY || '  if (' || COND
                                || ') then insert into RPL_BLOB_FIELDS (LOG_TABLES_ID, FIELD_NAME, NEW_BLOB_VALUE) values (:RID, '
                                || LIT || ', ' || NEWV || ');
';
                            BLBS = BLBS || iif(BLBS = '', '', ',') || FLD;
                        end
                    end
                    /* An amount travels as what it added. A new row's amount is logged even when
                       it is 0 or null: the receiver then creates it with 0 instead of null, so a later
                       addition on either side is not swallowed by a null. */
                    else if (SEND_TYPE = 1 and IS_KEY = 0 and FTYPE in (7, 8, 10, 16, 27)) then
                        BODY = BODY || '  if (inserting or coalesce(' || NEWV || ', 0) <> coalesce(' || OLDV || ', 0)) then '
                            || 'insert into RPL_FIELDS (LOG_TABLES_ID, FIELD_NAME, NEW_VALUE) values (:RID, '''
                            || FLD || '+'', cast(coalesce(' || NEWV || ', 0) - coalesce(' || OLDV || ', 0) as varchar(100)));
';
                    else if (SEND_TYPE = 0 or IS_KEY = 0) then
                    begin
                        /* A row's values go in its log row, or each in a row of its own. */
                        if (SEND_TYPE = 0) then
                        begin
                            PACK = PACK || '    PV = RPL_PACK_VALUE(PV, ' || NEWV || ');
';
                            COND = '(inserting and PV is null and ' || NEWV || ' is not null) or (updating and '
                                || NEWV || ' is distinct from ' || OLDV || ')';
                        end
                        BODY = BODY || '  if (' || COND || ') then execute procedure RPL_ADD_FIELD(:RID, ' || LIT || ', '
                            || NEWV || ');
';
                        VALS = VALS || iif(VALS = '', '', ',') || FLD;
                    end
                end
            end
            LAYOUT_ID = null;
            if (SEND_TYPE = 0) then
            begin
                select first 1 L.ID from RPL_INSERT_LAYOUTS L
                 where L.TABLE_NAME = :TABLE_NAME and L.VALUE_FIELDS = :VALS and L.TIME_FIELDS = :TIMS
                   and L.BLOB_FIELDS = :BLBS
                  into :LAYOUT_ID;
                if (LAYOUT_ID is null) then
                begin
                    LAYOUT_ID = gen_id(GEN_RPL_INSERT_LAYOUTS_ID, 1);
                    insert into RPL_INSERT_LAYOUTS (ID, TABLE_NAME, VALUE_FIELDS, TIME_FIELDS, BLOB_FIELDS)
                        values (:LAYOUT_ID, :TABLE_NAME, :VALS, :TIMS, :BLBS);
                end
            end
            SRC = 'create or alter trigger "' || TRIGGER_NAME || '" for "' || TABLE_NAME
                || '" active after insert or update or delete position 32000 as
declare variable RID bigint;
declare variable PV varchar(2000);
begin
  if (rdb$get_context(''USER_TRANSACTION'', ''RPL_APPLYING'') is not null) then exit;
  if (updating and not (1 = 0' || CHG || ')) then exit;
' || iif(SEND_TYPE = 1, '', '  if (inserting) then
  begin
    PV = '''';
' || PACK || '  end
') || '  RID = gen_id(GEN_RPL_TABLES_ID, 1);
  insert into RPL_TABLES (ID, TABLE_NAME, OPERATION, DATE_TIME, LAYOUT_ID, INSERT_VALUES) values (:RID, ''' || TABLE_NAME
                || ''', ' || iif(SEND_TYPE = 1, '''A''', 'iif(inserting, ''I'', iif(updating, ''U'', ''D''))')
                || ', current_timestamp, ' || iif(SEND_TYPE = 1, 'null', 'iif(inserting, ' || LAYOUT_ID || ', null)')
                || ', :PV);
' || iif(SEND_TYPE = 1, KEYS, '  if (not inserting) then begin
' || KEYS || '  end
') || BODY || 'end';
            execute statement SRC;
            execute statement 'grant insert on RPL_TABLES to trigger "' || TRIGGER_NAME || '"';
            execute statement 'grant insert on RPL_FIELDS to trigger "' || TRIGGER_NAME || '"';
            execute statement 'grant execute on procedure RPL_ADD_FIELD to trigger "' || TRIGGER_NAME || '"';
            execute statement 'grant execute on function RPL_PACK_VALUE to trigger "' || TRIGGER_NAME || '"';
            execute statement 'grant insert on RPL_KEYS to trigger "' || TRIGGER_NAME || '"';
            execute statement 'grant insert on RPL_TIMES to trigger "' || TRIGGER_NAME || '"';
            execute statement 'grant insert on RPL_BLOB_FIELDS to trigger "' || TRIGGER_NAME || '"';
            execute statement 'grant usage on sequence GEN_RPL_TABLES_ID to trigger "' || TRIGGER_NAME || '"';
            execute statement 'grant select, insert, update, delete on "' || TABLE_NAME || '" to role R_REPL';
        end
    end
end^

set term ; ^
commit;

grant insert on RPL_FIELDS to procedure RPL_ADD_FIELD;
grant execute on procedure RPL_DEL_SENDED to role R_REPL;
grant execute on procedure RPL_SET_LAST_IDS to role R_REPL;
grant execute on procedure RPL_MARK_SENT to role R_REPL;
grant execute on procedure RPL_SESSION_OPEN to role R_REPL;
grant execute on procedure RPL_CLEAR_LAST_IDS to role R_REPL;
grant execute on procedure RPL_QUEUE_SCRIPT to role R_REPL;
grant execute on procedure RPL_DROP_SENT to role R_REPL;
grant execute on procedure RPL_SAVE_RESULT to role R_REPL;

set term ^ ;
/* Before a replica of a remote group is generated from this database: everything logged
   so far is in the replica's copy, so it counts as delivered to that remote and nothing
   received from it waits for an acknowledgement. */
create or alter procedure RPL_SET_LAST_ID (ID bigint)
as
declare variable OFS integer;
begin
    select REMOTE_OFFSET from SEC_WORKSTATIONS_GRP where ID = :ID into :OFS;
    if (OFS is null) then
        exception RAISE$ERROR 'rplnoremoteoffset';
    insert into RPL_TABLES_SENDED_LOG (TABLE_ID, DB_OFFSET)
        select T.ID, :OFS from RPL_TABLES T
         where not exists(select 1 from RPL_TABLES_SENDED_LOG L
                          where L.DB_OFFSET = :OFS and L.TABLE_ID_TO >= T.ID and L.TABLE_ID <= T.ID);
    delete from RPL_LAST_ID where DB_OFFSET = :OFS;
end^
set term ; ^
commit;

/* Making triggers is the owner's work, not the working role's; only the change-log
   triggers add values to the log. */
insert into SYS_PRIVATE_OBJECTS values ('RPL_MAKE_TRIGGERS');
insert into SYS_PRIVATE_OBJECTS values ('RPL_ADD_FIELD');
insert into SYS_PRIVATE_OBJECTS values ('RPL_SESSION_KEY');
commit;
