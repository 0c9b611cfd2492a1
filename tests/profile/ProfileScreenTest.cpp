// The profile screen as a player reaches it: from the hall's profile button, through taps, typing and
// the back key, headless. Rewarded payouts are the app's reward event with the pending reward type set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/core/AnalyticsSink.h"
#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Text.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "players/hints/TipsManager.h"
#include "progress/profile/HeadInfoManger.h"
#include "progress/profilescreen/PlayerInfoModule.h"
#include "progress/rank/PlayerRank.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "rules/PlayerController.h"
#include "services/ads/ADClient.h"
#include "shell/localization/LanguageService.h"
#include "shell/settings/GameConst.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/ActionManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIViewController.h"
#include "tests/table/TableFixture.h"

namespace {

using progress::HeadIconState;
using progress::HeadInfoManger;
using progress::PlayerInfoModule;

constexpr const char* kDash = "\u2014";

class ProfileScreen : public flow_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        humanActs = false;
        if (!storedCounts.empty()) platform::Preferences().SetString(HeadInfoManger::HeadIconInfoKey, storedCounts);
        // What the lobby loads before the hall.
        progress::PlayerRank::RankLoad();
        HeadInfoManger::LoadHeadInfo();
        progress::PlayerStatsInfo::LoadData();
        shell::GameConst::GetInstance().gameMode = platform::GameMode::Belote;
        ui::UIManager::GetInstance().PreLoadModule(PlayerInfoModule::ModuleName, ui::CanvasType::UICanvas);
        ui::UIManager::GetInstance().LoadModule("HallModule", ui::CanvasType::GameCanvas);
        Frames(10);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) backend->Step(1.0 / 60);
    }

    bool Tap(std::string_view name) {
        const bool tapped = backend->TapNamed(name);
        Frames(2);
        return tapped;
    }

    PlayerInfoModule* Profile() const {
        return dynamic_cast<PlayerInfoModule*>(ui::UIManager::GetInstance().FindModule(PlayerInfoModule::ModuleName));
    }
    bool ProfileOpen() const { return Profile() && Profile()->GetElement().ActiveSelf(); }

    // From the hall's profile button, then until the screen has slid in.
    PlayerInfoModule& OpenProfile() {
        EXPECT_TRUE(Tap("PersonInfoBtn#"));
        Frames(40);
        EXPECT_TRUE(ProfileOpen());
        return *Profile();
    }

    static platform::Image& Part(const std::string& name) {
        platform::Element* e = platform::HeadlessBackend::FindNamed(name);
        EXPECT_NE(e, nullptr) << name;
        static platform::Image none;
        platform::Image* image = e ? e->GetComponent<platform::Image>() : nullptr;
        return image ? *image : none;
    }
    // A tap on the catcher beside the avatar panel, where a player taps to leave it.
    bool TapBesidePanel() {
        platform::Element* catcher = platform::HeadlessBackend::FindNamed("SignInMask#");
        if (!catcher) return false;
        const platform::LayoutRect rect = catcher->Rect();
        backend->TapCanvas(catcher->LocalToWorld({rect.x + 40, rect.Center().y}));
        Frames(2);
        return true;
    }
    static int AnalyticsLinesWith(std::string_view part) {
        const auto log = platform::ReadWholeFile(platform::AnalyticsSink::LogFile());
        if (!log) return 0;
        std::istringstream in(*log);
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find(part) != std::string::npos) ++lines;
        return lines;
    }
    static bool Shown(const std::string& name) { return platform::HeadlessBackend::FindNamed(name) != nullptr; }

    static std::string HintText() {
        platform::Element* hint = players::TipsManager::GetInstance().tipsTextObj();
        if (!hint) return {};
        const platform::Text* text = hint->GetComponentInChildren<platform::Text>();
        return text ? text->GetText() : std::string();
    }
    static std::string Localized(const char* key) {
        return shell::LanguageService::GetInstance().GetStringByKey(key, "Not Found");
    }
    static void Payout(services::RewardType type = services::RewardType::HeadChange) {
        services::ADClient::rewardType = type;
        ui::ActionManager::VideoADReward();
    }
    void Type(const std::string& text) {
        backend->TypeText(text);
        Frames(1);
    }
    void Edit(platform::EditKey key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            platform::Input().QueueEditKey(key);
            Frames(1);
        }
    }

    std::string storedCounts;
};

