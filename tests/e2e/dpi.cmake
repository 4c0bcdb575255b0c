# The real program at the desktop's text size (Xft.dpi, GDK_DPI_SCALE, XSETTINGS)
# and device scale (GDK_SCALE, GNOME's 200 %), each case on an X server of its own.
if(XVFB_RUN AND Python3_FOUND)
    foreach(case xrdb144 gdk-dpi-scale gdk-scale2 xsettings200 running)
        add_test(NAME e2e_dpi_${case}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/dpi_e2e.py $<TARGET_FILE:swatchery> ${case})
        set_tests_properties(e2e_dpi_${case} PROPERTIES LABELS e2e TIMEOUT 120)
    endforeach()
endif()
