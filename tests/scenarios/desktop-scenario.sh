# The opening of the scenarios that a person's mouse and keys play on a desktop that a window manager (openbox) runs:
# sourced first, with the program as the script's first argument (and `screen` set for a screen of another size). It
# sets `program` and `here`, starts the X server and the window manager through desktop-session.sh, and brings in
# the functions of desktop-hand.sh and desktop-view.sh. Skips (77) as desktop-session.sh does.
program=$1
here=$(cd "$(dirname "$0")" && pwd)
window_manager=openbox
. "$here/desktop-session.sh"
. "$here/desktop-hand.sh"
. "$here/desktop-view.sh"

# centre_of STATE NODE WHAT: sets `at_x` and `at_y` to the middle of the control, as the state gives it; fails, saying
# WHAT and the state, when the state does not show the control.
centre_of() {
    set -- "$1" "$2" "$3" $(centre "$1" "$2")
    [ $# -eq 5 ] || fail "$3: $1"
    at_x=$4
    at_y=$5
}
# click_on STATE NODE WHAT: a click in the middle of the control; fails as centre_of does.
click_on() {
    centre_of "$1" "$2" "$3"
    click "$at_x" "$at_y"
}

# start_with_frame_kit: reads the program's first state into `start`, in which a layout view shows and the window
# manager a palette called Frame Kit, and sets `left` and `top` to the point 400,300 inside the view; fails otherwise.
start_with_frame_kit() {
    next_state start "no state from the program"
    set -- $(view_bounds "$start")
    [ $# -eq 4 ] || fail "no layout view: $start"
    left=$(($1 + 400))
    top=$(($2 + 300))
    [ -n "$(window 'Frame Kit')" ] || fail "the window manager shows no palette called Frame Kit"
}

# frame_then_kit_x LEFT TOP: in the state `start`, the frame tool draws a 200 by 150 frame from LEFT,TOP, V chooses
# the selection tool and a click on the Frame Kit's X field gives it the keyboard. Sets `drawn`, `selecting` and
# `typing` to the states that follow each step; fails where a button is missing or a state does not come.
frame_then_kit_x() {
    at=$(centre "$start" FrameToolButton) || fail "no frame tool: $start"
    click $at
    drag "$1" "$2" $(($1 + 200)) $(($2 + 150))
    next_state drawn "the frame tool drew no frame"
    xdotool key v
    next_state selecting "V did not choose the selection tool"
    at=$(centre "$selecting" HostKitX) || fail "the Frame Kit shows no X: $selecting"
    click $at
    next_state typing "a click on the kit's X did not give it the keyboard"
}
