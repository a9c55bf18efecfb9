#!/usr/bin/env bash
# The program ends on a stop signal as its close does, through the window system, while the
# club's front has its visit desk open, and the card dialog on top of the desk:
#
#   test/xvfb/stop_signal.sh BUILD_DIR OUT_DIR [ROUNDS]
#
# Each round sends SIGTERM, SIGINT or SIGHUP in turn; the program must end (within 120 s, a bound a loaded machine keeps) with
# the code 0 (no crash, no hang), leave no session row in the database and no core file.
# Ends with 77 (skipped) only when the X tools cannot run here.
set -uo pipefail
build=$(cd "$1" && pwd)
out=$2
rounds=${3:-2}
allowedErrors=" "
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=walk_lib.sh
source "$here/walk_lib.sh"

signals=(TERM INT HUP)
n=0
for round in $(seq "$rounds"); do
    for depth in front desk card; do
        signal=${signals[$((n % 3))]}
        n=$((n + 1))
        what="round $round, SIG$signal with the $depth open"
        : >"$TARVIK_WINDOW_TEXTS"
        TARVIK_WORKSTATION=fitness start -user=reception
        if ! login fitness || ! waitFor 90 frontUp; then
            fail "$what: the club's front did not appear"
            stopProgram
            continue
        fi
        if [ "$depth" != front ]; then
            clickOn "the visit desk's button" 1 fFT_FRONT/bbVisit || { stopProgram; continue; }
            from=$clicked
            if ! waitFor 120 placed "$from" fFT_VISIT/btCardSearch; then
                fail "$what: the visit desk did not open"
                stopProgram
                continue
            fi
            if [ "$depth" = card ]; then
                clickOn "the card search" "$from" fFT_VISIT/btCardSearch || { stopProgram; continue; }
                if ! waitFor 60 placed "$clicked" fENTER_CODE/btHandEnterCode; then
                    fail "$what: the card search shows no window"
                    stopProgram
                    continue
                fi
            fi
        fi
        sleep 1
        [ "$(sqlValue "select count(*) from SYS_SESSIONS where USER_ID = 4")" = 1 ] ||
            fail "$what: the receptionist has no session row before the signal"
        kill -"$signal" "$program"
        if ! waitFor 120 test ! -e "/proc/$program"; then
            fail "$what: still running 120 s after the signal"
            kill -9 "$program" 2>/dev/null
        fi
        wait "$program"
        code=$?
        [ "$code" = 0 ] && echo "$what: ended with 0" || fail "$what: ended with $code"
        [ "$(sqlValue "select count(*) from SYS_SESSIONS")" = 0 ] || fail "$what: a session row is left"
        if compgen -G "$TARVIK_RUN_DIR/core*" >/dev/null; then
            fail "$what: a core file was written"
            rm -f "$TARVIK_RUN_DIR"/core*
        fi
    done
done

cp "$work/program.log" "$out/" 2>/dev/null
if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "every stop ended the program cleanly"
