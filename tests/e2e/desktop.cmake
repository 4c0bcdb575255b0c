# The real program as a desktop program under Xvfb and openbox: ended by the
# signals of a session's end and by another client destroying its window (but
# not by one that only says so), in bounded time with a stalled clipboard
# manager, and minimise refused during the intro only.
if(XVFB_RUN AND Python3_FOUND AND TARGET clipboard_keeper)
    foreach(case TERM INT HUP about twice minimise windowclose forged stalled)
        add_test(NAME e2e_desktop_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/desktop_e2e.py
                $<TARGET_FILE:swatchery> $<TARGET_FILE:clipboard_keeper> ${case})
        set_tests_properties(e2e_desktop_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
    # A sanitizer build's own teardown (LeakSanitizer's check at exit) takes up
    # to a second or two more on a busy machine; the bound then only tells a
    # bounded exit from the unbounded wait.
    if(TEST e2e_desktop_stalled AND CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        set_tests_properties(e2e_desktop_stalled PROPERTIES ENVIRONMENT "E2E_STALLED_EXIT_LIMIT=5")
    endif()
endif()
