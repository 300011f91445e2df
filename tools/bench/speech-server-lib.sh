# shellcheck shell=bash
# Sourced by the benches that start a speech server in a runtime folder of their own.

# True while process $1 runs (a zombie waiting to be reaped has ended).
process_running() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
    [[ -n $state && $state != Z ]]
}

# Ends the speech server started with runtime folder $1, and the voice modules it started, by
# their ids, and checks that none is left: a server still starting ignores SIGTERM, so it gets
# SIGKILL after WAIT_MS (default 2000). Prints and fails when one is still there.
end_speech_server() {
    local runtime=$1 pidfile server ids alive id
    pidfile=$runtime/speech-dispatcher/pid/speech-dispatcher.pid
    [[ -f $pidfile ]] || return 0
    server=$(cat "$pidfile")
    [[ $server =~ ^[0-9]+$ ]] || return 0
    ids="$server $(pgrep -P "$server" | tr '\n' ' ')"
    # shellcheck disable=SC2086
    kill $ids 2>/dev/null || true
    for ((t = 0; t < ${WAIT_MS:-2000} / 50; t++)); do
        alive=""
        for id in $ids; do process_running "$id" && alive+=" $id"; done
        [[ -z $alive ]] && return 0
        sleep 0.05
    done
    # shellcheck disable=SC2086
    kill -KILL $alive 2>/dev/null || true
    sleep 0.2
    for id in $alive; do
        if process_running "$id"; then
            echo "speech server process $id is still running" >&2
            return 1
        fi
    done
    echo "speech server process(es)$alive ignored SIGTERM and were killed" >&2
}
