#!/bin/sh
# Scrolling a page at 200 % by a person's hand, under a window manager (openbox): once the zoom field, typed into, has
# zoomed the view, both scroll bars show; the wheel scrolls down, also while the field still has the keyboard, with
# Shift it scrolls sideways, and the vertical bar's thumb drags the page back up. Skipped (77) without Xvfb, xdotool or
# openbox.
# Usage: desktop-scroll.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-scroll.drive
next_state start "no state from the program"
set -- $(centre "$start" ZoomLevelNodeID) || fail "no zoom field: $start"
click "$@"
xdotool key ctrl+a type 200
xdotool key Return
next_state zoomed "the zoom field did not zoom to 200 %"
set -- $(thumb "$zoomed" vertical)
[ $# -eq 4 ] || fail "no vertical scroll bar shows at 200 %: $zoomed"
vertical_y=$2
set -- $(thumb "$zoomed" horizontal)
[ $# -eq 4 ] || fail "no horizontal scroll bar shows at 200 %: $zoomed"
set -- $(scroll "$zoomed")
x0=$1
y0=$2

set -- $(view_bounds "$zoomed")
xdotool mousemove --sync $(($1 + $3 / 2)) $(($2 + $4 / 2))
sleep 0.2
# One notch at a time: the program may take each as it comes.
xdotool click 5
next_state wheeled "the wheel did not scroll the view"
set -- $(scroll "$wheeled")
above "$2" "$y0" && [ "$1" = "$x0" ] || fail "the wheel did not scroll down alone: from $x0 $y0 to $*"
y1=$2
set -- $(thumb "$wheeled" vertical)
[ "$2" -gt "$vertical_y" ] || fail "the vertical bar's thumb did not follow the wheel: $* from y $vertical_y"

xdotool keydown shift click 5 keyup shift
next_state sideways "Shift and the wheel did not scroll the view"
set -- $(scroll "$sideways")
above "$1" "$x0" && [ "$2" = "$y1" ] || fail "Shift and the wheel did not scroll sideways alone: from $x0 $y1 to $*"

set -- $(thumb "$sideways" vertical)
drag $(($1 + $3 / 2)) $(($2 + $4 / 2)) $(($1 + $3 / 2)) $(($2 + $4 / 2 - 120))
next_state dragged "the vertical bar's thumb did not scroll the view"
set -- $(scroll "$dragged")
above "$y1" "$2" || fail "the thumb dragged up did not scroll up: from $y1 to $2"
[ "$(item_count "$dragged")" -eq 0 ] || fail "a drag on the bar made a frame: $dragged"
finish "$dragged"
echo "both bars show at 200 %, the wheel scrolls, with Shift sideways, and the thumb drags the page"
