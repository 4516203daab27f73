# Writes OUT, a header defining QM_VERSION_CODE, rewritten only when the code
# changes so that only its one includer compiles again. The code must rise
# with every release: a device's copy of the library is replaced by the
# shipped one only when it grows. CODE, when set, is the code; otherwise a
# git checkout's commit count, so a newer checkout is a newer release, and 1
# outside git.
#
#   cmake -DSOURCE_DIR=DIR -DOUT=FILE [-DCODE=N] -P VersionCode.cmake
if(NOT CODE STREQUAL "")
  set(_code "${CODE}")
else()
  set(_code 1)
  find_program(_git git)
  if(_git)
    execute_process(COMMAND "${_git}" -C "${SOURCE_DIR}" rev-list --count HEAD
                    OUTPUT_VARIABLE _count OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _status)
    if(_status EQUAL 0 AND _count MATCHES "^[1-9][0-9]*$")
      set(_code "${_count}")
    endif()
  endif()
endif()
if(NOT _code MATCHES "^[0-9]+$")
  message(FATAL_ERROR "QM_VERSION_CODE must be a decimal number, got '${_code}'")
endif()
file(CONFIGURE OUTPUT "${OUT}" CONTENT "#pragma once\n#define QM_VERSION_CODE \"${_code}\"\n")
