# Compiler and linker settings, and the layout of a build folder.

option(FRONTIS_TESTS "Build the tests" OFF)
option(FRONTIS_BENCHMARKS "Build the benchmarks" OFF)
option(FRONTIS_FUZZERS "Build the fuzz targets (needs Clang)" OFF)
set(FRONTIS_SANITIZERS "" CACHE STRING "The value of -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# One set of flags for every file, so that all of them can share a precompiled header.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fPIC -pthread -fno-semantic-interposition
                    -fmacro-prefix-map=../../=)
add_link_options(-pthread -fuse-ld=mold)
# A shared library calls its own functions directly rather than through a look-up across every library loaded, which
# was much of the start's relocation work. Data, and so every static and singleton, is still found across them.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
# An optimised build puts the functions that a start runs first in each library, side by side: a start then maps the
# few pages that hold them, not most pages of every library (the kernel maps the neighbours of each page that it reads
# in). scripts/startup-order lists them; mold takes no such list, so this needs lld, and goes without where it is not.
find_program(FRONTIS_LLD ld.lld)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND FRONTIS_LLD)
    set(FRONTIS_STARTUP_ORDER "${PROJECT_SOURCE_DIR}/cmake/startup-order.txt")
    add_compile_options(-ffunction-sections)
    add_link_options(-fuse-ld=lld "LINKER:--symbol-ordering-file=${FRONTIS_STARTUP_ORDER}"
                     LINKER:--no-warn-symbol-ordering)
endif()
include_directories("${PROJECT_SOURCE_DIR}/src")

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A module with unique symbols can never be unloaded.
    add_compile_options(-fno-gnu-unique -fpch-preprocess)
    add_link_options(LINKER:--no-undefined)
endif()

if(FRONTIS_SANITIZERS)
    add_compile_options(-fsanitize=${FRONTIS_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1
                        -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${FRONTIS_SANITIZERS})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-Werror)
    endif()
endif()

# Paths are hashed relative to the checkout, so that every checkout shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A program finds `../lib`, `../plugins` and `../resources` from its own folder.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/resources" "${PROJECT_BINARY_DIR}/resources" SYMBOLIC)

# Makes a target whose precompiled header others reuse.
function(frontis_precompiled_header name)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(standard_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
frontis_precompiled_header(standard_pch ${standard_headers})
if(FRONTIS_TESTS)
    frontis_precompiled_header(test_pch ${standard_headers} <gmock/gmock.h> <gtest/gtest.h>)
    target_compile_definitions(test_pch PRIVATE GTEST_HAS_PTHREAD=1) # As GoogleTest's targets define it.
endif()
