#!/usr/bin/env bash
# Time from a switch of the address form to its new preview window in the
# running program under X, measured as bench/dialog_latency.sh measures the
# dialogs: the key or the click sent through XTest, then a 1 ms poll for a
# viewable window with the new preview's title. Each switch runs RUNS times
# (median and all runs printed, with the load average), the bare Qt dialog
# of dialog_latency first and last.
#
# The program runs with a private home whose store names an addressee file
# of RECORDS records (Shift_JIS), as a user's does once a data file was made:
#   F8       ラベル, into label mode        "プレビュー - ラベル"
#   F7       宛名, back to envelopes        "プレビュー - 長３号"
#   ハガキ   chosen in the size list (click on the list, Home, 10 × Down,
#            then Return is measured)       "プレビュー - ハガキ"
#   長３号   chosen again the same way      "プレビュー - 長３号"
#   Ctrl+K   のし, the noshi form           "プレビュー　-　のし袋・のし紙"
#   F7       宛名, from the noshi form back to the address form
#
#   DISPLAY=:N bench/form_switch_latency.sh [build folder] [runs] [records]
#
# Needs what dialog_latency.sh needs, and iconv. The size list is clicked at
# its place in the main window on a 96-dpi display with the IPA fonts. Pin
# the display, the window manager and this script to idle cores (taskset)
# when the machine is shared.
set -uo pipefail
build=${1:-build}
runs=${2:-5}
records=${3:-3000}
source "$(dirname "$0")/dialog_latency/common.sh"

reference

privateHome
book="$work/book.csv"
awk -v n="$records" 'BEGIN { for (i = 1; i <= n; ++i)
    printf "登録名%d,100-0001,東京都千代田区千代田%d-1,,,,,山田 太郎%d,様\r\n", i, i, i }' | iconv -t CP932 > "$book"

# The program's first start writes its store; the data file and the mark of
# a user who has made one go into it before the measured start.
LANG=C LC_ALL= "$bin" & pids+=($!)
sleep 5
kill "${pids[-1]}"; sleep 1
store=$(find "$XDG_CONFIG_HOME" -name settings.reg | head -1)
[ -n "$store" ] || { echo "the program wrote no settings.reg" >&2; exit 1; }
iconv -f UTF-16LE -t UTF-8 "$store" | sed -e 's/\r$//' \
    -e 's/^\(\[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\Common\]\)$/\1\n"File Sakusei Keiken"=dword:00000001/' \
    > "$work/store.txt"
printf '\n[HKEY_CURRENT_USER\\Software\\Halvessund\\Morvik\\FileAtesaki]\n"Path"="%s"\n"Page"=dword:00000001\n' \
    "$book" >> "$work/store.txt"
sed -e 's/$/\r/' "$work/store.txt" | iconv -f UTF-8 -t UTF-16LE > "$store"

LANG=C LC_ALL= "$bin" & pids+=($!)
sleep 5

# The size list's entry `down` places below the first, chosen; Return is the
# measured step when `title` is given.
chooseSize() { # down [title]
    front Morvik_x64
    local x y; read -r _ x y < <(place Morvik_x64)
    xdotool mousemove $((x + 150)) $((y + 187)) click 1; sleep 0.6
    xdotool key Home; for _ in $(seq "$1"); do xdotool key Down; done; sleep 0.2
    "$work/dlglat" "${2:--}" key Return
}

f8=(); f7=(); hagaki=(); cho3=(); noshi=(); back=()
for _ in $(seq "$runs"); do
    front Morvik_x64; f8+=("$("$work/dlglat" "プレビュー - ラベル" key F8)"); sleep 1
    front Morvik_x64; f7+=("$("$work/dlglat" "プレビュー - 長３号" key F7)"); sleep 1
    hagaki+=("$(chooseSize 10 "プレビュー - ハガキ")"); sleep 1
    cho3+=("$(chooseSize 0 "プレビュー - 長３号")"); sleep 1
    front Morvik_x64; noshi+=("$("$work/dlglat" "のし袋・のし紙" key ctrl+k)"); sleep 1
    front Morvik_x64; back+=("$("$work/dlglat" "プレビュー - 長３号" key F7)"); sleep 1
done
report "ラベル (F8)" "${f8[@]}"
report "宛名 (F7), from label mode" "${f7[@]}"
report "ハガキ in the size list" "${hagaki[@]}"
report "長３号 in the size list" "${cho3[@]}"
report "のし (Ctrl+K)" "${noshi[@]}"
report "宛名 (F7), from the noshi form" "${back[@]}"

kill "${pids[-1]}"; sleep 1
reference
