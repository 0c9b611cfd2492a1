# belote_add_library(NAME [EXCLUDE files...] [DEPS targets...])
#   A library from every .cpp below the calling folder but the excluded ones (which a second, smaller
#   library of the folder takes). Headers are included from the repository root ("rules/Card.h"), so a
#   file's layer is plain from its include line.
function(belote_add_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# belote_add_test(NAME [DEPS targets...])
#   A GoogleTest executable from every .cpp in the calling folder, registered with CTest.
#   Tests run headless: SDL uses its dummy drivers and resources come from the build tree.
function(belote_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} belote_test_support GTest::gtest GTest::gmock)
  add_dependencies(${name} belote_resources)
  if(EMSCRIPTEN)
    # Under node, with the machine's files seen as they are; one CTest entry per binary.
    target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)
    add_test(NAME ${name} COMMAND ${name})
    return()
  endif()
  include(GoogleTest)
  # The test main sets the dummy SDL drivers and the resource folder, so a test binary run by hand
  # behaves as under CTest.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# belote_add_benchmark(NAME [DEPS targets...])
function(belote_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# belote_add_fuzzer(NAME SOURCE file.cpp CORPUS dir [DEPS targets...])
#   With clang and BELOTE_FUZZ a libFuzzer binary; always a replay binary that feeds every file of the
#   seed corpus to the same entry point, run by CTest under any compiler.
function(belote_add_fuzzer name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "DEPS" ${ARGN})
  add_executable(${name}_replay ${ARG_SOURCE} ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  target_link_libraries(${name}_replay PRIVATE ${ARG_DEPS})
  add_test(NAME ${name}_corpus COMMAND ${name}_replay ${ARG_CORPUS})
  set_tests_properties(${name}_corpus PROPERTIES ENVIRONMENT "BELOTE_RESOURCES=${BELOTE_RESOURCE_DIR}")
  if(BELOTE_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # The loaders the fuzzer calls carry coverage too, so it is guided through them, not only through
    # its own entry point.
    foreach(dep IN LISTS ARG_DEPS)
      if(TARGET ${dep})
        get_target_property(dep_type ${dep} TYPE)
        get_target_property(dep_imported ${dep} IMPORTED)
        if(dep_type STREQUAL "STATIC_LIBRARY" AND NOT dep_imported)
          target_compile_options(${dep} PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
          # Whatever links an instrumented library needs the runtime that answers its hooks.
          target_link_options(${dep} INTERFACE -fsanitize=address,undefined)
        endif()
      endif()
    endforeach()
    add_executable(${name} ${ARG_SOURCE})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  endif()
endfunction()
