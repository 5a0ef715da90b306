#!/bin/sh
# A side dock's column widened and narrowed by a person's mouse (xdotool) under a window manager (openbox): pressed just
# inside its inner edge and dragged towards the documents and back, the column follows the pointer, although a panel
# of one width (Geometry) shares it. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-dock-width.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-dock-width.drive
next_state opened "New opened no document"
set -- $(panel "$opened" Pages)
[ $# -eq 4 ] || fail "Pages is not shown: $opened"
width=$3
drag $(($1 + 2)) $(($2 + 300)) $(($1 - 78)) $(($2 + 300))
next_state widened "the column did not change by its edge"
set -- $(panel "$widened" Pages)
[ $# -eq 4 ] && [ "$3" -ge $((width + 70)) ] && [ "$3" -le $((width + 90)) ] \
    || fail "the column is not some 80 pixels wider than $width: $*"
wide=$3
drag $(($1 + 2)) $(($2 + 300)) $(($1 + 42)) $(($2 + 300))
next_state narrowed "the column did not narrow by its edge"
set -- $(panel "$narrowed" Pages)
[ $# -eq 4 ] && [ "$3" -ge $((wide - 50)) ] && [ "$3" -le $((wide - 30)) ] \
    || fail "the column is not some 40 pixels narrower than $wide: $*"
set -- $(bounds "$narrowed" menubar)
[ $# -eq 4 ] || fail "the menu bar is not shown: $narrowed"
click $(($1 + 20)) $(($2 + $4 / 2))
next_state file "File's menu did not open"
xdotool key Escape
finish "$file"
echo "the dock's column widens by its edge"
