#!/bin/sh
# The frame as the window manager (openbox) sizes it, and across interface scales. Shrunk and grown again, the frame
# lays its menu bar's row out anew each time: the home button, the application bar, its share button and the search
# box stand side by side, none over another and none past the frame's edge. Started again at twice the scale on the
# same screen, the frame keeps its pixels and the row keeps the share button and the account whole beside the
# search box; at the first scale once more, the frame is as large as it was left. At every scale (1.5 too) the X
# server shows the frame's window where the state places it, as at the first scale, and as large as it was left, and
# the window manager's frame begins on the same row, with no strip of the desktop above it. Skipped (77) without Xvfb,
# xdotool, openbox or python3.
# Usage: desktop-frame-scales.sh PROGRAM
set -u
command -v python3 >/dev/null 2>&1 || { echo "needs python3"; exit 77; }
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
# on_screen WHAT STATE: the frame's window, as the X server shows it, stands as far from the frame's place in the
# state as it did at the first scale, `offset`, and is as large as it was left, `size`; the top row of the window
# manager's frame, as far above the window as then, `title`, shows what it did then, `edge`.
on_screen() {
    shown_frame=$(frame_window)
    [ -n "$shown_frame" ] || fail "$1: the window manager shows no frame"
    set -- "$1" "$2" $(frame "$2")
    [ $# -eq 6 ] || fail "$1: no frame in the state"
    expected="$(($3 + ${offset% *})) $(($4 + ${offset#* })) $size"
    seen=$(geometry "$shown_frame")
    [ "$seen" = "$expected" ] || fail "$1: the frame's window shows at $seen, not $expected (state $3 $4 $5 $6)"
    top_row="$(($3 + ${offset% *} + ${size% *} / 2)) $(($4 + ${offset#* } - title))"
    seen=$(screen_pixel $top_row)
    [ "$seen" = "$edge" ] || fail "$1: the window manager's frame's top row at $top_row is $seen, not $edge"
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
set -- $(geometry "$frame") $(extents "$frame") $left
[ $# -eq 12 ] || fail "no place or frame extents for the frame: $*"
[ $(($2 - $7)) -ge 0 ] || fail "the window manager's frame begins above the screen: $*"
offset="$(($1 - $9)) $(($2 - ${10}))"
size="$3 $4"
title=$7
edge=$(screen_pixel $(($1 + $3 / 2)) $(($2 - $7)))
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
on_screen "at twice the scale" "$doubled"
finish "$doubled"

# At one and a half times the scale.
exec 4<&-
rm -f "$work/out"
start_program desktop-frame-scales-2.drive --scale 1.5
next_state half "no state from the program at one and a half times the scale"
on_screen "at one and a half times the scale" "$half"
finish "$half"

exec 4<&-
rm -f "$work/out"
start_program desktop-frame-scales-2.drive
next_state again "no state from the program at the first scale again"
[ "$(frame "$again" | cut -d' ' -f3-4)" = "$(printf '%s' "$left" | cut -d' ' -f3-4)" ] \
    || fail "back at the first scale the frame is $(frame "$again"), not as large as it was left, $left"
row "$again" "back at the first scale"
on_screen "back at the first scale" "$again"
finish "$again"
echo "the frame keeps its size across scales and lays its row out whole at every size"
