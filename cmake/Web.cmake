# The browser build (emscripten): the libraries come from ZORBEL_WEB_PREFIX, built to wasm by
# scripts/web/build-libs.sh, and are linked by full path (a -l name could pull in one of
# emscripten's own ports, which need the internet).
set(ZORBEL_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/web/build-libs.sh installed the wasm libraries")
# Generated sounds and the intro come from a native build: the generators run on this machine.
set(ZORBEL_WEB_NATIVE_ASSETS "${CMAKE_SOURCE_DIR}/build/release/assets" CACHE PATH
    "The generated asset folder of a native build")

set(web_lib "${ZORBEL_WEB_PREFIX}/lib")
set(web_inc "${ZORBEL_WEB_PREFIX}/include")
foreach(lib SDL2 SDL2_mixer SDL2_image SDL2_ttf freetype png16 vorbisfile vorbis ogg z sqlite3
            crypto gtest gmock)
  if(NOT EXISTS "${web_lib}/lib${lib}.a")
    message(FATAL_ERROR "${web_lib}/lib${lib}.a is missing: run scripts/web/build-libs.sh first")
  endif()
endforeach()

# C++ exceptions as WebAssembly exceptions: emscripten's JavaScript ones wrap every call that
# may throw in a trampoline out to JavaScript and back, which the idle frame paid for.
add_compile_options(-pthread -fwasm-exceptions)
add_link_options(-pthread -fwasm-exceptions)
# Threads with a growing heap make JavaScript's views of it slower, which emscripten warns
# about at every link; the game's JavaScript is the page glue, and the heap must grow.
add_link_options(-Wno-pthreads-mem-growth)

# The landing pads that this clang generates reach the unwinder's context as a plain global,
# while Debian's prebuilt unwinder keeps it per thread, so no exception would ever be caught.
# The unwinder is built here from emscripten's own source with that global plain; linked
# first, it replaces the prebuilt one. The threads then share that context: two exceptions
# unwinding at the same moment on two threads could mix it up. Exceptions are caught only on
# the main thread here (the parsers of the configuration and of the saved-state file).
# Checked under node: the configuration tests' bad files are thrown and caught.
set(web_unwind_src "${EMSCRIPTEN_ROOT_PATH}/system/lib/libunwind")
file(READ "${web_unwind_src}/src/Unwind-wasm.c" web_unwind)
string(REPLACE "thread_local struct _Unwind_LandingPadContext __wasm_lpad_context;"
               "struct _Unwind_LandingPadContext __wasm_lpad_context;" web_unwind_plain "${web_unwind}")
if(web_unwind_plain STREQUAL web_unwind)
  message(FATAL_ERROR "${web_unwind_src}/src/Unwind-wasm.c has changed: check how its landing "
                      "pad context is declared before building")
endif()
# Written only when it differs, so that a configure with nothing changed rebuilds nothing.
set(web_unwind_copy "${CMAKE_BINARY_DIR}/unwind/Unwind-wasm.c")
set(web_unwind_old "")
if(EXISTS "${web_unwind_copy}")
  file(READ "${web_unwind_copy}" web_unwind_old)
endif()
if(NOT web_unwind_old STREQUAL web_unwind_plain)
  file(WRITE "${web_unwind_copy}" "${web_unwind_plain}")
endif()
add_library(zorbel_web_unwind OBJECT "${web_unwind_copy}")
target_include_directories(zorbel_web_unwind PRIVATE "${web_unwind_src}/include" "${web_unwind_src}/src")
target_compile_definitions(zorbel_web_unwind PRIVATE __USING_WASM_EXCEPTIONS__
                           _LIBUNWIND_DISABLE_VISIBILITY_ANNOTATIONS)
target_compile_options(zorbel_web_unwind PRIVATE -Wno-unused-parameter)

add_library(SQLite::SQLite3 INTERFACE IMPORTED)
target_include_directories(SQLite::SQLite3 INTERFACE "${web_inc}")
target_link_libraries(SQLite::SQLite3 INTERFACE "${web_lib}/libsqlite3.a")
add_library(OpenSSL::Crypto INTERFACE IMPORTED)
target_include_directories(OpenSSL::Crypto INTERFACE "${web_inc}")
target_link_libraries(OpenSSL::Crypto INTERFACE "${web_lib}/libcrypto.a")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${web_inc}")
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE "${web_inc}" "${web_inc}/SDL2"
                           "${web_inc}/freetype2")
