# The screens' own pieces (table "CommonUI", one sprite per SVG in sources/Interface, named after the
# file) and the sixteen avatars (table "HeadIcon", sprites "HeadIcon0" to "HeadIcon15").

file(GLOB ART_INTERFACE_SOURCES CONFIGURE_DEPENDS ${ART_SOURCES}/Interface/*.svg)
# Pieces the first screen shows large also come at the height a 1280 x 720 window draws them
# ("<name>@<height>.png"), so they are drawn without scaling there.
set(ART_INTERFACE_SMALLER_COPIES "LobbyGlow=467")
set(entries)
set(pictures)
foreach(source IN LISTS ART_INTERFACE_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  set(out ${ART_ROOT}/Art/Interface/${name}.png)
  set(copies)
  set(copy_commands)
  foreach(copy IN LISTS ART_INTERFACE_SMALLER_COPIES)
    if(copy MATCHES "^${name}=([0-9]+)$")
      set(copy_out ${ART_ROOT}/Art/Interface/${name}@${CMAKE_MATCH_1}.png)
      list(APPEND copies ${copy_out})
      list(APPEND copy_commands COMMAND ${ART_TOOL} svg --in ${source} --out ${copy_out} --height ${CMAKE_MATCH_1}
           COMMAND ${ART_QUANTISE} ${copy_out})
    endif()
  endforeach()
  # The lobby's glow draws the rays' own document.
  set(uses)
  if(name STREQUAL "LobbyGlow")
    set(uses ${ART_SOURCES}/Interface/Rays.svg)
  endif()
  add_custom_command(OUTPUT ${out} ${copies}
    COMMAND ${ART_TOOL} svg --in ${source} --out ${out}
    COMMAND ${ART_QUANTISE} ${out}
    ${copy_commands}
    DEPENDS belote_art ${source} ${uses}
    COMMENT "Drawing interface piece ${name}" VERBATIM)
  list(APPEND pictures ${out} ${copies})
  list(APPEND entries --entry ${name}=Art/Interface/${name}.png)
endforeach()
set(out ${ART_ROOT}/SpriteTable/CommonUI.json)
add_custom_command(OUTPUT ${out}
  COMMAND ${ART_TOOL} table --root ${ART_ROOT} --out ${out} ${entries}
  DEPENDS belote_art ${pictures}
  COMMENT "Writing sprite table CommonUI" VERBATIM)
list(APPEND ART_OUTPUTS ${pictures} ${out})

set(entries)
set(pictures)
foreach(index RANGE 15)
  set(out ${ART_ROOT}/Art/Avatars/HeadIcon${index}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${ART_TOOL} avatar --index ${index} --size 256 --out ${out}
    COMMAND ${ART_QUANTISE} ${out}
    DEPENDS belote_art
    COMMENT "Drawing avatar ${index}" VERBATIM)
  list(APPEND pictures ${out})
  list(APPEND entries --entry HeadIcon${index}=Art/Avatars/HeadIcon${index}.png)
endforeach()
set(out ${ART_ROOT}/SpriteTable/HeadIcon.json)
add_custom_command(OUTPUT ${out}
  COMMAND ${ART_TOOL} table --root ${ART_ROOT} --out ${out} ${entries}
  DEPENDS belote_art ${pictures}
  COMMENT "Writing sprite table HeadIcon" VERBATIM)
list(APPEND ART_OUTPUTS ${pictures} ${out})
