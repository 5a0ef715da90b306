#!/bin/sh
# The touch workspace's tool bar, context menu and arrange slider by taps on a touch machine, in the dark and the
# light theme, at scale 1 and 2. With a second argument the screenshots are kept in that folder.
# Usage: touch-menus.sh PROGRAM [SHOTS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/touch-scenario.sh"
touch_scenario touch-menus "$1" "${2:-}" "$here/touch-menus.drive" "$here/picture-place.profile"
