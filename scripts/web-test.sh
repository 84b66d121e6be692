#!/usr/bin/env bash
# Plays the browser build in headless Chromium as a phone would: 390x844 CSS pixels at 3 device pixels each,
# touch only. Serves build/web/ on a loopback port, accepts the terms, starts, buys an upgrade by touch,
# reloads and checks the purchase was kept, and writes screenshots to build/web-test/.
# `web-test.sh --bench` instead measures the download sizes, the time to the first drawn frame and the
# frame rate in battle. Brings the page up to date first (scripts/web.sh, incremental).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
node_dir="$root/build/web-node"
out="$root/build/web-test"
mode=test
[ "${1:-}" = "--bench" ] && mode=bench

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif sudo -n true 2>/dev/null; then sudo "$@"; else
    echo "web-test.sh: needs root for: $*" >&2
    exit 1
  fi
}

bash "$root/scripts/web.sh" >/dev/null

# Chromium from PATH or CHROMIUM; Debian's package when there is none.
browser="${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}"
if [ -z "$browser" ]; then
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq chromium >/dev/null
  browser="$(command -v chromium)"
fi
# The driver only; it never downloads a browser of its own.
if ! command -v npm >/dev/null; then
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq npm >/dev/null
fi
if [ ! -d "$node_dir/node_modules/playwright-core" ]; then
  npm install --prefix "$node_dir" --no-audit --no-fund --silent playwright-core@1 >/dev/null
fi

port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build/web" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done

mkdir -p "$out"
NODE_PATH="$node_dir/node_modules" CHROMIUM="$browser" node "$root/tests/web/web_test.cjs" \
  "--url=http://127.0.0.1:$port/" "--out=$out" "--mode=$mode" "--web=$root/build/web"
