#!/bin/sh
# Changes that were not saved when the program was killed are kept in the copy beside the document. Opened again, the
# document asks what to do with them: Cancel leaves it closed and the copy as it was, however long the program runs;
# Recover opens them under a name of their own, the next free one, and the file stays as it was; Discard Changes opens
# the file as saved, and says so when the changes cannot be removed.
# Usage: documents-crash-recovery.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
copy=$work/profile/.plan.tysd.recovery
trap 'chattr -i "$copy" 2>/dev/null; rm -rf "$work"' EXIT
# The file dialog starts in the documents folder, here the one that the program runs in, and takes the folder as
# typed from there.
export XDG_DOCUMENTS_DIR="$work"
cd "$work" && mkdir profile || exit 1
cp "$here/documents-verifier.profile/plan.tysd" profile/plan.tysd
cp profile/plan.tysd saved.tysd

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

# Recovered again, the changes take the next free name: the earlier recovery's file stays as it is.
cp profile/plan_recovered.tysd first.tysd
crash
"$program" --headless --profile profile --drive "$here/documents-crash-recovery-recover-again.drive" || exit 1
cmp -s profile/plan_recovered.tysd first.tysd || { echo "recovering again overwrote plan_recovered.tysd"; exit 1; }
cmp -s "profile/plan_recovered 2.tysd" changes.tysd || { echo "plan_recovered 2.tysd is not what the copy held"; exit 1; }

# A copy that cannot be removed is told of when its changes are given up, and they are offered again next time.
crash
if chattr +i "$copy" 2>/dev/null; then
    "$program" --headless --profile profile --drive "$here/documents-crash-recovery-discard-kept.drive" || exit 1
    chattr -i "$copy"
    cmp -s "$copy" changes.tysd || { echo "the copy that could not be removed changed"; exit 1; }
fi
"$program" --headless --profile profile --drive "$here/documents-crash-recovery-discard.drive" || exit 1
test ! -e "$copy" || { echo "Discard Changes left the copy"; exit 1; }
cmp -s profile/plan.tysd saved.tysd || { echo "discarding changed plan.tysd"; exit 1; }
