#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (in build/fuzz) and runs each for SECONDS (default 60)
# from seed corpora: the bundled documents, a saved game and some addresses. An input that makes a target
# crash is written to tests/fuzz/regressions/<target>/, which the normal test run replays.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(save_file remote_config authored_data config_url json); fi
clang="${CLANG:-clang++-14}"
command -v "$clang" >/dev/null || { echo "fuzz.sh needs $clang (Debian: clang-14)" >&2; exit 1; }

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" \
  -DRW_FUZZ=ON -DRW_BUILD_SDL=OFF -DRW_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

# Seed corpora, made afresh each run; what the fuzzer adds stays in build/fuzz/corpus between runs.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{save_file,remote_config,authored_data,config_url,json}
cp "$root"/tests/fuzz/seeds/save_file/* "$seeds/save_file/"
cp "$root"/tests/fuzz/seeds/config_url/* "$seeds/config_url/"
cp "$root/assets/remote/config.json" "$seeds/remote_config/"
i=0
for file in upgrades tower enemies sounds effects player spawner enemy_scaling worlds; do
  { printf "\\$(printf '%03o' "$i")"; cat "$root/assets/data/$file.json"; } > "$seeds/authored_data/$file"
  i=$((i + 1))
done
find "$root/assets" -name '*.json' -exec cp --backup=numbered {} "$seeds/json/" \;
cp "$seeds/save_file/"* "$seeds/remote_config/"* "$seeds/json/"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
summary=()
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  kept="$root/tests/fuzz/regressions/$target"
  mkdir -p "$corpus" "$kept"
  log="$build/$target.log"
  echo "== fuzz_$target for ${seconds}s =="
  set +e
  (cd "$build" && "./fuzz_$target" "$corpus" "$seeds/$target" "$kept" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=4096 -max_len=65536 -artifact_prefix="$kept/" -print_final_stats=1 >"$log" 2>&1)
  result=$?
  set -e
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)"
  if [ "$result" -ne 0 ]; then
    status=1
    summary+=("fuzz_$target: ${runs:-?} executions, FAULT (input kept in tests/fuzz/regressions/$target; log $log)")
  else
    summary+=("fuzz_$target: ${runs:-?} executions, no fault")
  fi
done
printf '%s\n' "${summary[@]}"
exit "$status"
