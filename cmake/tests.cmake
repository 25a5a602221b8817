include(GoogleTest)

set(JADE_TEST_ENVIRONMENT
    JADEWAY_BUILD=${CMAKE_BINARY_DIR} PYTHONDONTWRITEBYTECODE=1
    PYTHONPATH=${CMAKE_SOURCE_DIR}/tools:${CMAKE_SOURCE_DIR}/tests)

# An archive, so that a test program takes only the fixtures of the layers that it links.
jade_sources(support_sources tests/support)
list(FILTER support_sources EXCLUDE REGEX sanitizers.cpp)
add_library(test_support STATIC ${support_sources})
target_sources(test_support INTERFACE tests/support/sanitizers.cpp)
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC GTest::gtest)
# A position-independent program is relocated at each start. A sanitizer build's relocations (a pointer or two for each
# global the runtime watches) fill a third of its file, and writing them in touches most of its pages: that took more
# than half of a test case's processor time. The programs that take the test support, which nobody installs, are
# linked at a fixed address instead; the game's own program stays position-independent.
target_link_options(test_support INTERFACE -no-pie)
target_precompile_headers(test_support PRIVATE ${JADE_PRECOMPILED} <gtest/gtest.h>)
set_source_files_properties(tests/support/paths.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
    COMPILE_DEFINITIONS "JADE_SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\";JADE_BUILD_DIR=\"${CMAKE_BINARY_DIR}\"")

# One program a folder of tests/, linked against the layer of that name, or else the whole game.
file(GLOB folders RELATIVE ${CMAKE_SOURCE_DIR}/tests CONFIGURE_DEPENDS tests/*)
list(REMOVE_ITEM folders support)
foreach(folder ${folders})
    jade_sources(sources tests/${folder})
    if(NOT sources)
        continue()
    endif()
    set(layer game)
    if(folder IN_LIST JADE_LAYERS)
        set(layer ${folder})
    endif()
    add_executable(tests_${folder} ${sources})
    target_precompile_headers(tests_${folder} REUSE_FROM test_support)
    target_link_libraries(tests_${folder} PRIVATE test_support ${JADE_LINK_${layer}})
    gtest_discover_tests(tests_${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endforeach()

jade_sources(driver_sources tools/driver)
add_executable(jadeway_driver ${driver_sources})
target_precompile_headers(jadeway_driver REUSE_FROM test_support)
target_link_libraries(jadeway_driver PRIVATE test_support ${JADE_LINK_game})

# ctest starts the costliest tests first. A test without a COST gets it from ctest's record of earlier runs in the same
# build folder, which a fresh clone lacks: there the journeys, declared last, would start last and the run would end on
# the longest of them. So the Python tests take theirs from tests/costs.txt, in seconds, and those it does not list
# DEFAULT_PYTHON_COST, which still puts them before the C++ cases.
set(DEFAULT_PYTHON_COST 10)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/costs.txt)
file(STRINGS tests/costs.txt cost_lines REGEX "^[^#]")
foreach(line ${cost_lines})
    string(REGEX MATCH "^([^ ]+) +([0-9.]+)$" valid "${line}")
    if(NOT valid)
        message(FATAL_ERROR "tests/costs.txt: \"${line}\" is not \"TEST SECONDS\"")
    endif()
    set(JADE_COST_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

# jade_python_tests(PREFIX GLOB [FIXTURES...]): one test a file, named PREFIX.FILE, after the tests that set up the
# fixtures.
function(jade_python_tests prefix pattern)
    file(GLOB scripts CONFIGURE_DEPENDS ${pattern})
    foreach(script ${scripts})
        cmake_path(GET script STEM name)
        string(REGEX REPLACE "^test_" "" name ${name})
        set(test ${prefix}.${name})
        if(NOT DEFINED JADE_COST_${test})
            set(JADE_COST_${test} ${DEFAULT_PYTHON_COST})
        endif()
        add_test(NAME ${test} COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/run.py ${script})
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "${JADE_TEST_ENVIRONMENT}" TIMEOUT 2400
                             COST ${JADE_COST_${test}} FIXTURES_REQUIRED "${ARGN}")
    endforeach()
endfunction()
jade_python_tests(tools tests/tools/test_*.py)

# The data folder that the journeys' clients start on is made once, first, while the C++ cases take the other
# processors, rather than by the first journeys while the others wait for it.
add_test(NAME journeys.first_start COMMAND Python3::Interpreter -m journey.install)
set_tests_properties(journeys.first_start PROPERTIES ENVIRONMENT "${JADE_TEST_ENVIRONMENT}" TIMEOUT 600
                     COST 100000 FIXTURES_SETUP installation)
jade_python_tests(journey tests/journeys/*.py installation)

add_test(NAME lint.format COMMAND ${CMAKE_SOURCE_DIR}/tools/lint/format --check)
add_test(NAME lint.layers COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/lint/layers.py)

# One program a file of bench/, named bench_FILE; each prints "name value" lines.
file(GLOB benchmarks CONFIGURE_DEPENDS bench/*.cpp)
add_custom_target(benchmarks DEPENDS content jadeway_driver)
foreach(source ${benchmarks})
    cmake_path(GET source STEM name)
    jade_program(bench_${name} game ${source})
    set_target_properties(bench_${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    target_link_libraries(bench_${name} PRIVATE test_support benchmark::benchmark)
    add_dependencies(benchmarks bench_${name})
endforeach()
