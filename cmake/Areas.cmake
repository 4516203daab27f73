# One static library per area. Sources are collected from the area's folder so
# that adding a class never means editing a list; CONFIGURE_DEPENDS re-globs on
# every build.
function(qm_add_area name dir)
  cmake_parse_arguments(QA "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/engine")
  if(QA_DEPS)
    target_link_libraries(${name} PUBLIC ${QA_DEPS})
  endif()
endfunction()

# One static library per engine module: the sources of the folders it names.
function(qm_add_module name)
  cmake_parse_arguments(QM "" "" "DIRS;DEPS" ${ARGN})
  set(_srcs)
  foreach(_dir IN LISTS QM_DIRS)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${_dir}/*.cpp")
    list(APPEND _srcs ${_found})
  endforeach()
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    set(_scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(_scope INTERFACE)
  endif()
  target_include_directories(${name} ${_scope} "${PROJECT_SOURCE_DIR}/engine")
  if(QM_DEPS)
    target_link_libraries(${name} ${_scope} ${QM_DEPS})
  endif()
endfunction()

# One GoogleTest executable per area, tests/<area>/**/*.cpp.
function(qm_add_area_tests name dir)
  cmake_parse_arguments(QT "" "" "DEPS" ${ARGN})
  if(NOT TARGET ${name})
    return()
  endif()
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name}_tests ${_srcs})
  target_include_directories(${name}_tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name}_tests PRIVATE ${name} ${QT_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QM_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  # Each build tree's tests keep their scratch files in it, so test runs of
  # two checkouts on one machine never share a temporary file.
  file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/tmp")
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${PROJECT_BINARY_DIR}" PROPERTIES LABELS ${name}
    ENVIRONMENT "TMPDIR=${PROJECT_BINARY_DIR}/tmp")
endfunction()
