#!/bin/sh
# A palette dragged out to float leaves the keyboard with the frame: a click on the documents and Ctrl+N make a
# document. The floating palette's close box, pressed on the frame that the window manager (openbox) draws around it,
# hides the palette: its window goes and Window > Pages is no longer checked. Chosen again, Pages comes back in its
# window, whole: its rows are shown inside the palette. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-palette-close.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-palette-close.drive
next_state before "no state from the program"
set -- $(panel "$before" Pages)
[ $# -eq 4 ] || fail "Pages is not shown: $before"
drag $(($1 + 16)) $(($2 - 12)) 700 450
next_state floated "Pages did not float"
palette=$(window Pages)
[ -n "$palette" ] || fail "the window manager shows no palette called Pages"
click 400 600
xdotool key ctrl+n
next_state typed "a click on the documents and Ctrl+N made no document: the keyboard is with $(xdotool getwindowfocus getwindowname 2>&1)"
set -- $(geometry "$palette") $(extents "$palette")
[ $# -eq 8 ] || fail "the palette has no frame: $*"
# The close box stands at the right end of the title bar that the window manager draws above the palette.
click $(($1 + $3 + $6 - 11)) $(($2 - $7 / 2))
next_state closed "the close box did not hide Pages, or Window > Pages stays checked"
tries=0
while [ -n "$(for w in $(xdotool search --name '^Pages$' 2>/dev/null); do xwininfo -id "$w" 2>/dev/null | grep IsViewable; done)" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 25 ] && fail "the palette's window stays on the screen once closed"
    sleep 0.2
done
next_state shown "Window > Pages did not bring the palette back"
[ -n "$(window Pages)" ] || fail "Pages came back without its window: $(printf '%s' "$shown" | grep -o '"windows":\[[^]]*\]'); $(for w in $(xdotool search --name . 2>/dev/null); do printf '%s ' "$(xdotool getwindowname "$w" 2>/dev/null)"; xwininfo -id "$w" 2>/dev/null | grep 'Map State'; done)"
set -- $(panel "$shown" Pages)
[ $# -eq 4 ] || fail "Pages is not shown again: $shown"
printf '%s' "$shown" | grep -q '"HostPagesRows":{"bounds":\[[0-9,-]*\],\("clickable":true,\)\{0,1\}"enabled":true,\("items":\[[^]]*\],\)\{0,1\}"visible":true}' \
    || fail "Pages came back empty: its rows are not shown"
set -- $(bounds "$shown" HostPagesRows) $(panel "$shown" Pages)
[ "$1" -ge "$5" ] && [ "$2" -ge "$6" ] && [ $(($1 + $3)) -le $(($5 + $7)) ] && [ $(($2 + $4)) -le $(($6 + $8)) ] \
    || fail "Pages' rows stand outside its palette: $*"
click 400 600
xdotool key ctrl+n
finish "$shown"
echo "the close box hid Pages, the Window menu followed, and Pages came back whole"
