# Installing on a Linux desktop: the program, its desktop entry, the icon in
# the hicolor theme, the AppStream metainfo and the man page; and a Debian
# package of the same files (cpack --preset deb). Included from the top-level
# CMakeLists.txt for the Linux build.
include(GNUInstallDirs)

set(SWATCHERY_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
set(SWATCHERY_ICON_SIZES 16 24 32 48 64 128 256)

install(TARGETS swatchery RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SWATCHERY_DESKTOP_DIR}/swatchery.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SWATCHERY_DESKTOP_DIR}/io.github.swatchery.Swatchery.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SWATCHERY_DESKTOP_DIR}/swatchery.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/swatchery RENAME copyright)
# The icon sizes are drawn by the artwork generator (tools/artwork), the same
# pictures as in the program's own icon.
foreach(size ${SWATCHERY_ICON_SIZES})
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/swatchery-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME swatchery.png)
endforeach()

set(CPACK_PACKAGE_NAME swatchery)
set(CPACK_PACKAGE_VENDOR "The Swatchery developers")
set(CPACK_PACKAGE_CONTACT "The Swatchery developers <swatchery@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Colour scheme builder from a fixed 19-hue palette")
set(CPACK_PACKAGE_DESCRIPTION "Swatchery builds a colour scheme from a fixed palette of 19 hues, \
shows it in a mock-up of an application screen and copies any colour, or the whole scheme, \
to the clipboard in five text formats. Its interface speaks English and Simplified Chinese.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/swatchery/swatchery")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Chinese text needs a CJK font; the program maps its Chinese faces to this one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wqy-microhei)
include(CPack)
