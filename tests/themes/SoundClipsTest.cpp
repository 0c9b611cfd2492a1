// The sound effects the build made: one clip per SoundType where the game's sound player looks for it
// ("Sounds/<name>" with any extension), listed in the sound table, and none of them silent.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "tests/themes/BuiltArt.h"

namespace {

const char* const kSoundTypes[21] = {"CommonBtnClick", "OpenView", "GameComplete", "SpadesBroken", "GiveCard",
                                     "Bid",          "SwitchBtn", "DropCard",    "GetCardTrick", "LevelUp",
                                     "GetExp",       "Tips",      "BidOVer",     "GameWin",      "GameLose",
                                     "RankUp",       "RankDown",  "ViewCard",    "BagPenalty",   "LevelUp_New",
                                     "TextFly"};

class SoundClipsTest : public themes_testing::BuiltArt {};

// Loudest sample of a 16-bit PCM WAV, as a share of full scale; negative when the file is no such WAV.
double WavPeak(const std::string& bytes) {
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return -1;
    int peak = 0;
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak / 32768.0;
}

TEST_F(SoundClipsTest, EverySoundTypeHasAnAudibleClipWhereThePlayerLooks) {
    for (const char* name : kSoundTypes) {
        const auto file = platform::Resources().Find(std::string("Sounds/") + name);
        ASSERT_TRUE(file) << name;
        const auto bytes = platform::ReadWholeFile(*file);
        ASSERT_TRUE(bytes) << name;
        if (file->extension() == ".wav") {
            EXPECT_GT(WavPeak(*bytes), 0.3) << name;
            // Effects stay short: at most about two seconds of 22.05 kHz mono.
            EXPECT_LT(bytes->size(), 44u + 2u * 22050u * 2u + 4096u) << name;
        } else {
            EXPECT_EQ(file->extension(), ".ogg") << name;
            EXPECT_EQ(bytes->compare(0, 4, "OggS"), 0) << name;
            EXPECT_GT(bytes->size(), 2000u) << name;
        }
    }
}

TEST_F(SoundClipsTest, SoundTableListsEveryClip) {
    const auto text = platform::Resources().ReadText("Sounds/SoundTable");
    ASSERT_TRUE(text);
    const auto table = nlohmann::json::parse(*text)["sounds"];
    EXPECT_EQ(table.size(), 21u);
    for (const char* name : kSoundTypes) {
        ASSERT_TRUE(table.contains(name)) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(platform::Resources().Root() / table[name].get<std::string>()))
            << name;
    }
}

}  // namespace
