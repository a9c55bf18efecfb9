/* Switching a database to central: every id made so far is multiplied by 1000, so that
   from then on ids end in the database's offset (GEN_ID_EX) without meeting old ones.

   The columns renumbered are those of the domain D_ID. A column in a foreign key is
   left to its constraint, which must cascade on update (every foreign key to an id
   does); every other D_ID column is renumbered value by value, largest first, so that a
   new value never meets one not yet renumbered. 0 and negative values (no record, the
   root, an unregistered workstation) stay as they are. */
set term ^ ;

create procedure SYS_RENUMBER_IDS
as
declare variable T varchar(63);
declare variable C varchar(63);
declare variable V bigint;
begin
    /* Triggers that copy ids from one table to another leave the renumbering alone: every
       table's own ids are renumbered here. */
    rdb$set_context('USER_TRANSACTION', 'SYS_RENUMBERING', '1');
    for select trim(rf.RDB$RELATION_NAME), trim(rf.RDB$FIELD_NAME)
          from RDB$RELATION_FIELDS rf join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME
         where rf.RDB$FIELD_SOURCE = 'D_ID' and coalesce(r.RDB$SYSTEM_FLAG, 0) = 0
           and r.RDB$VIEW_BLR is null and coalesce(r.RDB$RELATION_TYPE, 0) = 0
           and not exists(select 1 from RDB$RELATION_CONSTRAINTS rc
                            join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME
                           where rc.RDB$RELATION_NAME = rf.RDB$RELATION_NAME
                             and rc.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'
                             and s.RDB$FIELD_NAME = rf.RDB$FIELD_NAME)
         order by 1, 2
          into :T, :C do
    begin
        for execute statement 'select distinct ' || SYS_QUOTE_NAME(C) || ' from ' || SYS_QUOTE_NAME(T)
                || ' where ' || SYS_QUOTE_NAME(C) || ' > 0 order by 1 desc'
            with caller privileges into :V do
            execute statement ('update ' || SYS_QUOTE_NAME(T) || ' set ' || SYS_QUOTE_NAME(C) || ' = ? where '
                               || SYS_QUOTE_NAME(C) || ' = ?') (:V * 1000, :V)
                with caller privileges;
    end
    rdb$set_context('USER_TRANSACTION', 'SYS_RENUMBERING', null);
end^

/* The replication settings are changed only by the replication role or the owner. The
   replication role never takes a replicated database back to single mode, as its ids
   already carry offsets; only the owner may, knowing what he does. */
create trigger CFG_GLOBAL_OPTIONS_BU for CFG_GLOBAL_OPTIONS
active before update position 0
as
begin
    if (new.IS_CENTRAL_DB is distinct from old.IS_CENTRAL_DB or new.DB_OFFSET is distinct from old.DB_OFFSET) then
    begin
        if (current_role <> 'R_REPL' and current_user <> 'SYSDBA' and current_role <> 'RDB$ADMIN') then
            exception RAISE$ERROR 'nograntsforcentralswitch';
        if (old.IS_CENTRAL_DB > 0 and new.IS_CENTRAL_DB = 0 and current_role = 'R_REPL') then
            exception RAISE$ERROR 'cantresetcentraldb';
    end
end^

create trigger CFG_GLOBAL_OPTIONS_AU for CFG_GLOBAL_OPTIONS
active after update position 0
as
begin
    if (old.IS_CENTRAL_DB = 0 and new.IS_CENTRAL_DB = 1) then
        execute procedure SYS_RENUMBER_IDS;
end^

set term ; ^
commit;
