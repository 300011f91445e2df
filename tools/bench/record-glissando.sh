#!/usr/bin/env bash
# Records a quick piano glissando (MIDI 36 to 96) through OpenAL Soft's "wave" driver into a file
# in /tmp and checks it: peak level, samples at full scale, every note present at its level.
# Usage: tools/bench/record-glissando.sh path/to/record_glissando [out.wav] [--gap-ms=N ...]
set -euo pipefail
tool=${1:?path to the record_glissando binary}
out=${2:-/tmp/lunaroo-glissando.wav}
shift $(($# >= 2 ? 2 : 1))
QT_QPA_PLATFORM=offscreen "$tool" "$out" "$@"
