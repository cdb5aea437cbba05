#!/usr/bin/env bash
# bench/run.sh [BUILD_DIR]: builds the benchmarks (Release, in build-bench unless told),
# runs every one of them once on one pinned core, and prints the README's figures, every
# ratio computed from this one run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRUNE_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" >/dev/null

export QT_QPA_PLATFORM=offscreen
core=$(($(nproc) - 1))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gbench=(--benchmark_repetitions=9 --benchmark_report_aggregates_only=true
        --benchmark_format=csv)

echo "running on core $core of $(nproc); this takes a few minutes" >&2
taskset -c "$core" "$build/bench/db/bench_db" "${gbench[@]}" >"$work/db.csv" 2>/dev/null
taskset -c "$core" "$build/bench/window/bench_list" "${gbench[@]}" >"$work/list.csv" 2>/dev/null
taskset -c "$core" "$build/bench/window/bench_show" >"$work/show.txt" 2>/dev/null
taskset -c "$core" bench/window/startup.sh "$build" 20 >"$work/startup.txt"

# The median of a Google Benchmark case, in ms.
ms() {
    awk -F, -v name="\"$1_median\"" '$1 == name { print $3; found = 1 }
        END { if (!found) exit 1 }' "$work/$2.csv" ||
        { echo "no result for $1" >&2; exit 1; }
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
fmt() { awk -v v="$1" 'BEGIN { printf(v < 10 ? "%.2f ms" : "%.1f ms", v) }'; }

bare1=$(ms BM_BareSqliteListing/1000 db)
bare2=$(ms BM_BareSqliteListing/100000 db)
set1=$(ms BM_RecordSetListing/1000 db)
set2=$(ms BM_RecordSetListing/100000 db)
model1=$(ms BM_ListIntoModel/accounts:1000/emptied:0 list)
model2=$(ms BM_ListIntoModel/accounts:100000/emptied:0 list)
widget1=$(ms BM_ListIntoWidget/accounts:1000/emptied:0 list)
widget2=$(ms BM_ListIntoWidget/accounts:100000/emptied:0 list)

echo "| what | 1,000 accounts | 100,000 accounts |"
echo "|---|---|---|"
echo "| bare SQLite loop: prepare, step, copy fields 0–6 as text | $(fmt "$bare1") | $(fmt "$bare2") |"
echo "| record set: open \`select * from Vornhal\`, read fields 0–6 of every record | $(fmt "$set1") | $(fmt "$set2") ($(ratio "$set2" "$bare2")× the bare loop) |"
echo "| \`刷新表格\` again over the list shown, into the grid's rules alone | $(fmt "$model1") | $(fmt "$model2") |"
echo "| \`刷新表格\` again over the list shown, into the real grid widget, painted offscreen | $(fmt "$widget1") | $(fmt "$widget2") ($(ratio "$widget2" "$set2")× the record set alone) |"
echo
echo "Start-up on 1,000 accounts (20 runs):"
cat "$work/startup.txt"
echo
echo "Choosing an account (the real window, from the press to the window painted again):"
cat "$work/show.txt"
