# What a Windows build of the program runs with besides the system's own DLLs: Qt's DLLs and
# plugins, and the compiler's runtime DLLs, which Qt's DLLs need as well. Sets
#   STAVEMERE_WINDOWS_QT_PREFIX   the Windows Qt's folder
#   STAVEMERE_WINDOWS_RUNTIME     the compiler's runtime DLLs
# and, when cross-compiling, runs the tests and the build's own helpers under Wine through the
# wine-run wrapper it writes into the build tree.
get_filename_component(STAVEMERE_WINDOWS_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)

set(STAVEMERE_WINDOWS_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path "${path}" ABSOLUTE)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler's runtime DLL ${dll} was not found (${CMAKE_CXX_COMPILER})")
  endif()
  list(APPEND STAVEMERE_WINDOWS_RUNTIME ${path})
endforeach()

if(CMAKE_CROSSCOMPILING)
  find_program(STAVEMERE_WINE wine REQUIRED)
  set(dll_dirs ${STAVEMERE_WINDOWS_QT_PREFIX}/bin)
  foreach(dll ${STAVEMERE_WINDOWS_RUNTIME})
    get_filename_component(dir ${dll} DIRECTORY)
    list(APPEND dll_dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dll_dirs)
  list(TRANSFORM dll_dirs PREPEND "Z:")
  list(JOIN dll_dirs "\;" STAVEMERE_WINE_DLL_PATH)
  set(STAVEMERE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  # Qt's offscreen platform on Windows reads its faces from one folder, not from the system's:
  # the tests give it the faces that stand in for the design's on Linux.
  find_path(STAVEMERE_OFFSCREEN_FONT_DIR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
            NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH REQUIRED)
  set(STAVEMERE_ON_PRIVATE_XVFB ${PROJECT_SOURCE_DIR}/scripts/on-private-xvfb)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE
                 @ONLY)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
  endif()
endif()
