#!/bin/sh
# A document floated by a person's mouse (xdotool) under a window manager (openbox): its tab, dragged out and let go
# near the screen's lower right corner, floats it in a window whose title bar and close box stay on the screen, and its
# context bar stays on the screen with it. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-float-document.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-float-document.drive
next_state opened "New opened no document"
group=$(printf '%s' "$opened" | grep -o '"groups":\[{"bounds":\[[0-9,-]*\]' | grep -o '\[[0-9,-]*\]$' | tr -d '[]' | tr , ' ')
set -- $group
[ $# -eq 4 ] || fail "the document area shows no group: $opened"
drag $(($1 + 40)) $(($2 + 10)) 1560 975
next_state floated "the document did not float"
document=$(window Untitled-1)
[ -n "$document" ] || fail "the window manager shows no window for the floated document: $(for w in $(xdotool search --onlyvisible --name .); do xprop -id $w WM_NAME; done)"
sleep 0.5
set -- $(geometry "$document") $(extents "$document")
[ $# -eq 8 ] || fail "the floated document has no extents: $*"
# The window inside the screen, and the title bar above it, with its close box (the frame's one-pixel border aside).
[ "$1" -ge 0 ] && [ $(($2 - $7)) -ge 0 ] && [ $(($1 + $3)) -le 1600 ] && [ $(($2 + $4)) -le 1000 ] \
    || fail "the floated document runs off the screen: pixels and extents $*"
bar=$(window 'Context Bar')
if [ -n "$bar" ]; then
    set -- $(geometry "$bar")
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le 1600 ] && [ $(($2 + $4)) -le 1000 ] \
        || fail "the floated document's context bar runs off the screen: $*"
fi
set -- $(bounds "$opened" menubar)
[ $# -eq 4 ] || fail "the menu bar is not shown: $opened"
click $(($1 + 20)) $(($2 + $4 / 2))
next_state file "File's menu did not open"
xdotool key Escape
finish "$file"
echo "the floated document and its context bar stay on the screen"
