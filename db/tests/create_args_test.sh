#!/usr/bin/env bash
# Builds a database on the private server through db/create.sh with every isql it starts
# watched: no argument list of any of them may hold a password.
#   create_args_test.sh CREATE_SH FBSERVER_DIR PORT WORKDIR   (SYSDBA password in ISC_PASSWORD)
set -euo pipefail
create=$1 dir=$2 port=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
log=$work/argv.log
cat >"$work/isql" <<SH
#!/usr/bin/env bash
# Records the arguments as the process list shows them, then runs the real isql.
tr '\0' ' ' </proc/\$\$/cmdline >>"$log"; echo >>"$log"
exec isql-fb "\$@"
SH
chmod +x "$work/isql"
export TARVIK_LOGIN_PASSWORD=argv-login-secret TARVIK_WORK_PASSWORD=argv-work-secret
export TARVIK_REPL_PASSWORD=argv-repl-secret TARVIK_DEMO_PASSWORD=argv-demo-secret
# The demo workstations of one computer: the identifier with each code appendix.
export TARVIK_DEMO_HARD_ID=ABCDEF0123456789ABCDEF012345600 TARVIK_DEMO_PRINT_FOLDER="$work/it's prints"
FIREBIRD=$dir ISQL=$work/isql "$create" --no-accounts "127.0.0.1/$port:$work/args.fdb"
[ -s "$log" ] || { echo "no isql was started" >&2; exit 1; }
for secret in "$ISC_PASSWORD" argv-login-secret argv-work-secret argv-repl-secret argv-demo-secret; do
    if grep -qF -- "$secret" "$log"; then
        echo "a password stands in the arguments of an isql process:" >&2
        grep -F -- "$secret" "$log" | sed "s/$secret/<secret>/g" >&2
        exit 1
    fi
done

got=$(FIREBIRD=$dir isql-fb -q -user SYSDBA "127.0.0.1/$port:$work/args.fdb" <<'SQL'
set heading off;
select ID || ' ' || HARD_ID from SEC_WORKSTATIONS where ID in (1, 2, 2400, 5600, 9400, 9594, 9595) order by ID;
select WS_ID || ' ' || PARAM_VALUE from SEC_WS_OPTIONS where PARAM_NAME = 'PRINT_TO_PDF_FOLDER' order by WS_ID;
SQL
)
want="1 ABCDEF0123456789ABCDEF012345600
2 ABCDEF0123456789ABCDEF012345602
2400 ABCDEF0123456789ABCDEF012345603
5600 ABCDEF0123456789ABCDEF012345601
9400 ABCDEF0123456789ABCDEF012345604
9594 ABCDEF0123456789ABCDEF012345605
9595 ABCDEF0123456789ABCDEF012345606
1 $work/it's prints
2 $work/it's prints
2400 $work/it's prints
5600 $work/it's prints
9400 $work/it's prints
9594 $work/it's prints
9595 $work/it's prints"
if [ "$(printf '%s\n' "$got" | sed '/^[[:space:]]*$/d; s/[[:space:]]*$//')" != "$want" ]; then
    echo "the demo workstations are not this computer's with their code appendices:" >&2
    printf '%s\n' "$got" >&2
    exit 1
fi
echo "$(wc -l <"$log") isql processes, no password in their arguments"
