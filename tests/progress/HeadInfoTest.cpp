/*
 * Checks how the sixteen avatars are unlocked, selected and kept in the preferences. A load reads
 * the stored unlock counts and the chosen index into one shared HeadInfoManger; watched ads and
 * selections then change that instance and are written back under two preference keys. Damaged
 * text or an index out of range is logged as an error and does not take effect.
 */
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "progress/profile/HeadInfoManger.h"
#include "tests/support/FreshApp.h"

using platform::LogCapture;
using platform::LogLevel;
using progress::HeadInfoManger;

class HeadInfo : public testing_support::FreshApp {};

TEST_F(HeadInfo, FirstRunUnlocksTheFirstThreeAvatars) {
    HeadInfoManger::LoadHeadInfo();
    for (int i = 0; i < 16; ++i) EXPECT_EQ(HeadInfoManger::GetHeadItemProgress(i), i < 3 ? 1.f : 0.f) << i;
    EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);
    EXPECT_EQ(HeadInfoManger::GetHeadItemProgress(16), 0.f);
    EXPECT_EQ(HeadInfoManger::GetHeadItemProgress(-1), 0.f);
}

TEST_F(HeadInfo, OneWatchedAdUnlocksAnAvatarWithoutSelectingIt) {
    HeadInfoManger::LoadHeadInfo();
    HeadInfoManger::UpdateWatchAdCount(7);
    EXPECT_EQ(platform::Preferences().GetString("HeadIconInfoStr_Quarvel"), "1,1,1,0,0,0,0,1,0,0,0,0,0,0,0,0");
    EXPECT_EQ(HeadInfoManger::GetHeadItemProgress(7), 1.f);
    EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);
    HeadInfoManger::SetCurItemIndex(7);
    EXPECT_EQ(platform::Preferences().GetInt("CurHeadItemIndexStr_Quarvel"), 7);

    platform::Preferences().SetInt("CurHeadItemIndexStr_Quarvel", 7);
    // Replacing the shared instance drops what is in memory, so the values checked below can only
    // come from the preferences.
    HeadInfoManger::GetInstance() = HeadInfoManger();
    HeadInfoManger::LoadHeadInfo();
    EXPECT_EQ(HeadInfoManger::CurItemIndex(), 7);
    EXPECT_EQ(HeadInfoManger::GetHeadItemProgress(7), 1.f);
}

TEST_F(HeadInfo, StoredCountsAreReadPieceByPiece) {
    struct Case {
        const char* stored;
        const char* repaired;  // what the key holds after the load
        bool logged;
    };
    // Pieces are read by position, and one that is empty or not a number keeps the start value of
    // its place: in "1,x,1,1" the x becomes 1 because the second avatar starts unlocked. Surplus
    // pieces are cut, and the stored text is rewritten only when it was damaged.
    const Case cases[] = {
        {"1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,2", "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,2", false},
        {"1,1,1,1", "1,1,1,1", false},  // older lists are shorter: the rest keep their start values
        {"1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,5,5", "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0", true},
        {"1,x,1,1", "1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0", true},
        {",,", "1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0", true},
    };
    for (const Case& row : cases) {
        platform::AppContext::Reset();
        platform::Preferences().SetString("HeadIconInfoStr_Quarvel", row.stored);
        LogCapture log;
        HeadInfoManger::LoadHeadInfo();
        EXPECT_EQ(log.CountAt(LogLevel::Error), row.logged ? 1 : 0) << row.stored;
        EXPECT_EQ(platform::Preferences().GetString("HeadIconInfoStr_Quarvel"), row.repaired) << row.stored;
    }
}

TEST_F(HeadInfo, AnAvatarOutsideTheListFallsBackToTheFirst) {
    platform::Preferences().SetInt("CurHeadItemIndexStr_Quarvel", 40);
    LogCapture log;
    HeadInfoManger::LoadHeadInfo();
    EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);
    EXPECT_EQ(platform::Preferences().GetInt("CurHeadItemIndexStr_Quarvel"), 0);
    HeadInfoManger::SetCurItemIndex(16);
    HeadInfoManger::UpdateWatchAdCount(-2);
    EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);
    // One error each for the stored 40, the selection of 16 and the ad count for -2.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 3);
}
