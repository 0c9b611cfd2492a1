#pragma once
// The end of every deal: experience awarded and saved at once, the deal logged, then the
// presentation (the round-complete banner with its sparks, the experience light flying to the
// table's bar, the level-up banner when the level rose) that ends by opening the score sheet.
// Each piece hands over to the next when it ends; a tap ends the piece on screen at once. The award
// is in the rank file before anything is shown.
#include <string>

#include "platform/engine/Component.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceWaits.h"
#include "services/analytics/TurnMatchResult.h"

namespace platform {
class Element;
}

namespace progress {

class BeloteFinishGameManger : public platform::Component {
public:
    static BeloteFinishGameManger* instance;
    std::string_view KindName() const override { return "BeloteFinishGameManger"; }

    // From the end of the award or the level-up banner to the score sheet.
    static constexpr double kToScoreSheetSeconds = 0.5;

    // False for deals that are not the player's (--autoplay): no experience, no deal analytics.
    bool awardsProgress = true;

    // Called when the game enters the settle-score state, right after the deal has been scored.
    void GameTurnEnd();
    // A copy of the named template under `parent`, or under the game canvas when none is given.
    static platform::Element* CreateFinishObj(const std::string& objName, platform::Element* parent = nullptr);

    // What the presentation is showing now ("" when nothing): "RoundComplete", "ExpLight10", "LVLup".
    const std::string& Showing() const { return showing; }
    services::TurnMatchResult LastResult() const { return lastResult; }
    int LastAward() const { return lastAward; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Element* ShowPiece(const std::string& name);
    void ShowRoundComplete();
    void ShowExpLight();
    void ShowLevelUp();
    platform::Sequence OpenScoreSheetSoon();
    void AwardExperience();
    void LogDeal();

    std::string showing;
    platform::Element* piece = nullptr;
    platform::LifeWatch pieceAlive;
    bool levelUp = false;
    int levelBefore = 1;
    services::TurnMatchResult lastResult = services::TurnMatchResult::LOSE;
    int lastAward = 0;
};

}  // namespace progress
