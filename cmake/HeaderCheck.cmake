# The header check: every header under src/ and engine/ compiles on its own,
# syntax-only and without the targets' precompiled headers. The standard
# library is read first, from a precompiled header of its own (most of a
# small unit's cost was parsing it); whether a header includes the standard
# headers it uses is scripts/check-std-includes' part. The build tracks each
# unit's includes, so a change rechecks only the units that read it. A file
# without #pragma once is a list meant to be read under macros of the
# includer's (an X-macro table), not a header, and is left out.
#
# A header is checked with nothing read before it but the standard library
# and headers its own includes reach: headers it would read anyway, each
# checked the same way. That is the header on its own but for the order in
# which the headers it reaches are read, which a header that includes what
# it uses before its own code never notices (the few that include a header
# after their declarations do it for the template code that follows, or to
# close an include cycle, and say that either order works). So one
# unit checks a chain of headers, each reached by the next one's includes,
# read deepest first (some 1,300 units for 2,200 headers), and a unit may
# start from a precompiled state of a header its first one reaches (a shared
# start, below): most of a deep header's unit was reading the headers it
# shares with many others (the mechs' interface, the views' kits), once a
# unit.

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

# A shared start serves at least this many units, and at most this many
# shared starts are made (each is some 70-250 MB in the tree).
set(QM_HEADER_CHECK_SHARED 12 CACHE STRING "Header check units a shared precompiled start serves at least")
set(QM_HEADER_CHECK_STARTS 24 CACHE STRING "Shared precompiled starts of the header check at most")
# A start's standard part costs about as much to build as reading this many
# bytes of the project's headers: a start saves at least that.
set(QM_HEADER_CHECK_START_COST 1000000)
# Standard headers few checked headers reach and that weigh on the
# precompiled state: a unit reaching none of them starts from the others.
set(QM_HEADER_CHECK_RARE_STD any atomic cctype chrono compare condition_variable coroutine cstdio exception
  filesystem limits list mutex ostream random thread unordered_set)
