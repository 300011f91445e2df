#!/usr/bin/env bash
# The random-play soak for as long as asked (default an hour) with the real engines, on the
# given build (default the asan one), offscreen, after a first visit to every screen; prints the
# resident memory every minute and, at the end, its growth after the first five minutes of play.
# Usage: tools/soak/monkey.sh [seconds] [build dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-3600}
build=${2:-$root/build/asan}
log=$(mktemp --suffix=.monkey.log)
echo "full log: $log"
# A small quarantine, so that the sanitizer's own holding of freed memory does not hide the
# app's growth.
# Qt Test stops a test function after five minutes unless told otherwise.
QTEST_FUNCTION_TIMEOUT=$(((seconds + 600) * 1000)) LUNAROO_MONKEY_TOUR=1 LUNAROO_MONKEY_SECONDS=$seconds QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software \
    ASAN_OPTIONS=detect_leaks=0:intercept_strstr=0:quarantine_size_mb=4 \
    "$build/tests/MonkeyTest" 2>&1 | tee "$log" | grep --line-buffered -E "monkey:|FAIL|PASS|Totals"
# "monkey: 300 s, 1234 actions, resident 190764 KiB (anonymous 120000 KiB), 12 notes, at /games":
# seconds, resident and anonymous KiB per minute. A single reading can catch a passing peak, so
# the lowest and highest readings after the first five minutes are printed too; the anonymous
# part (heap, stacks) leaves out the pages of mapped files, which the system can drop again.
sed -nE 's/.*monkey: ([0-9]+) s, [0-9]+ actions, resident ([0-9]+) KiB \(anonymous ([0-9]+) KiB\).*/\1 \2 \3/p' "$log" |
    awk 'function line(what, base, low, high, last) {
            printf "%s after 5 min %d KiB, at the end %d KiB: grew %.1f MiB " \
                "(lowest after 5 min %d KiB, highest %d KiB: end minus lowest %.1f MiB)\n",
                what, base, last, (last - base) / 1024, low, high, (last - low) / 1024
        }
        $1 >= 300 {
            if (n++ == 0) { base = $2; low = $2; high = $2; abase = $3; alow = $3; ahigh = $3 }
            if ($2 < low) low = $2
            if ($2 > high) high = $2
            if ($3 < alow) alow = $3
            if ($3 > ahigh) ahigh = $3
            last = $2
            alast = $3
        }
        END {
            if (n > 0) {
                line("resident", base, low, high, last)
                line("anonymous", abase, alow, ahigh, alast)
            }
        }'
grep -q "^Totals: .* 0 failed" "$log"
