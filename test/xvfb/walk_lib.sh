# The walk's set-up and helpers, sourced by the walks through the window system
# (demo_walk.sh, demo_roads.sh) after they set build, out, allowedErrors, root and here:
# the virtual X server with its window manager, the program started through
# scripts/run.sh on a fresh demo database, screenshots, the login, the readers of the
# program's dump of its windows' texts and button places, clicks, the demo database's
# values and the walks of menus and front buttons.

for tool in Xvfb openbox xdotool xwd xwininfo python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done
if [ ! -x "$build/tarvik/tarvik" ]; then
    echo "the program is not built in $build" >&2
    exit 1
fi

rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d /tmp/tarvik-walk-XXXXXX)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The X server picks a free display and tells it on descriptor 3.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "skipped: the virtual X server does not start here: $(tail -3 "$work/xvfb.log")"
    exit 77
fi
export DISPLAY=":$(head -1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# The error box's captions in every language of the store.
mapfile -t errorTitles < <(sed -n "s/.*'SMsgDlgError', '\([^']*\)').*/\1/p" "$root/db/sql/"*.sql)
[ ${#errorTitles[@]} -gt 0 ] || { echo "no error captions found in the language store" >&2; exit 1; }

password=walk-$(od -An -N6 -tx1 /dev/urandom | tr -d ' \n')
export TARVIK_RUN_DIR="$work/run" TARVIK_RUN_BUILD="$build" TARVIK_RUN_NO_BUILD=1 TARVIK_DEMO_PASSWORD="$password"
# What the windows show, written by the program a second after each appears.
export TARVIK_WINDOW_TEXTS="$work/window-texts.txt"
: >"$TARVIK_WINDOW_TEXTS"
# A sanitizer build's leak report at the end is not what this walk looks at.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
unset QT_QPA_PLATFORM

program=
start() {
    "$root/scripts/run.sh" "$@" >>"$work/program.log" 2>&1 &
    program=$!
    pids+=("$program")
}
alive() { kill -0 "$program" 2>/dev/null; }
stopProgram() {
    kill "$program" 2>/dev/null
    wait "$program" 2>/dev/null
}

visibleWindows() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | sort -n; }
anyWindow() { [ -n "$(visibleWindows)" ]; }
# The screen (or the part of it the window covers) as it shows, into OUT/NAME.png.
shot() { # shot NAME [WINDOW]
    python3 "$here/xgrab.py" "$out/$1.png" ${2:+"$2"}
}
# A menu is a window the window manager does not frame (its type property is set only
# on its first showing).
isMenu() { xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'; }
menuWindows() {
    local w
    for w in $(visibleWindows); do isMenu "$w" && echo "$w"; done
}
popupX() { # the left edge of the deepest open menu
    local bestX="" w x
    for w in $(menuWindows); do
        x=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^X=//p')
        if [ -z "$bestX" ] || [ "${x:-0}" -gt "$bestX" ]; then bestX=$x; fi
    done
    echo "$bestX"
}
popupHash() { # the picture of the deepest open menu (the rightmost popup)
    local best="" bestX=-1 w x
    for w in $(menuWindows); do
        x=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^X=//p')
        if [ "${x:-0}" -gt "$bestX" ]; then best=$w bestX=$x; fi
    done
    [ -n "$best" ] && xwd -silent -id "$best" | md5sum | cut -c1-32
}
waitFor() { # waitFor SECONDS COMMAND...: until the command succeeds
    local end=$((SECONDS + $1))
    shift
    while [ $SECONDS -lt $end ]; do
        "$@" && return 0
        sleep 0.3
    done
    return 1
}
largestWindow() {
    local best="" bestArea=0 w W H
    for w in $(visibleWindows); do
        eval "$(xdotool getwindowgeometry --shell "$w" | grep -E '^(WIDTH|HEIGHT)=' | sed 's/^/local /')"
        W=$WIDTH H=$HEIGHT
        if [ $((W * H)) -gt "$bestArea" ]; then best=$w bestArea=$((W * H)); fi
    done
    echo "$best"
}
# The texts of the language store in the demo users' language (LNG_ID 1), one a line.
dumpTexts() {
    FIREBIRD="$build/firebird" isql-fb -q -ch UTF8 -user SYSDBA "$TARVIK_RUN_DIR/demo.fdb" >"$work/texts.txt" 2>&1 <<'SQL'
set heading off;
select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1;
select MSG_VALUE from LNG_DIALOGS where LNG_ID = 1;
select MSG_VALUE from LNG_REP_MSG where LNG_ID = 1;
select CAPTION from LNG_INTERFACE where LNG_ID = 1 and CAPTION is not null;
select COL_TITLE from LNG_COLUMNS where LNG_ID = 1 and COL_TITLE is not null;
SQL
    language=$(FIREBIRD="$build/firebird" isql-fb -q -ch UTF8 -user SYSDBA "$TARVIK_RUN_DIR/demo.fdb" <<'SQL' | tr -d ' \n'
set heading off;
select CODE from LNG_LANGUAGES where ID = 1;
SQL
)
    [ "$(wc -l <"$work/texts.txt")" -gt 100 ] || fail "the language store's texts could not be read: $(head -3 "$work/texts.txt")"
}
knownText() { python3 "$here/known_text.py" "$work/texts.txt" "$language" "$1"; }
# The dump's lines from where the last check ended: each fault fails the walk.
textsChecked=1
checkWindowTexts() { # checkWindowTexts LABEL
    local faults line
    faults=$(python3 "$here/window_texts.py" "$work/texts.txt" "$language" "$TARVIK_WINDOW_TEXTS" "$textsChecked")
    textsChecked=$(($(wc -l <"$TARVIK_WINDOW_TEXTS") + 1))
    while IFS= read -r line; do
        [ -n "$line" ] && fail "after $1: $line"
    done <<<"$faults"
}
isErrorBox() {
    local name t
    name=$(xdotool getwindowname "$1" 2>/dev/null)
    for t in "${errorTitles[@]}"; do [ "$name" = "$t" ] && return 0; done
    return 1
}

# Types the password into the password dialog that the program shows first.
login() {
    local dialog
    if ! waitFor 90 anyWindow; then
        fail "no window of the program appeared ($1)"
        tail -20 "$work/program.log"
        return 1
    fi
    sleep 1
    dialog=$(visibleWindows | tail -1)
    shot "$1-login"
    if isErrorBox "$dialog"; then
        fail "an error box instead of the password dialog ($1)"
        return 1
    fi
    xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
    xdotool type --delay 30 "$password"
    xdotool key Return
}

main=
mainUp() {
    alive || return 1
    main=$(largestWindow)
    [ -n "$main" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$WIDTH" -ge 600 ] && [ "$(visibleWindows | wc -l)" -eq 1 ]
}

startBackOffice() {
    start -user=admin
    if ! login backoffice; then
        stopProgram
        return 1
    fi
    if ! waitFor 90 mainUp; then
        shot backoffice-no-main
        fail "the main window did not appear after the login"
        return 1
    fi
    xdotool windowactivate --sync "$main" 2>/dev/null
    sleep 1
    [ -s "$work/texts.txt" ] || dumpTexts
}

# Opens the menu path: the menubar's first title clicked, Right for the menu's place,
# then for each level its count of Down presses, Return between the levels.
openPath() { # openPath MENU DOWNS...
    xdotool key Escape Escape Escape
    xdotool mousemove --window "$main" 18 12 click 1
    sleep 0.4
    local i
    for ((i = 0; i < $1; ++i)); do xdotool key Right; done
    shift
    while [ $# -gt 0 ]; do
        [ "$1" -gt 0 ] && xdotool key --delay 40 $(printf 'Down %.0s' $(seq "$1"))
        shift
        if [ $# -gt 0 ]; then
            xdotool key Return
            sleep 0.4
        fi
    done
    sleep 0.3
}

# Closes whatever the item opened: dialogs by Escape (then the window manager's close),
# an MDI window by Ctrl+F4. Notes an error box.
closeOpened() { # closeOpened LABEL
    local round w opened=0
    for round in 1 2 3 4; do
        local others=()
        for w in $(visibleWindows); do [ "$w" != "$main" ] && others+=("$w"); done
        [ ${#others[@]} -eq 0 ] && break
        opened=1
        for w in "${others[@]}"; do
            if isErrorBox "$w"; then
                shot "$1-error" "$w"
                case "$allowedErrors" in
                *" $1 "*) echo "an error box after $1, as expected" ;;
                *) fail "an error box after $1: $(xdotool getwindowname "$w")" ;;
                esac
            elif [ $round = 1 ] && ! knownText "$(xdotool getwindowname "$w")"; then
                fail "after $1 a window's title is not in the user's language: $(xdotool getwindowname "$w")"
            fi
            xdotool windowactivate --sync "$w" 2>/dev/null
            if [ $round -le 2 ]; then xdotool key Escape; else xdotool key alt+F4; fi
        done
        sleep 1
    done
    if [ $opened = 0 ]; then
        xdotool windowactivate --sync "$main" 2>/dev/null
        xdotool key ctrl+F4
        sleep 0.3
    fi
}

items=0
# Walks one menu level below the path; recurses into submenus.
walk() { # walk MENU DOWNS...
    local menu=$1 seen=() k h label
    shift
    for ((k = 1; k <= 60; ++k)); do
        # A loaded machine may show the menu late: it is opened again before giving up.
        local try
        for try in 1 2 3; do
            openPath "$menu" "$@" "$k"
            h=$(popupHash)
            [ -n "$h" ] && break
            sleep $try
        done
        if [ -z "$h" ]; then
            fail "menu $menu ${*} has no open popup"
            return
        fi
        if printf '%s\n' "${seen[@]}" | grep -qx "$h"; then
            xdotool key Escape Escape Escape
            return
        fi
        seen+=("$h")
        label=$(echo "m$menu" "$@" "$k" | tr ' ' '-')
        local before
        before=$(menuWindows | wc -l)
        xdotool key Return
        sleep 0.6
        if alive && [ "$(menuWindows | wc -l)" -gt "$before" ]; then
            # A submenu opened: walk it too.
            xdotool key Escape Escape Escape
            walk "$menu" "$@" "$k"
            continue
        fi
        sleep 1.5
        items=$((items + 1))
        shot "$label"
        # Each window it opened on its own too (the root's picture of a window just
        # mapped may still be empty).
        local n=0 w
        for w in $(visibleWindows); do
            [ "$w" = "$main" ] && continue
            n=$((n + 1))
            shot "$label-w$n" "$w"
        done
        echo "$label: $(for w in $(visibleWindows); do [ "$w" != "$main" ] && printf '[%s] ' "$(xdotool getwindowname "$w")"; done)" >>"$out/walk.txt"
        checkWindowTexts "$label"
        closeOpened "$label"
        if ! waitFor 20 mainUp; then
            fail "after $label the main window is gone; starting again"
            shot "$label-main-gone"
            stopProgram
            startBackOffice || return
        fi
    done
}

# One value read from the demo database.
sqlValue() {
    printf 'set heading off;\n%s;\n' "$1" |
        FIREBIRD="$build/firebird" isql-fb -q -ch UTF8 -user SYSDBA "$TARVIK_RUN_DIR/demo.fdb" 2>&1 | tr -d ' \n'
}
dumpLines() { wc -l <"$TARVIK_WINDOW_TEXTS"; }
# The centre of the button the dump last placed, after its line FROM: by its name
# ("WINDOW/NAME": in the window of that name), or by its class and the start of its
# caption.
placeOf() { # placeOf FROM NAME [CAPTION]
    tail -n +"$1" "$TARVIK_WINDOW_TEXTS" | awk -F'\t' -v n="$2" -v c="${3:-}" '
        $1 == "window" { form = $2 }
        $1 == "place" && ($2 == n || form "/" $2 == n) {
            split($3, a, " ")
            caption = $3
            sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ ?/, "", caption)
            if (c == "" || index(caption, c) == 1) p = a[1] " " a[2]
        }
        END { if (p != "") print p }'
}
placed() { [ -n "$(placeOf "$@")" ]; }
# Clicks the button once the dump places it (after line FROM); clicked: the dump's length
# just before the click.
clicked=1
clickOn() { # clickOn LABEL FROM NAME [CAPTION]
    local label=$1
    shift
    if ! waitFor 30 placed "$@"; then
        shot "sale-no-$label"
        fail "the sale by clicks: no $label on the screen"
        return 1
    fi
    local at
    at=$(placeOf "$@")
    # What the click opens or fills is written after this line.
    clicked=$(dumpLines)
    # The place is the window's own: the newest window is the one the sale works in.
    # shellcheck disable=SC2086
    xdotool mousemove --window "$(topWindow)" $at sleep 0.2 click 1
    sleep 1
}
topWindow() { visibleWindows | tail -1; }
otherWindow() { [ "$(visibleWindows | wc -l)" -gt 1 ]; }
onlyFront() { [ "$(visibleWindows | wc -l)" -eq 1 ]; }
# The open cheque of the table that was not there before the sale (the demo has others).
newCheque() {
    sqlValue "select first 1 ID from JOR_CHECKS where TABLE_ID = 902 and DOC_STATE = 0 and ID not in ($chequesBefore)"
}
chequeOnTable() { [ -n "$(newCheque)" ]; }
cheque=
chequesBefore=0
sellByClicks() {
    chequesBefore=$(sqlValue "select coalesce(cast(list(ID) as varchar(8000)), '0') from JOR_CHECKS")
    # The front's first dump may still be on its way: the menu's buttons are waited for.
    clickOn "dishes' category" 1 tarvik::TCategBtn "Страви" || return
    clickOn "first dish" "$clicked" goods0 || return
    # The first dish asks for the table.
    clickOn "table on the plan" "$clicked" table902 || return
    waitFor 20 chequeOnTable
    cheque=$(newCheque)
    case "$cheque" in '' | *[!0-9]*)
        fail "the sale by clicks opened no cheque on the table: $cheque"
        cheque=
        return
        ;;
    esac
    clickOn "second dish" 1 goods1 || return
    clickOn "drinks' category" 1 tarvik::TCategBtn "Напої" || return
    clickOn "drink" "$clicked" goods0 || return
    shot sale-lines
    clickOn "Order" 1 bbbtOrder || return
    # The first document without its printer tells once where such documents go.
    if waitFor 20 otherWindow; then
        shot sale-order-message "$(topWindow)"
        isErrorBox "$(topWindow)" && fail "the order shows an error box: $(xdotool getwindowname "$(topWindow)")"
        xdotool windowactivate --sync "$(topWindow)" 2>/dev/null
        xdotool key Return
        sleep 1
    fi
    # The order stores the lines.
    local lines
    lines=$(sqlValue "select count(*) from JOR_CHECKS_DT where HD_ID = $cheque and ORDER_TIME is not null")
    [ "$lines" = 3 ] || fail "the sale by clicks: $lines ordered lines on the cheque instead of 3"
    clickOn "pre-cheque" 1 bbbtPreCheck || return
    sleep 1
    if otherWindow; then
        shot sale-precheque-message "$(topWindow)"
        fail "the pre-cheque shows a window: $(xdotool getwindowname "$(topWindow)")"
        xdotool windowactivate --sync "$(topWindow)" 2>/dev/null
        xdotool key Return
        sleep 1
    fi
    clickOn "Pay" 1 bbbtPay || return
    # The cash payment; a click the window took for its activation is made again.
    local total pad i try payment=$clicked
    for try in 1 2 3; do
        clickOn "cash payment" "$payment" fFRONT_PAYMENT/bbtPrintCheck || return
        pad=$clicked
        waitFor 8 placed "$pad" fNUM_PAD/btOk && break
    done
    # The number pad: the sum and 50 more, touched digit by digit.
    total=$(sqlValue "select cast(sum(SUM_) as integer) + 50 from JOR_CHECKS_DT where HD_ID = $cheque")
    if ! placed "$pad" fNUM_PAD/btOk; then
        shot sale-no-pad
        fail "the sale by clicks: no number pad after the cash payment"
        return
    fi
    for ((i = 0; i < ${#total}; ++i)); do
        clickOn "digit ${total:i:1}" "$pad" "fNUM_PAD/bt${total:i:1}" || return
    done
    shot sale-pad "$(topWindow)"
    clickOn "the pad's OK" "$pad" fNUM_PAD/btOk || return
    # The change shown, then its OK (again when the click only activated it); the payment
    # closes with it and the order screen is left alone.
    local change=$clicked
    if waitFor 20 placed "$change" fFRONT_CHANGE/btOk; then
        shot sale-change "$(topWindow)"
        for try in 1 2 3; do
            clickOn "the change's OK" "$change" fFRONT_CHANGE/btOk
            waitFor 8 onlyFront && break
        done
        onlyFront || fail "the sale by clicks: the payment did not close after the change"
    else
        shot sale-no-change
        fail "the sale by clicks: no change window"
    fi
    sleep 2
    shot sale-done
    checkWindowTexts sale
}

# The buttons a front's window (form FORM) showed in its last dump: "name<TAB>x y w h caption".
frontButtons() { # frontButtons FORM
    awk -F'\t' -v f="$1" '
        $1 == "window" { cur = $2; if (cur == f) n = 0; next }
        $1 == "place" && cur == f { list[n++] = $2 "\t" $3 }
        END { for (i = 0; i < n; i++) print list[i] }' "$TARVIK_WINDOW_TEXTS"
}
# Buttons the walk leaves alone: data (cheques, goods, categories, tables and halls, which
# the dump names by their class), paging, and those that leave the front or end the day.
skipButton() { # skipButton NAME CAPTION
    case "$1" in
    tarvik::* | Q* | goods[0-9]* | table[0-9]* | hall[0-9]* | categ* | cheque[0-9]* | qt_*) return 0 ;;
    *Exit* | *exit* | *Close* | *close* | *Logout* | *LogOut* | *Home* | *Shutdown* | *BackOffice* | *ZReport* | *Zreport*) return 0 ;;
    *Up* | *Down* | *Fwd* | *Bw* | *Left* | *Right* | *Prev* | *Next* | *Page*) return 0 ;;
    esac
    case "$2" in
    Вихід* | Вийти* | Закрити* | Z-звіт* | "Закрити зміну"*) return 0 ;;
    esac
    return 1
}
frontGone() { ! alive || ! xdotool getwindowname "$1" >/dev/null 2>&1 || [ -z "$(visibleWindows | grep -x "$1")" ]; }
# The windows of the program other than the given ones.
windowsAbove() { # windowsAbove BASE...
    local w b
    for w in $(visibleWindows); do
        for b in "$@"; do [ "$w" = "$b" ] && continue 2; done
        echo "$w"
    done
}
somethingAbove() { [ -n "$(windowsAbove "$@")" ]; }
nothingAbove() { [ -z "$(windowsAbove "$@")" ]; }
# What a key or a click opened above the base windows is looked at as the menu's windows
# are (its picture, an error box, its title and texts in the user's language, its size
# and its captions, which the dump's reader checks) and closed again: Escape, then the
# window manager's close. Returns 1 when nothing opened. An error box fails the walk
# unless its label is one given to the walk, or the caller set errorBoxesNoted=1 (the
# fronts' buttons, some of which need a device this computer lacks): then it is noted.
windowsLookedAt=0
errorBoxesNoted=0
lookAbove() { # lookAbove LABEL BASE...
    lookAtAbove "$@" || return 1
    closeAbove "$@"
}
lookAtAbove() { # lookAtAbove LABEL BASE...
    local label=$1 w n=0
    shift
    somethingAbove "$@" || return 1
    # Its texts are written a second after it shows.
    sleep 1.3
    windowsLookedAt=$((windowsLookedAt + 1))
    for w in $(windowsAbove "$@"); do
        n=$((n + 1))
        shot "$label-$n" "$w"
        if isErrorBox "$w"; then
            case "$allowedErrors" in
            *" $label "*) echo "an error box after $label, as expected" ;;
            *)
                if [ "$errorBoxesNoted" = 1 ]; then
                    echo "$label shows an error box: $(xdotool getwindowname "$w")"
                else
                    fail "an error box after $label: $(xdotool getwindowname "$w")"
                fi
                ;;
            esac
        elif ! isMenu "$w" && ! knownText "$(xdotool getwindowname "$w")"; then
            fail "after $label a window's title is not in the user's language: $(xdotool getwindowname "$w")"
        fi
    done
    echo "$label: $(for w in $(windowsAbove "$@"); do printf '[%s] ' "$(xdotool getwindowname "$w")"; done)" >>"$out/walk.txt"
    checkWindowTexts "$label"
    return 0
}
closeAbove() { # closeAbove LABEL BASE...
    local label=$1 w round
    shift
    for round in 1 2 3 4 5 6; do
        somethingAbove "$@" || break
        for w in $(windowsAbove "$@"); do
            xdotool windowactivate --sync "$w" 2>/dev/null
            if [ $round -le 3 ]; then xdotool key Escape; else xdotool key alt+F4; fi
        done
        sleep 1
    done
    somethingAbove "$@" && fail "after $label a window stays open: $(for w in $(windowsAbove "$@"); do printf '[%s] ' "$(xdotool getwindowname "$w")"; done)"
    return 0
}

