#!/bin/sh
# A control's tip under a window manager (openbox), played by a person's mouse (xdotool): the mouse rests on the Frame
# tool, and its tip stands clear of the tool itself and of every control the pointer may go on to click (the Type tool
# below it, the tool bar's New, Open and Save beside it), within the screen. Skipped (77) without Xvfb, xdotool or openbox.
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
# Every control shown that the pointer may click, the Frame tool's own included, whatever its id and whichever window
# holds it, against the tip's bounds.
clickable=$(printf '%s' "$resting" | grep -o '"[^"]*":{"bounds":\[[0-9,-]*\],"clickable":true,[^}]*"visible":true' \
    | sed 's/^"\([^"]*\)":{"bounds":\[\([0-9,-]*\)\].*/\1 \2/' | tr , ' ' | awk '$4 > 0 && $5 > 0')
printf '%s\n' "$clickable" | grep -q '^FrameToolButton ' || fail "the Frame tool is not among the clickable controls: $resting"
printf '%s\n' "$clickable" | grep -q '^HostToolOpen ' || fail "the tool bar's Open is not among the clickable controls: $resting"
printf '%s\n' "$clickable" | while read -r name x y w h; do
    if [ "$tip_x" -lt $((x + w)) ] && [ "$x" -lt $((tip_x + tip_w)) ] && [ "$tip_y" -lt $((y + h)) ] \
        && [ "$y" -lt $((tip_y + tip_h)) ]; then
        fail "the Frame tool's tip ($tip_x $tip_y $tip_w $tip_h) covers $name ($x $y $w $h)"
    fi
done || exit 1
finish "$resting"
echo "the Frame tool's tip stands clear of every control the pointer may click"
