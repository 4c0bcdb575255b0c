# The program started from a shell: --help, --version and wrong options with no
# display, the messages when no display opens or the test platform is asked
# for, and GTK's --display option under Xvfb.
if(Python3_FOUND)
    foreach(case options no-display offscreen)
        add_test(NAME e2e_commandline_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/commandline_e2e.py $<TARGET_FILE:swatchery> ${case})
        set_tests_properties(e2e_commandline_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
endif()
if(XVFB_RUN AND Python3_FOUND)
    add_test(NAME e2e_commandline_gtk-display
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/commandline_e2e.py $<TARGET_FILE:swatchery> gtk-display)
    set_tests_properties(e2e_commandline_gtk-display PROPERTIES LABELS e2e TIMEOUT 60)
endif()
