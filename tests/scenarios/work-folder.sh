# Sourced first by a test script: sets `here`, the script's own folder, and `work`, a new folder that goes when the
# script ends.
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stand_in: the program read from standard input, runnable as "$work/program", which `program` names: for the
# scripts that try a tool of the tests on a program that plays nothing.
stand_in() {
    program=$work/program
    cat >"$program" && chmod +x "$program"
}
