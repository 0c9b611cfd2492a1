/*
 * Shows the result of a finished game and offers two ways out of it. Opening the screen reads the
 * winner and totals from the game controller, then starts the sounds, tweens, particles and the
 * light loop, and schedules the rating prompt. Either button stops those effects, clears the table
 * and sets flags on the game's state machine, which carries on from there. Replay also resets the
 * game data and seats itself, while home leaves that alone.
 */
#include "progress/ending/GameOverModule.h"

#include "flow/game/GameFSM.h"
#include "flow/table/GameModule_Belote.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ParticleEmitter.h"
#include "platform/engine/components/Text.h"
#include "platform/time/DelayManager.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "platform/time/TweenManager.h"
#include "progress/animations/ParticleManager.h"
#include "progress/animations/WinAnimation.h"
#include "progress/ending/SettlementScoreModule.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "services/ads/AdPlacements.h"
#include "services/analytics/LogManager.h"
#include "services/rating/RateStrategy.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextComposition.h"
#include "shell/settings/GameConst.h"
#include "shell/settings/GameData.h"
#include "shell/ui/SoundManager.h"

namespace progress {
namespace {

rules::GameController& Game() {
    return rules::GameController::GetInstance();
}
std::string Localized(const char* key) {
    return shell::LanguageService::GetInstance().GetStringByKey(key, "Not Found");
}

// One pass and its rest make a cycle of 4.5 seconds.
constexpr double kSweepSeconds = 2;
constexpr double kSweepRestSeconds = 2.5;
constexpr float kRatePromptDelaySeconds = 1;

}  // namespace

ui::WidgetList<GameOverModule> GameOverModule::DeclaredWidgets() {
    using M = GameOverModule;
    // "WinWord#" is bound twice on purpose: once as the element to switch on and off, once as the
    // Image on it whose picture is set.
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::mask>("OverMask#"),        ui::Bind<&M::panel>("OverPanel#"),
        ui::Bind<&M::light>("Light#"),          ui::Bind<&M::winWord>("WinWord#"),
        ui::Bind<&M::winWordImage>("WinWord#"), ui::Bind<&M::winRays>("WinRays#"),
        ui::Bind<&M::titleText>("TitleText#"),  ui::Bind<&M::resultText>("ResultText#"),
        ui::Bind<&M::usFinal>("UsFinal#"),      ui::Bind<&M::themFinal>("ThemFinal#"),
        ui::Bind<&M::replayBtn>("ReplayBtn#"),  ui::Bind<&M::homeBtn>("HomeBtn#"),
    };
    return widgets;
}

// Wires the buttons once, for the life of the module. The listeners hold a watch because a click
// could reach them after the module has been destroyed.
void GameOverModule::OnModuleCreated() {
    const platform::LifeWatch alive = Watch();
    if (replayBtn)
        replayBtn->OnClick().AddListener([this, alive] {
            if (!platform::Expired(alive)) OnClickReGame();
        });
    if (homeBtn)
        homeBtn->OnClick().AddListener([this, alive] {
            if (!platform::Expired(alive)) OnClickNewStart();
        });
    // The "WIN" picture follows the language each time it is shown.
    if (winWord) winWord->AddComponent<WinAnimation>()->centerImage = winWordImage;
}

void GameOverModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    services::ShowBannerAd();
    // Any winner other than US counts as a loss. The rest of the opening and ShowsWin() rely on
    // this one reading.
    won = Game().winner == rules::Group::US;
    ui::SoundManager::GetInstance().PlaySound(won ? ui::SoundType::GameWin : ui::SoundType::GameLose);
    if (resultText) resultText->SetText(Localized(won ? "WinText" : "LoseText"));
    if (titleText) {
        titleText->SetText(Localized(won ? "Win" : "Lose"));
        // The text title appears only on a loss; on a win the word picture, switched on just
        // below, stands in its place.
        titleText->GetElement().SetActive(!won);
    }
    for (platform::Element* e : {winWord, winRays, light})
        if (e) e->SetActive(won);
    if (usFinal) usFinal->SetText(shell::ComposeForCurrentLanguage({std::to_string(Game().UsTotalScore)}));
    if (themFinal) themFinal->SetText(shell::ComposeForCurrentLanguage({std::to_string(Game().TheirTotalScore)}));
    if (ParticleManager* particles = ParticleManager::GetInstance()) {
        // Clears effects left from an earlier showing, so confetti and grey flakes never run
        // together.
        particles->CloseAllEffect();
        particles->PlayEndGameEffect(won);
        // Has to follow PlayEndGameEffect: switching an effect on brings it to the front of its
        // canvas, which would put it over the panel.
        PlaceEndGameEffects(*particles);
    }
    if (winRays) {
        // The spin loops for ever, so without this a reopened screen would have two of them
        // turning the rays. Linear easing over a full turn, 30 degrees a second, keeps the restart
        // of each loop from showing.
        platform::Tweens().Kill(winRays);
        platform::RotateTo(*winRays, -360, 12).SetLoops(-1).SetRelative().SetEase(platform::EaseType::Linear);
    }
    if (panel) {
        // The panel drops in; a win sits it a little lower, under the word.
        panel->SetAnchoredPosition({0, 400});
        platform::AnchoredMoveTo(*panel, {0, won ? -55.0f : 0.0f}, 1)
            .SetEase(platform::EaseType::OutExpo)
            .SetLink(panel->Watch());
    }
    // The sweep of an earlier showing has no end of its own and would otherwise move the light
    // alongside the new one.
    platform::Sequences().StopAll(this);
    if (won && light) platform::Sequences().Start(LightSweep(), {this, Watch()});

    services::LogManager& log = services::LogManager::GetInstance();
    log.LogGameStateLog(won);
    log.LogGamePlayed(PlayerStatsInfo::Belote().gameFinished + PlayerStatsInfo::Coinche().gameFinished);
    if (shell::GameData::isFirstIn()) log.LogFirstInStep(6);

    // The rating prompt may follow a second later, once the player has taken the result in.
    platform::DelayManager::GetInstance().DelayCallBack(
        kRatePromptDelaySeconds,
        [] {
            services::RateStrategy::TryShowRateDialog(
                Game().GameEnd, PlayerStatsInfo::Belote().gameFinished + PlayerStatsInfo::Coinche().gameFinished);
        },
        {Watch()});
}

