#!/bin/sh
# The selection's geometry in a person's hands, under a window manager (openbox): once the frame tool has drawn a
# frame, the Geometry panel reads out its position and size whole, without cutting it off where it has room, and the
# Frame Kit's X and W show its left edge and width in the document's units (points). 100 typed into X and entered
# moves the frame there, 150 into W widens it to that, and Ctrl+Z takes the last step back. Skipped (77) without
# Xvfb, xdotool or openbox.
# Usage: desktop-frame-kit-fields.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

# frame_geometry STATE: the frame's left edge and width in the document's units, to two places.
frame_geometry() {
    printf '%s' "$1" | grep -o '"view":{"items":\[{"bounds":\[[0-9.,-]*\]' | grep -o '\[[0-9.,-]*\]$' | tr -d '[]' \
        | awk -F, '{ printf "%.2f %.2f\n", $1, $3 }'
}
# text STATE NODE: the text that the control shows.
text() { printf '%s' "$1" | grep -o "\"$2\":{[^}]*}" | grep -o '"text":"[^"]*"' | cut -d'"' -f4; }
# number TEXT: the number a field shows, to two places.
number() { awk -v n="$1" 'BEGIN { printf "%.2f\n", n }'; }

start_program desktop-frame-kit-fields.drive
start_with_frame_kit
# On the pasteboard above and left of the page, where the readout is at its longest, with signs.
frame_then_kit_x $((left - 390)) $((top - 290))

# The readout, read once the frame is selected, is whole and fits the panel.
set -- $(panel "$typing" Geometry)
[ $# -eq 4 ] || fail "Geometry is not shown: $typing"
readout=$(printf '%s' "$typing" | grep -o '"HostGeometryText":{[^}]*}')
case $readout in
*'pt"'*) ;;
*) fail "the Geometry panel does not read out the frame: $readout" ;;
esac
case $readout in
*'"shortened":true'*) fail "the Geometry panel cuts its readout off in a panel $3 wide: $readout" ;;
esac

set -- $(frame_geometry "$typing")
[ $# -eq 2 ] || fail "no frame: $typing"
x=$1
width=$2
[ "$(number "$(text "$typing" HostKitX)")" = "$x" ] || fail "the kit's X shows $(text "$typing" HostKitX), not $x"
[ "$(number "$(text "$typing" HostKitW)")" = "$width" ] || fail "the kit's W shows $(text "$typing" HostKitW), not $width"

xdotool key ctrl+a
xdotool type 100
xdotool key Return
next_state moved "100 and Enter in the kit's X did not move the frame"
[ "$(frame_geometry "$moved")" = "100.00 $width" ] || fail "the frame is not at 100 as wide as before: $(frame_geometry "$moved")"

at=$(centre "$moved" HostKitW) || fail "the Frame Kit shows no W: $moved"
click $at
xdotool key ctrl+a
xdotool type 150
xdotool key Return
next_state widened "150 and Enter in the kit's W did not widen the frame"
[ "$(frame_geometry "$widened")" = "100.00 150.00" ] || fail "the frame is not 150 wide at 100: $(frame_geometry "$widened")"
[ "$(number "$(text "$widened" HostKitW)")" = "150.00" ] || fail "the kit's W shows $(text "$widened" HostKitW)"

# A click on the frame gives the keyboard back to the layout, where Ctrl+Z undoes.
set -- $(item_bounds "$widened" 1)
click $(($1 + $3 / 2)) $(($2 + $4 / 2))
xdotool key ctrl+z
next_state undone "Ctrl+Z did not undo the widening"
[ "$(frame_geometry "$undone")" = "100.00 $width" ] || fail "the undone widening left the frame at $(frame_geometry "$undone")"
[ "$(number "$(text "$undone" HostKitW)")" = "$width" ] || fail "the kit's W did not follow the undo: $(text "$undone" HostKitW)"
finish "$undone"
echo "the Geometry readout is whole, and the kit's X and W show and change the frame, with undo"
