#pragma once
// The end of every deal: experience awarded and saved at once, the deal logged, then the
// presentation (the round-complete banner with its sparks, the experience light flying to the
// table's bar, the level-up banner when the level rose) that ends by opening the score sheet.
// A tap skips the piece on screen; the award is already in the rank file by then.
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

    static constexpr double kRoundCompleteSeconds = 1.6;
    static constexpr double kExpLightSeconds = 1.1;
    static constexpr double kLevelUpSeconds = 2.2;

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
    platform::Sequence Present(int award, bool levelUp);
    platform::Element* ShowPiece(const std::string& name);
    platform::SequenceWait ShownFor(double seconds);
    void AwardExperience(bool& levelUp);
    void LogDeal();

    std::string showing;
    bool skipped = false;
    services::TurnMatchResult lastResult = services::TurnMatchResult::LOSE;
    int lastAward = 0;
};

}  // namespace progress
