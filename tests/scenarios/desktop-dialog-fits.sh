#!/bin/sh
# At one and a half times the scale, the Preferences dialog, taller than the screen would let it be, stands within
# the screen as the window manager (openbox) frames it; its content scrolls, and Shift+Tab from its first control
# brings its last, OK, into view, where a mouse can press it. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-dialog-fits.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-dialog-fits.drive --scale 1.5
next_state opened "Preferences opened no dialog"
dialog=$(xdotool search --onlyvisible --name '^Preferences: Interface$' | head -n 1)
[ -n "$dialog" ] || fail "the window manager shows no dialog"
set -- $(geometry "$dialog") $(extents "$dialog")
[ $# -eq 8 ] || fail "the dialog has no frame: $*"
[ $(($2 - $7)) -ge 0 ] && [ $(($2 + $4 + $8)) -le 1000 ] && [ $(($1 - $5)) -ge 0 ] && [ $(($1 + $3 + $6)) -le 1600 ] \
    || fail "the dialog runs off the screen: pixels and frame $*"
top=$2
bottom=$(($2 + $4))
xdotool windowfocus --sync "$dialog" key --clearmodifiers shift+Tab
next_state focused "the program ended before the focus moved"
set -- $(bounds "$focused" ok)
[ $# -eq 4 ] || fail "the dialog has no OK button: $focused"
# Its middle, where the mouse presses it, stands inside the dialog.
[ $(($2 + $4 / 2)) -gt "$top" ] && [ $(($2 + $4 / 2)) -lt "$bottom" ] \
    || fail "OK stands out of reach, at $2 +$4, outside $top to $bottom"
click $(($1 + $3 / 2)) $(($2 + $4 / 2))
next_state closed "OK, pressed with the mouse, did not close the dialog"
finish "$closed"
echo "the dialog fits the screen and its OK button comes into reach"
