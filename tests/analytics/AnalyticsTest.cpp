/*
 * Checks the analytics by what reaches the log file, where one call on the log manager normally
 * leaves a line for the primary and then one for the secondary service. The fixture starts the
 * primary service, which otherwise holds its events in a queue. Tests drain the file with
 * TakeSent, act, and drain it again, so that a comparison sees only the events of the step under
 * test. Other tests cover the echo to the developer log, the queue, the first-run steps, the
 * milestones of deals won and the size limit of the file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/core/AnalyticsSink.h"
#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "services/analytics/LogManager.h"
#include "services/analytics/QueuedEventLogManger.h"
#include "services/analytics/WinCountLogManger.h"
#include "shell/settings/DeviceInfo.h"
#include "tests/support/FreshApp.h"
#include "tests/support/PlatformAbilities.h"

using platform::AnalyticsParameters;
using platform::LogCapture;
using platform::LogLevel;
using services::LogManager;
using services::TurnMatchResult;

namespace {

// One line of the analytics file. The defaulted equality compares the parameters as a list of
// pairs, so their order counts as well as their keys and values.
struct SentEvent {
    std::string service;
    std::string event;
    AnalyticsParameters parameters;
    bool operator==(const SentEvent&) const = default;
};

// Lets a failed comparison print the events in readable form instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const SentEvent& e) {
    out << e.service << " " << e.event << " {";
    for (const auto& [key, value] : e.parameters) out << key << "=" << value << ";";
    return out << "}";
}

// Every event written to the analytics file since the last call, in order.
std::vector<SentEvent> TakeSent() {
    std::vector<SentEvent> sent;
    const auto text = platform::ReadWholeFile(platform::AnalyticsSink::LogFile());
    std::error_code ec;
    // The file goes as soon as it is read, which is what makes the next call start from nothing.
    // The error code keeps a missing file from throwing.
    std::filesystem::remove(platform::AnalyticsSink::LogFile(), ec);
    if (!text) return sent;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // Parsing is strict here: a malformed line throws and fails the test. The ordered type
        // keeps the parameters in the order of the file, which the equality relies on.
        const auto json = nlohmann::ordered_json::parse(line);
        SentEvent event{json["service"], json["event"], {}};
        for (const auto& [key, value] : json["params"].items()) event.parameters.emplace_back(key, value);
        sent.push_back(event);
    }
    return sent;
}

// The same event to both services, the queued one first.
std::vector<SentEvent> ToBoth(const std::string& event, const AnalyticsParameters& parameters) {
    return {{"primary", event, parameters}, {"secondary", event, parameters}};
}

class Analytics : public testing_support::FreshApp {
protected:
    // Start must come after the base has set up the fresh app. Without it the primary half of each
    // expected pair would stay in the queue.
    void SetUp() override {
        FreshApp::SetUp();
        services::QueuedEventLogManger::GetInstance().Start();
    }
};

}  // namespace

// A table of calls and the one event each must produce. A new operation needs only a new row.
TEST_F(Analytics, EveryOperationSendsItsEventNameKeyAndValue) {
    using services::FullADType;
    using services::RewardType;
    // A fixed size makes the screen row predictable: 1080 by 2340 is sent as "1080*2340".
    shell::DeviceInfo::SetScreenSizeProvider([] { return shell::ScreenSize{1080, 2340}; });
    // The rating rows report this stored count as "times", so they expect "3".
    platform::Preferences().SetInt("ShowRateDialogCount_Key", 3);
    LogManager& log = LogManager::GetInstance();
    struct Case {
        const char* call;
        std::function<void()> send;
        std::string event;
        AnalyticsParameters parameters;
    };
    // The rows sit on the edges of the ranges. A round of 29.9 s is "<30s" but one of 30 s is
    // already "<1min", so a bound belongs to the range above it. Deals and games are grouped by
    // fifties: 49 gives Round_0, 120 gives Round_2 as 120 / 50 is 2, and 50 games give Game_1. An
    // index without a name, such as language 13 or deck -1, still sends its event, with an empty
    // value.
    const std::vector<Case> cases = {
        {"banner click", [&] { log.LogBannerClick(); }, "AD-banner", {{"where", "setting"}}},
        {"full ad show",
         [&] { log.LogFullAdShow(FullADType::ChangeGame); },
         "AD-screen-show",
         {{"where", "change-game"}}},
        {"full ad failed",
         [&] { log.LogFullAdFailed(FullADType::ChangeIcon); },
         "AD-screen-failed",
         {{"where", "change-icon"}}},
        {"full ad click",
         [&] { log.LogFullAdClick(FullADType::NextRound); },
         "AD-screen-click",
         {{"where", "next-round"}}},
        {"full ad new game", [&] { log.LogFullAdShow(FullADType::NewGame); }, "AD-screen-show", {{"where", "newGame"}}},
        {"video request", [&] { log.LogRewardADLoadedSucceed(); }, "AD-video-request", {}},
        {"video none", [&] { log.LogRewardADLoadedFailed(); }, "AD-video-no-available", {}},
        {"video play",
         [&] { log.LogRewardADPlay(RewardType::HeadChange); },
         "AD-video-play",
         {{"where", "unlock-animal-image"}}},
        {"video click",
         [&] { log.LogRewardADClick(RewardType::UnLockTheme); },
         "AD-video-click",
         {{"where", "unlock-theme"}}},
        {"video playout",
         [&] { log.LogRewardADPlayOut(RewardType::UnlockCardSuit); },
         "AD-video-playout",
         {{"where", "unlock_cardSuit"}}},
        {"video other", [&] { log.LogRewardADPlay(RewardType::Default); }, "AD-video-play", {{"where", ""}}},
        {"round lost", [&] { log.LogRoundState(TurnMatchResult::LOSE); }, "GameState", {{"RoundState", "failed"}}},
        {"round won", [&] { log.LogRoundState(TurnMatchResult::WIN); }, "GameState", {{"RoundState", "win"}}},
        {"round hung", [&] { log.LogRoundState(TurnMatchResult::HANGING); }, "GameState", {{"RoundState", "draw"}}},
        {"29.9 s", [&] { log.LogRoundTimeLog(29.9); }, "GameState", {{"RoundTime", "<30s"}}},
        {"30 s", [&] { log.LogRoundTimeLog(30); }, "GameState", {{"RoundTime", "<1min"}}},
        {"60 s", [&] { log.LogRoundTimeLog(60); }, "GameState", {{"RoundTime", "<10min"}}},
        {"599.9 s", [&] { log.LogRoundTimeLog(599.9); }, "GameState", {{"RoundTime", "<10min"}}},
        {"600 s", [&] { log.LogRoundTimeLog(600); }, "GameState", {{"RoundTime", ">10min"}}},
        {"game won", [&] { log.LogGameStateLog(true); }, "GameState", {{"GameState", "win"}}},
        {"game lost", [&] { log.LogGameStateLog(false); }, "GameState", {{"GameState", "failed"}}},
        {"knows rules", [&] { log.LogKnowRuleLog(true); }, "GameState", {{"KnowRule", "yes"}}},
        {"new to rules", [&] { log.LogKnowRuleLog(false); }, "GameState", {{"KnowRule", "no"}}},
        {"Coinche start",
         [&] { log.LogGameStart(platform::GameMode::Coinche, 1001); },
         "GameState",
         {{"GameStart", "Coinche_1001"}}},
        {"Belote start",
         [&] { log.LogGameStart(platform::GameMode::Belote, 501); },
         "GameState",
         {{"GameStart", "Belote_501"}}},
        {"speed", [&] { log.LogButtonGameSpeed(true); }, "GameState", {{"Button_GameSpead", "fast"}}},
        {"sound", [&] { log.LogButtonSound(false); }, "GameState", {{"Button_Tips", "OFF"}}},
        {"hints", [&] { log.LogButtonTips(true); }, "GameState", {{"Button_GameSound", "ON"}}},
        {"language", [&] { log.LogButtonLanguage(7); }, "GameState", {{"Button_Language", "Greek"}}},
        {"language beyond", [&] { log.LogButtonLanguage(13); }, "GameState", {{"Button_Language", ""}}},
        {"theme 1", [&] { log.LogStyleBackground(1); }, "GameState", {{"Style_Background", "Blue"}}},
        {"theme 3", [&] { log.LogStyleBackground(3); }, "GameState", {{"Style_Background", ""}}},
        {"deck 2", [&] { log.LogStyleCardDeck(2); }, "GameState", {{"Style_CardDeck", "French_0"}}},
        {"deck -1", [&] { log.LogStyleCardDeck(-1); }, "GameState", {{"Style_CardDeck", ""}}},
        {"screen", [&] { log.LogScreenSize(); }, "GameState", {{"ScreenSize", "1080*2340"}}},
        {"button", [&] { log.LogSceneButton("Continue"); }, "GameState", {{"ButtonClick", "Continue"}}},
        {"deal 49", [&] { log.LogRoundPlayed(49); }, "RoundPlayed", {{"Round_0", "49"}}},
        {"deal 120", [&] { log.LogRoundPlayed(120); }, "RoundPlayed", {{"Round_2", "120"}}},
        {"game 50", [&] { log.LogGamePlayed(50); }, "GamePlayed", {{"Game_1", "50"}}},
        {"rating 4", [&] { log.LogRateDialogBtn(4); }, "Rating", {{"result", "4 stars"}, {"times", "3"}}},
        {"rating 6", [&] { log.LogRateDialogBtn(6); }, "Rating", {{"result", "Later1"}, {"times", "3"}}},
        {"rating 7", [&] { log.LogRateDialogBtn(7); }, "Rating", {{"result", "Later2"}, {"times", "3"}}},
        {"rating 0", [&] { log.LogRateDialogBtn(0); }, "Rating", {{"result", "Cancel"}, {"times", "3"}}},
    };
    // Drops whatever was written before the first row, which would otherwise be counted against
    // it.
    TakeSent();
    for (const Case& row : cases) {
        row.send();
        // Draining after each row ties a surplus or missing event to the call that caused it,
        // named in the message.
        EXPECT_EQ(TakeSent(), ToBoth(row.event, row.parameters)) << row.call;
    }
}

TEST_F(Analytics, EventsAreEchoedToTheDeveloperLog) {
    LogCapture log;
    LogManager::GetInstance().LogRoundState(TurnMatchResult::WIN);
    LogManager::GetInstance().LogRewardADLoadedSucceed();
    LogManager::GetInstance().LogRateDialogBtn(2);
    // The echo carries the service, the event and the parameters as compact JSON. An event without
    // parameters shows empty braces, and the rating's "times" is "0" because this test stores no
    // prompt count.
    EXPECT_EQ(log.Count(LogLevel::Info, R"([primary] GameState {"RoundState":"win"})"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, R"([secondary] GameState {"RoundState":"win"})"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "[primary] AD-video-request {}"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, R"([secondary] Rating {"result":"2 stars","times":"0"})"), 1);
}

TEST_F(Analytics, TheFirstServiceQueuesUntilItIsReady) {
    BELOTE_SKIP_WITHOUT_THREADS();
    // Undoes the Start of the fixture, so it has to come before the first event is logged.
    platform::AppContext::Reset();  // a front that has not been started
    auto& queued = services::QueuedEventLogManger::GetInstance();
    LogManager::GetInstance().LogSceneButton("Start");
    LogManager::GetInstance().LogSceneButton("Profile");
    // Only the secondary service writes at once; the primary's two events are waiting in its
    // queue.
    EXPECT_EQ(TakeSent(), (std::vector<SentEvent>{{"secondary", "GameState", {{"ButtonClick", "Start"}}},
                                                   {"secondary", "GameState", {{"ButtonClick", "Profile"}}}}));
    {
        LogCapture log;
        // The check reports from another thread, and the join makes sure its answer has arrived
        // before the next event is logged.
        std::thread([&] { queued.OnDependencyCheck(false, "play services missing"); }).join();
        LogManager::GetInstance().LogSceneButton("Rule");
        EXPECT_EQ(log.CountContaining(LogLevel::Error, "play services missing"), 1);
    }
    // Start, Profile and Rule: a failed check neither empties the queue nor stops it from growing.
    EXPECT_EQ(queued.Queued(), 3u);
    // Removes the secondary line of Rule, so that the next check can expect an empty file.
    TakeSent();

    std::thread([&] { queued.OnDependencyCheck(true, ""); }).join();
    EXPECT_TRUE(TakeSent().empty()) << "readiness alone sends nothing";
    LogManager::GetInstance().LogSceneButton("Style");
    const auto sent = TakeSent();
    // The next event flushes the queue: three waiting primary events, then Style for the primary
    // and Style for the secondary service, five in all.
    ASSERT_EQ(sent.size(), 5u);
    const char* order[] = {"Start", "Profile", "Rule", "Style"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sent[i], (SentEvent{"primary", "GameState", {{"ButtonClick", order[i]}}}));
    EXPECT_EQ(sent[4], (SentEvent{"secondary", "GameState", {{"ButtonClick", "Style"}}}));
    EXPECT_EQ(queued.Queued(), 0u);
}

TEST_F(Analytics, FirstRunStepsGoOutOnceAndInOrder) {
    LogManager& log = LogManager::GetInstance();
    TakeSent();
    // Each step is sent the first time it is reached. The repeated 4 and 5 and the late 3 send
    // nothing, while 7 lies beyond the named steps and goes out with an empty value.
    for (int step : {1, 2, 3, 4, 4, 4, 3, 5, 5, 6, 7})
        log.LogFirstInStep(step);
    std::vector<std::string> steps;
    for (const SentEvent& e : TakeSent())
        if (e.service == "primary") steps.push_back(e.parameters.at(0).second);
    EXPECT_EQ(steps, (std::vector<std::string>{"Loaded", "Start", "Bid", "CardPlay", "RoundEnd", "GameEnd", ""}));

    for (int deal = 0; deal < 3; ++deal) log.LogFirstRoundPlayed();
    const auto deals = TakeSent();
    ASSERT_EQ(deals.size(), 6u);
    for (int deal = 0; deal < 3; ++deal)
        EXPECT_EQ(deals[2 * deal + 1],
                  (SentEvent{"secondary", "NewPlayerState", {{"RoundPlayed", std::to_string(deal)}}}));
}

TEST_F(Analytics, AFirstRunStepSkippedLetsNoLaterStepGoTwice) {
    // A computer seat took in the first round, so the human's trump panel (step 3) never opened.
    LogManager& log = LogManager::GetInstance();
    TakeSent();
    // Step 4 follows 2 directly and must still go out. After 5 has been sent, the second deal's 4
    // and 5 are not beyond the furthest step reached, so they are dropped, and 6 goes out once.
    for (int step : {1, 2, 4, 4, 5, 4, 5, 6, 6})
        log.LogFirstInStep(step);
    const std::vector<SentEvent> sent = TakeSent();
    // The services are checked separately, so a step doubled or lost in just one of them shows.
    for (const char* service : {"primary", "secondary"}) {
        std::vector<std::string> steps;
        for (const SentEvent& e : sent)
            if (e.service == service) steps.push_back(e.parameters.at(0).second);
        EXPECT_EQ(steps, (std::vector<std::string>{"Loaded", "Start", "CardPlay", "RoundEnd", "GameEnd"})) << service;
    }
}

TEST_F(Analytics, FirstSettingsReportSixEvents) {
    struct Case {
        int language;
        const char* folder;
        const char* deck;
    };
    // French is the language here that brings its own deck; English and Greek both start with the
    // English one. The report has no once-only guard, so every row gets a full set.
    for (const Case& row : {Case{1, "French", "French_0"}, Case{0, "English", "English_0"}, Case{7, "Greek", "English_0"}}) {
        TakeSent();
        LogManager::GetInstance().LogFirstSettingLog(row.language);
        // Six events for two services make twelve lines, paired event by event rather than grouped
        // by service.
        std::vector<SentEvent> expected;
        for (const auto& [key, value] : AnalyticsParameters{{"Button_GameSpead", "slow"},
                                                            {"Button_Tips", "ON"},
                                                            {"Button_GameSound", "ON"},
                                                            {"Style_Background", "Green"},
                                                            {"Button_Language", row.folder},
                                                            {"Style_CardDeck", row.deck}})
            for (const SentEvent& e : ToBoth("GameState", {{key, value}})) expected.push_back(e);
        EXPECT_EQ(TakeSent(), expected) << row.language;
    }
}

TEST_F(Analytics, DealsWonMilestonesSendTheirTokens) {
    using services::WinCountLogManger;
    WinCountLogManger::InitCount();
    // The default of -1 tells a count stored as 0 from one that was never stored.
    EXPECT_EQ(platform::Preferences().GetInt("LevelCompleteCount_KEY_en", -1), 0);
    platform::Preferences().SetInt("LevelCompleteCount_KEY_en", 8);
    // A second InitCount must keep the stored 8. Had it reset the count, the first win below would
    // give 1 instead of 9.
    WinCountLogManger::InitCount();
    TakeSent();
    struct Case {
        TurnMatchResult result;
        int count;
        bool milestone;
    };
    // The count is the one expected after the deal. Only a win raises it: from 8 to 9, unchanged
    // by the loss and the draw, then to 10, which is a milestone, and to 11, which is not.
    const Case deals[] = {{TurnMatchResult::WIN, 9, false},  {TurnMatchResult::LOSE, 9, false},
                          {TurnMatchResult::HANGING, 9, false}, {TurnMatchResult::WIN, 10, true},
                          {TurnMatchResult::WIN, 11, false}};
    for (const Case& deal : deals) {
        WinCountLogManger::LogWinCount(deal.result);
        EXPECT_EQ(platform::Preferences().GetInt("LevelCompleteCount_KEY_en"), deal.count);
        const auto sent = TakeSent();
        if (deal.milestone) {
            // A milestone goes to the attribution service alone, with the token itself as the
            // event name.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].service, "attribution");
            EXPECT_EQ(sent[0].event, WinCountLogManger::TokenFor(10));
        } else {
            EXPECT_TRUE(sent.empty()) << deal.count;
        }
    }
    // Checks that every milestone has a token of plausible length; an empty one would fail here.
    for (int milestone : WinCountLogManger::kMilestones) {
        const std::string token = WinCountLogManger::TokenFor(milestone);
        EXPECT_TRUE(token.size() == 5 || token.size() == 6) << milestone << " " << token;
    }
}

TEST_F(Analytics, TheFileCanBeSwitchedOff) {
    platform::AnalyticsSink::SetFileEnabled(false);
    LogCapture log;
    LogManager::GetInstance().LogBannerClick();
    EXPECT_FALSE(std::filesystem::exists(platform::AnalyticsSink::LogFile()));
    // Switching the file off leaves the echo alone: one log line for each of the two services.
    EXPECT_EQ(log.CountContaining(LogLevel::Info, "AD-banner"), 2);
}

TEST_F(Analytics, TheFileStaysSmall) {
    const auto file = platform::AnalyticsSink::LogFile();
    // One byte over the limit is enough to make the next event set the old file aside. The filler
    // is not JSON, so TakeSent would throw if any of it stayed in the current file.
    ASSERT_TRUE(platform::WriteFileAtomically(file, std::string(platform::AnalyticsSink::kMaxLogBytes + 1, 'x')));
    LogManager::GetInstance().LogBannerClick();
    EXPECT_EQ(TakeSent(), ToBoth("AD-banner", {{"where", "setting"}}));
    // The full old content survives under the other name, and the second line of the same event
    // has not replaced it.
    EXPECT_EQ(std::filesystem::file_size(platform::DataFolder() / "AnalyticsEvents.old.log"),
              platform::AnalyticsSink::kMaxLogBytes + 1);
}
