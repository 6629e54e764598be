# Shared compile settings for every target of the project.
add_library(qx7_settings INTERFACE)
target_compile_options(qx7_settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(QX7_WERROR)
    target_compile_options(qx7_settings INTERFACE -Werror)
endif()
target_compile_definitions(qx7_settings INTERFACE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

# Every user-visible text of the program must be a deliberate choice of encoding. Linked
# privately by the program's targets; tests spell their expectations as plain literals.
add_library(qx7_text INTERFACE)
target_compile_definitions(qx7_text INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
if(QX7_SANITIZE)
    target_compile_options(qx7_settings INTERFACE
        -fsanitize=${QX7_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(qx7_settings INTERFACE -fsanitize=${QX7_SANITIZE})
endif()
# A double cast to an integer it does not fit is undefined, and -fsanitize=undefined leaves it
# out; add it where the compiler has it.
if(QX7_SANITIZE MATCHES "undefined")
    include(CheckCXXCompilerFlag)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=float-cast-overflow)
    check_cxx_compiler_flag(-fsanitize=float-cast-overflow QX7_HAVE_FLOAT_CAST_SANITIZER)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(QX7_HAVE_FLOAT_CAST_SANITIZER)
        target_compile_options(qx7_settings INTERFACE -fsanitize=float-cast-overflow)
        target_link_options(qx7_settings INTERFACE -fsanitize=float-cast-overflow)
    endif()
endif()
