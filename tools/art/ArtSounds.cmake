# The 21 sound effects, one per SoundType, in ${BELOTE_RESOURCE_DIR}/Sounds/<SoundType>.ogg or .wav, and
# the table "Sounds/SoundTable" that maps each SoundType name to its clip. Card handling comes from the
# Debian card games' own recordings, notifications from the freedesktop sound theme, the rest is
# synthesised by belote_art and encoded as Ogg Vorbis too. SDL2_mixer plays them all as they are.

find_file(BELOTE_SOUND_CARD_DOWN card-down.ogg PATHS /usr/share/kpat/sounds NO_DEFAULT_PATH REQUIRED)
find_file(BELOTE_SOUND_CARD_PICKUP card-pickup.ogg PATHS /usr/share/kpat/sounds NO_DEFAULT_PATH REQUIRED)
find_file(BELOTE_SOUND_SLIDE slide.ogg PATHS /usr/share/aisleriot/sounds NO_DEFAULT_PATH REQUIRED)
find_file(BELOTE_SOUND_SPLAT splat.ogg PATHS /usr/share/aisleriot/sounds NO_DEFAULT_PATH REQUIRED)
find_file(BELOTE_SOUND_COMPLETE complete.oga PATHS /usr/share/sounds/freedesktop/stereo NO_DEFAULT_PATH REQUIRED)
find_file(BELOTE_SOUND_INFORMATION dialog-information.oga PATHS /usr/share/sounds/freedesktop/stereo NO_DEFAULT_PATH REQUIRED)
find_file(BELOTE_SOUND_VOLUME audio-volume-change.oga PATHS /usr/share/sounds/freedesktop/stereo NO_DEFAULT_PATH REQUIRED)

# SoundType name = a Debian file or "synth:<preset>".
set(ART_SOUNDS
  "CommonBtnClick=synth:Click"
  "OpenView=synth:Whoosh"
  "GameComplete=${BELOTE_SOUND_COMPLETE}"
  "SpadesBroken=synth:Crack"
  "GiveCard=${BELOTE_SOUND_SLIDE}"
  "Bid=synth:Pop"
  "SwitchBtn=${BELOTE_SOUND_VOLUME}"
  "DropCard=${BELOTE_SOUND_CARD_DOWN}"
  "GetCardTrick=${BELOTE_SOUND_CARD_PICKUP}"
  "LevelUp=synth:LevelUp"
  "GetExp=synth:Sparkle"
  "Tips=${BELOTE_SOUND_INFORMATION}"
  "BidOVer=synth:Done"
  "GameWin=synth:Fanfare"
  "GameLose=synth:Sad"
  "RankUp=synth:Rise"
  "RankDown=synth:Fall"
  "ViewCard=synth:Flip"
  "BagPenalty=${BELOTE_SOUND_SPLAT}"
  "LevelUp_New=synth:BigFanfare"
  "TextFly=synth:Swish")

set(entries)
set(clips)
foreach(sound IN LISTS ART_SOUNDS)
  string(REGEX REPLACE "=.*$" "" name "${sound}")
  string(REGEX REPLACE "^[^=]*=" "" source "${sound}")
  if(source MATCHES "^synth:(.*)$")
    set(clip Sounds/${name}.ogg)
    add_custom_command(OUTPUT ${ART_ROOT}/${clip}
      COMMAND ${ART_TOOL} sound --preset ${CMAKE_MATCH_1} --out ${ART_ROOT}/${clip}
      # A build tree made before the effects were Ogg Vorbis still holds the WAV, which would be found first.
      COMMAND ${CMAKE_COMMAND} -E rm -f ${ART_ROOT}/Sounds/${name}.wav
      DEPENDS belote_art
      COMMENT "Synthesising sound ${name}" VERBATIM)
  else()
    set(clip Sounds/${name}.ogg)
    add_custom_command(OUTPUT ${ART_ROOT}/${clip}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ART_ROOT}/${clip}
      DEPENDS ${source}
      COMMENT "Copying sound ${name}" VERBATIM)
  endif()
  list(APPEND clips ${ART_ROOT}/${clip})
  list(APPEND entries --entry ${name}=${clip})
endforeach()
set(out ${ART_ROOT}/Sounds/SoundTable.json)
add_custom_command(OUTPUT ${out}
  COMMAND ${ART_TOOL} sound-table --root ${ART_ROOT} --out ${out} ${entries}
  DEPENDS belote_art ${clips}
  COMMENT "Writing the sound table" VERBATIM)
list(APPEND ART_OUTPUTS ${clips} ${out})
