# Adds every direct subfolder of the calling folder that has a CMakeLists.txt.
macro(belote_add_subfolders)
  file(GLOB _belote_children CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_belote_child IN LISTS _belote_children)
    if(IS_DIRECTORY ${_belote_child} AND EXISTS ${_belote_child}/CMakeLists.txt)
      add_subdirectory(${_belote_child})
    endif()
  endforeach()
endmacro()
