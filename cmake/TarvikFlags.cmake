# Compiler warnings and the sanitizer build shared by every target.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(TARVIK_WERROR)
    add_compile_options(-Werror)
endif()
if(TARVIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
# Compressed debug sections keep a debug build's programs and libraries at a fraction of
# their size, and the sanitizers' reports still name the source lines.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    add_link_options(LINKER:--compress-debug-sections=zlib)
endif()
# Relative relocations packed into one table: the sanitizers' data otherwise carries a
# 24-byte relocation per pointer, about a third of a program linked statically.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" TARVIK_HAS_PACKED_RELOCS)
if(TARVIK_HAS_PACKED_RELOCS)
    add_link_options(LINKER:-z,pack-relative-relocs)
endif()
