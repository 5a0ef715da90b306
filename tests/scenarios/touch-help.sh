#!/bin/sh
# The touch help: a web page in the touch window, on the first start and from the application bar, whose buttons
# call the application; at the screen's scale and at 2, and in the light theme.
# Usage: touch-help.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
"$program" --headless --touch --scale 1 --profile first --drive "$here/touch-help.drive" || { echo "the help failed"; exit 1; }
"$program" --headless --touch --scale 1.257 --profile scaled --drive "$here/touch-help-scaled.drive" \
    || { echo "the scaled help failed"; exit 1; }
"$program" --headless --touch --scale 1 --profile first --drive "$here/touch-help-later.drive" \
    || { echo "the help of a later start failed"; exit 1; }
"$program" --headless --touch --scale 2 --profile sharp --drive "$here/touch-help-sharp.drive" \
    || { echo "the help at scale 2 failed"; exit 1; }
"$program" --headless --touch --scale 1 --profile new --drive "$here/touch-help-new.drive" \
    || { echo "the help's New Document failed"; exit 1; }
