#!/bin/sh
# On a virtual X server, a person's mouse (xdotool) drags Pages' tab off the right dock onto the documents, and the
# panel floats in a palette of its own. Skipped (77) without Xvfb or xdotool.
# Usage: desktop-docking.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || { echo "needs Xvfb and xdotool"; exit 77; }

work=$(mktemp -d)
server=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
# The server writes its display number once it takes connections.
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && { echo "Xvfb did not start"; exit 1; }
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

mkfifo "$work/out"
"$program" --profile "$work/profile" --drive "$here/desktop-docking.drive" >"$work/out" 2>"$work/err" &
app=$!
exec 4<"$work/out"
read -r before <&4 || { echo "no state from the program"; cat "$work/err"; exit 1; }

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

read -r after <&4 || { echo "the program ended before Pages floated"; cat "$work/err"; exit 1; }
wait "$app"
status=$?
app=
[ "$status" -eq 0 ] || { echo "the program exited with $status"; cat "$work/err"; exit 1; }
moved=$(pages "$after")
[ -n "$moved" ] && [ "$moved" != "$bounds" ] || { echo "Pages did not move: $after"; exit 1; }
printf '%s' "$after" | grep -q '"assertions":\[\]' || { echo "assertions were reported: $after"; exit 1; }
echo "Pages floats at $moved"
