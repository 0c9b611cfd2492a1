/*
 * Declares the analytics calls used by ad listeners and game code, each taking plain game values
 * and leaving event names and texts to the implementation. The object holds no data of its own:
 * step and round progress lives in the two service singletons, so calls can come in any order
 * except where that progress is compared.
 */
#pragma once
// The one front the game calls for analytics: every operation sends the same event to both services.
#include <string>

#include "platform/core/AnalyticsSink.h"
#include "platform/core/GameMode.h"
#include "services/analytics/AdEventTexts.h"
#include "services/analytics/TurnMatchResult.h"

namespace services {

class LogManager {
public:
    static LogManager& GetInstance();

    void LogBannerClick();
    void LogFullAdShow(FullADType where);
    void LogFullAdFailed(FullADType where);
    void LogFullAdClick(FullADType where);
    void LogRewardADLoadedSucceed();
    void LogRewardADLoadedFailed();
    void LogRewardADPlay(RewardType reward);
    void LogRewardADClick(RewardType reward);
    void LogRewardADPlayOut(RewardType reward);

    void LogRoundState(TurnMatchResult result);
    void LogRoundTimeLog(double seconds);
    void LogGameStateLog(bool isPlayerWin);
    void LogKnowRuleLog(bool isKnowRule);
    void LogGameStart(platform::GameMode gameMode, int target);
    void LogButtonGameSpeed(bool isQuick);
    void LogButtonSound(bool isOpen);
    void LogButtonTips(bool isOpen);
    void LogButtonLanguage(int index);
    void LogStyleBackground(int index);
    void LogStyleCardDeck(int index);
    void LogScreenSize();
    // Takes the size from the caller, where the overload without arguments asks the device.
    void LogScreenSize(int width, int height);
    void LogSceneButton(const std::string& name);
    void LogRoundPlayed(int n);
    void LogGamePlayed(int n);
    // Expects 1 to 6, the range StepName has texts for. Call it freely on repeats, since progress
    // is checked per service.
    void LogFirstInStep(int step);
    // Each call advances both round counters, so call it once per round.
    void LogFirstRoundPlayed();
    void LogFirstSettingLog(int languageIndex);
    void LogRateDialogBtn(int button);

    // Texts of the tables, for the senders and the tests.
    static std::string RoundTimeText(double seconds);
    // Out-of-range steps give an empty text, as unknown indexes do for the background and deck
    // names.
    static std::string StepName(int step);
    static std::string RateButtonText(int button);
    static std::string BackgroundName(int index);
    static std::string CardDeckName(int index);

private:
    // The common route to both services; an event sent around it must reach each of them itself.
    void Send(const std::string& event, const platform::AnalyticsParameters& parameters);
    void SendGameState(const std::string& key, const std::string& value);
};

}  // namespace services
