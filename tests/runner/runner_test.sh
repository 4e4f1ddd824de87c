#!/usr/bin/env bash
# The runner ./headunit as a person uses it, on a unit of its own (its own
# storage, Wine prefix, server and Xvfb, so a unit a developer runs is never
# met): a first run lays out fresh storage and boots to the main menu; a
# second run refuses and the first runs on; the board tool reaches the
# running unit's board; a reset asked of the board boots the unit again;
# the terminal shows only the runner's lines, and "log" follows the
# programs' debug lines until the run ends; shot and stop tell what is
# wrong with stale state and touch no other process; and after every stop
# (during boot, after boot, by Ctrl-C, after the runner was killed) no
# process of the run is left.
set -u
# Background runs get process groups of their own, so a Ctrl-C can be
# sent to one run as a terminal sends it.
set -m

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
: "${HEADUNIT_BUILD:?the build folder}"
export HEADUNIT_BUILD
export HEADUNIT_RUN_HOME="$HEADUNIT_BUILD/tests/runner-home"
export HEADUNIT_PREBUILT=1 HEADUNIT_XVFB=1
HEADUNIT="$ROOT/headunit"
STATE="$HEADUNIT_RUN_HOME/run/state"
UNIT_LOG="$HEADUNIT_RUN_HOME/run/unit.log"
PREFIX="$HEADUNIT_RUN_HOME/wine-run"
UNIT="$HEADUNIT_RUN_HOME/unit"
OUT=$(mktemp -d)
# Whatever happens to the test, no run of it is left behind.
trap '"$HEADUNIT" stop >/dev/null 2>&1; rm -rf "$OUT"' EXIT
trap 'exit 143' TERM INT

BOOT_LIMIT=180   # the first run also makes the Wine prefix
STOP_LIMIT=60

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# Polls a command every 0.2 s for at most $1 seconds.
wait_for() {
    local limit=$1 i
    shift
    for ((i = 0; i < limit * 5; i++)); do
        "$@" && return 0
        sleep 0.2
    done
    "$@"
}

boots_seen() {
    grep -c 'CONTROLLER___receive MAIN_GUI_INIT' "$UNIT_LOG" 2>/dev/null || true
}
booted_times() { [ "$(boots_seen)" -ge "$1" ]; }
server_recorded() { grep -q '^server ' "$STATE" 2>/dev/null; }
recorded_pid() { awk -v kind="$1" '$1 == kind { print $2; exit }' "$STATE" 2>/dev/null; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# Every process of the run: those in its Wine prefix, and its Xvfb.
processes_of_run() {
    local xvfb=$1 p
    for p in /proc/[0-9]*; do
        if tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$PREFIX"; then
            echo "${p#/proc/} $(cat "$p/comm" 2>/dev/null)"
        fi
    done
    if [ -n "$xvfb" ] && kill -0 "$xvfb" 2>/dev/null; then
        echo "$xvfb Xvfb"
    fi
}
nothing_left() {
    local left
    left=$(processes_of_run "$1")
    [ -z "$left" ] || {
        echo "left: $left"
        return 1
    }
}

# A command of the runner that must refuse: it exits non-zero and its
# output holds the reason.
#   refused WHAT REASON COMMAND...
refused() {
    local what=$1 reason=$2 out="$OUT/refused.txt" status=0
    shift 2
    "$HEADUNIT" "$@" >"$out" 2>&1 || status=$?
    check "$what exits non-zero" test "$status" -ne 0
    check "$what says: $reason" grep -q "$reason" "$out"
}

# Only lines of the runner itself: "[headunit] ..." (with its bold mark).
only_runner_lines() {
    local other
    other=$(sed 's/\x1b\[[0-9;]*m//g' "$1" | grep -v '^\[headunit\] ' || true)
    [ -z "$other" ] || {
        echo "other lines: $other"
        return 1
    }
}

# The colour of one pixel of a screenshot, as ImageMagick names it.
pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }
# The main menu is up: the navigation key's face (not its pressed look, nor
# a popup or an empty desktop in front).
main_menu_shown() {
    "$HEADUNIT" shot "$OUT/screen.png" 2>/dev/null &&
        [ "$(pixel "$OUT/screen.png" 40 112)" = "srgb(51,70,90)" ]
}

RUN_PID=
start_run() {
    # The run starts its own log; what an earlier run logged must not count.
    rm -f "$UNIT_LOG"
    "$HEADUNIT" run >"$1" 2>&1 &
    RUN_PID=$!
}

# Stops the run and checks that nothing of it is left.
stop_run() {
    local how=$1 xvfb
    xvfb=$(recorded_pid xvfb)
    case "$how" in
        stop) check "stop ($2) succeeds" "$HEADUNIT" stop ;;
        ctrl-c) kill -INT -- "-$RUN_PID" ;;
    esac
    check "the runner ends ($2)" wait_for "$STOP_LIMIT" gone "$RUN_PID"
    wait "$RUN_PID" 2>/dev/null
    check "no process of the run is left ($2)" nothing_left "$xvfb"
    check "no state is left ($2)" test ! -e "$STATE"
}

# Fresh storage for the unit; the prefix is kept from earlier test runs.
"$HEADUNIT" stop >/dev/null 2>&1
rm -rf "$UNIT" "$HEADUNIT_RUN_HOME/run"

# --- The first run: fresh storage, booted to the main menu --------------
start_run "$OUT/first.log"
check "the first run boots" wait_for "$BOOT_LIMIT" booted_times 1
check "the main menu is on the unit's screen" wait_for 30 main_menu_shown
check "the unit's SD card holds the navigation" \
    test -f "$UNIT/SDMMC DISK/Routima_Qarvi/Bin/Qarvi_DMU.exe"

