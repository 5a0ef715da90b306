#!/bin/sh
# Each file that the program replaces fails to be written in turn (TESSARY_FAIL_WRITE=N, the Nth write), as on a full
# disk. Each time the file stays as it was; a save made while the program runs is told of in an alert, the session's
# as the program quits on standard error and in its exit status; and the next run starts on the profile and opens
# the document. A workspace's running state written as the program quits is the exception: the state last written
# stays, unannounced. (A running state goes when its workspace is saved over it, and is written again at the end.)
# Usage: failed-writes.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# How many modal dialogs the run showed, from its dump.
modal_runs() { sed -n 's/^{.*"modalRuns":\([0-9]*\).*/\1/p' out; }

# A profile that has each file already, so that every write replaces one.
fresh() {
    rm -rf profile before plan.tysd && mkdir profile && cp "$here/documents/plan.tysd" . || exit 1
    "$program" --headless --profile profile --drive "$here/failed-writes.drive" > out 2>&1 || exit 1
    shown=$(modal_runs)
    mkdir before && cp -R profile plan.tysd before/
}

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
        # As the program quits: the session's failure is said; a running state's is not, the one kept last stays.
        case $file in
        Session.tydb)
            test "$status" -ne 0 && grep -q "cannot save the session" out \
                || { echo "write $write: the session's failed write was not told of"; exit 1; }
            told="was told of on standard error" ;;
        *_CurrentWorkspace.xml) told="was not told of, as the program was quitting" ;;
        *) echo "write $write: $file was written as the program quit"; exit 1 ;;
        esac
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
