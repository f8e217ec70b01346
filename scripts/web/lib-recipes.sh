# The recipes of the web build's libraries, sourced by build-libs.sh (which sets prefix, work,
# jobs and unpacked). Its hash is part of every library's stamp: a change here builds every
# library anew; the versions of the sources are the other part (build-libs.sh).
# shellcheck shell=bash disable=SC2154

cmake_lib() {
  local dir="$1" name="$2"
  shift 2
  emcmake cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="-pthread" -DCMAKE_CXX_FLAGS="-pthread -fwasm-exceptions" "$@"
  cmake --build "$work/build-$name" -j "$jobs"
  cmake --install "$work/build-$name"
}

build_zlib() {
  local dir
  dir="$(unpacked zlib)"
  cd "$dir"
  CFLAGS="-Os -pthread" emconfigure ./configure --static --prefix="$prefix"
  emmake make -j "$jobs" libz.a
  emmake make install
}

# SDL's browser audio copies every sample out of the wasm memory with its own read of the heap,
# which with threads and a growing memory is a call that looks up the memory each time: on the
# page's main thread, about 40 times a second. One view of the mixed samples per callback instead.
patch_sdl2_audio() {
  local file="$1/src/audio/emscripten/SDL_emscriptenaudio.c"
  local read='channelData[j] = HEAPF32[$0 + ((j*numChannels + c) << 2) >> 2];'
  if ! grep -qF "$read" "$file"; then
    echo "build-libs: SDL's browser audio is not the one this recipe knows ($file)" >&2
    return 1
  fi
  sed -i 's|var numChannels = SDL2.audio.currentOutputBuffer\[.numberOfChannels.\];|&\
        var samples = HEAPF32.subarray($0 >> 2, ($0 >> 2) + $1 * numChannels);|' "$file"
  sed -i "s|$(printf '%s' "$read" | sed 's/[][\.*^$|]/\\&/g')|channelData[j] = samples[j * numChannels + c];|" "$file"
  grep -qF 'channelData[j] = samples[j * numChannels + c];' "$file"
  grep -qF 'var samples = HEAPF32.subarray(' "$file"
}

build_sdl2() {
  local dir
  dir="$(unpacked libsdl2)"
  patch_sdl2_audio "$dir"
  cmake_lib "$dir" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON
}

build_freetype() {
  cmake_lib "$(unpacked freetype)" freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
}

build_libpng() {
  cmake_lib "$(unpacked libpng1.6)" libpng -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$prefix"
}

autotools_lib() {
  local dir="$1"
  shift
  cd "$dir"
  CFLAGS="-Os -pthread" emconfigure ./configure --host=wasm32-unknown-linux --prefix="$prefix" --disable-shared --enable-static "$@"
  emmake make -j "$jobs"
  emmake make install
}

# Their CMake size checks fail under emscripten; configure works.
build_ogg() { autotools_lib "$(unpacked libogg)"; }
build_vorbis() { autotools_lib "$(unpacked libvorbis)" --with-ogg="$prefix" --disable-docs --disable-examples --disable-oggtest; }

build_sqlite() {
  local dir
  dir="$(unpacked sqlite3)"
  mkdir -p "$work/build-sqlite"
  cd "$work/build-sqlite"
  # The amalgamation is generated with the host's compiler and tclsh, then compiled to wasm.
  if [ ! -f sqlite3.c ]; then
    "$dir/configure" --disable-tcl >/dev/null
    make sqlite3.c
  fi
  emcc -Os -pthread -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=1 -c sqlite3.c -o sqlite3.o
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h "$prefix/include/"
}

build_crypto() {
  local dir
  dir="$(unpacked openssl)"
  cd "$dir"
  CC=emcc AR=emar RANLIB=emranlib CFLAGS="-Os -pthread" ./Configure linux-generic32 no-asm no-shared \
    no-tests no-ui-console no-afalgeng no-dso no-engine no-sock --prefix="$prefix" --libdir=lib
  make -j "$jobs" build_generated
  make -j "$jobs" libcrypto.a
  cp libcrypto.a "$prefix/lib/"
  cp -r include/openssl "$prefix/include/"
}

build_sdl2_ttf() {
  cmake_lib "$(unpacked libsdl2-ttf)" sdl2_ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_image() {
  cmake_lib "$(unpacked libsdl2-image)" sdl2_image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_QOI=OFF
}

build_sdl2_mixer() {
  cmake_lib "$(unpacked libsdl2-mixer)" sdl2_mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_WAVPACK=OFF
}

build_gtest() { cmake_lib "$(unpacked googletest)" gtest -Dgtest_disable_pthreads=OFF; }

# name, recipe, then the source packages it is built from: its own first, then those of the
# libraries it is compiled against (a new version of any of them builds it anew). In order.
lib_steps=(
  "zlib build_zlib zlib"
  "sdl2 build_sdl2 libsdl2"
  "freetype build_freetype freetype zlib"
  "libpng build_libpng libpng1.6 zlib"
  "ogg build_ogg libogg"
  "vorbis build_vorbis libvorbis libogg"
  "sqlite build_sqlite sqlite3"
  "crypto build_crypto openssl"
  "sdl2_ttf build_sdl2_ttf libsdl2-ttf libsdl2 freetype zlib"
  "sdl2_image build_sdl2_image libsdl2-image libsdl2 libpng1.6 zlib"
  "sdl2_mixer build_sdl2_mixer libsdl2-mixer libsdl2 libvorbis libogg"
  "gtest build_gtest googletest"
)
