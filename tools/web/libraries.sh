#!/usr/bin/env bash
# Builds the C and C++ libraries that the browser edition links, with Emscripten, from Debian's source packages.
#
#   tools/web/libraries.sh PREFIX
#
# Emscripten's own ports cannot be used: Debian freezes its cache. The result is kept in PREFIX, which names the
# recipe it was built from, so a later build (or a clean clone on the same machine) finds it ready. Building from
# nothing takes several minutes; the rest of the web build waits for it.
set -euo pipefail
shopt -s inherit_errexit

prefix=$1
jobs=${ND_JOBS:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$prefix.work
# The game throws and catches across these libraries, with the browser's own exceptions.
cxx_flags=-fwasm-exceptions
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

[ -f "$prefix/done" ] && exit 0
# A build that was stopped goes on from its last finished library.
mkdir -p "$work" "$prefix/include" "$prefix/lib" "$prefix/steps"

log() { echo "web libraries: $*" >&2; }

# apt-get source needs a deb-src entry beside each deb entry; Debian's images come without them.
add_source_entries() {
    local listing=/etc/apt/sources.list.d/neverdrop-sources.sources sudo=()
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:' && return 0
    log "adding deb-src entries for apt-get source"
    local file
    {
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] && [ "$file" != "$listing" ] || continue
            sed -n 's/^Types:.*\bdeb\b.*/Types: deb-src/p;/^\(URIs\|Suites\|Components\|Signed-By\):/p;/^$/p' "$file"
            echo
        done
    } | "${sudo[@]}" tee "$listing.new" >/dev/null
    "${sudo[@]}" mv "$listing.new" "$listing"
    if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${sudo[@]}" tee /etc/apt/sources.list.d/neverdrop-sources.list >/dev/null
    fi
    "${sudo[@]}" apt-get update -qq </dev/null >&2
}

# fetch SOURCE: unpacks Debian's source package into $work/SOURCE and prints that folder.
fetch() {
    local source=$1
    mkdir -p "$work/$source"
    # A mirror may list a version whose files it does not serve (security updates); an older one then serves.
    local version fetched=
    for version in $(apt-cache showsrc "$source" | sed -n 's/^Version: //p' | sort -ruV); do
        if (cd "$work/$source" && apt-get source -qq --download-only "$source=$version" </dev/null >/dev/null 2>&1); then
            fetched=$version
            break
        fi
    done
    [ -n "$fetched" ] || { log "cannot download the source of $source"; return 1; }
    log "$source $fetched"
    local tarball
    tarball=$(ls "$work/$source"/*.orig.tar.* | head -n 1)
    mkdir -p "$work/$source/tree"
    tar -xf "$tarball" -C "$work/$source/tree" --strip-components=1
    echo "$work/$source/tree"
}

cmake_library() {
    local tree=$1
    shift
    emcmake cmake -S "$tree" -B "$tree/out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_CXX_FLAGS="$cxx_flags" "$@" >&2
    cmake --build "$tree/out" -j "$jobs" >&2
    cmake --install "$tree/out" >&2
}

build_zlib() {
    local tree
    tree=$(fetch zlib)
    (
        cd "$tree"
        emconfigure ./configure --static --prefix="$prefix" >&2
        emmake make -j "$jobs" libz.a >&2
        cp libz.a "$prefix/lib/"
        cp zlib.h zconf.h "$prefix/include/"
    )
}

build_png() {
    local tree
    tree=$(fetch libpng1.6)
    cmake_library "$tree" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix" \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_freetype() {
    local tree
    tree=$(fetch freetype)
    # The colour emoji are PNG bitmaps; nothing else is needed.
    cmake_library "$tree" -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON -DPNG_LIBRARY="$prefix/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_sdl() {
    local tree
    tree=$(fetch libsdl2)
    # No threads: the page then needs no cross-origin isolation, and the game runs on the browser's main loop.
    cmake_library "$tree" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}

build_openssl() {
    local tree
    tree=$(fetch openssl)
    (
        cd "$tree"
        # Only the cipher, digests, key derivation and random bytes are used, from one thread.
        CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine \
            no-ui-console no-sock no-tests no-afalgeng no-module no-legacy --prefix="$prefix" --libdir=lib >&2
        make -j "$jobs" CROSS_COMPILE= build_generated >&2
        make -j "$jobs" CROSS_COMPILE= libcrypto.a >&2
        cp libcrypto.a "$prefix/lib/"
        cp -r include/openssl "$prefix/include/"
    )
}

build_sqlite() {
    local tree
    tree=$(fetch sqlite3)
    (
        cd "$tree"
        mkdir -p out
        cd out
        # The amalgamation is one C file, made by the source tree's own tool.
        ../configure --disable-tcl --disable-shared >&2
        make sqlite3.c >&2
        emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o
        emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
        cp sqlite3.h sqlite3ext.h "$prefix/include/"
    )
}

build_sqlitecpp() {
    local tree
    tree=$(fetch sqlitecpp)
    cmake_library "$tree" -DSQLITECPP_INTERNAL_SQLITE=OFF -DSQLITECPP_RUN_CPPLINT=OFF -DSQLITECPP_RUN_CPPCHECK=OFF \
        -DSQLITECPP_BUILD_TESTS=OFF -DSQLITECPP_BUILD_EXAMPLES=OFF -DSQLITECPP_USE_STACK_PROTECTION=OFF \
        -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a"
}

build_fmt() {
    local tree
    tree=$(fetch fmtlib)
    cmake_library "$tree" -DFMT_TEST=OFF -DFMT_DOC=OFF
}

build_spdlog() {
    local tree
    tree=$(fetch spdlog)
    cmake_library "$tree" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF \
        -Dfmt_DIR="$prefix/lib/cmake/fmt"
}

build_pugixml() {
    local tree
    tree=$(fetch pugixml)
    cmake_library "$tree" -DPUGIXML_BUILD_TESTS=OFF
}

# Debian builds the picture reader and writer as a library; so does this.
build_stb() {
    local tree
    tree=$(fetch libstb)
    printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' >"$tree/stb.c"
    emcc -O2 -I"$tree" -c "$tree/stb.c" -o "$tree/stb.o"
    emar rcs "$prefix/lib/libstb.a" "$tree/stb.o"
}

# Libraries made of headers only are taken from their source packages as well.
copy_headers() {
    local tree
    tree=$(fetch nlohmann-json3)
    cp -r "$tree/single_include/nlohmann" "$prefix/include/"
    tree=$(fetch glm)
    cp -r "$tree/glm" "$prefix/include/"
    tree=$(fetch libstb)
    mkdir -p "$prefix/include/stb"
    cp "$tree"/stb_*.h "$prefix/include/stb/"
}

add_source_entries
for step in copy_headers build_zlib build_png build_freetype build_sdl build_fmt build_spdlog build_pugixml \
    build_sqlite build_sqlitecpp build_openssl build_stb; do
    [ -f "$prefix/steps/$step" ] && continue
    started=$SECONDS
    "$step"
    log "${step#build_} took $((SECONDS - started)) s"
    touch "$prefix/steps/$step"
done
cp "$here/libraries.sh" "$prefix/recipe.sh"
rm -rf "$work"
touch "$prefix/done"
