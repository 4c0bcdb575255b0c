# The start-up placement on a screen smaller than the window, under openbox.
if(XVFB_RUN AND Python3_FOUND)
    add_test(NAME e2e_placement_small_screen
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/placement_e2e.py $<TARGET_FILE:swatchery>)
    set_tests_properties(e2e_placement_small_screen PROPERTIES LABELS e2e TIMEOUT 60)
endif()
