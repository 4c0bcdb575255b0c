# The program's own window under Xvfb: intro, clicks, minimum size, Alt+F4, and
# a wall clock past the year 9999 (with libfaketime).
if(XVFB_RUN AND Python3_FOUND)
    foreach(case intro clicks minimum-size close)
        add_test(NAME e2e_shell_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/shell_e2e.py $<TARGET_FILE:swatchery> ${case})
        set_tests_properties(e2e_shell_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
    find_library(FAKETIME_LIBRARY libfaketime.so.1 PATH_SUFFIXES faketime)
    if(FAKETIME_LIBRARY)
        add_test(NAME e2e_shell_far-clock
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/shell_e2e.py $<TARGET_FILE:swatchery> far-clock)
        set_tests_properties(e2e_shell_far-clock PROPERTIES LABELS e2e TIMEOUT 60
            ENVIRONMENT "E2E_FAKETIME=${FAKETIME_LIBRARY}")
    endif()
endif()
