# Installs Stavemere silently into the build's Wine prefix, checks the file type of a kept
# reading in the registry, starts the installed program until it has made a reading and saved
# its picture, opens KEPT_READING through its file type as a double click in Explorer does until
# the window's title (read with XWININFO) names a kept reading, uninstalls it silently and checks
# that nothing of ours is left: no file, no Start menu entry, no registry key. A second install
# and uninstall checks that a file type another program has taken over since stays with it.
#   cmake -DWINE=... -DWINE_PREFIX=... -DINSTALLER=... -DPROBE_PLUGINS=... -DPICTURE=...
#         -DKEPT_READING=... -DXWININFO=... -DWINESERVER=... -P installer_test.cmake
cmake_minimum_required(VERSION 3.25)

set(folder "${WINE_PREFIX}/drive_c/Program Files/Stavemere")
set(start_menu_entry
    "${WINE_PREFIX}/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Stavemere.lnk")
set(uninstall_key "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Stavemere")
set(extension_key "HKLM\\Software\\Classes\\.stavemere")
set(progid_key "HKLM\\Software\\Classes\\Stavemere.Reading")
set(our_keys ${uninstall_key} ${extension_key} ${progid_key})
set(installed_files stavemere.exe uninstall.exe LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
    libstdc++-6.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll
    imageformats/qjpeg.dll licences/QT-SOURCE.txt stavemere-reading.ico)
# The file type as Explorer reads it: key, value ("" for the key's default) and its data.
set(installed_dir "C:\\Program Files\\Stavemere")
set(file_type_values
  "${extension_key}||Stavemere.Reading"
  "${extension_key}|Content Type|application/x-stavemere-reading"
  "${progid_key}\\DefaultIcon||${installed_dir}\\stavemere-reading.ico"
  "${progid_key}\\shell\\open||Open with Stavemere"
  "${progid_key}\\shell\\open\\command||\"${installed_dir}\\stavemere.exe\" \"%1\"")
# What another program that takes the extension over leaves there.
set(other_progid Other.Reading)

# Wine without the build's DLL folders on its path: the installed program must find its own.
set(wine_environment ${CMAKE_COMMAND} -E env --unset=WINEPATH WINEPREFIX=${WINE_PREFIX}
    WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)
set(wine ${wine_environment} ${WINE})

