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

# Presses each key on the top one of the base windows and looks at what it opens;
# a key that is to open a window is written KEY:window.
pressKeys() { # pressKeys LABEL "BASE..." KEY[:window]...
    local label=$1 key name
    local -a base
    read -ra base <<<"$2"
    shift 2
    for key in "$@"; do
        name=${key%%:*}
        xdotool windowactivate --sync "${base[-1]}" 2>/dev/null
        sleep 0.3
        xdotool key "$name"
        waitFor 5 somethingAbove "${base[@]}"
        if ! lookAbove "$label-$name" "${base[@]}"; then
            echo "$label-$name: no window" >>"$out/walk.txt"
            [ "$key" != "$name" ] && fail "$label: $name opened no window"
        fi
        if ! alive; then
            fail "$label: $name ended the program"
            return 1
        fi
    done
}
# Clicks each button of a window (form FORM, the top one of the base windows) that its
# last dump placed, and looks at what each opens; the buttons SKIP names are left alone.
clickButtons() { # clickButtons LABEL FORM "BASE..." [SKIP...]
    local label=$1 form=$2 line name rest x y w h caption k=0 s
    local -a base
    read -ra base <<<"$3"
    shift 3
    mapfile -t buttons < <(frontButtons "$form")
    [ ${#buttons[@]} -gt 0 ] || fail "$label: the dump places no button of $form"
    for line in "${buttons[@]}"; do
        name=${line%%$'\t'*}
        rest=${line#*$'\t'}
        read -r x y w h caption <<<"$rest"
        skipButton "$name" "$caption" && continue
        for s in "$@"; do [ "$name" = "$s" ] && continue 2; done
        k=$((k + 1))
        xdotool windowactivate --sync "${base[-1]}" 2>/dev/null
        xdotool mousemove --window "${base[-1]}" "$x" "$y" sleep 0.2 click 1
        waitFor 5 somethingAbove "${base[@]}"
        lookAbove "$label-$name" "${base[@]}" || echo "$label-$name: no window" >>"$out/walk.txt"
        if ! alive || [ -z "$(visibleWindows | grep -x "${base[-1]}")" ]; then
            fail "$label: $name ($caption) closed the window"
            return 1
        fi
    done
    echo "$label: $k buttons clicked"
}
# The shop cashier's screen works by keys: a scanned beer (it carries excise stamps) is
# on the cheque, then each key the screen binds is pressed and what it opens looked at;
# a second goods typed by part of the name asks which one; the sale is paid (F11, the pad's
# proposed sum), and the senior cashier's window (Ctrl+Q) finds that cheque by its number,
# takes a bottle on the return and has its buttons clicked.
shopCashierKeys() { # shopCashierKeys LABEL
    local label=$1 shop cheque num senior
    shop=$(largestWindow)
    xdotool windowactivate --sync "$shop" 2>/dev/null
    xdotool type --delay 40 4820000005604
    xdotool key Return
    # The cashier's open cheque with the beer on it.
    shopCheque() {
        cheque=$(sqlValue "select first 1 H.ID from JOR_CHECKS H where H.EMPLOYEE_ID = 2 and H.DOC_STATE = 0 and exists(select 1 from JOR_CHECKS_DT D where D.HD_ID = H.ID and D.GOODS_ID = 5604) order by H.ID desc")
        [ -n "$cheque" ] && [ "$cheque" -gt 0 ] 2>/dev/null
    }
    if ! waitFor 20 shopCheque; then
        shot "$label-no-beer"
        fail "$label: the scanned beer is on no open cheque of the cashier"
        return
    fi
    somethingAbove "$shop" && lookAbove "$label-beer" "$shop"
    # Ctrl+F4 takes the bottle's excise stamp (ten characters) and closes once the line has all.
    xdotool windowactivate --sync "$shop" 2>/dev/null
    xdotool key ctrl+F4
    if waitFor 5 somethingAbove "$shop" && lookAtAbove "$label-ctrl+F4" "$shop"; then
        xdotool windowactivate --sync "$(windowsAbove "$shop" | tail -1)" 2>/dev/null
        xdotool type --delay 40 AB12345678
        xdotool key Return
        waitFor 10 nothingAbove "$shop" || closeAbove "$label-ctrl+F4" "$shop"
        [ "$(sqlValue "select count(*) from JOR_CHECKS_DT_EXCISES E join JOR_CHECKS_DT D on D.ID = E.CHECK_DT_ID where D.HD_ID = $cheque and E.EXCISE_BARCODE = 'AB12345678'")" = 1 ] ||
            fail "$label: the excise stamp typed in Ctrl+F4's window is not on the beer's line"
    else
        fail "$label: ctrl+F4 opened no window"
    fi
    # The line's count, the questions (each answered No by Escape), the pay type, the hold
    # and its return, the search kind, the return, the payment with and without the fiscal
    # device.
    pressKeys "$label" "$shop" F2:window F5:window Delete:window ctrl+Delete:window F9 F9 F12 F12 F8 \
        F11:window ctrl+F1:window || return
    [ "$(sqlValue "select count(*) from JOR_CHECKS_DT where HD_ID = $cheque and GOODS_ID = 5604")" = 1 ] ||
        fail "$label: the beer's line did not stay on the cheque after the keys"
    # Two goods hold "0," in their names: the choice between them.
    xdotool windowactivate --sync "$shop" 2>/dev/null
    xdotool type --delay 40 "0,"
    xdotool key Return
    waitFor 5 somethingAbove "$shop"
    lookAbove "$label-search" "$shop" || fail "$label: a name two goods hold opened no choice"
    # The sale paid by the proposed sum.
    xdotool windowactivate --sync "$shop" 2>/dev/null
    xdotool key F11
    if waitFor 10 somethingAbove "$shop"; then
        sleep 1
        xdotool windowactivate --sync "$(windowsAbove "$shop" | tail -1)" 2>/dev/null
        xdotool key Return
    fi
    paidCheque() { [ "$(sqlValue "select DOC_STATE from JOR_CHECKS where ID = $cheque")" = 1 ]; }
    if ! waitFor 20 paidCheque; then
        shot "$label-not-paid"
        fail "$label: F11 and the pad's Enter did not pay the cheque $cheque"
    fi
    # What the payment leaves (the change) closes.
    sleep 1
    somethingAbove "$shop" && lookAbove "$label-paid" "$shop"
    num=$(sqlValue "select NUM from JOR_CHECKS where ID = $cheque")
    xdotool windowactivate --sync "$shop" 2>/dev/null
    xdotool key ctrl+q
    if ! waitFor 10 somethingAbove "$shop"; then
        fail "$label: Ctrl+Q opened no senior cashier's window"
        return
    fi
    sleep 1.5
    senior=$(windowsAbove "$shop" | tail -1)
    shot "$label-senior" "$senior"
    knownText "$(xdotool getwindowname "$senior")" ||
        fail "$label: the senior cashier's title is not in the user's language: $(xdotool getwindowname "$senior")"
    checkWindowTexts "$label-senior"
    # The paid cheque found by its number.
    xdotool windowactivate --sync "$senior" 2>/dev/null
    xdotool type --delay 40 "$num"
    xdotool key Return
    sleep 2
    shot "$label-senior-found" "$senior"
    checkWindowTexts "$label-senior-found"
    # The bottle to take back (F2, the pad's proposed count): the return's windows have a
    # line to work on; Del at the end takes it off the return again.
    xdotool windowactivate --sync "$senior" 2>/dev/null
    xdotool key F2
    if waitFor 10 somethingAbove "$shop" "$senior"; then
        sleep 1
        xdotool windowactivate --sync "$(windowsAbove "$shop" "$senior" | tail -1)" 2>/dev/null
        xdotool key Return
        waitFor 10 nothingAbove "$shop" "$senior" || lookAbove "$label-senior-F2" "$shop" "$senior"
    else
        fail "$label: F2 in the senior cashier's window opened no count pad"
    fi
    sleep 1
    shot "$label-senior-return" "$senior"
    # The bottle on the return carries its stamp: its window opens (before Return, whose
    # cancelled payment takes the bottle off the return).
    local at
    at=$(frontButtons fSHOP_MAJOR_CASHIER | awk -F'\t' '$1 == "btEditDetailExcises" { split($2, a, " "); print a[1], a[2] }' | tail -1)
    if [ -n "$at" ]; then
        xdotool windowactivate --sync "$senior" 2>/dev/null
        # shellcheck disable=SC2086
        xdotool mousemove --window "$senior" $at sleep 0.2 click 1
        waitFor 5 somethingAbove "$shop" "$senior"
        lookAbove "$label-senior-excises" "$shop" "$senior" ||
            fail "$label: the senior cashier's excise stamps of the bottle to return opened no window"
    else
        fail "$label: the dump places no excise stamps button of the senior cashier"
    fi
    clickButtons "$label-senior" fSHOP_MAJOR_CASHIER "$shop $senior" btCashier btDeleteRecordReturn btEditDetailExcises || return
    pressKeys "$label-senior" "$shop $senior" Delete || return
    xdotool windowactivate --sync "$senior" 2>/dev/null
    xdotool key ctrl+q
    waitFor 10 nothingAbove "$shop" ||
        fail "$label: Ctrl+Q did not take the senior cashier back to the cashier's screen"
    echo "$label: windows opened by keys and the senior cashier's buttons: $((windowsLookedAt - frontWalkButtons))"
}

otherFront admin-panel front admin fFRONT_ADMIN
otherFront kitchen kitchen waiter fCOOKS_FRONT
otherFront shop-cashier shop cashier fSHOP_FRONT shopCashierKeys
otherFront fitness fitness reception fFT_FRONT
echo "windows opened from the fronts' buttons: $frontWalkButtons, by the shop's keys: $((windowsLookedAt - frontWalkButtons))"

cp "$work/program.log" "$TARVIK_WINDOW_TEXTS" "$out/" 2>/dev/null
echo "screenshots in $out"
if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "the walk passed"
