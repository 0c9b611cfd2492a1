/*
 * Runs the home screen: it binds the widgets, answers the buttons, and keeps the chosen target and
 * declarations flag until the start button hands them to the game. OnModuleCreated wires listeners
 * and records where the movable elements rest, and the banner layout works from those places.
 * OpenModuleView resets the choices and redraws on each opening. The mode itself lives in
 * GameConst, so a switch is saved there first and then read back by Refresh. The banner is asked
 * for both on opening and by a sequence begun in Start, and OnDisable hides it.
 */
#include "shell/screens/HallModule.h"

#include <fmt/format.h>

#include "flow/game/GameFSM.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "players/hints/CoincheModeTipStrategy.h"
#include "progress/animations/AnimationManager.h"
#include "services/ads/ADClient.h"
#include "services/ads/AdPlacements.h"
#include "services/analytics/LogManager.h"
#include "shell/localization/TextComposition.h"
#include "shell/settings/GameConst.h"
#include "shell/settings/GameData.h"
#include "shell/settings/PlayPrefConstant.h"
#include "shell/themes/SpriteManger.h"
#include "shell/themes/ThemeChangeEvent.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIViewController.h"

namespace shell {
namespace {

void Click() {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
}

}  // namespace

ui::WidgetList<HallModule> HallModule::DeclaredWidgets() {
    using M = HallModule;
    // The array is static, so it outlives the call that returns it. "ModeBtn#" is bound twice on
    // purpose: once for the element's picture, once for its button. The code below checks each
    // bound pointer before using it.
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::bgMask>("BGMask#"),
        ui::Bind<&M::tableLogo>("TableLogoText#"),
        ui::Bind<&M::modeImage>("ModeBtn#"),
        ui::Bind<&M::modeBtn>("ModeBtn#"),
        ui::Bind<&M::Scores_Text>("Scores_Text#"),
        ui::Bind<&M::toggle>("Tick#"),
        ui::Bind<&M::Add>("Add#"),
        ui::Bind<&M::Reduce>("Reduce#"),
        ui::Bind<&M::declarationsBtn>("DeclarationsBtn#"),
        ui::Bind<&M::startBtn>("StartBtn#"),
        ui::Bind<&M::settingBtn>("SettingBtn#"),
        ui::Bind<&M::personInfoBtn>("PersonInfoBtn#"),
        ui::Bind<&M::GameModeSettingTips>("GameModeSettingTips#"),
    };
    return widgets;
}

void HallModule::OnModuleCreated() {
    // Every listener made here captures this together with the watch, and tests the watch before
    // touching a member. A click or theme change that arrives after the hall is gone then does
    // nothing.
    const platform::LifeWatch alive = Watch();
    const auto on = [this, alive](platform::Button* button, void (HallModule::*handler)()) {
        if (!button) return;
        button->OnClick().AddListener([this, alive, handler] {
            if (!platform::Expired(alive)) (this->*handler)();
        });
    };
    on(Add, &HallModule::OnClickAdd);
    on(Reduce, &HallModule::OnClickReduce);
    on(declarationsBtn, &HallModule::ChangeDeclarations);
    on(startBtn, &HallModule::OnClickStartGame);
    on(settingBtn, &HallModule::OnClickSetting);
    on(personInfoBtn, &HallModule::OnClickPersonInfo);
    on(modeBtn, &HallModule::OnClickGameMode);
    if (GameModeSettingTips) GameModeSettingTips->SetActive(false);
    // A theme picked on the style screen shows at once behind it.
    themes::ThemeChangeEvent::Add([this, alive](int theme) {
        if (!platform::Expired(alive) && bgMask)
            bgMask->SetSprite(themes::SpriteManger::GetThemeSprite(themes::ThemeBackgroundName(theme)));
    });
    // The resting places must be read here, before MakeRoomForBanner has moved anything; read
    // later, they would include an earlier rise. For the mode switch it is the button's parent
    // that moves, so what sits beside the button goes along.
    if (startBtn) startRest = &startBtn->GetElement();
    if (modeBtn) modeRest = modeBtn->GetElement().Parent();
    if (startRest) startRestAt = startRest->AnchoredPosition();
    if (modeRest) modeRestAt = modeRest->AnchoredPosition();
    // The target panel two thirds of the play button's rise, the logo and its glow one third: the
    // gaps between them shrink alike instead of the button running into the panel.
    const std::pair<platform::Element*, float> pieces[] = {{Reduce ? Reduce->GetElement().Parent() : nullptr, 2.0f / 3},
                                                           {tableLogo ? &tableLogo->GetElement() : nullptr, 1.0f / 3},
                                                           {GetElement().FindDescendant("LogoGlow"), 1.0f / 3}};
    // Missing elements are left out, so MakeRoomForBanner can use every entry of column without a
    // null check.
    for (auto [element, share] : pieces)
        if (element) column.push_back({element, element->AnchoredPosition(), share});
    if (GameModeSettingTips) tipRestAt = GameModeSettingTips->AnchoredPosition();
}

