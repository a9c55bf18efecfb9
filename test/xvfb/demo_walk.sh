#!/usr/bin/env bash
# The README's demo as a new user meets it: scripts/run.sh creates the demo database in a
# fresh run folder and starts the program under a virtual X server with a window manager;
# everything after that goes through the window system (xdotool's keys and clicks).
#
#   demo_walk.sh BUILD_DIR OUT_DIR [ALLOWED...]
#
# ALLOWED: the items (as the walk names them, "m2-2-1": menu 2 from the left, its second
# entry, that submenu's first) whose error box is what the demo must show: they need
# something outside this computer.
#
# Back office: admin logs in through the password dialog and opens every enabled item of
# every menu and submenu, found by walking each menu with the arrow keys (a menu whose
# picture repeats has wrapped round). After each item a screenshot is saved in OUT_DIR;
# no window may be an error box, and the main window must stay up. What each window shows
# is read back from the program's dump of its texts (TARVIK_WINDOW_TEXTS): its labels,
# buttons, tabs and group boxes must speak the user's language, its grids' columns carry
# titles rather than field names.
# Front: the waiter logs in on the hall's workstation and sells as the README shows it, by
# mouse clicks and keys: the dishes' category, a dish, a table on the hall's plan, a second
# dish, a drink, Order (the one message that documents go to PDF files is answered), the
# pre-cheque, Pay, the cash payment with its amount typed on the number pad, the change. The cheque must be
# closed in the database afterwards, the kitchen's and the bar's tickets and the receipt
# lie in the run folder. Where to click comes from the program's dump: each button's
# place in its window ("place" lines); menu and plan buttons are written again once shown.
# Then each front as its user meets it: the waiter's order screen, the administrator's panel
# (admin on the hall's workstation), the kitchen screen (the waiter on the kitchen's) and
# the shop's cashier screen (the cashier on the shop's): each button the front's window
# shows is clicked in turn (its data buttons, and those that leave the front, aside) and
# every window it opens is read as the menu's are; then it is closed again.
# The screen is 1366 x 768: a window larger than the screen (with its frame) fails the
# walk, and so does a button whose caption does not fit it.
# DEMO_WALK_FRONT_ONLY=1 leaves the back office out (for work on the front's part).
#
# Ends with 77 (skipped) only when the X tools cannot run here.
set -uo pipefail
build=$(cd "$1" && pwd)
out=$2
shift 2
allowedErrors=" $* "
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=walk_lib.sh
source "$here/walk_lib.sh"

echo "display $DISPLAY, run folder $TARVIK_RUN_DIR"
if [ "${DEMO_WALK_FRONT_ONLY:-0}" = 1 ]; then
    echo "the back office is left out"
elif startBackOffice; then
    shot backoffice-main "$main"
    checkWindowTexts backoffice-main
    # The menus of the menubar: Right opens the next one, until it wraps round; the second
    # menu's picture (opened by Right, as the later ones are) coming back tells the wrap (a
    # menu taller than the screen is moved aside, so the menus' places do not tell).
    secondMenu=
    menus=0
    for ((m = 0; m < 30; ++m)); do
        for try in 1 2 3; do
            openPath "$m"
            h=$(popupHash)
            [ -n "$h" ] && break
            sleep $try
        done
        [ -z "$h" ] && break
        if [ "$m" = 1 ]; then
            secondMenu=$h
        elif [ "$m" -gt 1 ] && [ "$h" = "$secondMenu" ]; then
            menus=$((m - 1))
            break
        fi
        menus=$((m + 1))
    done
    xdotool key Escape Escape
    echo "menus on the menubar: $menus"
    [ "$menus" -ge 3 ] || fail "the menubar shows $menus menus"
    for ((m = 0; m < menus; ++m)); do walk "$m"; done
    echo "items opened: $items"
    [ "$items" -ge 10 ] || fail "only $items menu items could be opened"
    stopProgram
fi

# The waiter on the hall's front workstation.
TARVIK_WORKSTATION=front start -user=waiter
if login front; then
    # The order screen, or whatever came instead, within a bound a loaded machine keeps.
    waitFor 90 frontUp
    sleep 2
    shot front-after-login
    if ! alive || [ -z "$front" ]; then
        fail "the waiter's login ended the program"
    else
        for w in $(visibleWindows); do
            isErrorBox "$w" && fail "the waiter's login shows an error box"
        done
        eval "$(xdotool getwindowgeometry --shell "$front" | grep -E '^(WIDTH|HEIGHT)=')"
        [ "$WIDTH" -ge 600 ] || fail "no front screen after the waiter's login"
        [ -s "$work/texts.txt" ] || dumpTexts
        checkWindowTexts front-after-login
        sellByClicks
        alive && walkFrontButtons order-screen fFRONT
    fi
fi
stopProgram
if [ -n "$cheque" ]; then
    [ "$(sqlValue "select DOC_STATE from JOR_CHECKS where ID = $cheque")" = 1 ] ||
        fail "the cheque $cheque of the sale by clicks is not closed"
    for doc in "kitchen-2-$cheque-" "bar-2-$cheque-" "-0-$cheque-"; do
        ls "$TARVIK_RUN_DIR"/*"$doc"*.pdf >/dev/null 2>&1 || fail "no PDF file *$doc* in the run folder"
    done
    cp "$TARVIK_RUN_DIR"/*"-$cheque-"*.pdf "$out/" 2>/dev/null
fi

otherFront admin-panel front admin fFRONT_ADMIN
otherFront kitchen kitchen waiter fCOOKS_FRONT
otherFront shop-cashier shop cashier fSHOP_FRONT
echo "windows opened from the fronts' buttons: $frontWalkButtons"

cp "$work/program.log" "$TARVIK_WINDOW_TEXTS" "$out/" 2>/dev/null
echo "screenshots in $out"
if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "the walk passed"
