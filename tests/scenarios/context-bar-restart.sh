#!/bin/sh
# Two runs of the program offscreen on one profile: the context bar that the first run pinned and hid is hidden in the
# second, and shown again it stands where it was pinned.
# Usage: context-bar-restart.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
"$program" --headless --profile "$profile" --drive "$here/context-bar-restart-1.drive" || exit 1
"$program" --headless --profile "$profile" --drive "$here/context-bar-restart-2.drive"
