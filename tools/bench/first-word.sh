#!/usr/bin/env bash
# The first word after a cold start: a speech server that has not started yet (a fresh runtime
# folder, so the first request starts its own), the app's warm-up at time 0, a tap after
# TAP_MS (default 3000, about what the first screens take a family), and the time from the tap
# to the server saying it speaks. Runs ROUNDS times (default 3), each on a cold server.
# NULL_AUDIO=1 gives each round's server ALSA's null device, for a machine whose default output
# cannot open (no sound server, no sound card): a server that cannot speak never says it speaks.
# Usage: [TAP_MS=3000] [ROUNDS=3] [NULL_AUDIO=1] tools/bench/first-word.sh build/bench/bench/first_word [locale]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=speech-server-lib.sh
source "$here/speech-server-lib.sh"
bin=${1:?path to the first_word binary}
locale=${2:-en-GB}
tap=${TAP_MS:-3000}
rounds=${ROUNDS:-3}
for round in $(seq "$rounds"); do
    runtime=$(mktemp -d)
    echo "round $round:"
    if [[ ${NULL_AUDIO:-0} == 1 ]]; then
        mkdir -p "$runtime/.config/speech-dispatcher"
        sed 's/^#\? *AudioOutputMethod .*/AudioOutputMethod "alsa"/' /etc/speech-dispatcher/speechd.conf \
            >"$runtime/.config/speech-dispatcher/speechd.conf"
        echo 'pcm.!default { type null }' >"$runtime/.asoundrc"
    fi
    XDG_RUNTIME_DIR=$runtime HOME=$runtime "$bin" "$tap" "$locale" || true
    # The server this round started goes with its folder, checked gone.
    end_speech_server "$runtime"
    rm -rf "$runtime"
done
