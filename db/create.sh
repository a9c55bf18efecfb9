#!/usr/bin/env bash
# Creates a Tarvik database from the ordered scripts in db/sql.
#
#   db/create.sh [options] DATABASE
#     DATABASE          a file path (embedded) or host[/port]:path (server)
#     --no-demo         leave out the demo data scripts (*_demo_*.sql)
#     --replace         drop an existing file first (embedded only)
#     --test-objects    add the fixture objects of the tests (*_test_*.sql)
#
# Passwords come from the environment, never from the scripts:
#   ISC_USER / ISC_PASSWORD     the account that creates the database (server: SYSDBA)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
demo=1 replace=0 tests=0 db=
while [ $# -gt 0 ]; do
    case "$1" in
        --no-demo) demo=0 ;;
        --replace) replace=1 ;;
        --test-objects) tests=1 ;;
        -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) db=$1 ;;
    esac
    shift
done
[ -n "$db" ] || { echo "usage: $0 [--no-demo] [--replace] DATABASE" >&2; exit 2; }
user=${ISC_USER:-SYSDBA}
isql=${ISQL:-isql-fb}
export ISC_USER="$user"

if [ "$replace" = 1 ] && [[ "$db" != *:* ]]; then rm -f "$db"; fi
if [[ "$db" != *:* ]]; then mkdir -p "$(dirname "$db")"; fi

pass_arg=()
[ -n "${ISC_PASSWORD:-}" ] && pass_arg=(-password "$ISC_PASSWORD")

printf "create database '%s' page_size 8192 default character set UTF8;\ncommit;\n" "$db" |
    "$isql" -q -b -user "$user" "${pass_arg[@]}" >/dev/null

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
[[ "$db" == *:* ]] || chmod 600 "$db"
