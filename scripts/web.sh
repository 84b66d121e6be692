#!/usr/bin/env bash
# Builds the game for phones' browsers into build/web/ (page, .wasm, preloaded assets, web app manifest,
# icons and service worker). SDL2, SDL2_ttf and FreeType for WebAssembly are built once from their Debian
# source packages into build/web-deps/ and reused by later runs.
# `web.sh deps` stops after the libraries. RW_WEB_CONFIG_URL=https://... builds the page with that remote
# configuration address (default: the bundled document). RW_JOBS caps the parallel compile jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${RW_JOBS:-$(nproc)}"
deps="$root/build/web-deps"
prefix="$deps/prefix"
out="$root/build/web"
# The CJK face of the desktop build (scripts/deps.sh installs it), where the front end looks for it.
cjk_source=/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc
native="$root/build/release"

# Debian packages the web build needs beyond the README's (the desktop build's own come from deps.sh).
RW_WEB_PACKAGES=(emscripten dpkg-dev fonttools fonts-wqy-zenhei)
# The source packages built for WebAssembly, in dependency order.
RW_WEB_SOURCES=(freetype libsdl2 libsdl2-ttf)

log() { echo "web.sh: $*"; }

# The toolchain's JavaScript optimiser needs Debian's acorn, which a Node.js from elsewhere does not see.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; elif sudo -n true 2>/dev/null; then sudo "$@"; else
    echo "web.sh: needs root for: $*" >&2
    exit 1
  fi
}

install_packages() {
  local missing=()
  for pkg in "${RW_WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return
  log "installing ${missing[*]}"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq "${missing[@]}" >/dev/null
}

# apt-get source needs deb-src lines; Debian images often ship only binary ones.
enable_sources() {
  apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' && return
  log "enabling Debian source packages"
  local list=/etc/apt/sources.list.d/ringward-deb-src.sources
  as_root tee "$list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  as_root apt-get update -qq
}

# Unpacks a source package under build/web-deps/src once and prints its folder.
fetch_source() {
  local pkg="$1"
  mkdir -p "$deps/src"
  local dir
  dir="$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "${pkg}-[0-9]*" | head -n1)"
  if [ -z "$dir" ]; then
    (cd "$deps/src" && apt-get source -qq "$pkg" >/dev/null 2>&1) || {
      echo "web.sh: apt-get source $pkg failed" >&2
      exit 1
    }
    dir="$(find "$deps/src" -maxdepth 1 -mindepth 1 -type d -name "${pkg}-[0-9]*" | head -n1)"
  fi
  echo "$dir"
}

# Configures, builds and installs one CMake project for WebAssembly into the prefix, once.
build_dep() {
  local name="$1" source="$2"
  shift 2
  local stamp="$deps/$name.stamp"
  [ -f "$stamp" ] && return
  log "building $name for WebAssembly"
  rm -rf "$deps/build-$name"
  emcmake cmake -S "$source" -B "$deps/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/$name.log" 2>&1 || {
    tail -n 30 "$deps/$name.log" >&2
    exit 1
  }
  cmake --build "$deps/build-$name" -j "$jobs" >>"$deps/$name.log" 2>&1 &&
    cmake --install "$deps/build-$name" >>"$deps/$name.log" 2>&1 || {
    tail -n 30 "$deps/$name.log" >&2
    exit 1
  }
  rm -rf "$deps/build-$name"
  touch "$stamp"
}

build_deps() {
  enable_sources
  local freetype sdl ttf
  freetype="$(fetch_source freetype)"
  sdl="$(fetch_source libsdl2)"
  ttf="$(fetch_source libsdl2-ttf)"
  build_dep freetype "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_dep sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  build_dep sdl2_ttf "$ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
  # The header-only libraries the game compiles against, from the Debian packages the desktop build uses.
  # Their times are kept, so that an unchanged copy rebuilds nothing.
  mkdir -p "$prefix/include"
  cp -rp /usr/include/nlohmann /usr/include/CLI "$prefix/include/"
}

# The icons are drawn by the game's own icon painter, so the native helper is built first.
write_icons() {
  log "drawing the icons"
  if [ ! -f "$native/build.ninja" ]; then
    cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$native" -j "$jobs" --target ringward-icon >/dev/null
  mkdir -p "$out/icons"
  for size in 192 512; do
    "$native/ringward-icon" --size "$size" --out "$out/icons/icon-$size.png"
    "$native/ringward-icon" --size "$size" --maskable --out "$out/icons/icon-$size-maskable.png"
  done
  "$native/ringward-icon" --size 180 --out "$out/icons/apple-touch-icon.png"
}

# The service worker caches every file of the build under a name that changes with their content, so a
# new build replaces the old cache and an unchanged one keeps it.
write_service_worker() {
  local files version
  files="$(cd "$out" && find . -maxdepth 2 -type f ! -name 'sw.js' ! -name '*.gz' ! -path './CMakeFiles/*' \
    \( -name '*.html' -o -name '*.js' -o -name '*.wasm' -o -name '*.data' -o -name '*.png' \
    -o -name '*.webmanifest' \) | sed 's|^\./||' | sort)"
  version="$(cd "$out" && echo "$files" | xargs sha256sum | sha256sum | cut -c1-16)"
  {
    echo "const CACHE = 'ringward-$version';"
    echo "const FILES = ['./',"
    echo "$files" | sed "s|.*|  './&',|"
    echo "];"
    cat "$root/src/platform/web/page/sw.js"
  } >"$out/sw.js"
}

# Japanese, Korean and Chinese need the CJK face, whose whole file (17 MB) is too large for a page: the
# build carries the part of it that the game's texts use, cut again whenever those texts change.
write_cjk_font() {
  local chars="$deps/cjk-chars.txt" subset="$deps/cjk-subset.ttf"
  python3 - "$root/assets/i18n" >"$chars.new" <<'PY'
import json, pathlib, sys
chars = set()
for table in pathlib.Path(sys.argv[1]).glob("*/*.json"):
    for text in json.loads(table.read_text(encoding="utf-8")).values():
        if isinstance(text, str):
            chars.update(c for c in text if ord(c) > 0x2e7f)
print("".join(sorted(chars)))
PY
  if [ -f "$subset" ] && cmp -s "$chars" "$chars.new"; then rm "$chars.new"; return; fi
  mv "$chars.new" "$chars"
  pyftsubset "$cjk_source" --font-number=0 --text-file="$chars" --output-file="$subset" 2>/dev/null
  log "CJK face cut to $(($(stat -c %s "$subset") / 1024)) KB"
}

main() {
  install_packages
  local started=$SECONDS
  build_deps
  if [ "${1:-}" = "deps" ]; then
    log "libraries ready in $prefix ($((SECONDS - started)) s)"
    return
  fi
  write_cjk_font
  log "building the game"
  emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRW_WEB_PREFIX="$prefix" \
    -DRW_WEB_CONFIG_URL="${RW_WEB_CONFIG_URL:-}" -DRW_WEB_CJK_FONT="$deps/cjk-subset.ttf" \
    -DRW_WEB_CJK_PATH="$cjk_source" >/dev/null
  cmake --build "$out" -j "$jobs"
  cp "$root/src/platform/web/page/index.html" "$root/src/platform/web/page/manifest.webmanifest" "$out/"
  write_icons
  write_service_worker
  log "done in $((SECONDS - started)) s: $out/index.html"
}

main "$@"
