#!/usr/bin/env bash
# The demo's roads beside the restaurant's, through the window system as demo_walk.sh
# drives them (xdotool's keys and clicks under a virtual X server with a window manager;
# where to click and type comes from the program's dump of its windows: "place" lines of
# buttons, "field" lines of edits, "origin" lines of the MDI windows in the main window,
# "tabplace" lines of tabs and "frame" lines of data frames).
#
#   demo_roads.sh BUILD_DIR OUT_DIR
#
# The telephone order: the call centre's operator logs in on the call centre's workstation,
# opens the call centre from the toolbar, adds an order in its folder, types the caller's
# phone and name (a new client, created on the question), takes the cutlet and the salad
# from the dishes, orders them (the kitchen's ticket is printed, here into a PDF of the
# run folder, and the kitchen's screen has them among its new orders) and pays the whole
# in cash. The cheque is closed, its sum and the cash document's are the hand calculation
# below, the receipt's PDF holds it too (read with pdftotext).
# The club visit: the receptionist logs in on the club's workstation, opens the visit desk,
# the member's card is typed at its card window (a keyboard reader's code and Enter), her
# client card opened from the desk sells her the monthly pack, paid in cash at once through
# the sale's payment window, the card goes back to the desk; her entry takes locker key 17,
# her exit tells that key to take back. The database holds one visit with the key, in and
# out, the pack's cheque and cash document with the hand calculation and nothing left to
# pay, and the pack's visits and days whole from today.
# The time slot: the administrator opens the planner from the documents' menu, selects an
# hour and a half of court 1 by the mouse (the dump's "cell" lines tell where the grid's
# cells lie), books it for a new client and pays it in cash; the booking is a reservation
# and its cheque and cash document hold the hand calculation.
# The hotel stay: the receptionist books the free room 103 for two nights on the chessboard
# by the mouse, types the guest, checks him in, opens his restaurant cheque from the stay's
# services (the salad on the order screen, closed on the room), bills the stay and the
# cheque, prints the bill, pays it in cash and checks him out; the sums are the tariff's and
# the dish's, and the printed bill reads them.
# DEMO_ROADS="telephone club slot hotel" (names apart by spaces) goes only the roads named.
#
# Screenshots of every window beside the log in OUT_DIR; every window's captions are
# checked in the session's language. Ends with 77 (skipped) only when the X tools cannot
# run here.
set -uo pipefail
build=$(cd "$1" && pwd)
out=$2
shift 2
allowedErrors=" "
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v pdftotext >/dev/null 2>&1; then
    echo "skipped: pdftotext is not installed (scripts/setup.sh installs it)"
    exit 77
fi
# shellcheck source=walk_lib.sh
source "$here/walk_lib.sh"

