#!/usr/bin/env bash
# The test command: installs what is missing, then builds and runs every test twice, optimised and under
# AddressSanitizer + UndefinedBehaviorSanitizer, and plays the browser build in headless Chromium.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs="${RW_JOBS:-$(nproc)}"
df -h "$root" | tail -1 | awk '{print "disk free: " $4}'

echo "== optimised build =="
bash "$root/scripts/build.sh" build/release Release
(cd "$root/build/release" && ctest --output-on-failure -j "$jobs" --timeout 600)

echo "== sanitizer build =="
bash "$root/scripts/build.sh" build/asan RelWithDebInfo -DRW_SANITIZE=ON -DRW_BUILD_BENCH=OFF
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp"
(cd "$root/build/asan" && ctest --output-on-failure -j "$jobs" --timeout 900)

# Soak: six hours of game time under the sanitizers (some twenty seconds), then two more resumed from the
# save that run left. Any sanitizer report, leak or failed save fails the command.
echo "== soak: the simulator under the sanitizers =="
soak="$(mktemp -d)"
trap 'rm -rf "$soak"' EXIT
"$root/build/asan/ringward-sim" --seconds 21600 --speed 8 --seed 11 --data-dir "$soak" --quiet
"$root/build/asan/ringward-sim" --seconds 7200 --speed 8 --seed 12 --data-dir "$soak" --quiet
# The browser build, played by touch in headless Chromium (installs its toolchain and browser itself).
echo "== the browser build =="
bash "$root/scripts/web-test.sh"
echo "All tests passed (optimised, sanitized and in the browser)."
