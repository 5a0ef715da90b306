# Shared by the scenarios that a person's mouse plays on a virtual X server: sourced, with `program` and `here` set,
# `window_manager=openbox` for a desktop that a window manager runs, and `screen` for a screen of another size than
# 1600x1000. It starts Xvfb (and the window manager) and the program on a drive script, whose `dump` steps the caller
# reads with `next_state`; `finish` waits for the program and fails on a bad exit or on reported assertions, in its
# last state or on its standard error. Skips (77) without Xvfb, xdotool or the window manager asked for.
command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1 || { echo "needs Xvfb and xdotool"; exit 77; }
window_manager=${window_manager:-}
[ -z "$window_manager" ] || command -v "$window_manager" >/dev/null 2>&1 || { echo "needs $window_manager"; exit 77; }

work=$(mktemp -d)
server=
manager=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# started WHAT TEST FILE: waits up to ten seconds for the sign, `test TEST FILE`, that WHAT has started.
started() {
    tries=0
    until [ "$2" "$3" ]; do
        tries=$((tries + 1))
        [ "$tries" -gt 100 ] && { echo "$1 did not start"; exit 1; }
        sleep 0.1
    done
}

Xvfb -displayfd 3 -screen 0 "${screen:-1600x1000}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
# The server writes its display number once it takes connections.
started Xvfb -s "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The window manager says when it manages the screen by running its start-up command.
if [ -n "$window_manager" ]; then
    "$window_manager" --startup "touch $work/managed" >/dev/null 2>&1 &
    manager=$!
    started "$window_manager" -e "$work/managed"
fi

# start_program DRIVE [OPTION...]: the program plays the script, named from this folder or by its full path, on a
# profile of its own, started with those options besides.
start_program() {
    case $1 in
    /*) drive=$1 ;;
    *) drive=$here/$1 ;;
    esac
    shift
    mkfifo "$work/out"
    "$program" --profile "$work/profile" "$@" --drive "$drive" >"$work/out" 2>"$work/err" &
    app=$!
    exec 4<"$work/out"
}

# next_state VARIABLE WHAT: the next state that the script dumps; WHAT says what failed when none comes.
next_state() {
    read -r "$1" <&4 || { echo "$2"; cat "$work/err"; exit 1; }
}

# finish STATE: the program ends well, having reported no assertion by the last state.
finish() {
    wait "$app"
    status=$?
    app=
    [ "$status" -eq 0 ] || { echo "the program exited with $status"; cat "$work/err"; exit 1; }
    printf '%s' "$1" | grep -q '"assertions":\[\]' || { echo "assertions were reported: $1"; exit 1; }
    # Those reported after the last state, as the program quits, show on its standard error.
    ! grep ': assertion: ' "$work/err" || { echo "the program reported assertions as it ended"; exit 1; }
}
