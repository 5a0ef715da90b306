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
        # The first start shows the help over the bars; Escape puts it away.
        printf 'expect /touch/help true\nkey Escape\nexpect /touch/help false\n' >drive
        if [ "$theme" = light ]; then
            printf 'menu Edit > Preferences > Interface\nclick #137222\nclick #ok\n' >>drive
        fi
        # The status bar lies along the bottom of the window over its whole width, its view buttons flush with the
        # right edge; in pixels, which the scale multiplies.
        s=$scale
        printf 'expect /controls/91148/bounds [0, %d, %d, %d]\n' $((920 * s)) $((1600 * s)) $((40 * s)) >>drive
        printf 'expect /controls/91150/bounds [%d, %d, %d, %d]\n' $((1324 * s)) $((924 * s)) $((276 * s)) $((32 * s)) >>drive
        cat "$here/touch-bars.drive" >>drive
        "$program" --headless --touch --scale "$scale" --profile profile --drive drive \
            || { echo "touch-bars: $theme at scale $scale failed"; exit 1; }
        if [ -n "$shots" ]; then
            mkdir -p "$shots" && for shot in *.png; do cp "$shot" "$shots/$theme-$scale-$shot"; done
        fi
    done
done
