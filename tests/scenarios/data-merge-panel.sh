#!/bin/sh
# The Data Merge panel and the assistant together, against the development server on this machine in the local
# setup: a list chosen in the panel is the document's data source, the assistant's merge maps it onto the first text
# frame and shows the records preview at record 1, which the panel steps through and undoes; its merged document has
# the sample's pages once for each record. The server takes port 8080; when something else holds it, the scenario is
# skipped. Screenshots go to SHOTS when it is given, taken at SCALE (1 unless given).
# Usage: data-merge-panel.sh PROGRAM SERVER [SHOTS [SCALE]]
set -u
program=$1
server=$2
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d)
shots=${3:-$profile}
scale=${4:-1}
: >"$profile/server.txt"
"$server" 8080 >"$profile/server.txt" 2>&1 &
serving=$!
trap 'kill "$serving" 2>/dev/null; wait "$serving" 2>/dev/null; rm -rf "$profile"' EXIT
tries=0
until grep -q Listening "$profile/server.txt"; do
    kill -0 "$serving" 2>/dev/null || { echo "the development server could not listen on 8080"; exit 77; }
    tries=$((tries + 1))
    test "$tries" -lt 100 || { echo "the development server did not start"; exit 1; }
    sleep 0.05
done
mkdir "$profile/run"
echo ENABLE_CREATIVE_ASSISTANT >"$profile/run/Features.txt"
echo '59 {"LocalSetup": true}' >"$profile/run/Cookies.txt"
echo '{"userId": "guid-1", "token": "any", "serviceTokens": {"6": "assistant-secret-1"}}' >"$profile/run/Identity.json"
printf 'Name,City\n"Smith, Ada",London\nLin,Oslo\nKim,Seoul\n' >"$profile/people.csv"
sed -e "s|PEOPLE|$profile/people.csv|" -e "s|SHOTS|$shots|" -e "s|\.\./\.\./resources|$here/../../resources|" \
    "$here/data-merge-panel.drive" >"$profile/data-merge-panel.drive"
"$program" --headless --scale "$scale" --profile "$profile/run" --drive "$profile/data-merge-panel.drive" || exit 1
