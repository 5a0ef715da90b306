#!/bin/sh
# "Do not show alerts as they arrive", ticked in the alerts dialog, still holds when the program starts again: the next
# failed export waits in the tasks panel.
# Usage: background-tasks-alerts-kept-closed.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && mkdir profile || exit 1
for run in 1 2; do
    "$program" --headless --profile profile --drive "$here/background-tasks-alerts-kept-closed-$run.drive" \
        || { echo "run $run failed"; exit 1; }
done
