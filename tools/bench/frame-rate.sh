#!/usr/bin/env bash
# Frames per second and CPU time of the app in a real X window at 1280x800, then the CPU time of
# the same screen left idle: once on the backend the app chooses by itself (printed with how it
# chose) and once forced to each backend named in BACKENDS (default: opengl, the one a user may
# still force; Mesa's software OpenGL where there is no GPU).
# Usage: [BACKENDS="opengl software"] tools/bench/frame-rate.sh path/to/frame_rate [seconds] [scenes...]
set -euo pipefail
bin=${1:?path to the frame_rate binary}
seconds=${2:-60}
shift $(( $# > 2 ? 2 : $# ))
scenes=("$@")
[[ ${#scenes[@]} -gt 0 ]] || scenes=(home home-reduced celebration)
read -r -a forced <<<"${BACKENDS-opengl}"
display=:96
Xvfb $display -screen 0 1280x800x24 +extension GLX >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
sleep 1
home=$(mktemp -d)
for scene in "${scenes[@]}"; do
    for backend in chosen "${forced[@]}"; do
        if [[ $backend == chosen ]]; then
            env -u QT_QUICK_BACKEND HOME="$home" DISPLAY=$display "$bin" "$scene" "$seconds"
        else
            HOME=$home DISPLAY=$display QT_QUICK_BACKEND=$backend "$bin" "$scene" "$seconds"
        fi
    done
done
