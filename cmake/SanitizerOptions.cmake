# stavemere_add_sanitizer_options(): in a build whose flags ask for a sanitizer, compiles the
# sanitizers' options (sanitizeroptions.cpp.in) into every program the build makes, so that each
# runs by hand as it does under CTest. Call it last, once every target is made.
function(stavemere_add_sanitizer_options)
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    return()
  endif()
  set(suppressions ${PROJECT_SOURCE_DIR}/tests/lsan-suppressions.txt)
  file(READ ${suppressions} STAVEMERE_LSAN_SUPPRESSIONS)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                                                ${suppressions})
  set(options ${PROJECT_BINARY_DIR}/sanitizeroptions.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sanitizeroptions.cpp.in ${options} @ONLY)

  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${options})
      endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
  endwhile()
endfunction()
