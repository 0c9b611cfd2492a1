/*
 * Builds each sound effect in code and saves it as a WAV file. A preset makes a Clip, mixes tones,
 * glides and noise into its buffer and ends with Finish, which scales the mix and returns it;
 * Preset looks such a recipe up by name and runs it anew on each call. Layers add up, so their
 * gains matter only relative to one another within a clip. WriteWav turns the float samples into
 * 16-bit integers behind a hand-built header.
 */
#include "tools/art/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

class Clip {
public:
    // The length is fixed here: 0.09 s gives 1984 silent samples, and a layer reaching past the
    // end is cut rather than extending the clip.
    explicit Clip(double seconds) : samples(static_cast<std::size_t>(seconds * SoundSynth::kRate), 0.0f) {}

    // A bell-like tone: a few harmonics, a quick attack and an exponential decay.
    void Tone(double start, double length, double frequency, double gain, double decay = 6.0, double brightness = 0.3) {
        Each(start, length, [&](double t) {
            const double attack = std::min(1.0, t / 0.004);
            // The short rise avoids a click at the start, and Release brings the end to zero.
            // Decay is a rate per second: at 6, the level falls to about 5% in half a second.
            const double envelope = attack * std::exp(-decay * t) * Release(t, length);
            const double phase = 2 * kPi * frequency * t;
            return gain * envelope * (std::sin(phase) + brightness * std::sin(2 * phase) + brightness * 0.4 * std::sin(3 * phase));
        });
    }

    // A pitch sweep from one frequency to another, for rises and falls.
    void Glide(double start, double length, double from, double to, double gain) {
        // Phase is summed sample by sample because the frequency moves; sin(2 * pi * f * t) with a
        // changing f would give the wrong pitch. This relies on Each calling the lambda once per
        // sample, in order.
        double phase = 0;
        Each(start, length, [&](double t) {
            // Equal times give equal musical intervals: 380 to 760 Hz passes about 537 Hz halfway,
            // not 570. Both frequencies must be above zero.
            const double f = from * std::pow(to / from, t / length);
            phase += 2 * kPi * f / SoundSynth::kRate;
            const double envelope = std::min(1.0, t / 0.01) * Release(t, length);
            return gain * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
        });
    }

    // Noise through a sweeping one-pole band, for swishes, card slides and clicks.
    void Noise(double start, double length, double lowCut, double highCut, double gain, double decay, uint32_t seed) {
        double low = 0, band = 0;
        Each(start, length, [&](double t) {
            // The lambda advances this call's own copy of seed, so the same seed repeats the same
            // noise. Unsigned overflow simply wraps.
            seed = seed * 1664525u + 1013904223u;
            // Takes the upper 24 bits, as the low bits of such a generator repeat quickly, and
            // maps them to -1 up to just below 1.
            const double white = (seed >> 8) / double(1 << 24) * 2 - 1;
            const double cut = lowCut + (highCut - lowCut) * (t / length);
            // Coefficient of a one-pole low-pass: a 400 Hz cut gives about 0.89, 3500 Hz about
            // 0.37. Subtracting low from the noise then leaves the part above the cut.
            const double a = std::exp(-2 * kPi * cut / SoundSynth::kRate);
            low = a * low + (1 - a) * white;
            band = 0.7 * band + (white - low);
            const double envelope = std::min(1.0, t / 0.003) * std::exp(-decay * t) * Release(t, length);
            return gain * envelope * (white - low) * 0.6;
        });
    }

    std::vector<float> Finish() {
        // Normalise to a comfortable peak so every effect sits at the same loudness.
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        // A silent clip has peak 0 and is left alone, avoiding a division by zero. Scaling is done
        // in place, so Finish belongs after the last layer.
        if (peak > 0)
            for (float& s : samples) s *= 0.8f / peak;
        return samples;
    }

private:
    // Falls from 1 to 0 over the last 15 ms; a 0.3 s layer is at 0.5 when t = 0.2925.
    static double Release(double t, double length) { return std::clamp((length - t) / 0.015, 0.0, 1.0); }

