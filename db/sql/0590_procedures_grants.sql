/* Rights of the stored code and of the working role, given by the creation command once
   every script has run, so that the objects of every script are covered.

   Procedures, functions and triggers are the gates, and what an account may start is
   granted to the account. Each may use the tables, views, generators, exceptions and
   routines its own code names (as the engine records them in RDB$DEPENDENCIES), and no
   more. Dynamic SQL runs with the rights of the account unless a routine says "with
   caller privileges": GEN_ID_EX, which may use every generator, and the renumbering,
   which may read and change every table.

   The working role R_TARVIK may read and write every business table and run every
   routine except the objects of the login path and of replication listed in
   SYS_PRIVATE_OBJECTS; the security, rights, workstation, option, scheduler and
   replication tables (SYS_IS_PROTECTED_TABLE) it may only read: it writes them
   through the procedures that check the caller's right. The scheduled-task service's
   role R_MIRELLON gets the same (its SQL and report tasks work on the business tables),
   and stamps its schedule rows (0620); it never runs as the database owner. */
create table SYS_PRIVATE_OBJECTS (
    NAME varchar(63) not null constraint PK_SYS_PRIVATE_OBJECTS primary key
);
insert into SYS_PRIVATE_OBJECTS values ('SEC_DB_ACCOUNTS');
insert into SYS_PRIVATE_OBJECTS values ('SEC_USER_CREDENTIALS');
insert into SYS_PRIVATE_OBJECTS values ('SYS_STORE_PASSWORD');
insert into SYS_PRIVATE_OBJECTS values ('SYS_CHECK_PASSWORD');
insert into SYS_PRIVATE_OBJECTS values ('SYS_RENUMBER_IDS');
insert into SYS_PRIVATE_OBJECTS values ('SYS_GRANT_ROUTINES');
insert into SYS_PRIVATE_OBJECTS values ('RPL_SERVICE_OPTIONS');
/* Sessions are written by stored code only (the working role reads them: 0700). */
insert into SYS_PRIVATE_OBJECTS values ('SYS_SESSIONS');
insert into SYS_PRIVATE_OBJECTS values ('SYS_SESSION_TOKENS');
insert into SYS_PRIVATE_OBJECTS values ('SYS_ISSUE_SESSION_TOKEN');
insert into SYS_PRIVATE_OBJECTS values ('SEC_LOGIN_ATTEMPTS');
insert into SYS_PRIVATE_OBJECTS values ('SEC_LOGIN_POLICY');
insert into SYS_PRIVATE_OBJECTS values ('SYS_LOGIN_ATTEMPT_BEGIN');
insert into SYS_PRIVATE_OBJECTS values ('SYS_LOGIN_ATTEMPT_SUCCEEDED');
insert into SYS_PRIVATE_OBJECTS values ('SYS_CREDENTIAL_CHECK');
/* The version stamp: written by the creation and by the owner's replica script only. */
insert into SYS_PRIVATE_OBJECTS values ('DB_SET_VERSION2');
commit;

/* The tables that say who may do what: users, groups, membership, every rights table, the
   workstations, the option rows of the database, user and workstation, the stored SQL
   of the forms, the scheduler and its tasks, replication's bookkeeping. The working
   role reads them and writes them only through the procedures of 0620, which check the
   caller's right (SYS_GRANT_ROUTINES gives it select only). A table is protected when
   its name begins with SEC_, SDL_ or RPL_, or when it is listed here; the tables of
   SYS_PRIVATE_OBJECTS get no right at all. */
create table SYS_PROTECTED_TABLES (
    NAME varchar(63) not null constraint PK_SYS_PROTECTED_TABLES primary key
);
insert into SYS_PROTECTED_TABLES values ('SYS_PROTECTED_TABLES');
insert into SYS_PROTECTED_TABLES values ('SYS_PRIVATE_OBJECTS');
insert into SYS_PROTECTED_TABLES values ('SYS_SQL');
insert into SYS_PROTECTED_TABLES values ('SYS_FILES');
insert into SYS_PROTECTED_TABLES values ('SYS_DB_VERSION');
insert into SYS_PROTECTED_TABLES values ('CFG_GLOBAL_OPTIONS');
insert into SYS_PROTECTED_TABLES values ('CFG_USER_OPTIONS');
insert into SYS_PROTECTED_TABLES values ('JOR_SERVICE_SCHEDULER');

commit;

set term ^ ;
/* 1 when the working role may only read the table. */
create function SYS_IS_PROTECTED_TABLE (NAME varchar(63)) returns smallint
as
begin
    return iif(NAME starting with 'SEC_' or NAME starting with 'SDL_' or NAME starting with 'RPL_'
               or exists(select 1 from SYS_PROTECTED_TABLES p where p.NAME = :NAME), 1, 0);
end^

