#!/usr/bin/env bash
# What 𠮷 costs in peak memory against 吉, each run in a process of its own
# (the peak is the process's), the two in turn, 5 rounds: drawing the
# character once (bench_glyph_memory_bench, rise of the peak over the resident
# size before the draw, vertical and horizontal) and the 3000-envelope job on
# names of 𠮷田 and of 吉田 (bench_envelope_print_bench, the job's peak and
# wall time); and 20,000 different kanji against one drawn as often. Prints
# the median of each and the load average as it went.
#
#   bench/glyph_memory.sh [build folder] [rounds]     (default: build, 5)
set -uo pipefail
build=${1:-build}
rounds=${2:-5}
export QT_QPA_PLATFORM=offscreen
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# One benchmark a process: its name, wall time and counters.
run() { "$build/bench/$1" --benchmark_filter="^$2\$" 2>/dev/null | grep '^BM_' | tee -a "$out"; }
once=()
for gothic in 0 1; do
    for vertical in 1 0; do
        once+=("BM_DrawOnce/kichi:0/vertical:$vertical/gothic:$gothic" "BM_DrawOnce/kichi:1/vertical:$vertical/gothic:$gothic")
    done
done
kanji=(BM_TwentyThousandKanji/distinct:0 BM_TwentyThousandKanji/distinct:1)
jobs=(BM_ThreeThousandEnvelopesOfName/kichi:0/iterations:1 BM_ThreeThousandEnvelopesOfName/kichi:1/iterations:1)
for round in $(seq "$rounds"); do
    echo "round $round, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    for name in "${once[@]}" "${kanji[@]}"; do run bench_glyph_memory_bench "$name/iterations:1"; done
    for name in "${jobs[@]}"; do run bench_envelope_print_bench "$name"; done
done
echo "end, load average $(cut -d' ' -f1-3 /proc/loadavg)"
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
counter() { grep -o "$1=[0-9.]*[munkMG]\?" | cut -d= -f2 | sed 's/m$/e-3/; s/u$/e-6/; s/n$/e-9/; s/k$/e3/; s/M$/e6/; s/G$/e9/'; }
for name in "${once[@]}"; do
    rise=$(grep "^$name/" "$out" | counter peak_rise_MiB | median)
    echo "$name median of $rounds: peak rises $rise MiB"
done
for name in "${kanji[@]}"; do
    echo "$name median of $rounds: peak rises $(grep "^$name/" "$out" | counter peak_rise_MiB | median) MiB," \
         "own memory $(grep "^$name/" "$out" | counter anon_rise_MiB | median) MiB," \
         "font files' pages $(grep "^$name/" "$out" | counter file_rise_MiB | median) MiB"
done
for name in "${jobs[@]}"; do
    wall=$(grep "^$name" "$out" | awk '{ print $2 }' | median)
    peak=$(grep "^$name" "$out" | counter peak_MB | median)
    echo "$name median of $rounds: $wall ms wall, peak $peak MiB"
done
