# Checks the package built by build_package.cmake: its fields, and that a desktop would find the
# program, its entry, its icons and the file type of a kept reading with that type's icons in the
# unpacked root, and Debian its documents.
#   cmake -DWORK_DIR=... -DAPP_ID=... -DREADING_MIME_TYPE=... -P check_package.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ZeroPadded.cmake)

file(GLOB packages ${WORK_DIR}/*.deb)
execute_process(COMMAND dpkg-deb --field ${packages} Package Section Depends
                OUTPUT_VARIABLE fields)
message(STATUS "${fields}")
if(NOT fields MATCHES "Package: stavemere" OR NOT fields MATCHES "libqt6widgets6")
  message(FATAL_ERROR "the package's name or its Qt dependency is missing:\n${fields}")
endif()
# A games section promises a program in /usr/games, where the shell finds it too.
if(NOT fields MATCHES "Section: games")
  message(FATAL_ERROR "the package is not in the games section:\n${fields}")
endif()

set(root ${WORK_DIR}/root/usr)
set(missing "")
if(NOT EXISTS ${root}/games/stavemere OR IS_DIRECTORY ${root}/games/stavemere)
  list(APPEND missing games/stavemere)
endif()
foreach(file share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
             share/mime/packages/${APP_ID}.xml share/man/man6/stavemere.6.gz
             share/doc/stavemere/copyright share/doc/stavemere/changelog.gz)
  if(NOT EXISTS ${root}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
# The program's icon and its reading file's, in every size.
string(REPLACE "/" "-" reading_icon ${READING_MIME_TYPE})
foreach(size 16 32 48 64 128 256)
  foreach(name apps/stavemere mimetypes/${reading_icon})
    set(icon share/icons/hicolor/${size}x${size}/${name}.png)
    if(NOT EXISTS ${root}/${icon})
      list(APPEND missing ${icon})
      continue()
    endif()
    # A theme folder promises its size: the PNG header's width and height must match it.
    file(READ ${root}/${icon} header OFFSET 16 LIMIT 8 HEX)
    math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" expected ${expected})
    stavemere_zero_padded(expected ${expected} 8)
    if(NOT header STREQUAL "${expected}${expected}")
      list(APPEND missing "${icon} at ${size}x${size} (header ${header})")
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "missing from the package: ${missing}")
endif()

# The entry must start the installed program, with the file it is given, and name the installed
# icon.
file(STRINGS ${root}/share/applications/${APP_ID}.desktop entry)
if(NOT "Exec=stavemere %f" IN_LIST entry OR NOT "Icon=stavemere" IN_LIST entry)
  message(FATAL_ERROR "the desktop entry does not start games/stavemere on a file with its icon: "
                      "${entry}")
endif()
