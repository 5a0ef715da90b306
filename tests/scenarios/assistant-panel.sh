#!/bin/sh
# The assistant's panel against the development server on this machine, in the local setup that cookie 59 switches
# on: a prompt typed into the panel and sent with Enter comes back as the reply, which can be rated; New Chat starts
# again. A script that deletes runs only once Run Script is clicked, as one undo step. The conversation's log replaces
# the token. The server takes the local setup's port, 8080; when something else holds it, the scenario is skipped.
# Usage: assistant-panel.sh PROGRAM SERVER
set -u
program=$1
server=$2
here=$(cd "$(dirname "$0")" && pwd)
profile=$(mktemp -d)
. "$here/development-server.sh"
"$program" --headless --profile "$profile/run" --drive "$here/assistant-panel.drive" || exit 1

log=$profile/run/Caches/CreativeAssistantLogs/conversation-1.log
test -f "$log" || { echo "the conversation wrote no log"; exit 1; }
grep -q '^Conversation ID: conversation-1$' "$log" || { echo "the log has no header"; exit 1; }
grep -q "Authorization: \[REPLACE_WITH_YOUR_TOKEN\]" "$log" || { echo "the log has no replayable request"; exit 1; }
grep -q '"response_text":"Hello!' "$log" || { echo "the log has no raw answer"; exit 1; }
! grep -q assistant-secret-1 "$log" || { echo "the log holds the token"; exit 1; }
grep -q '^Log closed: ' "$log" || { echo "New Chat did not close the log"; exit 1; }
# The second conversation ran the approved script and told the service how it went, again without the token.
log=$profile/run/Caches/CreativeAssistantLogs/conversation-2.log
grep -q '"execution_time_ms": 1500' "$log" || { echo "the log has no tool response"; exit 1; }
! grep -q assistant-secret-1 "$log" || { echo "the tool response's log holds the token"; exit 1; }

# Signed out: the panel says that no session could be made, and no conversation begins.
mkdir "$profile/out"
cp "$profile/run/Features.txt" "$profile/run/Cookies.txt" "$profile/out/"
"$program" --headless --profile "$profile/out" --drive "$here/assistant-panel-signed-out.drive" || exit 1
test ! -e "$profile/out/Caches/CreativeAssistantLogs" || { echo "signed out, a conversation log was written"; exit 1; }
