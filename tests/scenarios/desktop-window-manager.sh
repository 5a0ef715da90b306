#!/bin/sh
# The program's windows under a window manager (openbox), played by a person's mouse (xdotool) and checked as the window
# manager sees them (xprop, xwininfo): the frame's whole frame is on the screen, and the context bar goes and comes back
# with it as it is minimised and restored; a floating palette carries its panel's name and no boxes to minimise or
# maximise it, its tab drags it, and the tab's tip is a pop-up that goes when a dialog opens; a modal dialog asks for
# neither box, holds its owner, and stands in front of every window of the program, the context bar over the layout view
# included. With WM_SHOTS naming a folder, the screen is saved there along the way. Skipped (77) without Xvfb, xdotool
# or openbox.
# Usage: desktop-window-manager.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

shot() { [ -n "${WM_SHOTS:-}" ] && import -window root "$WM_SHOTS/$1.png"; :; }

# no_boxes WINDOW WHAT [MINIMIZE|MAXIMIZE]: fails when the window asks for a box to minimise or maximise it, or when
# the window manager offers what the pattern names (openbox offers to minimise any dialog, whatever it asks).
no_boxes() {
    # Motif's functions: 8 minimises, 16 maximises.
    functions=$(xprop -id "$1" _MOTIF_WM_HINTS | awk -F'= ' '{split($2, f, ", "); print f[2]}')
    [ -n "$functions" ] && [ $((functions & 24)) -eq 0 ] || fail "$2 asks for boxes to minimise or maximise it: $functions"
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    printf '%s' "$actions" | grep -q _NET_WM_ACTION_MOVE || fail "$2 is not managed: $actions"
    printf '%s' "$actions" | grep -q "$3" && fail "$2 can be minimised or maximised: $actions"
    :
}
# frame_of WINDOW: the window that the window manager framed it in, a window of the screen's own.
frame_of() {
    w=$1
    while :; do
        parent=$(xwininfo -id "$w" -children | awk '/Parent window id/ {print $4}')
        [ "$parent" = "$root" ] && break
        w=$parent
    done
    printf '%d\n' "$w"
}
# in_front A B: whether A stands in front of B among the screen's windows (listed from the front).
in_front() {
    order=$(xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | while read -r id; do printf '%d\n' "$id"; done)
    first=$(printf '%s\n' "$order" | grep -n -x -e "$(printf '%d' "$1")" -e "$(printf '%d' "$2")" | head -n 1 | cut -d: -f2)
    [ "$first" = "$(printf '%d' "$1")" ]
}
# stacked_above A B: whether A comes to stand in front of B within five seconds, as the window manager restacks.
stacked_above() {
    tries=0
    until in_front "$1" "$2"; do
        tries=$((tries + 1))
        [ "$tries" -gt 25 ] && return 1
        sleep 0.2
    done
}
root=$(xwininfo -root | awk '/Window id/ {print $4}')
# tips yes|no: the program's small untitled windows that show, as a tip's is, whose override-redirect state is that.
tips() {
    for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] || continue
        xwininfo -id "$w" | grep -q "Override Redirect State: $1" || continue
        set -- "$1" $(geometry "$w")
        [ "$5" -le 40 ] && echo "$w"
    done
}

# aim_at WINDOW X Y WHAT: the pointer comes to X,Y (beside where it will press: a hand that moves to where the pointer
# already is moves nothing, and xdotool waits for a move) once the window manager shows WINDOW there, within some ten
# seconds; fails with WHAT when it does not. A window that the window manager restores may stand mapped, and the program
# told of it, while the window manager still draws it growing back from its icon: a press there then goes to the
# screen's own window, not to the program.
aim_at() {
    tries=0
    shown=$(frame_of "$1")
    xdotool mousemove --sync "$2" "$3"
    # Where the pointer is, xdotool names the screen's window that holds it: the window manager's frame.
    until [ "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')" = "$shown" ]; do
        tries=$((tries + 1))
        [ "$tries" -gt 50 ] && fail "$4"
        sleep 0.2
    done
}
# rest_on WINDOW X Y WHAT: the mouse rests on a tab about X,Y of the window's pixels, wherever the window now stands,
# until a tip shows as a pop-up, within some ten seconds; fails with WHAT when none does. A hand at rest still moves a
# pixel now and then: a move that comes as a drag ends may be the drag's last, and shows no tip.
rest_on() {
    tries=0
    until [ -n "$(tips yes)" ]; do
        tries=$((tries + 1))
        [ "$tries" -gt 30 ] && fail "$4"
        set -- "$@" $(geometry "$1")
        point $(($5 + $2 + tries % 2)) $(($6 + $3))
        set -- "$1" "$2" "$3" "$4"
    done
}

