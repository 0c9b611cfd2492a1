#pragma once
// The player's statistics as the deal's results feed them. The statistics implement it.
namespace rules {

class RoundStatsRecorder {
public:
    virtual ~RoundStatsRecorder() = default;
    // Once per deal: whether US took, whether US won the deal, and US's score for it.
    virtual void Update_RoundEnd(bool isOurTaken, bool isWin, int score) = 0;
    // The human announced a belote.
    virtual void Update_BeloteRebelote() = 0;
};

}  // namespace rules
