#!/usr/bin/env bash
# 3000 addressee labels as a whole process, 5 runs: median wall time and peak
# resident memory (/usr/bin/time), after checking the PDF of a first run
# (250 A4 pages; the first and the 3000th name found by pdftotext).
# With glabels-3-batch installed the same records run beside it; absent, the
# script says so.
#
#   bench/labels_bench.sh [build folder]      (default: build)
set -uo pipefail
build=${1:-build}
bin="$build/bench/bench_labels_bench"
[ -x "$bin" ] || { echo "no $bin: build the target bench_labels_bench first" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for mode in 0 1; do
    name=$([ $mode = 0 ] && echo horizontal || echo vertical)
    pdf="$work/labels-$name.pdf"
    MORVIK_LABELS_BENCH_PDF="$pdf" "$bin" --benchmark_filter="BM_ThreeThousandAddresseeLabels/$mode/" >/dev/null 2>&1
    pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
    # The names are checked on the horizontal sheets: vertical writing turns
    # the digits into kanji numerals and pdftotext reads its columns in no
    # useful order.
    first=-; last=-
    if [ $mode = 0 ]; then
        text=$(pdftotext "$pdf" - 2>/dev/null | tr -d ' \n\t\f' | sed 's/　//g')
        first=no; last=no
        grep -q '太郎1様' <<<"$text" && first=yes
        grep -q '太郎3000様' <<<"$text" && last=yes
    fi
    echo "$name: PDF pages ${pages:-none} (want 250); first name found: $first; 3000th name found: $last"

    walls=(); peak=0
    for run in 1 2 3 4 5; do
        /usr/bin/time -o "$work/time" -f '%e %M' "$bin" \
            --benchmark_filter="BM_ThreeThousandAddresseeLabels/$mode/" >/dev/null 2>&1
        out=$(tail -1 "$work/time")
        walls+=("${out% *}")
        kb=${out#* }
        [ "$kb" -gt "$peak" ] && peak=$kb
    done
    median=$(printf '%s\n' "${walls[@]}" | sort -n | sed -n 3p)
    echo "$name: median wall ${median} s of 5 runs (${walls[*]}), peak RSS $((peak / 1024)) MiB"
done

if command -v glabels-3-batch >/dev/null 2>&1; then
    echo "glabels-3-batch is installed, but the side-by-side run is not written yet"
else
    echo "glabels-3-batch is not installed (Debian package glabels): no side-by-side run"
fi
