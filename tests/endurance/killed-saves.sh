#!/bin/sh
# The program killed (SIGKILL) KILLS times while it saves: the document, the workspace over an older one, the
# preferences, the running state and the session. Odd kills come at a random moment of the saves' span; even ones as
# soon as a file chosen at random among those that the saves write is begun, so that more of them land in a write. After each kill the next run must start on the
# profile in the user's workspace, read that workspace back, and open the document; no file is set aside as damaged,
# and each of the document, the saved workspace and the session holds what it held before the save that the kill
# came in, or what that save wrote: the document's frames, the panels that the workspace shows, and the brightness
# that the session keeps. (The workspace's running state may be gone: it is dropped when the workspace is saved over
# it, and written again as the program quits.)
# Usage: killed-saves.sh PROGRAM KILLS [SEED]
set -u
# Each run starts in a folder of its own: a program named from here is found from there too.
case $1 in /*) program=$1 ;; *) program=$PWD/$1 ;; esac
kills=$2
seed=${3:-$(date +%s)}
here=$(cd "$(dirname "$0")" && pwd)
# The caches that installed libraries keep for the life of the process are no finding, as in the tests.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../support/leaks.supp:print_suppressions=0}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && mkdir profile && cp "$here/documents/plan.tysd" . || exit 1
# The file dialogs start in the documents folder: here, beside the document.
export XDG_DOCUMENTS_DIR="$work"
echo "killed saves from seed $seed"

now() { date +%s%N; }
inode() { stat -c %i plan.tysd 2>/dev/null; }
fail() {
    echo "kill $kill of $kills (seed $seed, $when): $1"
    exit 1
}
# running: whether the program runs on, not ended and waiting to be reaped; read by the shell itself, as it is often.
running() { { read -r stat < "/proc/$pid/stat"; } 2>/dev/null && case $stat in *") Z "*) false ;; esac; }
# kill_at_write N: kills the program as the Nth file that it writes is begun, or waits for its end when it writes
# fewer; says how many it saw begun. The shell's own loop, no command started, so that the kill follows at once.
kill_at_write() {
    seen=
    begun=0
    while running; do
        for draft in .draft-* profile/.draft-* profile/Workspaces/.draft-*; do
            test -e "$draft" || continue
            case "$seen " in *" $draft "*) continue ;; esac
            seen="$seen $draft"
            begun=$((begun + 1))
            test "$begun" -lt "$1" || { kill -KILL "$pid" 2>/dev/null; echo "$begun"; return; }
        done
    done
    echo "$begun"
}

# What a dumped state says that the files hold: the document's frames, the panels of Layers and Pages that show, and
# the brightness.
items() { grep -o '"items":[0-9]*,"modified":[a-z]*,"title":"plan.tysd"' | head -n 1 | sed 's/^"items":\([0-9]*\).*/\1/'; }
panels() { grep -o '"name":"\(Layers\|Pages\)","visible":[a-z]*' | sed 's/^"name":"\([A-Za-z]*\)","visible":/\1=/' | tr '\n' ' '; }
brightness() { grep -o '"brightness":[0-9.e+-]*' | head -n 1 | cut -d: -f2; }
# state N FILE: the Nth state (from 0) that a run dumped whole there.
state() { sed -n "$(($1 + 1))p" "$2"; }
# killing KILL: the script of the run that is killed, with a brightness of its own, another than the last run's.
killing() { sed "s/#137222/#$((137219 + $1 % 4))/" "$here/killed-saves.drive" > killed.drive; }
# check DRIVE: a run that opens what the last one left; its states, as it starts (the session read), with the
# workspace read back and with the document open, become what the files held before the next run's saves.
check() {
    "$program" --headless --profile profile --drive "$here/$1" > check.out 2>&1 || { cat check.out; fail "the profile or the document did not load"; }
    loaded_brightness=$(state 0 check.out | brightness)
    loaded_panels=$(state 1 check.out | panels)
    loaded_items=$(state 2 check.out | items)
}

"$program" --headless --profile profile --drive "$here/killed-saves-setup.drive" > /dev/null || exit 1
kept="plan.tysd profile/Session.tydb profile/Workspaces/Layout.xml"

