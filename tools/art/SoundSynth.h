#pragma once
// The game's synthesised sound effects: short clips built from tones, glides and filtered noise, mono at
// 22.05 kHz (they carry nothing above 11 kHz worth its download), shipped as Ogg Vorbis
// (tools/art/VorbisWriter.h); WriteWav keeps a 16-bit WAV for listening to a preset unencoded.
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
