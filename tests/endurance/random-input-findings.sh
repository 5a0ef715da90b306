#!/bin/sh
# random-input.sh fails a chunk whose program ended well but reported an assertion or a sanitizer's finding, and
# keeps that chunk's log and seed; a clean chunk passes. The program here is a stand-in that plays nothing and says
# what the driver says, with or without a finding.
# Usage: random-input-findings.sh
set -u
. "$(dirname "$0")/../scenarios/work-folder.sh"
stand_in <<'PROGRAM'
#!/bin/sh
seed=$(sed -n 's/^random \([0-9]*\) \([0-9]*\) .*/\1/p' script.txt)
count=$(sed -n 's/^random \([0-9]*\) \([0-9]*\) .*/\2/p' script.txt)
test -z "$FINDING" || echo "$FINDING" >&2
echo "tessary: random input from seed $seed: $count of $count events played" >&2
PROGRAM

FINDING= KEEP=$work sh "$here/random-input.sh" "$program" 6 3 >/dev/null 2>&1 || { echo "a clean run failed"; exit 1; }
for finding in "src/plugin/X.cpp:140: assertion: window has no IDocumentPresentation interface" \
    "==123==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010" \
    "src/host/Y.cpp:12:5: runtime error: signed integer overflow"; do
    rm -rf "$work/kept" && mkdir "$work/kept"
    if FINDING=$finding KEEP=$work/kept sh "$here/random-input.sh" "$program" 6 3 5 > "$work/out" 2>&1; then
        echo "a chunk that reported \"$finding\" passed"
        exit 1
    fi
    grep -q "random input from seed 5 (3 events)" "$work/out" || { cat "$work/out"; echo "the failing seed is not named"; exit 1; }
    kept=$(find "$work/kept" -mindepth 1 -maxdepth 1 -name 'random-input-seed-5.*')
    test -n "$kept" && grep -qF "$finding" "$kept/err" && test -f "$kept/script.txt" \
        || { echo "the log of the failing chunk was not kept"; exit 1; }
done
echo "each finding failed its chunk and kept its log"
