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

# window TITLE: the one window of the program that the window manager shows with that title, within ten seconds;
# nothing when none does. The windows are asked one by one: a pop-up that goes meanwhile ends a search of them all.
window() {
    tries=0
    while [ "$tries" -lt 50 ]; do
        for found in $(xdotool search --name "^$1\$" 2>/dev/null); do
            xwininfo -id "$found" 2>/dev/null | grep -q IsViewable && { echo "$found"; return; }
        done
        tries=$((tries + 1))
        sleep 0.2
    done
}
# geometry WINDOW: its pixels' x, y, width and height on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
# screen_pixel X Y: the colour that the X server shows at that point of the screen, as six hex digits.
screen_pixel() {
    python3 - "$1" "$2" <<'END'
import ctypes, ctypes.util, sys
x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
display = x11.XOpenDisplay(None)
# ZPixmap, all planes: one pixel of the root window, which holds what every window shows over it.
image = x11.XGetImage(display, x11.XDefaultRootWindow(display), int(sys.argv[1]), int(sys.argv[2]), 1, 1, 0xFFFFFFFF, 2)
sys.exit("cannot read the screen") if not image else print("%06x" % (x11.XGetPixel(image, 0, 0) & 0xFFFFFF))
END
}
# extents WINDOW: the frame's left, right, top and bottom, as the window manager gives them.
extents() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*$' | tr -d ,; }