function(key_exists result key)
  execute_process(COMMAND ${wine} reg query ${key} RESULT_VARIABLE status
                  OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  if(status EQUAL 0)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# The data of a value, "" naming the key's default; unset if there is no such value.
function(read_value result key value)
  if(value STREQUAL "")
    set(which /ve)
  else()
    set(which /v ${value})
  endif()
  execute_process(COMMAND ${wine} reg query ${key} ${which} RESULT_VARIABLE status
                  OUTPUT_VARIABLE output ERROR_QUIET TIMEOUT 60)
  unset(${result} PARENT_SCOPE)
  if(status EQUAL 0 AND output MATCHES "REG_SZ[ \t]+([^\r\n]*)")
    set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()

function(check_nothing_left when)
  set(left "")
  foreach(key ${our_keys})
    key_exists(exists ${key})
    if(exists)
      list(APPEND left "registry key ${key}")
    endif()
  endforeach()
  foreach(path "${folder}" "${start_menu_entry}")
    if(EXISTS "${path}")
      list(APPEND left "${path}")
    endif()
  endforeach()
  if(left)
    message(FATAL_ERROR "${when}: something of ours is still there: ${left}")
  endif()
endfunction()

function(install_silently)
  execute_process(COMMAND ${wine} ${INSTALLER} /S RESULT_VARIABLE status TIMEOUT 300)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the silent install failed (${status})")
  endif()
endfunction()

# The uninstaller copies itself away and returns at once; what it removes goes in a while.
function(uninstall)
  execute_process(COMMAND ${wine} "C:\\Program Files\\Stavemere\\uninstall.exe" /S
                  RESULT_VARIABLE status TIMEOUT 120)
  foreach(second RANGE 120)
    key_exists(key ${uninstall_key})
    if(NOT EXISTS "${folder}" AND NOT key)
      return()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
  endforeach()
endfunction()

# Another program takes the extension over, as a later install of an editor might.
function(take_over_extension)
  execute_process(COMMAND ${wine} reg add ${extension_key} /ve /d ${other_progid} /f
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "reg add could not point ${extension_key} at ${other_progid}")
  endif()
endfunction()

function(delete_key key)
  execute_process(COMMAND ${wine} reg delete ${key} /f OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
endfunction()

# A copy left by an interrupted or failed earlier run goes first, with the file type it may have
# left behind or handed to the other program; none of it must hide a broken install.
if(EXISTS "${folder}/uninstall.exe")
  uninstall()
endif()
read_value(owner ${extension_key} "")
if(owner STREQUAL "Stavemere.Reading" OR owner STREQUAL other_progid)
  delete_key(${extension_key})
endif()
delete_key(${progid_key})
check_nothing_left("before installing")

install_silently()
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
set(wrong "")
foreach(row ${file_type_values})
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 key)
  list(GET row 1 value)
  list(GET row 2 expected)
  read_value(data ${key} "${value}")
  if(NOT DEFINED data)
    list(APPEND wrong "no value '${value}' in ${key}")
  elseif(NOT data STREQUAL expected)
    list(APPEND wrong "${key} '${value}' is '${data}', not '${expected}'")
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n" wrong)
  message(FATAL_ERROR "the file type of a kept reading is not registered as it should be:\n"
                      "${wrong}")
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

# The kept reading from a folder and under a name with spaces and letters outside the code page,
# opened by Wine's `start`, which goes through the registered file type as Explorer does. The
# window's title says that it shows a kept reading. (Wine hands no QT_ variable to a Windows
# program, and cmd would take the name apart, so no probe rides along here.)
get_filename_component(out_dir "${PICTURE}" DIRECTORY)
set(kept_dir "${out_dir}/kept readings 符文")
set(kept "${kept_dir}/Ada's reading.stavemere")
file(REMOVE_RECURSE "${kept_dir}")
file(MAKE_DIRECTORY "${kept_dir}")
file(COPY_FILE "${KEPT_READING}" "${kept}")
execute_process(COMMAND ${wine} start /unix "${kept}" RESULT_VARIABLE status TIMEOUT 60)
set(title "")
foreach(second RANGE 120)
  execute_process(COMMAND ${XWININFO} -root -tree OUTPUT_VARIABLE titles ERROR_QUIET TIMEOUT 30)
  if(titles MATCHES "\"(Stavemere v1\\.0 - kept reading, cast [^\"]*)\"")
    set(title "${CMAKE_MATCH_1}")
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
endforeach()
# Everything the prefix runs ends, so that the uninstaller finds no file in use.
execute_process(COMMAND ${wine_environment} ${WINESERVER} -k TIMEOUT 60)
execute_process(COMMAND ${wine_environment} ${WINESERVER} -w TIMEOUT 60)
if(title STREQUAL "")
  message(FATAL_ERROR "opening ${kept} through its file type showed no kept reading within two "
                      "minutes (start: ${status})")
endif()
message(STATUS "opened through its file type: ${kept}: \"${title}\"")

uninstall()
check_nothing_left("after uninstalling")

install_silently()
take_over_extension()
uninstall()
read_value(owner ${extension_key} "")
key_exists(progid ${progid_key})
delete_key(${extension_key})
if(NOT owner STREQUAL other_progid OR progid)
  message(FATAL_ERROR "after uninstalling, ${extension_key} should still name ${other_progid} "
                      "(it names '${owner}') and ${progid_key} should be gone (there: ${progid})")
endif()
check_nothing_left("after uninstalling beside another program")
