#!/bin/sh
# Settings of an older version migrate, with Retry after a failure: a first start that fails to copy a menu set, and,
# once the user has moved what was in the way, a migration by hand from the File menu.
# Usage: settings-migration.sh PROGRAM
set -u
program=$1
here=$(dirname "$0")
profile=$(mktemp -d)
old="$profile-21.3"
trap 'rm -rf "$profile" "$old"' EXIT
# The older version's profile: its preferences, as it left them, and a menu set.
"$program" --headless --profile "$old" --drive /dev/null || exit 1
mkdir -p "$old/Menu Sets"
printf '<menu-set name="Old"/>' >"$old/Menu Sets/Old.tyms"
# A folder where the menu set would go.
mkdir -p "$profile/Menu Sets/Old.tyms"
"$program" --headless --profile "$profile" --drive "$here/settings-migration-1.drive" || exit 1
test -d "$profile/Menu Sets/Old.tyms" || { echo "the folder in the way went"; exit 1; }
rmdir "$profile/Menu Sets/Old.tyms"
# Meanwhile the older version saved a workspace, which the migration by hand brings along too.
mkdir -p "$old/Workspaces"
printf '<user-workspace application-version="21.3" build-number="1"/>' >"$old/Workspaces/Old.xml"
"$program" --headless --profile "$profile" --drive "$here/settings-migration-2.drive" || exit 1
test "$(cat "$profile/Menu Sets/Old.tyms")" = '<menu-set name="Old"/>' || { echo "the menu set did not come along"; exit 1; }