start_program desktop-window-manager.drive
next_state start "no state from the program"
shot 01-start
frame=$(window Tessary)
[ -n "$frame" ] || fail "the window manager shows no frame"
set -- $(geometry "$frame") $(extents "$frame")
[ $# -eq 8 ] || fail "the frame has no extents: $*"
screen_width=1600
screen_height=1000
[ $(($1 - $5)) -ge 0 ] && [ $(($2 - $7)) -ge 0 ] && [ $(($1 + $3 + $6)) -le $screen_width ] \
    && [ $(($2 + $4 + $8)) -le $screen_height ] || fail "the frame runs off the screen: pixels and extents $*"
frame_x=$1
frame_y=$2

set -- $(bounds "$start" menubar)
[ $# -eq 4 ] || fail "the menu bar is not shown: $start"
bar_x=$1
title_y=$(($2 + $4 / 2))
click $((bar_x + 20)) "$title_y"
next_state file "File's menu did not open"
set -- $(bounds "$file" 'menu:Main:&File')
[ $# -eq 4 ] || fail "File's menu is not shown: $file"
click $(($1 + 40)) $(($2 + 16))
next_state opened "New opened no document"
click_on "$opened" FrameToolButton "no frame tool"
drag $((frame_x + 600)) $((frame_y + 300)) $((frame_x + 800)) $((frame_y + 450))
next_state drawn "the frame tool drew no frame"
bar=$(window 'Context Bar')
[ -n "$bar" ] || fail "no context bar is shown"
# The frame minimised takes the context bar, a pop-up that the window manager leaves alone, off the screen with it;
# restored, it brings it back.
xdotool windowminimize "$frame"
tries=0
while [ -n "$(xdotool search --onlyvisible --name '^Context Bar$')" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 25 ] && fail "the context bar stays on the screen while the frame is minimised"
    sleep 0.2
done
xdotool windowactivate "$frame"
[ "$(window 'Context Bar')" = "$bar" ] || fail "the context bar did not come back with the frame"

# Pages' tab dragged onto the documents, once the frame is back whole under it: a palette of its own, in front of the
# frame.
set -- $(panel "$drawn" Pages)
[ $# -eq 4 ] || fail "Pages is not shown: $drawn"
aim_at "$frame" $(($1 + 39)) $(($2 - 8)) "the window manager shows no frame under Pages' tab once it is restored"
drag $(($1 + 40)) $(($2 - 8)) $((frame_x + 600)) $((frame_y + 500))
next_state floated "Pages did not float"
shot 02-floated
palette=$(window Pages)
[ -n "$palette" ] || fail "the window manager shows no palette called Pages: $(xdotool search --onlyvisible --name .)"
no_boxes "$palette" "the palette" 'MINIMIZE\|MAXIMIZE'
stacked_above "$(frame_of "$palette")" "$(frame_of "$frame")" || fail "the palette is behind the frame"
# The mouse comes to rest on its tab, at the top of its pixels, beside where it will press (a hand that moves to where
# the pointer already is moves nothing, and xdotool waits for a move): the tab's tip shows as a pop-up, and the
# program says so.
set -- $(geometry "$palette")
[ $# -eq 4 ] || fail "the palette's window has no geometry: $palette"
rest_on "$palette" 28 12 "no tip shows as a pop-up over the floating palette's tab"
next_state resting "the program shows no tip over the floating palette's tab"
# The tab drags the palette; the tip goes as it is pressed, and shows again once the mouse rests on the tab.
drag $(($1 + 30)) $(($2 + 12)) $(($1 + 170)) $(($2 + 112))
shot 03-dragged
rest_on "$palette" 28 12 "no tip shows as a pop-up over the tab"
next_state dragged "the program shows no tip over the tab once the palette was dragged by it"
dragged_at=$(panel "$dragged" Pages)
[ -n "$dragged_at" ] && [ "$dragged_at" != "$(panel "$resting" Pages)" ] \
    || fail "the palette did not follow its tab: $dragged"
# The window manager restacked the frame with its palette: the context bar stays over the frame.
stacked_above "$bar" "$(frame_of "$frame")" || fail "the context bar went behind the frame"
shot 03-tip
[ -z "$(tips no)" ] || fail "the window manager took the tab's tip as a window of its own"

click $((bar_x + 58)) "$title_y"
next_state edit "Edit's menu did not open"
set -- $(bounds "$edit" 'menu:Main:&Edit')
[ $# -eq 4 ] || fail "Edit's menu is not shown: $edit"
point $(($1 + 60)) $(($2 + $4 - 64))
next_state preferences "the menu of Preferences did not open"
set -- $(bounds "$preferences" 'menu:Main:&Edit:Pre&ferences')
[ $# -eq 4 ] || fail "the menu of Preferences is not shown: $preferences"
click $(($1 + 30)) $(($2 + 16))
next_state dialog "Interface opened no dialog"
sleep 0.5
shot 04-dialog
dialog=$(window 'Preferences: Interface')
[ -n "$dialog" ] || fail "the window manager shows no dialog: $(for w in $(xdotool search --onlyvisible --name .); do xprop -id $w WM_NAME; done)"
no_boxes "$dialog" "the dialog" MAXIMIZE
xprop -id "$dialog" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the dialog is not modal: $(xprop -id "$dialog")"
xprop -id "$dialog" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$frame")" || fail "the dialog does not belong to the frame"
[ -z "$(tips yes)$(tips no)" ] || fail "the tab's tip stays up over the dialog"
dialog_frame=$(frame_of "$dialog")
for other in "$bar" "$palette" "$frame"; do
    stacked_above "$dialog_frame" "$(frame_of "$other")" || fail "the dialog is behind $(xprop -id "$other" WM_NAME)"
done
xdotool key Escape
next_state closed "Escape did not close the dialog"
finish "$closed"
echo "the frame fits the screen, the palette and the dialog have no boxes to minimise or maximise, and the dialog is in front"
