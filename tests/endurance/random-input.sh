#!/bin/sh
# Random input from the driver's `random` step, with documents made, opened and closed: EVENTS in all, in chunks of
# at most CHUNK, each played by a new program on a new profile, from seeds FIRST, FIRST + 1, ... A chunk passes when
# the program ends cleanly and its standard error holds no assertion and no sanitizer's report: normal use raises
# none, so random input must not either. A chunk that the input itself ended (a click on the frame's close box)
# counts the events that it played, and the next one plays on.
# Usage: random-input.sh PROGRAM EVENTS CHUNK [FIRST]
# A failing chunk keeps its folder (its script, documents, profile and output) under KEEP, $TMPDIR or /tmp, and says
# where; it replays from there as "random SEED COUNT FILE..." on a fresh copy of the documents.
set -u
# Each run starts in a folder of its own: a program named from here is found from there too.
case $1 in /*) program=$1 ;; *) program=$PWD/$1 ;; esac
events=$2
chunk=$3
seed=${4:-1}
here=$(cd "$(dirname "$0")" && pwd)
# The caches that installed libraries keep for the life of the process are no finding, as in the tests.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/../support/leaks.supp:print_suppressions=0}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=${KEEP:-${TMPDIR:-/tmp}}
# What a chunk's standard error must not hold: an assertion as the program reports it, or any sanitizer's report.
findings=': assertion: |^==[0-9]+==(ERROR|WARNING): |runtime error: |^SUMMARY: [A-Za-z]*Sanitizer|^WARNING: ThreadSanitizer'
# fail REASON: keeps the chunk's folder and its log, and ends the run.
fail() {
    kept=$(mktemp -d "$keep/random-input-seed-$seed.XXXXXX") && mv "$run"/* "$kept"/ && run=$kept
    cat "$run/err" >&2
    echo "random input from seed $seed ($count events) $1; its log, script and profile are kept in $run" >&2
    exit 1
}
played=0
while test "$played" -lt "$events"; do
    count=$((events - played))
    test "$count" -le "$chunk" || count=$chunk
    run=$work/$seed
    mkdir -p "$run/profile" && cp "$here"/documents/*.tysd "$run/" || exit 1
    printf 'random %s %s %s\n' "$seed" "$count" "$(cd "$here/documents" && echo *.tysd)" > "$run/script.txt"
    # The driver watches each step for a hang; this watches the program's way out, which comes after them.
    (cd "$run" && XDG_DOCUMENTS_DIR="$run" timeout -s ABRT 600 "$program" --headless --profile profile --drive script.txt) > "$run/out" 2> "$run/err"
    status=$?
    done=$(sed -n "s/^tessary: random input from seed $seed: \([0-9]*\) of .*/\1/p" "$run/err")
    if test "$status" -ne 0 || test -z "$done"; then
        fail "failed with status $status"
    fi
    if grep -Eq "$findings" "$run/err"; then
        fail "raised $(grep -Ec "$findings" "$run/err") assertions or sanitizer reports"
    fi
    # Nothing played at all would be a driver that no longer plays, not input that ended the program.
    if test "$done" -eq 0; then
        fail "played no event"
    fi
    played=$((played + done))
    rm -rf "$run"
    seed=$((seed + 1))
done
echo "$played random events played, from seeds ${4:-1} to $((seed - 1))"