void HallModule::Start() {
    // The start-up benchmark times a launch to this line.
    platform::LogInfo("The hall is ready");
    // The first start: the welcome dialog over the hall.
    if (offerWelcome && platform::Preferences().GetInt(PlayPrefConstant::IsNewPlayer, 1) == 0)
        platform::Sequences().Start(WelcomeLater(), {this, Watch()});
    if (GameModeSettingTips) players::CoincheModeTipStrategy::ShowTipCoinche(*GameModeSettingTips);
    platform::Sequences().Start(BannerOnceAdsReady(), {this, Watch()});
}

platform::Sequence HallModule::BannerOnceAdsReady() {
    // The banner comes with the first ready interstitial, and only while the hall is the screen shown.
    co_await platform::WaitUntil([this] {
        // The client is fetched again at each check because it may not exist yet when the wait
        // begins.
        const services::ADClient* ads = services::ADClient::Instance();
        return GetElement().ActiveInHierarchy() && ads && ads->IsInterstitialADLoaded();
    });
    services::ShowBannerAd();
    // Showing the banner does not give it room at once. The second wait holds the layout back
    // until BannerRoom is above zero.
    co_await platform::WaitUntil([] { return services::BannerRoom() > 0; });
    MakeRoomForBanner();
}

// The opening path does not wait: with no interstitial loaded it shows no banner, and
// BannerOnceAdsReady is left to do it. The layout is worked out again either way.
void HallModule::ShowBannerIfAdsReady() {
    const services::ADClient* ads = services::ADClient::Instance();
    if (ads && ads->IsInterstitialADLoaded()) services::ShowBannerAd();
    MakeRoomForBanner();
}

void HallModule::MakeRoomForBanner() {
    const std::pair<platform::Element*, platform::Vec2> resting[] = {{startRest, startRestAt}, {modeRest, modeRestAt}};
    for (auto [element, at] : resting) {
        if (!element) continue;
        // Back to rest first, so that RiseToClearBanner measures from the resting place. Without
        // this, a second call would measure an element that is already raised.
        element->SetAnchoredPosition(at);
        element->SetAnchoredPosition(at + platform::Vec2{0, services::RiseToClearBanner(*element)});
    }
    // The rise is the play button's real movement. If it is 90, the target panel goes up 60 and
    // the logo and its glow 30, so the gaps from button to panel and from panel to logo each lose
    // 30. Starting from restAt keeps repeated calls from adding up.
    const platform::Vec2 rise = startRest ? startRest->AnchoredPosition() - startRestAt : platform::Vec2{};
    for (const ColumnPiece& piece : column) piece.element->SetAnchoredPosition(piece.restAt + rise * piece.share);
    // The Coinche tip points at the mode switch: it rises with it.
    if (GameModeSettingTips && modeRest)
        GameModeSettingTips->SetAnchoredPosition(tipRestAt + (modeRest->AnchoredPosition() - modeRestAt));
}

void HallModule::OnDisable() {
    services::HideBannerAd();
}

platform::Sequence HallModule::WelcomeLater() {
    co_await platform::WaitSeconds(kWelcomeDelaySeconds);
    ui::UIManager::GetInstance().LoadModule("WelcomeModule", ui::CanvasType::UICanvas);
}

void HallModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    ShowBannerIfAdsReady();
    const GameConst& settings = GameConst::GetInstance();
    if (bgMask)
        bgMask->SetSprite(themes::SpriteManger::GetThemeSprite(fmt::format("BGImage{0}", settings.gameThemeIndex)));
    ShowMode();
    // The choices outlive a closing, so they are reset here. The index must be set before Refresh,
    // which looks the target up with it. The tick is cleared directly because ChangeDeclarations
    // would flip the flag and play the click.
    ScoresIndex = 0;
    Is_DeClaration = false;
    if (toggle) toggle->SetAlpha(0);
    Refresh();
}

void HallModule::ShowMode() {
    if (tableLogo) tableLogo->SetSprite(themes::SpriteManger::GetGameModeSprite("logo_hall"));
    ShowModeButton();
}

void HallModule::ShowModeButton() {
    if (modeImage) modeImage->SetSprite(themes::SpriteManger::GetGameModeSprite("GameMode"));
}

void HallModule::RefreshMode() {
    Refresh();
    ShowModeButton();
}

