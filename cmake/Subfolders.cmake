# Adds every direct subfolder of the calling folder that has a CMakeLists.txt, but those named in
# BELOTE_SKIPPED_SUBFOLDERS.
macro(belote_add_subfolders)
  file(GLOB _belote_children CONFIGURE_DEPENDS LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_belote_child IN LISTS _belote_children)
    get_filename_component(_belote_child_name ${_belote_child} NAME)
    if(IS_DIRECTORY ${_belote_child} AND EXISTS ${_belote_child}/CMakeLists.txt
       AND NOT _belote_child_name IN_LIST BELOTE_SKIPPED_SUBFOLDERS)
      add_subdirectory(${_belote_child})
    endif()
  endforeach()
endmacro()
