#!/bin/sh
# A new user's first session on a virtual X server that a window manager (openbox) runs, played by a person's mouse
# and keyboard (xdotool) alone: File > New; a frame drawn with the frame tool, copied, pasted and the paste undone;
# Pages' tab dragged out onto the documents to float, and Layers' to the frame's left edge to dock there; Window >
# Workspace > New Workspace, named; the light theme chosen in Edit > Preferences > Interface, OK; and quitting, with
# the question about the document answered Save and the document named in the save dialog. The second run on the
# same profile starts in that workspace, with the panels where they were left, in the light theme and with nothing to
# ask about the saved document. With JOURNEY_SHOTS naming a folder, the screen is saved there along the way.
# Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-journey.sh PROGRAM [SCALE]
set -u
# SCALE, a whole number of device pixels to a unit (1 unless given), is the program's, on a screen as many times as
# large; the distances below are in units, times the scale.
scale=${2:-1}
screen=$((1600 * scale))x$((1000 * scale))
. "$(dirname "$0")/desktop-scenario.sh"

keys() { xdotool key --delay 120 "$@"; sleep 0.3; }
shot() { [ -n "${JOURNEY_SHOTS:-}" ] && import -window root "$JOURNEY_SHOTS/$1.png"; :; }
# state VARIABLE WHAT: the next state, kept beside the shots when they are asked for.
state() {
    next_state "$1" "$2"
    [ -n "${JOURNEY_SHOTS:-}" ] && eval "printf '%s\n' \"\$$1\"" >"$JOURNEY_SHOTS/$1.json"
    :
}

