#pragma once
// The statistics as the rules' deal scoring and belote announcements feed them.
#include "rules/RoundStatsRecorder.h"

namespace progress {

class StatsRecorder final : public rules::RoundStatsRecorder {
public:
    void Update_RoundEnd(bool isOurTaken, bool isWin, int score) override;
    void Update_BeloteRebelote() override;
    // The contract is fixed (the trump selection and the auction call it once the taker is known).
    void Update_ContractsTaken(bool isOurTaken);

    // The one recorder, handed to GameController::SetStatsRecorder at start-up.
    static StatsRecorder& GetInstance();
};

}  // namespace progress
