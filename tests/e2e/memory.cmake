# The real program's memory under Xvfb: what each copy menu costs, and the
# program on an 8-bit screen (leak-checked in the sanitizer lane).
find_package(X11)
if(XVFB_RUN AND Python3_FOUND AND X11_FOUND AND X11_XTest_FOUND)
    add_executable(menu_driver ${CMAKE_CURRENT_LIST_DIR}/menu_driver.cpp)
    target_link_libraries(menu_driver PRIVATE X11::X11 X11::Xtst)
    # The growth figure means nothing under AddressSanitizer, whose quarantine
    # holds on to freed memory: the sanitizer lane runs the 8-bit case only.
    set(cases menu-growth eight-bit)
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        set(cases eight-bit)
    endif()
    foreach(case ${cases})
        add_test(NAME e2e_memory_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/memory_e2e.py
                $<TARGET_FILE:swatchery> $<TARGET_FILE:menu_driver> ${case})
        set_tests_properties(e2e_memory_${case} PROPERTIES LABELS e2e TIMEOUT 240)
    endforeach()
endif()
