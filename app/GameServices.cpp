/*
 * Joins layers by handing callbacks and objects from one to another: device facts, settings, text
 * shaping, statistics and sprite choices. Most are functions that read their source when called,
 * so later changes show without connecting again. App::Run calls this before it makes the ad
 * client and the first screen, which may then rely on the connections.
 */
#include "app/GameServices.h"

#include "app/ScreenModules.h"
#include "platform/core/AnalyticsSink.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/InputField.h"
#include "platform/engine/text/TextLines.h"
#include "platform/time/MainLoop.h"
#include "players/hints/CoincheModeTipStrategy.h"
#include "progress/profile/SeatRegistrySources.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "progress/stats/StatsRecorder.h"
#include "rules/GameController.h"
#include "rules/GameDefine.h"
#include "rules/PlayerController.h"
#include "services/analytics/QueuedEventLogManger.h"
#include "shell/localization/ArabicRevertUtil.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextComposition.h"
#include "shell/settings/DeviceInfo.h"
#include "shell/settings/GameConst.h"
#include "shell/themes/SpriteManger.h"

namespace app {

void ConnectGameServices(const GameServiceOptions& options) {
    // Copied so that the callback below holds its own value; options may be a temporary, as it is
    // in App::Run, and gone by the time the language is asked for.
    const std::optional<std::string> language = options.languageCode;
    shell::DeviceInfo::SetLanguageProvider(
        [language] { return language ? *language : platform::Device().Facts().systemLanguage; });
    shell::DeviceInfo::SetVersionNameProvider([] { return platform::Device().Facts().appVersionName; });
    shell::DeviceInfo::SetScreenSizeProvider([] {
        const auto& facts = platform::Device().Facts();
        return shell::ScreenSize{facts.screenWidth, facts.screenHeight};
    });

    // The speed setting drives the game clock; the sound setting the master volume.
    shell::GameConst::SetConfigApplier([](double timeFactor, float masterVolume) {
        platform::MainLoop().Clock().SetTimeFactor(timeFactor);
        // The volume acts only as a switch here: 0.3 and 1.0 both turn the sound on, 0 turns it
        // off.
        platform::Audio().SetMasterVolumeOn(masterVolume > 0);
    });

    // Set before the event queue starts, so the choice about the file is already in force when it
    // runs.
    platform::AnalyticsSink::SetFileEnabled(options.analyticsFile);
    services::QueuedEventLogManger::GetInstance().Start();

    RegisterScreenModules();

    // What the player types is shown shaped, like every other text.
    platform::InputField::SetShownForm([](std::string_view typed) { return shell::DisplayText(typed); });
    // Arabic that reaches a label unshaped is broken into lines first, then each line is shaped.
    platform::SetLineShaper(
        [](std::string_view line) { return shell::ArabicRevertUtil::FixArabicParagraphLine(line); });

    progress::ConnectSeatRegistry(rules::PlayerController::GetInstance());
    // App::StartGameFlow sets this recorder back to null for --autoplay, so this call has to come
    // before it.
    rules::GameController::GetInstance().SetStatsRecorder(&progress::StatsRecorder::GetInstance());
    players::CoincheModeTipStrategy::SetCoincheGamesPlayedSource(
        [] { return progress::PlayerStatsInfo::Coinche().gamePlay; });
    rules::GameDefine::SetTextLookup(
        [](const std::string& key) { return shell::LanguageService::GetInstance().GetStringByKey(key, "Not Found"); });

    // Settings and language are read at each request, so a new card face or back is picked up the
    // next time the choices are asked for.
    themes::SpriteManger::SetChoicesProvider([] {
        const shell::GameConst& settings = shell::GameConst::GetInstance();
        return themes::SpriteChoices{settings.cardFaceIndex, settings.cardBackIndex,
                                     settings.gameMode == platform::GameMode::Coinche,
                                     shell::LanguageService::GetInstance().CurrentLanguage()};
    });
}

}  // namespace app
