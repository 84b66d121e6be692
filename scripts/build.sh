#!/usr/bin/env bash
# Configures and builds one variant: build.sh <dir> <build type> [extra cmake args...]
# RW_JOBS caps the parallel compile jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"; type="$2"; shift 2
cmake -S "$root" -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$root/$dir" -j "${RW_JOBS:-$(nproc)}"
