#!/bin/sh
# The assistant's panel against the development server on this machine, in the local setup that cookie 59 switches
# on: a prompt typed into the panel and sent with Enter comes back as the reply, which can be rated; New Chat starts
# again. The conversation's log replaces the token. The server takes the local setup's port, 8080; when something else
# holds it, the scenario is skipped.
# Usage: assistant-panel.sh PROGRAM SERVER
set -u
program=$1
server=$2
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d)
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
"$program" --headless --profile "$profile/run" --drive "$here/assistant-panel.drive" || exit 1

log=$profile/run/Caches/CreativeAssistantLogs/conversation-1.log
test -f "$log" || { echo "the conversation wrote no log"; exit 1; }
grep -q '^Conversation ID: conversation-1$' "$log" || { echo "the log has no header"; exit 1; }
grep -q "Authorization: \[REPLACE_WITH_YOUR_TOKEN\]" "$log" || { echo "the log has no replayable request"; exit 1; }
grep -q '"response_text":"Hello!' "$log" || { echo "the log has no raw answer"; exit 1; }
! grep -q assistant-secret-1 "$log" || { echo "the log holds the token"; exit 1; }
grep -q '^Log closed: ' "$log" || { echo "New Chat did not close the log"; exit 1; }

# Signed out: the panel says that no session could be made, and no conversation begins.
mkdir "$profile/out"
cp "$profile/run/Features.txt" "$profile/run/Cookies.txt" "$profile/out/"
"$program" --headless --profile "$profile/out" --drive "$here/assistant-panel-signed-out.drive" || exit 1
test ! -e "$profile/out/Caches/CreativeAssistantLogs" || { echo "signed out, a conversation log was written"; exit 1; }
