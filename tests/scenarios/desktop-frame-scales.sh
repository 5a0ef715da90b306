#!/bin/sh
# The frame as the window manager (openbox) sizes it, and across interface scales. Shrunk and grown again, the frame
# lays its menu bar's row out anew each time: the home button, the application bar, its share button and the search
# box stand side by side, none over another and none past the frame's edge. Started again at twice the scale on the
# same screen, the frame keeps its pixels and the row keeps the share button and the account whole beside the
# search box; at the first scale once more, the frame is as large as it was left. Skipped (77) without Xvfb, xdotool
# or openbox.
# Usage: desktop-frame-scales.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

frame_window() {
    tries=0
    while [ "$tries" -lt 50 ]; do
        found=$(xdotool search --onlyvisible --name '^Tessary$' | head -n 1)
        [ -n "$found" ] && { echo "$found"; return; }
        tries=$((tries + 1))
        sleep 0.2
    done
}
# frame STATE: the frame's bounds, as the state gives them.
frame() { printf '%s' "$1" | grep -o '"bounds":\[[0-9,-]*\],"modal":false,"title":"Tessary"' | grep -o '\[[0-9,-]*\]' | tr -d '[]' | tr , ' '; }
# shown STATE NODE: whether the control is shown with a width.
shown() { printf '%s' "$1" | grep -q "\"$2\":{\"bounds\":\[[0-9-]*,[0-9-]*,[1-9][0-9]*,[0-9]*\],\(\"clickable\":true,\)\{0,1\}\"enabled\":[a-z]*,\"visible\":true}"; }
# left_of STATE A B WHAT: A ends where B begins, or before it.
left_of() {
    set -- "$1" "$2" "$3" "$4" $(bounds "$1" "$2") $(bounds "$1" "$3")
    [ $# -eq 12 ] || fail "$4: $2 or $3 is not shown"
    [ $(($5 + $7)) -le "$9" ] || fail "$4: $2 ($5 +$7) runs over $3 (from $9)"
}
# row STATE WHAT: the menu bar's row, laid out within the frame, nothing over another.
row() {
    set -- "$1" "$2" $(frame "$1")
    [ $# -eq 6 ] || fail "$2: no frame in the state"
    frame_right=$(($3 + $5))
    set -- "$1" "$2" $(bounds "$1" AppBarSearchBoxID)
    [ $# -eq 6 ] || fail "$2: the search box is not shown"
    [ $(($3 + $5)) -le "$frame_right" ] || fail "$2: the search box runs past the frame's edge at $frame_right: $*"
    left_of "$1" textShareButton AppBarSearchBoxID "$2"
    left_of "$1" UAMAvatarContainerPanelID AppBarSearchBoxID "$2"
    left_of "$1" textShareButton UAMAvatarContainerPanelID "$2"
    if shown "$1" HomeRowID; then
        for first in QuilletButtonID ZoomPanelID textShareButton; do
            shown "$1" "$first" && { left_of "$1" HomeRowID "$first" "$2"; break; }
        done
    fi
}

start_program desktop-frame-scales-1.drive
next_state before "no state from the program"
row "$before" "at the start"
frame=$(frame_window)
[ -n "$frame" ] || fail "the window manager shows no frame"
xdotool windowsize "$frame" 900 700
next_state narrow "the frame did not become 900 wide"
row "$narrow" "900 wide"
xdotool windowsize "$frame" 1500 950
next_state wide "the frame did not become 1500 wide again"
row "$wide" "grown to 1500 wide"
left=$(frame "$wide")
finish "$wide"

# Again, at twice the scale, on the same profile and screen.
exec 4<&-
rm -f "$work/out"
start_program desktop-frame-scales-2.drive --scale 2
next_state doubled "no state from the program at twice the scale"
[ "$(frame "$doubled" | cut -d' ' -f3-4)" = "$(printf '%s' "$left" | cut -d' ' -f3-4)" ] \
    || fail "at twice the scale the frame is $(frame "$doubled"), not as large as it was left, $left"
for control in textShareButton UAMAvatarContainerPanelID AppBarSearchBoxID; do
    shown "$doubled" "$control" || fail "at twice the scale $control is not shown: $doubled"
done
row "$doubled" "at twice the scale"
finish "$doubled"

exec 4<&-
rm -f "$work/out"
start_program desktop-frame-scales-2.drive
next_state again "no state from the program at the first scale again"
[ "$(frame "$again" | cut -d' ' -f3-4)" = "$(printf '%s' "$left" | cut -d' ' -f3-4)" ] \
    || fail "back at the first scale the frame is $(frame "$again"), not as large as it was left, $left"
row "$again" "back at the first scale"
finish "$again"
echo "the frame keeps its size across scales and lays its row out whole at every size"
