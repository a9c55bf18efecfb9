#!/usr/bin/env bash
# Installs what is missing, builds Tarvik, creates the embedded demo database on the
# first run and starts the program on it.
#
#   scripts/run.sh [tarvik arguments...]      e.g. scripts/run.sh -user=admin
#
# Settings (environment):
#   TARVIK_RUN_DIR        the program's working folder (default: run/ in the source tree):
#                         it holds "tarvik.ini", the demo database and the logs
#   TARVIK_DEMO_PASSWORD  the password of the demo users on the first run; when unset one
#                         is generated and printed once
#   TARVIK_PASS           the password Tarvik logs in with (instead of -pass=...)
#   TARVIK_WORKSTATION    which demo workstation this computer is: backoffice (the
#                         default), front (the hall's order screen), kitchen, shop,
#                         fitness (the club's reception), hotel (the hotel's reception) or
#                         callcentre (telephone orders)
#   TARVIK_RUN_BUILD      the build tree (default: build/run in the source tree)
#   TARVIK_RUN_NO_BUILD   1: install and build nothing, run the program already built in
#                         TARVIK_RUN_BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The demo's workstations on this computer differ by the settings file's code appendix.
case "${TARVIK_WORKSTATION:-backoffice}" in
    backoffice) appendix=0 ;;
    shop) appendix=1 ;;
    kitchen) appendix=2 ;;
    front) appendix=3 ;;
    fitness) appendix=4 ;;
    hotel) appendix=5 ;;
    callcentre) appendix=6 ;;
    *)
        echo "TARVIK_WORKSTATION must be one of: backoffice, front, kitchen, shop, fitness, hotel, callcentre (not \"$TARVIK_WORKSTATION\")." >&2
        exit 2
        ;;
esac
build=${TARVIK_RUN_BUILD:-$root/build/run}
if [ "${TARVIK_RUN_NO_BUILD:-0}" != 1 ]; then
    "$root/scripts/setup.sh"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIK_BUILD_TESTS=OFF -DTARVIK_BUILD_BENCH=OFF
    cmake --build "$build" -j "$(nproc)"
fi
if [ ! -x "$build/tarvik/tarvik" ]; then
    echo "The Tarvik program is not built yet in this tree." >&2
    exit 1
fi

work=${TARVIK_RUN_DIR:-$root/run}
mkdir -p "$work"
chmod 700 "$work"
db="$work/demo.fdb"
# The embedded engine of this build: its own configuration and accounts; the lock folder
# is the engine's own, one per machine, shared with every other build and tool.
export FIREBIRD="$build/firebird"
unset FIREBIRD_LOCK

secret() { openssl rand -base64 24 | tr -d '/+=' | cut -c1-20; }

# The identifier Tarvik gives this computer (see tarvik/core/machine_id.cpp), so that the
# demo workstation is this one.
machine_identifier() {
    local id=""
    for f in /etc/machine-id /var/lib/dbus/machine-id; do
        if [ -s "$f" ]; then id=$(head -c 32 "$f"); break; fi
    done
    [ -n "$id" ] || id=$(hostname)
    printf 'tarvik-workstation:%s' "$id" | sha256sum | cut -c1-30 | tr 'a-f' 'A-F' | sed 's/$/00/'
}

if [ ! -f "$db" ] || [ ! -f "$work/tarvik.ini" ]; then
    login_password=$(secret)
    demo_password=${TARVIK_DEMO_PASSWORD:-}
    generated=0
    if [ -z "$demo_password" ]; then demo_password=$(secret); generated=1; fi
    echo "Creating the demo database $db ..."
    rm -f "$db"
    TARVIK_LOGIN_PASSWORD="$login_password" TARVIK_WORK_PASSWORD="$(secret)" TARVIK_REPL_PASSWORD="$(secret)" \
        TARVIK_REPL_OPTIONS_PASSWORD="$(secret)" TARVIK_DEMO_PASSWORD="$demo_password" TARVIK_DEMO_HARD_ID="$(machine_identifier)" \
        TARVIK_DEMO_PRINT_FOLDER="$work" "$root/db/create.sh" "$db"
    chmod 600 "$db"
    # The low-privilege account's password stands in this file: only its owner reads it.
    (
        umask 077
        cat > "$work/tarvik.ini.new" <<INI
[connection]
db=$db
login=TARVIK_LOGIN
password=$login_password
role=R_TARVIK_LOGIN
[hardware]
code_appendix=0
INI
    )
    chmod 600 "$work/tarvik.ini.new"
    mv "$work/tarvik.ini.new" "$work/tarvik.ini"
    echo
    echo "The demo database is ready. Log in as \"admin\" (or \"cashier\", \"waiter\", \"reception\", \"hotel\", \"operator\")"
    if [ "$generated" = 1 ]; then
        echo "with the password: $demo_password"
        echo "It is shown only this once; keep it."
    else
        echo "with the password you gave in TARVIK_DEMO_PASSWORD."
    fi
    echo
fi

# The workstation chosen for this run.
if grep -q '^code_appendix=' "$work/tarvik.ini"; then
    sed -i "s/^code_appendix=.*/code_appendix=$appendix/" "$work/tarvik.ini"
else
    printf '[hardware]\ncode_appendix=%s\n' "$appendix" >> "$work/tarvik.ini"
fi

cd "$work"
exec "$build/tarvik/tarvik" "$@"
