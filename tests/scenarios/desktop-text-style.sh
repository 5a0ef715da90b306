#!/bin/sh
# A text frame's font and size set from its bar by a person's hand, under a window manager (openbox): the bar shows
# the frame's family and size; 24 typed into the size box with Enter, and Monospace chosen from the font menu, change
# the frame's text, each one step that Ctrl+Z takes back. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-text-style.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-text-style.drive
next_state pasted "no text frame was pasted"
set -- $(centre "$pasted" 26903) || fail "the bar shows no size box: $pasted"
click "$@"
xdotool key ctrl+a type 24
xdotool key Return
next_state sized "the size typed into the bar did not change the frame"
[ "$(item_field "$sized" 1 size)" = "24.0" ] || fail "the frame's text is not 24 pt: $sized"
set -- $(centre "$sized" 26904) || fail "the bar shows no font menu: $sized"
click "$@"
sleep 0.3
xdotool key Down Return
next_state styled "the font chosen from the bar did not change the frame"
[ "$(item_field "$styled" 1 family)" = '"Monospace"' ] || fail "the frame's text is not in Monospace: $styled"
# A click on the pasteboard gives the keyboard back to the document.
set -- $(view_bounds "$styled")
click $(($1 + 20)) $(($2 + $4 - 40))
xdotool key ctrl+z
next_state undone "Ctrl+Z did not take the font back"
[ "$(item_field "$undone" 1 size)" = "24.0" ] || fail "Ctrl+Z took back more than the font: $undone"
finish "$undone"
echo "the bar's size and font change the frame's text, each one step to undo"
