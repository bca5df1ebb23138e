#!/usr/bin/env bash
# The two 3000-page jobs from a form, each run in turn with its reference
# (the plain print loop of the same pages), 5 rounds, then the median wall
# and CPU time of each and the load average as it went.
#
#   bench/job_pairs.sh [build folder] [rounds]     (default: build, 5)
set -uo pipefail
build=${1:-build}
rounds=${2:-5}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp)
trap 'rm -f "$out"' EXIT
run() { "$build/bench/$1" ${2:+--benchmark_filter="$2"} 2>/dev/null | grep '^BM_' | tee -a "$out"; }
for round in $(seq "$rounds"); do
    echo "round $round, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    run bench_transfer_view_requester_job_bench
    run bench_transfer_requester_job_bench
    run bench_envelope_print_bench 'BM_ThreeThousandHorizontalBothSides/'
    run bench_envelope_print_bench 'BM_ThreeThousandHorizontalBothSidesPlainLoop'
done
echo "end, load average $(cut -d' ' -f1-3 /proc/loadavg)"
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for name in BM_TransferFormThreeThousandRequesters BM_ThreeThousandRequesters \
            BM_ThreeThousandHorizontalBothSides/ BM_ThreeThousandHorizontalBothSidesPlainLoop; do
    wall=$(grep "^$name" "$out" | awk '{ print $2 }' | median)
    cpu=$(grep "^$name" "$out" | awk '{ print $4 }' | median)
    echo "$name median of $rounds: $wall ms wall, $cpu ms CPU"
done
