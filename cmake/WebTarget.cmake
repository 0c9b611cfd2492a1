# The web page's program: belote.js, belote.wasm and belote.data (the resources) beside our own
# index.html and its script, all in the build folder.
if(NOT BELOTE_WEB_RESOURCES OR NOT EXISTS ${BELOTE_WEB_RESOURCES}/Fonts)
  message(FATAL_ERROR "BELOTE_WEB_RESOURCES must name a desktop build's resources folder, art built")
endif()
# SDL's audio asks for these library functions; the shell would eat the '$', so they go in a file.
file(WRITE ${CMAKE_BINARY_DIR}/web-lib-funcs.json "[\"$autoResumeAudioContext\",\"$dynCall\"]")
set(web_page ${CMAKE_SOURCE_DIR}/tools/web/page)
set_target_properties(belote PROPERTIES SUFFIX ".js")
target_link_options(belote PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-lib-funcs.json"
  "SHELL:--pre-js ${web_page}/belote-pre.js"
  "SHELL:--preload-file ${BELOTE_WEB_RESOURCES}@/resources")
set_property(TARGET belote APPEND PROPERTY LINK_DEPENDS ${web_page}/belote-pre.js)
add_custom_target(belote_web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web_page}/index.html ${CMAKE_BINARY_DIR}/index.html
  COMMENT "Copying the web page")
add_dependencies(belote belote_web_page)
