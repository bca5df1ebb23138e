#!/usr/bin/env bash
# Time from a command to its dialog's window in the running program under X,
# measured from outside it: bench/dialog_latency/dlglat sends the key or click
# through XTest and polls for the window every millisecond. Each dialog is
# opened RUNS times (median and all runs printed, with the load average);
# a bare Qt dialog (reference_dialog.cpp) is measured the same way first and
# last. The program runs with a private home on a fresh store, LANG=C.
#
#   DISPLAY=:N bench/dialog_latency.sh [build folder] [runs]
#
# Needs an X display with a window manager (Xvfb + openbox), xdotool,
# xwininfo, a C and C++ compiler, libX11/libXtst and Qt's pkg-config files.
# The stamp button is clicked at its place on a 96-dpi display with the IPA
# fonts. Pin the display, the window manager and this script to idle cores
# (taskset) when the machine is shared: every step waits for the X server.
set -uo pipefail
build=${1:-build}
runs=${2:-5}
source "$(dirname "$0")/dialog_latency/common.sh"

reference

privateHome
LANG=C LC_ALL= "$bin" & pids+=($!)
sleep 5

for spec in "印刷設定:ctrl+q" "印刷オプション:ctrl+r" "書式設定:ctrl+y" "行属性の設定:ctrl+g" "操作オプション:ctrl+j" \
            "印刷位置調節:ctrl+l" "宛先一覧表印刷ページ設定:ctrl+s" "エクセル編集用ファイル変換:ctrl+e" "宛先ファイルを開く:ctrl+o"; do
    title=${spec%%:*}; key=${spec##*:}; t=()
    for _ in $(seq "$runs"); do
        front Morvik_x64; t+=("$("$work/dlglat" "$title" key "$key")"); sleep 0.7; close "$title"; sleep 0.3
    done
    report "$title ($key)" "${t[@]}"
done

# The stamp dialog, from its button in the print options: stamp printing is
# switched on first (its check box, then OK).
front Morvik_x64; "$work/dlglat" 印刷オプション key ctrl+r >/dev/null; sleep 0.8
read -r _ x y < <(place 印刷オプション)
xdotool mousemove $((x + 15)) $((y + 296)) click 1; sleep 0.4
xdotool mousemove $((x + 40)) $((y + 355)) click 1; sleep 1
t=()
for _ in $(seq "$runs"); do
    front Morvik_x64; "$work/dlglat" 印刷オプション key ctrl+r >/dev/null; sleep 0.8
    read -r _ x y < <(place 印刷オプション)
    t+=("$("$work/dlglat" スタンプ印刷の選択 click $((x + 260)) $((y + 296)))"); sleep 0.8
    close スタンプ印刷の選択; close 印刷オプション
done
report "スタンプ印刷の選択・設定 (button in the print options)" "${t[@]}"

kill "${pids[-1]}"; sleep 1
reference
