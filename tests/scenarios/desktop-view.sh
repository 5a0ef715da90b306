# Where the front layout view and its items stand on the screen, as the program's states say: sourced after
# desktop-hand.sh by the scenarios that a person's mouse plays on the canvas.

# view_bounds STATE: the front layout view's x, y, width and height on the screen.
view_bounds() {
    printf '%s' "$1" | grep -o '"view":{.*' | grep -o '"scroll"' >/dev/null || return
    printf '%s' "$1" | grep -o '"view":{.*' | grep -o '\],"screen":\[[0-9,-]*\],"scroll"' | head -n 1 \
        | grep -o '\[[0-9,-]*\]' | tr -d '[]' | tr , ' '
}
# item_bounds STATE N: the view's Nth item (1 the backmost) on the screen, as x, y, width and height.
item_bounds() {
    printf '%s' "$1" | grep -o '"view":{"items":\[.*' | sed 's/\],"screen":\[[0-9,-]*\],"scroll".*//' \
        | grep -o '"screen":\[[0-9,-]*\]' | sed -n "$2p" | grep -o '\[[0-9,-]*\]' | tr -d '[]' | tr , ' '
}
# item_count STATE: how many items the front view's spread holds.
item_count() {
    printf '%s' "$1" | grep -o '"view":{"items":\[.*' | sed 's/\],"screen":\[[0-9,-]*\],"scroll".*//' \
        | grep -o '"screen":\[' | wc -l | tr -d ' '
}
# item_field STATE N FIELD: a field of the view's Nth item, as the state writes it.
item_field() {
    printf '%s' "$1" | grep -o '"view":{"items":\[.*' | sed 's/\],"screen":\[[0-9,-]*\],"scroll".*//' \
        | sed 's/},{/}\n{/g' | sed -n "$2p" | grep -o "\"$3\":[^,}]*" | cut -d: -f2-
}
# thumb STATE vertical|horizontal: the thumb of the front view's scroll bar on the screen, nothing while the bar does
# not show.
thumb() {
    printf '%s' "$1" | grep -o '"view":{.*' | grep -o '"thumbs":{[^}]*}' | head -n 1 | grep -o "\"$2\":\[[0-9,-]*\]" \
        | grep -o '\[[0-9,-]*\]' | tr -d '[]' | tr , ' '
}
# scroll STATE: the pasteboard point at the front view's top left corner, as x and y.
scroll() {
    printf '%s' "$1" | grep -o '"view":{.*' | grep -o '"scroll":\[[^]]*\]' | head -n 1 | grep -o '\[.*\]' | tr -d '[]' \
        | tr , ' '
}
# above A B: whether the number A is greater than B.
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
