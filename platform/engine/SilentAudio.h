#pragma once
// The audio output of headless runs and of machines without sound: remembers what it was asked to
// play, so tests can check which effects a screen made.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/AudioOutput.h"

namespace platform {

class SilentAudio : public AudioOutput {
public:
    ClipId LoadClip(std::string_view resourcePath) override;
    void Play(ClipId clip) override;
    void StopAll() override { ++stops; }
    void SetMasterVolumeOn(bool on) override { volumeOn = on; }
    bool MasterVolumeOn() const override { return volumeOn; }

    // Resource paths of the clips played (while the volume was on), oldest first.
    const std::vector<std::string>& Played() const { return played; }
    int StopCount() const { return stops; }

private:
    std::map<std::string, ClipId, std::less<>> ids;
    std::vector<std::string> paths;
    std::vector<std::string> played;
    int stops = 0;
    bool volumeOn = true;
};

}  // namespace platform
