#!/bin/sh
# desktop-session.sh's `finish` fails a program that ended well with a clean last state but reported an assertion on
# its standard error afterwards, as it quit; a clean one passes. The program here is a stand-in that plays nothing: it
# prints one state and, when told, an assertion. Skipped (77) without Xvfb or xdotool.
# Usage: desktop-session-findings.sh
set -u
. "$(dirname "$0")/work-folder.sh"
stand_in <<'PROGRAM'
#!/bin/sh
echo '{"assertions":[]}'
test -z "$FINDING" || echo "$FINDING" >&2
PROGRAM

# session: the stand-in played through the session's own steps, in a shell of its own, since `finish` exits.
session() { (. "$here/desktop-session.sh" && start_program /dev/null && next_state last "no state" && finish "$last"); }
FINDING= session > "$work/out" 2>&1
status=$?
[ "$status" -eq 77 ] && { cat "$work/out"; exit 77; }
[ "$status" -eq 0 ] || { cat "$work/out"; echo "a clean program failed"; exit 1; }
FINDING="src/host/X.cpp:12: assertion: the frame has one menu bar" session > "$work/out" 2>&1 \
    && { cat "$work/out"; echo "an assertion on standard error passed"; exit 1; }
grep -q "the frame has one menu bar" "$work/out" || { cat "$work/out"; echo "the assertion is not shown"; exit 1; }
echo "finish fails on an assertion reported on standard error, and passes a clean program"
