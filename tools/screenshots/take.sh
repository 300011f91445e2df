#!/usr/bin/env bash
# Screenshots of the main screens in a real window under Xvfb, at 1280×800 and 800×600.
# Usage: tools/screenshots/take.sh [build-dir] [output-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/debug}
out=${2:-tools/screenshots/out}
cmake --build "$build" --target screenshot_tour >/dev/null
display=:98
Xvfb $display -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/tests/screenshot_tour" "$out"
