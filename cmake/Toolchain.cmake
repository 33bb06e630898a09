# Compiler and linker settings that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Line tables are enough for sanitizer reports, and much quicker to build than full debug information.
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Scores and layouts depend on single-precision rounding, so multiplies and adds are never fused.
add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wsuggest-override -Wno-missing-field-initializers
                    -ffp-contract=off)

if(WREN_STRICT)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(-Werror -fno-omit-frame-pointer ${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(WREN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz targets need clang, whose libFuzzer drives them")
    endif()
    # Every object counts its edges for the fuzzer; only the fuzz targets link the fuzzer's own main.
    set(WREN_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(-O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link ${WREN_FUZZ_SANITIZERS}
                        -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/sanitizer-ignorelist.txt)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${WREN_FUZZ_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let ccache work with precompiled headers, and from one checkout to another.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(WREN_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <random> <set>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# Adds every C++ source below the given folders to a target; new files are picked up by the next build.
function(wren_add_sources target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
endfunction()