# --- A second run refuses and touches nothing ----------------------------
cp "$STATE" "$OUT/state.before"
refused "a second run" 'a unit is already running: ./headunit stop first' run
check "a second run says nothing else" test "$(wc -l <"$OUT/refused.txt")" -eq 1
check "the first run goes on" kill -0 "$RUN_PID"
check "the first run's state is untouched" cmp -s "$STATE" "$OUT/state.before"

# --- The board tool against the running unit -----------------------------
check "board rearcam 1" "$HEADUNIT" board rearcam 1
"$HEADUNIT" board state >"$OUT/board-state.txt" 2>&1
check "the board shows the rear camera" grep -qx 'rear camera 1' "$OUT/board-state.txt"
"$HEADUNIT" board log >"$OUT/board-log.txt" 2>&1
check "the board log has the tool's call" grep -qx 'BoardTool rearcam 1' "$OUT/board-log.txt"
check "the board log starts with this run" test "$(grep -c '^SetBootingDone$' "$OUT/board-log.txt")" -eq 1
"$HEADUNIT" board rearcam 0 >/dev/null 2>&1

# --- shot without a file name --------------------------------------------
"$HEADUNIT" shot >"$OUT/shot-usage.txt" 2>&1
check "shot without a file exits 2" test "$?" -eq 2
check "shot without a file prints the usage" grep -q '^usage: ./headunit COMMAND' "$OUT/shot-usage.txt"

# --- The log follows the running unit and ends with it ---------------------
"$HEADUNIT" log >"$OUT/follow.log" 2>&1 &
follower=$!

# --- A reset asked of the board boots the unit again ----------------------
# Popup kind 15 asks for the reset five seconds after it comes up. Started
# from outside the unit it outlives the reset; it is ended here.
(
    export WINEPREFIX="$PREFIX" DISPLAY
    DISPLAY=$(awk '$1 == "display" { print $2 }' "$STATE")
    . "$ROOT/tools/wine-common.sh"
    headunit_wine_env
    cd "$UNIT" && exec wine 'D:\ResidentFlash\System\Popup.exe' 15
) </dev/null >/dev/null 2>&1 &
popup=$!
check "a reset boots the unit again" wait_for 60 booted_times 2
kill "$popup" 2>/dev/null
check "the runner tells of the reset" grep -q 'the system was reset: the unit boots again' "$OUT/first.log"
check "after the reset the main menu is up again" wait_for 30 main_menu_shown

# --- The terminal and the log ---------------------------------------------
check "the terminal of the run shows only the runner's lines" only_runner_lines "$OUT/first.log"
check "the unit's log holds the programs' debug lines" grep -q 'MAIN_GUI_INIT' "$UNIT_LOG"

# --- Stop ends everything; stale state is told and nothing else touched ---
stop_run stop "after boot"
check "the runner's last line says it stopped" grep -q 'the unit is stopped' "$OUT/first.log"
check "following the log ends with the run" wait_for "$STOP_LIMIT" gone "$follower"
check "the followed log has the boot after the reset" \
    grep -q 'CONTROLLER___receive MAIN_GUI_INIT' "$OUT/follow.log"
refused "log after stop" 'the unit is not running; the log of its last run is' log

refused "shot after stop" 'the unit is not running' shot "$OUT/late.png"
check "shot after stop makes no picture" test ! -e "$OUT/late.png"
refused "stop after stop" 'the unit is not running' stop

# State naming processes that are not the run's (a pid reused since): a
# process of someone else's under every recorded pid, with other start times.
sleep 600 &
other=$!
mkdir -p "$(dirname "$STATE")"
printf 'runner %s 1\nxvfb %s 1 :99\ndisplay :99\nserver %s 1\n' "$other" "$other" "$other" >"$STATE"
refused "shot on stale state" 'the unit is not running' shot "$OUT/stale.png"
refused "stop on stale state" 'the unit was not running' stop
check "stale state touches no other process" kill -0 "$other"
check "stop clears stale state" test ! -e "$STATE"
kill "$other" 2>/dev/null
wait "$other" 2>/dev/null

# --- Several runs, each stopped its own way --------------------------------
# What a person took off the unit's card stays away in later runs.
rm -rf "$UNIT/SDMMC DISK/Trip"
start_run "$OUT/during-boot.log"
check "a run starts" wait_for "$BOOT_LIMIT" server_recorded
check "a folder taken off the unit's card stays away" test ! -e "$UNIT/SDMMC DISK/Trip"
stop_run stop "during boot"

start_run "$OUT/again.log"
check "a run boots again" wait_for "$BOOT_LIMIT" booted_times 1
stop_run stop "a second time after boot"

# A run killed outright leaves its unit, server and Xvfb: shot says so,
# and stop ends what it left but says the unit was not running.
start_run "$OUT/killed.log"
check "a run boots to be killed" wait_for "$BOOT_LIMIT" booted_times 1
xvfb=$(recorded_pid xvfb)
kill -KILL "$RUN_PID"
wait "$RUN_PID" 2>/dev/null
refused "shot after a killed run" 'its run ended without stopping' shot "$OUT/killed.png"
refused "stop after a killed run" 'the unit was not running' stop
check "no process of the killed run is left" nothing_left "$xvfb"

start_run "$OUT/ctrl-c.log"
check "a run boots for Ctrl-C" wait_for "$BOOT_LIMIT" booted_times 1
stop_run ctrl-c "by Ctrl-C"
check "the terminal after Ctrl-C shows only the runner's lines" only_runner_lines "$OUT/ctrl-c.log"

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed; the last run's terminal:"
    cat "$OUT/ctrl-c.log" 2>/dev/null
    exit 1
fi
echo "all checks passed"
