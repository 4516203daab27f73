# The project header an include names, as the compiler finds it: beside the
# including file first, then under ROOT's src/ and engine/. Empty when it is
# none.
function(qm_resolve_include out name from_dir root)
  set(${out} "" PARENT_SCOPE)
  foreach(_base IN ITEMS "${from_dir}" "${root}/src" "${root}/engine")
    if(EXISTS "${_base}/${name}" AND NOT IS_DIRECTORY "${_base}/${name}")
      get_filename_component(_path "${_base}/${name}" ABSOLUTE)
      set(${out} "${_path}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()
