#!/bin/sh
# On a virtual X server, a person's mouse (xdotool) presses on a frame in the left of two tiled documents and moves
# it into the right one: the move becomes a drag there, and the release moves the frame. Skipped (77) without Xvfb or
# xdotool.
# Usage: frame-drag-desktop.sh PROGRAM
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
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 100 ] && { echo "Xvfb did not start"; exit 1; }
    sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY

mkfifo "$work/out"
"$program" --profile "$work/profile" --drive "$here/frame-drag-desktop.drive" >"$work/out" 2>"$work/err" &
app=$!
exec 4<"$work/out"
read -r before <&4 || { echo "no state from the program"; cat "$work/err"; exit 1; }

# The script drew the frame from 200,300 to 400,450 of the screen, over the left document; the right one lies beyond
# x 714.
xdotool mousemove --sync 300 375 mousedown 1 mousemove --sync 320 380 mousemove --sync 600 390 \
    mousemove --sync 900 400 mousemove --sync 910 405 mouseup 1

read -r after <&4 || { echo "the frame did not reach the right document"; cat "$work/err"; exit 1; }
wait "$app"
status=$?
app=
[ "$status" -eq 0 ] || { echo "the program exited with $status"; cat "$work/err"; exit 1; }
printf '%s' "$after" | grep -q '"assertions":\[\]' || { echo "assertions were reported: $after"; exit 1; }
echo "the frame moved into the right document"
