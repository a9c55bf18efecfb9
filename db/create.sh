#!/usr/bin/env bash
# Creates a Tarvik database from the ordered scripts in db/sql.
#
#   db/create.sh [options] DATABASE
#     DATABASE          a file path (embedded) or host[/port]:path (server)
#     --no-demo         leave out the demo data scripts (*_demo_*.sql)
#     --replace         drop an existing file first (embedded only)
#     --test-objects    add the fixture objects of the tests (*_test_*.sql)
#     --no-accounts     make no database accounts (the database is then usable only
#                       by its owner)
#
# Settings come from the environment, never from the scripts:
#   ISC_USER / ISC_PASSWORD     the account that creates the database (server: SYSDBA)
#   TARVIK_LOGIN_USER           low-privilege account of "tarvik.ini" (default TARVIK_LOGIN),
#   TARVIK_LOGIN_PASSWORD         role R_TARVIK_LOGIN: runs only what comes before login
#   TARVIK_WORK_USER            working account that AUTHORISE hands out (default TARVIK_USER),
#   TARVIK_WORK_PASSWORD          role R_TARVIK
#   TARVIK_REPL_PASSWORD        password of the replication user U_REPL (role R_REPL)
#   TARVIK_REPL_OPTIONS_USER    account of saveno's settings file (default U_REPL_OPTIONS),
#   TARVIK_REPL_OPTIONS_PASSWORD  role R_REPL_OPTIONS: reads the replication settings
#   TARVIK_MIRELLON_USER        the scheduled-task service's account (default U_MIRELLON),
#   TARVIK_MIRELLON_PASSWORD      role R_MIRELLON; made only when the password is set
#   TARVIK_QUORIL_USER          account of quoril's settings file (default U_QUORIL), role
#   TARVIK_QUORIL_PASSWORD        R_QUORIL; the account is made only when its password is given
#   TARVIK_DEMO_PASSWORD        password of the demo users admin, waiter, cashier, reception,
#                               hotel and operator
#   TARVIK_DEMO_HARD_ID         machine identifier of the demo workstation (optional)
#   TARVIK_DEMO_PRINT_FOLDER    folder where the demo workstations write the documents of
#                               printers this computer lacks, as PDF files (optional)
# The accounts are made (or their passwords changed) in the security database of the
# engine that runs this command: the server's for host:path, the one of $FIREBIRD for a
# file path.
set -euo pipefail
# The engine's tools obey an exported FIREBIRD_LOCK: isql would then lock the file in a
# folder of its own while the programs use the engine's, and both would write the file
# at once, losing commits. Every tool started here uses the engine's own lock folder.
unset FIREBIRD_LOCK
here=$(cd "$(dirname "$0")" && pwd)
demo=1 replace=0 tests=0 accounts=1 db=
while [ $# -gt 0 ]; do
    case "$1" in
        --no-demo) demo=0 ;;
        --replace) replace=1 ;;
        --test-objects) tests=1 ;;
        --no-accounts) accounts=0 ;;
        -h|--help) sed -n '2,25p' "$0"; exit 0 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) db=$1 ;;
    esac
    shift
done
[ -n "$db" ] || { echo "usage: $0 [--no-demo] [--replace] DATABASE" >&2; exit 2; }
user=${ISC_USER:-SYSDBA}
isql=${ISQL:-isql-fb}
gfix=${GFIX:-gfix}
export ISC_USER="$user"

if [ "$replace" = 1 ] && [[ "$db" != *:* ]]; then rm -f "$db"; fi
if [[ "$db" != *:* ]]; then mkdir -p "$(dirname "$db")"; fi

# isql takes the password from the environment (ISC_PASSWORD), so it never stands in a
# process's arguments.
pass_arg=()
[ -n "${ISC_PASSWORD:-}" ] && export ISC_PASSWORD

printf "create database '%s' page_size 8192 default character set UTF8;\ncommit;\n" "$db" |
    "$isql" -q -b -user "$user" "${pass_arg[@]}" >/dev/null
# Thousands of statements each commit their metadata: with forced writes every commit
# waits for the disk, which made a build take minutes on a busy machine. The file is
# written through the system's cache while it is built, and forced writes are switched
# back on once it is whole.
set_writes() {
    if ! out=$("$gfix" -write "$1" -user "$user" "$db" 2>&1); then
        echo "db/create.sh: switching forced writes $1 failed:" >&2
        echo "$out" >&2
        exit 1
    fi
}
set_writes async

