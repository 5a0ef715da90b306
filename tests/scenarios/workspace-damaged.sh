#!/bin/sh
# Two runs of the program offscreen on one profile, the second after the first one's running state of its workspace
# was damaged and a damaged workspace was put beside it: the second starts all the same.
# Usage: workspace-damaged.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
"$program" --headless --profile "$profile" --drive "$here/workspace-damaged-1.drive" || exit 1
test -f "$profile/Workspaces/Layout_CurrentWorkspace.xml" || { echo "no running state of Layout"; exit 1; }
printf 'not a workspace' >"$profile/Workspaces/Layout_CurrentWorkspace.xml"
printf '<user-workspace><palette-workspace version="1"><tarn-workspace-bookmark' >"$profile/Workspaces/Broken.xml"
"$program" --headless --profile "$profile" --drive "$here/workspace-damaged-2.drive" || exit 1
test "$(cat "$profile/Workspaces/Broken.xml")" = '<user-workspace><palette-workspace version="1"><tarn-workspace-bookmark' \
    || { echo "the damaged workspace was overwritten"; exit 1; }
