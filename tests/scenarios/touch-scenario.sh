# Sourced by the touch workspace's scenarios: plays a drive file on a touch machine in the dark and the light theme,
# at scale 1 and 2. Places in the drive file are given at scale 1, as "@X,Y@", and lengths as "@N@"; each is scaled.
# With SHOTS the screenshots are kept in that folder, named after the theme and the scale. With FILES, the files of
# that folder are copied to one beside the profile, for which "@FILES@" in the drive file stands.
# Usage: touch_scenario NAME PROGRAM SHOTS DRIVE [FILES]
touch_scenario() {
    name=$1
    program=$2
    shots=$3
    script=$4
    files=${5:-}
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for scale in 1 2; do
        for theme in dark light; do
            run="$work/$theme-$scale"
            mkdir -p "$run" && cd "$run" || exit 1
            if [ -n "$files" ]; then mkdir files && cp "$files"/* files || exit 1; fi
            # The first start shows the help over the bars; Escape puts it away.
            printf 'expect /touch/help true\nkey Escape\nexpect /touch/help false\n' >drive
            if [ "$theme" = light ]; then
                printf 'menu Edit > Preferences > Interface\nclick #137222\nclick #ok\n' >>drive
            fi
            awk -v scale="$scale" -v files="$run/files" '{
                gsub(/@FILES@/, files)
                while (match($0, /@[0-9]+,[0-9]+@/)) {
                    split(substr($0, RSTART + 1, RLENGTH - 2), at, ",")
                    $0 = substr($0, 1, RSTART - 1) at[1] * scale "," at[2] * scale substr($0, RSTART + RLENGTH)
                }
                while (match($0, /@[0-9]+@/))
                    $0 = substr($0, 1, RSTART - 1) substr($0, RSTART + 1, RLENGTH - 2) * scale substr($0, RSTART + RLENGTH)
                print
            }' "$script" >>drive
            "$program" --headless --touch --scale "$scale" --profile profile --drive drive \
                || { echo "$name: $theme at scale $scale failed"; exit 1; }
            if [ -n "$shots" ]; then
                mkdir -p "$shots" && for shot in *.png; do cp "$shot" "$shots/$theme-$scale-$shot"; done
            fi
        done
    done
}