# The window a click goes to: the active one (a dialog made once and shown again, as the
# payment is, is not the newest window of the program).
topWindow() {
    local a
    a=$(xdotool getactivewindow 2>/dev/null)
    if [ -n "$a" ] && visibleWindows | grep -qx "$a"; then echo "$a"; else visibleWindows | tail -1; fi
}
# The place of an edit in the window the dump last wrote it in (after line FROM).
fieldOf() { # fieldOf FROM NAME
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v n="$2" '
        $1 == "field" && $2 == n { split($3, a, " "); p = a[1] " " a[2] }
        END { if (p != "") print p }'
}
fielded() { [ -n "$(fieldOf "$@")" ]; }
# Waits up to SECONDS until CHECK (a command and its arguments) holds; else every window
# is screenshot as road-no-NAME and the road fails with MESSAGE.
awaitOr() { # awaitOr SECONDS NAME MESSAGE CHECK...
    waitFor "$1" "${@:4}" && return 0
    shotAll "road-no-$2"
    fail "$3"
    return 1
}
# Types the text into the edit (clicked first), after the dump placed it.
typeInto() { # typeInto LABEL FROM NAME TEXT
    awaitOr 30 "$1" "no $1 to type into" fielded "$2" "$3" || return 1
    # shellcheck disable=SC2086
    xdotool mousemove --window "$(topWindow)" $(fieldOf "$2" "$3") sleep 0.2 click 1
    sleep 0.3
    xdotool type --delay 40 "$4"
    sleep 0.3
}
# A button of an MDI window: its place in the window and the window's place in the main one.
originOf() { # originOf FROM FORM
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v f="$2" '$1 == "origin" && $2 == f { p = $3 } END { print p }'
}
clickInMdi() { # clickInMdi LABEL FROM FORM NAME [CAPTION]
    local label=$1 from=$2 form=$3
    shift 3
    awaitOr 30 "$label" "no $label on the screen" placed "$from" "$form/$1" "${2:-}" || return 1
    local at origin
    read -r ax ay <<<"$(placeOf "$from" "$form/$1" "${2:-}")"
    read -r ox oy <<<"$(originOf "$from" "$form")"
    clicked=$(dumpLines)
    xdotool mousemove --window "$main" $((ax + ${ox:-0})) $((ay + ${oy:-0})) sleep 0.2 click 1
    sleep 1
}
# The name of the button the dump last placed with a caption that starts with the text.
buttonWith() { # buttonWith FROM CAPTION
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v c="$2" '
        $1 == "place" { caption = $3; sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ ?/, "", caption); if (index(caption, c) == 1) p = $2 }
        END { print p }'
}
hasCaption() { [ -n "$(buttonWith "$@")" ]; }
# Clicks the button whose caption starts with the text, once the dump places one.
clickCaption() { # clickCaption LABEL FROM CAPTION
    awaitOr 30 "$1" "no $1 on the screen" hasCaption "$2" "$3" || return 1
    clickOn "$1" "$2" "$(buttonWith "$2" "$3")" "$3"
}
# Answers the message box that asks (its Yes, else its OK) when one shows after line FROM.
answerBox() { # answerBox LABEL FROM
    local b
    if ! waitFor 20 placed "$2" Yes && ! placed "$2" OK; then
        fail "no question after $1"
        shot "road-no-question-$1"
        return 1
    fi
    sleep 0.5
    shot "road-$1-question" "$(topWindow)"
    if placed "$2" Yes; then b=Yes; else b=OK; fi
    clickOn "$1's $b" "$2" "$b"
}
# After the payment's Print: a number pad, the change or the payment closed.
paymentLeft() { # paymentLeft FROM PAYMENT_WINDOW
    placed "$1" fNUM_PAD/btOk || placed "$1" fFRONT_CHANGE/btOk || ! visibleWindows | grep -qx "$2"
}
# Each window the program shows, with its title in the walk's log.
shotAll() { # shotAll NAME
    local n=0 w
    for w in $(visibleWindows); do
        n=$((n + 1))
        shot "$1-w$n" "$w"
        echo "$1: [$(xdotool getwindowname "$w")]" >>"$out/walk.txt"
    done
}
# The program ends on its signal with code 0; one that hangs on its way out is killed.
stopRoad() {
    local rc
    kill "$program" 2>/dev/null
    waitFor 30 test ! -e "/proc/$program" || kill -9 "$program" 2>/dev/null
    wait "$program" 2>/dev/null
    rc=$?
    [ $rc = 0 ] || fail "the program ended with $rc on its stop signal"
}
mainOnly() { [ "$(visibleWindows | wc -l)" -eq 1 ]; }
# The road's last window closes (else the road fails with MESSAGE); the main window left is
# screenshot as road-NAME, its texts checked after LABEL, and the program stopped.
roadEnds() { # roadEnds PAUSE NAME LABEL MESSAGE
    waitFor 20 mainOnly || { shotAll "road-$2-not-closed"; fail "$4"; }
    sleep "$1"
    shot "road-$2"
    checkWindowTexts "$3"
    stopRoad
}
# The sum as the database writes it, "230.0000" and "230" alike.
kopecks() { python3 -c 'import sys; from decimal import Decimal; print(int((Decimal(sys.argv[1]) * 100).to_integral_value()))' "$1"; }
sumIs() { # sumIs LABEL ACTUAL EXPECTED
    if [ -z "$2" ] || [ "$(kopecks "$2")" != "$(kopecks "$3")" ]; then fail "$1: $2 instead of $3"; else echo "$1: $3"; fi
}
# A row's id as the database gives it: digits and nothing else.
isId() { case "$1" in '' | *[!0-9]*) return 1 ;; esac; }
# The ids a table holds (0 when none), for "not in" of the rows a road makes.
idsOf() { # idsOf TABLE [WHERE]
    sqlValue "select coalesce(cast(list(ID) as varchar(8000)), '0') from $1${2:+ where $2}"
}
# The program of a road, logged in as USER on WORKSTATION until UP holds (mainUp or frontUp).
startRoad() { # startRoad WORKSTATION USER UP MESSAGE
    TARVIK_WORKSTATION=$1 start -user="$2"
    if ! login "$1" || ! waitFor 90 "$3"; then
        fail "$4"
        return 1
    fi
    [ -s "$work/texts.txt" ] || dumpTexts
}
# Waits until CHECK (a command and its arguments) finds in the dump what the last step
# opened; then, after PAUSE seconds, screenshots it as road-NAME: the top window, or with
# -screen the whole screen (a menu, an MDI window). Else fails as awaitOr does.
opened() { # opened [-screen] SECONDS PAUSE NAME MESSAGE CHECK...
    local window=1
    if [ "$1" = -screen ]; then
        window=
        shift
    fi
    awaitOr "$1" "$3" "$4" "${@:5}" || return 1
    sleep "$2"
    if [ -n "$window" ]; then shot "road-$3" "$(topWindow)"; else shot "road-$3"; fi
}
# A window the last step may open (a message, a sum offered) is screenshot as road-NAME
# and confirmed by its button when it shows after line FROM within SECONDS.
confirmShown() { # confirmShown SECONDS FROM BUTTON NAME LABEL
    waitFor "$1" placed "$2" "$3" || return 0
    sleep 0.5
    shot "road-$4" "$(topWindow)"
    clickOn "$5" "$2" "$3"
}
# Clicks the item NAME of the menu that opened last, as the dump placed it after line FROM.
clickMenuItem() { # clickMenuItem FROM NAME
    local menu at
    menu=$(menuWindows | tail -1)
    at=$(placeOf "$1" "$2")
    clicked=$(dumpLines)
    # shellcheck disable=SC2086
    xdotool mousemove --window "$menu" $at sleep 0.3 click 1
}
# Every cell of the time grid in the list (times) is in the dump after line FROM.
cellsShown() { # cellsShown FROM FORM GRID/RESOURCE TIME...
    local from=$1 form=$2 grid=$3 t
    shift 3
    for t in "$@"; do celled "$from" "$form" "$grid" "$t" || return 1; done
}
# Selects the grid's cells from FIRST to LAST by the mouse (pressed, dragged over, let go)
# in the MDI window FORM; ax ay: the first cell's place in the main window.
dragCells() { # dragCells FROM FORM GRID/RESOURCE FIRST LAST
    local ox oy bx by
    read -r ox oy <<<"$(originOf "$1" "$2")"
    read -r ax ay <<<"$(cellOf "$1" "$2" "$3" "$4")"
    read -r bx by <<<"$(cellOf "$1" "$2" "$3" "$5")"
    ax=$((ax + ox)) ay=$((ay + oy)) bx=$((bx + ox)) by=$((by + oy))
    xdotool mousemove --window "$main" $ax $ay sleep 0.3 mousedown 1 sleep 0.2 mousemove --window "$main" $((ax + 10)) $ay \
        sleep 0.2 mousemove --window "$main" $bx $by sleep 0.3 mouseup 1
    sleep 1
}

echo "display $DISPLAY, run folder $TARVIK_RUN_DIR"

