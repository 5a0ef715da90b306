#!/bin/sh
# On a virtual X server, Restart Now after a larger interface size ends the program and starts it again, in the same
# process, at the new size and without the script. Skipped (77) without Xvfb or xdotool.
# Usage: scaling-restart-desktop.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
. "$here/desktop-session.sh"

start_program scaling-restart-desktop.drive
next_state before "no state from the program"
printf '%s' "$before" | grep -q '"modal":true' || { echo "no restart alert: $before"; exit 1; }

# The first run's windows go before it starts again; every window after that is the new run's, which is quit.
tries=0
until grep -q restarted "$work/err" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -gt 300 ] && { echo "the program did not start again"; cat "$work/err"; exit 1; }
    kill -0 "$app" 2>/dev/null || { echo "the program ended instead of starting again"; cat "$work/err"; exit 1; }
    sleep 0.1
done
tries=0
while kill -0 "$app" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -gt 200 ] && { echo "the restarted program did not quit"; cat "$work/err"; exit 1; }
    for window in $(xdotool search --onlyvisible --name '^Tessary$' 2>/dev/null); do
        xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q 2>/dev/null
    done
    sleep 0.3
done
wait "$app"
status=$?
app=
[ "$status" -eq 0 ] || { echo "the restarted program exited with $status"; cat "$work/err"; exit 1; }
echo "restarted, and quit with $status"
