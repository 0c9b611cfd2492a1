# The theme table: the three table cloths and the two card backs.

set(ART_THEME_ENTRIES)
set(ART_THEME_PICTURES)
set(index 0)
foreach(cloth "1d6b3c;3" "1c4f86;5" "8a1f26;7")
  list(GET cloth 0 colour)
  list(GET cloth 1 seed)
  set(out ${ART_ROOT}/Art/Themes/BGImage${index}.png)
  add_custom_command(OUTPUT ${out}
    COMMAND ${ART_TOOL} felt --out ${out} --colour ${colour} --seed ${seed}
    DEPENDS belote_art
    COMMENT "Painting table cloth ${index}" VERBATIM)
  list(APPEND ART_THEME_PICTURES ${out})
  list(APPEND ART_THEME_ENTRIES --entry BGImage${index}=Art/Themes/BGImage${index}.png)
  math(EXPR index "${index} + 1")
endforeach()
foreach(back Back_Normal Back_Christmas)
  list(APPEND ART_THEME_PICTURES ${ART_ROOT}/Art/Cards/${back}.png)
  list(APPEND ART_THEME_ENTRIES --entry ${back}=Art/Cards/${back}.png)
endforeach()

set(out ${ART_ROOT}/SpriteTable/MultiThemeSprite.json)
add_custom_command(OUTPUT ${out}
  COMMAND ${ART_TOOL} table --root ${ART_ROOT} --out ${out} ${ART_THEME_ENTRIES}
  DEPENDS belote_art ${ART_THEME_PICTURES}
  COMMENT "Writing sprite table MultiThemeSprite" VERBATIM)
list(APPEND ART_OUTPUTS ${ART_THEME_PICTURES} ${out})
