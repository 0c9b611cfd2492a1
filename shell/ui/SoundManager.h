#pragma once
// Plays the game's 21 sound effects. Clips are loaded once, on first use, from "Sounds/<SoundType name>".
#include <array>

#include "platform/core/Singleton.h"
#include "platform/engine/AudioOutput.h"
#include "shell/ui/SoundType.h"

namespace ui {

class SoundManager : public platform::Singleton<SoundManager> {
public:
    // Plays the clip once, over whatever is playing.
    void PlaySound(SoundType type);
    // Stops the output first, so the clip plays alone.
    void PlaySoundWithoutDuplicate(SoundType type);
    void SoundClose();

    // The sound setting: the master volume is on or off.
    void SetSoundOn(bool on);
    bool SoundOn() const;

private:
    platform::AudioOutput::ClipId Clip(SoundType type);
    std::array<platform::AudioOutput::ClipId, kSoundTypeCount> clips = [] {
        std::array<platform::AudioOutput::ClipId, kSoundTypeCount> none{};
        none.fill(kNotLoaded);
        return none;
    }();
    static constexpr platform::AudioOutput::ClipId kNotLoaded = -2;
};

}  // namespace ui
