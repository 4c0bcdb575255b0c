# The real screen reader (CTest label orca): Orca 43 hears the real program on
# an X server, a D-Bus session and an accessibility bus of the script's own.
# The script needs Debian's python3 (gi and pyatspi live there).
find_program(ORCA orca)
find_program(XVFB Xvfb)
find_program(DBUS_DAEMON dbus-daemon)
if(ORCA AND XVFB AND DBUS_DAEMON AND EXISTS /usr/bin/python3 AND EXISTS /usr/libexec/at-spi-bus-launcher)
    add_test(NAME orca_speech
        COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/orca_e2e.py $<TARGET_FILE:swatchery>)
    set_tests_properties(orca_speech PROPERTIES LABELS orca TIMEOUT 300)
endif()
