# The window layer's GTK backend with a small probe program of its own: size,
# title, clicks, the About accelerator and closing, without and with a window manager.
add_executable(window_probe ${CMAKE_CURRENT_SOURCE_DIR}/window_probe.cpp ${CMAKE_SOURCE_DIR}/platform/linux/entry.cpp)
target_include_directories(window_probe PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(window_probe PRIVATE swatchery_platform)
if(Python3_FOUND)
    foreach(case bare openbox)
        add_test(NAME e2e_window_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/window_e2e.py $<TARGET_FILE:window_probe> ${case})
        set_tests_properties(e2e_window_${case} PROPERTIES LABELS e2e TIMEOUT 60)
    endforeach()
endif()
