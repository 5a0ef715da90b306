#!/bin/sh
# The program killed (SIGKILL) KILLS times, each at a random moment while it saves: the document, the workspace over
# an older one, the preferences, the running state and the session. After each kill the next run must start on the
# profile in the user's workspace, read that workspace back, and open the document; the document, the session and the
# saved workspace are never lost, and no file is set aside as damaged. (The workspace's running state may be gone: it
# is dropped when the workspace is saved over it, and written again as the program quits.)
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
    echo "kill $kill of $kills (seed $seed, $delay ms after the first save): $1"
    exit 1
}

"$program" --headless --profile profile --drive "$here/killed-saves-setup.drive" > /dev/null || exit 1
kept="plan.tysd profile/Session.tydb profile/Workspaces/Layout.xml"

# How long the saves go on, from the first one (the document's) to the program's end, when nothing stops them.
before=$(inode)
"$program" --headless --profile profile --drive "$here/killed-saves.drive" > /dev/null &
pid=$!
while test "$(inode)" = "$before" && kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
started=$(now)
wait "$pid" || exit 1
span=$((($(now) - started) / 1000000))
echo "the saves take $span ms"

kill=1
inside=0
while test "$kill" -le "$kills"; do
    delay=$(awk -v seed="$seed" -v kill="$kill" -v span="$span" 'BEGIN { srand(seed * 1000 + kill); print int(rand() * span) }')
    before=$(inode)
    touch started
    "$program" --headless --profile profile --drive "$here/killed-saves.drive" > /dev/null 2>&1 &
    pid=$!
    while test "$(inode)" = "$before" && kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
    sleep "$(awk -v ms="$delay" 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null

    for file in $kept; do
        test -s "$file" || fail "$file is lost"
    done
    test -z "$(find . -name '*.damaged')" || fail "$(find . -name '*.damaged') was set aside as damaged"
    # A draft of this run's left behind: the kill came in the middle of writing a file.
    test -z "$(find . -name '.draft-*' -newer started)" || inside=$((inside + 1))
    check=killed-saves-check.drive
    test ! -e .plan.tysd.recovery || check=killed-saves-check-recovery.drive
    "$program" --headless --profile profile --drive "$here/$check" > check.out 2>&1 || { cat check.out; fail "the profile or the document did not load"; }
    test -z "$(find . -name '*.damaged')" || fail "$(find . -name '*.damaged') was set aside as damaged"
    kill=$((kill + 1))
done
echo "$kills kills while saving, $inside of them in the middle of writing a file, each followed by a run that loaded what was left"
