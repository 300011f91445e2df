#!/usr/bin/env bash
# The benches end the speech server each round started: a server that ignores SIGTERM (as one
# still starting does) and a voice module it started are gone afterwards, a well-behaved server
# goes with SIGTERM alone, and a round that started none is left alone.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../tools/bench/speech-server-lib.sh
source "$here/../../tools/bench/speech-server-lib.sh"
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# A stand-in server in its runtime folder: ignoring SIGTERM or not, with one child.
start_server() {
    local runtime=$1 ignore=$2
    local pidfile=$runtime/speech-dispatcher/pid/speech-dispatcher.pid script
    mkdir -p "$(dirname "$pidfile")"
    if [[ $ignore == yes ]]; then
        script='trap "" TERM; sleep 60 & while :; do sleep 0.05; done'
    else
        script='sleep 60 & child=$!; trap "kill $child; exit 0" TERM; while :; do sleep 0.05; done'
    fi
    # Detached, as the real server is: once ended it is nobody's zombie.
    (bash -c "$script" >/dev/null 2>&1 & echo $! >"$pidfile")
    sleep 0.3
    local server
    server=$(cat "$pidfile")
    echo "$server $(pgrep -P "$server" | tr '\n' ' ')"
}

for ignore in yes no; do
    runtime=$(mktemp -d)
    read -r -a ids <<<"$(start_server "$runtime" "$ignore")"
    [[ ${#ids[@]} -ge 2 ]] || fail "the stand-in server ($ignore) has no child"
    said=$(WAIT_MS=400 end_speech_server "$runtime" 2>&1)
    code=$?
    [[ $code == 0 ]] || fail "ending the server (ignoring SIGTERM: $ignore) failed: $said"
    for id in "${ids[@]}"; do
        if process_running "$id"; then
            fail "process $id (ignoring SIGTERM: $ignore) is still running"
            kill -KILL "$id" 2>/dev/null
        fi
    done
    if [[ $ignore == yes && $said != *"ignored SIGTERM"* ]]; then
        fail "a server that ignored SIGTERM was not reported: '$said'"
    fi
    if [[ $ignore == no && -n $said ]]; then
        fail "a server that went with SIGTERM was reported: '$said'"
    fi
    rm -rf "$runtime"
done

empty=$(mktemp -d)
end_speech_server "$empty" || fail "a round without a server failed"
rm -rf "$empty"

[[ $failures == 0 ]] && echo "every speech server ended"
[[ $failures == 0 ]]
