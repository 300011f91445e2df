#!/usr/bin/env bash
# The learning simulation: simulated children (strong, average, mostly guessing, zero-knowledge)
# in every age band play one adventure a day (then two) through the real learning rules on the
# shipped content. A few minutes on two cores.
#   tools/bench/learning.sh [build/bench/bench/learning_sim] [seeds=5] [days=540]
set -euo pipefail
sim=${1:-build/bench/bench/learning_sim}
seeds=${2:-5}
days=${3:-540}
[[ -x $sim ]] || { echo "build it first: cmake --preset bench && cmake --build build/bench --target learning_sim" >&2; exit 1; }
echo "== one adventure a day"
"$sim" "$seeds" "$days" 1
echo
echo "== two adventures a day"
"$sim" "$seeds" "$days" 2
echo
echo "Columns: week reached at day 30/90/180 (1 = the first of 40), the day the last week is"
echo "reached (mean of the seeds; 'never' when a seed did not), weeks passed in the first year,"
echo "words the progress page counts as learned at day 90/180 and the child's mean true recall of them."
