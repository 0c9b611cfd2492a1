# The screens' own pieces (table "CommonUI", one sprite per SVG in sources/Interface, named after the
# file) and the sixteen avatars (table "HeadIcon", sprites "HeadIcon0" to "HeadIcon15").

file(GLOB ART_INTERFACE_SOURCES CONFIGURE_DEPENDS ${ART_SOURCES}/Interface/*.svg)
set(entries)
set(pictures)
foreach(source IN LISTS ART_INTERFACE_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  set(out ${ART_ROOT}/Art/Interface/${name}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${ART_TOOL} svg --in ${source} --out ${out}
    COMMAND ${ART_QUANTISE} ${out}
    DEPENDS belote_art ${source}
    COMMENT "Drawing interface piece ${name}" VERBATIM)
  list(APPEND pictures ${out})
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
