# parlour_layer(NAME [BELOW layers...] [PUBLIC libraries...] [PRIVATE libraries...])
#
# Makes the library NAME from src/NAME. It may include its own headers and those of the layers it
# stands on; any other include of the project's stops the build.
function(parlour_layer name)
  cmake_parse_arguments(ARG "" "" "BELOW;PUBLIC;PRIVATE" ${ARGN})
  set(src ${PROJECT_SOURCE_DIR}/src)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${src}/${name}/*.cpp ${src}/${name}/*.h)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

  set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  list(JOIN ARG_BELOW "," below)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${src}/${name} -DALLOWED=${name},${below}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${name}")

  add_library(${name} STATIC ${files} ${checked})
  target_include_directories(${name} PUBLIC ${src})
  target_link_libraries(${name} PUBLIC ${ARG_BELOW} ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()
