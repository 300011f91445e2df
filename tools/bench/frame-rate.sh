#!/usr/bin/env bash
# Frames per second and CPU time of the app in a real X window at 1280x800, with Mesa's
# software OpenGL and with Qt Quick's software renderer.
# Usage: tools/bench/frame-rate.sh path/to/frame_rate [seconds] [scenes...]
set -euo pipefail
bin=${1:?path to the frame_rate binary}
seconds=${2:-60}
shift $(( $# > 2 ? 2 : $# ))
scenes=("$@")
[[ ${#scenes[@]} -gt 0 ]] || scenes=(home home-reduced celebration)
display=:96
Xvfb $display -screen 0 1280x800x24 +extension GLX >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
sleep 1
home=$(mktemp -d)
for scene in "${scenes[@]}"; do
    for backend in opengl software; do
        if [[ $backend == software ]]; then
            HOME=$home DISPLAY=$display QT_QUICK_BACKEND=software "$bin" "$scene" "$seconds"
        else
            HOME=$home DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1 "$bin" "$scene" "$seconds"
        fi
    done
done
