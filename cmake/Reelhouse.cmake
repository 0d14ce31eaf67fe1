# Shared build settings for every Reelhouse target.

add_library(reelhouse_options INTERFACE)
target_compile_options(reelhouse_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
# Hardening as Debian builds do it (fortified libc calls where optimised, stack protector, read-only
# relocations bound at start), and no build folder path in what is compiled.
# (WebAssembly has neither a stack protector runtime nor ELF relocations: the web build keeps the rest.)
target_compile_options(reelhouse_options INTERFACE
  "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
if(NOT EMSCRIPTEN)
  target_compile_options(reelhouse_options INTERFACE
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>" -fstack-protector-strong)
  target_link_options(reelhouse_options INTERFACE -Wl,-z,relro,-z,now)
endif()
if(REELHOUSE_WERROR)
  target_compile_options(reelhouse_options INTERFACE -Werror)
endif()
if(REELHOUSE_SANITIZE)
  target_compile_options(reelhouse_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_definitions(reelhouse_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(reelhouse_options INTERFACE -fsanitize=address,undefined)
endif()

# reelhouse_library(<name> SOURCES ... DEPS ... SYSTEM_DEPS ... PRIVATE_SYSTEM_DEPS ...): one library per
# src/ folder, headers under src/. SYSTEM_DEPS are system libraries its headers expose; those only its
# implementation uses go in PRIVATE_SYSTEM_DEPS (still linked into the programs, but their headers stay out
# of the users' builds).
function(reelhouse_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SYSTEM_DEPS;PRIVATE_SYSTEM_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC reelhouse_options ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
  target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_SYSTEM_DEPS})
endfunction()

# reelhouse_test(<name> SOURCES ... DEPS ...): one GoogleTest program, its cases registered with ctest.
function(reelhouse_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE reelhouse_options ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

# Generated sprites and sounds land here (sprites/<name>.png [+ <name>.slices], sounds/<name>.wav|ogg).
# Generators attach their targets to reelhouse_assets; the game and its tests depend on it.
set(REELHOUSE_ASSET_DIR "${CMAKE_BINARY_DIR}/assets" CACHE INTERNAL "Generated asset folder")
add_custom_target(reelhouse_assets)

# reelhouse_version: the build's version as a header (ReelhouseVersion.h), for --version and the logs,
# with the desktop id the window carries.
set(REELHOUSE_APP_ID "io.github.reelhouse.Reelhouse")
configure_file("${CMAKE_CURRENT_LIST_DIR}/ReelhouseVersion.h.in" "${CMAKE_BINARY_DIR}/generated/ReelhouseVersion.h" @ONLY)
add_library(reelhouse_version INTERFACE)
target_include_directories(reelhouse_version INTERFACE "${CMAKE_BINARY_DIR}/generated")