# The file dialog starts in the documents folder: here, this run's own folder.
export XDG_DOCUMENTS_DIR="$work"
cd "$work"
sed "s/LAYERS_LEFT/$((10 + 120 * scale))/" "$here/desktop-journey-1.drive" >"$work/journey-1.drive"
start_program "$work/journey-1.drive" --scale "$scale"
state start "no state from the program"
# The frame is the one window before any document opens.
set -- $(printf '%s' "$start" | grep -o '"windows":\[{"bounds":\[[0-9,-]*\]' | grep -o '[0-9,-]*\]' | tr -d ']' | tr , ' ')
[ $# -eq 4 ] || fail "the frame is not shown: $start"
frame_x=$1
frame_y=$2
set -- $(bounds "$start" menubar)
[ $# -eq 4 ] || fail "the menu bar is not shown: $start"
bar_x=$1
title_y=$(($2 + $4 / 2))
shot 01-start

click $((bar_x + 20 * scale)) "$title_y"
state file "File's menu did not open"
set -- $(bounds "$file" 'menu:Main:&File')
[ $# -eq 4 ] || fail "File's menu is not shown: $file"
shot 02-file-menu
click $(($1 + 40 * scale)) $(($2 + 16 * scale))
state opened "New opened no document"
shot 03-new-document

click_on "$opened" FrameToolButton "no frame tool"
# The page lies in the middle of the frame.
drag $((frame_x + 600 * scale)) $((frame_y + 300 * scale)) $((frame_x + 800 * scale)) $((frame_y + 450 * scale))
state drawn "the frame tool drew no frame"
shot 04-frame-drawn
keys ctrl+c ctrl+v
state pasted "the paste made no second frame"
shot 05-pasted
keys ctrl+z
state undone "undo did not take the paste back"
shot 06-undone

set -- $(panel "$undone" Pages)
[ $# -eq 4 ] || fail "Pages is not shown: $undone"
docked="$*"
# Its tab is the first in the strip above it.
drag $(($1 + 40 * scale)) $(($2 - 8 * scale)) $((frame_x + 600 * scale)) $((frame_y + 500 * scale))
state floated "Pages did not float"
shot 07-floated
set -- $(panel "$floated" Pages)
[ $# -eq 4 ] && [ "$*" != "$docked" ] || fail "Pages did not move: $floated"
# Layers, now first in the right dock's strip, dropped at the frame's left edge: a dock of its own there.
set -- $(panel "$floated" Layers)
[ $# -eq 4 ] || fail "Layers is not shown: $floated"
drag $(($1 + 30 * scale)) $(($2 - 8 * scale)) $((frame_x + 3 * scale)) $((frame_y + 500 * scale))
state moved "Layers did not dock at the left"
shot 08-docked-left
floating_pages=$(panel "$moved" Pages)
left_layers=$(panel "$moved" Layers)

# Window > Workspace > New Workspace, named. Workspace is the first row of 24 of its menu, below a margin of 4; New
# Workspace the second from the bottom of its own, above a margin of 4.
click $((bar_x + 230 * scale)) "$title_y"
state window "Window's menu did not open"
shot 09-window-menu
set -- $(bounds "$window" 'menu:Main:&Window')
[ $# -eq 4 ] || fail "Window's menu is not shown: $window"
row_y=$(($2 + 16 * scale))
point $(($1 + 60 * scale)) "$row_y"
state workspace "the menu of Workspace did not open"
shot 10-workspace-menu
set -- $(bounds "$workspace" 'menu:Main:&Window:&Workspace')
[ $# -eq 4 ] || fail "the menu of Workspace is not shown: $workspace"
# Along the row into the open menu, then down it.
point $(($1 + 60 * scale)) "$row_y"
glide $(($1 + 60 * scale)) "$row_y" $(($1 + 60 * scale)) $(($2 + $4 - 40 * scale))
click $(($1 + 60 * scale)) $(($2 + $4 - 40 * scale))
state naming "New Workspace opened no dialog"
shot 11-new-workspace
xdotool type --delay 120 Journey
sleep 0.3
click_on "$naming" ok "the dialog has no OK"
state named "the workspace was not made"
shot 12-workspace-made

# Edit > Preferences > Interface: Light, OK.
click $((bar_x + 58 * scale)) "$title_y"
state edit "Edit's menu did not open"
set -- $(bounds "$edit" 'menu:Main:&Edit')
[ $# -eq 4 ] || fail "Edit's menu is not shown: $edit"
# Preferences is the third row of 24 from the bottom, above a margin of 4.
point $(($1 + 60 * scale)) $(($2 + $4 - 64 * scale))
state preferences "the menu of Preferences did not open"
set -- $(bounds "$preferences" 'menu:Main:&Edit:Pre&ferences')
[ $# -eq 4 ] || fail "the menu of Preferences is not shown: $preferences"
shot 13-preferences-menu
click $(($1 + 30 * scale)) $(($2 + 16 * scale))
state interface "Interface opened no dialog"
shot 14-interface-dark
click_on "$interface" 137222 "no Light choice"
state light "Light did not change the theme"
shot 15-interface-light
click_on "$interface" ok "the dialog has no OK"

# Quitting asks about the document: Save, and the document named.
state confirmed "OK did not close the preferences"
shot 16-light
keys ctrl+q
state question "quitting asked nothing"
shot 17-question
click_on "$question" button-1 "the question has no Save"
state saving "Save opened no save dialog"
shot 18-save-dialog
click_on "$saving" name "the save dialog has no name"
keys ctrl+a
xdotool type --delay 120 journey.tysd
sleep 0.3
click_on "$saving" confirm "the save dialog has no Save"
finish "$saving"
[ -s "$work/journey.tysd" ] || fail "the document was not saved: $(ls "$work")"

# Again on the same profile: the workspace, the panels where they were left, the light theme, no document.
rm -f "$work/out"
start_program desktop-journey-2.drive --scale "$scale"
state again "no state from the second run"
shot 19-again
finish "$again"
[ "$(panel "$again" Pages)" = "$floating_pages" ] || fail "Pages is not where it floated: $again"
[ "$(panel "$again" Layers)" = "$left_layers" ] || fail "Layers is not docked at the left: $again"
echo "the second run found the workspace, the panels, the theme and the saved document as the first left them"
