/*
 * Turns a SoundType into a cached clip id and passes playback, stopping and the master volume on
 * to the platform's audio output.
 */
#include "shell/ui/SoundManager.h"

#include <string>

#include "platform/engine/Engine.h"

namespace ui {

platform::AudioOutput::ClipId SoundManager::Clip(SoundType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kSoundTypeCount) return platform::AudioOutput::NoClip;
    auto& clip = clips[static_cast<std::size_t>(index)];
    // The result is stored whatever it is, so a load that gives anything but kNotLoaded is not
    // tried again.
    if (clip == kNotLoaded) clip = platform::Audio().LoadClip(std::string("Sounds/") + SoundTypeName(type));
    return clip;
}

void SoundManager::PlaySound(SoundType type) { platform::Audio().Play(Clip(type)); }

void SoundManager::PlaySoundWithoutDuplicate(SoundType type) {
    platform::Audio().StopAll();
    PlaySound(type);
}

void SoundManager::SoundClose() { platform::Audio().StopAll(); }

void SoundManager::SetSoundOn(bool on) { platform::Audio().SetMasterVolumeOn(on); }

bool SoundManager::SoundOn() const { return platform::Audio().MasterVolumeOn(); }

}  // namespace ui
