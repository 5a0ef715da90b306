#!/bin/sh
# A wait for a change that starts while a modal dialog is up, under a window manager (openbox), played by a person's
# keys: Ctrl+S opens the dialog that saves, the script waits for the dialog's state to change, and Escape closes it;
# the wait sees the change once the dialog's loop is over. Skipped (77)
# without Xvfb, xdotool or openbox.
# Usage: desktop-await-in-dialog.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

start_program desktop-await-in-dialog.drive
next_state start "no state from the program"
xdotool key ctrl+s
next_state saving "Ctrl+S did not open the dialog that saves"
[ -n "$(window 'Save')" ] || fail "the window manager shows no dialog called Save"
xdotool key Escape
next_state closed "the wait for a change did not see the dialog close"
finish "$closed"
echo "a wait for a change that started in a modal dialog's loop saw the dialog close"
