#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/ (or
# $MORVIK_FUZZ_BUILD_DIR) and runs one of them for SECONDS on its seed corpus.
#
#   scripts/fuzz.sh TARGET [SECONDS]     e.g. scripts/fuzz.sh reg_import 120
#   scripts/fuzz.sh --list
#
# Inputs that crash a target or fail one of its checks are kept in
# tests/fuzz/findings/TARGET/; the corpus the run grows stays in the build
# folder. Extra arguments after SECONDS go to libFuzzer (-jobs=4, -max_len=…).
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(address_file sender_file reg_import settings_store cp932 utf16 utf8 nos_file yf_file postcode_table
  postcode_search zip_entry tab_conversion stamp_values)
if [[ $# -lt 1 || $1 == -h || $1 == --help ]]; then
  sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
if [[ $1 == --list ]]; then
  printf '%s\n' "${targets[@]}"
  exit 0
fi
target=${1#fuzz_}
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
if [[ ! " ${targets[*]} " == *" $target "* ]]; then
  echo "unknown target '$target'; one of: ${targets[*]}" >&2
  exit 2
fi

# clang and its runtime libraries (libFuzzer and the sanitizers) besides what
# scripts/deps.sh installs, installed the same way when missing.
packages=(clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${MORVIK_FUZZ_BUILD_DIR:-build-fuzz}
mkdir -p "$build_dir"
# Several targets may run at once: one of them builds at a time.
(
  flock 9
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DMORVIK_FUZZ=ON -DMORVIK_BUILD_TESTS=OFF -DMORVIK_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build_dir" --target "fuzz_$target" --parallel "$(nproc)"
) 9>"$build_dir/.build.lock"

seeds=tests/fuzz/corpus/$target
grown=$build_dir/fuzz-corpus/$target
findings=tests/fuzz/findings/$target
mkdir -p "$grown" "$findings"
corpora=("$grown" "$seeds")

# The postcode fixtures are CSV in Shift_JIS and UTF-8: the heads of
# them are address and sender files of a kind (quoted fields, the other
# encoding).
fixtures=${MORVIK_FIXTURES:-tests/fixtures}/postcode
if [[ ($target == address_file || $target == sender_file) && -d $fixtures ]]; then
  shared=$build_dir/fuzz-shared/$target
  mkdir -p "$shared"
  for f in JIGYOSYO.sample.CSV utf_ken_all.csv; do
    [[ -f $fixtures/$f ]] && head -n 20 "$fixtures/$f" > "$shared/$f.head"
  done
  corpora+=("$shared")
fi

dict=()
case $target in
  reg_import | settings_store) dict=(-dict=tests/fuzz/reg.dict) ;;
  address_file | sender_file) dict=(-dict=tests/fuzz/data_file.dict) ;;
esac

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
set +e
"$build_dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -max_len=65536 \
  -artifact_prefix="$findings/" -print_final_stats=1 "${dict[@]}" "$@" "${corpora[@]}"
rc=$?
set -e
if [[ -z $(ls -A "$findings") ]]; then
  rmdir "$findings"
  rmdir tests/fuzz/findings 2>/dev/null || true
else
  echo "Findings kept in $findings/:"
  ls -l "$findings"
fi
exit $rc
