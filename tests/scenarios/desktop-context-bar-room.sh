#!/bin/sh
# At twice the scale, where the document area is narrower than the context bar asks to be, the bar of a frame drawn
# near the right dock stands within the document area as the window manager (openbox) shows it, clear of the dock,
# its last button whole inside it. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-context-bar-room.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

# area STATE: the document area's x, y, width and height.
area() { printf '%s' "$1" | grep -o '"documentArea":{"groups":\[{"bounds":\[[0-9,-]*\]' | grep -o '\[[0-9,-]*\]$' | tr -d '[]' | tr , ' '; }

start_program desktop-context-bar-room.drive --scale 2
next_state before "no state from the program"
set -- $(area "$before")
[ $# -eq 4 ] || fail "no document is shown: $before"
right=$(($1 + $3))
xdotool windowactivate --sync "$(window Tessary)" 2>/dev/null
xdotool key f
sleep 0.3
drag $((right - 200)) $(($2 + 300)) $((right - 100)) $(($2 + 400))
next_state selected "the frame drawn was not selected, or showed no context bar"
bar=$(window "Context Bar")
[ -n "$bar" ] || fail "the window manager shows no context bar"
set -- $(geometry "$bar") $(panel "$selected" Pages)
[ $# -eq 8 ] || fail "no context bar or no docked Pages: $*"
[ $(($1 + $3)) -le "$5" ] || fail "the context bar, to $(($1 + $3)), spills over the dock, from $5"
[ $(($1 + $3)) -le "$right" ] || fail "the context bar, to $(($1 + $3)), runs past the document area, to $right"
set -- $(bounds "$selected" 148998) $(bounds "$selected" 148993)
[ $# -eq 8 ] || fail "no settings button or no bar in the state: $selected"
[ $(($1 + $3)) -le $(($5 + $7)) ] || fail "the bar's last button, to $(($1 + $3)), is cut at its edge, $(($5 + $7))"
xdotool windowactivate --sync "$(window Tessary)" 2>/dev/null
xdotool key ctrl+n
finish "$selected"
echo "the context bar stands within the document area, clear of the dock"
