# Installing on a Linux desktop: the program, its desktop entry, the icon in
# the hicolor theme, the AppStream metainfo, the man page and the changelog;
# uninstalling that again; and a Debian package of the same files (cpack
# --preset deb) that lintian accepts. Included from the top-level
# CMakeLists.txt for the Linux build.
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

# Where each file goes, relative to the prefix.
set(SWATCHERY_APPLICATIONS_DIR ${CMAKE_INSTALL_DATADIR}/applications)
set(SWATCHERY_METAINFO_DIR ${CMAKE_INSTALL_DATADIR}/metainfo)
set(SWATCHERY_MAN_DIR ${CMAKE_INSTALL_MANDIR}/man1)
set(SWATCHERY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/swatchery)
set(SWATCHERY_HICOLOR_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(SWATCHERY_INSTALL_FOLDERS ${CMAKE_INSTALL_BINDIR} ${SWATCHERY_APPLICATIONS_DIR} ${SWATCHERY_METAINFO_DIR}
    ${SWATCHERY_MAN_DIR} ${SWATCHERY_DOC_DIR} ${SWATCHERY_HICOLOR_DIR}/scalable/apps)
foreach(size ${SWATCHERY_ICON_SIZES})
    list(APPEND SWATCHERY_INSTALL_FOLDERS ${SWATCHERY_HICOLOR_DIR}/${size}x${size}/apps)
endforeach()

# Uninstalling (uninstall.cmake in the build folder) removes the files the
# last install from this build folder wrote, as install_manifest.txt lists
# them, and then the folders that install made, once they are empty. So the
# install notes first, in install_folders.txt, which of its folders (and
# their parents) do not exist yet, keeping those an earlier install into the
# same prefix made while they are still there. Paths are noted without
# DESTDIR, as in the manifest.
install(CODE "set(folders \"${SWATCHERY_INSTALL_FOLDERS}\")\nset(note \"${CMAKE_BINARY_DIR}/install_folders.txt\")")
install(CODE [[
    set(made "")
    if(EXISTS "${note}")
        file(STRINGS "${note}" earlier)
        foreach(folder IN LISTS earlier)
            string(FIND "${folder}" "${CMAKE_INSTALL_PREFIX}/" at)
            if(at EQUAL 0 AND IS_DIRECTORY "$ENV{DESTDIR}${folder}")
                list(APPEND made "${folder}")
            endif()
        endforeach()
    endif()
    foreach(folder IN LISTS folders)
        set(path "${CMAKE_INSTALL_PREFIX}/${folder}")
        while(NOT path STREQUAL "/" AND NOT IS_DIRECTORY "$ENV{DESTDIR}${path}")
            list(APPEND made "${path}")
            get_filename_component(path "${path}" DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES made)
    list(JOIN made "\n" text)
    file(WRITE "${note}" "${text}\n")
]])
configure_file(${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake @ONLY)

install(TARGETS swatchery RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${SWATCHERY_DESKTOP_DIR}/swatchery.desktop DESTINATION ${SWATCHERY_APPLICATIONS_DIR})
install(FILES ${SWATCHERY_DESKTOP_DIR}/io.github.swatchery.Swatchery.metainfo.xml DESTINATION ${SWATCHERY_METAINFO_DIR})
install(FILES ${SWATCHERY_GZIPPED}/swatchery.1.gz DESTINATION ${SWATCHERY_MAN_DIR})
install(FILES ${SWATCHERY_GZIPPED}/changelog.gz DESTINATION ${SWATCHERY_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${SWATCHERY_DOC_DIR} RENAME copyright)
# The icon sizes, and the scalable icon, are drawn by the artwork generator
# (tools/artwork), the same pictures as in the program's own icon.
foreach(size ${SWATCHERY_ICON_SIZES})
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/swatchery-${size}.png
        DESTINATION ${SWATCHERY_HICOLOR_DIR}/${size}x${size}/apps
        RENAME swatchery.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/swatchery.svg DESTINATION ${SWATCHERY_HICOLOR_DIR}/scalable/apps)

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
