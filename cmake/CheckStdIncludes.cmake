# cmake -DROOT=<tree> -P CheckStdIncludes.cmake
#
# The header check reads the standard library before each header, so it
# cannot see a header that uses a standard name without including where it
# lives. This finds those: for each header under src/ and engine/, every
# std:: name of the table below that it uses must come from one of the
# standard headers listed for it, included by the header itself or through
# the project headers it includes. Names the standard library's own headers
# pull in almost everywhere (std::move, std::size_t, std::min) are left out:
# the table holds the names whose header a reader would look for.

cmake_minimum_required(VERSION 3.20)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -P CheckStdIncludes.cmake")
endif()

# name: accepted headers (a comma list).
set(_table
  "vector:vector"
  "string:string" "to_string:string" "stoi:string" "stof:string" "stol:string" "stoul:string"
  "string_view:string_view,string"
  "unique_ptr:memory" "shared_ptr:memory" "weak_ptr:memory" "make_unique:memory" "make_shared:memory"
  "enable_shared_from_this:memory" "static_pointer_cast:memory" "dynamic_pointer_cast:memory"
  "function:functional" "bind:functional" "invoke:functional"
  "optional:optional" "nullopt:optional" "make_optional:optional"
  "variant:variant" "visit:variant" "holds_alternative:variant" "get_if:variant" "monostate:variant"
  "map:map" "multimap:map" "set:set" "multiset:set"
  "unordered_map:unordered_map" "unordered_set:unordered_set"
  "array:array" "deque:deque" "list:list" "queue:queue" "priority_queue:queue" "stack:stack"
  "span:span" "tuple:tuple" "tie:tuple" "make_tuple:tuple"
  "pair:utility,map,unordered_map,set,unordered_set,tuple"
  "sort:algorithm" "stable_sort:algorithm" "find_if:algorithm" "any_of:algorithm" "all_of:algorithm"
  "none_of:algorithm" "count_if:algorithm" "remove_if:algorithm" "clamp:algorithm" "reverse:algorithm"
  "accumulate:numeric" "iota:numeric"
  "int8_t:cstdint" "int16_t:cstdint" "int32_t:cstdint" "int64_t:cstdint" "uint8_t:cstdint"
  "uint16_t:cstdint" "uint32_t:cstdint" "uint64_t:cstdint"
  "atomic:atomic" "mutex:mutex" "lock_guard:mutex" "unique_lock:mutex,mutex" "thread:thread"
  "condition_variable:condition_variable" "future:future" "promise:future"
  "chrono:chrono" "filesystem:filesystem"
  "runtime_error:stdexcept" "logic_error:stdexcept" "invalid_argument:stdexcept"
  "out_of_range:stdexcept" "domain_error:stdexcept"
  "numeric_limits:limits"
  "ostream:ostream,iosfwd,iostream,sstream,fstream" "istream:istream,iosfwd,iostream,sstream,fstream"
  "ostringstream:sstream" "istringstream:sstream" "stringstream:sstream"
  "ifstream:fstream" "ofstream:fstream"
  "initializer_list:initializer_list,vector,string,map,set,unordered_map,unordered_set,array,deque,list,algorithm,utility"
  "type_index:typeindex" "any:any" "any_cast:any"
  "is_same_v:type_traits" "enable_if_t:type_traits" "decay_t:type_traits" "is_base_of_v:type_traits"
  "remove_cv_t:type_traits" "conditional_t:type_traits" "underlying_type_t:type_traits"
  "mt19937:random" "uniform_int_distribution:random" "uniform_real_distribution:random"
  "coroutine_handle:coroutine" "suspend_always:coroutine" "suspend_never:coroutine"
  "error_code:system_error" "exception_ptr:exception" "exception:exception,stdexcept")
foreach(_row IN LISTS _table)
  string(REGEX MATCH "^([^:]+):(.*)$" _m "${_row}")
  string(REPLACE "," ";" _accept_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

file(GLOB_RECURSE _headers "${ROOT}/src/*.h" "${ROOT}/engine/*.h")
list(SORT _headers)

include("${CMAKE_CURRENT_LIST_DIR}/ResolveInclude.cmake")

# Each header's own standard and project includes.
foreach(_h IN LISTS _headers)
  string(MD5 _id "${_h}")
  get_filename_component(_dir "${_h}" DIRECTORY)
  file(STRINGS "${_h}" _lines REGEX "^[ \t]*#[ \t]*include")
  set(_std_${_id})
  set(_inc_${_id})
  foreach(_l IN LISTS _lines)
    if(_l MATCHES "^[ \t]*#[ \t]*include[ \t]*<([a-z_0-9]+)>")
      list(APPEND _std_${_id} "${CMAKE_MATCH_1}")
    elseif(_l MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      qm_resolve_include(_p "${CMAKE_MATCH_1}" "${_dir}" "${ROOT}")
      if(_p)
        list(APPEND _inc_${_id} "${_p}")
      endif()
    endif()
  endforeach()
endforeach()

set(_failures 0)
foreach(_h IN LISTS _headers)
  file(READ "${_h}" _text)
  if(NOT _text MATCHES "std::")
    continue()
  endif()
  # Comments and string literals do not use names.
  string(REGEX REPLACE "//[^\n]*" "" _text "${_text}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" _text "${_text}")
  string(REGEX MATCHALL "std::[a-z_0-9]+" _uses "${_text}")
  list(REMOVE_DUPLICATES _uses)
  set(_names)
  foreach(_u IN LISTS _uses)
    string(SUBSTRING "${_u}" 5 -1 _n)
    if(DEFINED _accept_${_n})
      list(APPEND _names "${_n}")
    endif()
  endforeach()
  if(NOT _names)
    continue()
  endif()
  # The standard headers it reads itself or through project headers.
  string(MD5 _id "${_h}")
  set(_have ${_std_${_id}})
  set(_seen "${_id}")
  set(_todo ${_inc_${_id}})
  while(_todo)
    list(POP_FRONT _todo _next)
    string(MD5 _nid "${_next}")
    if("${_nid}" IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen "${_nid}")
    list(APPEND _have ${_std_${_nid}})
    list(APPEND _todo ${_inc_${_nid}})
  endwhile()
  foreach(_n IN LISTS _names)
    set(_ok FALSE)
    foreach(_a IN LISTS _accept_${_n})
      if("${_a}" IN_LIST _have)
        set(_ok TRUE)
        break()
      endif()
    endforeach()
    if(NOT _ok)
      file(RELATIVE_PATH _rel "${ROOT}" "${_h}")
      list(GET _accept_${_n} 0 _first)
      message("${_rel}: uses std::${_n} and includes no <${_first}>")
      math(EXPR _failures "${_failures} + 1")
    endif()
  endforeach()
endforeach()
if(_failures GREATER 0)
  message(FATAL_ERROR "${_failures} standard includes missing")
endif()
