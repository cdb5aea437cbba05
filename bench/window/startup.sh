#!/usr/bin/env bash
# startup.sh BUILD_DIR [RUNS]: wall time from process start to the window shown, for the
# program on the 1,000 accounts beside it and for a bare Qt window, RUNS times each
# (default 20) under the offscreen platform. Two quits: right after the show (as main.cpp
# would be once shown), and after the window's first paint, when its widgets are drawn.
# The four take turns, so a machine that drifts slows them alike.
set -euo pipefail

build=${1:?usage: startup.sh BUILD_DIR [RUNS]}
runs=${2:-20}
dir="$build/bench/window"
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name executable argument what its output must hold (the program's list: every account)
cases=(
    "bare-show startup_bare_qt - paints="
    "kestrune-show startup_kestrune - rows=1001"
    "bare-paint startup_bare_qt --until-painted paints="
    "kestrune-paint startup_kestrune --until-painted rows=1001"
)

run() {
    local exe=$1 args=()
    [[ $2 != - ]] && args=("$2")
    timeout 20 "$dir/$exe" "${args[@]}" >"$work/out" 2>/dev/null ||
        { echo "$exe ${args[*]} failed or hung (status $?)" >&2; exit 1; }
}

for c in "${cases[@]}"; do
    read -r _ exe arg _ <<<"$c"
    run "$exe" "$arg"  # warms the page and font caches
done

for ((i = 0; i < runs; i++)); do
    for c in "${cases[@]}"; do
        read -r name exe arg expect <<<"$c"
        start=$EPOCHREALTIME
        run "$exe" "$arg"
        end=$EPOCHREALTIME
        grep -q -- "$expect" "$work/out" ||
            { echo "$name: got '$(cat "$work/out")', want $expect" >&2; exit 1; }
        awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }' >>"$work/$name"
    done
done

printf '| %-16s | %-11s | %9s | %11s |\n' executable quit "mean (ms)" "median (ms)"
printf '|%s|%s|%s|%s|\n' ------------------ ------------- ----------- -------------
for c in "${cases[@]}"; do
    read -r name exe arg _ <<<"$c"
    quit="after show"
    [[ $arg == --until-painted ]] && quit="after paint"
    sort -n "$work/$name" | awk -v exe="$exe" -v quit="$quit" '
        { t[NR] = $1; sum += $1 }
        END {
            median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
            printf "| %-16s | %-11s | %9.1f | %11.1f |\n", exe, quit, sum / NR, median
        }'
done
