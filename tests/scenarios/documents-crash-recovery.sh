#!/bin/sh
# Changes that were not saved when the program was killed are kept in the copy beside the document. Opened again, the
# document asks what to do with them: Cancel leaves it closed and the copy as it was, however long the program runs;
# Recover opens them under a name of their own and the file stays as it was; Discard Changes opens the file as saved.
# Usage: documents-crash-recovery.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The file dialog takes the folder as typed, from the folder that the program runs in.
cd "$work" && mkdir profile || exit 1
cp "$here/documents-verifier.profile/plan.tysd" profile/plan.tysd
cp profile/plan.tysd saved.tysd
copy=profile/.plan.tysd.recovery

# Runs the first script with a frame added to the document until its copy is written, and kills it as a crash would.
crash() {
    "$program" --headless --profile profile --drive "$here/documents-crash-recovery-1.drive" &
    pid=$!
    tries=0
    until test -s "$copy"; do
        tries=$((tries + 1))
        if test "$tries" -gt 120 || ! kill -0 "$pid" 2>/dev/null; then
            kill -KILL "$pid" 2>/dev/null
            echo "no copy of the changes was written"
            exit 1
        fi
        sleep 0.5
    done
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    cmp -s profile/plan.tysd saved.tysd || { echo "the killed run changed plan.tysd"; exit 1; }
    cp "$copy" changes.tysd
}

crash
"$program" --headless --profile profile --drive "$here/documents-crash-recovery-cancel.drive" || exit 1
cmp -s "$copy" changes.tysd || { echo "Cancel did not keep the copy of the changes as it was"; exit 1; }

"$program" --headless --profile profile --drive "$here/documents-crash-recovery-recover.drive" || exit 1
cmp -s profile/plan_recovered.tysd changes.tysd || { echo "plan_recovered.tysd is not what the copy held"; exit 1; }
cmp -s profile/plan.tysd saved.tysd || { echo "recovering changed plan.tysd"; exit 1; }
test ! -e "$copy" || { echo "the recovered changes were left in the copy too"; exit 1; }

rm profile/plan_recovered.tysd
crash
"$program" --headless --profile profile --drive "$here/documents-crash-recovery-discard.drive" || exit 1
test ! -e "$copy" || { echo "Discard Changes left the copy"; exit 1; }
cmp -s profile/plan.tysd saved.tysd || { echo "discarding changed plan.tysd"; exit 1; }
