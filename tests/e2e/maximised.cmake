# The real program mapped maximised by an openbox window rule.
if(XVFB_RUN AND Python3_FOUND)
    add_test(NAME e2e_maximised_window_rule
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/maximised_e2e.py $<TARGET_FILE:swatchery>)
    set_tests_properties(e2e_maximised_window_rule PROPERTIES LABELS e2e TIMEOUT 60)
endif()
