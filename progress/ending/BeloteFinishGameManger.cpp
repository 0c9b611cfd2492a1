/*
 * Runs the end of a deal as a chain: GameTurnEnd settles the result and, where progress counts,
 * saves the award, then starts the first piece. Every piece is handed a callback that destroys its
 * element and calls the next step, so control moves from one Show method to another instead of
 * through one long sequence. What GameTurnEnd worked out (result, old level, whether the level
 * rose) is kept in members that the later pieces read. A piece that cannot be made is passed over,
 * so the chain still arrives at OpenScoreSheetSoon.
 */
#include "progress/ending/BeloteFinishGameManger.h"

#include <algorithm>
#include <chrono>

#include "flow/game/GameFSM.h"
#include "flow/table/GameModule_Belote.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "progress/animations/ParticleManager.h"
#include "progress/animations/RoundCompleteAnim.h"
#include "progress/ending/GetExpSmall.h"
#include "progress/ending/LvlUp.h"
#include "progress/ending/SettlementScoreModule.h"
#include "progress/rank/BeloteRankManager.h"
#include "progress/rank/DealScoreFacts.h"
#include "progress/rank/PlayerRank.h"
#include "progress/stats/PlayerStatsInfo.h"
#include "rules/GameController.h"
#include "services/analytics/LogManager.h"
#include "services/analytics/WinCountLogManger.h"
#include "shell/settings/GameData.h"
#include "shell/ui/AssetManager.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIViewController.h"

