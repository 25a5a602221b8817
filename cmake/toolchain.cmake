# Compiler settings. They are the same for every target, so that all can share one precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(JADE_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
option(JADE_FUZZERS "Build the fuzzers of fuzz/, which needs clang" OFF)

# -Wrestrict is off because g++ 12 raises it falsely inside std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# When it optimises, g++ 12 cannot tell that two handles of one anchor never both free it.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_FLAGS MATCHES "-O[1-3]")
    add_compile_options(-Wno-use-after-free)
endif()
# The servers must reach the same numbers: integers wrap, and no multiply-add is fused.
add_compile_options(-fwrapv -ffp-contract=off -pthread)
add_link_options(-pthread)

if(JADE_SANITIZERS)
    add_compile_options(-fsanitize=${JADE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${JADE_SANITIZERS})
endif()
# Everything gets the coverage hooks; only the fuzzers link libFuzzer, which brings their main.
if(JADE_FUZZERS)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that a second checkout hits the first one's cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
