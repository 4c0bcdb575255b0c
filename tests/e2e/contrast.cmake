# High contrast in a real X server: a GTK theme switched by an XSETTINGS
# manager while the program runs, and one forced by GTK_THEME, each checked
# against a GTK colour tool under the same theme.
if(XVFB_RUN AND Python3_FOUND)
    foreach(case live-switch environment)
        add_test(NAME e2e_contrast_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/contrast_e2e.py $<TARGET_FILE:swatchery> ${case})
        set_tests_properties(e2e_contrast_${case} PROPERTIES LABELS e2e TIMEOUT 90)
    endforeach()
endif()
