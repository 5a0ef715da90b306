#!/bin/sh
# The touch workspace's bars by taps on a touch machine, in the dark and the light theme, at scale 1 and 2. With a
# second argument the screenshots are kept in that folder.
# Usage: touch-bars.sh PROGRAM [SHOTS]
set -u
program=$1
shots=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for scale in 1 2; do
    for theme in dark light; do
        run="$work/$theme-$scale"
        mkdir -p "$run" && cd "$run" || exit 1
        : >drive
        if [ "$theme" = light ]; then
            printf 'menu Edit > Preferences > Interface\nclick #137222\nclick #ok\n' >>drive
        fi
        cat "$here/touch-bars.drive" >>drive
        "$program" --headless --touch --scale "$scale" --profile profile --drive drive \
            || { echo "touch-bars: $theme at scale $scale failed"; exit 1; }
        if [ -n "$shots" ]; then
            mkdir -p "$shots" && for shot in *.png; do cp "$shot" "$shots/$theme-$scale-$shot"; done
        fi
    done
done
