#!/bin/sh
# Leaving the touch workspace with a document open, and entering it again, by taps on a touch machine, in the dark and
# the light theme, at scale 1 and 2. With a second argument the screenshots are kept in that folder. The exported PDF
# goes to a home folder of its own.
# Usage: touch-leave.sh PROGRAM [SHOTS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/touch-scenario.sh"
home=$(mktemp -d)
(
    HOME=$home
    export HOME
    touch_scenario touch-leave "$1" "${2:-}" "$here/touch-leave.drive"
)
status=$?
rm -rf "$home"
exit $status
