# Libraries compile as unity batches too: a batch of neighbouring files reads
# the standard library, JSON and the area's common headers once, and emits the
# inline code and the sanitizers' records they share once, instead of once a
# file: that is most of what a unit of this code base costs. A file's local
# helpers (anonymous namespace, static, file-level aliases) must not share a
# name with another file's of the same library; every header still compiles
# alone in the header check. An edit recompiles its whole batch: a tree for
# quick edit loops may take -DQM_UNITY_BATCH=8 or -DQM_UNITY=OFF (one unit a
# file). A batch of 64 costs an eighth less than two of 32 (the inline code
# the files share is emitted and instrumented once) and peaks under 2 GB; the
# libraries have few such batches, so they stay outside the test batches' pool
# (inside it they wait behind the test batches and lengthen the build).
option(QM_UNITY "Compile the libraries as unity batches" ON)
set(QM_UNITY_BATCH 64 CACHE STRING "Library files per unity batch")

# Sorts a target's sources into unity batches of SIZE files in the order
# given. The files of a top folder of DIR named in APART fill batches of
# their own (a folder whose files may not meet the others'); PREFIX names the
# batches of a second call on one target.
function(qm_unity_batches target dir size)
  cmake_parse_arguments(QU "" "PREFIX" "SOURCES;APART" ${ARGN})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(_src IN LISTS QU_SOURCES)
    file(RELATIVE_PATH _rel "${dir}" "${_src}")
    string(REGEX MATCH "^[^/]+" _top "${_rel}")
    if(_top IN_LIST QU_APART)
      string(MAKE_C_IDENTIFIER "${_top}" _key)
    else()
      set(_key "batch")
    endif()
    if(NOT DEFINED _count_${_key})
      set(_count_${_key} 0)
    endif()
    math(EXPR _batch "${_count_${_key}} / ${size}")
    math(EXPR _count_${_key} "${_count_${_key}} + 1")
    set_property(SOURCE "${_src}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${QU_PREFIX}${_key}_${_batch}")
  endforeach()
endfunction()

# One static library per area. Sources are collected from the area's folder so
# that adding a class never means editing a list; CONFIGURE_DEPENDS re-globs on
# every build.
function(qm_add_area name dir)
  cmake_parse_arguments(QA "" "" "DEPS;APART" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _srcs)
    return()
  endif()
  add_library(${name} STATIC ${_srcs})
  if(QM_UNITY)
    qm_unity_batches(${name} "${dir}" ${QM_UNITY_BATCH} SOURCES ${_srcs} APART ${QA_APART})
  endif()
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
    if(QM_UNITY)
      qm_unity_batches(${name} "${PROJECT_SOURCE_DIR}/engine" ${QM_UNITY_BATCH} SOURCES ${_srcs})
    endif()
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

# The headers every test unit starts from, precompiled: GoogleTest, gmock,
# JSON and the standard library parts most tests use. An area with many
# batches adds its own kits (PCH); one without takes the state another area's
# executable built (PCH_FROM: an area compiled with the same macros, for the
# state is only taken as it was made), instead of a copy of its own (each is
# some 150 MB).
set(QM_TEST_PCH <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp> <algorithm> <filesystem> <fstream>
  <functional> <map> <memory> <set> <sstream> <stdexcept> <string> <vector>)
option(QM_UNITY_TESTS "Compile the test executables as unity batches" ON)
# A batch of 48 test files costs a tenth less than two of 24 (the gtest, gmock
# and kit instantiations they share are emitted once) and peaks near 2 GB.
set(QM_UNITY_TEST_BATCH 48 CACHE STRING "Test files per unity batch")

# The test batches are the build's largest units: under Ninja at most this
# many compile at once, a quarter of the machine's memory in GB (so that
# -j$(nproc) stays safe on a machine with many cores and little memory).
cmake_host_system_information(RESULT _qm_ram_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR _qm_heavy_default "${_qm_ram_mb} / 4096")
if(_qm_heavy_default LESS 1)
  set(_qm_heavy_default 1)
endif()
set(QM_HEAVY_JOBS ${_qm_heavy_default} CACHE STRING "Test batches compiled at once (Ninja)")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS qm_heavy=${QM_HEAVY_JOBS})

