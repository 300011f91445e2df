#!/usr/bin/env bash
# Start-up time and memory of the app's home screen against an empty Qt Quick window, measured in
# the same run under the same X server, since absolute times are not stable on a shared machine.
# Runs alternate between the two programs; each reports its first painted frame in its log.
# With PEER set to another program's command, that program is timed too, by the screen instead of
# a log: the first moment the middle of the empty X screen is no longer black, for all three.
# Usage: [PEER=command] tools/bench/startup-ratio.sh [app] [empty_window] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
app=${1:-$root/build/release/src/lunaroo}
empty=${2:-$root/build/bench/bench/empty_window}
runs=${3:-7}
display=${DISPLAY_NUMBER:-:94}
[[ -x $app && -x $empty ]] || {
    echo "build the release and bench presets first (missing $app or $empty)" >&2
    exit 1
}

Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

# A family with one child, so the app opens on its home screen rather than the first-run screen.
home=$work/home
mkdir -p "$home/.config/Lunaroo"
cat >"$home/.config/Lunaroo/Lunaroo.ini" <<'INI'
[General]
family_v1="{\"profiles\":[{\"id\":\"1\",\"name\":\"Sofia\",\"avatarId\":\"\\U0001F9D2\",\"gender\":\"neutral\",\"ageBand\":\"4-5\",\"nativeLang\":\"it\",\"targetLangs\":[],\"activeTarget\":null,\"runtimeType\":\"child\"}],\"activeChildId\":\"1\",\"sessionAdultIds\":[]}"
INI

# shellcheck source=first-frame-lib.sh
source "$root/tools/bench/first-frame-lib.sh"

# Prints the milliseconds from launch to the middle of the screen painted, or nothing.
painted() {
    local start pid ms=
    start=$(date +%s%3N)
    # shellcheck disable=SC2048,SC2086 # the peer's command may carry arguments
    HOME=$home DISPLAY=$display $* >/dev/null 2>&1 &
    pid=$!
    for ((t = 0; t < 400; t++)); do
        if ! DISPLAY=$display import -window root -crop 1x1+640+400 txt:- 2>/dev/null |
            grep -q "#000000"; then
            ms=$(($(date +%s%3N) - start))
            break
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sleep 0.5
    echo "$ms"
}

# Prints the resident memory in MiB three seconds after launch.
rss_after_3s() {
    local pid kb
    # shellcheck disable=SC2048,SC2086
    HOME=$home DISPLAY=$display $* >/dev/null 2>&1 &
    pid=$!
    sleep 3
    kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $((kb / 1024))
}

# One unmeasured start each: the app creates its database, both warm the disk cache.
first_frame "$empty" >/dev/null
first_frame "$app" >/dev/null

empty_ms=() app_ms=()
for ((i = 0; i < runs; i++)); do
    empty_ms+=("$(first_frame "$empty")")
    app_ms+=("$(first_frame "$app")")
done
empty_rss=() app_rss=()
for ((i = 0; i < 3; i++)); do
    empty_rss+=("$(rss_after_3s "$empty")")
    app_rss+=("$(rss_after_3s "$app")")
done

e=$(printf '%s\n' "${empty_ms[@]}" | median)
a=$(printf '%s\n' "${app_ms[@]}" | median)
er=$(printf '%s\n' "${empty_rss[@]}" | median)
ar=$(printf '%s\n' "${app_rss[@]}" | median)
echo "empty window first frame (ms): ${empty_ms[*]}  median $e"
echo "app home first frame (ms):     ${app_ms[*]}  median $a"
echo "resident after 3 s (MiB):      empty ${empty_rss[*]}  app ${app_rss[*]}"
awk -v a="$a" -v e="$e" -v ar="$ar" -v er="$er" \
    'BEGIN {printf "ratio first frame: %.2f   ratio memory: %.2f\n", a / e, ar / er}'

[[ -n ${PEER-} ]] || exit 0
painted "$PEER" >/dev/null
by_screen=(empty app peer)
declare -A screen_ms=()
for ((i = 0; i < runs; i++)); do
    screen_ms[empty]+=" $(painted "$empty")"
    screen_ms[app]+=" $(painted "$app")"
    screen_ms[peer]+=" $(painted "$PEER")"
done
peer_rss=()
for ((i = 0; i < 3; i++)); do peer_rss+=("$(rss_after_3s "$PEER")"); done
for who in "${by_screen[@]}"; do
    m=$(tr ' ' '\n' <<<"${screen_ms[$who]}" | grep . | median)
    echo "by the screen, $who (ms):${screen_ms[$who]}  median $m"
done
echo "peer resident after 3 s (MiB): ${peer_rss[*]}"
