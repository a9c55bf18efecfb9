# Compiler warnings and the sanitizer build shared by every target.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(TARVIK_WERROR)
    add_compile_options(-Werror)
endif()
if(TARVIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
