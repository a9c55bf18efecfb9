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
FIREBIRD=$dir ISQL=$work/isql "$create" --no-accounts "127.0.0.1/$port:$work/args.fdb"
[ -s "$log" ] || { echo "no isql was started" >&2; exit 1; }
for secret in "$ISC_PASSWORD" argv-login-secret argv-work-secret argv-repl-secret argv-demo-secret; do
    if grep -qF -- "$secret" "$log"; then
        echo "a password stands in the arguments of an isql process:" >&2
        grep -F -- "$secret" "$log" | sed "s/$secret/<secret>/g" >&2
        exit 1
    fi
done
echo "$(wc -l <"$log") isql processes, no password in their arguments"
