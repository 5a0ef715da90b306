#!/bin/sh
# A palette let go over the frame's menu bar floats below the menu bar and the application bar, title bar and all, as
# the window manager (openbox) frames it, so that every menu still opens by mouse; restored on the next start, it
# stands there again. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-palette-bars.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

# clear_of_bars STATE WHAT: the palette's whole frame, title bar included, lies below the menu bar's row.
clear_of_bars() {
    palette=$(window Pages)
    [ -n "$palette" ] || fail "$2: the window manager shows no palette called Pages"
    set -- "$1" "$2" $(bounds "$1" menubar) $(geometry "$palette") $(extents "$palette")
    [ $# -eq 14 ] || fail "$2: no menu bar or no frame around the palette: $*"
    [ $(($8 - ${13})) -ge $(($4 + $6)) ] || fail "$2: the palette's frame, from $(($8 - ${13})), covers the bars, which end at $(($4 + $6))"
}

# looked: Ctrl+N on the frame, which ends the run.
looked() {
    xdotool windowactivate --sync "$(xdotool search --name '^Tessary$' 2>/dev/null | head -n 1)" 2>/dev/null
    xdotool key ctrl+n
}

start_program desktop-palette-bars-1.drive
next_state before "no state from the program"
set -- $(panel "$before" Pages)
[ $# -eq 4 ] || fail "Pages is not shown: $before"
set -- $(bounds "$before" menubar)
[ $# -eq 4 ] || fail "the menu bar is not shown: $before"
over_bar=$(($2 + $4 / 2))
set -- $(panel "$before" Pages)
drag $(($1 + 16)) $(($2 - 12)) 700 "$over_bar"
next_state dropped "Pages did not float"
clear_of_bars "$dropped" "let go over the menu bar"
looked
finish "$dropped"

exec 4<&-
rm -f "$work/out"
start_program desktop-palette-bars-2.drive
next_state restored "the palette did not come back on the next start"
clear_of_bars "$restored" "restored on the next start"
looked
finish "$restored"
echo "a palette let go over the menu bar floats below the bars, and is restored there"
