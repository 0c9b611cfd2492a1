# The web build's libraries: Debian's sources built for WebAssembly by tools/web/build-libs.sh into
# BELOTE_WEB_PREFIX, under the same target names the desktop build gets from Debian's packages.
if(NOT BELOTE_WEB_PREFIX OR NOT EXISTS ${BELOTE_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "BELOTE_WEB_PREFIX must name the prefix that tools/web/build-libs.sh prints")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${BELOTE_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${BELOTE_WEB_PREFIX})

find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
if(BELOTE_WEB_TESTS)
  find_package(GTest REQUIRED)
endif()

# belote_web_library(TARGET INCLUDE_SUBDIR LIBS...): an imported target over static archives.
function(belote_web_library target include_subdir)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(archives)
  foreach(lib IN LISTS ARGN)
    list(APPEND archives ${BELOTE_WEB_PREFIX}/lib/lib${lib}.a)
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${BELOTE_WEB_PREFIX}/include;${BELOTE_WEB_PREFIX}/include/${include_subdir}"
    INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

# Archives in link order: each before the ones it needs.
belote_web_library(PkgConfig::SDL2_TTF SDL2 SDL2_ttf harfbuzz freetype z)
belote_web_library(PkgConfig::SDL2_IMAGE SDL2 SDL2_image png16 jpeg z)
belote_web_library(PkgConfig::SDL2_MIXER SDL2 SDL2_mixer)
belote_web_library(Belote::Jpeg "" jpeg)
belote_web_library(PkgConfig::PNG libpng16 png16 z)
belote_web_library(PkgConfig::SDL2 SDL2 SDL2)
belote_web_library(PkgConfig::PUGIXML "" pugixml)
belote_web_library(PkgConfig::FRIBIDI fribidi fribidi)
belote_web_library(PkgConfig::UTF8PROC "" utf8proc)
belote_web_library(SQLite::SQLite3 "" sqlite3)
if(NOT TARGET Threads::Threads)
  add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # no threads on the web
endif()
