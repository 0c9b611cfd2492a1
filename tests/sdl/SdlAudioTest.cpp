/*
 * Tests the two audio outputs: the SDL mixer and the silent one that only records. The mixer test
 * builds its own resource folder with one playable and one broken file, points the context at it,
 * and puts the old root back at the end. It then follows a clip from opening the device through
 * loading and playing to stopping, and counts the log messages for clips that cannot be loaded.
 * The silent test needs no files and checks the list of played names.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/SilentAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class AudioOutputs : public testing_support::FreshApp {
protected:
    // A tenth of a second of a quiet 440 Hz tone as 16-bit mono PCM.
    static void WriteWav(const std::filesystem::path& file) {
        // A tenth of 22050 is 2205 samples, and at two bytes each the data takes 4410 bytes.
        const std::uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
        std::ofstream out(file, std::ios::binary);
        // Writes the bytes as they lie in memory, which matches the little-endian order of a WAV
        // file on a little-endian machine.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        // The size counts all that follows this field: 36 bytes of headers and the data, here
        // 4446.
        u32(36 + bytes);
        out << "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out << "data";
        u32(bytes);
        // The sign changes every 25 samples, so a full wave takes 50 and the tone is 22050 / 50 =
        // 441 Hz.
        for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 25) % 2 ? 2000 : -2000));
    }
};

TEST_F(AudioOutputs, MixerLoadsPlaysAndStopsClipsAndReportsMissingOnesOnce) {
    std::filesystem::create_directories(DataFolder() / "res" / "Sounds");
    WriteWav(DataFolder() / "res" / "Sounds" / "CommonBtnClick.wav");
    std::ofstream(DataFolder() / "res" / "Sounds" / "Broken.wav") << "not a sound";
    const auto root = Resources().Root();
    AppContext::Current().SetResourceRoot(DataFolder() / "res");
    {
        // The inner scope ends the audio object before the resource root is put back.
        LogCapture log;
        SdlAudio audio;
        EXPECT_FALSE(audio.IsOpen()) << "the device waits until it is first needed";
        audio.Prepare();
        ASSERT_TRUE(audio.IsOpen()) << "the dummy audio driver should open";
        const auto click = audio.LoadClip("Sounds/CommonBtnClick");
        EXPECT_NE(click, AudioOutput::NoClip);
        EXPECT_EQ(audio.LoadClip("Sounds/CommonBtnClick"), click);  // loaded once
        EXPECT_EQ(audio.LoadClip("Sounds/Missing"), AudioOutput::NoClip);
        EXPECT_EQ(audio.LoadClip("Sounds/Missing"), AudioOutput::NoClip);
        // Two failed loads but one warning, so a missing clip does not fill the log each time it
        // is asked for.
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Sounds/Missing"), 1);
        EXPECT_EQ(audio.LoadClip("Sounds/Broken"), AudioOutput::NoClip);
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "Sounds/Broken"), 1);
        for (int i = 0; i < SdlAudio::Channels + 4; ++i) audio.Play(click);  // more than the channels: no harm
        audio.Play(AudioOutput::NoClip);
        audio.SetMasterVolumeOn(false);
        EXPECT_FALSE(audio.MasterVolumeOn());
        // Playing with the volume off has to pass quietly; the test expects nothing more of it.
        audio.Play(click);
        audio.SetMasterVolumeOn(true);
        audio.StopAll();
    }
    AppContext::Current().SetResourceRoot(root);
}

TEST_F(AudioOutputs, SilentOutputRemembersWhatPlayedWhileTheVolumeWasOn) {
    SilentAudio audio;
    const auto bid = audio.LoadClip("Sounds/Bid");
    const auto win = audio.LoadClip("Sounds/GameWin");
    EXPECT_EQ(audio.LoadClip(""), AudioOutput::NoClip);
    audio.Play(bid);
    audio.SetMasterVolumeOn(false);
    audio.Play(win);
    audio.SetMasterVolumeOn(true);
    // The same clip was played above with the volume off, so its single entry in the list comes
    // from this call.
    audio.Play(win);
    audio.Play(99);
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"Sounds/Bid", "Sounds/GameWin"}));
}

}  // namespace
