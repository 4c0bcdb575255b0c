# Keyboard access of the real program under Xvfb: keys from xdotool pick a
# colour, Shift+F10 opens the copy menu at the focused cell, and Return on a
# scheme swatch copies its colour.
if(XVFB_RUN AND Python3_FOUND)
    foreach(case bare openbox)
        add_test(NAME e2e_keyboard_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/keyboard_e2e.py $<TARGET_FILE:swatchery> ${case})
        set_tests_properties(e2e_keyboard_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
endif()
