# The editor answers --help and --version without a display: in a terminal over ssh, in a package
# build, for a man page. Run as `cmake -DEDITOR=<program> -P help_without_display.cmake`.
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})

# Each case: the arguments, '|', and what the output must match.
set(cases
    "--help|Usage: .*qx7-profile-creator.*FILE\\.LDF.*--version"
    "-h|Usage: .*--help"
    # The editor's own lines of the help, word for word; Qt wraps the list of patterns.
    "--help|\\[FILE\\.LDF\\|FILE\\.qxf[A-Za-z.|]*\\]\nEditor of fixture profiles for the Orvia QX7 DMX controller\\.\n.*\n  file +A fixture profile \\(\\.LDF\\) to open at start, or a fixture\n +definition to import \\(\\*\\.qxf[^)]*\\)\\.\n$"
    "--version|^Quor-QX7 Sumbrack [0-9]+\\.[0-9]+\\.[0-9]+\n$"
    "-v|^Quor-QX7 Sumbrack [0-9]+\\.[0-9]+\\.[0-9]+\n$"
    # Qt's own options do not read as bundles of one-letter ones (-stylesheet is not -h).
    "-style fusion -stylesheet=none.qss --version|^Quor-QX7 Sumbrack [0-9.]+\n$")

set(failures 0)
foreach(case IN LISTS cases)
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} arguments)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${case}" ${bar} -1 expected)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    execute_process(COMMAND ${EDITOR} ${arguments}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 30)
    if(NOT status STREQUAL "0" OR NOT output MATCHES "${expected}" OR NOT errors STREQUAL "")
        message(SEND_ERROR "qx7-profile-creator ${arguments}: exit status ${status}\n"
            "stdout:\n${output}\nstderr:\n${errors}\nexpected stdout to match: ${expected}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} case(s) failed")
endif()
