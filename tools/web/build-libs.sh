#!/usr/bin/env bash
# Builds every third-party library of the game for WebAssembly from Debian's source packages, once,
# into a cache outside the clone keyed by the Debian versions, Debian's emscripten and this script.
# Prints the prefix on the last line of its output. Later runs find the prefix and return at once.
#   BELOTE_WEB_CACHE   cache folder (default /var/cache/belote-web as root, else ~/.cache/belote-web)
#   BELOTE_WEB_JOBS    parallel jobs in all (default 6)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH=/usr/share/nodejs  # the node on PATH may not find Debian's acorn otherwise

if [ -n "${BELOTE_WEB_CACHE:-}" ]; then cache=$BELOTE_WEB_CACHE
elif [ "$(id -u)" -eq 0 ]; then cache=/var/cache/belote-web
else cache=${XDG_CACHE_HOME:-$HOME/.cache}/belote-web; fi
jobs=${BELOTE_WEB_JOBS:-6}
half=$(( jobs > 1 ? jobs / 2 : 1 ))

source_packages=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer zlib freetype harfbuzz libpng1.6
  libjpeg-turbo sqlite3 fribidi utf8proc pugixml fmtlib spdlog nlohmann-json3 cli11 googletest)

declare -A version
for p in "${source_packages[@]}"; do
  dsc=$(apt-get source --print-uris "$p" 2>/dev/null | grep -o "[^/' ]*\.dsc'" | head -1 | tr -d "'")
  [ -n "$dsc" ] || { echo "No Debian source package $p: run tools/web/setup.sh first." >&2; exit 1; }
  v=${dsc#*_}; v=${v%.dsc}; version[$p]=$(printf '%b' "${v//%/\\x}")
done
manifest=$( { for p in "${source_packages[@]}"; do echo "$p ${version[$p]}"; done
  echo "emscripten $(dpkg-query -W -f='${Version}' emscripten)"
  echo "script $(sha256sum "$0" | cut -c1-16)"; } )
key=$(echo "$manifest" | sha256sum | cut -c1-16)
prefix=$cache/$key/prefix
if [ -f "$cache/$key/done" ]; then echo "$prefix"; exit 0; fi

mkdir -p "$cache/src" "$cache/$key/build" "$prefix/lib/pkgconfig" "$prefix/include"
echo "$manifest" >"$cache/$key/versions.txt"
work=$cache/$key/build
emu="-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch"  # emcmake's own flag breaks node 20

# fetch PKG: the unpacked Debian source (with Debian's patches) of PKG's cached version.
fetch() {
  local p=$1 dir=$cache/src/$1_${version[$1]}
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get source -q "$p" >/dev/null 2>&1) || { echo "apt-get source $p failed" >&2; exit 1; }
    touch "$dir/.unpacked"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

# cmake_lib NAME SRC [args...]: configure, build and install a CMake project into the prefix.
cmake_lib() {
  local name=$1 src=$2; shift 2
  emcmake cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$emu" "$@" >"$work/$name.log" 2>&1
  cmake --build "$work/$name" -j "$half" >>"$work/$name.log" 2>&1
}

# step NAME FUNCTION: runs a build step once; its log stays in the build folder.
step() {
  local name=$1; shift
  [ -f "$work/$name.ok" ] && return 0
  local t0=$SECONDS
  if ! "$@"; then echo "web library $name failed; see $work/$name.log" >&2; tail -20 "$work/$name.log" >&2; return 1; fi
  touch "$work/$name.ok"
  echo "  $name: $((SECONDS - t0)) s"
}

sdl2() {
  cmake_lib sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake --install "$work/sdl2" >>"$work/sdl2.log" 2>&1
}
zlib() {
  local src; src=$(fetch zlib)
  # zlib's CMake wants win32 files that the Debian tarball leaves out; its configure works.
  (cd "$src" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$half" libz.a &&
    cp libz.a "$prefix/lib/" && cp zlib.h zconf.h "$prefix/include/" && make distclean) >"$work/zlib.log" 2>&1 || return 1
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\nName: zlib\nDescription: zlib\nVersion: 1.2.13\nLibs: -L${libdir} -lz\nCflags: -I${includedir}\n' "$prefix" >"$prefix/lib/pkgconfig/zlib.pc"
}
libpng() {
  cmake_lib libpng "$(fetch libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DZLIB_ROOT="$prefix" -DM_LIBRARY=
  cmake --install "$work/libpng" >>"$work/libpng.log" 2>&1
}
libjpeg() {
  local src; src=$(fetch libjpeg-turbo)
  emcmake cmake -S "$src" -B "$work/libjpeg" -G Ninja -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF "$emu" >"$work/libjpeg.log" 2>&1 || return 1
  # The install step wants the command-line tools; the library and its four headers are enough.
  cmake --build "$work/libjpeg" -j "$half" --target jpeg-static >>"$work/libjpeg.log" 2>&1 || return 1
  cp "$work/libjpeg/libjpeg.a" "$prefix/lib/" &&
    cp "$src/jpeglib.h" "$src/jmorecfg.h" "$src/jerror.h" "$work/libjpeg/jconfig.h" "$prefix/include/"
}
freetype() {
  # Its own zlib copy would clash with libz at link time.
  cmake_lib freetype "$(fetch freetype)" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --install "$work/freetype" >>"$work/freetype.log" 2>&1
}
harfbuzz() {
  cmake_lib harfbuzz "$(fetch harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
  cmake --install "$work/harfbuzz" >>"$work/harfbuzz.log" 2>&1
}
sdl2_ttf() {
  cmake_lib sdl2_ttf "$(fetch libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_INSTALL=ON
  cmake --install "$work/sdl2_ttf" >>"$work/sdl2_ttf.log" 2>&1
}
sdl2_image() {
  cmake_lib sdl2_image "$(fetch libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_INSTALL=ON
  cmake --install "$work/sdl2_image" >>"$work/sdl2_image.log" 2>&1
}
sdl2_mixer() {
  # The .ogg sounds play through the stb_vorbis copy that SDL2_mixer's sources carry.
  cmake_lib sdl2_mixer "$(fetch libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_INSTALL=ON
  cmake --install "$work/sdl2_mixer" >>"$work/sdl2_mixer.log" 2>&1
}
fmt() {
  cmake_lib fmt "$(fetch fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF && cmake --install "$work/fmt" >>"$work/fmt.log" 2>&1
}
spdlog() {
  cmake_lib spdlog "$(fetch spdlog)" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF \
    -DSPDLOG_BUILD_BENCH=OFF && cmake --install "$work/spdlog" >>"$work/spdlog.log" 2>&1
}
json() {
  cmake_lib json "$(fetch nlohmann-json3)" -DJSON_BuildTests=OFF && cmake --install "$work/json" >>"$work/json.log" 2>&1
}
cli11() {
  cmake_lib cli11 "$(fetch cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF &&
    cmake --install "$work/cli11" >>"$work/cli11.log" 2>&1
}
pugixml() {
  cmake_lib pugixml "$(fetch pugixml)" -DPUGIXML_BUILD_TESTS=OFF && cmake --install "$work/pugixml" >>"$work/pugixml.log" 2>&1
}
utf8proc() {
  cmake_lib utf8proc "$(fetch utf8proc)" -DUTF8PROC_ENABLE_TESTING=OFF &&
    cmake --install "$work/utf8proc" >>"$work/utf8proc.log" 2>&1
}
fribidi() {
  local src; src=$(fetch fribidi)
  # Its config.sub predates the wasm triple; the generated tables ship in the tarball.
  (cd "$src" && emconfigure ./configure --host=i686-pc-linux-gnu --prefix="$prefix" --disable-shared \
    --enable-static --disable-docs && emmake make -j "$half" -C lib && emmake make -C lib install &&
    make install-pkgconfigDATA && make distclean) >"$work/fribidi.log" 2>&1
}
sqlite3() {
  local src; src=$(fetch sqlite3)
  mkdir -p "$work/sqlite3"
  # The Debian source is the full tree: the amalgamation is made natively, then compiled for wasm.
  (cd "$work/sqlite3" && "$src/configure" --disable-tcl && make sqlite3.c &&
    emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o &&
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/") >"$work/sqlite3.log" 2>&1
}
googletest() {
  cmake_lib googletest "$(fetch googletest)" -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fexceptions &&
    cmake --install "$work/googletest" >>"$work/googletest.log" 2>&1
}

t0=$SECONDS
echo "Building the web libraries into $prefix"
# SDL2's configure is long and serial, so the other libraries build beside it with half the jobs each.
step sdl2 sdl2 &
sdl_pid=$!
for lib in zlib libpng libjpeg freetype harfbuzz fmt spdlog json cli11 pugixml utf8proc fribidi sqlite3 googletest; do
  step "$lib" "$lib" || { kill "$sdl_pid" 2>/dev/null; exit 1; }
done
wait "$sdl_pid"
half=$jobs
for lib in sdl2_ttf sdl2_image sdl2_mixer; do step "$lib" "$lib"; done
touch "$cache/$key/done"
echo "Web libraries built in $((SECONDS - t0)) s"
echo "$prefix"
