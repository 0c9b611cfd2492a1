#include "progress/ending/BeloteFinishGameManger.h"

#include <chrono>

#include "flow/game/GameFSM.h"
#include "flow/table/GameModule_Belote.h"
#include "platform/core/Log.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ParticleEmitter.h"
#include "platform/engine/components/Text.h"
#include "platform/time/MainLoop.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "platform/time/TweenManager.h"
#include "progress/ending/SettlementScoreModule.h"
#include "progress/rank/BeloteRankManager.h"
#include "progress/rank/DealScoreFacts.h"
#include "progress/rank/PlayerRank.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "rules/GameController.h"
#include "services/analytics/LogManager.h"
#include "services/analytics/WinCountLogManger.h"
#include "shell/settings/GameData.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/AssetManager.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIViewController.h"

namespace progress {

BeloteFinishGameManger* BeloteFinishGameManger::instance = nullptr;

namespace {

rules::GameController& Game() {
    return rules::GameController::GetInstance();
}

platform::Element* Child(platform::Element* root, std::string_view name) {
    return root ? root->FindDescendant(name) : nullptr;
}

void Sparks(platform::Element* at, int burst, platform::Color color) {
    if (!at) return;
    auto* sparks = at->AddComponent<platform::ParticleEmitter>();
    platform::ParticleSettings& s = sparks->Settings();
    s.sprite = themes::SpriteManger::GetInterfaceSprite("Spark");
    s.burst = burst;
    s.duration = 0.4;
    s.rate = 40;
    s.speedMin = 250;
    s.speedMax = 800;
    s.gravity = {0, -500};
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.3f;
    s.sizeMin = 20;
    s.sizeMax = 48;
    s.emitArea = {700, 80};
    s.startColor = color;
    s.endColor = platform::Color(color.r, color.g, color.b, 0);
    sparks->Play();
}

}  // namespace

void BeloteFinishGameManger::Awake() {
    if (instance && instance != this) {
        platform::LogWarning("BeloteFinishGameManger: a second one destroys itself");
        GetElement().Destroy();
        return;
    }
    instance = this;
}

void BeloteFinishGameManger::OnDestroy() {
    if (instance == this) instance = nullptr;
}

platform::Element* BeloteFinishGameManger::CreateFinishObj(const std::string& objName, platform::Element* parent) {
    platform::Element& under = parent ? *parent : platform::CurrentScene().GameCanvasRoot();
    platform::Element* made = ui::AssetManager::GetInstance().InstantiateAsset(objName, under);
    if (!made) platform::LogError("BeloteFinishGameManger: \"" + objName + "\" cannot be made");
    return made;
}

void BeloteFinishGameManger::GameTurnEnd() {
    flow::GameFSM* game = flow::GameFSM::instance;
    if (game && game->Table()) game->Table()->roundEndAnimePlaying = true;
    if (auto* controller = ui::UIViewController::GetInstance()) controller->roundEndAnimePlaying = true;

    // The award is saved before anything is shown, so a skipped or killed presentation loses nothing.
    lastAward = 0;
    lastResult = BeloteRankManager::Decide(DealScoreFacts::FromTable());
    bool levelUp = false;
    if (awardsProgress) {
        AwardExperience(levelUp);
        LogDeal();
    }
    // The losing streak was kept by the round driver as it settled the deal.

    platform::Sequences().StopAll(this);
    platform::Sequences().Start(Present(lastAward, levelUp), {this, Watch()});
}

void BeloteFinishGameManger::AwardExperience(bool& levelUp) {
    PlayerRank& rank = PlayerRank::GetInstance();
    const int levelBefore = rank.lelvel;
    const int expBefore = rank.nowExp;
    BeloteRankManager& ranks = BeloteRankManager::GetInstance();
    ranks.AddExp();
    PlayerRank::RankSave();
    lastResult = BeloteRankManager::matchResult;
    lastAward = rank.nowExp - expBefore;
    levelUp = rank.lelvel > levelBefore;
}

void BeloteFinishGameManger::LogDeal() {
    services::WinCountLogManger::LogWinCount(lastResult);
    services::LogManager& log = services::LogManager::GetInstance();
    log.LogRoundState(lastResult);
    const auto elapsed = std::chrono::system_clock::now() - Game().RoundStartTime;
    log.LogRoundTimeLog(std::chrono::duration<double>(elapsed).count());
    log.LogRoundPlayed(PlayerStatsInfo::Belote().handsCompeleted + PlayerStatsInfo::Coinche().handsCompeleted);
    if (shell::GameData::isFirstIn()) {
        log.LogFirstInStep(5);
        log.LogFirstRoundPlayed();
    }
}

platform::Element* BeloteFinishGameManger::ShowPiece(const std::string& name) {
    showing = name;
    skipped = false;
    platform::Element* made = CreateFinishObj(name);
    if (!made) return nullptr;
    made->SetAsLastSibling();
    for (std::string_view catcherName : {"SkipCatcher#", "Dim#"})
        if (platform::Element* catcher = Child(made, catcherName))
            if (auto* button = catcher->GetComponent<platform::Button>()) {
                const platform::LifeWatch alive = Watch();
                button->OnClick().AddListener([this, alive] {
                    if (!platform::Expired(alive)) skipped = true;
                });
            }
    return made;
}

platform::SequenceWait BeloteFinishGameManger::ShownFor(double seconds) {
    const double until = platform::MainLoop().Clock().GameTime() + seconds;
    return platform::WaitUntil([this, until] { return skipped || platform::MainLoop().Clock().GameTime() >= until; });
}

platform::Sequence BeloteFinishGameManger::Present(int award, bool levelUp) {
    ui::SoundManager& sounds = ui::SoundManager::GetInstance();
    flow::GameFSM* game = flow::GameFSM::instance;
    flow::GameModule_Belote* table = game ? game->Table() : nullptr;

    // The deal is over: the banner drops in with its sparks.
    sounds.PlaySound(ui::SoundType::GameComplete);
    if (platform::Element* banner = ShowPiece("RoundComplete")) {
        if (auto* word = Child(banner, "Word#"))
            if (auto* image = word->GetComponent<platform::Image>())
                image->SetSprite(themes::SpriteManger::GetLanguageSprite("FINISHED"));
        if (auto* band = Child(banner, "Band#")) {
            band->SetLocalScale({1.4f, 0.2f, 1});
            platform::ScaleTo(*band, 1, 0.35).SetEase(platform::EaseType::OutBack).SetLink(band->Watch());
        }
        if (auto* rays = Child(banner, "Rays#"))
            platform::RotateTo(*rays, 90, kRoundCompleteSeconds).SetRelative().SetLink(rays->Watch());
        Sparks(Child(banner, "Sparks#"), 70, platform::Color(1, 0.85f, 0.3f, 1));
        co_await ShownFor(kRoundCompleteSeconds);
        banner->Destroy();
    }

    // The award's light flies to the table's experience bar, which then fills.
    if (platform::Element* light = ShowPiece("ExpLight10")) {
        sounds.PlaySound(ui::SoundType::GetExp);
        platform::Element* glow = Child(light, "Glow#");
        if (auto* gain = Child(light, "Gain#"))
            if (auto* text = gain->GetComponent<platform::Text>()) text->SetText("+" + std::to_string(award));
        platform::Element* bar = table ? table->GetElement().FindDescendant("ExpProgressImage#") : nullptr;
        if (glow) {
            glow->SetLocalScale({0.4f, 0.4f, 1});
            platform::ScaleTo(*glow, 1, 0.3).SetEase(platform::EaseType::OutBack).SetLink(glow->Watch());
            if (bar) {
                platform::MoveTo(*glow, bar->WorldPosition(), kExpLightSeconds * 0.6)
                    .SetDelay(kExpLightSeconds * 0.4)
                    .SetEase(platform::EaseType::InCubic)
                    .SetLink(glow->Watch());
                platform::ScaleTo(*glow, 0.3f, kExpLightSeconds * 0.6)
                    .SetDelay(kExpLightSeconds * 0.4)
                    .SetLink(glow->Watch());
            }
        }
        co_await ShownFor(kExpLightSeconds);
        light->Destroy();
    }
    if (table) table->PlayExpBarAnimation(levelUp);

    // A new level: its banner, until tapped or its time is up.
    if (levelUp) {
        if (platform::Element* banner = ShowPiece("LVLup")) {
            sounds.PlaySound(ui::SoundType::LevelUp_New);
            if (auto* word = Child(banner, "Word#"))
                if (auto* image = word->GetComponent<platform::Image>())
                    image->SetSprite(themes::SpriteManger::GetLanguageSprite("LEVEL UP"));
            if (auto* level = Child(banner, "Level#"))
                if (auto* text = level->GetComponent<platform::Text>())
                    text->SetText(std::to_string(PlayerRank::GetInstance().lelvel));
            if (auto* badge = Child(banner, "Badge#")) {
                badge->SetLocalScale({0.2f, 0.2f, 1});
                platform::ScaleTo(*badge, 1, 0.5).SetEase(platform::EaseType::OutElastic).SetLink(badge->Watch());
            }
            if (auto* rays = Child(banner, "Rays#"))
                platform::RotateTo(*rays, 120, kLevelUpSeconds).SetRelative().SetLink(rays->Watch());
            Sparks(Child(banner, "Sparks#"), 90, platform::Color(0.6f, 0.9f, 1, 1));
            co_await ShownFor(kLevelUpSeconds);
            banner->Destroy();
        }
        BeloteRankManager::GetInstance().lvlupNeedPlay = false;
    }
    showing.clear();

    // Last, the score sheet, filled by the scoring while all this played.
    ui::UIManager& modules = ui::UIManager::GetInstance();
    if (!modules.FindModule(SettlementScoreModule::ModuleName))
        modules.PreLoadModule(SettlementScoreModule::ModuleName, ui::CanvasType::GameCanvas);
    modules.OpenModule(SettlementScoreModule::ModuleName);
}

}  // namespace progress
