#!/usr/bin/env bash
# Gives the private test server the accounts of the template database, with the test
# passwords from the environment: users live in the security database of each engine.
#   server_accounts.sh FBSERVER_DIR
set -euo pipefail
dir=$1
lit() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/''/g")"; }
FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock isql-fb -q -b "$dir/security3.fdb" -user SYSDBA <<SQL
create or alter user TARVIK_LOGIN password $(lit "$TARVIK_LOGIN_PASSWORD") using plugin Srp;
create or alter user TARVIK_USER password $(lit "$TARVIK_WORK_PASSWORD") using plugin Srp;
create or alter user U_REPL password $(lit "$TARVIK_REPL_PASSWORD") using plugin Srp;
commit;
SQL
