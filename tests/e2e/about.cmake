# The About dialog of the program's own window under Xvfb: Alt+"/" opens it,
# Escape closes it, and the program still ends with exit code 0.
if(XVFB_RUN AND Python3_FOUND)
    add_test(NAME e2e_about_dialog
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/about_e2e.py $<TARGET_FILE:swatchery>)
    set_tests_properties(e2e_about_dialog PROPERTIES LABELS e2e TIMEOUT 60)
endif()
