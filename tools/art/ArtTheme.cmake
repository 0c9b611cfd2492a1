# The theme table: the three table cloths and the two card backs, with the style screen's previews of the
# cloths ("ThemePreview{0}") and of the card designs ("CardPreview{0}").

set(ART_THEME_ENTRIES)
set(ART_THEME_PICTURES)
set(index 0)
foreach(cloth "1d6b3c;3" "1c4f86;5" "8a1f26;7")
  list(GET cloth 0 colour)
  list(GET cloth 1 seed)
  set(out ${ART_ROOT}/Art/Themes/BGImage${index}.jpg)
  # The copy 720 pixels high is what a 1280 x 720 window draws: half the decoding, no scaling.
  set(smaller ${ART_ROOT}/Art/Themes/BGImage${index}@720.jpg)
  add_custom_command(OUTPUT ${out} ${smaller}
    # JPEG at quality 80: a sixth of the PNG, and the grain looks the same at any window size.
    COMMAND ${ART_TOOL} felt --out ${out} --colour ${colour} --seed ${seed} --quality 80 --smaller 720
    # A build tree made before the cloths were JPEG still holds the PNG, which would be found first.
    COMMAND ${CMAKE_COMMAND} -E rm -f ${ART_ROOT}/Art/Themes/BGImage${index}.png
    DEPENDS belote_art
    COMMENT "Painting table cloth ${index}" VERBATIM)
  set(preview ${ART_ROOT}/Art/Themes/ThemePreview${index}.jpg)
  add_custom_command(OUTPUT ${preview}
    COMMAND ${ART_TOOL} thumbnail --in ${out} --out ${preview} --width 480 --height 270
    COMMAND ${CMAKE_COMMAND} -E rm -f ${ART_ROOT}/Art/Themes/ThemePreview${index}.png
    DEPENDS belote_art ${out}
    COMMENT "Previewing table cloth ${index}" VERBATIM)
  list(APPEND ART_THEME_PICTURES ${out} ${smaller} ${preview})
  list(APPEND ART_THEME_ENTRIES --entry BGImage${index}=Art/Themes/BGImage${index}.jpg
       --entry ThemePreview${index}=Art/Themes/ThemePreview${index}.jpg)
  math(EXPR index "${index} + 1")
endforeach()
set(index 0)
foreach(design Normal Christmas France)
  set(preview ${ART_ROOT}/Art/Themes/CardPreview${index}.png)
  set(faces ${ART_ROOT}/Art/Cards/${design}/h13.png ${ART_ROOT}/Art/Cards/${design}/s14.png
      ${ART_ROOT}/Art/Cards/${design}/d12.png)
  add_custom_command(OUTPUT ${preview}
    COMMAND ${ART_TOOL} fan --out ${preview} ${faces}
    COMMAND ${ART_QUANTISE} ${preview}
    DEPENDS belote_art ${ART_ROOT}/SpriteTable/CardTexture_${design}.json
    COMMENT "Previewing card design ${design}" VERBATIM)
  list(APPEND ART_THEME_PICTURES ${preview})
  list(APPEND ART_THEME_ENTRIES --entry CardPreview${index}=Art/Themes/CardPreview${index}.png)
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