create procedure SYS_GRANT_ROUTINES
as
declare variable OBJ varchar(63);
declare variable KIND varchar(20);
declare variable OBJ_TYPE smallint;
declare variable T varchar(63);
declare variable T_TYPE smallint;
declare variable GRANTEE varchar(100);
begin
    for select trim(RDB$PROCEDURE_NAME), 'procedure', 5 from RDB$PROCEDURES where coalesce(RDB$SYSTEM_FLAG, 0) = 0
        union all
        select trim(RDB$FUNCTION_NAME), 'function', 15 from RDB$FUNCTIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0
        union all
        select trim(RDB$TRIGGER_NAME), 'trigger', 2 from RDB$TRIGGERS
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$RELATION_NAME is not null
          into :OBJ, :KIND, :OBJ_TYPE do
    begin
        GRANTEE = KIND || ' ' || SYS_QUOTE_NAME(OBJ);
        for select distinct trim(d.RDB$DEPENDED_ON_NAME), d.RDB$DEPENDED_ON_TYPE from RDB$DEPENDENCIES d
             where d.RDB$DEPENDENT_NAME = :OBJ and d.RDB$DEPENDENT_TYPE = :OBJ_TYPE
               and d.RDB$DEPENDED_ON_TYPE in (0, 1, 5, 7, 14, 15)
              into :T, :T_TYPE do
        begin
            if (T_TYPE in (0, 1)) then
            begin
                if (exists(select 1 from RDB$RELATIONS r where r.RDB$RELATION_NAME = :T
                             and coalesce(r.RDB$SYSTEM_FLAG, 0) = 0)) then
                    execute statement 'grant select, insert, update, delete on ' || SYS_QUOTE_NAME(T) || ' to ' || GRANTEE;
            end
            else if (T_TYPE = 5) then
                execute statement 'grant execute on procedure ' || SYS_QUOTE_NAME(T) || ' to ' || GRANTEE;
            else if (T_TYPE = 15) then
            begin
                if (exists(select 1 from RDB$FUNCTIONS f where f.RDB$FUNCTION_NAME = :T
                             and coalesce(f.RDB$SYSTEM_FLAG, 0) = 0)) then
                    execute statement 'grant execute on function ' || SYS_QUOTE_NAME(T) || ' to ' || GRANTEE;
            end
            else if (T_TYPE = 7) then
            begin
                if (exists(select 1 from RDB$EXCEPTIONS e where e.RDB$EXCEPTION_NAME = :T
                             and coalesce(e.RDB$SYSTEM_FLAG, 0) = 0)) then
                    execute statement 'grant usage on exception ' || SYS_QUOTE_NAME(T) || ' to ' || GRANTEE;
            end
            else if (exists(select 1 from RDB$GENERATORS g where g.RDB$GENERATOR_NAME = :T
                              and coalesce(g.RDB$SYSTEM_FLAG, 0) = 0)) then
                execute statement 'grant usage on sequence ' || SYS_QUOTE_NAME(T) || ' to ' || GRANTEE;
        end
    end
    /* The two routines of dynamic SQL with their own rights. */
    for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :T do
        execute statement 'grant usage on sequence ' || SYS_QUOTE_NAME(T) || ' to procedure GEN_ID_EX';
    for select trim(RDB$RELATION_NAME) from RDB$RELATIONS
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null and coalesce(RDB$RELATION_TYPE, 0) = 0 into :T do
        execute statement 'grant select, update on ' || SYS_QUOTE_NAME(T) || ' to procedure SYS_RENUMBER_IDS';

    for select trim(RDB$EXCEPTION_NAME) from RDB$EXCEPTIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :T do
    begin
        execute statement 'grant usage on exception ' || SYS_QUOTE_NAME(T) || ' to role R_TARVIK';
        execute statement 'grant usage on exception ' || SYS_QUOTE_NAME(T) || ' to role R_MIRELLON';
    end

    for select trim(RDB$RELATION_NAME) from RDB$RELATIONS r
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0
           and not exists(select 1 from SYS_PRIVATE_OBJECTS p where p.NAME = r.RDB$RELATION_NAME) into :T do
    begin
        if (SYS_IS_PROTECTED_TABLE(T) = 1) then
        begin
            /* The scheduled tasks' mail and FTP accounts are read by the service that sends
               them; the editor reads the rest through the procedures of 8966. The
               workstations are read without their machine ids (SEC_WORKSTATIONS_LIST). */
            if (T not in ('SDL_MAIL_REPORT', 'SDL_CLIENT_BIRTHDAY', 'SDL_BACKUP_DB', 'SEC_WORKSTATIONS')) then
                execute statement 'grant select on ' || SYS_QUOTE_NAME(T) || ' to role R_TARVIK';
            if (T <> 'SEC_WORKSTATIONS') then
                execute statement 'grant select on ' || SYS_QUOTE_NAME(T) || ' to role R_MIRELLON';
        end
        else
        begin
            execute statement 'grant select, insert, update, delete on ' || SYS_QUOTE_NAME(T) || ' to role R_TARVIK';
            execute statement 'grant select, insert, update, delete on ' || SYS_QUOTE_NAME(T) || ' to role R_MIRELLON';
        end
    end
    for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :T do
    begin
        execute statement 'grant usage on sequence ' || SYS_QUOTE_NAME(T) || ' to role R_TARVIK';
        execute statement 'grant usage on sequence ' || SYS_QUOTE_NAME(T) || ' to role R_MIRELLON';
    end
    /* Replication's own procedures (its bookkeeping) and functions (its triggers') are for
       its role and its triggers alone. */
    for select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES r
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and not r.RDB$PROCEDURE_NAME starting with 'RPL_'
           and not exists(select 1 from SYS_PRIVATE_OBJECTS p where p.NAME = r.RDB$PROCEDURE_NAME) into :T do
    begin
        execute statement 'grant execute on procedure ' || SYS_QUOTE_NAME(T) || ' to role R_TARVIK';
        execute statement 'grant execute on procedure ' || SYS_QUOTE_NAME(T) || ' to role R_MIRELLON';
    end
    for select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS r
         where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and not r.RDB$FUNCTION_NAME starting with 'RPL_'
           and not exists(select 1 from SYS_PRIVATE_OBJECTS p where p.NAME = r.RDB$FUNCTION_NAME) into :T do
    begin
        execute statement 'grant execute on function ' || SYS_QUOTE_NAME(T) || ' to role R_TARVIK';
        execute statement 'grant execute on function ' || SYS_QUOTE_NAME(T) || ' to role R_MIRELLON';
    end
end^
set term ; ^
commit;
