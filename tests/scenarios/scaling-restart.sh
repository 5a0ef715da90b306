#!/bin/sh
# Two runs of the program offscreen on one profile: the first chooses a larger interface in the UI Scaling
# preferences and still runs at its own scale; the second starts at the chosen one. --scale still has the last word.
# Usage: scaling-restart.sh PROGRAM [FOLDER FOR SCREENSHOTS]
set -u
program=$1
. "$(dirname "$0")/work-folder.sh"
profile=$work
shots=${2:-$profile}
cd "$shots" || exit 1
"$program" --headless --profile "$profile" --drive "$here/scaling-restart-1.drive" || exit 1
"$program" --headless --profile "$profile" --drive "$here/scaling-restart-2.drive" || exit 1
"$program" --headless --scale 1 --profile "$profile" --drive "$here/scaling-restart-3.drive"
