#!/usr/bin/env bash
# Start-up as a user meets it: the program started as a new process with
# fresh settings (an empty XDG_CONFIG_HOME) on an X display, timed to the map
# of its main window, each run paired with a run of a Qt main window showing
# one Japanese label, built with the same flags. Prints every pair, the
# medians and the median of the pairs' ratios, and the load average before
# and after; each for the wall time and for the processor time the program's
# threads took up to the map (on a busy machine the wall time also holds the
# waits for a core).
#
#   bench/startup_bench.sh [build folder] [runs]     (default: build, 20)
#
# Uses $DISPLAY when set; otherwise starts Xvfb on :17 (MORVIK_BENCH_DISPLAY
# names another) for the run. No window manager runs: a top-level window's
# map is seen on the root window.
set -uo pipefail
build=${1:-build}
runs=${2:-20}
timer="$build/bench/startup_map_timer"
reference="$build/bench/startup_reference_window"
morvik="$build/app/morvik"
for f in "$timer" "$reference" "$morvik"; do
    [ -x "$f" ] || { echo "no $f: build the targets morvik, startup_map_timer and startup_reference_window" >&2; exit 1; }
done
work=$(mktemp -d)
xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=${MORVIK_BENCH_DISPLAY:-:17}
    Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

# One start with settings and a runtime folder of its own (no instance
# running, none left behind); prints wall and processor milliseconds.
start() {
    local title=$1 program=$2 config runtime
    config=$(mktemp -d "$work/config.XXXX")
    runtime=$(mktemp -d "$work/runtime.XXXX")
    XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$runtime" "$timer" "$title" "$program"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# One start of each first, not counted: the files come into the page cache.
start "Morvik_x64" "$morvik" >/dev/null
start "Reference window" "$reference" >/dev/null
mw=(); bw=(); rw=(); mc=(); bc=(); rc=()
for run in $(seq "$runs"); do
    m=$(start "Morvik_x64" "$morvik") || { echo "run $run: Morvik's window did not map" >&2; exit 1; }
    b=$(start "Reference window" "$reference") || { echo "run $run: the reference window did not map" >&2; exit 1; }
    read -r m_wall m_cpu <<<"$m"
    read -r b_wall b_cpu <<<"$b"
    r_wall=$(awk -v m="$m_wall" -v b="$b_wall" 'BEGIN { printf "%.2f", m / b }')
    r_cpu=$(awk -v m="$m_cpu" -v b="$b_cpu" 'BEGIN { printf "%.2f", m / b }')
    echo "run $run: Morvik $m_wall ms ($m_cpu ms CPU), reference $b_wall ms ($b_cpu ms CPU), ratio $r_wall ($r_cpu CPU)"
    mw+=("$m_wall"); bw+=("$b_wall"); rw+=("$r_wall"); mc+=("$m_cpu"); bc+=("$b_cpu"); rc+=("$r_cpu")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "median of $runs, wall: Morvik $(median "${mw[@]}") ms, reference $(median "${bw[@]}") ms, ratio of the pairs $(median "${rw[@]}")"
echo "median of $runs, CPU:  Morvik $(median "${mc[@]}") ms, reference $(median "${bc[@]}") ms, ratio of the pairs $(median "${rc[@]}")"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
