#!/bin/sh
# The right dock, collapsed to icons by its button under the window manager (openbox), leaves the document's zoom
# alone; Layers' icon shows Layers beside the dock, as tall as it stands docked and in front of the document, so that
# a drag over it with the Frame tool draws no frame on the page beneath. Expanded again, the dock leaves the zoom
# alone too. Skipped (77) without Xvfb, xdotool or openbox.
# Usage: desktop-collapsed-dock.sh PROGRAM
set -u
. "$(dirname "$0")/desktop-scenario.sh"

# zoom STATE: the front view's zoom.
zoom() { printf '%s' "$1" | grep -o '"zoom":[0-9.]*' | cut -d: -f2; }
# area STATE: the document area's x, y, width and height.
area() { printf '%s' "$1" | grep -o '"documentArea":{"groups":\[{"bounds":\[[0-9,-]*\]' | grep -o '\[[0-9,-]*\]$' | tr -d '[]' | tr , ' '; }

start_program desktop-collapsed-dock.drive
next_state before "no state from the program"
zoomed=$(zoom "$before")
[ -n "$zoomed" ] || fail "no document is shown: $before"
set -- $(panel "$before" Pages)
[ $# -eq 4 ] || fail "Pages is not docked: $before"
# The collapse button stands at the end of the group's tabs, shown while the mouse is over them.
point $(($1 + $3 - 40)) $(($2 - 12))
click $(($1 + $3 - 14)) $(($2 - 12))
next_state collapsed "the dock's button did not collapse it"
[ "$(zoom "$collapsed")" = "$zoomed" ] || fail "collapsing the dock changed the zoom from $zoomed to $(zoom "$collapsed")"
set -- $(area "$collapsed")
[ $# -eq 4 ] || fail "no document area: $collapsed"
# Layers' icon is the third cell of the icon column right of the document area: the first expands the dock.
cell=36
click $(($1 + $3 + cell / 2)) $(($2 + cell * 5 / 2))
next_state popped "Layers' icon did not show Layers"
set -- $(panel "$popped" Layers)
[ $# -eq 4 ] || fail "Layers is not shown: $popped"
[ "$4" -gt 400 ] || fail "Layers stands one row tall beside the dock: $*"
# Over the lower half of the palette, where the document would be beneath a palette one row tall.
drag $(($1 + 60)) $(($2 + $4 * 2 / 3)) $(($1 + 200)) $(($2 + $4 * 2 / 3 + 100))
xdotool windowactivate --sync "$(xdotool search --name '^Tessary$' 2>/dev/null | head -n 1)" 2>/dev/null
xdotool key ctrl+n
next_state dragged "Ctrl+N made no second document"
printf '%s' "$dragged" | grep -q '"documents":\[{"items":0,' \
    || fail "the drag over Layers drew on the document beneath it: $(printf '%s' "$dragged" | grep -o '"documents":\[[^]]*\]')"
zoomed=$(zoom "$dragged")
set -- $(area "$dragged")
click $(($1 + $3 + cell / 2)) $(($2 + cell / 2))
next_state expanded "the dock's button did not expand it again"
[ "$(zoom "$expanded")" = "$zoomed" ] || fail "expanding the dock changed the zoom from $zoomed to $(zoom "$expanded")"
finish "$expanded"
echo "the collapsed dock's palettes show at their height, in front of the document, and the zoom stays"
