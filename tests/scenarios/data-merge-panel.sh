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
. "$here/development-server.sh"
printf 'Name,City\n"Smith, Ada",London\nLin,Oslo\nKim,Seoul\n' >"$profile/people.csv"
sed -e "s|PEOPLE|$profile/people.csv|" -e "s|SHOTS|$shots|" -e "s|\.\./\.\./resources|$here/../../resources|" \
    "$here/data-merge-panel.drive" >"$profile/data-merge-panel.drive"
"$program" --headless --scale "$scale" --profile "$profile/run" --drive "$profile/data-merge-panel.drive" || exit 1
