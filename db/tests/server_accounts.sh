#!/usr/bin/env bash
# Gives the private test server the accounts of the template database, with the test
# passwords from the environment: users live in the security database of each engine.
# They are made through the running server, which then sees them at once.
#   server_accounts.sh FBSERVER_DIR PORT      (SYSDBA password in ISC_PASSWORD)
set -euo pipefail
dir=$1 port=$2
lit() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/''/g")"; }
# The password stays in the environment (ISC_PASSWORD), out of the argument list.
FIREBIRD=$dir ISC_USER=SYSDBA isql-fb -q -b "127.0.0.1/$port:security.db" <<SQL
create or alter user TARVIK_LOGIN password $(lit "$TARVIK_LOGIN_PASSWORD") using plugin Srp;
create or alter user TARVIK_USER password $(lit "$TARVIK_WORK_PASSWORD") using plugin Srp;
create or alter user U_REPL password $(lit "$TARVIK_REPL_PASSWORD") using plugin Srp;
create or alter user U_REPL_OPTIONS password $(lit "$TARVIK_REPL_OPTIONS_PASSWORD") using plugin Srp;
create or alter user U_MIRELLON password $(lit "$TARVIK_MIRELLON_PASSWORD") using plugin Srp;
create or alter user U_QUORIL password $(lit "$TARVIK_QUORIL_PASSWORD") using plugin Srp;
commit;
SQL