TEST_F(ProfileScreen, FirstRunShowsThreeFreeAvatarsAndTheFirstInUse) {
    platform::LogCapture log;
    PlayerInfoModule& profile = OpenProfile();
    ASSERT_TRUE(Tap("HeadBtn#"));
    ASSERT_TRUE(profile.HeadViewShown());
    for (int i = 0; i < PlayerInfoModule::kAvatarCount; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        const progress::HeadIconItem* item = profile.Item(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->myState, i == 0  ? HeadIconState::Used
                                 : i < 3 ? HeadIconState::Unlocked
                                         : HeadIconState::Locked);
        EXPECT_EQ(Shown("HeadLock" + n + "#"), i >= 3);
        EXPECT_EQ(Shown("HeadAd" + n + "#"), i >= 3);
        EXPECT_FLOAT_EQ(Part("HeadRing" + n + "#").FillAmount(), i < 3 ? 1.f : 0.f);
        if (i >= 3) {
            EXPECT_FLOAT_EQ(Part("HeadLock" + n + "#").FillAmount(), 1.f);
        }
        EXPECT_EQ(Part("HeadRing" + n + "#").GetSprite(),
                  themes::SpriteManger::GetInterfaceSprite(i == 0 ? "HeadFrame_Used" : "HeadFrame"));
    }
    EXPECT_EQ(Part("HeadImage#").GetSprite(), themes::SpriteManger::GetAvatarSprite(0));
    // A locked avatar is under its mask: the tap explains how to unlock it and chooses nothing.
    ASSERT_TRUE(Tap("HeadLock6#"));
    EXPECT_EQ(HintText(), Localized("ADTips"));
    EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);
    // Tapping beside the panel closes it and the hint.
    ASSERT_TRUE(TapBesidePanel());
    EXPECT_FALSE(profile.HeadViewShown());
    EXPECT_FALSE(Shown("SignInMask#"));
    Frames(60);
    EXPECT_FALSE(players::TipsManager::GetInstance().IsShowing());
    EXPECT_EQ(log.CountAt(platform::LogLevel::Warning) + log.CountAt(platform::LogLevel::Error), 0);
}

