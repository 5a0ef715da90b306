#!/bin/sh
# A control's tip under a window manager (openbox), played by a person's mouse (xdotool): the mouse rests on the Frame
# tool, and its tip stands clear of the tool itself and of every button the pointer may go on to click (the Type tool
# below it, the tool bar's buttons beside it), within the screen. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-tool-tips.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-tool-tips.drive
next_state opened "New opened no document"
centre_of "$opened" FrameToolButton "no frame tool"
point $((at_x + 1)) "$at_y"
point "$at_x" "$at_y"
next_state resting "no tip shows while the mouse rests on the Frame tool"
set -- $(bounds "$resting" ToolTip)
[ $# -eq 4 ] || fail "the tip is not among the controls shown: $resting"
tip_x=$1 tip_y=$2 tip_w=$3 tip_h=$4
[ "$tip_x" -ge 0 ] && [ "$tip_y" -ge 0 ] && [ $((tip_x + tip_w)) -le 1600 ] && [ $((tip_y + tip_h)) -le 1000 ] \
    || fail "the tip runs off the screen: $tip_x $tip_y $tip_w $tip_h"
# Every button shown, the Frame tool's own included, against the tip's bounds.
buttons=$(printf '%s' "$resting" | grep -o '"[A-Za-z0-9:&_. -]*Button[A-Za-z0-9]*":{"bounds":\[[0-9,-]*\],[^}]*"visible":true' \
    | sed 's/^"\([^"]*\)":{"bounds":\[\([0-9,-]*\)\].*/\1 \2/' | tr , ' ')
[ -n "$buttons" ] || fail "no buttons are shown: $resting"
printf '%s\n' "$buttons" | while read -r name x y w h; do
    [ "$w" -gt 0 ] && [ "$h" -gt 0 ] || continue
    if [ "$tip_x" -lt $((x + w)) ] && [ "$x" -lt $((tip_x + tip_w)) ] && [ "$tip_y" -lt $((y + h)) ] \
        && [ "$y" -lt $((tip_y + tip_h)) ]; then
        fail "the Frame tool's tip ($tip_x $tip_y $tip_w $tip_h) covers $name ($x $y $w $h)"
    fi
done || exit 1
finish "$resting"
echo "the Frame tool's tip stands clear of every button"