# The standard headers of the light start: a unit whose includes reach no
# other standard header starts from these alone (a quarter of the units; the
# state is a quarter smaller than the common one and loads a third faster).
set(QM_HEADER_CHECK_LIGHT_STD array cstddef cstdint functional map memory optional stdexcept string string_view type_traits utility vector)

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
  set(_heavy_roots)

  # For each header: whether it is one (#pragma once), the project headers
  # it includes anywhere (under any #if: more paths only keep more units),
  # and the one it opens with.
  set(_checked)
  foreach(_header IN LISTS _headers)
    string(MD5 _id "${_header}")
    set(_path_${_id} "${_header}")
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
        if(NOT CMAKE_MATCH_1 IN_LIST QM_HEADER_CHECK_LIGHT_STD)
          set(_heavy_${_id} TRUE)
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
    if(_heavy_${_id})
      list(APPEND _heavy_roots "${_header}")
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
  # Those that reach a standard header beyond the light start's.
  _qm_reach(_reached _readers ${_heavy_roots})
  foreach(_nid IN LISTS _reached)
    set(_not_light_${_nid} TRUE)
  endforeach()

  # Each header's reach (the ids of the headers its includes lead to), and
  # the headers by the size of their reach, largest first: a header comes
  # before every header it reaches, unless the two are one include cycle.
  set(_by_reach)
  foreach(_header IN LISTS _checked)
    string(MD5 _id "${_header}")
    _qm_reach(_seen _includes ${_includes_${_id}})
    set(_reach_${_id} ${_seen})
    list(LENGTH _seen _n)
    set(_n_${_id} ${_n})
    string(LENGTH "${_n}" _digits)
    string(SUBSTRING "000000${_n}" ${_digits} 6 _key)
    # Ties go by the path in the tree, so that every checkout makes the same units.
    file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}" "${_header}")
    list(APPEND _by_reach "${_key}:${_rel}:${_id}")
  endforeach()
  list(SORT _by_reach ORDER DESCENDING)

  # The chains: from a header not yet in a unit, down to the header of its
  # reach, not yet in a unit either, that reaches most, and so on; a header
  # of one include cycle with the chain's last is passed over (it would
  # read it back). A unit reads its chain deepest first.
  set(_units)
  set(_unit_ids)
  set(_chained 0)
  foreach(_entry IN LISTS _by_reach)
    string(REGEX REPLACE "^.*:" "" _id "${_entry}")
    if(_taken_${_id})
      continue()
    endif()
    set(_taken_${_id} TRUE)
    set(_chain "${_id}")
    set(_cur "${_id}")
    while(TRUE)
      set(_next "")
      set(_next_n -1)
      foreach(_nid IN LISTS _reach_${_cur})
        if(_taken_${_nid} OR NOT _once_${_nid} OR NOT _n_${_nid} GREATER _next_n)
          continue()
        endif()
        # Only a header that reaches as much may reach the chain's last back.
        if(NOT _n_${_nid} LESS _n_${_cur} AND _cur IN_LIST _reach_${_nid})
          continue()
        endif()
        set(_next "${_nid}")
        set(_next_n ${_n_${_nid}})
      endforeach()
      if(NOT _next)
        break()
      endif()
      set(_taken_${_next} TRUE)
      list(PREPEND _chain "${_next}")
      set(_cur "${_next}")
      math(EXPR _chained "${_chained} + 1")
    endwhile()
    set(_text "")
    set(_unit_full FALSE)
    set(_unit_light TRUE)
    foreach(_cid IN LISTS _chain)
      string(APPEND _text "#include \"${_path_${_cid}}\"\n")
      if(_full_${_cid})
        set(_unit_full TRUE)
      endif()
      if(_not_light_${_cid})
        set(_unit_light FALSE)
      endif()
    endforeach()
    file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}" "${_path_${_id}}")
    set(_unit "${CMAKE_CURRENT_BINARY_DIR}/${name}/${_rel}.cpp")
    _qm_write_if_changed("${_unit}" "${_text}")
    list(APPEND _units "${_unit}")
    # A unit goes by the header it reads first.
    list(GET _chain 0 _deep)
    list(APPEND _unit_ids "${_deep}")
    set(_unit_${_deep} "${_unit}")
    set(_unit_full_${_deep} ${_unit_full})
    set(_unit_light_${_deep} ${_unit_light})
  endforeach()

  # Every unit starts from the standard library read once: a precompiled
  # header of the standard headers the checked headers name. A header that
  # leaves out a standard include it needs compiles here all the same;
  # scripts/check-std-includes catches that instead. Loading that state is
  # most of a small unit's cost and grows with its size (0.26 s against
  # 0.15 s without the rare headers), so a unit whose includes reach none of
  # QM_HEADER_CHECK_RARE_STD starts from the other standard headers alone,
  # and one whose includes reach only QM_HEADER_CHECK_LIGHT_STD from those:
  # each still finds every standard header its includes name.
  set(_pch_sources)
  set(_pch_dir "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}_pch.dir/${name}_pch")
  list(REMOVE_DUPLICATES _std)
  list(SORT _std)
  set(_std_text "")
  set(_common_text "")
  set(_light_text "")
  foreach(_s IN LISTS _std)
    string(APPEND _std_text "#include <${_s}>\n")
    if(NOT _s IN_LIST QM_HEADER_CHECK_RARE_STD)
      string(APPEND _common_text "#include <${_s}>\n")
    endif()
    if(_s IN_LIST QM_HEADER_CHECK_LIGHT_STD)
      string(APPEND _light_text "#include <${_s}>\n")
    endif()
  endforeach()
  # The compiler takes a folder P.gch for "-include P" and uses the file in
  # it that fits: the object of the unit below is that file.
  foreach(_base std common light)
    set(_source "${CMAKE_CURRENT_BINARY_DIR}/${name}_pch/${_base}.gch/pch.cpp")
    _qm_write_if_changed("${_source}" "${_${_base}_text}")
    _qm_write_if_changed("${_pch_dir}/${_base}" "${_${_base}_text}")
    list(APPEND _pch_sources "${_source}")
  endforeach()
  set(_std_units)
  set(_common_units)
  set(_light_units)
  foreach(_id IN LISTS _unit_ids)
    if(_unit_full_${_id})
      list(APPEND _std_units "${_unit_${_id}}")
    elseif(_unit_light_${_id})
      list(APPEND _light_units "${_unit_${_id}}")
    else()
      list(APPEND _common_units "${_unit_${_id}}")
    endif()
  endforeach()
  foreach(_base std common light)
    set(_these ${_${_base}_units})
    if(_these)
      set_source_files_properties(${_these} PROPERTIES
        COMPILE_OPTIONS "-include;${_pch_dir}/${_base}"
        OBJECT_DEPENDS "${_pch_dir}/${_base}.gch/pch.cpp.o")
    endif()
  endforeach()
  # The shared starts: a precompiled header of the standard part and
  # "#include S" stands in for S and what it reaches (not a system header,
  # so its warnings still count; building it compiles S alone). Where the
  # compiler cannot use it, it reads the same includes as text: slower,
  # never different. A unit takes the start, among those its includes
  # reach, that reads the most; the starts are picked one at a time, each
  # the one whose text saves the units most reading beyond the starts
  # already picked, while that is at least a dozen times its own. A header
  # that reaches itself (an include cycle) is no start: its unit would find
  # itself already read.
  set(_candidates)
  foreach(_id IN LISTS _unit_ids)
    set(_seen ${_reach_${_id}})
    list(REMOVE_ITEM _seen "${_id}")
    foreach(_nid IN LISTS _seen)
      list(APPEND _readers_of_${_nid} "${_id}")
    endforeach()
    list(APPEND _candidates ${_seen})
    set(_best_${_id} 0)
  endforeach()
  list(REMOVE_DUPLICATES _candidates)
  # Bytes of text a start saves a unit: the start's and all it reaches.
  set(_ranked)
  foreach(_nid IN LISTS _candidates)
    list(LENGTH _readers_of_${_nid} _count)
    if(_count LESS QM_HEADER_CHECK_SHARED OR NOT _once_${_nid})
      continue()
    endif()
    _qm_reach(_seen _includes "${_path_${_nid}}")
    set(_bytes 0)
    set(_cycle FALSE)
    foreach(_sid IN LISTS _seen)
      if(_path_${_nid} IN_LIST _includes_${_sid})
        set(_cycle TRUE)
      endif()
      file(SIZE "${_path_${_sid}}" _size)
      math(EXPR _bytes "${_bytes} + ${_size}")
    endforeach()
    # Of an include cycle, a start serves only the units it does not read
    # itself (each of those would find itself already read).
    if(_cycle)
      list(REMOVE_ITEM _readers_of_${_nid} ${_seen})
      list(LENGTH _readers_of_${_nid} _count)
      if(_count LESS QM_HEADER_CHECK_SHARED)
        continue()
      endif()
    endif()
    set(_bytes_${_nid} ${_bytes})
    math(EXPR _score "${_bytes} * ${_count}")
    # Padded to one width, so that a text sort orders the scores.
    string(LENGTH "${_score}" _digits)
    string(SUBSTRING "000000000000000${_score}" ${_digits} 15 _key)
    file(RELATIVE_PATH _rel "${PROJECT_SOURCE_DIR}" "${_path_${_nid}}")
    list(APPEND _ranked "${_key}:${_rel}:${_nid}")
  endforeach()
  list(SORT _ranked ORDER DESCENDING)
  # The best few by bytes times readers are the starts to pick among.
  list(LENGTH _ranked _ranked_count)
  math(EXPR _keep "${QM_HEADER_CHECK_STARTS} * 3")
  if(_ranked_count GREATER _keep)
    list(SUBLIST _ranked 0 ${_keep} _ranked)
  endif()
  set(_pool)
  foreach(_entry IN LISTS _ranked)
    string(REGEX REPLACE "^.*:" "" _nid "${_entry}")
    list(APPEND _pool "${_nid}")
  endforeach()
  set(_picked)
  list(LENGTH _picked _picked_count)
  while(_pool AND _picked_count LESS QM_HEADER_CHECK_STARTS)
    set(_top "")
    set(_top_gain 0)
    foreach(_nid IN LISTS _pool)
      set(_gain 0)
      foreach(_uid IN LISTS _readers_of_${_nid})
        if(_bytes_${_nid} GREATER _best_${_uid})
          math(EXPR _gain "${_gain} + ${_bytes_${_nid}} - ${_best_${_uid}}")
        endif()
      endforeach()
      math(EXPR _floor "${_bytes_${_nid}} * 12")
      if(_floor LESS QM_HEADER_CHECK_START_COST)
        set(_floor ${QM_HEADER_CHECK_START_COST})
      endif()
      if(_gain GREATER _top_gain AND NOT _gain LESS _floor)
        set(_top "${_nid}")
        set(_top_gain ${_gain})
      endif()
    endforeach()
    if(NOT _top)
      break()
    endif()
    list(REMOVE_ITEM _pool "${_top}")
    list(APPEND _picked "${_top}")
    math(EXPR _picked_count "${_picked_count} + 1")
    foreach(_uid IN LISTS _readers_of_${_top})
      if(_bytes_${_top} GREATER _best_${_uid})
        set(_best_${_uid} ${_bytes_${_top}})
        set(_start_of_${_uid} "${_top}")
      endif()
    endforeach()
  endwhile()
  # A shared start holds the whole standard library when one of its units
  # reaches a rare header.
  foreach(_uid IN LISTS _unit_ids)
    if(_start_of_${_uid})
      list(APPEND _served_by_${_start_of_${_uid}} "${_unit_${_uid}}")
      if(_unit_full_${_uid})
        set(_start_full_${_start_of_${_uid}} TRUE)
      endif()
    endif()
  endforeach()
  foreach(_nid IN LISTS _picked)
    if(_start_full_${_nid})
      set(_base_text "${_std_text}")
    else()
      set(_base_text "${_common_text}")
    endif()
    string(SUBSTRING "${_nid}" 0 12 _key)
    set(_text "${_base_text}#include \"${_path_${_nid}}\"\n")
    set(_source "${CMAKE_CURRENT_BINARY_DIR}/${name}_pch/${_key}.gch/pch.cpp")
    _qm_write_if_changed("${_source}" "${_text}")
    _qm_write_if_changed("${_pch_dir}/${_key}" "${_text}")
    list(APPEND _pch_sources "${_source}")
    set_source_files_properties(${_served_by_${_nid}} PROPERTIES
      COMPILE_OPTIONS "-include;${_pch_dir}/${_key}"
      OBJECT_DEPENDS "${_pch_dir}/${_key}.gch/pch.cpp.o")
  endforeach()
  list(LENGTH _std_units _full_count)
  list(LENGTH _light_units _light_count)
  list(LENGTH _checked _all)
  list(LENGTH _units _alone)
  list(LENGTH _pch_sources _shared)
  message(STATUS "Header check: ${_all} headers in ${_alone} units (${_chained} read after another of their unit; ${_full_count} units from the whole standard library, ${_light_count} from the light start), ${_shared} precompiled starts")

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
