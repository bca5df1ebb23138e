#!/usr/bin/env bash
# Runs scripts/start-cups.sh as a developer with a Japanese desktop does, with
# LANG and LC_ALL set to ja_JP.UTF-8, where lpstat gives its answers in
# Japanese. The script must still see its server come up and its queues accept
# jobs and print the lines that point the print tests at them, and a second
# run must find that server again instead of starting another.
#
# The server is a private one in a folder of its own, stopped and removed at
# the end, so the server the print tests share is never touched.
#
# usage: start-cups-japanese-locale.sh <start-cups.sh>
# Exits 77 (skipped) where CUPS cannot run on this machine, except under CI,
# where every package the tests need is installed (scripts/deps.sh).
set -uo pipefail
script=$1

ci=${CI:-}
ci=${ci,,}
unavailable() {
  if [[ -n $ci && $ci != 0 && $ci != false ]]; then
    echo "FAIL: missing under CI: $* (scripts/deps.sh installs it)"
    exit 1
  fi
  echo "SKIP: not on this machine: $*"
  exit 77
}
fail() { echo "FAIL: $*"; exit 1; }

[[ $(id -u) -eq 0 ]] || unavailable "root (cups-pdf runs as root)"
hash cupsd lpadmin lpstat cupsenable cupsaccept 2>/dev/null || unavailable "CUPS's programs (Debian package cups)"
[[ -x /usr/lib/cups/backend/cups-pdf ]] || unavailable "the cups-pdf backend (printer-driver-cups-pdf)"

japanese() { env -u LANGUAGE -u LC_MESSAGES LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 "$@"; }

base=$(mktemp -d /tmp/morvik-cups-ja.XXXXXX) || fail "no temporary folder"
stop_server() {
  local pid
  pid=$(cat "$base/cupsd.pid" 2>/dev/null) || pid=
  if [[ -n $pid ]] && grep -qx cupsd "/proc/$pid/comm" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 100); do
      [[ -e /proc/$pid ]] || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
  fi
  # cups-pdf's settings for this server's instance.
  grep -lx "Out $base/out" /etc/cups/cups-pdf-morvik*.conf 2>/dev/null | xargs -r rm -f
  rm -rf "$base"
}
trap stop_server EXIT

# lpstat takes its language from LC_ALL, LC_MESSAGES or LANG itself, whether
# or not the C library has the ja_JP.UTF-8 locale; without its Japanese
# messages (cups-common) it answers in English, and the run would show nothing.
answer=$(japanese CUPS_SERVER="$base/none.sock" lpstat -r 2>&1)
[[ $answer != *"not running"* ]] || unavailable "lpstat's Japanese messages (Debian package cups-common)"

# One run of the script, under the Japanese locale and in the private folder.
run() {
  japanese MORVIK_CUPS_DIR="$base" "$script"
}

first=$(run)
[[ -n $first ]] || fail "start-cups.sh printed nothing under ja_JP.UTF-8 (its reasons are above)"
pid=$(cat "$base/cupsd.pid" 2>/dev/null)
(
  unset CUPS_SERVER MORVIK_CUPS_QUEUE MORVIK_CUPS_OUTPUT MORVIK_CUPS_LOG MORVIK_CUPS_MARGIN_QUEUE
  eval "$first"
  [[ ${CUPS_SERVER:-} == "$base/cups.sock" ]] || fail "CUPS_SERVER is '${CUPS_SERVER:-}', not the server's socket"
  [[ ${MORVIK_CUPS_OUTPUT:-} == "$base/out" ]] || fail "MORVIK_CUPS_OUTPUT is '${MORVIK_CUPS_OUTPUT:-}'"
  [[ -n ${MORVIK_CUPS_QUEUE:-} ]] || fail "no MORVIK_CUPS_QUEUE in: $first"
  [[ -n ${MORVIK_CUPS_MARGIN_QUEUE:-} ]] || fail "no MORVIK_CUPS_MARGIN_QUEUE in: $first"
  for queue in "$MORVIK_CUPS_QUEUE" "$MORVIK_CUPS_MARGIN_QUEUE"; do
    LC_ALL=C lpstat -a "$queue" 2>&1 | grep -q "^$queue accepting" || fail "the queue $queue does not accept jobs"
  done
) || exit 1

second=$(run)
[[ $second == "$first" ]] || fail "a second run printed '$second' instead of '$first'"
[[ $(cat "$base/cupsd.pid" 2>/dev/null) == "$pid" ]] || fail "a second run started another server instead of finding the running one"
echo "PASS: start-cups.sh starts its server and finds it again under ja_JP.UTF-8"
