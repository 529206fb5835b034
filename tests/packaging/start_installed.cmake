# Starts the program that the package installed into the unpacked root, offscreen, and waits
# until its first page is painted; the first-paint probe then quits it. Fails if the program
# cannot start (a missing library or plugin), crashes, or never shows the page.
#   cmake -DWORK_DIR=... -DPROBE_PLUGINS=... -P start_installed.cmake
cmake_minimum_required(VERSION 3.25)

set(program ${WORK_DIR}/root/usr/games/stavemere)
if(NOT EXISTS ${program})
  message(FATAL_ERROR "the package installed no ${program}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
          QT_PLUGIN_PATH=${PROBE_PLUGINS} QT_QPA_GENERIC_PLUGINS=stavemere-firstpaint:frmEntry
          ${program}
  TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "first paint: frmEntry")
  message(FATAL_ERROR "the installed program did not show its first page and end cleanly "
                      "(${result}):\n${output}")
endif()
message(STATUS "${output}")