target_link_libraries(PkgConfig::SDL2 INTERFACE
  "${web_lib}/libSDL2_mixer.a" "${web_lib}/libSDL2_image.a" "${web_lib}/libSDL2_ttf.a"
  "${web_lib}/libSDL2.a" "${web_lib}/libfreetype.a" "${web_lib}/libpng16.a"
  "${web_lib}/libvorbisfile.a" "${web_lib}/libvorbis.a" "${web_lib}/libogg.a"
  "${web_lib}/libz.a")
add_library(zorbel_web_gtest INTERFACE)
target_include_directories(zorbel_web_gtest INTERFACE "${web_inc}")
target_link_libraries(zorbel_web_gtest INTERFACE "${web_lib}/libgmock.a" "${web_lib}/libgtest.a")

# The desktop's bindings of libcurl, fontconfig and FFmpeg stay out; web/ replaces them.
set(ZORBEL_PLATFORM_EXCLUDE "/platform/http/" "/platform/video/" "/platform/socket/" "/platform/ModuleLoader" "/platform/sdl/FontconfigLookup")
set(ZORBEL_PLATFORM_DEPS)

# Paths inside the page's file system (see the packaging below).
set(ZORBEL_WEB_ASSETS_AT "/assets")
set(ZORBEL_WEB_GENERATED_AT "/generated")
set(ZORBEL_WEB_CONFIG_AT "/config")