for f in "$here"/sql/*.sql; do
    [ -e "$f" ] || continue
    case "$(basename "$f")" in
        *_demo_*) [ "$demo" = 1 ] || continue ;;
        *_test_*) [ "$tests" = 1 ] || continue ;;
    esac
    if ! out=$("$isql" -q -b -user "$user" "${pass_arg[@]}" -ch UTF8 -i "$f" "$db" 2>&1); then
        echo "db/create.sh: $(basename "$f") failed:" >&2
        echo "$out" >&2
        exit 1
    fi
    if [ -n "$out" ]; then echo "$out"; fi
done
need() {
    [ -n "${!1:-}" ] || { echo "db/create.sh: $1 is not set (see --help)" >&2; exit 2; }
}
# A value as an SQL literal.
lit() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/''/g")"; }
# A user name as a quoted identifier (upper case, as the engine stores plain names).
ident() { printf '"%s"' "$(printf '%s' "$1" | tr '[:lower:]' '[:upper:]' | sed 's/"/""/g')"; }
run_sql() {
    local out
    if ! out=$("$isql" -q -b -user "$user" "${pass_arg[@]}" -ch UTF8 "$db" 2>&1); then
        echo "db/create.sh: $1 failed:" >&2
        echo "$out" >&2
        exit 1
    fi
}

# Last steps over the objects of every script: message keys of the constraints, the
# column setter of the rights and option tables, and the rights of the stored code and
# of the working role.
run_sql "granting rights" <<SQL
execute procedure SYS_SEED_CONSTRAINT_MESSAGES;
execute procedure SYS_SEED_NOT_NULL_MESSAGES;
execute procedure SYS_MAKE_COLUMN_SETTER;
commit;
execute procedure SYS_GRANT_ROUTINES;
commit;
SQL

if [ "$accounts" = 1 ]; then
    need TARVIK_LOGIN_PASSWORD; need TARVIK_WORK_PASSWORD; need TARVIK_REPL_PASSWORD
    need TARVIK_REPL_OPTIONS_PASSWORD
    login_user=${TARVIK_LOGIN_USER:-TARVIK_LOGIN}
    work_user=${TARVIK_WORK_USER:-TARVIK_USER}
    options_user=${TARVIK_REPL_OPTIONS_USER:-U_REPL_OPTIONS}
    quoril_user=${TARVIK_QUORIL_USER:-U_QUORIL}
    # The access-control service's account is made when its password is given.
    quoril_account=""
    if [ -n "${TARVIK_QUORIL_PASSWORD:-}" ]; then
        quoril_account="create or alter user $(ident "$quoril_user") password $(lit "$TARVIK_QUORIL_PASSWORD") using plugin Srp;"
    fi
    # Passwords reach isql on its standard input only, never a file or a command line.
    run_sql "making the accounts" <<SQL
create or alter user $(ident "$login_user") password $(lit "$TARVIK_LOGIN_PASSWORD") using plugin Srp;
create or alter user $(ident "$work_user") password $(lit "$TARVIK_WORK_PASSWORD") using plugin Srp;
create or alter user U_REPL password $(lit "$TARVIK_REPL_PASSWORD") using plugin Srp;
create or alter user $(ident "$options_user") password $(lit "$TARVIK_REPL_OPTIONS_PASSWORD") using plugin Srp;
$quoril_account
commit;
grant R_TARVIK_LOGIN to $(ident "$login_user");
grant R_TARVIK to $(ident "$work_user");
grant R_REPL to U_REPL;
grant R_REPL_OPTIONS to $(ident "$options_user");
$(if [ -n "${TARVIK_MIRELLON_PASSWORD:-}" ]; then
    mirellon_user=${TARVIK_MIRELLON_USER:-U_MIRELLON}
    printf 'create or alter user %s password %s using plugin Srp;\ncommit;\ngrant R_MIRELLON to %s;\n' \
        "$(ident "$mirellon_user")" "$(lit "$TARVIK_MIRELLON_PASSWORD")" "$(ident "$mirellon_user")"
fi)
grant R_QUORIL to $(ident "$quoril_user");
update or insert into SEC_DB_ACCOUNTS (KIND, DB_USER, DB_PASSWORD, DB_ROLE)
    values ('WORK', $(lit "$(printf '%s' "$work_user" | tr '[:lower:]' '[:upper:]')"), $(lit "$TARVIK_WORK_PASSWORD"), 'R_TARVIK')
    matching (KIND);
commit;
SQL
fi

if [ "$demo" = 1 ]; then
    need TARVIK_DEMO_PASSWORD
    # The programs send the MD5 digest of a password (hex, lower case); the database
    # keeps a salted slow hash of it.
    digest=$(printf '%s' "$TARVIK_DEMO_PASSWORD" | md5sum | cut -c1-32)
    hard_id=${TARVIK_DEMO_HARD_ID:-}
    run_sql "setting the demo passwords" <<SQL
execute procedure SEC_SET_PASSWORD(1, '$digest');
execute procedure SEC_SET_PASSWORD(2, '$digest');
execute procedure SEC_SET_PASSWORD(3, '$digest');
execute procedure SEC_SET_PASSWORD(4, '$digest');
execute procedure SEC_SET_PASSWORD(9594, '$digest');
execute procedure SEC_SET_PASSWORD(9595, '$digest');
update SEC_WORKSTATIONS set HARD_ID = coalesce(nullif($(lit "$hard_id"), ''), HARD_ID) where ID = 1;
-- The demo shop is the same computer with the code appendix 01.
update SEC_WORKSTATIONS set HARD_ID = coalesce(substring(nullif($(lit "$hard_id"), '') from 1 for char_length($(lit "$hard_id")) - 2) || '01', HARD_ID)
 where ID = 5600;
-- The demo kitchen is the same computer with the code appendix 02.
update SEC_WORKSTATIONS set HARD_ID = coalesce(substring(nullif($(lit "$hard_id"), '') from 1 for char_length($(lit "$hard_id")) - 2) || '02', HARD_ID)
 where ID = 2;
-- The demo hall's front is the same computer with the code appendix 03.
update SEC_WORKSTATIONS set HARD_ID = coalesce(substring(nullif($(lit "$hard_id"), '') from 1 for char_length($(lit "$hard_id")) - 2) || '03', HARD_ID)
 where ID = 2400;
-- The demo fitness club's reception is the same computer with the code appendix 04.
update SEC_WORKSTATIONS set HARD_ID = coalesce(substring(nullif($(lit "$hard_id"), '') from 1 for char_length($(lit "$hard_id")) - 2) || '04', HARD_ID)
 where ID = 9400;
-- The demo hotel's reception is the same computer with the code appendix 05.
update SEC_WORKSTATIONS set HARD_ID = coalesce(substring(nullif($(lit "$hard_id"), '') from 1 for char_length($(lit "$hard_id")) - 2) || '05', HARD_ID)
 where ID = 9594;
-- The demo call centre is the same computer with the code appendix 06.
update SEC_WORKSTATIONS set HARD_ID = coalesce(substring(nullif($(lit "$hard_id"), '') from 1 for char_length($(lit "$hard_id")) - 2) || '06', HARD_ID)
 where ID = 9595;
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE)
 select ID, 'PRINT_TO_PDF_FOLDER', $(lit "${TARVIK_DEMO_PRINT_FOLDER:-}") from SEC_WORKSTATIONS
  where ID in (1, 2, 2400, 5600, 9400, 9594, 9595) and $(lit "${TARVIK_DEMO_PRINT_FOLDER:-}") <> '';
commit;
SQL
fi
set_writes sync
# The file is for its owner only: in embedded mode the engine checks no password. A file
# made by a server on this machine is set so as well where this account may; the server's
# own account, which owns it, keeps its access.
if [[ "$db" != *:* ]]; then
    chmod 600 "$db"
else
    host=${db%%:*}
    host=${host%%/*}
    path=${db#*:}
    case "$host" in
        localhost|127.0.0.1|::1|"$(hostname)"|"$(hostname -f 2>/dev/null || hostname)") on_this_machine=1 ;;
        *) on_this_machine=0 ;;
    esac
    if [ "$on_this_machine" = 1 ] && [ -f "$path" ] && chmod 600 "$path" 2>/dev/null; then
        :
    else
        echo "db/create.sh: could not set mode 600 on $path on $host: do it there (only the server's account needs the file)" >&2
    fi
fi
