#!/bin/sh
# The assistant's feedback dialog by keys alone, as assistant-feedback.txt plays it, in the light theme.
# Usage: assistant-feedback-light.sh PROGRAM
set -u
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
{
    printf '%s\n' 'menu Edit > Preferences > Interface' 'click #137222' 'click #ok' 'expect /brightness 1.0'
    cat "$here/assistant-feedback.txt"
} | "$1" --headless --profile "$profile/run" --drive -
