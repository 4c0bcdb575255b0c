# Optimised Linux builds are hardened the way Debian builds its packages:
# fortified C library calls, the stack protector, stack clash protection,
# control-flow protection where the compiler has it, a position-independent
# executable, and relocations made read-only and bound at start (full RELRO).
# The linker marks the program for control-flow protection only when every
# object is marked, and Debian's C start files are not: the objects carry the
# marking, the program does not (hardening-check says "no").
# Debug builds, the sanitizer lane among them, stay as they are:
# _FORTIFY_SOURCE needs optimisation and gets in the way of the sanitizers.
# Included from the top-level CMakeLists.txt for the Linux build; sets
# SWATCHERY_HARDENED for the tests that read the hardening back.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(SWATCHERY_HARDENED OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(SWATCHERY_HARDENED ON)
    # Some compilers define _FORTIFY_SOURCE themselves, at another level.
    add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "SWATCHERY_COMPILER_HAS${flag}" known)
        check_cxx_compiler_flag(${flag} ${known})
        if(${known})
            add_compile_options(${flag})
        endif()
    endforeach()
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
