# The About dialog of the program's own window under Xvfb: Alt+"/" opens it,
# Escape closes it, and the program still ends with exit code 0; a link opens
# in the desktop's browser with a startup id timed by the key that chose it.
if(XVFB_RUN AND Python3_FOUND)
    foreach(case dialog link)
        add_test(NAME e2e_about_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/about_e2e.py $<TARGET_FILE:swatchery> ${case})
        set_tests_properties(e2e_about_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
endif()