namespace progress {

// Set by Awake and cleared by OnDestroy, so it is null while no manager lives in the scene.
BeloteFinishGameManger* BeloteFinishGameManger::instance = nullptr;

namespace {

rules::GameController& Game() {
    return rules::GameController::GetInstance();
}

// Over the drawn extent of the row's pieces (the row lays them out itself), with a margin.
void FitAround(platform::Element& panel, const platform::Element& row) {
    // The box starts inside out, so the first piece replaces both corners. A row without children
    // leaves it that way, and the width test below returns before the panel is touched.
    platform::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (std::size_t i = 0; i < row.ChildCount(); ++i) {
        const platform::LayoutRect piece = row.Child(i)->WorldBounds();
        low = {std::min(low.x, piece.x), std::min(low.y, piece.y)};
        high = {std::max(high.x, piece.Max().x), std::max(high.y, piece.Max().y)};
    }
    if (high.x < low.x) return;
    panel.SetWorldPosition({(low.x + high.x) / 2, (low.y + high.y) / 2});
    // The margins are totals for both sides. Pieces spanning x 100 to 300 and y 400 to 440 give a
    // panel 340 by 130 placed at (200, 420).
    panel.SetSizeDelta({high.x - low.x + 140, high.y - low.y + 90});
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
    // A duplicate destroyed by Awake also comes through here; the test keeps it from clearing the
    // pointer to the first manager.
    if (instance == this) instance = nullptr;
}

// Returns null, after logging, when the template cannot be made. Callers must test the result.
platform::Element* BeloteFinishGameManger::CreateFinishObj(const std::string& objName, platform::Element* parent) {
    platform::Element& under = parent ? *parent : platform::CurrentScene().GameCanvasRoot();
    platform::Element* made = ui::AssetManager::GetInstance().InstantiateAsset(objName, under);
    if (!made) platform::LogError("BeloteFinishGameManger: \"" + objName + "\" cannot be made");
    return made;
}

void BeloteFinishGameManger::GameTurnEnd() {
    flow::GameFSM* game = flow::GameFSM::instance;
    // Both flags go up before any other work, each only if its holder exists. This class never
    // lowers them again.
    if (game && game->Table()) game->Table()->roundEndAnimePlaying = true;
    if (auto* controller = ui::UIViewController::GetInstance()) controller->roundEndAnimePlaying = true;

    // The award is saved before anything is shown, so a skipped or killed presentation loses nothing.
    lastAward = 0;
    // Decided even when no experience is awarded, because the light effect needs a result to show.
    // AwardExperience replaces it with the result recorded by the rank manager.
    lastResult = BeloteRankManager::Decide(DealScoreFacts::FromTable());
    levelUp = false;
    // Must be read before AwardExperience, which may raise the level; both the level-up test and
    // the level-up banner start from this value.
    levelBefore = PlayerRank::GetInstance().lelvel;
    if (awardsProgress) {
        AwardExperience();
        LogDeal();
    }
    // The losing streak was kept by the round driver as it settled the deal.

    platform::Sequences().StopAll(this);
    if (ParticleManager* particles = ParticleManager::GetInstance()) particles->PlayRoundCompleteEffect();
    ShowRoundComplete();
}

// Works by comparing the rank before and after AddExp: nowExp going from 40 to 50 gives a
// lastAward of 10, and a level going from 3 to 4 sets levelUp. The caller must have set
// levelBefore already.
void BeloteFinishGameManger::AwardExperience() {
    PlayerRank& rank = PlayerRank::GetInstance();
    const int expBefore = rank.nowExp;
    BeloteRankManager& ranks = BeloteRankManager::GetInstance();
    ranks.AddExp();
    PlayerRank::RankSave();
    lastResult = BeloteRankManager::matchResult;
    lastAward = rank.nowExp - expBefore;
    levelUp = rank.lelvel > levelBefore;
}

// Runs after AwardExperience because it reports the lastResult left there.
void BeloteFinishGameManger::LogDeal() {
    services::WinCountLogManger::LogWinCount(lastResult);
    services::LogManager& log = services::LogManager::GetInstance();
    log.LogRoundState(lastResult);
    // Measured before the first piece is shown, so the presentation does not count towards the
    // round's time.
    const auto elapsed = std::chrono::system_clock::now() - Game().RoundStartTime;
    log.LogRoundTimeLog(std::chrono::duration<double>(elapsed).count());
    log.LogRoundPlayed(PlayerStatsInfo::Belote().handsCompeleted + PlayerStatsInfo::Coinche().handsCompeleted);
    if (shell::GameData::isFirstIn()) {
        log.LogFirstInStep(5);
        log.LogFirstRoundPlayed();
    }
}

// Keeps at most one piece at a time and remembers it with a watch, since a piece is normally
// destroyed by its own callback and the bare pointer would then dangle. `showing` takes the name
// even if the piece cannot be made.
platform::Element* BeloteFinishGameManger::ShowPiece(const std::string& name) {
    // A piece left over from a deal that was abandoned mid-presentation goes first.
    if (!platform::Expired(pieceAlive)) piece->Destroy();
    showing = name;
    piece = CreateFinishObj(name);
    if (!piece) return nullptr;
    pieceAlive = piece->Watch();
    piece->SetAsLastSibling();
    return piece;
}

void BeloteFinishGameManger::ShowRoundComplete() {
    platform::Element* banner = ShowPiece("RoundComplete");
    if (!banner) return ShowExpLight();
    const platform::LifeWatch alive = Watch();
    // The two watches are tested separately: the banner is removed even if this manager has gone,
    // but the next step needs the manager alive.
    banner->AddComponent<RoundCompleteAnim>()->Play([this, alive, banner, bannerAlive = banner->Watch()] {
        if (!platform::Expired(bannerAlive)) banner->Destroy();
        if (!platform::Expired(alive)) ShowExpLight();
    });
}

void BeloteFinishGameManger::ShowExpLight() {
    platform::Element* effect = ShowPiece("ExpLight10");
    // Without the effect, the same choice is made at once that its end would make: level-up banner
    // or score sheet.
    if (!effect) {
        if (levelUp)
            ShowLevelUp();
        else
            platform::Sequences().Start(OpenScoreSheetSoon(), {this, Watch()});
        return;
    }
    flow::GameFSM* game = flow::GameFSM::instance;
    flow::GameModule_Belote* table = game ? game->Table() : nullptr;
    GetExpSmall::Target target;
    target.panel = effect->FindDescendant("PlayerExpPanel#");
    // The lights fly to the level badge at the left of the table's bar.
    platform::Element* badge = table ? table->GetElement().FindDescendant("LVLText#") : nullptr;
    // With no badge to aim at, the lights still get a fixed point to fly to.
    target.badge = badge ? badge->WorldPosition() : platform::Vec2{700, 480};
    // The panel lights up the table's bar, the badge's own row.
    if (target.panel && badge && badge->Parent()) FitAround(*target.panel, *badge->Parent());
    if (table) {
        const platform::LifeWatch tableAlive = table->Watch();
        // Called only after a delay, when the table may already be gone, hence the watch. `rose`
        // is a copy, so the bar animation gets the value that held when the effect was started.
        target.playBar = [table, tableAlive, rose = levelUp] {
            if (!platform::Expired(tableAlive)) table->PlayExpBarAnimation(rose);
        };
    }
    const platform::LifeWatch alive = Watch();
    effect->AddComponent<GetExpSmall>()->Play(
        lastResult, std::move(target), [this, alive, effect, effectAlive = effect->Watch()] {
            if (!platform::Expired(effectAlive)) effect->Destroy();
            if (platform::Expired(alive)) return;
            if (levelUp)
                ShowLevelUp();
            else
                platform::Sequences().Start(OpenScoreSheetSoon(), {this, Watch()});
        });
}

void BeloteFinishGameManger::ShowLevelUp() {
    platform::Element* banner = ShowPiece("LVLup");
    if (!banner) {
        // No banner will play, so the request for one is withdrawn here; when the banner is made,
        // this method leaves the flag alone.
        BeloteRankManager::GetInstance().lvlupNeedPlay = false;
        platform::Sequences().Start(OpenScoreSheetSoon(), {this, Watch()});
        return;
    }
    const platform::LifeWatch alive = Watch();
    // The banner receives the old and the new level, for example 3 and 4.
    banner->AddComponent<LvlUp>()->Play(levelBefore, PlayerRank::GetInstance().lelvel,
                                        [this, alive, banner, bannerAlive = banner->Watch()] {
                                            if (!platform::Expired(bannerAlive)) banner->Destroy();
                                            if (!platform::Expired(alive))
                                                platform::Sequences().Start(OpenScoreSheetSoon(), {this, Watch()});
                                        });
}

// The common last step of every path. `showing` is emptied before the wait, so Showing() already
// reports nothing during the half second before the sheet opens.
platform::Sequence BeloteFinishGameManger::OpenScoreSheetSoon() {
    showing.clear();
    co_await platform::WaitSeconds(kToScoreSheetSeconds);
    // The sparks were switched on in GameTurnEnd and stay on through all the pieces until this
    // point.
    if (ParticleManager* particles = ParticleManager::GetInstance()) particles->CloseRoundCompleteEffect();
    // The score sheet was filled by the scoring while all this played.
    ui::UIManager& modules = ui::UIManager::GetInstance();
    // Loaded only when no such module exists yet; a sheet already filled by the scoring is opened
    // as it is.
    if (!modules.FindModule(SettlementScoreModule::ModuleName))
        modules.PreLoadModule(SettlementScoreModule::ModuleName, ui::CanvasType::GameCanvas);
    modules.OpenModule(SettlementScoreModule::ModuleName);
}

}  // namespace progress
