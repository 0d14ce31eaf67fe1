# The web build (emscripten): the libraries come from scripts/web-deps.sh (Debian sources built once
# into a cache outside the clone), the art and sounds from a native sub-build of the generators, and
# src/web packs the page around the game.

# Asked at every configure (quick once built): a new version or recipe gives a new prefix.
include(ProcessorCount)
ProcessorCount(cpus)
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env REELHOUSE_JOBS=${cpus} "${PROJECT_SOURCE_DIR}/scripts/web-deps.sh"
  OUTPUT_VARIABLE deps_out RESULT_VARIABLE deps_rc OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT deps_rc EQUAL 0)
  message(FATAL_ERROR "scripts/web-deps.sh failed (${deps_rc})")
endif()
string(REGEX REPLACE ".*\n" "" deps_out "${deps_out}")
if(DEFINED REELHOUSE_WEB_DEPS AND NOT deps_out STREQUAL REELHOUSE_WEB_DEPS)
  # Libraries of another prefix: what the package searches found there is forgotten.
  foreach(found SDL2_DIR SDL2_image_DIR SDL2_ttf_DIR SDL2_mixer_DIR freetype_DIR FREETYPE_INCLUDE_DIR_ft2build
                FREETYPE_INCLUDE_DIR_freetype2 FREETYPE_LIBRARY_RELEASE FREETYPE_LIBRARY_DEBUG)
    unset(${found} CACHE)
  endforeach()
endif()
set(REELHOUSE_WEB_DEPS "${deps_out}" CACHE PATH "Prefix of the web build's libraries" FORCE)
# Ahead of the emscripten sysroot, whose SDL2 package would ask for the (downloaded) SDL port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${REELHOUSE_WEB_DEPS}")
list(PREPEND CMAKE_PREFIX_PATH "${REELHOUSE_WEB_DEPS}")

# SDL_image decodes PNG with its built-in stb_image; its package file still asks for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)

# <coroutine> lives under std::experimental in emscripten's C++ library.
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/src/web/compat")
# The C++ exceptions the game catches (file and number parsing) must be caught in the browser too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# nlohmann/json is header-only: its Debian headers are copied beside the build (the host's include
# folder must not join an emscripten compile) and offered through a small package file.
set(web_json "${CMAKE_BINARY_DIR}/web-json")
file(COPY /usr/include/nlohmann DESTINATION "${web_json}/include")
file(WRITE "${web_json}/nlohmann_jsonConfig.cmake"
  "add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
  "set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${web_json}/include\")\n")
file(WRITE "${web_json}/nlohmann_jsonConfigVersion.cmake"
  "set(PACKAGE_VERSION 3.11)\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")
set(nlohmann_json_DIR "${web_json}" CACHE PATH "" FORCE)

# The page is packed and assembled by small Python scripts (src/web).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The generators (art, sounds, icons) run natively, in a sub-build of this same tree.
include(ExternalProject)
set(REELHOUSE_NATIVE_DIR "${CMAKE_BINARY_DIR}/native")
set(native_args -G Ninja -DCMAKE_BUILD_TYPE=Release -DREELHOUSE_TESTS=OFF -DREELHOUSE_BENCH=OFF)
foreach(launcher CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER)
  if(DEFINED ENV{${launcher}})
    list(APPEND native_args "-D${launcher}=$ENV{${launcher}}")
  endif()
endforeach()
ExternalProject_Add(reelhouse_native
  SOURCE_DIR "${PROJECT_SOURCE_DIR}"
  BINARY_DIR "${REELHOUSE_NATIVE_DIR}"
  CMAKE_ARGS ${native_args}
  BUILD_COMMAND "${CMAKE_COMMAND}" --build "${REELHOUSE_NATIVE_DIR}" --target artgen_sprites soundgen_sounds
    reelhouse_icons
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  USES_TERMINAL_BUILD ON)
set(REELHOUSE_ASSET_DIR "${REELHOUSE_NATIVE_DIR}/assets" CACHE INTERNAL "Generated asset folder" FORCE)
set(REELHOUSE_ICON_DIR "${REELHOUSE_NATIVE_DIR}/icons" CACHE INTERNAL "Generated icon tree" FORCE)
add_dependencies(reelhouse_assets reelhouse_native)
