/*
 * Turns game happenings into named events with text parameters. Most methods pass through
 * SendGameState or Send, which queues a LogItem with the first service and gives the same event to
 * the second directly. The first-player methods bypass Send, because each service has its own step
 * and round counter and may need a different value or no event. Index and button numbers become
 * texts through small lookup functions that answer out-of-range input with a fallback instead of
 * reading past a table.
 */
#include "services/analytics/LogManager.h"

#include "platform/core/AppContext.h"
#include "platform/core/Singleton.h"
#include "services/analytics/DirectEventLogManger.h"
#include "services/analytics/QueuedEventLogManger.h"
#include "shell/localization/LanguageService.h"
#include "shell/settings/DeviceInfo.h"
#include "shell/settings/GameData.h"

namespace services {
namespace {

const char* OnOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

LogManager& LogManager::GetInstance() { return platform::Singleton<LogManager>::GetInstance(); }

// The parameter count picks the item's shape: none stays Simple, one becomes KV, two or more
// become ComplexKV with their order kept. The second service takes the list as it is.
void LogManager::Send(const std::string& event, const platform::AnalyticsParameters& parameters) {
    LogItem item;
    item.field = event;
    if (parameters.size() == 1) {
        item.logType = LogType::KV;
        item.key = parameters[0].first;
        item.value = parameters[0].second;
    } else if (parameters.size() > 1) {
        item.logType = LogType::ComplexKV;
        item.parameters = parameters;
    }
    QueuedEventLogManger::GetInstance().Log(std::move(item));
    DirectEventLogManger::GetInstance().Log(event, parameters);
}

void LogManager::SendGameState(const std::string& key, const std::string& value) { Send("GameState", {{key, value}}); }

void LogManager::LogBannerClick() { Send("AD-banner", {{"where", "setting"}}); }
void LogManager::LogFullAdShow(FullADType where) { Send("AD-screen-show", {{"where", FullADTypeText(where)}}); }
void LogManager::LogFullAdFailed(FullADType where) { Send("AD-screen-failed", {{"where", FullADTypeText(where)}}); }
void LogManager::LogFullAdClick(FullADType where) { Send("AD-screen-click", {{"where", FullADTypeText(where)}}); }
void LogManager::LogRewardADLoadedSucceed() { Send("AD-video-request", {}); }
void LogManager::LogRewardADLoadedFailed() { Send("AD-video-no-available", {}); }
void LogManager::LogRewardADPlay(RewardType reward) { Send("AD-video-play", {{"where", RewardTypeText(reward)}}); }
void LogManager::LogRewardADClick(RewardType reward) { Send("AD-video-click", {{"where", RewardTypeText(reward)}}); }
void LogManager::LogRewardADPlayOut(RewardType reward) {
    Send("AD-video-playout", {{"where", RewardTypeText(reward)}});
}

void LogManager::LogRoundState(TurnMatchResult result) {
    // The starting text covers LOSE and whatever is neither a win nor a draw.
    const char* text = "failed";
    if (result == TurnMatchResult::WIN) text = "win";
    if (result == TurnMatchResult::HANGING) text = "draw";
    SendGameState("RoundState", text);
}

// Each limit is exclusive and the tests run from shortest to longest: 29.9 gives "<30s", 30 gives
// "<1min", and exactly 600 gives ">10min".
std::string LogManager::RoundTimeText(double seconds) {
    if (seconds < 30) return "<30s";
    if (seconds < 60) return "<1min";
    if (seconds < 600) return "<10min";
    return ">10min";
}

void LogManager::LogRoundTimeLog(double seconds) { SendGameState("RoundTime", RoundTimeText(seconds)); }
void LogManager::LogGameStateLog(bool isPlayerWin) { SendGameState("GameState", isPlayerWin ? "win" : "failed"); }
void LogManager::LogKnowRuleLog(bool isKnowRule) { SendGameState("KnowRule", isKnowRule ? "yes" : "no"); }

void LogManager::LogGameStart(platform::GameMode gameMode, int target) {
    // Joins mode and target into one value, so Coinche with target 1000 is sent as "Coinche_1000".
    // A mode other than Coinche is reported as Belote.
    SendGameState("GameStart",
                  (gameMode == platform::GameMode::Coinche ? "Coinche_" : "Belote_") + std::to_string(target));
}

void LogManager::LogButtonGameSpeed(bool isQuick) { SendGameState("Button_GameSpead", isQuick ? "fast" : "slow"); }
// The sound switch reports under "Button_Tips" and the hints switch under "Button_GameSound": the
// dashboards were built on these keys.
void LogManager::LogButtonSound(bool isOpen) { SendGameState("Button_Tips", OnOff(isOpen)); }
void LogManager::LogButtonTips(bool isOpen) { SendGameState("Button_GameSound", OnOff(isOpen)); }

void LogManager::LogButtonLanguage(int index) {
    const auto& names = shell::LanguageService::GetInstance().LanguageNames;
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number. An unknown index still sends the event, with an empty name.
    const bool known = index >= 0 && static_cast<std::size_t>(index) < names.size();
    SendGameState("Button_Language", known ? names[static_cast<std::size_t>(index)] : std::string());
}

// The position in the table is the stored index, so new names go at the end, and the bound of 3
// must grow with them.
std::string LogManager::BackgroundName(int index) {
    static const char* const names[] = {"Green", "Blue", "Red"};
    return index >= 0 && index < 3 ? names[index] : "";
}

std::string LogManager::CardDeckName(int index) {
    static const char* const names[] = {"English_0", "English_1", "French_0"};
    return index >= 0 && index < 3 ? names[index] : "";
}

void LogManager::LogStyleBackground(int index) { SendGameState("Style_Background", BackgroundName(index)); }
void LogManager::LogStyleCardDeck(int index) { SendGameState("Style_CardDeck", CardDeckName(index)); }

void LogManager::LogScreenSize() {
    const shell::ScreenSize size = shell::DeviceInfo::Screen();
    LogScreenSize(size.width, size.height);
}

void LogManager::LogScreenSize(int width, int height) {
    SendGameState("ScreenSize", std::to_string(width) + "*" + std::to_string(height));
}

void LogManager::LogSceneButton(const std::string& name) { SendGameState("ButtonClick", name); }

// Integer division groups counts by fifty in the key while the value keeps the exact number: 49
// gives "Round_0", 50 gives "Round_1" and 120 gives "Round_2" with "120".
void LogManager::LogRoundPlayed(int n) { Send("RoundPlayed", {{"Round_" + std::to_string(n / 50), std::to_string(n)}}); }
void LogManager::LogGamePlayed(int n) { Send("GamePlayed", {{"Game_" + std::to_string(n / 50), std::to_string(n)}}); }

// Steps count from 1, hence the shift by one: step 3 reads names[2], "Bid".
std::string LogManager::StepName(int step) {
    static const char* const names[] = {"Loaded", "Start", "Bid", "CardPlay", "RoundEnd", "GameEnd"};
    return step >= 1 && step <= 6 ? names[step - 1] : "";
}

void LogManager::LogFirstInStep(int step) {
    const platform::AnalyticsParameters parameters = {{"Step", StepName(step)}};
    // Each service keeps its own step: a step is sent once, in order; repeats and earlier steps drop,
    // also after a skipped step (a computer seat took before the human's panel ever opened).
    QueuedEventLogManger& queued = QueuedEventLogManger::GetInstance();
    // With curStep at 1, step 4 is sent and curStep becomes 5; steps 2 and 3 arriving afterwards
    // are below 5 and are dropped.
    if (step >= queued.curStep) {
        queued.Log({LogType::KV, "NewPlayerState", "Step", StepName(step), {}});
        queued.curStep = step + 1;
    }
    DirectEventLogManger& direct = DirectEventLogManger::GetInstance();
    if (step >= direct.curStep) {
        direct.Log("NewPlayerState", parameters);
        direct.curStep = step + 1;
    }
}

// Sends the count before raising it, so a counter at 0 reports "0" and then stands at 1. The two
// counters are read separately and may differ between the services.
void LogManager::LogFirstRoundPlayed() {
    QueuedEventLogManger& queued = QueuedEventLogManger::GetInstance();
    queued.Log({LogType::KV, "NewPlayerState", "RoundPlayed", std::to_string(queued.curRound), {}});
    ++queued.curRound;
    DirectEventLogManger& direct = DirectEventLogManger::GetInstance();
    direct.Log("NewPlayerState", {{"RoundPlayed", std::to_string(direct.curRound)}});
    ++direct.curRound;
}

// Reports a starting set of settings as if each had just been chosen: slow speed, sound and hints
// on, the green background. These values are fixed here, so they need to match the game's real
// defaults.
void LogManager::LogFirstSettingLog(int languageIndex) {
    LogButtonGameSpeed(false);
    LogButtonSound(true);
    LogButtonTips(true);
    LogStyleBackground(0);
    LogButtonLanguage(languageIndex);
    // Language index 1 reports deck 2, "French_0"; other languages report deck 0, "English_0".
    LogStyleCardDeck(languageIndex == 1 ? 2 : 0);
}

// Buttons 1 to 5 are star ratings, so 4 gives "4 stars"; a number outside 1 to 7 counts as
// "Cancel".
std::string LogManager::RateButtonText(int button) {
    if (button >= 1 && button <= 5) return std::to_string(button) + " stars";
    if (button == 6) return "Later1";
    if (button == 7) return "Later2";
    return "Cancel";
}

void LogManager::LogRateDialogBtn(int button) {
    // Read at the moment of the press, so whether this showing is counted depends on the caller
    // having stored the new count first.
    const int times = platform::Preferences().GetInt(shell::StoredKeys::ShowRateDialogCount, 0);
    Send("Rating", {{"result", RateButtonText(button)}, {"times", std::to_string(times)}});
}

}  // namespace services
