#!/bin/sh
# Settings exported from one profile through File > User Settings > Export and imported into a new one through
# Import give the new profile the same interface: its preferences at once, the workspaces to choose, and after a
# restart the same look.
# Usage: settings-transfer.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The file dialogs start in the documents folder, where the settings file is left and found again.
mkdir "$work/transfer" && cd "$work/transfer" || exit 1
export XDG_DOCUMENTS_DIR="$work/transfer"
"$program" --headless --profile "$work/from" --drive "$here/settings-transfer-1.drive" || exit 1
set -- *
test $# -eq 1 && test -s "$1" || { echo "the export left no settings file"; exit 1; }
mv "$1" Settings
"$program" --headless --profile "$work/to" --drive "$here/settings-transfer-2.drive" || exit 1
cmp -s "$work/from/Workspaces/Layout.xml" "$work/to/Workspaces/Layout.xml" || { echo "Layout.xml differs"; exit 1; }
"$program" --headless --profile "$work/to" --drive "$here/settings-transfer-3.drive"
