# The rules that make the game's art and sounds into ${BELOTE_RESOURCE_DIR} at build time, from the
# sources in tools/art/sources and the card, sound and font data of Debian packages (see NOTICE).
# Every output is listed, so each piece is rebuilt only when its tool or its sources change.

set(ART_TOOL $<TARGET_FILE:belote_art>)
if(BELOTE_SANITIZE)
  # Fontconfig keeps its caches until exit; that is not ours to free, so the host tool skips leak checks.
  set(ART_TOOL ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:belote_art>)
endif()
set(ART_ROOT ${BELOTE_RESOURCE_DIR})
# Appended to a rule's commands with the PNGs it wrote, to make them palette pictures.
find_program(BELOTE_PNGQUANT pngquant REQUIRED)
set(ART_QUANTISE ${CMAKE_COMMAND} -DPNGQUANT=${BELOTE_PNGQUANT} -P ${CMAKE_CURRENT_LIST_DIR}/Quantise.cmake)
set(ART_SOURCES ${CMAKE_CURRENT_LIST_DIR}/sources)
set(ART_OUTPUTS)

find_file(BELOTE_DECK_ENGLISH anglo.svgz PATHS /usr/share/aisleriot/cards NO_DEFAULT_PATH REQUIRED)
find_file(BELOTE_DECK_FRENCH paris.svgz PATHS /usr/share/aisleriot/cards NO_DEFAULT_PATH REQUIRED)

include(${CMAKE_CURRENT_LIST_DIR}/ArtCards.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ArtTheme.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ArtLanguages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ArtInterface.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ArtSounds.cmake)

add_custom_target(belote_art_resources ALL DEPENDS ${ART_OUTPUTS})
add_dependencies(belote_art_resources belote_resources)
