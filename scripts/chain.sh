#!/usr/bin/env bash
# Stands up a chain of sites on this computer: a central database and two sites, each on
# a Firebird server of its own (a port each here, a machine each in a real chain), with a
# saveno beside each database exchanging their changes. The sites are copies of the
# central made after it became central, so they start with its catalogues and prices.
#
#   scripts/chain.sh start      build (unless told not to), create and start the chain
#   scripts/chain.sh stop       stop the three saveno and the three servers
#
# What travels: the goods and their prices (a price set at the central reaches the
# sites' order screens), the shifts, the cheques and their lines (a sale at a site
# reaches the central's day report, under the site's subdivision).
#
# Settings (environment):
#   TARVIK_CHAIN_DIR        the chain's folder (default: run/chain in the source tree); one
#                           folder per database: central, site2, site3
#   TARVIK_CHAIN_FB_PORTS   the three servers' ports, central first (default "3071 3072 3073")
#   TARVIK_CHAIN_PORT       the port the central's saveno listens on (default 3051)
#   TARVIK_CHAIN_FROM       a database file the central is made from (a copy: the file is
#                           not changed); default: a new demo database
#   TARVIK_CHAIN_PERIOD     seconds between two exchanges of a site (default 5)
#   TARVIK_CHAIN_PEER_TIMEOUT  seconds the central waits for a silent site (default 60)
#   TARVIK_CHAIN_BATCH      changes sent in one frame (default 100)
#   TARVIK_RUN_BUILD, TARVIK_RUN_NO_BUILD  the build tree and whether to build, as for
#                           scripts/run.sh
#   ISC_PASSWORD and the TARVIK_*_PASSWORD settings of db/create.sh: the SYSDBA password
#   of the three servers and the accounts' passwords, the same on every server (the
#   sites are copies of the central and keep its working account); each one not given
#   is generated. All of them are written to chain.secrets in the chain's folder, which
#   only its owner reads.
set -euo pipefail
unset FIREBIRD_LOCK
root=$(cd "$(dirname "$0")/.." && pwd)
chain=${TARVIK_CHAIN_DIR:-$root/run/chain}
read -r -a fb_ports <<< "${TARVIK_CHAIN_FB_PORTS:-3071 3072 3073}"
[ "${#fb_ports[@]}" = 3 ] || { echo "TARVIK_CHAIN_FB_PORTS must name three ports" >&2; exit 2; }
saveno_port=${TARVIK_CHAIN_PORT:-3051}
build=${TARVIK_RUN_BUILD:-$root/build/run}
names=(central site2 site3)
# The id offsets: every id made in a database ends in its offset.
offsets=(1 2 3)

number() {
    [[ "$2" =~ ^[0-9]+$ ]] || { echo "$1 must be a whole number (not \"$2\")" >&2; exit 2; }
    printf '%s' "$2"
}
period=$(number TARVIK_CHAIN_PERIOD "${TARVIK_CHAIN_PERIOD:-5}")
peer_timeout=$(number TARVIK_CHAIN_PEER_TIMEOUT "${TARVIK_CHAIN_PEER_TIMEOUT:-60}")
batch=$(number TARVIK_CHAIN_BATCH "${TARVIK_CHAIN_BATCH:-100}")
saveno_port=$(number TARVIK_CHAIN_PORT "$saveno_port")
for p in "${fb_ports[@]}"; do number TARVIK_CHAIN_FB_PORTS "$p" >/dev/null; done

server_dir() { printf '%s/%s/firebird' "$chain" "$1"; }
database() { printf '127.0.0.1/%s:%s/%s/%s.fdb' "${fb_ports[$1]}" "$chain" "${names[$1]}" "${names[$1]}"; }

# Runs SQL from standard input as SYSDBA on database number $1 (or security.db with $2).
sql_on() {
    local i=$1 target=${2:-}
    [ -n "$target" ] || target=$(database "$i")
    local out
    if ! out=$(FIREBIRD=$(server_dir "${names[$i]}") ISC_USER=SYSDBA isql-fb -q -b -ch UTF8 "$target" 2>&1); then
        echo "chain.sh: SQL on ${names[$i]} failed:" >&2
        echo "$out" >&2
        exit 1
    fi
    [ -z "$out" ] || echo "$out"
}