TEST_F(ProfileScreen, OneRewardedAdUnlocksAnAvatarWithoutChoosingIt) {
    platform::AnalyticsSink::SetFileEnabled(true);
    PlayerInfoModule& profile = OpenProfile();
    ASSERT_TRUE(Tap("HeadBtn#"));
    // No ad service here: the pending reward is set and the player told that no video is ready.
    ASSERT_TRUE(Tap("HeadAd9#"));
    EXPECT_EQ(services::ADClient::rewardType, services::RewardType::HeadChange);
    EXPECT_EQ(profile.adClickIndex, 9);
    EXPECT_EQ(HintText(), Localized("NOADS"));

    Payout(services::RewardType::UnLockTheme);  // another screen's reward counts nothing here
    EXPECT_EQ(profile.Item(9)->myState, HeadIconState::Locked);
    Payout();
    Frames(1);
    EXPECT_EQ(profile.Item(9)->myState, HeadIconState::Unlocked);
    EXPECT_FALSE(Shown("HeadLock9#"));
    EXPECT_FALSE(Shown("HeadAd9#"));
    EXPECT_FLOAT_EQ(Part("HeadRing9#").FillAmount(), 1.f);
    EXPECT_EQ(HeadInfoManger::CurItemIndex(), 0);
    EXPECT_EQ(platform::Preferences().GetString(HeadInfoManger::HeadIconInfoKey), "1,1,1,0,0,0,0,0,0,1,0,0,0,0,0,0");

    // Opened again, the unlocked avatars come first, each group in its own order.
    ASSERT_TRUE(TapBesidePanel());
    ASSERT_TRUE(Tap("HeadBtn#"));
    const std::array<int, 16> expected{0, 1, 2, 9, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(profile.PanelOrder(), expected);
    // Fourth place: the end of the first row, right of avatar 2.
    const auto at = [](const char* name) { return platform::HeadlessBackend::FindNamed(name)->AnchoredPosition(); };
    EXPECT_EQ(at("HeadItem9#").y, at("HeadItem0#").y);
    EXPECT_GT(at("HeadItem9#").x, at("HeadItem2#").x);
    EXPECT_LT(at("HeadItem3#").y, at("HeadItem0#").y);

    // The player's tap chooses it: rings swap, the picture follows, the choice is stored.
    ASSERT_TRUE(Tap("HeadIcon9#"));
    EXPECT_EQ(profile.Item(9)->myState, HeadIconState::Used);
    EXPECT_EQ(profile.Item(0)->myState, HeadIconState::Unlocked);
    EXPECT_EQ(Part("HeadRing0#").GetSprite(), themes::SpriteManger::GetInterfaceSprite("HeadFrame"));
    EXPECT_EQ(Part("HeadRing9#").GetSprite(), themes::SpriteManger::GetInterfaceSprite("HeadFrame_Used"));
    EXPECT_EQ(Part("HeadImage#").GetSprite(), themes::SpriteManger::GetAvatarSprite(9));
    EXPECT_EQ(platform::Preferences().GetInt(HeadInfoManger::CurHeadItemIndexKey, -1), 9);
    EXPECT_GT(AnalyticsLinesWith("\"HeadChange\""), 0);
    // Tapping the avatar in use changes nothing and logs nothing.
    const int logged = AnalyticsLinesWith("\"HeadChange\"");
    ASSERT_TRUE(Tap("HeadIcon9#"));
    EXPECT_EQ(AnalyticsLinesWith("\"HeadChange\""), logged);
    EXPECT_EQ(profile.Item(9)->myState, HeadIconState::Used);
}

TEST_F(ProfileScreen, TheChosenAvatarSitsAtTheNextTable) {
    OpenProfile();
    ASSERT_TRUE(Tap("HeadBtn#"));
    ASSERT_TRUE(Tap("HeadIcon2#"));
    ASSERT_TRUE(TapBesidePanel());
    ASSERT_TRUE(Tap("CloseBtn#"));
    Frames(70);
    EXPECT_FALSE(ProfileOpen());
    StartGame(platform::GameMode::Belote);
    EXPECT_EQ(rules::PlayerController::GetInstance().aiHeadToken[0], 2);
    EXPECT_EQ(Part("HeadImage0#").GetSprite(), themes::SpriteManger::GetAvatarSprite(2));
}

TEST_F(ProfileScreen, ANameIsStoredWholeAndShownShortUntilTheFieldHasTheFocus) {
    platform::AnalyticsSink::SetFileEnabled(true);
    PlayerInfoModule& profile = OpenProfile();
    const std::string first = progress::PlayerRank::GetInstance().name;
    EXPECT_EQ(profile.ShownName(), first);  // "You"
    ASSERT_TRUE(Tap("ChangeBtn#"));
    EXPECT_TRUE(profile.NameHighlighted());
    Edit(platform::EditKey::Backspace, 8);
    Type("Maximilian");
    Edit(platform::EditKey::Enter);
    EXPECT_FALSE(profile.NameHighlighted());
    EXPECT_EQ(progress::PlayerRank::GetInstance().name, "Maximilian");
    EXPECT_EQ(profile.ShownName(), "Maximil");
    const int loggedOnce = AnalyticsLinesWith("NameChange");  // one line per analytics back end
    EXPECT_GT(loggedOnce, 0);
    // Saved at once: the rank file read again holds the whole name.
    progress::PlayerRank::GetInstance().name.clear();
    progress::PlayerRank::RankLoad();
    EXPECT_EQ(progress::PlayerRank::GetInstance().name, "Maximilian");

    // Focused, the field holds the whole name; emptied and left, it changes nothing stored.
    ASSERT_TRUE(Tap("NameInput#"));
    EXPECT_EQ(profile.ShownName(), "Maximilian");
    EXPECT_TRUE(profile.NameHighlighted());
    Edit(platform::EditKey::Backspace, 12);
    EXPECT_EQ(profile.ShownName(), "");
    ASSERT_TRUE(Tap("StatsScroll#"));  // a tap elsewhere on the screen ends the edit
    EXPECT_FALSE(profile.NameHighlighted());
    EXPECT_EQ(progress::PlayerRank::GetInstance().name, "Maximilian");
    EXPECT_EQ(profile.ShownName(), "Maximil");

    EXPECT_EQ(AnalyticsLinesWith("NameChange"), 2 * loggedOnce);
}

TEST_F(ProfileScreen, BothStatisticsTabsShowTheirModesRows) {
    progress::PlayerStatsSet& coinche = progress::PlayerStatsInfo::Coinche();
    coinche.gamePlay = 12;
    coinche.gameFinished = 11;
    coinche.gameWon = 5;
    coinche.winRatio = 0.4545f;
    coinche.handsInAttack = 40;
    coinche.successInAttack = 0.625f;
    coinche.averageAttackPoints = 1234.5f;
    PlayerInfoModule& profile = OpenProfile();

    // No Belote game yet: dashes for counts and averages, "0.00%" for the ratios.
    EXPECT_EQ(profile.ShownMode(), platform::GameMode::Belote);
    for (int row = 0; row < PlayerInfoModule::kStatsRowCount; ++row) {
        SCOPED_TRACE(row);
        const bool ratio = row == 3 || row == 14 || row == 17;
        EXPECT_EQ(profile.StatText(row), ratio ? "0.00%" : kDash);
    }
    EXPECT_EQ(platform::HeadlessBackend::FindNamed("StatsTitle#")->GetComponent<platform::Text>()->GetText(),
              Localized("Belote"));

    // Scrolled down, then the other tab: its rows, from the top of the list.
    auto* scroll = platform::HeadlessBackend::FindNamed("StatsScroll#")->GetComponent<platform::ScrollArea>();
    scroll->SetVerticalProgress(1);
    ASSERT_TRUE(Tap("CoincheTab#"));
    EXPECT_EQ(profile.ShownMode(), platform::GameMode::Coinche);
    EXPECT_FLOAT_EQ(scroll->VerticalProgress(), 0.f);
    EXPECT_EQ(profile.StatText(0), "12");
    EXPECT_EQ(profile.StatText(1), "11");
    EXPECT_EQ(profile.StatText(3), "45.45%");
    EXPECT_EQ(profile.StatText(13), "40");
    EXPECT_EQ(profile.StatText(14), "62.50%");
    EXPECT_EQ(profile.StatText(15), "1,234.50");
    EXPECT_EQ(profile.StatText(16), kDash);
    EXPECT_EQ(platform::HeadlessBackend::FindNamed("StatsTitle#")->GetComponent<platform::Text>()->GetText(),
              Localized("Coinche"));
    ASSERT_TRUE(Tap("BeloteTab#"));
    EXPECT_EQ(profile.StatText(0), kDash);
}

TEST_F(ProfileScreen, TheBackKeyClosesItAndALateRewardCountsOnce) {
    OpenProfile();
    ASSERT_TRUE(Tap("HeadBtn#"));
    ASSERT_TRUE(Tap("HeadAd7#"));
    backend->BackKey();
    Frames(2);
    EXPECT_TRUE(Profile()->Closing());
    EXPECT_NE(ui::UIViewController::GetInstance()->Top(), Profile());
    Frames(70);
    EXPECT_FALSE(ProfileOpen());

    // The video ends after the screen has gone.
    Payout();
    EXPECT_EQ(HeadInfoManger::GetInstance().hasWatchAdCount[7], 1);

    // Shown a second time, the screen still hears each payout once.
    OpenProfile();
    EXPECT_EQ(Profile()->Item(7)->myState, HeadIconState::Unlocked);
    ASSERT_TRUE(Tap("HeadBtn#"));
    ASSERT_TRUE(Tap("HeadAd8#"));
    Payout();
    EXPECT_EQ(HeadInfoManger::GetInstance().hasWatchAdCount[8], 1);
    EXPECT_EQ(HeadInfoManger::GetInstance().hasWatchAdCount[7], 1);
    // With the avatar panel open the back key still closes the whole screen.
    backend->BackKey();
    Frames(70);
    EXPECT_FALSE(ProfileOpen());
    EXPECT_FALSE(Profile()->HeadViewShown());
}

// More pieces than avatars and a piece that is no number: logged, the readable counts kept, the rest
// as on a first run, the stored text repaired.
class DamagedCounts : public ProfileScreen {
protected:
    void SetUp() override {
        storedCounts = "1,1,1,x,1,0,0,0,0,0,0,0,0,0,0,0,1,1";
        ProfileScreen::SetUp();
    }
    platform::LogCapture log;
};

TEST_F(DamagedCounts, TheReadablePiecesHoldAndTheScreenOpens) {
    EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, HeadInfoManger::HeadIconInfoKey), 1);
    PlayerInfoModule& profile = OpenProfile();
    EXPECT_EQ(profile.Item(3)->myState, HeadIconState::Locked);
    EXPECT_EQ(profile.Item(4)->myState, HeadIconState::Unlocked);
    EXPECT_EQ(profile.Item(15)->myState, HeadIconState::Locked);
    EXPECT_EQ(platform::Preferences().GetString(HeadInfoManger::HeadIconInfoKey), "1,1,1,0,1,0,0,0,0,0,0,0,0,0,0,0");
}

