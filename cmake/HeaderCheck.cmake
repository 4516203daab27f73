# The header check: every header under src/ and engine/ compiles on its own,
# as the only include of a unit, syntax-only and without the precompiled
# headers. One generated unit per header; the build tracks each unit's
# includes, so a change rechecks only the headers that read it. A file
# without #pragma once is a list meant to be read under macros of the
# includer's (an X-macro table), not a header, and is left out.
function(qm_add_header_check name)
  cmake_parse_arguments(HC "" "" "DIRS;DEPS" ${ARGN})
  set(_units)
  foreach(_dir IN LISTS HC_DIRS)
    file(GLOB_RECURSE _headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${_dir}/*.h")
    foreach(_header IN LISTS _headers)
      file(STRINGS "${PROJECT_SOURCE_DIR}/${_header}" _once REGEX "^#pragma once" LIMIT_COUNT 1)
      if(NOT _once)
        continue()
      endif()
      set(_unit "${CMAKE_CURRENT_BINARY_DIR}/${name}/${_header}.cpp")
      set(_text "#include \"${PROJECT_SOURCE_DIR}/${_header}\"\n")
      if(EXISTS "${_unit}")
        file(READ "${_unit}" _old)
      else()
        set(_old "")
      endif()
      if(NOT _old STREQUAL _text)
        file(WRITE "${_unit}" "${_text}")
      endif()
      list(APPEND _units "${_unit}")
    endforeach()
  endforeach()
  add_library(${name} OBJECT ${_units})
  target_link_libraries(${name} PRIVATE ${HC_DEPS})
  set_target_properties(${name} PROPERTIES
    CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/syntax-only"
    UNITY_BUILD OFF DISABLE_PRECOMPILE_HEADERS ON)
endfunction()
