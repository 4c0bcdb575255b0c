# The window manager's frame centred, and the size held through the intro,
# under openbox and xfwm4 (KWin on X11 is in tests/desktop, label kde).
find_program(XFWM4 xfwm4)
find_program(DBUS_DAEMON dbus-daemon)
if(XVFB_RUN AND Python3_FOUND)
    set(frame_cases openbox)
    if(XFWM4 AND DBUS_DAEMON)
        list(APPEND frame_cases xfwm4)
    endif()
    foreach(case ${frame_cases})
        add_test(NAME e2e_frame_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/frame_e2e.py $<TARGET_FILE:swatchery> ${case})
        set_tests_properties(e2e_frame_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
endif()
