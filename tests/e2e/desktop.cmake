# The real program as a desktop program under Xvfb and openbox: ended by the
# signals of a session's end and by another client destroying its window, in
# bounded time with a stalled clipboard manager, and minimise refused during
# the intro only.
if(XVFB_RUN AND Python3_FOUND AND TARGET clipboard_keeper)
    foreach(case TERM INT HUP about twice minimise windowclose stalled)
        add_test(NAME e2e_desktop_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/desktop_e2e.py
                $<TARGET_FILE:swatchery> $<TARGET_FILE:clipboard_keeper> ${case})
        set_tests_properties(e2e_desktop_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
endif()
