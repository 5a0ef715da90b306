#!/bin/sh
# The selection tool in a person's hand, under a window manager (openbox): a frame drawn with the frame tool is resized
# from a press just outside its lower right handle, which Ctrl+Z undoes, and from its upper left handle round the
# reference point's marker that stands there, the opposite corner staying put; a drag over nothing, also just off the
# page, makes no frame, and its marquee selects what it touches; Delete takes the selection away. Skipped (77) without
# Xvfb, xdotool or openbox.
# Usage: desktop-selection-tool.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-selection-tool.drive
next_state start "no state from the program"
click_on "$start" FrameToolButton "no frame tool"
set -- $(view_bounds "$start")
[ $# -eq 4 ] || fail "no layout view: $start"
view_x=$1
view_y=$2
left=$((view_x + 500))
top=$((view_y + 200))
drag "$left" "$top" $((left + 200)) $((top + 150))
next_state drawn "the frame tool drew no frame"
set -- $(item_bounds "$drawn" 1)
[ "$*" = "$left $top 200 150" ] || fail "the frame is not where it was drawn: $*"

click_on "$drawn" SelectionToolButton "no selection tool"
next_state selecting "the selection tool did not become the tool"
# Four pixels beyond the corner, outside the handle's square, the handle still takes the press.
drag $((left + 204)) $((top + 154)) $((left + 264)) $((top + 194))
next_state resized "a press just outside the lower right handle did not resize the frame"
[ "$(item_count "$resized")" -eq 1 ] || fail "the press made a frame: $resized"
set -- $(item_bounds "$resized" 1)
[ "$1 $2" = "$left $top" ] && [ "$3" -ge 255 ] && [ "$3" -le 265 ] && [ "$4" -ge 185 ] && [ "$4" -le 195 ] \
    || fail "the lower right handle did not resize the frame from its upper left corner: $*"
xdotool key ctrl+z
next_state undone "Ctrl+Z did not undo the resize"
set -- $(item_bounds "$undone" 1)
[ "$*" = "$left $top 200 150" ] || fail "the undone resize left the frame at $*"
width=200
height=150
# The upper left handle, pressed round the reference point's marker that stands on it, pulls that corner; the lower
# right one stays.
drag $((left - 5)) $((top - 2)) $((left - 45)) $((top - 32))
next_state pulled "the upper left handle did not resize the frame"
[ "$(item_count "$pulled")" -eq 1 ] || fail "the press made a frame: $pulled"
set -- $(item_bounds "$pulled" 1)
[ $(($1 + $3)) -eq $((left + width)) ] && [ $(($2 + $4)) -eq $((top + height)) ] && [ "$1" -lt $((left - 30)) ] \
    || fail "the upper left handle did not pull that corner alone: $* (from $left $top $width $height)"

# A drag over the pasteboard just off the page draws no frame, and its marquee, touching nothing, deselects.
drag $((view_x + 10)) $((view_y + 300)) $((view_x + 200)) $((view_y + 300))
next_state missed "a drag over nothing did not deselect"
[ "$(item_count "$missed")" -eq 1 ] || fail "a drag over nothing made a frame: $missed"
# A marquee that touches the frame selects it.
drag $((view_x + 10)) $((view_y + 10)) $((left + 20)) $((top + 20))
next_state marquee "the marquee selected nothing"
[ "$(item_count "$marquee")" -eq 1 ] || fail "the marquee made a frame: $marquee"
xdotool key Delete
next_state deleted "Delete did not take the selected frame away"
finish "$deleted"
echo "the handles resize, a drag over nothing selects by marquee and makes no frame, and Delete clears"
