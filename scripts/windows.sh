#!/usr/bin/env bash
# Builds the Windows game on Debian 12: orvalis-<version>-windows-x86_64.zip.
#
# Installs the mingw-w64 cross compilers and wine64, builds once the Windows
# pieces the game links (Qt Core/Gui/Widgets with the windows platform plugin
# and styles, SDL2, libsndfile, GoogleTest) from Debian's source
# packages into a cache outside the checkout, cross-builds the game and its
# standard-library tests, and packs the zip with every DLL it needs.
#
# Usage: scripts/windows.sh [--cache-only]
#   ORVALIS_WINDOWS_CACHE   the cache (default ~/.cache/orvalis-windows)
#   ORVALIS_WINDOWS_BUILD   the cross build (default build-windows in the checkout)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/windows-env.sh"
jobs=$(nproc)
toolchain="$root/cmake/windows-x86_64.cmake"

log() { printf 'windows: %s\n' "$*" >&2; }

install_packages() {
  "$root/scripts/setup-deps.sh" >&2
  local src=/etc/apt/sources.list.d/orvalis-deb-src.sources
  local need=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
              wine wine64 dpkg-dev perl googletest make nsis icoutils)
  local missing=()
  for p in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # The sources of Qt and SDL come from Debian's archive, as source packages,
  # fetched from wherever this machine already gets its Debian packages (a
  # mirror or a proxy included): the deb-src entries mirror its deb entries.
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    log "adding deb-src entries beside the configured deb ones ($src)"
    python3 "$root/scripts/deb-src-entries.py" >"$src"
    [ -s "$src" ] || { rm -f "$src"; log "no Debian deb entry in the apt sources to take the sources from"; return 1; }
    apt-get update >&2
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    log "installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
  fi
}

# unpack SOURCE_PACKAGE: the unpacked source folder of Debian's package, once.
unpack() {
  local pkg=$1 dir
  mkdir -p "$cache/src"
  if [ ! -f "$cache/src/$pkg.dir" ]; then
    (cd "$cache/src" && apt-get source -q "$pkg" >"$cache/src/$pkg.log" 2>&1) || {
      cat "$cache/src/$pkg.log" >&2; return 1; }
    dir=$(cd "$cache/src" && ls -d "$pkg"-[0-9]*/ | head -n 1)
    echo "$cache/src/${dir%/}" >"$cache/src/$pkg.dir"
  fi
  cat "$cache/src/$pkg.dir"
}

# unpack_orig SOURCE_PACKAGE: the upstream tarball of Debian's package,
# unpacked as it is - for sources whose upstream signature Debian's archive
# lists but does not serve, which stops a plain "apt-get source".
unpack_orig() {
  local pkg=$1 dir="$cache/src/$1-orig"
  mkdir -p "$cache/src"
  if [ ! -d "$dir" ]; then
    (cd "$cache/src" && apt-get source -q --download-only "$pkg" >"$cache/src/$pkg.log" 2>&1) || true
    local tarball; tarball=$(ls "$cache/src/${pkg}"_*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -n 1)
    [ -n "$tarball" ] || { cat "$cache/src/$pkg.log" >&2; return 1; }
    mkdir -p "$dir.part"
    tar xf "$tarball" -C "$dir.part" --strip-components=1
    mv "$dir.part" "$dir"
  fi
  echo "$dir"
}

# autotools_cross SRC BUILD [configure options...]: an autotools project,
# built in a copy of its sources.
autotools_cross() {
  local src=$1 build=$2; shift 2
  rm -rf "$build"; mkdir -p "$(dirname "$build")"
  cp -a "$src" "$build"
  (cd "$build" && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" \
       --enable-shared --disable-static "$@" >&2 && make -j "$jobs" >&2 && make install >&2)
}

# licence NAME FILES...: what the zip must carry for a piece it ships.
licence() {
  local name=$1; shift
  mkdir -p "$prefix/licenses/$name"
  cp -r "$@" "$prefix/licenses/$name/"
}

cmake_cross() {  # cmake_cross SRC BUILD [options...]
  local src=$1 build=$2; shift 2
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >&2
  cmake --build "$build" -j "$jobs" >&2
  cmake --install "$build" >&2
}

build_sdl() {
  [ -f "$cache/sdl2.done" ] && return
  log "building SDL2 for Windows"
  local src; src=$(unpack libsdl2)
  cmake_cross "$src" "$cache/build/sdl2" -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
  licence SDL2 "$src/LICENSE.txt"
  touch "$cache/sdl2.done"
}

# libsndfile decodes every WAV the game plays; MP3 inside a WAV needs mpg123
# (and libsndfile will not take MPEG without lame beside it).
build_sndfile() {
  [ -f "$cache/sndfile.done" ] && return
  log "building mpg123, lame and libsndfile for Windows"
  local mpg lame src
  mpg=$(unpack_orig mpg123)
  autotools_cross "$mpg" "$cache/build/mpg123" --with-cpu=x86-64 --with-audio=dummy \
    --enable-modules=no --enable-network=no
  licence mpg123 "$mpg/COPYING"
  lame=$(unpack_orig lame)
  # lame 3.100 exports a symbol it no longer defines, which a Windows DLL refuses.
  sed -i '/^lame_init_old$/d' "$lame/include/libmp3lame.sym"
  autotools_cross "$lame" "$cache/build/lame" --disable-frontend
  licence lame "$lame/COPYING" "$lame/LICENSE"
  src=$(unpack libsndfile)
  cmake_cross "$src" "$cache/build/sndfile" -DBUILD_SHARED_LIBS=ON -DBUILD_PROGRAMS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=ON \
    -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF -DCMAKE_PREFIX_PATH="$prefix"
  licence libsndfile "$src/COPYING"
  touch "$cache/sndfile.done"
}

build_qt() {
  [ -f "$cache/qt.done" ] && return
  log "building Qt Core/Gui/Widgets for Windows (the long one: about 45 minutes on two cores)"
  local src; src=$(unpack qt6-base)
  # Qt 6.4's windows platform plugin asks for dynamic OpenGL alone, which is
  # on by default even with OpenGL off: it must ask for both.
  sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
      "$src/src/plugins/platforms/windows/qwindowswindow.cpp"
  # Debian's own Qt 6 runs the host tools (moc, rcc, uic). The source package
  # leaves out the tablet header wintab.h, so tablet events are off; what the
  # game does not use is left out too.
  cmake_cross "$src" "$cache/build/qt" -DBUILD_SHARED_LIBS=ON \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_testlib=OFF -DFEATURE_sql_sqlite=OFF
  licence Qt "$src/LICENSES"
  touch "$cache/qt.done"
}

build_gtest() {
  [ -f "$cache/gtest.done" ] && return
  log "building GoogleTest for Windows"
  cmake_cross /usr/src/googletest "$cache/build/gtest" -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF
  touch "$cache/gtest.done"
}

build_cache() {
  mkdir -p "$cache" "$prefix"
  build_sdl
  build_gtest
  build_qt
  build_sndfile
  rm -rf "$cache/build"
}

main() {
  install_packages
  build_cache
  [ "${1:-}" = "--cache-only" ] && { log "cache ready in $cache"; return; }
  "$root/scripts/windows-build.sh"
}

main "$@"
