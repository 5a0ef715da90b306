#!/bin/sh
# An export paced by the profile's "Export.txt" is under way long enough to be watched in the tasks panel; the file it
# replaces stays as it was until the export is done, and the export leaves nothing beside it. Then one is cancelled
# from its row in the panel, whose Cancel lies within the panel, and leaves the file it would have replaced as it was.
# Usage: background-tasks-paced.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
echo 2000 >"$profile/Export.txt"
echo old >"$profile/Untitled-1.pdf"
# An untitled document's export goes to the documents folder.
export XDG_DOCUMENTS_DIR=$profile
cd "$profile" || exit 1
"$program" --headless --profile "$profile" --drive "$here/background-tasks-paced.drive" || exit 1
head -c 5 Untitled-1.pdf | grep -q '%PDF-' || { echo "the export did not replace Untitled-1.pdf"; exit 1; }
test -z "$(find . -maxdepth 1 -name '.*Untitled-1.pdf*')" || { echo "the export left its part file"; exit 1; }

# A new profile, in which the panel starts hidden. The state dump's controls give each node's bounds on the screen as
# "ID":{"bounds":[LEFT,TOP,WIDTH,HEIGHT],...}.
rm -rf "$profile/cancel" && mkdir "$profile/cancel" && cd "$profile/cancel" || exit 1
export XDG_DOCUMENTS_DIR=$PWD
echo 2000 >Export.txt
echo old >Untitled-1.pdf
"$program" --headless --profile "$PWD" --drive "$here/background-tasks-cancel.drive" >state.txt || exit 1
bounds() { grep -o "\"$1\":{\"bounds\":\[[-0-9,]*\]" state.txt | head -n 1 | sed 's/.*\[//; s/\]//; s/,/ /g'; }
panel=$(bounds 91382)
cancel=$(bounds 91328)
test -n "$panel" && test -n "$cancel" || { echo "the state names no bounds of the panel or of Cancel"; exit 1; }
set -- $panel $cancel
test "$5" -ge "$1" && test $(($5 + $7)) -le $(($1 + $3)) && test "$6" -ge "$2" && test $(($6 + $8)) -le $(($2 + $4)) ||
    { echo "Cancel at $cancel lies outside the panel at $panel"; exit 1; }
test "$(cat Untitled-1.pdf)" = old || { echo "the cancelled export replaced Untitled-1.pdf"; exit 1; }
test -z "$(find . -maxdepth 1 -name '.*Untitled-1.pdf*')" || { echo "the cancelled export left its part file"; exit 1; }
