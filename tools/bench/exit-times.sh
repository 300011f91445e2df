#!/usr/bin/env bash
# How long the app takes to end: from SIGTERM, SIGINT, SIGHUP or its window closed on a real X
# display (xdotool windowclose, under Xvfb) to the process gone, with a healthy speech server
# and with one stopped dead (SIGSTOP). Each round starts the app in a home of its own, waits for
# its first frame and a few seconds of the speech server's start, then ends it.
# Usage: [WAYS="TERM INT HUP close"] [ROUNDS=3] tools/bench/exit-times.sh build/bench/src/lunaroo
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=speech-server-lib.sh
source "$here/speech-server-lib.sh"
bin=${1:?path to the lunaroo binary}
ways=${WAYS:-TERM INT HUP close}
rounds=${ROUNDS:-3}
display=:$((90 + RANDOM % 9))

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1

for frozen in no yes; do
    for way in $ways; do
        for round in $(seq "$rounds"); do
            home=$(mktemp -d)
            platform=offscreen
            [[ $way == close ]] && platform=xcb
            HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home/.config \
                XDG_DATA_HOME=$home/.local/share DISPLAY=$display QT_QPA_PLATFORM=$platform \
                "$bin" >"$home/log" 2>&1 &
            app=$!
            for _ in $(seq 200); do
                grep -q "primo frame" "$home/log" && break
                sleep 0.1
            done
            sleep 4
            server=""
            if [[ $frozen == yes ]]; then
                server=$(cat "$home/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null)
                [[ -n $server ]] && kill -STOP "$server"
            fi
            window=""
            [[ $way == close ]] && window=$(DISPLAY=$display xdotool search --pid "$app" 2>/dev/null | tail -1)
            start=$(date +%s%N)
            if [[ $way == close ]]; then
                DISPLAY=$display xdotool windowclose "$window"
            else
                kill -"$way" "$app"
            fi
            wait "$app"
            code=$?
            end=$(date +%s%N)
            echo "$way, speech server frozen: $frozen, round $round: $(((end - start) / 1000000)) ms (exit $code)"
            if [[ -n $server ]]; then
                kill -CONT "$server" 2>/dev/null
            fi
            end_speech_server "$home"
            rm -rf "$home"
        done
    done
done
