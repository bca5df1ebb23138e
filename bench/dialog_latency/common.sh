# Shared by dialog_latency.sh and form_switch_latency.sh (sourced, not run):
# the XTest client and the bare Qt reference built into a scratch folder,
# and the helpers that find, raise and close windows and print the figures.
# Expects `build` (the build folder) and `runs`; sets `bin` (the program),
# `work` and `pids`, and cleans up at exit.
bin="$build/app/morvik"
[ -x "$bin" ] || { echo "no $bin: build the target morvik first" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set" >&2; exit 1; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

cc -O2 -o "$work/dlglat" "$here/dlglat.c" -lX11 -l:libXtst.so.6 || exit 1
c++ -O2 -fPIC -o "$work/reference" "$here/reference_dialog.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets) || exit 1

# "id X Y" of the client window whose title holds $1
place() { xwininfo -root -tree | grep -F "\"$1" | head -1 |
          sed -E 's/^ *(0x[0-9a-f]+) .* +\+(-?[0-9]+)\+(-?[0-9]+).*/\1 \2 \3/'; }
close() { for _ in 1 2 3 4 5 6 7 8 9 10; do
              local w; w=$(place "$1" | cut -d' ' -f1); [ -z "$w" ] && return
              xdotool windowactivate --sync "$w" 2>/dev/null; xdotool key Escape; sleep 0.4
          done; }
front() { xdotool windowactivate --sync "$(place "$1" | cut -d' ' -f1)" 2>/dev/null; sleep 0.3; }
report() { # name times...
    local name=$1; shift
    local sorted; sorted=$(printf '%s\n' "$@" | sort -n)
    printf '%s: median %s ms; runs %s; load %s\n' "$name" \
        "$(echo "$sorted" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')" \
        "$(echo "$sorted" | tr '\n' ' ')" "$(cut -d' ' -f1-3 /proc/loadavg)"; }

# The bare Qt dialog, opened `runs` times.
reference() {
    "$work/reference" & pids+=($!)
    sleep 2
    local t=()
    for _ in $(seq "$runs"); do
        front RefMain; t+=("$("$work/dlglat" RefDialog key q)"); sleep 0.7; close RefDialog; sleep 0.3
    done
    report "reference (bare Qt dialog)" "${t[@]}"
    kill "${pids[-1]}"; sleep 1
}

# A private home with a fresh store for the program, LANG=C.
privateHome() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
    mkdir -p "$HOME/Documents" "$XDG_CONFIG_HOME"
    echo "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"" > "$XDG_CONFIG_HOME/user-dirs.dirs"
}