stop_chain() {
    local n pid
    for n in "${names[@]}"; do
        if [ -f "$chain/$n/saveno.pid" ]; then
            pid=$(cat "$chain/$n/saveno.pid")
            kill -CONT "$pid" 2>/dev/null || true
            kill "$pid" 2>/dev/null || true
            for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
            kill -9 "$pid" 2>/dev/null || true
            rm -f "$chain/$n/saveno.pid"
        fi
    done
    for n in "${names[@]}"; do
        [ -d "$(server_dir "$n")" ] && "$root/scripts/fbenv.sh" server-stop "$(server_dir "$n")"
    done
    true
}

lit() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/''/g")"; }
secret() { openssl rand -base64 24 | tr -d '/+=' | cut -c1-20; }

# The identifier Tarvik gives this computer (as scripts/run.sh), so that the sites' demo
# workstations are this one.
machine_identifier() {
    local id=""
    for f in /etc/machine-id /var/lib/dbus/machine-id; do
        if [ -s "$f" ]; then id=$(head -c 32 "$f"); break; fi
    done
    [ -n "$id" ] || id=$(hostname)
    printf 'tarvik-workstation:%s' "$id" | sha256sum | cut -c1-30 | tr 'a-f' 'A-F' | sed 's/$/00/'
}

start_chain() {
    if [ "${TARVIK_RUN_NO_BUILD:-0}" != 1 ]; then
        "$root/scripts/setup.sh"
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_BENCH=OFF
        cmake --build "$build" -j "$(nproc)" --target tarvik saveno tarvik_crypto
    fi
    [ -x "$build/saveno/saveno" ] || { echo "saveno is not built in $build" >&2; exit 1; }
    if [ -e "$chain/central/central.fdb" ]; then
        echo "The chain in $chain exists already; stop it and delete the folder to start afresh." >&2
        exit 1
    fi
    mkdir -p "$chain"
    chmod 700 "$chain"
    : "${ISC_PASSWORD:=$(secret)}"
    : "${TARVIK_LOGIN_PASSWORD:=$(secret)}"
    : "${TARVIK_WORK_PASSWORD:=$(secret)}"
    : "${TARVIK_REPL_PASSWORD:=$(secret)}"
    : "${TARVIK_REPL_OPTIONS_PASSWORD:=$(secret)}"
    : "${TARVIK_DEMO_PASSWORD:=$(secret)}"
    export ISC_PASSWORD TARVIK_LOGIN_PASSWORD TARVIK_WORK_PASSWORD TARVIK_REPL_PASSWORD TARVIK_REPL_OPTIONS_PASSWORD \
        TARVIK_DEMO_PASSWORD
    (
        umask 077
        {
            echo "SYSDBA of the three servers: $ISC_PASSWORD"
            echo "TARVIK_LOGIN: $TARVIK_LOGIN_PASSWORD"
            echo "TARVIK_USER: $TARVIK_WORK_PASSWORD"
            echo "U_REPL: $TARVIK_REPL_PASSWORD"
            echo "U_REPL_OPTIONS: $TARVIK_REPL_OPTIONS_PASSWORD"
            [ -n "${TARVIK_CHAIN_FROM:-}" ] || echo "demo users (admin, waiter, cashier, reception): $TARVIK_DEMO_PASSWORD"
        } > "$chain/chain.secrets"
    )
    # A start that fails half-way stops what it started.
    whole=0
    trap '[ "$whole" = 1 ] || stop_chain' EXIT

    local i n
    for i in 0 1 2; do
        n=${names[$i]}
        mkdir -p "$chain/$n"
        chmod 700 "$chain/$n"
        "$root/scripts/fbenv.sh" server-start "$(server_dir "$n")" "${fb_ports[$i]}" "$build/udr"
        # The accounts live in each server's security database, with the same passwords.
        sql_on "$i" "127.0.0.1/${fb_ports[$i]}:security.db" <<SQL
create or alter user TARVIK_LOGIN password $(lit "$TARVIK_LOGIN_PASSWORD") using plugin Srp;
create or alter user TARVIK_USER password $(lit "$TARVIK_WORK_PASSWORD") using plugin Srp;
create or alter user U_REPL password $(lit "$TARVIK_REPL_PASSWORD") using plugin Srp;
create or alter user U_REPL_OPTIONS password $(lit "$TARVIK_REPL_OPTIONS_PASSWORD") using plugin Srp;
commit;
SQL
    done

    # The central: a new demo database, or a copy of the one given.
    local central_db
    central_db=$(database 0)
    if [ -n "${TARVIK_CHAIN_FROM:-}" ]; then
        [ -f "$TARVIK_CHAIN_FROM" ] || { echo "TARVIK_CHAIN_FROM: no file $TARVIK_CHAIN_FROM" >&2; exit 1; }
        env FIREBIRD="$build/firebird" gbak -b -g -user SYSDBA "$TARVIK_CHAIN_FROM" "$chain/central.fbk"
        FIREBIRD=$(server_dir central) ISC_USER=SYSDBA gbak -c "$chain/central.fbk" "$central_db"
        rm -f "$chain/central.fbk"
        sql_on 0 <<SQL
grant R_TARVIK_LOGIN to TARVIK_LOGIN;
grant R_TARVIK to TARVIK_USER;
grant R_REPL to U_REPL;
grant R_REPL_OPTIONS to U_REPL_OPTIONS;
update or insert into SEC_DB_ACCOUNTS (KIND, DB_USER, DB_PASSWORD, DB_ROLE)
    values ('WORK', 'TARVIK_USER', $(lit "$TARVIK_WORK_PASSWORD"), 'R_TARVIK') matching (KIND);
commit;
SQL
    else
        FIREBIRD=$(server_dir central) ISC_USER=SYSDBA TARVIK_DEMO_HARD_ID="$(machine_identifier)" \
            TARVIK_DEMO_PRINT_FOLDER="$chain/central" "$root/db/create.sh" "$central_db"
    fi

    # The central's replication settings: it becomes central (every id made so far is
    # renumbered), each site is a remote workstation group with its offset and address,
    # each site a subdivision of its own; then the replicated tables get their triggers.
    sql_on 0 <<SQL
update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1, DB_OFFSET = ${offsets[0]} where ID = 1;
commit;
set term ^ ;
execute block as
declare variable G bigint;
declare variable N integer;
begin
    N = 2;
    while (N <= 3) do
    begin
        select ID from GEN_ID_EX('GEN_SEC_WORKSTATIONS_GRP_ID', 1) into :G;
        insert into SEC_WORKSTATIONS_GRP (ID, PARENT_ID, NAME, IS_REMOTE, REMOTE_OFFSET)
            values (:G, null, 'Точка ' || :N, 1, :N);
        insert into RPL_REMOTE_ADDRESSES (GROUP_ID, ADDRESS) values (:G, '127.0.0.1');
        select ID from GEN_ID_EX('GEN_DIC_SUBDIVISION_ID', 1) into :G;
        insert into DIC_SUBDIVISION (ID, NAME) values (:G, 'Точка ' || :N);
        N = N + 1;
    end
end^
set term ; ^
update or insert into RPL_SERVICE_OPTIONS (ID, REPL_USER, REPL_PASS, REPL_ROLE, SERVICE_HOST, SERVICE_PORT,
    READ_TIMEOUT, TRY_SENDING_CNT, SENDING_RECORDS_CNT, LOG_LEVEL, DEL_SENDED, PEER_TIMEOUT, LISTEN_ADDRESS)
    values (1, 'U_REPL', $(lit "$TARVIK_REPL_PASSWORD"), 'R_REPL', '127.0.0.1', $saveno_port, $period, 3, $batch, 1, 1,
            $peer_timeout, '127.0.0.1') matching (ID);
delete from RPL_REPLICATION_TABLES;
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('DIC_GOODS_GRP', 1);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('DIC_GOODS', 1);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('DIC_PRICE_LIST_GRP', 1);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('DIC_PRICE_LIST', 1);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('DIC_PRICE_LIST_DT', 1);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('JOR_SHIFTS', 0);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('JOR_CHECKS', 0);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('JOR_CHECKS_DT', 0);
commit;
execute procedure RPL_MAKE_TRIGGERS;
commit;
set term ^ ;
execute block as
declare variable G bigint;
begin
    for select ID from SEC_WORKSTATIONS_GRP where IS_REMOTE = 1 and REMOTE_OFFSET in (2, 3) into :G do
        execute procedure RPL_SET_LAST_ID(:G);
end^
set term ; ^
commit;
SQL

    # The sites: copies of the central, each on its server, each with its offset, its
    # subdivision on its workstations with the day's shift open, and the central's address.
    FIREBIRD=$(server_dir central) ISC_USER=SYSDBA gbak -b -g "$central_db" "$chain/site.fbk"
    for i in 1 2; do
        n=${names[$i]}
        FIREBIRD=$(server_dir "$n") ISC_USER=SYSDBA gbak -c "$chain/site.fbk" "$(database "$i")"
        sql_on "$i" <<SQL
update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 2, DB_OFFSET = ${offsets[$i]} where ID = 1;
update SEC_WORKSTATIONS set SUBDIVISION_ID = (select ID from DIC_SUBDIVISION where NAME = 'Точка ${offsets[$i]}');
update RPL_SERVICE_OPTIONS set LISTEN_ADDRESS = null where ID = 1;
commit;
insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START)
    values ((select ID from GEN_ID_EX('GEN_JOR_SHIFTS_ID', 1)),
            (select ID from DIC_SUBDIVISION where NAME = 'Точка ${offsets[$i]}'), current_timestamp);
