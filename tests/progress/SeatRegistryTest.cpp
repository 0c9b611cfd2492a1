/*
 * Checks that ConnectSeatRegistry lets PlayerController see the player's avatar and name, and that
 * ReadNameFiles fills the male and female name lists from the resource tree.
 */
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "progress/profile/HeadInfoManger.h"
#include "progress/profile/SeatRegistrySources.h"
#include "progress/rank/PlayerRank.h"
#include "rules/PlayerController.h"
#include "tests/support/FreshApp.h"

class SeatRegistry : public testing_support::FreshApp {};

TEST_F(SeatRegistry, TakesNamesAvatarAndPlayerNameFromTheSavedState) {
    const auto root = platform::DataFolder() / "resources";
    std::filesystem::create_directories(root / "Localization/Name/English");
    platform::WriteFileAtomically(root / "Localization/LocalizationConfig.json", R"({"EN": "English"})");
    platform::WriteFileAtomically(root / "Localization/Name/English/Names.json",
                                  R"({"Male": ["Al", "Bo", "Cy", "Di", "Ed"], "Female": ["Fay", "Gia", "Hal", "Ivy", "Jo"]})");
    platform::AppContext::Current().SetResourceRoot(root);

    auto& players = rules::PlayerController::GetInstance();
    // Connected before the avatar and name are set, so the 5 and "Zoë" expected below show that
    // the sources look up the current state when called and do not keep a copy from this moment.
    progress::ConnectSeatRegistry(players);
    progress::HeadInfoManger::SetCurItemIndex(5);
    progress::PlayerRank::GetInstance().name = "Zoë";
    players.ReadNameFiles();
    EXPECT_EQ(players.Male, (std::vector<std::string>{"Al", "Bo", "Cy", "Di", "Ed"}));
    EXPECT_EQ(players.Female.size(), 5u);
    EXPECT_EQ(players.humanAvatarSource(), 5);
    EXPECT_EQ(players.humanNameSource(), "Zoë");
}
