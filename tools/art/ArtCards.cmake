# Card faces of the three designs, the small trick-history cards and the two card backs.

set(ART_CARD_NAMES)
foreach(suit s h c d)
  foreach(number RANGE 7 14)
    list(APPEND ART_CARD_NAMES ${suit}${number})
  endforeach()
endforeach()

# art_card_design(FOLDER TABLE DECK [OVERLAY svg] [LITTLE sheet-name])
function(art_card_design folder table deck)
  cmake_parse_arguments(ARG "" "OVERLAY;LITTLE" "" ${ARGN})
  set(outputs ${ART_ROOT}/SpriteTable/${table}.json)
  foreach(name IN LISTS ART_CARD_NAMES)
    list(APPEND outputs ${ART_ROOT}/Art/Cards/${folder}/${name}.png)
  endforeach()
  set(args --deck ${deck} --root ${ART_ROOT} --face-folder Art/Cards/${folder} --face-table ${table}
      --face-width 240)
  set(depends belote_art ${deck})
  if(ARG_OVERLAY)
    list(APPEND args --overlay ${ARG_OVERLAY})
    list(APPEND depends ${ARG_OVERLAY})
  endif()
  if(ARG_LITTLE)
    list(APPEND args --little-sheet Art/Cards/${ARG_LITTLE}.png --little-table ${ARG_LITTLE} --little-width 96)
    list(APPEND outputs ${ART_ROOT}/Art/Cards/${ARG_LITTLE}.png ${ART_ROOT}/SpriteTable/${ARG_LITTLE}.json)
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${ART_TOOL} cards ${args}
    COMMAND ${ART_QUANTISE} ${outputs}
    DEPENDS ${depends}
    COMMENT "Cutting card faces ${table}" VERBATIM)
  set(ART_OUTPUTS ${ART_OUTPUTS} ${outputs} PARENT_SCOPE)
endfunction()

art_card_design(Normal CardTexture_Normal ${BELOTE_DECK_ENGLISH} LITTLE LittleCards_Normal)
art_card_design(Christmas CardTexture_Christmas ${BELOTE_DECK_ENGLISH} OVERLAY ${ART_SOURCES}/Cards/ChristmasFrame.svg)
art_card_design(France CardTexture_France ${BELOTE_DECK_FRENCH} LITTLE LittleCards_France)

foreach(back Back_Normal Back_Christmas)
  set(out ${ART_ROOT}/Art/Cards/${back}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${ART_TOOL} svg --in ${ART_SOURCES}/Cards/${back}.svg --out ${out} --width 240 --height 373
    COMMAND ${ART_QUANTISE} ${out}
    DEPENDS belote_art ${ART_SOURCES}/Cards/${back}.svg
    COMMENT "Drawing card back ${back}" VERBATIM)
  list(APPEND ART_OUTPUTS ${out})
endforeach()
