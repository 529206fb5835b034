# Installs Stavemere silently into the build's Wine prefix, starts the installed program until
# it has made a reading and saved its picture, uninstalls it silently and checks that nothing
# of ours is left: no file, no Start menu entry, no registry key.
#   cmake -DWINE=... -DWINE_PREFIX=... -DINSTALLER=... -DPROBE_PLUGINS=... -DPICTURE=...
#         -P installer_test.cmake
cmake_minimum_required(VERSION 3.25)

set(folder "${WINE_PREFIX}/drive_c/Program Files/Stavemere")
set(start_menu_entry
    "${WINE_PREFIX}/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Stavemere.lnk")
set(uninstall_key "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Stavemere")
set(installed_files stavemere.exe uninstall.exe LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
    libstdc++-6.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll
    imageformats/qjpeg.dll licences/QT-SOURCE.txt)

# Wine without the build's DLL folders on its path: the installed program must find its own.
set(wine_environment ${CMAKE_COMMAND} -E env --unset=WINEPATH WINEPREFIX=${WINE_PREFIX}
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)
set(wine ${wine_environment} ${WINE})

function(key_exists result)
  execute_process(COMMAND ${wine} reg query ${uninstall_key} RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  if(status EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(check_nothing_left when)
  key_exists(key)
  if(EXISTS "${folder}" OR EXISTS "${start_menu_entry}" OR key)
    message(FATAL_ERROR "${when}: something of ours is still there (folder: ${folder}, "
                        "Start menu entry: ${start_menu_entry}, registry key: ${key})")
  endif()
endfunction()

# The uninstaller copies itself away and returns at once; what it removes goes in a while.
function(uninstall)
  execute_process(COMMAND ${wine} "C:\\Program Files\\Stavemere\\uninstall.exe" /S
                  RESULT_VARIABLE status TIMEOUT 120)
  foreach(second RANGE 120)
    key_exists(key)
    if(NOT EXISTS "${folder}" AND NOT key)
      return()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
  endforeach()
endfunction()

# A copy left by an interrupted earlier run goes first; it must not hide a broken install.
if(EXISTS "${folder}/uninstall.exe")
  uninstall()
endif()
check_nothing_left("before installing")

execute_process(COMMAND ${wine} ${INSTALLER} /S RESULT_VARIABLE status TIMEOUT 300)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the silent install failed (${status})")
endif()
foreach(file ${installed_files})
  if(NOT EXISTS "${folder}/${file}")
    message(FATAL_ERROR "the installer put no ${file} into ${folder}")
  endif()
endforeach()
if(NOT EXISTS "${start_menu_entry}")
  message(FATAL_ERROR "the installer made no Start menu entry")
endif()
execute_process(COMMAND ${wine} reg query ${uninstall_key} /v DisplayName
                OUTPUT_VARIABLE entry ERROR_QUIET TIMEOUT 60)
if(NOT entry MATCHES "DisplayName[ \t]+REG_SZ[ \t]+Stavemere")
  message(FATAL_ERROR "Add/Remove Programs has no Stavemere entry:\n${entry}")
endif()

file(REMOVE ${PICTURE} ${PICTURE}.log)
# Wine keeps QT_ settings from Windows programs: cmd sets them in the program's environment.
execute_process(
  COMMAND ${wine} cmd /c set QT_QPA_PLATFORM=windows&& set QT_PLUGIN_PATH=Z:${PROBE_PLUGINS}&&
          set QT_QPA_GENERIC_PLUGINS=stavemere-reading:Z:${PICTURE}&& stavemere.exe
  WORKING_DIRECTORY "${folder}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET TIMEOUT 180)
set(output "")
if(EXISTS ${PICTURE}.log)
  file(READ ${PICTURE}.log output)
endif()
if(NOT status EQUAL 0 OR NOT output MATCHES "entry page painted"
   OR NOT output MATCHES "reading saved" OR NOT EXISTS ${PICTURE})
  message(FATAL_ERROR "the installed program did not paint its entry page and make a reading "
                      "(${status}):\n${output}")
endif()
file(SIZE ${PICTURE} picture_bytes)
message(STATUS "${output}the reading's picture: ${PICTURE} (${picture_bytes} bytes)")

uninstall()
check_nothing_left("after uninstalling")