    template <class F>
    void Each(double start, double length, F&& value) {
        // Start and length must not be negative, as they are cast to an unsigned type. The
        // callback gets the time since its layer began, not since the clip began.
        const auto first = static_cast<std::size_t>(start * SoundSynth::kRate);
        const auto count = static_cast<std::size_t>(length * SoundSynth::kRate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i)
            samples[first + i] += static_cast<float>(value(static_cast<double>(i) / SoundSynth::kRate));
    }

    std::vector<float> samples;
};

// Note frequencies by semitone from A4.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
// Semitone offsets, not frequencies: they go through Note, where C5 = 3 gives about 523.25 Hz, and
// adding or subtracting 12 shifts by an octave.
constexpr int C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, E6 = 19, G6 = 22, C7 = 27;
constexpr int A4 = 0, F4 = -4, D4 = -7, E4 = -5, C4 = -9;

const std::map<std::string, std::function<std::vector<float>()>>& Presets() {
    // Built once, on the first call. The entries hold recipes, not samples, so nothing is
    // synthesised until one is invoked.
    static const std::map<std::string, std::function<std::vector<float>()>> presets = {
        {"Click", [] {
             Clip c(0.09);
             c.Tone(0, 0.08, 1800, 0.6, 60, 0.1);
             c.Noise(0, 0.02, 3000, 6000, 0.5, 150, 7);
             return c.Finish();
         }},
        {"Whoosh", [] {
             Clip c(0.32);
             c.Noise(0, 0.3, 400, 3500, 1.0, 4, 11);
             c.Tone(0.02, 0.2, Note(E5), 0.12, 14, 0.1);
             return c.Finish();
         }},
        {"Pop", [] {
             Clip c(0.16);
             c.Glide(0, 0.12, 380, 760, 0.8);
             c.Tone(0.0, 0.15, 760, 0.3, 25);
             return c.Finish();
         }},
        {"Chime", [] {
             Clip c(0.6);
             c.Tone(0, 0.5, Note(E6), 0.6, 7, 0.2);
             c.Tone(0.09, 0.5, Note(A5) * 2, 0.5, 7, 0.2);
             return c.Finish();
         }},
        {"Sparkle", [] {
             Clip c(0.7);
             const int notes[] = {C6, E6, G6, C7, G6 + 2};
             for (int i = 0; i < 5; ++i) c.Tone(i * 0.06, 0.4, Note(notes[i]), 0.4, 9, 0.15);
             c.Noise(0, 0.5, 5000, 9000, 0.08, 5, 3);
             return c.Finish();
         }},
        {"LevelUp", [] {
             Clip c(1.1);
             const int notes[] = {C5, E5, G5, C6};
             for (int i = 0; i < 4; ++i) c.Tone(i * 0.1, 0.7, Note(notes[i]), 0.5, 4, 0.35);
             c.Tone(0.4, 0.7, Note(E6), 0.35, 3, 0.2);
             c.Tone(0.4, 0.7, Note(G5), 0.3, 3, 0.35);
             return c.Finish();
         }},
        {"Fanfare", [] {
             Clip c(1.8);
             const double times[] = {0, 0.14, 0.28, 0.46, 0.7};
             const int notes[] = {G5 - 12, C5, E5, G5, C6};
             // The last note starts at 0.7 and is held for 1.1 s, up to the clip's end at 1.8. The
             // two tones below share its start, length and decay, which makes them one chord.
             for (int i = 0; i < 5; ++i) c.Tone(times[i], i == 4 ? 1.1 : 0.4, Note(notes[i]), 0.5, i == 4 ? 2.2 : 5, 0.45);
             c.Tone(0.7, 1.1, Note(E5), 0.35, 2.2, 0.45);
             c.Tone(0.7, 1.1, Note(G5), 0.35, 2.2, 0.45);
             c.Noise(0.7, 0.9, 4000, 9000, 0.05, 3, 5);
             return c.Finish();
         }},
        {"BigFanfare", [] {
             Clip c(2.0);
             const double times[] = {0, 0.12, 0.24, 0.36, 0.6, 0.72};
             const int notes[] = {C5, E5, G5, C6, A5, C6};
             for (int i = 0; i < 6; ++i) c.Tone(times[i], i == 5 ? 1.2 : 0.35, Note(notes[i]), 0.5, i == 5 ? 2 : 6, 0.45);
             c.Tone(0.72, 1.2, Note(E6), 0.3, 2, 0.3);
             c.Tone(0.72, 1.2, Note(G5), 0.3, 2, 0.4);
             const int sparkle[] = {C7, G6, E6 + 12, C7 + 2};
             for (int i = 0; i < 4; ++i) c.Tone(0.8 + i * 0.08, 0.4, Note(sparkle[i]), 0.12, 8, 0.1);
             return c.Finish();
         }},
        {"Sad", [] {
             Clip c(1.4);
             const int notes[] = {A4, F4, D4};
             for (int i = 0; i < 3; ++i) c.Tone(i * 0.28, i == 2 ? 1.0 : 0.4, Note(notes[i]), 0.5, i == 2 ? 2.5 : 5, 0.3);
             c.Tone(0.56, 1.0, Note(F4 - 12), 0.3, 2.5, 0.4);
             return c.Finish();
         }},
        {"Done", [] {
             Clip c(0.5);
             c.Tone(0, 0.3, Note(G5), 0.5, 9, 0.3);
             c.Tone(0.11, 0.38, Note(C6), 0.5, 7, 0.3);
             return c.Finish();
         }},
        {"Rise", [] {
             Clip c(0.5);
             c.Glide(0, 0.45, Note(C5), Note(C6), 0.6);
             c.Tone(0.38, 0.12, Note(C6), 0.2, 20);
             return c.Finish();
         }},
        {"Fall", [] {
             Clip c(0.55);
             c.Glide(0, 0.5, Note(C5), Note(C4), 0.6);
             return c.Finish();
         }},
        {"Flip", [] {
             Clip c(0.12);
             c.Noise(0, 0.1, 1500, 5000, 1.0, 30, 21);
             c.Tone(0, 0.05, 900, 0.2, 80);
             return c.Finish();
         }},
        {"Swish", [] {
             Clip c(0.35);
             c.Noise(0, 0.33, 800, 7000, 0.9, 6, 17);
             c.Glide(0, 0.3, 600, 1600, 0.15);
             return c.Finish();
         }},
        {"Thud", [] {
             Clip c(0.4);
             c.Glide(0, 0.3, 180, 70, 0.9);
             c.Noise(0, 0.12, 200, 900, 0.5, 20, 9);
             c.Tone(0.05, 0.3, Note(E4 - 12), 0.3, 10, 0.5);
             return c.Finish();
         }},
        {"Crack", [] {
             Clip c(0.45);
             c.Noise(0, 0.4, 2500, 800, 1.0, 10, 31);
             c.Tone(0, 0.3, Note(D5) * 2.1, 0.25, 14, 0.6);
             c.Tone(0.03, 0.3, Note(A5) * 1.4, 0.2, 14, 0.6);
             return c.Finish();
         }},
    };
    return presets;
}

// WAV fields are little-endian, so the low byte goes first whatever the host's byte order.
void Put16(std::ofstream& out, uint16_t v) { out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::vector<float> SoundSynth::Preset(const std::string& name) {
    const auto& presets = Presets();
    const auto it = presets.find(name);
    return it == presets.end() ? std::vector<float>{} : it->second();
}

std::vector<std::string> SoundSynth::PresetNames() {
    std::vector<std::string> names;
    // std::map iterates in key order, so the names come out sorted, not in the order listed above.
    for (const auto& [name, make] : Presets()) names.push_back(name);
    return names;
}

bool SoundSynth::WriteWav(const std::vector<float>& samples, const std::string& path) {
    std::error_code ec;
    // An error here is not checked on its own: if the folder is missing, the open below fails, the
    // writes do nothing and the result is false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data
    // chunk's header, then the samples.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    // Bytes per second, followed by bytes per frame and bits per sample; the three must change
    // together if the sample format does.
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    // Clamping comes before the cast because a value beyond the int16_t range would not convert
    // properly. A peak of 0.8 becomes 26213.
    for (float s : samples) Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767)));
    return static_cast<bool>(out);
}

}  // namespace art
