#!/bin/sh
# The keyboard after a palette was floated, under a window manager (openbox), played by a person's mouse and keys:
# Pages' tab dragged out of its dock floats it, and a click on the canvas then gives the frame every key again (the
# arrows, Delete, the tools' letters, Alt+F, Ctrl+S and Ctrl+Q) without a click on the frame's title first; once the
# dialog that Ctrl+S opened closes, the keys go back to the canvas without another click. Skipped (77) without Xvfb,
# xdotool or openbox.
# Usage: desktop-keys-after-floating.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-keys-after-floating.drive
next_state start "no state from the program"
set -- $(view_bounds "$start")
[ $# -eq 4 ] || fail "no layout view: $start"
view_x=$1
view_y=$2
click_on "$start" FrameToolButton "no frame tool"
left=$((view_x + 500))
top=$((view_y + 100))
drag "$left" "$top" $((left + 200)) $((top + 150))
next_state drawn "the frame tool drew no frame"
click_on "$drawn" SelectionToolButton "no selection tool"
next_state selecting "the selection tool did not become the tool"
# Pages' tab dragged onto the documents, below the frame.
set -- $(panel "$selecting" Pages)
[ $# -eq 4 ] || fail "Pages is not shown: $selecting"
drag $(($1 + 40)) $(($2 - 8)) $((view_x + 200)) $((view_y + 450))
next_state floated "Pages did not float"
[ -n "$(window Pages)" ] || fail "the window manager shows no palette called Pages"
# A click on the frame, and the keys go to the frame.
click $((left + 100)) $((top + 75))
next_state selected "the click on the canvas selected nothing"
xdotool key Right
next_state moved "the right arrow did not move the selected frame after Pages floated"
set -- $(item_bounds "$moved" 1)
[ "$1" -gt "$left" ] || fail "the frame did not move right: $*"
xdotool key Delete
next_state deleted "Delete did not take the frame away after Pages floated"
xdotool key f
next_state tool "F did not choose the frame tool after Pages floated"
xdotool key alt+f
next_state menu "Alt+F did not open File's menu after Pages floated"
# Escape closes the menu, and a second leaves the bar's titles, as Alt+F entered them.
xdotool key Escape
next_state closed "Escape did not close File's menu"
xdotool key Escape
xdotool key ctrl+s
next_state saving "Ctrl+S did not open the dialog that saves after Pages floated"
xdotool key Escape
next_state cancelled "Escape did not close the dialog that saves"
xdotool key t
next_state type_tool "T did not choose the type tool once the dialog that saves had closed"
xdotool key ctrl+q
next_state asking "Ctrl+Q did not ask whether to save the document after Pages floated"
click_on "$asking" button-2 "the question has no Don't Save"
finish "$asking"
echo "after Pages floated, a click on the canvas gave the frame the arrows, Delete, F, Alt+F, Ctrl+S and Ctrl+Q"
