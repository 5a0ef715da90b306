#!/bin/sh
# The application's keys from a floating palette, under a window manager (openbox), played by a person's mouse and
# keys: while the Frame Kit's X field has the keyboard, a tool's letter types into the field and leaves the tool as
# it is, and Ctrl+S, Alt+F and Ctrl+Q do what they do in the frame. The kit's X stands clear of the palette's edge.
# Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-keys-from-palette.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-keys-from-palette.drive
start_with_frame_kit
# The kit's first set, X, keeps from the palette's edge the room that W keeps from the line before it.
set -- $(bounds "$start" HostKit)
[ $# -eq 4 ] || fail "the Frame Kit is not shown: $start"
kit_left=$1
set -- $(bounds "$start" HostKitPosition)
[ $# -eq 4 ] && [ $(($1 - kit_left)) -ge 5 ] || fail "the kit's X stands against the palette's edge: $*"
frame_then_kit_x "$left" "$top"
xdotool key t
xdotool key ctrl+s
next_state saving "Ctrl+S in the kit's X field did not open the dialog that saves"
printf '%s' "$saving" | grep -q '"tool":118800' || fail "T in the kit's X field chose a tool: $saving"
xdotool key Escape
next_state closed "Escape did not close the dialog that saves"
xdotool key alt+f
next_state menu "Alt+F in the kit's X field did not open File's menu"
# Escape closes the menu, and a second leaves the bar's titles, as Alt+F entered them.
xdotool key Escape
next_state menu_closed "Escape did not close File's menu"
xdotool key Escape
xdotool key ctrl+q
next_state asking "Ctrl+Q in the kit's X field did not ask whether to save the document"
set -- $(centre "$asking" button-2) || fail "the question has no Don't Save: $asking"
click "$@"
finish "$asking"
echo "from the Frame Kit's X field, Ctrl+S, Alt+F and Ctrl+Q worked, and T was the field's"
