#!/usr/bin/env bash
# Time from process start to the first frame, over N runs (default 10), in a real X window.
# Usage: tools/bench/first-frame.sh path/to/lunaroo [runs]
set -euo pipefail
app=${1:?path to the lunaroo binary}
runs=${2:-10}
display=:97
Xvfb $display -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
home=$(mktemp -d)
times=()
for ((i = 0; i < runs; i++)); do
    log=$(mktemp)
    start=$(date +%s%3N)
    HOME=$home DISPLAY=$display QT_LOGGING_RULES="lunaroo.startup.info=true" "$app" >"$log" 2>&1 &
    pid=$!
    for ((t = 0; t < 200; t++)); do
        grep -q "primo frame" "$log" && break
        sleep 0.05
    done
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    line=$(grep -m1 "primo frame" "$log" || true)
    rm -f "$log"
    epoch=$(sed -E 's/.*epoch ([0-9]+).*/\1/' <<<"$line")
    [[ -n $epoch ]] || { echo "run $i: no frame"; continue; }
    times+=($((epoch - start)))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "runs (ms): $(tr '\n' ' ' <<<"$sorted")"
echo "median (ms): $(awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}' <<<"$sorted")"
