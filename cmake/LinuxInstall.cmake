# Installing on a Linux desktop: the program, its desktop entry, the icon in
# the hicolor theme, the AppStream metainfo, the man page and the changelog;
# and a Debian package of the same files (cpack --preset deb) that lintian
# accepts. Included from the top-level CMakeLists.txt for the Linux build.
include(GNUInstallDirs)

set(SWATCHERY_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
set(SWATCHERY_ICON_SIZES 16 24 32 48 64 128 256)

# The man page and the changelog are installed compressed, as Debian's policy
# asks: gzip at its best, without the name and time that would make every
# build's bytes differ. The package is a native one, so its changelog (in
# Debian's format) is changelog.gz.
find_program(GZIP gzip REQUIRED)
set(SWATCHERY_GZIPPED ${CMAKE_BINARY_DIR}/gzipped)
foreach(document swatchery.1 changelog)
    add_custom_command(OUTPUT ${SWATCHERY_GZIPPED}/${document}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${SWATCHERY_DESKTOP_DIR}/${document} ${SWATCHERY_GZIPPED}/${document}
        COMMAND ${GZIP} -9nf ${SWATCHERY_GZIPPED}/${document}
        DEPENDS ${SWATCHERY_DESKTOP_DIR}/${document}
        VERBATIM)
    list(APPEND SWATCHERY_GZIPPED_FILES ${SWATCHERY_GZIPPED}/${document}.gz)
endforeach()
add_custom_target(swatchery_documents ALL DEPENDS ${SWATCHERY_GZIPPED_FILES})

install(TARGETS swatchery RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SWATCHERY_DESKTOP_DIR}/swatchery.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SWATCHERY_DESKTOP_DIR}/io.github.swatchery.Swatchery.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SWATCHERY_GZIPPED}/swatchery.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${SWATCHERY_GZIPPED}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/swatchery)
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
# Debian's control file takes the description as it is, line by line: wrapped
# here below 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Swatchery builds a colour scheme from a fixed palette of 19 hues, shows it
in a mock-up of an application screen and copies any colour, or the whole
scheme, to the clipboard in five text formats. Its interface speaks English
and Simplified Chinese.")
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
