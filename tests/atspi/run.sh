#!/usr/bin/env bash
# Runs screen_reader_test.py against the app on a display and a D-Bus session of its own.
# Usage: tests/atspi/run.sh path/to/lunaroo
set -euo pipefail
app=${1:?path to the lunaroo binary}
here=$(cd "$(dirname "$0")" && pwd)

display=""
for n in $(seq 140 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=":$n"
        break
    fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
DISPLAY=$display dbus-run-session -- /usr/bin/python3 "$here/screen_reader_test.py" "$app"
