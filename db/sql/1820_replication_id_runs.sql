/* Replication bookkeeping by runs of consecutive ids: a batch of a thousand scripts is
   acknowledged by one row instead of a thousand, on both sides of an exchange.
   A row of RPL_LAST_ID or RPL_TABLES_SENDED_LOG now stands for the ids from its first
   id to its _TO column; a row written without the _TO column stands for its id alone. */

alter table RPL_LAST_ID add LAST_TABLE_ID_TO bigint;
alter table RPL_TABLES_SENDED_LOG add TABLE_ID_TO bigint;
commit;

/* Rows written by id alone (as the replica generation does) get their end filled, so
   that every covering test can use the index below. */
set term ^ ;
create or alter trigger RPL_TABLES_SENDED_LOG_BIU for RPL_TABLES_SENDED_LOG
active before insert or update position 0
as
begin
    if (new.TABLE_ID_TO is null or new.TABLE_ID_TO < new.TABLE_ID) then
        new.TABLE_ID_TO = new.TABLE_ID;
end^
set term ; ^
commit;

update RPL_TABLES_SENDED_LOG set TABLE_ID_TO = TABLE_ID where TABLE_ID_TO is null;
commit;
create index IDX_RPL_SENDED_LOG_END on RPL_TABLES_SENDED_LOG (DB_OFFSET, TABLE_ID_TO);
commit;

set term ^ ;

/* Records the received ids FIRST_ID to LAST_ID of a peer as one row. */
create or alter procedure RPL_SET_LAST_IDS (FIRST_ID bigint, LAST_ID bigint, DB_OFFSET integer)
as
begin
    if (FIRST_ID is null or LAST_ID is null or LAST_ID < FIRST_ID) then
        exit;
    update or insert into RPL_LAST_ID (LAST_TABLE_ID_RECEIVED, LAST_TABLE_ID_TO, DB_OFFSET)
        values (:FIRST_ID, :LAST_ID, :DB_OFFSET)
        matching (LAST_TABLE_ID_RECEIVED, DB_OFFSET);
end^

/* Marks the change-log rows FIRST_ID to LAST_ID as delivered to the database of
   DB_OFFSET. Only rows the change log holds are marked, so an id acknowledged before
   its row exists (or after it was removed) never hides a row. When the log holds every
   id of the run, the run becomes one row, joined with the runs it touches. */
create or alter procedure RPL_MARK_SENT (FIRST_ID bigint, LAST_ID bigint, DB_OFFSET integer)
as
declare variable N bigint;
declare variable F bigint;
declare variable L bigint;
begin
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

/* A change-log row goes once every remote database has received it. Without any remote
   database nothing is removed, so a database made remote later still finds its history.
   Runs of delivery marks then shrink to the rows that are left, or go with them. */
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
            delete from RPL_TABLES_SENDED_LOG S where S.TABLE_ID = :F and S.DB_OFFSET = :O;
        else if (NF <> F or NL <> L) then
            update RPL_TABLES_SENDED_LOG S set S.TABLE_ID = :NF, S.TABLE_ID_TO = :NL
             where S.TABLE_ID = :F and S.DB_OFFSET = :O;
    end
end^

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

grant execute on procedure RPL_MARK_SENT to role R_REPL;
commit;
