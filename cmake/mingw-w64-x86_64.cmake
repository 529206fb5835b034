# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX threads flavour, which
# C++ threads and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
# The compiler's name ends in -posix, which hides the binutils' prefix from CMake's own search.
foreach(tool AR RANLIB STRIP OBJDUMP)
  string(TOLOWER ${tool} name)
  set(CMAKE_${tool} /usr/bin/${mingw_triplet}-${name} CACHE FILEPATH "")
endforeach()

# Headers and libraries come from the MinGW sysroot and whatever prefixes the caller adds (the
# Windows Qt); programs such as moc come from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Windows Qt that scripts/windows-qt builds: STAVEMERE_WINDOWS_QT names its folder. It is a
# root to search under, as the sysroot is, so that find_package(Qt6) finds it and nothing of the
# build machine's own Qt.
if(NOT STAVEMERE_WINDOWS_QT AND DEFINED ENV{STAVEMERE_WINDOWS_QT})
  set(STAVEMERE_WINDOWS_QT $ENV{STAVEMERE_WINDOWS_QT} CACHE PATH "The Windows Qt's folder")
endif()
if(STAVEMERE_WINDOWS_QT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${STAVEMERE_WINDOWS_QT})
  list(APPEND CMAKE_PREFIX_PATH ${STAVEMERE_WINDOWS_QT})
endif()
# Qt's build tools (moc, rcc, uic) are the build machine's own, of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH "")
