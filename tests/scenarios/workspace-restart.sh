#!/bin/sh
# Two runs of the program offscreen on one profile: the second starts in the workspace, with the panels and the
# interface preferences, that the first left.
# Usage: workspace-restart.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
"$program" --headless --profile "$profile" --drive "$here/workspace-restart-1.drive" || exit 1
test -f "$profile/Workspaces/Layout.xml" || { echo "no Layout.xml in the profile"; exit 1; }
test -f "$profile/Workspaces/Layout_CurrentWorkspace.xml" || { echo "no running state of Layout"; exit 1; }
"$program" --headless --profile "$profile" --drive "$here/workspace-restart-2.drive"