// The confetti and the flakes fall between the dimmed table and the result panel: bright, yet never
// over the scores and the buttons.
void GameOverModule::PlaceEndGameEffects(ParticleManager& particles) {
    // Just above the mask, or at the very back without one. Each effect is inserted at this same
    // index and pushes the earlier ones up: with the mask at 0, endGamePS3 ends at 1,
    // endGameUIParticle_2 at 2 and endGameUIParticle_1 at 3, all below the panel if it follows the
    // mask.
    const int place = mask ? mask->SiblingIndex() + 1 : 0;
    for (const ParticleManager::Effect* effect :
         {&particles.endGameUIParticle_1, &particles.endGameUIParticle_2, &particles.endGamePS3}) {
        platform::ParticleEmitter* emitter = effect->Get();
        // Effects are created on first use and may also have been destroyed, so a missing one is
        // simply passed over.
        if (!emitter) continue;
        platform::Element& holder = emitter->GetElement();
        if (holder.Parent() != &GetElement()) holder.SetParent(GetElement());
        holder.SetSiblingIndex(place);
    }
}

// Never returns by itself; it ends through StopAll(this) or with the module. It uses `light`
// untested, so it may be started only when that widget is bound.
platform::Sequence GameOverModule::LightSweep() {
    for (;;) {
        light->SetAnchoredPosition(kLightStart);
        platform::AnchoredMoveTo(*light, kLightEnd, kSweepSeconds)
            .SetEase(platform::EaseType::InCubic)
            .SetLink(light->Watch());
        // The same length as the move, so the light has reached the far side before it jumps back
        // to its start for the rest.
        co_await platform::WaitSeconds(kSweepSeconds);
        light->SetAnchoredPosition(kLightStart);
        co_await platform::WaitSeconds(kSweepRestSeconds);
    }
}

// Stops every sequence owned by this module, not only the sweep. The rays need their own kill,
// because their tween is not part of a sequence.
void GameOverModule::StopEffects() {
    platform::Sequences().StopAll(this);
    if (ParticleManager* particles = ParticleManager::GetInstance()) particles->CloseAllEffect();
    if (winRays) platform::Tweens().Kill(winRays);
}

// The start of the new game is logged first, while mode and target still stand as the finished
// game left them.
void GameOverModule::OnClickReGame() {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    services::LogManager& log = services::LogManager::GetInstance();
    log.LogSceneButton("NewGame");
    log.LogGameStart(Game().gameMode, Game().targetScore);
    services::HideBannerAd();
    StopEffects();
    flow::GameFSM* game = flow::GameFSM::instance;
    if (game) {
        game->isOver = false;
        game->isGame = true;
    }
    // Before the machine starts the game again: the old game's cards, totals and seats go.
    if (game && game->Table()) {
        game->Table()->ClearCards();
        SettlementScoreModule::ReleaseRoundEnd();
    }
    // Done even when there is no table to clear, so the next game does not start from the old
    // totals.
    Game().ReinitializeData_ReGame();
    rules::PlayerController::GetInstance().ClearPlayers();
    // Must come after StopEffects, which would cancel it along with the sweep.
    platform::Sequences().Start(HideNextFrame(), {this, Watch()});
}

// Waits a frame, so the click handler has finished its resets before the closing animation begins.
platform::Sequence GameOverModule::HideNextFrame() {
    co_await platform::NextFrame();
    CloseModuleViewAnime();
}

// Sets the flags only after the table is cleared and the close has begun. Without a state machine
// the screen still closes, but nothing leads on to the hall.
void GameOverModule::OnClickNewStart() {
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    services::LogManager::GetInstance().LogSceneButton("GoHome_Ending");
    flow::GameFSM* game = flow::GameFSM::instance;
    if (game && game->Table()) {
        game->Table()->ClearCards();
        SettlementScoreModule::ReleaseRoundEnd();
    }
    CloseModuleViewAnime();
    if (game) {
        game->isOver = false;
        game->isNewGame = true;  // the machine leaves the game through the driver and shows the hall
    }
    services::HideBannerAd();
    StopEffects();
}

}  // namespace progress
