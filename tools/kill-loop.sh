#!/usr/bin/env bash
# The crash-safety kill loop at full length: a writer killed with SIGKILL at a random moment,
# ROUNDS times (100 by default), the database and preferences checked after every kill.
# Usage: tools/kill-loop.sh [ROUNDS] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-100}
build=${2:-build/asan}
cmake --build "$build" --target CrashSafetyTest >/dev/null
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:intercept_strstr=0}
LUNAROO_KILL_ROUNDS=$rounds exec "$build/tests/CrashSafetyTest"
