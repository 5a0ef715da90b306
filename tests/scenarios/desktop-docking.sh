#!/bin/sh
# On a virtual X server, a person's mouse (xdotool) drags Pages' tab off the right dock and Escape puts it back; then
# drags it onto the documents, and the panel floats in a palette of its own, which leaves the keyboard with the frame;
# dragged by its tab onto Layers, it docks there again, and the keyboard is still the frame's. Skipped (77) without Xvfb
# or xdotool.
# Usage: desktop-docking.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
. "$here/desktop-session.sh"

start_program desktop-docking.drive
next_state before "no state from the program"

# A panel's bounds, as "left top width height", from a state.
bounds_of() { printf '%s' "$1" | grep -o "\"bounds\":\[[0-9,-]*\],\"name\":\"$2\"" | grep -o '\[[0-9,-]*\]' | tr -d '[]' | tr ',' ' '; }
# drag_tab "LEFT TOP ..." X Y [KEY]: a press on the first tab of the strip above the panel at LEFT TOP, a drag by
# steps to X Y, the key if one is given, and the release there.
drag_tab() {
    set -- $1 "$2" "$3" "${4:-}"
    tab_x=$(($1 + 16))
    tab_y=$(($2 - 12))
    xdotool mousemove --sync "$tab_x" "$tab_y" mousedown 1 \
        mousemove --sync $(((tab_x + $5) / 2)) $(((tab_y + $6) / 2)) mousemove --sync "$5" "$6" ${7:+key "$7"} mouseup 1
}

docked=$(bounds_of "$before" Pages)
[ -n "$docked" ] || { echo "Pages is not shown: $before"; exit 1; }
set -- $docked
drag_tab "$docked" $(($1 - 500)) $(($2 + 300)) Escape
next_state cancelled "the program ended before the cancelled drag was done"
[ "$(bounds_of "$cancelled" Pages)" = "$docked" ] || { echo "Escape did not keep Pages docked: $cancelled"; exit 1; }
echo "Escape kept Pages docked"

drag_tab "$docked" $(($1 - 500)) $(($2 + 300))
next_state floated "the program ended before Pages floated"
floating=$(bounds_of "$floated" Pages)
[ -n "$floating" ] && [ "$floating" != "$docked" ] || { echo "Pages did not move: $floated"; exit 1; }
echo "Pages floats at $floating"
# With no window manager to give the keyboard back, a palette that took it when shown would keep it from the frame.
focused=$(xdotool getwindowfocus getwindowname 2>/dev/null)
[ "$focused" = "Tessary" ] || { echo "the floating palette took the keyboard from the frame: it is with \"$focused\""; exit 1; }

# Dropped on Layers' palette, Pages joins its group, in front, and its floating window goes.
layers=$(bounds_of "$floated" Layers)
[ -n "$layers" ] || { echo "Layers is not shown: $floated"; exit 1; }
set -- $layers
drag_tab "$floating" $(($1 + $3 / 2)) $(($2 + $4 / 2))
next_state after "the program ended before Pages docked again"
[ "$(bounds_of "$after" Pages)" = "$docked" ] || { echo "Pages is not where it was docked: $after"; exit 1; }
echo "Pages is docked again at $docked"
# The keyboard is still the frame's.
xdotool key ctrl+n
next_state typed "Ctrl+N made no document once Pages docked again: the keyboard is with $(xdotool getwindowfocus getwindowname 2>&1)"
finish "$typed"
echo "the frame has the keyboard"
