#!/bin/sh
# On a virtual X server with no window manager, a person's mouse (xdotool) clicks File in the menu bar and then New,
# and a document opens; then Edit, Preferences and, past a row below Preferences on the way, Interface, and the dialog
# opens. Each menu is a window of its own there, which must show and stay open while the frame keeps the keyboard.
# Skipped (77) without Xvfb or xdotool.
# Usage: desktop-menus.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
. "$here/desktop-session.sh"

# bounds STATE NODE: the node's x, y, width and height on the screen, as the state gives them.
bounds() { printf '%s' "$1" | grep -o "\"$2\":{\"bounds\":\[[0-9,-]*\]" | grep -o '\[[0-9,-]*\]' | tr -d '[]' | tr , ' '; }
# click X Y, or point X Y: as a person does, at a person's pace.
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.2; }
point() { xdotool mousemove --sync "$1" "$2"; sleep 0.2; }

start_program desktop-menus.drive
next_state before "no state from the program"
set -- $(bounds "$before" menubar)
[ $# -eq 4 ] || { echo "the menu bar is not shown: $before"; exit 1; }
# File and Edit are the first titles, from the left end of the bar.
bar_x=$1
title_y=$(($2 + $4 / 2))

click $((bar_x + 20)) "$title_y"
next_state file "File's menu did not open"
set -- $(bounds "$file" 'menu:Main:&File')
[ $# -eq 4 ] || { echo "File's menu is not shown: $file"; exit 1; }
# New is its first row, below a margin of 4.
click $(($1 + 40)) $(($2 + 16))
next_state opened "New opened no document"

click $((bar_x + 58)) "$title_y"
next_state edit "Edit's menu did not open"
set -- $(bounds "$edit" 'menu:Main:&Edit')
[ $# -eq 4 ] || { echo "Edit's menu is not shown: $edit"; exit 1; }
# Preferences is the third row of 24 from the bottom, above a margin of 4; pointing at it opens its menu.
from_x=$(($1 + 60))
from_y=$(($2 + $4 - 64))
point "$from_x" "$from_y"
next_state preferences "the menu of Preferences did not open"
set -- $(bounds "$preferences" 'menu:Main:&Edit:Pre&ferences')
[ $# -eq 4 ] || { echo "the menu of Preferences is not shown: $preferences"; exit 1; }
# The hand heads for the second row of that menu, across the row below Preferences, which leaves it open; then it
# goes up to Interface, the first row.
to_x=$(($1 + $3 / 2))
to_y=$(($2 + 40))
for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool mousemove --sync $((from_x + (to_x - from_x) * step / 12)) $((from_y + (to_y - from_y) * step / 12))
    sleep 0.03
done
click $(($1 + 30)) $(($2 + 16))

next_state dialog "Interface opened no dialog"
finish "$dialog"
printf '%s' "$dialog" | grep -q '"modal":true,"title":"Preferences: Interface"' || { echo "no dialog: $dialog"; exit 1; }
echo "File > New opened a document, and Edit > Preferences > Interface its dialog"
