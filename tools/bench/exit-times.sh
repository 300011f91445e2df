#!/usr/bin/env bash
# How long the app takes to end, from the way out to the process gone: SIGTERM, SIGINT, SIGHUP,
# its window closed by the window manager (openbox's Alt+F4: WM_DELETE_WINDOW) and its window
# destroyed from outside (xdotool windowclose), on a real X display (Xvfb) where the app picks
# its own renderer, with a healthy speech server and with one stopped dead (SIGSTOP). Each
# round starts the app in a home of its own with a family of one child, waits for its first
# frame and then AFTER_MS (each of the list in turn), then ends it. A round that has not ended
# within 20 s is reported as a hang and killed. The app's own bound is 1 s.
# Usage: [WAYS="TERM INT HUP wmclose destroy"] [AFTER_MS="0 4000 12000"] [ROUNDS=2]
#        tools/bench/exit-times.sh build/bench/src/lunaroo
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=speech-server-lib.sh
source "$here/speech-server-lib.sh"
bin=${1:?path to the lunaroo binary}
ways=${WAYS:-TERM INT HUP wmclose destroy}
moments=${AFTER_MS:-0 4000 12000}
rounds=${ROUNDS:-2}
display=:$((90 + RANDOM % 9))

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
manager=""
trap 'kill $xvfb $manager 2>/dev/null' EXIT
sleep 1
if command -v openbox >/dev/null; then
    DISPLAY=$display openbox >/dev/null 2>&1 &
    manager=$!
    sleep 1
fi

family='{"profiles":[{"id":"1700000000000001","name":"Sofia","avatarId":"","gender":"female","ageBand":"4-5","nativeLang":"it","targetLangs":[],"activeTarget":null,"runtimeType":"child"}],"activeChildId":"1700000000000001","sessionAdultIds":[]}'

for frozen in no yes; do
    for way in $ways; do
        [[ $way == wmclose && -z $manager ]] && continue
        for after in $moments; do
            for round in $(seq "$rounds"); do
                home=$(mktemp -d)
                mkdir -p "$home/.config/Lunaroo"
                printf '[General]\nfamily_v1="%s"\n' "${family//\"/\\\"}" >"$home/.config/Lunaroo/Lunaroo.ini"
                HOME=$home XDG_RUNTIME_DIR=$home XDG_CONFIG_HOME=$home/.config \
                    XDG_DATA_HOME=$home/.local/share DISPLAY=$display QT_QPA_PLATFORM=xcb \
                    QT_LOGGING_RULES="lunaroo.startup.info=true" "$bin" >"$home/log" 2>&1 &
                app=$!
                for _ in $(seq 300); do
                    grep -q "primo frame" "$home/log" && break
                    sleep 0.1
                done
                sleep "$((after / 1000)).$(printf %03d $((after % 1000)))"
                server=""
                if [[ $frozen == yes ]]; then
                    for _ in $(seq 50); do
                        server=$(cat "$home/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null)
                        [[ -n $server ]] && break
                        sleep 0.1
                    done
                    [[ -n $server ]] && kill -STOP "$server"
                fi
                window=$(DISPLAY=$display xdotool search --pid "$app" 2>/dev/null | tail -1)
                start=$(date +%s%N)
                case $way in
                wmclose) DISPLAY=$display xdotool windowactivate --sync "$window" key alt+F4 ;;
                destroy) DISPLAY=$display xdotool windowclose "$window" ;;
                *) kill -"$way" "$app" ;;
                esac
                ended=""
                for _ in $(seq 2000); do
                    kill -0 "$app" 2>/dev/null || { ended=yes; break; }
                    sleep 0.01
                done
                end=$(date +%s%N)
                if [[ -z $ended ]]; then
                    kill -KILL "$app"
                    echo "$way, ${after} ms after the first frame, speech server frozen: $frozen, round $round: HANG (killed after 20 s)"
                else
                    wait "$app"
                    code=$?
                    forced=""
                    grep -q "chiusura non finita" "$home/log" && forced=", ended by the watchdog"
                    echo "$way, ${after} ms after the first frame, speech server frozen: $frozen, round $round: $(((end - start) / 1000000)) ms (exit $code$forced)"
                fi
                [[ -n $server ]] && kill -CONT "$server" 2>/dev/null
                end_speech_server "$home"
                rm -rf "$home"
            done
        done
    done
done
