# shellcheck shell=bash disable=SC2154
# Sourced by the start-up benches. The caller sets home, display and work (a scratch folder).

# Prints the milliseconds from launch to the first frame the program reports in its log, or
# nothing.
first_frame() {
    local log start pid line
    log=$(mktemp -p "$work")
    start=$(date +%s%3N)
    HOME=$home DISPLAY=$display QT_LOGGING_RULES="lunaroo.startup.info=true" "$@" >"$log" 2>&1 &
    pid=$!
    for ((t = 0; t < 300; t++)); do
        grep -q "primo frame" "$log" && break
        sleep 0.02
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    line=$(grep -m1 "primo frame" "$log" || true)
    [[ -n $line ]] && echo $(($(sed -E 's/.*epoch ([0-9]+).*/\1/' <<<"$line") - start))
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
