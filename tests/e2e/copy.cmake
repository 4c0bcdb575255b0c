# The copy button, the copy menu and the clipboard of the real program under Xvfb,
# read back by another process; a small clipboard manager of our own for the
# case of text that outlives the program.
find_package(X11)
if(XVFB_RUN AND Python3_FOUND AND X11_FOUND)
    add_executable(clipboard_keeper ${CMAKE_CURRENT_LIST_DIR}/clipboard_keeper.cpp)
    target_link_libraries(clipboard_keeper PRIVATE X11::X11)
    foreach(case copy-button menu-keys menu-clicks dismiss after-exit)
        add_test(NAME e2e_copy_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/copy_e2e.py
                $<TARGET_FILE:swatchery> $<TARGET_FILE:clipboard_keeper> ${case})
        set_tests_properties(e2e_copy_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
endif()
