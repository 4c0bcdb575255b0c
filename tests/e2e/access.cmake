# The program in the accessibility tree: at-spi2 on a private D-Bus session,
# read and driven by pyatspi. The script needs Debian's python3 (pyatspi lives
# there), not whichever interpreter CMake found.
find_program(DBUS_RUN_SESSION dbus-run-session)
if(XVFB_RUN AND DBUS_RUN_SESSION AND EXISTS /usr/bin/python3 AND EXISTS /usr/libexec/at-spi-bus-launcher)
    add_test(NAME e2e_access
        COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/access_e2e.py $<TARGET_FILE:swatchery>)
    set_tests_properties(e2e_access PROPERTIES LABELS e2e TIMEOUT 90)
endif()
