#pragma once
// Sound effects through SDL2_mixer: each clip plays on a free channel, over what is already playing.
// The device and the mixer open when the first clip loads (or on Prepare), so a launch does not wait
// for them. Without an audio device it stays quiet and says so once.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/AudioOutput.h"

struct Mix_Chunk;

namespace platform {

struct MixerLibrary;

class SdlAudio : public AudioOutput {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool IsOpen() const { return mixer != nullptr; }

    void Prepare() override;

    ClipId LoadClip(std::string_view resourcePath) override;
    void Play(ClipId clip) override;
    void StopAll() override;
    void SetMasterVolumeOn(bool on) override;
    bool MasterVolumeOn() const override { return volumeOn; }

    static constexpr int Channels = 16;

private:
    const MixerLibrary* mixer = nullptr;  // the open mixer; null until then, or without sound
    bool tried = false;
    bool ownsSdl = false;  // made without a window: SDL itself ends with us
    bool volumeOn = true;
    std::map<std::string, ClipId, std::less<>> ids;
    std::vector<Mix_Chunk*> chunks;
};

}  // namespace platform
