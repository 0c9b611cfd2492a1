/*
 * Hands out clip ids and records plays without making a sound.
 */
#include "platform/engine/SilentAudio.h"

namespace platform {

AudioOutput::ClipId SilentAudio::LoadClip(std::string_view resourcePath) {
    if (resourcePath.empty()) return NoClip;
    if (auto it = ids.find(resourcePath); it != ids.end()) return it->second;
    // The id is the clip's index in paths, so it is taken before the append; Play looks the path
    // up with it.
    const ClipId id = static_cast<ClipId>(paths.size());
    paths.emplace_back(resourcePath);
    ids.emplace(std::string(resourcePath), id);
    return id;
}

void SilentAudio::Play(ClipId clip) {
    if (clip < 0 || clip >= static_cast<ClipId>(paths.size()) || !volumeOn) return;
    played.push_back(paths[clip]);
}

}  // namespace platform
