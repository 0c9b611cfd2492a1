/*
 * Brings the game up behind a progress bar. Start loads the stored data first, because the
 * pictures and the log entries that follow depend on it, then starts the Loading sequence. That
 * sequence makes the other screens and plays a bar of fixed length, while Update copies the bar's
 * fill into the percent text each frame. When the bar has rested at full, StartGame raises the
 * flag on the state machine.
 */
#include "shell/screens/LobbyModule.h"

#include <fmt/format.h>

#include <cmath>

#include "flow/game/GameFSM.h"
#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "progress/profile/HeadInfoManger.h"
#include "progress/rank/PlayerRank.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "services/analytics/LogManager.h"
#include "services/analytics/WinCountLogManger.h"
#include "shell/localization/ComputerPlayerNames.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextComposition.h"
#include "shell/settings/GameConst.h"
#include "shell/settings/GameData.h"
#include "shell/settings/NumberCulture.h"
#include "shell/settings/PlayPrefConstant.h"
#include "shell/settings/VersionManager.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/UIManager.h"

namespace shell {

ui::WidgetList<LobbyModule> LobbyModule::DeclaredWidgets() {
    using M = LobbyModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::lobbyBg>("LobbyBg#"),
        ui::Bind<&M::logo>("LogeText#"),
        ui::Bind<&M::progressImage>("ProgressImage#"),
        ui::Bind<&M::progressText>("ProgressText#"),
    };
    return widgets;
}

std::string LobbyModule::PercentText(float fill) {
    // In the language's own digits, like every other number the player reads.
    return ComposeForCurrentLanguage({fmt::format("{0}%", static_cast<int>(std::floor(fill * 100 + 1e-4f)))});
}

void LobbyModule::OnModuleCreated() {
    // One finger at a time, for the whole app.
    platform::Input().SetMultiTouchEnabled(false);
    // Asks for the frame calls that keep the percent text in step with the bar.
    ReceiveUpdates(true);
}

void LobbyModule::GameInit() {
    // Both batches are named locals so that they last to the end of the function and cover every
    // load and write below; an unnamed one would end on its own line.
    const platform::PreferenceBatch batch(platform::Preferences());  // the start's values in one durable write
    const platform::DurableWriteBatch files;                          // and its files' folder flushed once
    LanguageService& language = LanguageService::GetInstance();
    (void)language.GetStringByKey("Localization", "Not Found");
    platform::PreferenceStore& store = platform::Preferences();
    // The key's presence decides, not its value, so this must be read before either branch writes
    // it. The first start finds no key and stores 0; each later one finds it and stores 1.
    const bool returning = store.HasKey(PlayPrefConstant::IsNewPlayer);
    NumberCulture::SetInvariantCulture(false);
    if (returning) {
        store.SetInt(PlayPrefConstant::IsNewPlayer, 1);
        VersionManager::SetCurrentVersion();
    } else {
        // Start reads this flag after GameInit returns, to send the first-start log entries.
        GameData::isFirstIn() = true;
        NumberCulture::SetInvariantCulture(true);
        GameConst::InitFirstCardFaceAndBack();
        store.SetInt(PlayPrefConstant::IsNewPlayer, 0);
        VersionManager::SetFirstLoginVersion();
    }
    // Runs after the branch above, so a first start has its card face and back set before the
    // settings are loaded.
    GameConst::LoadSetting();
    progress::PlayerRank::RankLoad();
    progress::HeadInfoManger::LoadHeadInfo();
    progress::PlayerStatsInfo::StatsInfoRead_Belote();
    progress::PlayerStatsInfo::StatsInfoRead_Coinche();
    ComputerPlayerNames::ReadNameFiles();
    services::WinCountLogManger::InitCount();
    themes::SpriteManger::Init();
}

void LobbyModule::PreLoadModules() {
    struct Made {
        const char* name;
        ui::CanvasType canvas;
    };
    // Screens are made in this order, each on the canvas given here. The names are plain text: one
    // that matches no registered type is passed over silently, so a renamed module must be changed
    // here too.
    static constexpr Made modules[] = {
        {"PlayerInfoModule", ui::CanvasType::UICanvas},
        {"SettingModule", ui::CanvasType::UICanvas},
        {"GameModule", ui::CanvasType::GameCanvas},
        {"RulesModule", ui::CanvasType::UICanvas},
        {"CoincheRulesModule", ui::CanvasType::UICanvas},
        {"HomeSettingModule", ui::CanvasType::UICanvas},
        {"SettlementScoreModule", ui::CanvasType::GameCanvas},
    };
    ui::UIManager& manager = ui::UIManager::GetInstance();
    const auto& registered = manager.RegisteredModuleTypes();
    for (const Made& m : modules) {
        // The screens of the settings, rules and profile come later; the lobby makes those that exist.
        if (registered.count(m.name) == 0) continue;
        manager.PreLoadModule(m.name, m.canvas);
    }
}

void LobbyModule::Start() {
    GameInit();
    const GameConst& settings = GameConst::GetInstance();
    // The theme index comes from the settings GameInit has just loaded; index 2 asks for
    // "BGImage2".
    if (lobbyBg)
        lobbyBg->SetSprite(themes::SpriteManger::GetThemeSprite(fmt::format("BGImage{0}", settings.gameThemeIndex)));
    if (logo) logo->SetSprite(themes::SpriteManger::GetGameModeSprite("logo_hall"));
    // The watch goes along with this, tying the sequence to the module's life.
    platform::Sequences().Start(Loading(), {this, Watch()});

    services::LogManager& log = services::LogManager::GetInstance();
    log.LogScreenSize();
    if (GameData::isFirstIn()) {
        log.LogFirstInStep(1);
        log.LogFirstSettingLog(static_cast<int>(LanguageService::GetInstance().CurrentLanguage()));
    }
}

platform::Sequence LobbyModule::Loading() {
    // The sound opens and the screens are made behind the progress bar, once the first frame is on screen.
    co_await platform::NextFrame();
    platform::Audio().Prepare();
    PreLoadModules();
    // Without a bar the wait is the same total, 0.4 + 0.3 + 0.1 + 0.5 = 1.3 seconds, so the hall
    // comes no sooner.
    if (!progressImage) {
        co_await platform::WaitSeconds(kFillSeconds + kHoldSeconds + kLastSeconds + kAfterFullSeconds);
        StartGame();
        co_return;
    }
    progressImage->SetFillAmount(0);
    // The fill takes 0.4 of the 0.7 seconds waited below, so the bar rests at 98% for 0.3 seconds.
    // The link ties the tween to the image's life.
    platform::FillTo(*progressImage, 0.98f, kFillSeconds).SetLink(progressImage->Watch());
    co_await platform::WaitSeconds(kFillSeconds + kHoldSeconds);
    // The last 2% take 0.1 seconds, and the full bar then stays for 0.5 before the game starts.
    platform::FillTo(*progressImage, 1, kLastSeconds).SetLink(progressImage->Watch());
    co_await platform::WaitSeconds(kLastSeconds + kAfterFullSeconds);
    StartGame();
}

void LobbyModule::Update(const platform::GameClock&) {
    if (!progressImage) return;
    // Both values come from the image itself, so they follow the tween and its rests without a
    // clock of their own.
    timer = progressImage->FillAmount() * 100;
    if (progressText) progressText->SetText(PercentText(progressImage->FillAmount()));
}

void LobbyModule::StartGame() {
    // With no state machine this does nothing, and the flag is not raised later from here.
    if (flow::GameFSM::instance) flow::GameFSM::instance->isInit = true;
}

}  // namespace shell
