#!/bin/sh
# Pictures placed and a page exported by a person's keys, under a window manager (openbox): Ctrl+D places a PNG and
# then a JPEG from the place dialog into frames of their own, and File > Export > PDF, chosen by its access keys,
# writes a page that shows both pictures where the screen shows them at 100 %, without the frames' edges. Skipped
# (77) without Xvfb, xdotool, openbox or pdftoppm.
# Usage: desktop-place-export.sh PROGRAM
set -u
command -v pdftoppm >/dev/null 2>&1 || { echo "needs pdftoppm"; exit 77; }
. "$(dirname "$0")/desktop-scenario.sh"

# An untitled document's export goes to the documents folder.
XDG_DOCUMENTS_DIR=$work
export XDG_DOCUMENTS_DIR
start_program desktop-place-export.drive
next_state start "no state from the program"
frame=$(xdotool search --onlyvisible --name '^Tessary$' | head -n 1)
[ -n "$frame" ] || fail "the window manager shows no frame"
xdotool windowactivate --sync "$frame"
xdotool key ctrl+n
next_state opened "Ctrl+N opened no document"

# place FILE [FOLDER]: Ctrl+D, and the file named in the dialog, from the folder, when one is given, or else from the
# one that the dialog starts in: the folder of the file chosen last.
place() {
    xdotool key ctrl+d
    sleep 1
    xdotool key Tab
    if [ $# -gt 1 ]; then
        xdotool type "$2"
        xdotool key Return
        sleep 0.3
    fi
    xdotool type "$1"
    xdotool key Return
}
place lake.png "$here/picture-place.profile"
next_state lake "the PNG was not placed"
place sunset.jpg
next_state sunset "the JPEG was not placed"
[ "$(item_field "$sunset" 1 kind)" = 2 ] && [ "$(item_field "$sunset" 2 kind)" = 2 ] \
    || fail "the placed files are not picture frames: $sunset"

# Once the dialog has given the keyboard back to the frame.
sleep 1
xdotool key alt+f
sleep 0.5
xdotool key e
sleep 0.5
xdotool key p
# The export is written beside and renamed once it is whole.
tries=0
until [ -n "$(ls "$work" | grep '^Untitled.*\.pdf$')" ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 50 ] && fail "File > Export > PDF wrote no file: $(ls "$work")"
    sleep 0.2
done
pdf=$work/$(ls "$work" | grep '^Untitled.*\.pdf$' | head -n 1)
pdftoppm -r 72 -f 1 -l 1 "$pdf" "$work/page" || fail "the PDF cannot be read"
page=$(ls "$work"/page*.ppm | head -n 1)
# pixel X Y: the red, green and blue of the page's pixel there.
header=$(head -n 3 "$page" | wc -c)
width=$(sed -n 2p "$page" | cut -d' ' -f1)
pixel() { od -An -tu1 -j $((header + ($2 * width + $1) * 3)) -N 3 "$page" | tr -s ' ' | sed 's/^ //'; }
# The JPEG, placed last, stands in front from 36,36 to 196,136; the PNG, behind it, is hidden there.
set -- $(pixel 150 80)
[ "$1" -gt 200 ] && [ "$2" -gt 100 ] && [ "$3" -lt 160 ] || fail "the page does not show the JPEG: $*"
# Beside the frames, where the screen draws their edges, the paper is white.
for at in "35 80" "197 80" "100 35" "100 137"; do
    set -- $(pixel $at)
    [ "$1" -gt 245 ] && [ "$2" -gt 245 ] && [ "$3" -gt 245 ] || fail "the page shows a frame's edge at $at: $*"
done
next_state exported "the export did not end"
finish "$exported"
echo "a PNG and a JPEG place into frames, and the PDF shows them without the frames' edges"
