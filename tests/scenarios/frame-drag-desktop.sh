#!/bin/sh
# On a virtual X server, a person's mouse (xdotool) presses on a frame in the left of two tiled documents and moves
# it into the right one: the move becomes a drag there, and the release moves the frame. Skipped (77) without Xvfb or
# xdotool.
# Usage: frame-drag-desktop.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
. "$here/desktop-session.sh"

start_program frame-drag-desktop.drive
next_state before "no state from the program"

# The script drew the frame from 200,300 to 400,450 of the screen, over the left document; the right one lies beyond
# x 714.
# At a person's pace: a busy machine may take a while to see each step, and the drag reads where the pointer is.
for step in "mousemove --sync 300 375" "mousedown 1" "mousemove --sync 320 380" "mousemove --sync 600 390" \
    "mousemove --sync 900 400" "mousemove --sync 910 405" "mouseup 1"; do
    xdotool $step
    sleep 0.2
done

next_state after "the frame did not reach the right document"
finish "$after"
echo "the frame moved into the right document"
