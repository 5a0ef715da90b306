#!/bin/sh
# An export paced by the profile's "Export.txt" is under way long enough to be watched in the tasks panel; the file it
# replaces stays as it was until the export is done, and the export leaves nothing beside it.
# Usage: background-tasks-paced.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
echo 2000 >"$profile/Export.txt"
echo old >"$profile/Untitled-1.pdf"
# The export's target is named from the folder that the program runs in.
cd "$profile" || exit 1
"$program" --headless --profile "$profile" --drive "$here/background-tasks-paced.drive" || exit 1
head -c 5 Untitled-1.pdf | grep -q '%PDF-' || { echo "the export did not replace Untitled-1.pdf"; exit 1; }
test ! -e .Untitled-1.pdf.part || { echo "the export left its part file"; exit 1; }
