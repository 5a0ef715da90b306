#!/bin/sh
# Groups in a person's hand, under a window manager (openbox): two frames that the frame tool drew, selected by a
# marquee, show no context bar; Ctrl+G groups them; a click with the selection tool selects the group, whose context
# bar offers its properties beside it; Shift+Ctrl+G ungroups it into the two frames, both selected. Skipped (77)
# without Xvfb, xdotool or openbox.
# Usage: desktop-group-context-bar.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

# context_bar STATE: the context bar's window on the screen, as x, y, width and height; nothing while none shows.
context_bar() {
    printf '%s' "$1" | grep -o '"windows":\[.*' | grep -o '{"bounds":\[[0-9,-]*\],"modal":[a-z]*,"title":"Context Bar"}' \
        | grep -o '\[[0-9,-]*\]' | tr -d '[]' | tr , ' '
}

start_program desktop-group-context-bar.drive
next_state start "no state from the program"
set -- $(view_bounds "$start")
[ $# -eq 4 ] || fail "no layout view: $start"
left=$(($1 + 300))
top=$(($2 + 200))
at=$(centre "$start" FrameToolButton) || fail "no frame tool: $start"
click $at
drag "$left" "$top" $((left + 150)) $((top + 100))
next_state first "the frame tool drew no frame"
at=$(centre "$first" FrameToolButton) || fail "no frame tool: $first"
click $at
drag $((left + 200)) "$top" $((left + 350)) $((top + 100))
next_state second "the frame tool drew no second frame"
xdotool key v
next_state selecting "V did not choose the selection tool"

drag $((left - 20)) $((top - 20)) $((left + 370)) $((top + 120))
next_state both "the marquee did not select both frames"
[ -z "$(context_bar "$both")" ] || fail "two frames selected show a context bar: $both"

xdotool key ctrl+g
next_state grouped "Ctrl+G did not group the frames"
[ "$(item_count "$grouped")" = 1 ] || fail "the group is not one item on the spread: $grouped"
click $((left + 100)) $((top + 300))
next_state none "a click on the empty page did not deselect"
click $((left + 50)) $((top + 50))
next_state group "a click on the group did not show its context bar"
set -- $(item_bounds "$group" 1)
[ "$*" = "$left $top 350 100" ] || fail "the group does not hold both frames: $*"
set -- $(context_bar "$group")
[ $# -eq 4 ] || fail "the group shows no context bar: $group"
# Beside the group, not over it.
[ "$2" -ge $((top + 100)) ] || [ $(($2 + $4)) -le "$top" ] || fail "the context bar ($*) covers the group"

xdotool key shift+ctrl+g
next_state ungrouped "Shift+Ctrl+G did not ungroup"
[ "$(item_count "$ungrouped")" = 2 ] || fail "ungrouping did not give back the two frames: $ungrouped"
printf '%s' "$ungrouped" | grep -q '"selection":2,' || fail "the two frames are not selected after ungrouping"
finish "$ungrouped"
echo "a group selected by a click shows its context bar, and two frames none"