# The game page: zorbel.js, zorbel.wasm, zorbel.data (assets, generated sounds, the subset fonts)
# and the page itself.
function(zorbel_web_targets)
  set(out "${CMAKE_BINARY_DIR}/site")
  set(font "${CMAKE_BINARY_DIR}/font/zorbel-font.otf")
  file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/Language/*.txt"
       "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
  add_custom_command(
    OUTPUT "${font}"
    COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/web/subset-font.sh" "${font}" ${text_sources}
    DEPENDS ${text_sources} "${CMAKE_SOURCE_DIR}/scripts/web/subset-font.sh"
    COMMENT "Cutting the font down to the characters the game shows"
    VERBATIM)
  # The traditional face, for the characters of the traditional texts it draws differently.
  set(font_tc "${CMAKE_BINARY_DIR}/font/zorbel-font-tc.otf")
  set(traditional_texts "${CMAKE_SOURCE_DIR}/assets/Language/ChineseT.txt")
  add_custom_command(
    OUTPUT "${font_tc}"
    COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/web/subset-font.sh" --traditional "${font_tc}"
            "${traditional_texts}"
    DEPENDS "${traditional_texts}" "${CMAKE_SOURCE_DIR}/scripts/web/subset-font.sh"
    COMMENT "Cutting the traditional face down to what it draws differently"
    VERBATIM)
  add_custom_target(zorbel_web_font DEPENDS "${font}" "${font_tc}")

  # The generated sounds as Ogg Vorbis.
  set(generated "${CMAKE_BINARY_DIR}/generated")
  file(GLOB native_sounds CONFIGURE_DEPENDS "${ZORBEL_WEB_NATIVE_ASSETS}/Sound/*.wav")
  if(NOT native_sounds)
    message(FATAL_ERROR "no sounds in ${ZORBEL_WEB_NATIVE_ASSETS}/Sound: build the native ones first "
                        "(cmake --build --preset release --target zorbel_sounds)")
  endif()
  add_custom_command(
    OUTPUT "${generated}/Sound/.encoded"
    COMMAND bash "${CMAKE_SOURCE_DIR}/scripts/web/encode-sounds.sh"
            "${ZORBEL_WEB_NATIVE_ASSETS}/Sound" "${generated}/Sound"
    COMMAND ${CMAKE_COMMAND} -E touch "${generated}/Sound/.encoded"
    DEPENDS ${native_sounds} "${CMAKE_SOURCE_DIR}/scripts/web/encode-sounds.sh"
    COMMENT "Encoding the sounds as Ogg Vorbis"
    VERBATIM)
  add_custom_target(zorbel_web_sounds DEPENDS "${generated}/Sound/.encoded")

  # The intro as WebM (VP8), which the page's <video> plays (web/video/).
  set(intro "${ZORBEL_WEB_NATIVE_ASSETS}/WebVideo/intro.webm")
  if(NOT EXISTS "${intro}")
    message(FATAL_ERROR "${intro} is missing: build it natively first "
                        "(cmake --build --preset release --target zorbel_intro_web)")
  endif()

  # The page's main() goes back to the browser through emscripten's unwind (a JavaScript
  # throw), leaving the game's objects alive for the frames to come; with WebAssembly
  # exceptions its destructors would run on the way. It catches nothing: built without.
  set_source_files_properties(src/main.cpp PROPERTIES COMPILE_OPTIONS -fno-exceptions)
  add_executable(zorbel src/main.cpp)
  target_link_libraries(zorbel PRIVATE zorbel_web_unwind zorbel_scenes)
  add_dependencies(zorbel zorbel_web_font zorbel_web_sounds)
  set_target_properties(zorbel PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${out}")
  target_link_options(zorbel PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sPTHREAD_POOL_SIZE=4 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ENV,addRunDependency,removeRunDependency,ccall]
    -sFETCH=1 -sEXPORTED_FUNCTIONS=[_main,_zorbel_saved_value]
    # SDL's sound resumes the page's audio once the player first touches it.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/platform/web/page/library-functions.json"
    -sEXIT_RUNTIME=0 -sENVIRONMENT=web,worker
    "--pre-js=${CMAKE_SOURCE_DIR}/src/platform/web/page/pre.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@${ZORBEL_WEB_ASSETS_AT}"
    "--preload-file=${generated}@${ZORBEL_WEB_GENERATED_AT}"
    "--preload-file=${CMAKE_SOURCE_DIR}/config@${ZORBEL_WEB_CONFIG_AT}"
    "--preload-file=${font}@/font/zorbel-font.otf"
    "--preload-file=${font_tc}@/font/zorbel-font-tc.otf"
    "--preload-file=${intro}@${ZORBEL_WEB_GENERATED_AT}/Video/intro.webm")
  set_property(TARGET zorbel APPEND PROPERTY LINK_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/platform/web/page/pre.js" "${font}" "${font_tc}"
    "${generated}/Sound/.encoded" "${intro}")

  # The page around the program: the page itself, its web app manifest, the icons (the game's
  # own, at the sizes browsers ask for) and the service worker that keeps them for offline
  # starts, stamped with a digest of every file as the page's version.
  set(page "${CMAKE_SOURCE_DIR}/src/platform/web/page")
  set(icon "${CMAKE_SOURCE_DIR}/assets/UI/Art/ICON/Zorbel.svg")
  set(page_files)
  foreach(size 32 192 512)
    add_custom_command(
      OUTPUT "${out}/icon-${size}.png"
      COMMAND rsvg-convert -w ${size} -h ${size} -o "${out}/icon-${size}.png" "${icon}"
      DEPENDS "${icon}"
      VERBATIM)
    list(APPEND page_files "${out}/icon-${size}.png")
  endforeach()
  foreach(file index.html zorbel.webmanifest)
    add_custom_command(
      OUTPUT "${out}/${file}"
      COMMAND ${CMAKE_COMMAND} -E copy "${page}/${file}" "${out}/${file}"
      DEPENDS "${page}/${file}"
      VERBATIM)
    list(APPEND page_files "${out}/${file}")
  endforeach()
  add_custom_command(
    OUTPUT "${out}/sw.js"
    COMMAND ${CMAKE_COMMAND} "-DSITE=${out}" "-DTEMPLATE=${page}/sw.js"
            -P "${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake"
    DEPENDS zorbel ${page_files} "${page}/sw.js" "${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake"
    COMMENT "Stamping the page's service worker with its version"
    VERBATIM)
  add_custom_target(zorbel_web_page ALL DEPENDS "${out}/sw.js")

  if(ZORBEL_BUILD_TESTS)
    add_subdirectory(tests/web)
  endif()
endfunction()
