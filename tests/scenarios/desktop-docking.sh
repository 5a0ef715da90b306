#!/bin/sh
# On a virtual X server, a person's mouse (xdotool) drags Pages' tab off the right dock onto the documents, and the
# panel floats in a palette of its own. Skipped (77) without Xvfb or xdotool.
# Usage: desktop-docking.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
. "$here/desktop-session.sh"

start_program desktop-docking.drive
next_state before "no state from the program"

# Pages' palette lies under its tab, which is the first in its strip.
pages() { printf '%s' "$1" | grep -o '"bounds":\[[0-9,-]*\],"name":"Pages"' | grep -o '\[[0-9,-]*\]' | tr -d '[]'; }
bounds=$(pages "$before")
[ -n "$bounds" ] || { echo "Pages is not shown: $before"; exit 1; }
x=${bounds%%,*}
rest=${bounds#*,}
y=${rest%%,*}
tab_x=$((x + 16))
tab_y=$((y - 8))
xdotool mousemove --sync "$tab_x" "$tab_y" mousedown 1 \
    mousemove --sync $((tab_x - 200)) $((tab_y + 150)) mousemove --sync $((tab_x - 500)) $((tab_y + 300)) mouseup 1

next_state after "the program ended before Pages floated"
finish "$after"
moved=$(pages "$after")
[ -n "$moved" ] && [ "$moved" != "$bounds" ] || { echo "Pages did not move: $after"; exit 1; }
echo "Pages floats at $moved"
