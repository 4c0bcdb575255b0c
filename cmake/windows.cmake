# The Windows build of Swatchery: the application folders and the resource
# script as one GUI program, with the C and C++ runtimes linked in so that
# swatchery.exe is a single file, and the ZIP package that ships it. The Linux
# layer, the Linux resource tables, the tests and the benchmarks are not part
# of it. Included from the top-level CMakeLists.txt when building for Windows,
# with mingw-w64 (the windows-x64 and windows-x86 presets, or MSYS2).
enable_language(RC)

# Objects rather than an archive: the runtime's start-up code looks for
# wWinMain after the archive has been searched.
add_library(swatchery_app OBJECT)
target_include_directories(swatchery_app PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_definitions(swatchery_app PUBLIC UNICODE _UNICODE)
foreach(folder core screen shell intro about)
    add_subdirectory(${folder})
endforeach()

# The program's entry point is wWinMain in shell/, hence -municode.
add_executable(swatchery WIN32 ${CMAKE_SOURCE_DIR}/resources/swatchery.rc)
# The build does not see the files the resource script pulls in, so a new
# icon, picture or manifest would otherwise leave the old one in the exe.
set(resource_inputs swatchery.ico banner.bmp texture.bmp swatchery.manifest resource.h)
list(TRANSFORM resource_inputs PREPEND ${CMAKE_SOURCE_DIR}/resources/)
set_source_files_properties(${CMAKE_SOURCE_DIR}/resources/swatchery.rc PROPERTIES OBJECT_DEPENDS "${resource_inputs}")
target_link_libraries(swatchery PRIVATE swatchery_app
    gdiplus comctl32 shell32 user32 gdi32 kernel32
    # The accessibility object (MSAA) of the main window. uuid comes before
    # oleacc: mingw-w64's oleacc import library has IID_IAccessible as a code
    # thunk, and the GUID's data must come from uuid.
    uuid oleacc ole32 oleaut32)
# -static also takes in winpthread when the compiler uses POSIX threads; the
# system libraries above are import libraries and stay DLL imports.
target_link_options(swatchery PRIVATE -municode -static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

# cpack --preset windows-x64 (or windows-x86) in the build directory's parent
# makes swatchery-1.0-win64.zip (or -win32.zip) with the exe, README and licence.
install(TARGETS swatchery RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION .)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(windows_bits win64)
else()
    set(windows_bits win32)
endif()
set(CPACK_PACKAGE_NAME swatchery)
set(CPACK_PACKAGE_VENDOR Swatchery)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME swatchery-${PROJECT_VERSION}-${windows_bits})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
