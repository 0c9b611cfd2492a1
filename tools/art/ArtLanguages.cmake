# The word pictures of the thirteen languages and their tables "{index}_{code}", drawn from the localized
# texts. Each language is redrawn when its texts, the English texts or the Normal card faces change.

set(ART_LANGUAGE_FOLDERS English French Arabic Bulgarian Croatian Dutch German Greek Italian Romanian Russian Serbian Turkish)
set(ART_LANGUAGE_CODES en fr ar bu cr du ge gr it ro ru se tu)
set(ART_LANGUAGE_PICTURES WIN FINISHED LEVEL_UP Lv Attention QUIT BACK logo_b logo_c logo_hall_b logo_hall_c
    GameMode_b GameMode_c RuleTrump RuleNoTrump RuleSuitSelect1 RuleSuitSelect2 CoincheRuleSelect CoincheRuleResult)
set(ART_TEXTS ${CMAKE_SOURCE_DIR}/resources/Localization/Belote)
file(GLOB ART_ENGLISH_TEXTS CONFIGURE_DEPENDS ${ART_TEXTS}/English/*.json)

foreach(index RANGE 12)
  list(GET ART_LANGUAGE_FOLDERS ${index} folder)
  list(GET ART_LANGUAGE_CODES ${index} code)
  file(GLOB texts CONFIGURE_DEPENDS ${ART_TEXTS}/${folder}/*.json)
  set(outputs ${ART_ROOT}/SpriteTable/${index}_${code}.json)
  foreach(picture IN LISTS ART_LANGUAGE_PICTURES)
    list(APPEND outputs ${ART_ROOT}/Art/Language/${folder}/${picture}.png)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${ART_TOOL} language --texts ${ART_TEXTS} --folder ${folder} --index ${index} --table ${index}_${code}
            --root ${ART_ROOT}
    COMMAND ${ART_QUANTISE} ${outputs}
    DEPENDS belote_art ${texts} ${ART_ENGLISH_TEXTS} ${ART_ROOT}/SpriteTable/CardTexture_Normal.json
    COMMENT "Drawing the word pictures of ${folder}" VERBATIM)
  list(APPEND ART_OUTPUTS ${outputs})
endforeach()