void HallModule::Refresh() {
    // Read again each time because the list depends on the mode. ScoresIndex is kept, so the third
    // target of one mode becomes the third of the other. It must stay within 0..3, as the array
    // access is unchecked.
    MaxScores = GameConst::GetTotalScoreList();
    // In the current language's digits, like the table's target.
    if (Scores_Text)
        Scores_Text->SetText(
            shell::ComposeForCurrentLanguage({std::to_string(MaxScores[static_cast<std::size_t>(ScoresIndex)])}));
}

void HallModule::OnClickAdd() {
    Click();
    // Steps round the four targets: 0, 1, 2, 3, then 0 again. OnClickReduce goes the other way,
    // from 0 to 3.
    ScoresIndex = ScoresIndex == 3 ? 0 : ScoresIndex + 1;
    Refresh();
}

void HallModule::OnClickReduce() {
    Click();
    ScoresIndex = ScoresIndex == 0 ? 3 : ScoresIndex - 1;
    Refresh();
}

void HallModule::ChangeDeclarations() {
    Is_DeClaration = !Is_DeClaration;
    Click();
    // Only the alpha changes; the flag is what OnClickStartGame passes on.
    if (toggle) toggle->SetAlpha(Is_DeClaration ? 1.0f : 0.0f);
}

void HallModule::OnClickGameMode() {
    // The mode switch: the other mode, its target list at the same place, kept in the settings.
    Click();
    GameConst& settings = GameConst::GetInstance();
    // The mode must change before RefreshMode, which fetches the target list without being told
    // the mode.
    settings.gameMode =
        settings.gameMode == platform::GameMode::Belote ? platform::GameMode::Coinche : platform::GameMode::Belote;
    GameConst::SaveGameSetting();
    RefreshMode();
    // RefreshMode leaves the logo alone; this call changes it, and is skipped when there is no
    // animation manager.
    if (progress::AnimationManager* animations = progress::AnimationManager::GetInstance())
        animations->GameModeLogeChange();
    if (modeBtn) platform::PunchScale(modeBtn->GetElement(), {0.1f, 0.1f, 0}, 0.3, 6);
}

void HallModule::OnClickStartGame() {
    flow::GameFSM* game = flow::GameFSM::instance;
    Click();
    // MaxScores was filled by the last Refresh, so the game gets the same number the label shows.
    const int target = MaxScores[static_cast<std::size_t>(ScoresIndex)];
    const platform::GameMode mode = GameConst::GetInstance().gameMode;
    services::LogManager& log = services::LogManager::GetInstance();
    log.LogSceneButton("Start");
    log.LogGameStart(mode, target);
    if (GameData::isFirstIn()) {
        log.LogFirstRoundPlayed();
        log.LogFirstInStep(2);
    }
    CloseModuleViewAnime();  // inactive, and off the back key's stack
    if (game) game->StartFromHall({mode, target, Is_DeClaration});
}

void HallModule::OnClickSetting() {
    services::LogManager::GetInstance().LogSceneButton("Settings_HomePage");
    if (GameModeSettingTips) players::CoincheModeTipStrategy::OffTipCoinche(*GameModeSettingTips);
    ui::UIManager& modules = ui::UIManager::GetInstance();
    // The home settings screen comes with the settings screens; until then the button only answers.
    if (modules.RegisteredModuleTypes().count("HomeSettingModule"))
        modules.LoadModule("HomeSettingModule", ui::CanvasType::UICanvas);
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::OpenView);
    if (settingBtn) platform::PunchScale(settingBtn->GetElement(), {0.12f, 0.12f, 0}, 0.3, 6);
}

void HallModule::OnClickPersonInfo() {
    services::LogManager::GetInstance().LogSceneButton("Profile");
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::OpenView);
    ui::UIManager& modules = ui::UIManager::GetInstance();
    // Loaded only if the type is registered, as with the settings button; otherwise the sound and
    // the punch are the whole answer.
    if (modules.RegisteredModuleTypes().count("PlayerInfoModule"))
        modules.LoadModule("PlayerInfoModule", ui::CanvasType::UICanvas);
    if (personInfoBtn) platform::PunchScale(personInfoBtn->GetElement(), {0.12f, 0.12f, 0}, 0.3, 6);
}

bool HallModule::CoincheTipShown() const {
    return GameModeSettingTips && GameModeSettingTips->ActiveSelf();
}

// This override does not close the hall. OnClickStartGame therefore leaves through
// CloseModuleViewAnime, since calling this would bring up the quit dialog.
void HallModule::CloseThisView() {
    // The home screen stays; the back key asks before quitting.
    ui::UIManager::GetInstance().LoadModule("QuitGameModule", ui::CanvasType::UICanvas);
}

}  // namespace shell
