/*
 * The sound manager is tested against the headless audio backend, which records the clips played
 * and counts the stops. Playing goes through the sound setting first, and a type's name becomes
 * its clip path under "Sounds/".
 */
#include <gtest/gtest.h>

#include "shell/ui/SoundManager.h"
#include "tests/ui/UiFixture.h"

namespace {
class SoundManagerTest : public UiFixture {};
}  // namespace

TEST_F(SoundManagerTest, PlaysEachTypeByItsClipNameAndHonoursTheSoundSetting) {
    auto& sound = ui::SoundManager::GetInstance();
    sound.PlaySound(ui::SoundType::CommonBtnClick);
    sound.PlaySound(ui::SoundType::LevelUp_New);
    sound.PlaySoundWithoutDuplicate(ui::SoundType::BidOVer);
    EXPECT_EQ(backend->Audio().StopCount(), 1) << "without duplicate stops the output first";
    sound.SetSoundOn(false);
    EXPECT_FALSE(sound.SoundOn());
    sound.PlaySound(ui::SoundType::DropCard);
    sound.SoundClose();
    // SoundClose stops the output even while sound is off, which brings the count from 1 to 2.
    EXPECT_EQ(backend->Audio().StopCount(), 2);
    // DropCard is absent because it was requested while sound was off.
    const std::vector<std::string> expected = {"Sounds/CommonBtnClick", "Sounds/LevelUp_New", "Sounds/BidOVer"};
    EXPECT_EQ(backend->Audio().Played(), expected);
}

TEST(SoundTypeNames, FollowTheTable) {
    EXPECT_STREQ(ui::SoundTypeName(ui::SoundType::CommonBtnClick), "CommonBtnClick");
    EXPECT_STREQ(ui::SoundTypeName(ui::SoundType::GameWin), "GameWin");
    EXPECT_STREQ(ui::SoundTypeName(ui::SoundType::TextFly), "TextFly");
    // A value outside the table gives an empty string, not null.
    EXPECT_STREQ(ui::SoundTypeName(static_cast<ui::SoundType>(21)), "");
}
