#!/usr/bin/env bash
# The keyboard focus ring in a real window under Xvfb, driven by key presses only (xdotool):
# home, the pairs game's setup screen and the game, at 1280×800 and 800×600.
# Usage: tools/screenshots/focus-ring.sh [build-dir] [output-dir] [display]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/debug}
out=${2:-tools/screenshots/out/focus-ring}
display=${3:-:95}
mkdir -p "$out"
export DISPLAY=$display
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1

k() { xdotool key "$@"; sleep 0.4; }

tour() {
    local w=$1 h=$2 home app win
    home=$(mktemp -d)
    HOME=$home QT_QPA_PLATFORM=xcb "$build/src/lunaroo" >/dev/null 2>&1 &
    app=$!
    sleep 9
    win=$(xdotool search --onlyvisible --name Lunaroo | head -1)
    xdotool windowsize "$win" "$w" "$h"
    sleep 1
    xdotool windowfocus --sync "$win"
    shot() { sleep 1.2; import -window root -crop "${w}x${h}+0+0" "$out/$1-${w}x${h}.png"; }
    # First run: the name, then Save (one Shift+Tab back from the name).
    k Tab; xdotool type Zoe; k shift+Tab; k Return; sleep 2
    # Home: the parents' button, the players, the adventure, then down, up and right: Games.
    k Tab; k Tab; k Tab; k Down; k Up; k Right; shot home
    k Return; sleep 1.5
    # The games menu: the back button, then Find the pairs.
    k Tab; k Tab; k Return; sleep 1.5
    # The setup screen: a theme chip one row down.
    k Tab; k Tab; k Right; k Down; shot setup
    # Fourteen stops on: "Let's play!".
    for _ in $(seq 14); do k Tab; done
    k Return; sleep 3
    # The game: the back button, the first card, then the second.
    k Tab; k Tab; k Right; shot game
    kill "$app"
    rm -rf "$home"
}

tour 1280 800
tour 800 600
ls "$out"
