# A person's hand on the screen of desktop-session.sh, and where the program's states say its controls are: sourced
# after it by the scenarios that find a control in a state and then point at it, click it or drag it.

# bounds STATE NODE: the control's x, y, width and height on the screen, as the state gives them.
bounds() { printf '%s' "$1" | grep -o "\"$2\":{\"bounds\":\[[0-9,-]*\]" | grep -o '\[[0-9,-]*\]' | tr -d '[]' | tr , ' '; }
# panel STATE NAME: the panel's bounds, when it is shown.
panel() { printf '%s' "$1" | grep -o "\"bounds\":\[[0-9,-]*\],\"name\":\"$2\"" | grep -o '\[[0-9,-]*\]' | tr -d '[]' | tr , ' '; }
# centre STATE NODE: the middle of the control, or nothing when it is not shown.
centre() {
    set -- $(bounds "$1" "$2")
    [ $# -eq 4 ] && echo $(($1 + $3 / 2)) $(($2 + $4 / 2))
}
# At a person's pace: a busy machine may take a while to see each step.
click() { xdotool mousemove --sync "$1" "$2" sleep 0.1 click 1; sleep 0.3; }
point() { xdotool mousemove --sync "$1" "$2"; sleep 0.3; }
# glide X Y X2 Y2: the pointer moved from one point to the other in steps, as a hand moves it.
glide() {
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --sync $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        sleep 0.05
    done
}
# drag X Y X2 Y2: pressed at one point, moved on in steps and released at the other.
drag() {
    xdotool mousemove --sync "$1" "$2" sleep 0.1 mousedown 1
    sleep 0.2
    glide "$@"
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
}
fail() { echo "$1"; exit 1; }
