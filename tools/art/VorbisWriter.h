#pragma once
// Mono clips written as Ogg Vorbis, the format SDL2_mixer already plays for the recorded effects: a
// synthesised effect takes about a fifth of its WAV's download at no audible loss.
#include <string>
#include <vector>

namespace art {

// samples in [-1, 1] at rate Hz; quality is libvorbis's VBR quality (-0.1 to 1). False when the file
// cannot be written or the encoder refuses the settings.
bool WriteOggVorbis(const std::vector<float>& samples, int rate, const std::string& path, float quality = 0.4f);

}  // namespace art
