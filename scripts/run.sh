#!/usr/bin/env bash
# The play command: installs what is missing, builds the game and starts it in a window.
# Extra arguments go to the game (e.g. --data-dir DIR, --headless).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" build/release Release -DRW_BUILD_BENCH=OFF
exec "$root/build/release/ringward" "$@"