# Clicks each button of the front's window in turn; what a click opens is looked at and
# closed again (lookAbove) before the next.
frontWalkButtons=0
walkFrontButtons() { # walkFrontButtons LABEL FORM
    local label=$1 form=$2 front line name rest x y w h caption k=0
    local errorBoxesNoted=1
    front=$(largestWindow)
    [ -n "$front" ] || return
    mapfile -t buttons < <(frontButtons "$form")
    [ ${#buttons[@]} -gt 0 ] || fail "$label: the dump places no button of $form"
    for line in "${buttons[@]}"; do
        name=${line%%$'\t'*}
        rest=${line#*$'\t'}
        read -r x y w h caption <<<"$rest"
        skipButton "$name" "$caption" && continue
        k=$((k + 1))
        xdotool windowactivate --sync "$front" 2>/dev/null
        xdotool mousemove --window "$front" "$x" "$y" sleep 0.2 click 1
        sleep 0.8
        waitFor 4 somethingAbove "$front"
        lookAbove "$label-$name" "$front" && frontWalkButtons=$((frontWalkButtons + 1))
        if frontGone "$front"; then
            echo "$label: $name ($caption) left the front; the walk of its buttons ends there"
            return
        fi
    done
    checkWindowTexts "$label"
    echo "$label: $k buttons clicked"
}

frontUp() {
    alive || return 1
    front=$(largestWindow)
    [ -n "$front" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$front" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$WIDTH" -ge 600 ]
}
# The other fronts: each logs in, shows its window and has its buttons walked; THEN, when
# given, goes on with what only that front has (its keys).
otherFront() { # otherFront LABEL WORKSTATION USER FORM [THEN]
    TARVIK_WORKSTATION=$2 start -user="$3"
    if login "$1"; then
        if waitFor 90 frontUp; then
            sleep 3
            shot "$1-after-login"
            for w in $(visibleWindows); do
                isErrorBox "$w" && fail "the login of $3 on $2 shows an error box: $(xdotool getwindowname "$w")"
            done
            [ -s "$work/texts.txt" ] || dumpTexts
            checkWindowTexts "$1-after-login"
            walkFrontButtons "$1" "$4"
            [ -n "${5:-}" ] && alive && "$5" "$1"
        else
            fail "no window of $3 on the $2 workstation"
        fi
    fi
    stopProgram
}
