# Script mode, run after a test binary links: writes a CTest file with one test
# per GoogleTest suite (name "Suite.*", run with --gtest_filter=Suite.*), or
# per run of neighbouring small suites ("A.*:B.*:C.*", the filter itself). A
# process per test costs the sanitizers' start-up every time; a process per
# suite or few keeps that to a couple of hundred while a failure still names
# its suites here and its test in the output.
#   -D TEST_EXECUTABLE=  -D CTEST_FILE=  -D WORKING_DIRECTORY=  -D LABEL=
#   -D ENVIRONMENT=  (a;list;of;NAME=VALUE)  -D SHARD_TESTS=  (split suites
#   of more tests than this into shards of about that many, 0 for never)
#   -D GROUP_TESTS=  (neighbouring suites share a process until it runs this
#   many tests, at most GROUP_SUITES suites; 0 for a process a suite)
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc TIMEOUT 120)
if(NOT _rc EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${_rc}):\n${_out}\n${_err}")
endif()

# Bracket arguments keep names with any character intact.
function(_qm_quote out value)
  set(_eq "=")
  while(value MATCHES "]${_eq}]")
    string(APPEND _eq "=")
  endwhile()
  set(${out} "[${_eq}[${value}]${_eq}]" PARENT_SCOPE)
endfunction()

_qm_quote(_exe "${TEST_EXECUTABLE}")
_qm_quote(_wd "${WORKING_DIRECTORY}")
_qm_quote(_label "${LABEL}")

# --gtest_list_tests prints "Suite." (maybe "  # TypeParam = ...") and then
# its tests, each indented by two spaces.
string(REPLACE ";" "\\;" _out "${_out}")
string(REPLACE "\n" ";" _lines "${_out}")
set(_suites)
set(_suite)
foreach(_line IN LISTS _lines)
  string(REGEX REPLACE "[ ]+#.*$" "" _line "${_line}")
  if(_line MATCHES "^([^ ].*)\\.$")
    set(_suite "${CMAKE_MATCH_1}")
    list(APPEND _suites "${_suite}")
    set(_count_${_suite} 0)
  elseif(_suite AND _line MATCHES "^  [^ ]")
    math(EXPR _count_${_suite} "${_count_${_suite}} + 1")
  endif()
endforeach()

if(NOT GROUP_SUITES)
  set(GROUP_SUITES 6)
endif()

# Runs of neighbouring suites, each under SHARD_TESTS, gathered until one
# runs GROUP_TESTS tests or holds GROUP_SUITES suites. A disabled suite or
# one to shard stays on its own.
set(_runs)
set(_run)
set(_run_tests 0)
set(_run_suites 0)
foreach(_suite IN LISTS _suites)
  set(_alone FALSE)
  if(NOT GROUP_TESTS GREATER 0 OR _suite MATCHES "^DISABLED_|/DISABLED_"
     OR (SHARD_TESTS GREATER 0 AND _count_${_suite} GREATER SHARD_TESTS))
    set(_alone TRUE)
  endif()
  if(_run AND (_alone OR _run_tests GREATER_EQUAL GROUP_TESTS OR _run_suites GREATER_EQUAL GROUP_SUITES))
    list(APPEND _runs "${_run}")
    set(_run)
    set(_run_tests 0)
    set(_run_suites 0)
  endif()
  if(_alone)
    list(APPEND _runs "${_suite}.*")
    continue()
  endif()
  if(_run)
    string(APPEND _run ":${_suite}.*")
  else()
    set(_run "${_suite}.*")
  endif()
  math(EXPR _run_tests "${_run_tests} + ${_count_${_suite}}")
  math(EXPR _run_suites "${_run_suites} + 1")
endforeach()
if(_run)
  list(APPEND _runs "${_run}")
endif()

set(_script "")
foreach(_name IN LISTS _runs)
  # A run of one suite is that suite, sharded if it is large.
  string(REGEX REPLACE "\\.\\*$" "" _suite "${_name}")
  set(_shards 1)
  if(NOT _suite MATCHES ":" AND SHARD_TESTS GREATER 0 AND _count_${_suite} GREATER SHARD_TESTS)
    math(EXPR _shards "(${_count_${_suite}} + ${SHARD_TESTS} - 1) / ${SHARD_TESTS}")
  endif()
  set(_shard 0)
  while(_shard LESS _shards)
    set(_test "${_name}")
    set(_shard_env "")
    if(_shards GREATER 1)
      # GoogleTest's own sharding splits the filtered tests between processes.
      math(EXPR _n "${_shard} + 1")
      set(_test "${_name} ${_n}/${_shards}")
      set(_shard_env ";GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_shard}")
    endif()
    _qm_quote(_qtest "${_test}")
    _qm_quote(_filter "--gtest_filter=${_name}")
    _qm_quote(_env "${ENVIRONMENT}${_shard_env}")
    string(APPEND _script "add_test(${_qtest} ${_exe} ${_filter})\n"
      "set_tests_properties(${_qtest} PROPERTIES WORKING_DIRECTORY ${_wd} LABELS ${_label} ENVIRONMENT ${_env})\n")
    if(_suite MATCHES "^DISABLED_|/DISABLED_")
      string(APPEND _script "set_tests_properties(${_qtest} PROPERTIES DISABLED TRUE)\n")
    endif()
    math(EXPR _shard "${_shard} + 1")
  endwhile()
endforeach()
file(WRITE "${CTEST_FILE}" "${_script}")
