#!/usr/bin/env bash
# Builds the fuzz preset and runs every libFuzzer target for SECONDS each on its seed corpus
# (made by fuzz_seeds from the shipped content and the app's own writers) plus the corpus kept
# from earlier runs in build/fuzz/corpus; JOBS targets at a time. A crash, a sanitizer report
# or a timeout fails the run and leaves the input in build/fuzz/findings.
# Usage: tools/fuzz/run-all.sh [SECONDS] [JOBS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
jobs=${2:-2}
shift $(($# > 2 ? 2 : $#))
targets=("$@")
((${#targets[@]})) || targets=(content preferences wav photo database copy)
build=build/fuzz
dicts=tests/fuzz

start=$SECONDS
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
echo "fuzz: build done after $((SECONDS - start)) s"

rm -rf "$build/seeds"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/fuzz_seeds" "$build/seeds"
mkdir -p "$build/findings"

# Readable stacks when a symbolizer is installed.
symbolizer=$(command -v /usr/lib/llvm-16/bin/llvm-symbolizer llvm-symbolizer | head -1 || true)
asan=detect_leaks=0:intercept_strstr=0${symbolizer:+:external_symbolizer_path=$symbolizer}

declare -A dict=([content]=json [preferences]=json [wav]=wav [photo]=image [database]=database [copy]=database)

run() {
    local target=$1 corpus=$build/corpus/$1 log=$build/fuzz_$1.log
    mkdir -p "$corpus"
    # Leaks are not findings here: Qt keeps its plugin and type registries to the end.
    if QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=$asan \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 \
        -rss_limit_mb=4096 -detect_leaks=0 -print_final_stats=1 \
        -dict="$dicts/${dict[$target]}.dict" -artifact_prefix="$build/findings/$target-" \
        "$corpus" "$build/seeds/$target" >"$log" 2>&1; then
        echo "fuzz: $target ok: $(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -1)" \
            "$(grep -E 'stat::number_of_executed_units' "$log")"
    else
        echo "fuzz: $target FAILED, the end of $log:" >&2
        tail -40 "$log" >&2
        return 1
    fi
}

failed=0
running=0
for target in "${targets[@]}"; do
    run "$target" &
    running=$((running + 1))
    if ((running >= jobs)); then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while ((running > 0)); do
    wait -n || failed=1
    running=$((running - 1))
done
echo "fuzz: all targets done after $((SECONDS - start)) s"
exit $failed
