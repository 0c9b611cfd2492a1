#pragma once
// The game's synthesised sound effects: short clips built from tones, glides and filtered noise, written
// as 16-bit mono WAV at 22.05 kHz (they carry nothing above 11 kHz worth its download), which SDL2_mixer
// plays directly.
#include <string>
#include <vector>

namespace art {

class SoundSynth {
public:
    static constexpr int kRate = 22050;

    // The clip of a named preset ("Click", "Whoosh", "Fanfare"...); empty for an unknown name.
    static std::vector<float> Preset(const std::string& name);
    static std::vector<std::string> PresetNames();
    static bool WriteWav(const std::vector<float>& samples, const std::string& path);
};

}  // namespace art
