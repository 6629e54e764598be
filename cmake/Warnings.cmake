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