# One GoogleTest executable per area, tests/<area>/**/*.cpp.
function(qm_add_area_tests name dir)
  cmake_parse_arguments(QT "" "PCH_FROM" "DEPS;PCH;APART" ${ARGN})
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
  # The tests' own code takes AddressSanitizer only: the undefined-behaviour
  # checks cost a test unit as much again as all else, and the code under
  # test keeps them (its libraries are built with both). Nor does it check
  # uses after scope: each EXPECT's temporaries get poisoned and unpoisoned,
  # a fifth of a test batch's cost; the libraries keep that check too. Its
  # memory accesses are checked through the sanitizer's calls instead of
  # inline code: the same checks, a seventh less to compile, and test
  # bodies are never the hot code.
  if(QM_SANITIZE)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      set(_calls --param=asan-instrumentation-with-call-threshold=0)
    else()
      set(_calls "SHELL:-mllvm -asan-instrumentation-with-call-threshold=0")
    endif()
    target_compile_options(${name}_tests PRIVATE -fno-sanitize=undefined -fno-sanitize-address-use-after-scope ${_calls})
  endif()
  set_property(TARGET ${name}_tests PROPERTY JOB_POOL_COMPILE qm_heavy)
  # Batches of test files over one precompiled header cost a fraction of a
  # unit each: the gtest, gmock and kit headers are read once, not per file.
  # Each file's helpers live in a namespace named after the file, so the
  # files of a batch never meet.
  # The files of a top folder named in APART fill batches of their own (the
  # scene's tests and the library's each have stand-ins the other may not meet).
  if(QM_UNITY_TESTS)
    qm_unity_batches(${name}_tests "${dir}" ${QM_UNITY_TEST_BATCH} SOURCES ${_srcs} APART ${QT_APART})
  endif()
  if(QT_PCH_FROM AND TARGET ${QT_PCH_FROM}_tests)
    target_precompile_headers(${name}_tests REUSE_FROM ${QT_PCH_FROM}_tests)
  else()
    target_precompile_headers(${name}_tests PRIVATE ${QM_TEST_PCH} ${QT_PCH})
  endif()
  target_compile_definitions(${name}_tests PRIVATE
    QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QM_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  # Each build tree's tests keep their scratch files in it, so test runs of
  # two checkouts on one machine never share a temporary file.
  file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/tmp")
  qm_register_suites(${name}_tests LABEL ${name}
    ENVIRONMENT "TMPDIR=${PROJECT_BINARY_DIR}/tmp;${QM_TEST_LOCALE}")
endfunction()

# CTest runs a test binary once per GoogleTest suite ("Suite.*"), from the
# list the binary prints when it links: a process per test would pay the
# sanitizers' start-up for each of a couple of thousand tests.
# A suite of more than QM_SUITE_SHARD_TESTS tests (a corpus of recorded
# rounds) runs as shards of about that many, side by side. Small suites next
# to each other share a process ("A.*:B.*") until it runs
# QM_SUITE_GROUP_TESTS tests or holds six suites: most suites hold a few
# tests, and a start-up each cost a minute of CPU over the whole run.
set(QM_SUITE_SHARD_TESTS 64 CACHE STRING "Split suites of more tests than this into CTest shards (0: never)")
set(QM_SUITE_GROUP_TESTS 16 CACHE STRING "Small neighbouring suites share a process until it runs this many tests (0: a process a suite)")
# Every test runs under the C locale, whatever the desktop's: the game takes
# its language from the locale variables (LC_ALL before LANG and LANGUAGE),
# and the tests expect the English words a machine without a language gets.
set(QM_TEST_LOCALE "LC_ALL=C")

function(qm_register_suites target)
  cmake_parse_arguments(QS "" "LABEL" "ENVIRONMENT" ${ARGN})
  set(_ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    BYPRODUCTS "${_ctest_file}"
    COMMAND "${CMAKE_COMMAND}"
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "CTEST_FILE=${_ctest_file}"
      -D "WORKING_DIRECTORY=${PROJECT_BINARY_DIR}"
      -D "LABEL=${QS_LABEL}"
      -D "ENVIRONMENT=${QS_ENVIRONMENT}"
      -D "SHARD_TESTS=${QM_SUITE_SHARD_TESTS}"
      -D "GROUP_TESTS=${QM_SUITE_GROUP_TESTS}"
      -P "${PROJECT_SOURCE_DIR}/cmake/GtestSuites.cmake"
    VERBATIM)
  # A new form of the list relinks, so every tree's list follows the script.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/GtestSuites.cmake")
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE "${_include}"
    "if(EXISTS \"${_ctest_file}\")\n"
    "  include(\"${_ctest_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()
