#!/bin/sh
# A picture placed by a person's mouse and keys into the empty frame that is selected, under a window manager
# (openbox): the frame tool draws a frame, Ctrl+D places a PNG from the place dialog, and the frame, not a new one,
# holds it, at its own bounds, until Ctrl+Z takes it out. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-place-into-frame.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-place-into-frame.drive
next_state start "no state from the program"
frame=$(xdotool search --onlyvisible --name '^Tessary$' | head -n 1)
[ -n "$frame" ] || fail "the window manager shows no frame"
xdotool windowactivate --sync "$frame"
xdotool key ctrl+n
next_state opened "Ctrl+N opened no document"
set -- $(centre "$opened" FrameToolButton) || fail "no frame tool: $opened"
click "$@"
set -- $(view_bounds "$opened")
[ $# -eq 4 ] || fail "no view: $opened"
drag $(($1 + 300)) $(($2 + 200)) $(($1 + 500)) $(($2 + 350))
next_state drawn "the frame tool drew no frame"
[ "$(item_field "$drawn" 1 kind)" = 0 ] || fail "the frame drawn is not empty: $drawn"
drawn_bounds=$(item_bounds "$drawn" 1)
sleep 1
xdotool key ctrl+d
sleep 1.5
xdotool key Tab
xdotool type "$here/picture-place.profile"
xdotool key Return
sleep 0.3
xdotool type lake.png
xdotool key Return
next_state placed "the PNG was not placed into the frame"
[ "$(item_field "$placed" 1 kind)" = 2 ] || fail "the frame holds no picture: $placed"
[ "$(item_count "$placed")" = 1 ] || fail "the picture went into a frame of its own: $placed"
[ "$(item_bounds "$placed" 1)" = "$drawn_bounds" ] || fail "the frame did not keep its bounds: $drawn_bounds, then $placed"
# Once the dialog has given the keyboard back to the frame.
sleep 1
xdotool key ctrl+z
next_state undone "Ctrl+Z did not take the picture out of the frame"
[ "$(item_count "$undone")" = 1 ] && [ "$(item_field "$undone" 1 kind)" = 0 ] \
    || fail "undoing the place did not leave the frame empty: $undone"
finish "$undone"
echo "the picture went into the selected empty frame, and undo took it out"
