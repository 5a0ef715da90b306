#!/bin/sh
# Closing a document that has a second window by a tap on the touch application bar's Close, on a touch machine, in
# the dark and the light theme, at scale 1 and 2. With a second argument the screenshots are kept in that folder.
# Usage: touch-close.sh PROGRAM [SHOTS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/touch-scenario.sh"
touch_scenario touch-close "$1" "${2:-}" "$here/touch-close.drive"
