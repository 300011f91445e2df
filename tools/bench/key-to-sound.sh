#!/usr/bin/env bash
# Key-to-sound latency on OpenAL Soft's "wave" driver (mixing into a file in /tmp) and its "null"
# driver, one run each. Further arguments go to the benchmark (--refresh-hz=N --periods=N try
# other mixing periods than the app's).
# Usage: tools/bench/key-to-sound.sh path/to/key_to_sound_bench [args...]
set -euo pipefail
bench=${1:?path to the key_to_sound_bench binary}
shift
work=$(mktemp -d /tmp/lunaroo-key-to-sound-XXXXXX)
trap 'rm -rf "$work"' EXIT
# The engine adds its own period settings in front of this file; a period set here would win.
printf '[wave]\nfile = %s/mixed.wav\n' "$work" >"$work/alsoft.conf"
for driver in wave null; do
    echo "== $driver driver"
    ALSOFT_DRIVERS=$driver ALSOFT_CONF=$work/alsoft.conf QT_QPA_PLATFORM=offscreen \
        "$bench" --benchmark_counters_tabular=true "$@"
done
