#!/bin/sh
# The keyboard after a modal dialog that opened while a floating palette had it, under a window manager (openbox),
# played by a person's mouse and keys: the Frame Kit's X field takes the keyboard by a click, a dialog opens over the
# frame and Escape closes it, and what is typed next goes on into the field, not to the frame. Skipped (77) without
# Xvfb, xdotool or openbox.
# Usage: desktop-keys-after-palette-dialog.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-keys-after-palette-dialog.drive
start_with_frame_kit
frame_then_kit_x "$left" "$top"
next_state dialog "Run Script opened no dialog"
[ -n "$(window 'Run Script')" ] || fail "the window manager shows no dialog called Run Script"
xdotool key Escape
next_state closed "Escape did not close the dialog"
xdotool key ctrl+a
xdotool type 100
xdotool key Return
next_state entered "what was typed once the dialog had closed did not reach the kit's X"
finish "$entered"
echo "once the dialog closed, the kit's X field had the keyboard again"
