#!/usr/bin/env bash
# The print jobs that spent their time on the allocator, each a whole process
# run in turn with the same job of a reference build (the build before a
# change), the two taking turns to go first, pinned to the same cores: the
# 3000 labels (horizontal, vertical), the 3000 vertical envelopes (printing
# window up) and the two requester jobs (plain print loop, transfer form).
# For each job and build the medians of the rounds: the job's wall and CPU
# time, the process's peak resident memory (/usr/bin/time), and what it
# still holds when the job has ended (the held_MB and held_anon_MB counters,
# where the build reports them); then the median of the rounds' time ratios
# (build / reference) and the load average as it went.
#
#   bench/heap_pairs.sh <build> <reference build> [rounds] [cores]
#                                               (default: 5 rounds, cores 6-7)
set -uo pipefail
[ $# -ge 2 ] || { sed -n '2,/^$/p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
builds=("$1" "$2")
rounds=${3:-5}
cores=${4:-6-7}
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=("labels_bench BM_ThreeThousandAddresseeLabels/0/"
      "labels_bench BM_ThreeThousandAddresseeLabels/1/"
      "envelope_print_bench BM_ThreeThousandAddresseeEnvelopes/printing_window:1/"
      "transfer_requester_job_bench BM_ThreeThousandRequesters"
      "transfer_view_requester_job_bench BM_TransferFormThreeThousandRequesters")

# One run: appends "job build round wall_ms cpu_ms peak_kib held_mb held_anon_mb".
run() {
    local job=$1 b=$2 round=$3 bin=${builds[$2]}/bench/bench_${1%% *} filter=${1#* }
    taskset -c "$cores" /usr/bin/time -o "$work/time" -f '%M' "$bin" --benchmark_filter="$filter" \
        --benchmark_out="$work/out.json" --benchmark_out_format=json >/dev/null 2>&1
    python3 - "$work/out.json" "$(tail -1 "$work/time")" "$job" "$b" "$round" >>"$work/runs" <<'PY'
import json, sys
out, peak, job, b, rnd = sys.argv[1:]
r = json.load(open(out))["benchmarks"][0]
print("|".join([job, b, rnd, str(r["real_time"]), str(r["cpu_time"]), peak,
                str(r.get("held_MB", "-")), str(r.get("held_anon_MB", "-"))]))
PY
}

for round in $(seq "$rounds"); do
    echo "round $round, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    for job in "${jobs[@]}"; do
        if [ $((round % 2)) = 1 ]; then run "$job" 0 "$round"; run "$job" 1 "$round"
        else run "$job" 1 "$round"; run "$job" 0 "$round"; fi
    done
done
echo "end, load average $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$work/runs" "${builds[@]}" <<'PY'
import statistics as st, sys
runs, names = sys.argv[1], sys.argv[2:]
rows = [l.rstrip("\n").split("|") for l in open(runs)]
def med(xs):
    xs = [float(x) for x in xs if x != "-"]
    return st.median(xs) if xs else float("nan")
for job in dict.fromkeys(r[0] for r in rows):
    print(job)
    for b in "01":
        mine = [r for r in rows if r[0] == job and r[1] == b]
        print("  %-40s wall %8.0f ms  cpu %8.0f ms  peak %6.1f MiB  held %6.1f MiB  held anon %6.1f MiB"
              % (names[int(b)], med(r[3] for r in mine), med(r[4] for r in mine),
                 med(float(r[5]) / 1024 for r in mine), med(r[6] for r in mine), med(r[7] for r in mine)))
    by = {(r[1], r[2]): float(r[3]) for r in rows if r[0] == job}
    ratios = [by[("0", n)] / by[("1", n)] for (b, n) in by if b == "0" and ("1", n) in by]
    print("  wall ratio, median of the rounds: %.2f x (%s)" % (st.median(ratios), " ".join("%.2f" % x for x in ratios)))
PY
