#!/usr/bin/env bash
# Time from process start to the first frame, over N runs (default 10), in a real X window,
# from an empty home (the first-run screen).
# Usage: tools/bench/first-frame.sh path/to/lunaroo [runs]
set -euo pipefail
app=${1:?path to the lunaroo binary}
runs=${2:-10}
display=:97
Xvfb $display -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
home=$work/home
mkdir -p "$home"
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
# shellcheck source=first-frame-lib.sh
source "$(dirname "$0")/first-frame-lib.sh"

times=()
for ((i = 0; i < runs; i++)); do
    ms=$(first_frame "$app" || true)
    [[ -n $ms ]] || { echo "run $i: no frame"; continue; }
    times+=("$ms")
done
echo "runs (ms): $(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')"
echo "median (ms): $(printf '%s\n' "${times[@]}" | median)"