# How long the saves go on, from the first one (the document's) to the program's end, when nothing stops them.
kill=0
when="before the kills"
killing 0
before=$(inode)
"$program" --headless --profile profile --drive killed.drive > killed.out &
pid=$!
while test "$(inode)" = "$before" && kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
started=$(now)
wait "$pid" || exit 1
span=$((($(now) - started) / 1000000))
# How many files the saves write, seen as they are begun.
killing 0
"$program" --headless --profile profile --drive killed.drive > killed.out &
pid=$!
writes=$(kill_at_write 1000)
wait "$pid" || exit 1
test "$writes" -gt 0 || fail "no file was seen written"
echo "the saves take $span ms and write $writes files"
# Each save of the document adds the frame drawn before it.
for at in 0 3 5 7; do
    test "$(state $((at + 1)) killed.out | items)" = "$(($(state "$at" killed.out | items) + 1))" \
        || fail "the save after state $at did not add one frame: $(items < killed.out | tr '\n' ' ')"
done
check killed-saves-check.drive

# allowed HELD NEXT OLD SAVES...: what a file may hold after the kill, one a line: OLD, or what the last save that the
# killed run dumped the state after wrote (HELD reads it from that state), and what the save that it had begun would
# write (NEXT tells it from the state before). A save is BEFORE:AFTER, the numbers of the states dumped either side.
allowed() {
    held_by=$1
    next_by=$2
    held=$3
    shift 3
    dumped=$(wc -l < killed.out)
    for save; do
        if test "${save#*:}" -lt "$dumped"; then
            held=$(state "${save#*:}" killed.out | $held_by)
        elif test "${save%:*}" -lt "$dumped"; then
            echo "$held"
            state "${save%:*}" killed.out | $next_by
            return
        else
            break
        fi
    done
    echo "$held"
}
next_frame() { echo $(($(items) + 1)); }
chosen() { state 3 killed.out | brightness; }
# expect_one NAME VALUE ALLOWED: fails unless the file held one of what it may.
expect_one() {
    printf '%s\n' "$3" | grep -q -x -F -e "$2" || fail "$1 holds $2, which is neither what it held nor what a save wrote: $(printf '%s' "$3" | tr '\n' '|')"
}

kill=1
inside=0
timed=0
while test "$kill" -le "$kills"; do
    chance=$(awk -v seed="$seed" -v kill="$kill" 'BEGIN { srand(seed * 1000 + kill); print rand() }')
    killing "$kill"
    before=$(inode)
    touch started
    "$program" --headless --profile profile --drive killed.drive > killed.out 2>/dev/null &
    pid=$!
    if test $((kill % 2)) -eq 1; then
        delay=$(awk -v chance="$chance" -v span="$span" 'BEGIN { print int(chance * span) }')
        when="$delay ms after the first save"
        while test "$(inode)" = "$before" && kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
        sleep "$(awk -v ms="$delay" 'BEGIN { printf "%.3f", ms / 1000 }')"
        kill -KILL "$pid" 2>/dev/null
    else
        write=$(awk -v chance="$chance" -v writes="$writes" 'BEGIN { print 1 + int(chance * writes) }')
        when="as write $write of $writes was begun"
        kill_at_write "$write" > /dev/null
    fi
    wait "$pid" 2>/dev/null

    for file in $kept; do
        test -s "$file" || fail "$file is lost"
    done
    test -z "$(find . -name '*.damaged')" || fail "$(find . -name '*.damaged') was set aside as damaged"
    # A draft of this run's left behind: the kill came in the middle of writing a file.
    if test -n "$(find . -name '.draft-*' -newer started)"; then
        inside=$((inside + 1))
        test $((kill % 2)) -eq 1 || timed=$((timed + 1))
    fi
    # What the files may hold, from what they held and from how far the killed run had come.
    may_items=$(allowed items next_frame "$loaded_items" 0:1 3:4 5:6 7:8)
    may_panels=$(allowed panels panels "$loaded_panels" 1:2 4:5 6:7)
    # The session is written as the program quits, after the last state.
    may_brightness=$(allowed brightness chosen "$loaded_brightness" 8:9)
    check=killed-saves-check.drive
    test ! -e .plan.tysd.recovery || check=killed-saves-check-recovery.drive
    check "$check"
    test -z "$(find . -name '*.damaged')" || fail "$(find . -name '*.damaged') was set aside as damaged"
    expect_one "the document" "$loaded_items" "$may_items"
    expect_one "the workspace" "$loaded_panels" "$may_panels"
    expect_one "the session" "$loaded_brightness" "$may_brightness"
    kill=$((kill + 1))
done
echo "$kills kills while saving, $inside of them in the middle of writing a file ($((inside - timed)) of the $(((kills + 1) / 2)) at random moments, $timed of the $((kills / 2)) as a write was begun), each followed by a run that loaded what was left, as it was before a save or as the save wrote it"
