option(ND_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ND_FUZZ "Build tools/fuzz as libFuzzer programs, everything under the sanitizers; needs clang" OFF)
option(ND_OPTIMISE_ENGINE "Optimise the base and engine layers whatever the build type" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Descriptions name only what is unusual, so fields left out of an initialiser are the normal case.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror=return-type)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports overlaps that do not exist inside std::string's operator+.
    add_compile_options(-Wno-restrict)
endif()

if(ND_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(ND_FUZZ)
    # Every layer is instrumented for the fuzzer's coverage; only the fuzzers link its main. Clang 14 cannot emit the
    # check of indirect calls' types beside the coverage counters.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(ND_CCACHE ccache NO_CMAKE_FIND_ROOT_PATH)
if(ND_CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it hold precompiled headers, and
    # the inode cache spares it hashing a hundred megabytes of one for every file.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ND_CCACHE})
endif()

find_program(ND_MOLD mold)
if(ND_MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()
