#!/bin/sh
# With the trace channel Tessary.FirstPaint on, the program says once, when its frame is first shown painted, the size
# of the frame, and runs on; without it, it says nothing of the kind. A start-up measure waits for that line.
# Skipped (77) without Xvfb or xdotool.
# Usage: first-paint-report.sh PROGRAM
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-session.sh"

LUMO_TRACE=Tessary.FirstPaint=1 "$program" --profile "$work/traced" >/dev/null 2>"$work/traced.err" &
app=$!
tries=0
until grep -q 'first frame painted' "$work/traced.err"; do
    tries=$((tries + 1))
    [ "$tries" -gt 300 ] && { echo "no first frame was reported"; cat "$work/traced.err"; exit 1; }
    kill -0 "$app" 2>/dev/null || { echo "the program ended before its first frame"; cat "$work/traced.err"; exit 1; }
    sleep 0.1
done
# Later waits say nothing more.
sleep 1
kill -0 "$app" 2>/dev/null || { echo "the program ended after its first frame"; exit 1; }
kill "$app" && wait "$app" 2>/dev/null
app=
reports=$(grep -c 'first frame painted' "$work/traced.err")
[ "$reports" -eq 1 ] || { echo "the first frame was reported $reports times"; exit 1; }
grep -Eq '^\[Tessary\.FirstPaint\] first frame painted, [1-9][0-9]*x[1-9][0-9]*$' "$work/traced.err" ||
    { echo "the report gives no frame size: $(grep 'first frame' "$work/traced.err")"; exit 1; }

"$program" --profile "$work/quiet" >/dev/null 2>"$work/quiet.err" &
app=$!
sleep 3
kill "$app" && wait "$app" 2>/dev/null
app=
! grep -q 'first frame painted' "$work/quiet.err" || { echo "the first frame was reported with the channel off"; exit 1; }
