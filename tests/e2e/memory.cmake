# The real program's memory under Xvfb: what each copy menu, each About box and
# each copy-menu entry chosen by keys costs, and the program on an 8-bit
# screen (leak-checked in the sanitizer lane).
find_package(X11)
find_program(DBUS_RUN_SESSION dbus-run-session)
if(XVFB_RUN AND Python3_FOUND AND X11_FOUND AND X11_XTest_FOUND)
    add_executable(menu_driver ${CMAKE_CURRENT_LIST_DIR}/menu_driver.cpp)
    target_link_libraries(menu_driver PRIVATE X11::X11 X11::Xtst)
    # The growth figures mean nothing under AddressSanitizer, whose quarantine
    # holds on to freed memory: the sanitizer lane runs the 8-bit case only.
    set(cases menu-growth eight-bit)
    # On an accessibility bus, read back by pyatspi, which lives in Debian's python3.
    set(bus_cases)
    if(DBUS_RUN_SESSION AND EXISTS /usr/bin/python3 AND EXISTS /usr/libexec/at-spi-bus-launcher)
        set(bus_cases about-growth keyed-menu-growth)
    endif()
    if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
        set(cases eight-bit)
        set(bus_cases)
    endif()
    foreach(case ${cases} ${bus_cases})
        set(python ${Python3_EXECUTABLE})
        if(case IN_LIST bus_cases)
            set(python /usr/bin/python3)
        endif()
        add_test(NAME e2e_memory_${case}
            COMMAND ${python} ${CMAKE_CURRENT_LIST_DIR}/memory_e2e.py
                $<TARGET_FILE:swatchery> $<TARGET_FILE:menu_driver> ${case})
        set_tests_properties(e2e_memory_${case} PROPERTIES LABELS e2e TIMEOUT 240)
    endforeach()
endif()
