# Installs the unpacked package's shared files into a desktop of its own, runs what Debian's
# triggers run on install (update-mime-database, update-desktop-database), and asks xdg-mime, as
# a file manager would, what type each sample file is and which program opens a kept reading.
# The desktop is GNOME's, so xdg-mime asks GLib, which reads the shared MIME database; Debian's
# own types are there too, so that a reading must stand out from plain JSON and text.
#   cmake -DWORK_DIR=... -DAPP_ID=... -DMIME_TYPE=... -DEXTENSION=... -P file_type.cmake
cmake_minimum_required(VERSION 3.25)

set(desktop ${WORK_DIR}/file-type)
file(REMOVE_RECURSE ${desktop})
file(MAKE_DIRECTORY ${desktop}/home ${desktop}/config ${desktop}/files)
file(COPY ${WORK_DIR}/root/usr/share/ DESTINATION ${desktop}/share)
file(COPY /usr/share/mime/packages/freedesktop.org.xml DESTINATION ${desktop}/share/mime/packages)
foreach(trigger "update-mime-database;${desktop}/share/mime"
                "update-desktop-database;${desktop}/share/applications")
  execute_process(COMMAND ${trigger} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${trigger} failed (${result}):\n${output}")
  endif()
endforeach()

set(xdg_mime ${CMAKE_COMMAND} -E env --unset=DBUS_SESSION_BUS_ADDRESS HOME=${desktop}/home
    XDG_CURRENT_DESKTOP=GNOME GIO_USE_VFS=local XDG_DATA_HOME=${desktop}/home/share
    XDG_DATA_DIRS=${desktop}/share XDG_CONFIG_HOME=${desktop}/home/config
    XDG_CONFIG_DIRS=${desktop}/config xdg-mime)

# What a kept reading begins with, as the program writes it (indented) and in compact JSON,
# with other fields before "format"; and another program's JSON that merely mentions it.
set(indented [=[{
    "castAt": "2026-12-14T06:19:46Z",
    "format": "stavemere-reading",
    "version": 1
}]=])
set(compact [=[{"castAt":"2026-12-14T06:19:46Z","format":"stavemere-reading","version":1}]=])
set(mentions [=[{"format": "notes", "title": "stavemere-reading", "text": "format"}]=])
# File name, its content, and the type it must be given ("other": anything but a reading). The
# name decides first, whatever its case; without an extension, the content.
string(TOUPPER ${EXTENSION} upper_extension)
set(cases
  "Reading of 14 December${EXTENSION}" indented ${MIME_TYPE}
  "Åse's question${EXTENSION}" compact ${MIME_TYPE}
  "KEPT${upper_extension}" mentions ${MIME_TYPE}
  "kept reading" indented ${MIME_TYPE}
  "kept-compact" compact ${MIME_TYPE}
  "notes" mentions other)

set(failures "")
while(cases)
  list(POP_FRONT cases name content expected)
  set(file "${desktop}/files/${name}")
  file(WRITE "${file}" "${${content}}\n")
  execute_process(COMMAND ${xdg_mime} query filetype "${file}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE type ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE
                  TIMEOUT 60)
  message(STATUS "${name} (${content}): ${type}")
  if(NOT result EQUAL 0 OR type STREQUAL "")
    list(APPEND failures "xdg-mime gave no type for '${name}' (${result}): ${errors}")
  elseif(expected STREQUAL "other" AND type STREQUAL MIME_TYPE)
    list(APPEND failures "'${name}' (${content}) is taken for a reading")
  elseif(NOT expected STREQUAL "other" AND NOT type STREQUAL expected)
    list(APPEND failures "'${name}' (${content}) is ${type}, not ${expected}")
  endif()
endwhile()

execute_process(COMMAND ${xdg_mime} query default ${MIME_TYPE} RESULT_VARIABLE result
                OUTPUT_VARIABLE program ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE
                TIMEOUT 60)
message(STATUS "${MIME_TYPE} opens with: ${program}")
if(NOT program STREQUAL "${APP_ID}.desktop")
  list(APPEND failures "${MIME_TYPE} opens with '${program}', not ${APP_ID}.desktop "
                       "(${result}): ${errors}")
endif()

if(failures)
  list(JOIN failures "\n" failures)
  message(FATAL_ERROR "${failures}")
endif()