commit;
SQL
    done
    rm -f "$chain/site.fbk"

    # Beside each database: Tarvik's settings file and a saveno with its own.
    for i in 0 1 2; do
        n=${names[$i]}
        (
            umask 077
            printf '[connection]\ndb=%s\nlogin=TARVIK_LOGIN\npassword=%s\nrole=R_TARVIK_LOGIN\n[hardware]\ncode_appendix=0\n' \
                "$(database "$i")" "$TARVIK_LOGIN_PASSWORD" > "$chain/$n/tarvik.ini"
            mkdir -p "$chain/$n/saveno"
            printf '[connection]\ndb=%s\nlogin=U_REPL_OPTIONS\npassword=%s\nrole=R_REPL_OPTIONS\n' \
                "$(database "$i")" "$TARVIK_REPL_OPTIONS_PASSWORD" > "$chain/$n/saveno/kelvo.ini"
        )
        install -m 700 "$build/saveno/saveno" "$chain/$n/saveno/saveno"
        (cd "$chain/$n/saveno" && exec nohup ./saveno </dev/null >"$chain/$n/saveno/saveno.out" 2>&1) &
        echo $! > "$chain/$n/saveno.pid"
        if [ "$i" = 0 ]; then
            local k listening=0
            for k in $(seq 1 300); do
                if (exec 3<>"/dev/tcp/127.0.0.1/$saveno_port") 2>/dev/null; then listening=1; break; fi
                kill -0 "$(cat "$chain/central/saveno.pid")" 2>/dev/null || break
                sleep 0.1
            done
            if [ "$listening" != 1 ]; then
                echo "the central's saveno does not listen on port $saveno_port; its log:" >&2
                cat "$chain/central/saveno/saveno.out" "$chain/central/saveno/Log/"*.log >&2 2>/dev/null || true
                exit 1
            fi
        fi
    done
    whole=1
    cat <<TEXT
The chain runs in $chain:
  central  $(database 0)  (saveno listens on 127.0.0.1:$saveno_port)
  site 2   $(database 1)
  site 3   $(database 2)
The passwords are in $chain/chain.secrets. Start a site's workstation in its folder, e.g.
  (cd $chain/site2 && FIREBIRD=$build/firebird $build/tarvik/tarvik)
Stop the chain with: scripts/chain.sh stop
TEXT
}

case "${1:-}" in
    start) start_chain ;;
    stop) stop_chain ;;
    *) echo "usage: $0 start | stop" >&2; exit 2 ;;
esac
