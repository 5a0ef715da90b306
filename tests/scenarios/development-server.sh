# The development server on this machine, for a scenario that sets `server` (the server's program) and `profile` (a
# new folder): the server listens on the local setup's port, 8080, until the scenario ends, when the folder goes too;
# when something else holds the port, the scenario is skipped. `$profile/run` is a profile in the local setup that the
# server knows, signed in, with the assistant switched on.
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
