# One fuzzer a file of fuzz/, named fuzz_FILE. Their entries are those of tests/fuzz/, whose replay test they share.

jade_sources(entries tests/fuzz)
list(FILTER entries EXCLUDE REGEX _test.cpp$)
add_library(fuzz_entries OBJECT ${entries})
target_precompile_headers(fuzz_entries REUSE_FROM test_support)
target_link_libraries(fuzz_entries PUBLIC test_support)

file(GLOB fuzzers CONFIGURE_DEPENDS fuzz/*.cpp)
add_custom_target(fuzzers)
foreach(source ${fuzzers})
    cmake_path(GET source STEM name)
    add_executable(fuzz_${name} ${source})
    target_precompile_headers(fuzz_${name} REUSE_FROM test_support)
    target_link_libraries(fuzz_${name} PRIVATE fuzz_entries test_support ${JADE_LINK_game})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
endforeach()
