# Programs made from a folder: examples, tests, benchmarks and fuzz targets.
# Each function takes USES (folders of src/) and LINKS (other targets).

function(frontis_executable name pch)
    cmake_parse_arguments(arg "" "" "SOURCES;USES;LINKS" ${ARGN})
    if(NOT arg_SOURCES)
        frontis_folder_sources(arg_SOURCES)
    endif()
    frontis_targets_of(used ${arg_USES})
    add_executable(${name} ${arg_SOURCES})
    target_precompile_headers(${name} REUSE_FROM ${pch})
    target_link_libraries(${name} PRIVATE ${used} ${arg_LINKS})
    if("host" IN_LIST used AND TARGET plugin_module)
        add_dependencies(${name} plugin_module) # The host loads the module at run time.
    endif()
endfunction()

function(frontis_program name)
    frontis_executable(${name} standard_pch ${ARGN})
endfunction()

# Built by scripts/bench.
function(frontis_benchmark name)
    frontis_executable(${name} standard_pch ${ARGN})
    target_link_libraries(${name} PRIVATE benchmark::benchmark)
endfunction()

# Built by scripts/fuzz.
function(frontis_fuzzer name)
    frontis_executable(${name} standard_pch ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# The environment of every test process. The JavaScript engine, opened at run time, keeps thread-local data that the
# leak checker cannot walk, and calls the sanitized copies of standard templates in the test programs with objects
# of its own, built without type information (tests/support/ubsan.supp).
set(FRONTIS_TEST_ENVIRONMENT
    "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0"
    "ASAN_OPTIONS=set:intercept_tls_get_addr=0"
    "UBSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/support/ubsan.supp:print_suppressions=0")

# The tests of the current folder of tests/. Each runs in a process of its own, in that folder.
# `./test platform/bus` finds them by the target `platform_bus_tests` and the label `platform/bus`.
function(frontis_tests)
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REPLACE / _ name ${path}_tests)
    frontis_executable(${name} test_pch ${ARGN})
    target_link_libraries(${name} PRIVATE test_support)
    gtest_discover_tests(${name} TEST_PREFIX "${path}:" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        PROPERTIES LABELS ${path} TIMEOUT 120)
    # Set once the tests are known, since discovery would split the list of variables into properties of their own.
    set(environment "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
    file(WRITE "${environment}"
        "if(${name}_TESTS)\n"
        "    set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION [==[${FRONTIS_TEST_ENVIRONMENT}]==])\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${environment}")
endfunction()
