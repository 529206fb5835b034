# Stages the Windows install and makes from it the NSIS installer and the portable zip.
# Either both are made or neither: a failure removes what was begun.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DNSIS_SCRIPT=... -DMAKENSIS=... -DINSTALLER=...
#         -DZIP=... -DZIP_FOLDER=... -P make_installer.cmake
cmake_minimum_required(VERSION 3.25)

function(fail message)
  file(REMOVE ${INSTALLER} ${ZIP})
  message(FATAL_ERROR "${message}")
endfunction()

if(NOT MAKENSIS)
  fail("makensis is not installed (Debian package nsis): no installer can be made")
endif()
file(REMOVE ${INSTALLER} ${ZIP})
file(REMOVE_RECURSE ${WORK_DIR})
set(stage ${WORK_DIR}/${ZIP_FOLDER})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage} --strip
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT EXISTS ${stage}/stavemere.exe)
  fail("staging the install failed:\n${output}")
endif()

# The install and uninstall lists, one line a file, deepest folders removed first.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install_lines "")
set(uninstall_lines "")
set(folders "")
set(size_bytes 0)
foreach(file ${files})
  get_filename_component(folder ${file} DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND install_lines "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n"
                              "  File \"/oname=$INSTDIR\\${windows_file}\" \"${stage}/${file}\"\n")
  string(APPEND uninstall_lines "  Delete \"$INSTDIR\\${windows_file}\"\n")
  while(folder AND NOT folder IN_LIST folders)
    list(APPEND folders ${folder})
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
  file(SIZE ${stage}/${file} bytes)
  math(EXPR size_bytes "${size_bytes} + ${bytes}")
endforeach()
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND uninstall_lines "  RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
math(EXPR size_kb "(${size_bytes} + 1023) / 1024")
file(WRITE ${WORK_DIR}/files.nsh
  "!macro InstallFiles\n${install_lines}  SetOutPath \"$INSTDIR\"\n!macroend\n"
  "!macro UninstallFiles\n${uninstall_lines}!macroend\n")

execute_process(COMMAND ${MAKENSIS} -V2 -NOCD -DOUTFILE=${INSTALLER}.part
                        -DFILES=${WORK_DIR}/files.nsh -DINSTALLED_KB=${size_kb} ${NSIS_SCRIPT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  file(REMOVE ${INSTALLER}.part)
  fail("makensis failed:\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP}.part --format=zip ${ZIP_FOLDER}
                WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE result ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  file(REMOVE ${INSTALLER}.part ${ZIP}.part)
  fail("making the zip failed:\n${output}")
endif()
file(RENAME ${INSTALLER}.part ${INSTALLER})
file(RENAME ${ZIP}.part ${ZIP})
message(STATUS "Made ${INSTALLER} and ${ZIP}")
