#!/bin/sh
# Two runs of the program offscreen on one profile: the tool chosen in the first is the active tool of the second.
# Usage: tools-restart.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
"$program" --headless --profile "$profile" --drive "$here/tools-restart-1.drive" || exit 1
"$program" --headless --profile "$profile" --drive "$here/tools-restart-2.drive"
