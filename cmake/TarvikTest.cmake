# tarvik_add_test(NAME SOURCES ... LIBS ... [LABELS ...] [SERVER] [SERIAL])
# One GoogleTest executable registered with CTest. SERVER marks tests that need the
# private Firebird server that CTest starts for them; SERIAL tests that run alone (they
# load the whole machine).
include(GoogleTest)
function(tarvik_add_test name)
    cmake_parse_arguments(T "SERVER;SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} tarvik_test_support GTest::gtest GTest::gmock)
    # The discovery script cannot carry a list inside its properties: one label a test.
    list(LENGTH T_LABELS nlabels)
    if(nlabels GREATER 1)
        message(FATAL_ERROR "${name}: give one label (unit, db, gui or device)")
    endif()
    set(props LABELS "${T_LABELS}")
    if(T_SERVER)
        list(APPEND props FIXTURES_REQUIRED fbserver)
    endif()
    if(T_SERIAL)
        list(APPEND props RUN_SERIAL TRUE)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES ${props})
endfunction()
