# The program's own window under Xvfb: intro, clicks, minimum size, Alt+F4.
if(XVFB_RUN AND Python3_FOUND)
    foreach(case intro clicks minimum-size close)
        add_test(NAME e2e_shell_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/shell_e2e.py $<TARGET_FILE:swatchery> ${case})
        set_tests_properties(e2e_shell_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
endif()
