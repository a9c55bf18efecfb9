# The Firebird client and the private configuration folder that the programs and the
# tests use for embedded access (SuperClassic, one lock folder), so that several
# programs on one machine can open one database file together.
find_path(FIREBIRD_INCLUDE_DIR firebird/Interface.h REQUIRED)
find_library(FIREBIRD_CLIENT_LIBRARY NAMES fbclient REQUIRED)
add_library(Firebird::Client UNKNOWN IMPORTED)
set_target_properties(Firebird::Client PROPERTIES
    IMPORTED_LOCATION ${FIREBIRD_CLIENT_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${FIREBIRD_INCLUDE_DIR})

set(TARVIK_FB_ROOT ${CMAKE_BINARY_DIR}/firebird CACHE PATH "Private Firebird root for embedded access")
set(TARVIK_UDR_DIR ${CMAKE_BINARY_DIR}/udr)
execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/fbenv.sh prepare ${TARVIK_FB_ROOT} ${TARVIK_UDR_DIR}
                RESULT_VARIABLE _fbenv_rc)
if(NOT _fbenv_rc EQUAL 0)
    message(FATAL_ERROR "could not prepare the Firebird folder ${TARVIK_FB_ROOT}")
endif()