# The telephone order: the cutlet (160.00) and the salad (70.00) of the hall's price list,
# one each: 160.00 + 70.00 = 230.00 to pay.
telephoneTotal=230.00
telephoneOrder() {
    local from before cheque
    startRoad callcentre operator mainUp "the operator's back office did not appear" || return
    checkWindowTexts callcentre-main
    # The demo's own cheques carry ids above the generator's: the new one is none of them.
    before=$(idsOf JOR_CHECKS)
    clickOn "the call centre's button" 1 fMain/tbJOR_CALL_CENTER || return
    from=$clicked
    opened -screen 30 1 callcentre-journal "the call centre did not open" placed "$from" fJOR_CALL_CENTER/tbAdd Додати || return
    checkWindowTexts callcentre-journal
    # The new order goes into the call centre's folder: the journal's root is the row just
    # below the folders' toolbar, its first folder the next (Down).
    local tx ty
    read -r tx ty <<<"$(placeOf "$from" fJOR_CALL_CENTER/tbAdd Група)"
    read -r ox oy <<<"$(originOf "$from" fJOR_CALL_CENTER)"
    xdotool mousemove --window "$main" $((tx + 44 + ox)) $((ty + 15 + 8 + oy)) sleep 0.2 click 1 sleep 0.3 key Down
    sleep 1.5
    clickInMdi "the new order" "$from" fJOR_CALL_CENTER tbAdd Додати || return
    from=$clicked
    opened 30 1 order-editor "the new order's editor did not open" fielded "$from" edPHONE || return
    typeInto "the phone" "$from" edPHONE 0932223344 || return
    typeInto "the surname" "$from" edSURNAME "Бойко" || return
    typeInto "the name" "$from" edNAME "Марія" || return
    clickOn "the client's search" "$from" btFind || return
    answerBox client-search "$clicked" || return
    clickOn "the dishes" "$from" group2401 || return
    clickCaption "the cutlet" "$clicked" "Котлета по-київськи" || return
    clickCaption "the salad" "$from" "Салат олів'є" || return
    sleep 1
    shot road-order-lines "$(topWindow)"
    clickOn "the order" "$from" btOrder || return
    answerBox order "$clicked" || return
    # The first document without its printer tells once where such documents go.
    confirmShown 15 "$clicked" OK order-pdf-message "the message's OK" || return
    sleep 2
    clickOn "the payment" "$from" btPayCheck || return
    local pay=$clicked
    # The cash is filled in with the whole sum: Print takes it (a number pad or the change
    # shown on the way are confirmed); a click the window took for its activation is made
    # again.
    local try after payment
    payment=$(topWindow)
    for try in 1 2 3; do
        clickOn "the print of the cheque" "$pay" fFRONT_PAYMENT/bbtPrintCheck || return
        after=$clicked
        waitFor 8 paymentLeft "$after" "$payment" && break
    done
    shotAll road-order-printed
    if placed "$after" fNUM_PAD/btOk; then
        shot road-order-pad "$(topWindow)"
        clickOn "the pad's OK" "$after" fNUM_PAD/btOk || return
        after=$clicked
        waitFor 8 paymentLeft "$after" "$payment"
    fi
    if placed "$after" fFRONT_CHANGE/btOk; then
        shot road-order-change "$(topWindow)"
        clickOn "the change's OK" "$after" fFRONT_CHANGE/btOk
    fi
    # The paid order's editor closes by itself.
    roadEnds 2 order-paid callcentre-order "the paid telephone order's editor stayed open"
    cheque=$(sqlValue "select first 1 ID from JOR_CHECKS where ID not in ($before) and GRP_ID = 9590 order by ID desc")

    isId "$cheque" || { fail "the telephone order made no cheque: $cheque"; return; }
    [ "$(sqlValue "select DOC_STATE from JOR_CHECKS where ID = $cheque")" = 1 ] || fail "the telephone order $cheque is not paid"
    [ "$(sqlValue "select CODE_NAME from DIC_CLIENT K join JOR_CHECKS C on C.CLIENT_ID = K.ID where C.ID = $cheque")" = "БойкоМарія" ] ||
        fail "the telephone order's client is not the caller"
    sumIs "the telephone order's sum" "$(sqlValue "select DOC_SUM from JOR_CHECKS where ID = $cheque")" $telephoneTotal
    sumIs "the telephone order's cash" "$(sqlValue "select sum(D.SUM_ROW) from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID where D.DOC_ID = $cheque and D.DOC_TYPE = 0 and H.DOC_STATE = 1")" $telephoneTotal
    # The kitchen's screens read their news from the dishes' cook states: both are there.
    [ "$(sqlValue "select count(distinct K.CHECK_DT_ID) from JOR_CHECKS_DT_COOK_STATES K join JOR_CHECKS_DT D on D.ID = K.CHECK_DT_ID where D.HD_ID = $cheque")" = 2 ] ||
        fail "the kitchen's news lacks a dish of the telephone order"
    local f text
    f=$(ls "$TARVIK_RUN_DIR"/*"kitchen-"*"-$cheque-"*.pdf 2>/dev/null | head -1)
    if [ -z "$f" ]; then
        fail "no kitchen ticket of the telephone order in the run folder"
    else
        text=$(pdftotext "$f" - 2>/dev/null)
        grep -q "Котлета по-київськи" <<<"$text" && grep -q "Салат" <<<"$text" || fail "the kitchen ticket lacks the dishes: $text"
    fi
    f=$(ls "$TARVIK_RUN_DIR"/*"-0-$cheque-"*.pdf 2>/dev/null | head -1)
    if [ -z "$f" ]; then
        fail "no receipt of the telephone order in the run folder"
    else
        text=$(pdftotext "$f" - 2>/dev/null | tr -d ' ')
        local sum
        for sum in 160.00 70.00 $telephoneTotal; do
            grep -qx "$sum" <<<"$text" || fail "the receipt does not show $sum: $text"
        done
    fi
    cp "$TARVIK_RUN_DIR"/*"-$cheque-"*.pdf "$out/" 2>/dev/null
}

# The club visit: the receptionist on the club's workstation, the visit desk from the
# club's front, the member's card typed at the desk (its keyboard reader's code and Enter),
# the pack sold on her client card, her entry with locker key 17, her exit.
# The pack of ten visits has one price variant, 1000.00 for 10 visits in 60 days, and the
# member has no discount: the sale's cheque is 1000.00, its cash 1000.00, 1000.00 - 1000.00
# = 0.00 left to pay; an entry to the club takes no visit of a pack (a visit is marked on a
# training), so 10 - 0 = 10 visits are left and the days run from today to today + 60.
packName="Десять відвідувань"
packTotal=1000.00
packLeft="10:0:60"
# The place of a drop-down list in the window the dump last wrote it in (after line FROM),
# and the place of an item in the list as that window holds it (from 0).
comboOf() { # comboOf FROM NAME
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v n="$2" '
        $1 == "combo" && $2 == n { split($3, a, " "); p = a[1] " " a[2] }
        END { if (p != "") print p }'
}
itemOf() { # itemOf FROM LIST TEXT
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v n="$2" -v t="$3" '
        $1 == "window" { i = 0 }
        $1 == "item" && $2 == n { if ($3 == t) p = i; i++ }
        END { if (p != "") print p }'
}
itemed() { [ -n "$(itemOf "$@")" ] && [ -n "$(comboOf "$1" "$2")" ]; }
sumShown() { tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | grep -qP "^label\tlSumToPay_NTR\t$2\$"; }
clubVisit() {
    local from entries packs balance
    startRoad fitness reception frontUp "the club's front did not appear" || return
    # The demo database is made at the first start: what it holds is read once it is up.
    entries=$(sqlValue "select count(*) from JOR_FT_CLIENT_ENTER where CLIENT_ID = 9400")
    packs=$(idsOf JOR_FT_CLIENT_PACK)
    balance=$(sqlValue "select SALDO from GET_CLIENT_AVALIBLE_CREDIT(9400)")
    checkWindowTexts fitness-front
    clickOn "the visit desk's button" 1 fFT_FRONT/bbVisit || return
    from=$clicked
    opened 30 1 visit-desk "the visit desk did not open" placed "$from" fFT_VISIT/btCardSearch || return
    clickOn "the card search" "$from" fFT_VISIT/btCardSearch || return
    opened 20 1.5 visit-card "the card search shows no window that waits for the card" placed "$clicked" fENTER_CODE/btHandEnterCode || return
    xdotool type --delay 60 9400000001
    xdotool key Return
    # The member shown, her entry is the desk's entry key (F9, the button "Вхід" beside it).
    local desk
    sleep 3
    desk=$(topWindow)
    shot road-visit-member "$desk"
    # Her client card from the desk, its pack sale.
    clickOn "the client card" "$from" fFT_VISIT/btToClient || return
    local card=$clicked
    opened 30 1.5 visit-client-card "the desk's client card did not open" placed "$card" fFT_CLIENT_CARD_EDITOR/btSellPack || return
    checkWindowTexts fitness-client-card
    clickOn "the pack sale" "$card" fFT_CLIENT_CARD_EDITOR/btSellPack || return
    local sale=$clicked
    opened 30 1.5 pack-sale "the card's pack sale did not open" placed "$sale" fFT_CLIENT_PACK_EDITOR/btAutoPay || return
    checkWindowTexts fitness-pack-sale
    # The pack of ten visits from the list of packs on sale (the first is current).
    if ! waitFor 20 itemed "$sale" cbPack_ID_NTR "$packName"; then
        fail "the pack sale does not offer $packName"
        return
    fi
    local downs chosen
    downs=$(itemOf "$sale" cbPack_ID_NTR "$packName")
    chosen=$(dumpLines)
    # shellcheck disable=SC2046
    xdotool mousemove --window "$(topWindow)" $(comboOf "$sale" cbPack_ID_NTR) sleep 0.3 click 1
    sleep 1
    shot road-pack-list
    for _ in $(seq "$downs"); do xdotool key Down; sleep 0.2; done
    xdotool key Return
    waitFor 20 sumShown "$chosen" "$packTotal" || fail "the pack sale does not show $packTotal to pay for $packName"
    sleep 1
    shot road-pack-chosen "$(topWindow)"
    clickOn "the pack's automatic payment" "$sale" fFT_CLIENT_PACK_EDITOR/btAutoPay || return
    answerBox pack-autopay "$clicked" || return
    local pays=$clicked
    opened 30 1 pack-payment "the pack's automatic payment shows no payment window" placed "$pays" fFT_PAYS_EDITOR/btOk || return
    checkWindowTexts fitness-pack-payment
    clickOn "the payment's OK" "$pays" fFT_PAYS_EDITOR/btOk || return
    # The paid cheque is printed; a workstation without a printer for it says so once.
    confirmShown 10 "$clicked" OK pack-print-message "the print message's OK" || return
    sleep 1.5
    shot road-pack-paid "$(topWindow)"
    clickOn "the pack sale's OK" "$sale" fFT_CLIENT_PACK_EDITOR/btOk || return
    sleep 1.5
    shot road-pack-sold "$(topWindow)"
    clickOn "the way back to the visit" "$card" fFT_CLIENT_CARD_EDITOR/btGoToVisit || return
    sleep 3
    desk=$(topWindow)
    shot road-visit-back "$desk"
    local key=$(dumpLines)
    xdotool windowactivate --sync "$desk" 2>/dev/null
    xdotool key F9
    typeInto "the locker key" "$key" edText 17 || return
    shot road-visit-locker-key "$(topWindow)"
    xdotool key Return
    sleep 2
    shot road-visit-inside "$desk"
    [ "$(sqlValue "select count(*) from JOR_FT_CLIENT_ENTER where CLIENT_ID = 9400 and DATE_TIME_OUT is null and LOCK_KEY = '17'")" = 1 ] ||
        fail "the member is not inside with locker key 17 after her entry"
    # Her exit, the same key.
    local left=$(dumpLines)
    xdotool windowactivate --sync "$desk" 2>/dev/null
    xdotool key F9
    # Leaving tells the locker key to take back.
    if waitFor 15 placed "$left" OK; then
        sleep 0.5
        shot road-visit-exit-message "$(topWindow)"
        tail -n +"$left" "$TARVIK_WINDOW_TEXTS" | grep -P '^label\tMessage\t.*\b17$' >/dev/null ||
            fail "the exit does not tell locker key 17 to take back"
        clickOn "the exit message's OK" "$left" OK
    else
        fail "the exit does not tell the locker key to take back"
    fi
    sleep 2
    shotAll road-visit-done
    checkWindowTexts fitness-visit
    stopRoad
    [ "$(sqlValue "select count(*) from JOR_FT_CLIENT_ENTER where CLIENT_ID = 9400")" = $((entries + 1)) ] ||
        fail "the member's visit is not one entry"
    [ "$(sqlValue "select first 1 LOCK_KEY || iif(DATE_TIME_IN is not null and DATE_TIME_OUT >= DATE_TIME_IN, ':out', ':in') from JOR_FT_CLIENT_ENTER where CLIENT_ID = 9400 order by ID desc")" = "17:out" ] ||
        fail "the member's entry has not locker key 17 and an exit after it"
    local pack cheques
    pack=$(sqlValue "select first 1 ID from JOR_FT_CLIENT_PACK where ID not in ($packs) and CLIENT_ID = 9400 order by ID desc")
    isId "$pack" || { fail "the card's sale made no pack of the member: $pack"; return; }
    cheques="select ID from JOR_FT_CHECKS where CLIENT_PACK_ID = $pack"
    [ "$(sqlValue "select count(*) || ':' || min(DOC_STATE) from JOR_FT_CHECKS where CLIENT_PACK_ID = $pack")" = "1:1" ] ||
        fail "the pack's sale is not one posted cheque"
    sumIs "the pack's price" "$(sqlValue "select PRICE from JOR_FT_CLIENT_PACK where ID = $pack")" $packTotal
    sumIs "the pack's cheque" "$(sqlValue "select sum(SUM_) from JOR_FT_CHECKS where CLIENT_PACK_ID = $pack")" $packTotal
    sumIs "the pack's cheque before discounts" "$(sqlValue "select sum(SUM_BASE) from JOR_FT_CHECKS where CLIENT_PACK_ID = $pack")" $packTotal
    # The payment is the member's incoming cash document, spent whole on the pack's cheque.
    sumIs "the pack's cash document" "$(sqlValue "select sum(H.DOC_SUM) from JOR_CASH H where H.DOC_TYPE_ID = 0 and H.CONTRAGENT_TYPE_ID = 2 and H.CONTRAGENT_ID = 9400 and H.DOC_STATE = 1 and exists(select 1 from JOR_CASH_DT D where D.HD_ID = H.ID and D.DOC_TYPE = 3 and D.FT_CHECK_ID in ($cheques))")" $packTotal
    sumIs "the pack's cash line" "$(sqlValue "select sum(D.SUM_ROW) from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID where D.DOC_TYPE = 3 and D.FT_CHECK_ID in ($cheques) and H.DOC_STATE = 1")" $packTotal
    sumIs "the pack's rest to pay" "$(sqlValue "select sum(R.REST_SUM) from JOR_FT_CHECKS C cross join FT_CHECK_REST(C.ID) R where C.CLIENT_PACK_ID = $pack")" 0
    # Her money paid in went whole to the pack: her balance is what it was before the sale.
    sumIs "the member's balance" "$(sqlValue "select SALDO from GET_CLIENT_AVALIBLE_CREDIT(9400)")" "$balance"
    [ "$(sqlValue "select (ALL_VISIT_CNT - coalesce(VISIT_CNT, 0)) || ':' || (DATE_START - current_date) || ':' || (DATE_STOP - current_date) from JOR_FT_CLIENT_PACK where ID = $pack")" = "$packLeft" ] ||
        fail "the pack has not 10 visits left from today to today + 60 after the visit"
    local f text cheque
    cheque=$(sqlValue "$cheques")
    # The paid cheque printed on the reception's default printer, here into the run folder.
    f=$(ls "$TARVIK_RUN_DIR"/*"-8-$cheque-"*.pdf 2>/dev/null | head -1)
    if [ -z "$f" ]; then
        fail "no cheque of the pack sale in the run folder"
    else
        text=$(pdftotext "$f" - 2>/dev/null | tr -d ' ')
        grep -qx "$packTotal" <<<"$text" && grep -q "$(tr -d ' ' <<<"$packName")" <<<"$text" ||
            fail "the pack's cheque does not show $packName and $packTotal: $text"
        cp "$f" "$out/" 2>/dev/null
    fi
}

# The time slot: the administrator opens the planner from the toolbar, takes the tennis
# hall, selects three half-hour cells of court 1 from 12:00 by the mouse and adds a booking
# on them from the grid's menu; in the booking a new client is typed and made on the
# question, the booking is paid at once in cash and stored. An hour of a court costs
# 200.00 in the demo's price list: an hour and a half, 1.5 x 200.00 = 300.00 to pay.
slotTotal=300.00
# The centre of a time grid's cell in the window the dump last wrote it in (after line
# FROM): the grid's row of the resource and the column that starts at the time.
cellOf() { # cellOf FROM FORM GRID/RESOURCE TIME
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v f="$2" -v n="$3" -v t="$4" '
        $1 == "window" { form = $2 }
        $1 == "cell" && form == f && $2 == n { split($3, a, " "); if (a[5] == t) p = a[1] " " a[2] }
        END { if (p != "") print p }'
}
celled() { [ -n "$(cellOf "$@")" ]; }
# The centre of a tab widget's tab in the window the dump last wrote it in (after line
# FROM), named by its page.
tabOf() { # tabOf FROM FORM PAGE
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v f="$2" -v n="$3" '
        $1 == "window" { form = $2 }
        $1 == "tabplace" && form == f && $2 == n { split($3, a, " "); p = a[1] " " a[2] }
        END { if (p != "") print p }'
}
tabbed() { [ -n "$(tabOf "$@")" ]; }
# The centre of the button NAME that lies in the data frame FRAME of the window FORM, as the
# dump last wrote them (after line FROM): the frames' own buttons share their names.
framedButtonOf() { # framedButtonOf FROM FORM FRAME NAME
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v f="$2" -v r="$3" -v n="$4" '
        $1 == "window" { form = $2; fx = ""; delete at }
        form == f && $1 == "frame" && $2 == r { split($3, a, " "); fx = a[1]; fy = a[2]; fw = a[3]; fh = a[4] }
        form == f && $1 == "place" && $2 == n { split($3, a, " "); at[a[1] " " a[2]] = 1 }
        $1 == "end" && form == f && fx != "" {
            for (k in at) { split(k, c, " "); if (c[1] >= fx && c[1] < fx + fw && c[2] >= fy && c[2] < fy + fh) p = k }
        }
        END { if (p != "") print p }'
}
framedButton() { [ -n "$(framedButtonOf "$@")" ]; }
frameOf() { # frameOf FROM FORM FRAME: its top left corner in its window
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v f="$2" -v r="$3" '
        $1 == "window" { form = $2 }
        form == f && $1 == "frame" && $2 == r { split($3, a, " "); p = a[1] " " a[2] }
        END { if (p != "") print p }'
}
clickInFrame() { # clickInFrame LABEL FROM FORM FRAME NAME
    awaitOr 30 "$1" "no $1 on the screen" framedButton "$2" "$3" "$4" "$5" || return 1
    local at
    at=$(framedButtonOf "$2" "$3" "$4" "$5")
    clicked=$(dumpLines)
    # shellcheck disable=SC2086
    xdotool mousemove --window "$(topWindow)" $at sleep 0.2 click 1
    sleep 1
}
clickTab() { # clickTab LABEL FROM FORM PAGE
    awaitOr 30 "$1" "no $1 on the screen" tabbed "$2" "$3" "$4" || return 1
    clicked=$(dumpLines)
    # shellcheck disable=SC2086
    xdotool mousemove --window "$(topWindow)" $(tabOf "$2" "$3" "$4") sleep 0.2 click 1
    sleep 1
}
timeSlot() {
    local from day bookings booking client
    day=$(date +%Y-%m-%d)
    startBackOffice || return
    bookings=$(idsOf JOR_TS_SCHEDULER)
    checkWindowTexts slot-main
    # The documents' menu, its item of the time slots (the toolbar's button lies beyond the
    # screen's edge).
    from=$(dumpLines)
    openPath 0 0
    opened -screen 20 0 slot-menu "the documents' menu has no item of the time slots" placed "$from" mgDocuments/acTS_SCHEDULER || return
    clickMenuItem "$from" mgDocuments/acTS_SCHEDULER
    from=$clicked
    sleep 1
    opened -screen 30 0 planner "the time-slot planner did not open" placed "$from" fTS_SCHEDULER/btRoom9960 || return
    clickInMdi "the tennis hall" "$from" fTS_SCHEDULER btRoom9960 || return
    from=$clicked
    opened -screen 30 1 slot-planner "the planner shows no cells of court 1 at 12:00 and 13:00" \
        cellsShown "$from" fTS_SCHEDULER Scheduler/9960 "${day}T12:00" "${day}T13:00" || return
    checkWindowTexts slot-planner
    # The cells selected; the menu of the selection, its first item.
    dragCells "$from" fTS_SCHEDULER Scheduler/9960 "${day}T12:00" "${day}T13:00"
    shot road-slot-selected
    local editor
    editor=$(dumpLines)
    xdotool mousemove --window "$main" $((ax + 5)) $ay sleep 0.3 click 3
    sleep 1
    xdotool key Down Return
    opened 30 1 slot-editor "the new booking's editor did not open" fielded "$editor" edSURNAME || return
    typeInto "the client's surname" "$editor" edSURNAME "Гнатюк" || return
    typeInto "the client's name" "$editor" edNAME "Олег" || return
    clickOn "the client's search" "$editor" fTS_SCHEDULER_EDITOR/btSearch || return
    answerBox slot-client "$clicked" || return
    sleep 1
    clickOn "the automatic payment" "$editor" fTS_SCHEDULER_EDITOR/btAutoPay || return
    answerBox slot-autopay "$clicked" || return
    sleep 1.5
    shot road-slot-paid "$(topWindow)"
    checkWindowTexts slot-editor
    clickOn "the booking's OK" "$editor" fTS_SCHEDULER_EDITOR/btOk || return
    roadEnds 1.5 slot-done slot-done "the paid booking's editor stayed open"
    booking=$(sqlValue "select first 1 ID from JOR_TS_SCHEDULER where ID not in ($bookings) and PLACE_ID = 9960 order by ID desc")
    isId "$booking" || { fail "the planner stored no booking of court 1: $booking"; return; }
    [ "$(sqlValue "select extract(hour from DATE_TIME) || ':' || extract(minute from DATE_TIME) || '-' || extract(hour from TIME_STOP) || ':' || extract(minute from TIME_STOP) || ' ' || cast(DATE_TIME as date) from JOR_TS_SCHEDULER where ID = $booking")" = "12:0-13:30$day" ] ||
        fail "the booking does not cover 12:00 to 13:30 today"
    [ "$(sqlValue "select STATUS from JOR_TS_SCHEDULER where ID = $booking")" = 1 ] || fail "the paid booking $booking is not a reservation"
    client=$(sqlValue "select K.SURNAME || K.NAME from DIC_CLIENT K join JOR_TS_SCHEDULER T on T.CLIENT_ID = K.ID where T.ID = $booking")
    [ "$client" = "ГнатюкОлег" ] || fail "the booking's client is not the one typed: $client"
    sumIs "the booking's cheque" "$(sqlValue "select C.DOC_SUM from JOR_CHECKS C join JOR_TS_SCHEDULER T on T.CHECK_ID = C.ID where T.ID = $booking")" $slotTotal
    # The payment is the client's incoming cash document, spent whole on the booking's cheque.
    sumIs "the booking's cash" "$(sqlValue "select sum(H.DOC_SUM) from JOR_CASH H join JOR_TS_SCHEDULER T on H.CONTRAGENT_ID = T.CLIENT_ID where T.ID = $booking and H.DOC_TYPE_ID = 0 and H.CONTRAGENT_TYPE_ID = 2 and exists(select 1 from JOR_CASH_DT D where D.HD_ID = H.ID and D.DOC_TYPE = 0 and D.DOC_ID = T.CHECK_ID)")" $slotTotal
    sumIs "the booking's cash line" "$(sqlValue "select sum(D.SUM_ROW) from JOR_CASH_DT D join JOR_TS_SCHEDULER T on T.CHECK_ID = D.DOC_ID where D.DOC_TYPE = 0 and T.ID = $booking")" $slotTotal
    sumIs "the booking's rest" "$(sqlValue "select C.DOC_SUM - (select sum(RESULT) from GET_DOC_PAYS(0, C.ID)) from JOR_CHECKS C join JOR_TS_SCHEDULER T on T.CHECK_ID = C.ID where T.ID = $booking")" 0
}

# The hotel stay: the receptionist on the reception's workstation opens the room chessboard,
# selects three days of the free room 103 from today by the mouse (three days are two
# nights) and books them; in the stay's editor she types the guest, checks him in, makes the
# hotel cheque of the stay and prints it, pays it in cash and checks him out. A standard room
# for one guest costs 1200.00 a night in the demo's main tariff plan: two nights,
# 2 x 1200.00 = 2400.00. Between, the guest takes the salad (70.00) on a restaurant cheque
# closed on the room, which the hotel bill takes too: 2400.00 + 70.00 = 2470.00 to pay. The
# guest's credit of the demo (1000.00 for a new guest) is whole again at the end.
hotelStayTotal=2400.00
hotelDish=70.00
hotelTotal=2470.00
hotelCredit=1000.00
hotelStay() {
    local from day stays stay started
    day=$(date +%Y-%m-%d)
    # The windows of the roads before are in the dump too: this program's are after it.
    started=$(dumpLines)
    startRoad hotel hotel mainUp "the receptionist's back office did not appear" || return
    stays=$(idsOf JOR_HT_RESERVATION_DT)
    checkWindowTexts hotel-main
    clickOn "the chessboard's button" "$started" fMain/tbCHECKBOARD || return
    from=$clicked
    local last
    last=$(date -d "+2 day" +%Y-%m-%d)T00:00
    opened -screen 30 1 hotel-chessboard "the chessboard shows no cells of room 103 today and on day 2" \
        cellsShown "$from" fCHECKBOARD Scheduler/9184 "${day}T00:00" "$last" || return
    checkWindowTexts hotel-chessboard
    # The days selected; the menu of the selection, its item of a new stay.
    dragCells "$from" fCHECKBOARD Scheduler/9184 "${day}T00:00" "$last"
    shot road-hotel-selected
    from=$(dumpLines)
    xdotool mousemove --window "$main" $((ax + 5)) $ay sleep 0.3 click 3
    opened -screen 20 0 hotel-menu "the chessboard's menu has no item of a new stay" placed "$from" pmContent/acAdd || return
    clickMenuItem "$from" pmContent/acAdd
    local editor=$clicked
    opened 30 1.5 stay-editor "the new stay's editor did not open" fielded "$editor" edSURNAME || return
    checkWindowTexts stay-editor
    # The guest typed and made a client on the question.
    typeInto "the guest's surname" "$editor" edSURNAME "Мельник" || return
    typeInto "the guest's name" "$editor" edNAME "Андрій" || return
    clickOn "the guest's search" "$editor" fJOR_HT_RESERVATION_DT_EDITOR/btSearch || return
    answerBox stay-client "$clicked" || return
    sleep 1
    shotAll road-stay-guest
    # Checked in.
    clickOn "the check-in" "$editor" fJOR_HT_RESERVATION_DT_EDITOR/rbStatus2 || return
    answerBox stay-check-in "$clicked" || return
    # The check-in's time: now, as offered.
    local asked=$clicked
    opened 20 0.5 stay-check-in-time "the check-in asks no time" placed "$asked" fInputDateTime/btOk || return
    clickOn "the check-in time's OK" "$asked" fInputDateTime/btOk || return
    sleep 2
    shotAll road-stay-check-in
    local stayEd=fJOR_HT_RESERVATION_DT_EDITOR
    # A restaurant cheque of the guest from the services' page: the salad on the order
    # screen, ordered, then the cheque closed at the front without money, on the room.
    clickTab "the services' page" "$editor" $stayEd tsServices || return
    local services=$clicked
    sleep 1
    shot road-stay-services "$(topWindow)"
    checkWindowTexts stay-services
    clickOn "the new restaurant cheque" "$services" $stayEd/bbtNew || return
    sleep 1.5
    clickOn "the restaurant cheque's order" "$services" $stayEd/btFront || return
    answerBox stay-front "$clicked" || return
    local screen=$clicked
    opened 30 1 stay-order-screen "the order screen of the guest's cheque did not open" placed "$screen" fFRONT/btExit || return
    checkWindowTexts stay-order-screen
    clickCaption "the dishes" "$screen" "Страви" || return
    clickCaption "the salad" "$clicked" "Салат олів'є" || return
    sleep 1
    shot road-stay-order-line "$(topWindow)"
    clickOn "the order" "$screen" fFRONT/bbbtOrder || return
    local told=$clicked round
    if waitFor 8 placed "$told" Yes; then
        answerBox stay-order "$told" || return
        told=$clicked
    fi
    confirmShown 15 "$told" OK stay-order-pdf-message "the message's OK" || return
    sleep 1.5
    clickOn "the order screen's exit" "$screen" fFRONT/btExit || return
    sleep 2
    shotAll road-stay-order-left
    clickOn "the restaurant cheque's payment" "$services" $stayEd/btPayFront || return
    answerBox stay-front-pay "$clicked" || return
    local frontPay=$clicked
    opened 30 1 stay-front-payment "the payment window of the guest's cheque did not open" placed "$frontPay" fFRONT_PAYMENT/bbtPrintCheck || return
    checkWindowTexts stay-front-payment
    clickOn "the cash's clear" "$frontPay" fFRONT_PAYMENT/btCashClear || return
    sleep 0.5
    # Print closes the cheque; a click the window took for its activation is made again.
    # What the print asks on the way (a question, a number pad, the change, where the
    # receipt went) is confirmed.
    local after payWindow
    payWindow=$(topWindow)
    for round in 1 2 3; do
        clickOn "the print of the restaurant cheque" "$frontPay" fFRONT_PAYMENT/bbtPrintCheck || return
        after=$clicked
        waitFor 8 eval 'paymentLeft "$after" "$payWindow" || placed "$after" Yes || placed "$after" OK' && break
    done
    for round in 1 2 3 4; do
        waitFor 8 eval 'placed "$after" Yes || placed "$after" OK || placed "$after" fNUM_PAD/btOk || placed "$after" fFRONT_CHANGE/btOk' || break
        sleep 0.5
        shot road-stay-front-pay-step-$round "$(topWindow)"
        if placed "$after" fNUM_PAD/btOk; then
            clickOn "the pad's OK" "$after" fNUM_PAD/btOk || return
        elif placed "$after" fFRONT_CHANGE/btOk; then
            clickOn "the change's OK" "$after" fFRONT_CHANGE/btOk || return
        else
            answerBox stay-front-pay-$round "$after" || return
        fi
        after=$clicked
    done
    sleep 2
    shotAll road-stay-front-paid
    checkWindowTexts stay-front-paid
    clickTab "the bills' page" "$editor" $stayEd tsChecks || return
    local page=$clicked
    opened 20 1 stay-bills "the bills' page shows no list of bills" framedButton "$page" $stayEd frJOR_HT_CHECKS tbAdd || return
    checkWindowTexts stay-bills
    # A new hotel cheque of the stay: its header as offered.
    clickInFrame "the new bill" "$page" $stayEd frJOR_HT_CHECKS tbAdd || return
    local header=$clicked
    opened 20 0.5 stay-bill-header "the new bill's header did not open" placed "$header" fJOR_HT_CHECKS_EDITOR/btOk || return
    clickOn "the bill header's OK" "$header" fJOR_HT_CHECKS_EDITOR/btOk || return
    sleep 1.5
    # The stay's outstanding service onto the bill, its whole sum as offered.
    clickOn "the service onto the bill" "$page" $stayEd/btAdd_NTR || return
    # A part of the service would ask its sum; the whole goes as it is.
    confirmShown 4 "$clicked" fJOR_HT_VAR_PAY/btOk stay-bill-sum "the sum's OK" || return
    sleep 2
    # The guest's restaurant cheque onto the bill from the other unpaid cheques, its rest
    # as offered.
    clickOn "the restaurant cheque onto the bill" "$page" $stayEd/btAllAddOther_NTR || return
    local sum=$clicked
    opened 10 0.5 stay-other-sum "the restaurant cheque's sum was not offered for the bill" placed "$sum" fJOR_HT_VAR_PAY/btOk || return
    clickOn "the restaurant sum's OK" "$sum" fJOR_HT_VAR_PAY/btOk || return
    sleep 2
    shot road-stay-bill-line "$(topWindow)"
    checkWindowTexts stay-bill
    # The bill printed from its list's menu: stored on the question, then told where it went.
    read -r fx fy <<<"$(frameOf "$page" $stayEd frJOR_HT_CHECKS)"
    local menuFrom=$(dumpLines)
    xdotool mousemove --window "$(topWindow)" $((fx + 60)) $((fy + 45)) sleep 0.3 click 3
    opened -screen 20 0 stay-bill-menu "the bills' menu has no print" placed "$menuFrom" acPrint || return
    clickMenuItem "$menuFrom" acPrint
    answerBox stay-bill-print "$clicked" || return
    confirmShown 15 "$clicked" OK stay-bill-pdf-message "the message's OK" || return
    sleep 1.5
    shotAll road-stay-bill-printed
    checkWindowTexts stay-bill-print
    # The payments' page: a cash document of the guest as offered, then the bill paid by it.
    clickTab "the payments' page" "$editor" $stayEd tsPay || return
    page=$clicked
    sleep 1
    shot road-stay-payments "$(topWindow)"
    checkWindowTexts stay-payments
    clickInFrame "the new payment" "$page" $stayEd frHT_PAYS tbAdd || return
    local payment=$clicked
    opened 20 0.5 stay-payment-editor "the new payment's editor did not open" placed "$payment" fHT_PAYS_EDITOR/btOk || return
    checkWindowTexts stay-payment-editor
    clickOn "the payment's OK" "$payment" fHT_PAYS_EDITOR/btOk || return
    sleep 1.5
    clickOn "the bill's payment" "$page" $stayEd/btPay || return
    confirmShown 6 "$clicked" fJOR_HT_VAR_PAY/btOk stay-pay-sum "the paid sum's OK" || return
    checkWindowTexts stay-pay-sum
    sleep 2
    shotAll road-stay-paid
    checkWindowTexts stay-paid
    # Checked out from the general page: asked, then its time as offered.
    clickTab "the general page" "$editor" $stayEd tsGeneral || return
    page=$clicked
    clickOn "the check-out" "$page" $stayEd/rbStatus3 || return
    local round
    for round in 1 2 3; do
        asked=$clicked
        waitFor 15 eval 'placed "$asked" Yes || placed "$asked" OK || placed "$asked" fInputDateTime/btOk' || break
        sleep 0.5
        if placed "$asked" fInputDateTime/btOk; then
            shot road-stay-check-out-time "$(topWindow)"
            clickOn "the check-out time's OK" "$asked" fInputDateTime/btOk || return
        else
            answerBox stay-check-out-$round "$asked" || return
        fi
    done
    sleep 2
    shotAll road-stay-checked-out
    # The general page's sums show the bill paid: the stay's sum paid, nothing unpaid.
    local shown
    shown=$(tail -n +"$page" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' '$1 == "label" && $2 == "lPayedSum_NTR" { p = $3 } $1 == "label" && $2 == "lNotPayedSum_NTR" { u = $3 } END { print p "|" u }' | tr -cd '0-9.|-')
    sumIs "the stay's paid sum shown" "${shown%|*}" $hotelTotal
    sumIs "the stay's unpaid sum shown" "${shown#*|}" 0
    checkWindowTexts stay-checked-out
    if visibleWindows | grep -qx "$(topWindow)" && placed "$page" $stayEd/btOk; then
        clickOn "the stay's OK" "$page" $stayEd/btOk
    fi
    roadEnds 1.5 stay-done stay-done "the stay's editor stayed open"
    stay=$(sqlValue "select first 1 DT.ID from JOR_HT_RESERVATION_DT DT join JOR_HT_ACCOM A on A.HD_ID = DT.ID where DT.ID not in ($stays) and A.ROOM_ID = 9184 order by DT.ID desc")
    isId "$stay" || { fail "the chessboard stored no stay in room 103: $stay"; return; }
    [ "$(sqlValue "select STATUS from JOR_HT_RESERVATION_DT where ID = $stay")" = 3 ] || fail "the stay $stay is not checked out"
    [ "$(sqlValue "select iif(FACT_START is not null and FACT_STOP >= FACT_START, 'in-out', 'no') from JOR_HT_RESERVATION_DT where ID = $stay")" = in-out ] ||
        fail "the stay has no check-in with a check-out after it"
    [ "$(sqlValue "select K.SURNAME || K.NAME from DIC_CLIENT K join JOR_HT_RESERVATION_DT DT on DT.CLIENT_ID = K.ID where DT.ID = $stay")" = "МельникАндрій" ] ||
        fail "the stay's guest is not the one typed"
    # Two nights booked: from today's check-in to the check-out two days later.
    [ "$(sqlValue "select datediff(day from min(DATE_START) to max(DATE_STOP)) || ' ' || cast(min(DATE_START) as date) from JOR_HT_ACCOM where HD_ID = $stay")" = "2$day" ] ||
        fail "the stay is not two nights from today"
    sumIs "the stay's accommodation" "$(sqlValue "select sum(SUMM) from JOR_HT_ACCOM where HD_ID = $stay")" "$hotelStayTotal"
    # The guest's one restaurant cheque: the salad, closed on the room, billed whole by the
    # hotel bill and no more among the other unpaid cheques.
    local dish
    dish=$(idsOf JOR_CHECKS "JOR_HT_RESERV_DT_ID = $stay")
    isId "$dish" || { fail "the stay has not one restaurant cheque: $dish"; dish=0; }
    [ "$(sqlValue "select DOC_STATE || ':' || iif(CLIENT_ID = (select CLIENT_ID from JOR_HT_RESERVATION_DT where ID = $stay), 'guest', 'other') from JOR_CHECKS where ID = $dish")" = "1:guest" ] ||
        fail "the guest's restaurant cheque $dish is not closed on the guest"
    sumIs "the restaurant cheque's sum" "$(sqlValue "select DOC_SUM from JOR_CHECKS where ID = $dish")" "$hotelDish"
    [ "$(sqlValue "select count(*) || ':' || count(ORDER_TIME) from JOR_CHECKS_DT where HD_ID = $dish and REFUSE_TIME is null")" = "1:1" ] ||
        fail "the restaurant cheque does not hold the one dish, ordered"
    sumIs "the restaurant cheque's money at the front" "$(sqlValue "select sum(RESULT) from GET_DOC_PAYS(0, $dish)")" 0
    sumIs "the restaurant cheque on the bill" "$(sqlValue "select sum(L.SUM_) from JOR_HT_CHECKS_DT L join JOR_HT_CHECKS C on C.ID = L.HD_ID where C.HD_ID = $stay and L.CHECK_ID = $dish and L.ACCOM_ID is null")" "$hotelDish"
    sumIs "the other unpaid cheques left" "$(sqlValue "select coalesce(sum(SUM_), 0) from Z\$HT_UNPAYS_OTHER_SERV_S($stay)")" 0
    sumIs "the stay's bill" "$(sqlValue "select sum(SUMM) from JOR_HT_CHECKS where HD_ID = $stay")" "$hotelTotal"
    sumIs "the bill's lines" "$(sqlValue "select sum(L.SUM_) from JOR_HT_CHECKS_DT L join JOR_HT_CHECKS C on C.ID = L.HD_ID where C.HD_ID = $stay")" "$hotelTotal"
    [ "$(sqlValue "select count(*) || ':' || min(DOC_STATE) from JOR_HT_CHECKS where HD_ID = $stay")" = "1:1" ] || fail "the stay's one bill is not closed"
    # Paid by the guest's cash document, spent whole on the bill: the balance is nil.
    sumIs "the guest's cash" "$(sqlValue "select sum(H.DOC_SUM) from JOR_CASH H join JOR_HT_RESERVATION_DT DT on H.CONTRAGENT_ID = DT.CLIENT_ID where DT.ID = $stay and H.CONTRAGENT_TYPE_ID = 2 and H.DOC_TYPE_ID = 0")" "$hotelTotal"
    sumIs "the stay's payments" "$(sqlValue "select sum(PAYED_SUM) from Z\$JOR_HT_RESERVATION_DT_PAYS_S($stay)")" "$hotelTotal"
    sumIs "the bill's rest" "$(sqlValue "select coalesce(sum(REST_SUM), -1) from Z\$JOR_HT_CHECKS_FOR_PAY_S($stay, 'ID = $stay')")" 0
    sumIs "the stay's unbilled services" "$(sqlValue "select coalesce(sum(SUM_), 0) from Z\$HT_OUTSTANDING_SERVICE_S($stay, 'ID = $stay')")" 0
    sumIs "the guest's balance" "$(sqlValue "select SALDO from GET_CLIENT_AVALIBLE_CREDIT((select CLIENT_ID from JOR_HT_RESERVATION_DT where ID = $stay))")" 0
    sumIs "the guest's credit" "$(sqlValue "select RESULT from GET_CONTR_AVALIBLE_CREDIT(2, (select CLIENT_ID from JOR_HT_RESERVATION_DT where ID = $stay))")" "$hotelCredit"
    # The bill the desk printed: its number, its line of room 103 and its total.
    local num f text found=
    num=$(sqlValue "select NUM from JOR_HT_CHECKS where HD_ID = $stay")
    for f in "$TARVIK_RUN_DIR"/*-4-*.pdf; do
        [ -e "$f" ] || continue
        text=$(pdftotext "$f" - 2>/dev/null | tr -d ' ')
        grep -qx "РАХУНОКГОТЕЛЮ№$num" <<<"$text" || continue
        found=$f
        grep -qx 103 <<<"$text" || fail "the printed bill has no line of room 103: $text"
        grep -qx "$hotelStayTotal" <<<"$text" || fail "the printed bill does not read $hotelStayTotal for the room: $text"
        grep -qx "$hotelDish" <<<"$text" || fail "the printed bill does not read $hotelDish for the restaurant cheque: $text"
        grep -qx "$hotelTotal" <<<"$text" || fail "the printed bill does not read $hotelTotal for its total: $text"
        cp "$f" "$out/"
    done
    [ -n "$found" ] || fail "no printed bill $num of the stay in the run folder"
}

# DEMO_ROADS picks the roads to go (names apart by spaces), all of them when unset.
roads=${DEMO_ROADS:-"telephone club slot hotel"}
for road in $roads; do
    case "$road" in
    telephone) telephoneOrder ;;
    club) clubVisit ;;
    slot) timeSlot ;;
    hotel) hotelStay ;;
    *) fail "no road called $road" ;;
    esac
    # A road that ended early leaves its program running.
    [ -n "$program" ] && alive && stopRoad
done

cp "$work/program.log" "$TARVIK_WINDOW_TEXTS" "$out/" 2>/dev/null
echo "screenshots in $out"
if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "the roads passed"
