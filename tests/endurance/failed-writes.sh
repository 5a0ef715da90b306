#!/bin/sh
# Each file that the program replaces fails to be written in turn (TESSARY_FAIL_WRITE=N, the Nth write), as on a full
# disk. Each time the file stays as it was, the user is told, and the next run starts on the profile and opens the
# document; a failed PDF export leaves no file. A save made while the program runs is told of in an alert; one made as the program quits (a workspace's
# running state, the session) in an alert that offers to try again or to quit anyway, which the script's Escape
# chooses, and the session's also on standard error and in the exit status. (A running state goes when its workspace
# is saved over it, and is written again at the end: when that fails there is none.)
# Usage: failed-writes.sh PROGRAM
set -u
# Each run starts in a folder of its own: a program named from here is found from there too.
case $1 in /*) program=$1 ;; *) program=$PWD/$1 ;; esac
here=$(cd "$(dirname "$0")" && pwd)
# The caches that installed libraries keep for the life of the process are no finding, as in the tests.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../support/leaks.supp:print_suppressions=0}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# The file dialogs start in the documents folder: here, beside the document.
export XDG_DOCUMENTS_DIR="$work"

# How many modal dialogs the run showed, from its dump.
modal_runs() { sed -n 's/^{.*"modalRuns":\([0-9]*\).*/\1/p' out; }

# A profile that has each file already, so that every write replaces one.
fresh() {
    rm -rf profile before plan.tysd && mkdir profile && cp "$here/documents/plan.tysd" . || exit 1
    "$program" --headless --profile profile --drive "$here/failed-writes.drive" > out 2>&1 || exit 1
    shown=$(modal_runs)
    ! grep -q "shown as the program quit" out || { cat out; echo "a run with every write made asked something at quit"; exit 1; }
    mkdir before && cp -R profile plan.tysd before/
}

# A save that fails for want of room is no damaged document: the help that its alert offers is on saving.
fresh
TESSARY_FAIL_WRITE=1 "$program" --headless --profile profile --drive "$here/failed-save.drive" > out 2>&1 \
    || { cat out; echo "the failed save did not run"; exit 1; }
grep -q '"137224":{[^}]*"text":"Help on saving documents"' out \
    || { cat out; echo "the alert about a full disk offers no help on saving"; exit 1; }
# Its warning's icon stands before the message, as in every alert: a picture, so it takes room.
grep -q '"137228":{"bounds":\[[0-9]*,[0-9]*,[1-9][0-9]*,[1-9][0-9]*\],[^}]*"visible":true' out \
    || { cat out; echo "the alert about a full disk shows no warning icon"; exit 1; }

# A PDF export is written as a save is: when it fails, no PDF and no part of one is left.
rm -rf profile && mkdir profile || exit 1
TESSARY_FAIL_WRITE=1 "$program" --headless --profile profile --drive "$here/failed-export.drive" > out 2>&1 \
    || { cat out; echo "the failed export did not run"; exit 1; }
grep -q "^tessary: writing Untitled-1.pdf fails, as TESSARY_FAIL_WRITE asks$" out \
    || { cat out; echo "the export's write was not the one that failed"; exit 1; }
test -z "$(find . -name '*.pdf*')" || { find . -name '*.pdf*'; echo "the failed export left a file"; exit 1; }

write=1
while true; do
    fresh
    # One stream, so that the failure is found before or after the state dumped just before the program quits.
    TESSARY_FAIL_WRITE=$write "$program" --headless --profile profile --drive "$here/failed-writes.drive" > out 2>&1
    status=$?
    file=$(sed -n 's/^tessary: writing \(.*\) fails, as TESSARY_FAIL_WRITE asks$/\1/p' out)
    test -n "$file" || break
    where=$(cd before && find . -name "$file" | head -n 1)
    test -n "$where" || { echo "write $write: $file was not there before"; exit 1; }
    case $file in
    *_CurrentWorkspace.xml) ;;
    *) cmp -s "before/$where" "$where" || { echo "write $write: $file changed though its write failed"; exit 1; } ;;
    esac
    test -z "$(find . -name '.draft-*')" || { echo "write $write: a draft of $file was left"; exit 1; }
    if sed -n '/^{/,$p' out | grep -q "^tessary: writing"; then
        # As the program quits: whatever failed is asked about before the program is gone.
        grep -q "^tessary: 1 dialog(s) shown as the program quit" out \
            || { cat out; echo "write $write: $file failed as the program quit, and nothing told of it"; exit 1; }
        if [ "$file" = Session.tydb ]; then
            test "$status" -ne 0 && grep -q "cannot save the session" out \
                || { echo "write $write: the session's failed write was not said on standard error"; exit 1; }
        else
            test "$status" -eq 0 || { cat out; echo "write $write: the run failed"; exit 1; }
        fi
        told="was told of in an alert as the program quit"
    else
        test "$status" -eq 0 || { cat out; echo "write $write: the run failed"; exit 1; }
        test "$(modal_runs)" -gt "$shown" || { echo "write $write: nothing told of $file"; exit 1; }
        told="was told of in an alert"
    fi
    "$program" --headless --profile profile --drive "$here/killed-saves-check.drive" > check.out 2>&1 \
        || { cat check.out; echo "write $write: after $file failed, the profile or the document did not load"; exit 1; }
    echo "write $write: $file failed and $told"
    write=$((write + 1))
done
test "$write" -gt 1 || { echo "no file was written"; exit 1; }
echo "each of the $((write - 1)) writes failed in turn, and nothing was lost"
