#pragma once
// The sound effect output the game plays its clips through. Clips are loaded by resource path
// ("Sounds/CommonBtnClick"); a clip that cannot be loaded answers NoClip and playing it does nothing.
#include <string_view>

namespace platform {

class AudioOutput {
public:
    using ClipId = int;
    static constexpr ClipId NoClip = -1;

    virtual ~AudioOutput() = default;
    // Opens the output ahead of the first clip, off the launch's path; loading a clip opens it anyway.
    virtual void Prepare() {}
    // Loading the same path twice answers the same clip.
    virtual ClipId LoadClip(std::string_view resourcePath) = 0;
    // Plays once, over whatever is already playing.
    virtual void Play(ClipId clip) = 0;
    virtual void StopAll() = 0;
    // The master volume is either on or off (the sound setting).
    virtual void SetMasterVolumeOn(bool on) = 0;
    virtual bool MasterVolumeOn() const = 0;
};

}  // namespace platform