// Every language: no missing text on the screen or the avatar panel. With BELOTE_SHOTS_OUT naming a
// folder, pictures of both are written there.
class ProfileLanguages : public ProfileScreen, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        language = GetParam();
        ProfileScreen::SetUp();
    }
    static void ExpectNoMissingText(const platform::Element& root) {
        if (const auto* text = root.GetComponent<platform::Text>()) {
            EXPECT_EQ(text->GetText().find("Not Found"), std::string::npos) << root.Name();
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i) ExpectNoMissingText(*root.Child(i));
    }
    void Shot(const std::string& what) {
        const char* folder = std::getenv("BELOTE_SHOTS_OUT");
        if (!folder) return;
        backend->SetDrawing(true);
        backend->Step();
        std::filesystem::create_directories(folder);
        const auto file = std::filesystem::path(folder) / (std::string(GetParam()) + "_profile_" + what + ".png");
        EXPECT_TRUE(platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(), file));
    }
};

TEST_P(ProfileLanguages, EveryTextIsThere) {
    progress::PlayerStatsSet& belote = progress::PlayerStatsInfo::Belote();
    belote.gamePlay = 1234;
    belote.gameWon = 618;
    belote.winRatio = 0.5008f;
    belote.averageDefencePoints = 81.25f;
    progress::PlayerRank::GetInstance().nowExp = 44;
    progress::PlayerRank::GetInstance().lelvel = 3;
    PlayerInfoModule& profile = OpenProfile();
    ExpectNoMissingText(profile.GetElement());
    Shot("screen");
    platform::HeadlessBackend::FindNamed("StatsScroll#")->GetComponent<platform::ScrollArea>()->SetVerticalProgress(1);
    Shot("statistics_end");
    ASSERT_TRUE(Tap("HeadBtn#"));
    Shot("avatars");
}

INSTANTIATE_TEST_SUITE_P(Languages, ProfileLanguages, testing::Values("en", "fr", "ar", "de", "el", "ru", "bg"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
