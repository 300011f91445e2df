#!/usr/bin/env bash
# Installs a build into a fresh prefix, copies nothing else, and starts the installed program
# offscreen in an empty home: it must paint its first frame on its own.
# Usage: tools/packaging/installed-start.sh build-dir
set -euo pipefail
build=${1:?build directory}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for file in bin/lunaroo share/applications/org.lunaroo.Lunaroo.desktop \
    share/metainfo/org.lunaroo.Lunaroo.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.lunaroo.Lunaroo.svg \
    share/icons/hicolor/512x512/apps/org.lunaroo.Lunaroo.png; do
    [[ -f $work/prefix/$file ]] || { echo "not installed: $file" >&2; exit 1; }
done
mkdir -p "$work/home"
# Started from elsewhere, so nothing is found through the working folder.
cd "$work"
HOME=$work/home XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES="lunaroo.startup.info=true" \
    timeout 60 "$work/prefix/bin/lunaroo" >"$work/log" 2>&1 &
app=$!
for _ in $(seq 120); do
    if grep -q "primo frame" "$work/log"; then
        kill "$app" 2>/dev/null || true
        wait "$app" 2>/dev/null || true
        echo "installed app painted its first frame"
        exit 0
    fi
    kill -0 "$app" 2>/dev/null || break
    sleep 0.5
done
kill "$app" 2>/dev/null || true
cat "$work/log" >&2
echo "installed app did not paint a frame" >&2
exit 1
