#!/bin/sh
# The sample extension panel, docked, in the dark theme and the light one, at the scales 1, 1.5 and 2: each control of
# its view lies within the panel's bounds, and none that shows something is of no size. Screenshots go to SHOTS when it is given.
# Usage: extensions-panel-looks.sh PROGRAM [SHOTS]
set -u
program=$1
. "$(dirname "$0")/work-folder.sh"
shots=${2:-$work}
command -v jq >/dev/null || exit 77
for scale in 1 1.5 2; do
    sed -e "s|SHOTS|$shots|" -e "s|SCALE|$scale|" "$here/extensions-panel-looks.drive" >"$work/looks.drive"
    "$program" --headless --scale "$scale" --profile "$work/profile-$scale" --drive "$work/looks.drive" \
        >"$work/states-$scale" || exit 1
    # Each state: the sample panel's bounds, then each of its controls that shows and lies outside them or is empty.
    while IFS= read -r state; do
        wrong=$(printf '%s' "$state" | jq -r '
            (.panels[] | select(.name == "Host Answers") | .bounds) as [$x, $y, $w, $h]
            | .controls | to_entries[] | select(.key | startswith("sample-")) | select(.value.visible)
            | .value.bounds as [$cx, $cy, $cw, $ch]
            | select((($cw <= 0 or $ch <= 0) and .value.text != "") or $cx < $x or $cy < $y or $cx + $cw > $x + $w or $cy + $ch > $y + $h)
            | "\(.key) \(.value.bounds)"')
        if [ -n "$wrong" ]; then
            echo "at scale $scale, outside the panel or of no size: $wrong"
            exit 1
        fi
    done <<EOF
$(grep "^{" "$work/states-$scale")
EOF
done
