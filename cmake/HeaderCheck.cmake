# The header check: every header under src/ and engine/ compiles on its own,
# as the only project include of a unit, syntax-only and without the
# targets' precompiled headers. The standard library is read first, from a
# precompiled header of its own (most of a unit's cost was parsing it);
# whether a header includes the standard headers it uses is
# scripts/check-std-includes' part. One generated unit per header; the build
# tracks each unit's includes, so a change rechecks only the headers that
# read it. A file without #pragma once is a list meant to be read under
# macros of the includer's (an X-macro table), not a header, and is left out.
#
# A header G whose text another header H opens with (nothing but comments
# and #pragma once before "#include G") needs no unit of its own: H's unit
# reads G first, before anything else, exactly as G's own unit would, and a
# syntax-only pass reports nothing at the end of a unit that G's unit could
# add. That holds unless G reads H back (its include would then be skipped
# inside H's unit), so G keeps its unit when any include path from G leads
# to H. About a fifth of the headers are read this way.

include("${CMAKE_CURRENT_LIST_DIR}/ResolveInclude.cmake")

function(_qm_write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" _old)
    if(_old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()

# The ids (MD5 of the path) of the headers reached from the headers given,
# along the lists EDGES_<id> (headers as paths), the given ones included.
function(_qm_reach out edges)
  set(_seen)
  set(_todo ${ARGN})
  while(_todo)
    list(POP_FRONT _todo _next)
    string(MD5 _nid "${_next}")
    if(_mark_${_nid})
      continue()
    endif()
    set(_mark_${_nid} TRUE)
    list(APPEND _seen "${_nid}")
    list(APPEND _todo ${${edges}_${_nid}})
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# Headers opening with one header, at least this many, share a precompiled
# state of it.
set(QM_HEADER_CHECK_SHARED 12 CACHE STRING "Header check units that share a precompiled first include")
# Standard headers few checked headers reach and that weigh on the
# precompiled state: a unit reaching none of them starts from the others.
set(QM_HEADER_CHECK_RARE_STD any atomic cctype chrono compare condition_variable coroutine cstdio exception
  filesystem limits list mutex ostream random thread unordered_set)

function(qm_add_header_check name)
  cmake_parse_arguments(HC "" "" "DIRS;DEPS" ${ARGN})
  set(_headers)
  foreach(_dir IN LISTS HC_DIRS)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${_dir}/*.h")
    list(APPEND _headers ${_found})
  endforeach()
  list(SORT _headers)
  set(_std)
  set(_rare_roots)

  # For each header: whether it is one (#pragma once), the project headers
  # it includes anywhere (under any #if: more paths only keep more units),
  # and the one it opens with.
  set(_checked)
  foreach(_header IN LISTS _headers)
    string(MD5 _id "${_header}")
    get_filename_component(_dir "${_header}" DIRECTORY)
    file(STRINGS "${_header}" _directives REGEX "^[ \t]*#[ \t]*(include|pragma[ \t]+once)")
    set(_once FALSE)
    set(_includes)
    foreach(_line IN LISTS _directives)
      # <name> without a folder is the standard library's.
      if(_line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([a-z_0-9]+)>")
        list(APPEND _std "${CMAKE_MATCH_1}")
        if(CMAKE_MATCH_1 IN_LIST QM_HEADER_CHECK_RARE_STD)
          set(_rare_${_id} TRUE)
        endif()
      elseif(_line MATCHES "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]+|<[^>]*/[^>]+)[\">]")
        string(SUBSTRING "${CMAKE_MATCH_1}" 1 -1 _name)
        qm_resolve_include(_path "${_name}" "${_dir}" "${PROJECT_SOURCE_DIR}")
        if(_path)
          list(APPEND _includes "${_path}")
        endif()
      elseif(_line MATCHES "pragma")
        set(_once TRUE)
      endif()
    endforeach()
    # The first line that is not blank, a // comment or #pragma once.
    set(_first "")
    file(STRINGS "${_header}" _head LIMIT_COUNT 40)
    foreach(_line IN LISTS _head)
      string(STRIP "${_line}" _line)
      if(_line STREQUAL "" OR _line MATCHES "^//" OR _line MATCHES "^#[ \t]*pragma[ \t]+once")
        continue()
      endif()
      if(_line MATCHES "^#[ \t]*include[ \t]*\"([^\"]+)\"")
        qm_resolve_include(_path "${CMAKE_MATCH_1}" "${_dir}" "${PROJECT_SOURCE_DIR}")
        if(_path AND NOT _path STREQUAL _header)
          set(_first "${_path}")
        endif()
      endif()
      break()
    endforeach()
    set(_includes_${_id} ${_includes})
    foreach(_path IN LISTS _includes)
      string(MD5 _pid "${_path}")
      list(APPEND _readers_${_pid} "${_header}")
    endforeach()
    if(_rare_${_id})
      list(APPEND _rare_roots "${_header}")
    endif()
    if(NOT _once)
      continue()
    endif()
    list(APPEND _checked "${_header}")
    set(_once_${_id} TRUE)
    set(_first_${_id} "${_first}")
  endforeach()

  # The headers that reach a rare standard header, through any path of
  # includes: their units start from the whole standard library.
  _qm_reach(_reached _readers ${_rare_roots})
  foreach(_nid IN LISTS _reached)
    set(_full_${_nid} TRUE)
  endforeach()

  # A header some other header opens with is read there, unless it reads
  # that header back.
  set(_read 0)
  set(_covered)
  foreach(_header IN LISTS _checked)
    string(MD5 _id "${_header}")
    set(_g "${_first_${_id}}")
    if(NOT _g)
      continue()
    endif()
    string(MD5 _gid "${_g}")
    if(NOT _once_${_gid} OR _covered_${_gid})
      continue()
    endif()
    # Every header reachable from G; G is covered when H is not among them.
    _qm_reach(_seen _includes ${_includes_${_gid}})
    if(NOT _id IN_LIST _seen)
      set(_covered_${_gid} TRUE)
      set(_coverer_${_gid} "${_id}")
      set(_reach_${_gid} ${_seen})
      list(APPEND _covered "${_gid}")
    endif()
  endforeach()
  # H may be read first by a header of its own, and so on: G is read inside
  # every header of that chain, so it may reach none of them. Giving G back
  # its unit only shortens the chains through it.
  foreach(_gid IN LISTS _covered)
    set(_up "${_coverer_${_gid}}")
    while(_up)
      if(_up IN_LIST _reach_${_gid})
        set(_covered_${_gid} FALSE)
        break()
      endif()
      if(_covered_${_up})
        set(_up "${_coverer_${_up}}")
      else()
        set(_up "")
      endif()
    endwhile()
    if(_covered_${_gid})
      math(EXPR _read "${_read} + 1")
    endif()
  endforeach()

  # Headers that open with the same G, many of them, start from G read
  # once: a precompiled header of "#include G" stands in for that first
  # include. It is G's state exactly as the unit would reach it (G first,
  # from nothing, and not a system header, so its warnings still count), and
  # building it compiles G alone. Where the compiler cannot use it, it reads
  # the same include as text: slower, never different.
  set(_units)
  set(_starts)
  foreach(_header IN LISTS _checked)
    string(MD5 _id "${_header}")
    if(_covered_${_id})
      continue()
    endif()
    file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}" "${_header}")
    set(_unit "${CMAKE_CURRENT_BINARY_DIR}/${name}/${_rel}.cpp")
    _qm_write_if_changed("${_unit}" "#include \"${_header}\"\n")
    list(APPEND _units "${_unit}")
    set(_unit_${_id} "${_unit}")
    set(_g "${_first_${_id}}")
    if(_g)
      string(MD5 _gid "${_g}")
      list(APPEND _members_${_gid} "${_unit}")
      list(APPEND _member_ids_${_gid} "${_id}")
      if(NOT _g IN_LIST _starts)
        list(APPEND _starts "${_g}")
      endif()
    endif()
  endforeach()

  # Every unit starts from the standard library read once: a precompiled
  # header of the standard headers the checked headers name. A header that
  # leaves out a standard include it needs compiles here all the same;
  # scripts/check-std-includes catches that instead. Loading that state is
  # most of a small unit's cost and grows with its size (0.26 s against
  # 0.15 s without the rare headers), so a unit whose includes reach none of
  # QM_HEADER_CHECK_RARE_STD starts from the other standard headers alone:
  # it still finds every standard header its includes name.
  set(_pch_sources)
  set(_pch_dir "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}_pch.dir/${name}_pch")
  list(REMOVE_DUPLICATES _std)
  list(SORT _std)
  set(_std_text "")
  set(_common_text "")
  foreach(_s IN LISTS _std)
    string(APPEND _std_text "#include <${_s}>\n")
    if(NOT _s IN_LIST QM_HEADER_CHECK_RARE_STD)
      string(APPEND _common_text "#include <${_s}>\n")
    endif()
  endforeach()
  # The compiler takes a folder P.gch for "-include P" and uses the file in
  # it that fits: the object of the unit below is that file.
  foreach(_base std common)
    set(_source "${CMAKE_CURRENT_BINARY_DIR}/${name}_pch/${_base}.gch/pch.cpp")
    _qm_write_if_changed("${_source}" "${_${_base}_text}")
    _qm_write_if_changed("${_pch_dir}/${_base}" "${_${_base}_text}")
    list(APPEND _pch_sources "${_source}")
  endforeach()
  set(_full_units)
  set(_common_units)
  foreach(_header IN LISTS _checked)
    string(MD5 _id "${_header}")
    if(NOT _unit_${_id})
      continue()
    endif()
    if(_full_${_id})
      list(APPEND _full_units "${_unit_${_id}}")
    else()
      list(APPEND _common_units "${_unit_${_id}}")
    endif()
  endforeach()
  foreach(_base std common)
    if(_base STREQUAL "std")
      set(_these ${_full_units})
    else()
      set(_these ${_common_units})
    endif()
    if(_these)
      set_source_files_properties(${_these} PROPERTIES
        COMPILE_OPTIONS "-include;${_pch_dir}/${_base}"
        OBJECT_DEPENDS "${_pch_dir}/${_base}.gch/pch.cpp.o")
    endif()
  endforeach()
  # A shared start holds the whole standard library when one of its units
  # reaches a rare header.
  foreach(_g IN LISTS _starts)
    string(MD5 _gid "${_g}")
    list(LENGTH _members_${_gid} _count)
    if(_count LESS QM_HEADER_CHECK_SHARED)
      continue()
    endif()
    set(_base_text "${_common_text}")
    foreach(_member IN LISTS _member_ids_${_gid})
      if(_full_${_member})
        set(_base_text "${_std_text}")
        break()
      endif()
    endforeach()
    string(SUBSTRING "${_gid}" 0 12 _key)
    set(_source "${CMAKE_CURRENT_BINARY_DIR}/${name}_pch/${_key}.gch/pch.cpp")
    _qm_write_if_changed("${_source}" "${_base_text}#include \"${_g}\"\n")
    _qm_write_if_changed("${_pch_dir}/${_key}" "${_base_text}#include \"${_g}\"\n")
    list(APPEND _pch_sources "${_source}")
    set_source_files_properties(${_members_${_gid}} PROPERTIES
      COMPILE_OPTIONS "-include;${_pch_dir}/${_key}"
      OBJECT_DEPENDS "${_pch_dir}/${_key}.gch/pch.cpp.o")
  endforeach()
  list(LENGTH _full_units _full_count)
  list(LENGTH _checked _all)
  list(LENGTH _units _alone)
  list(LENGTH _pch_sources _shared)
  message(STATUS "Header check: ${_all} headers, ${_read} read first by another, ${_alone} units (${_full_count} from the whole standard library), ${_shared} precompiled starts")

  add_library(${name} OBJECT ${_units})
  target_link_libraries(${name} PRIVATE ${HC_DEPS})
  set_target_properties(${name} PROPERTIES
    CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/syntax-only"
    UNITY_BUILD OFF DISABLE_PRECOMPILE_HEADERS ON)
  # Same flags as the units, so the compiler takes each one.
  add_library(${name}_pch OBJECT ${_pch_sources})
  target_link_libraries(${name}_pch PRIVATE ${HC_DEPS})
  set_source_files_properties(${_pch_sources} PROPERTIES COMPILE_OPTIONS "-x;c++-header")
  set_target_properties(${name}_pch PROPERTIES UNITY_BUILD OFF DISABLE_PRECOMPILE_HEADERS ON)
  add_dependencies(${name} ${name}_pch)
endfunction()
