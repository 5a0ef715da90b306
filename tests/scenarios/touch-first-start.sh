#!/bin/sh
# On a touch machine the first start opens in the touch workspace; every later one only when the workspace that it
# restores is the touch one.
# Usage: touch-first-start.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && mkdir profile || exit 1
for run in 1 2 3; do
    "$program" --headless --touch --profile profile --drive "$here/touch-first-start-$run.drive" \
        || { echo "run $run failed"; exit 1; }
done
