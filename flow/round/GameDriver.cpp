/*
 * Runs whole games on top of the round driver: StartGame prepares seats and table, Deal opens each
 * deal, and NextDeal, EndGame, Replay or LeaveToHall resets what the deal left behind. Totals,
 * target and first player live in the GameController singleton, so the resets here are followed by
 * StoreFirstPlayer to keep the preference in step. The computer loops at the end drive the same
 * steps without a screen.
 */
#include "flow/round/GameDriver.h"

#include <ostream>

#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/core/RandomSource.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"

namespace flow {

using rules::GameController;

GameDriver::GameDriver(GameSetup setup, platform::RandomSource& random, platform::PreferenceStore& preferences,
                       players::DecisionView* view)
    : setup(setup), preferences(preferences), round(setup.mode, random, view), randomSource(random) {}

void GameDriver::SetTrace(std::ostream* out) {
    trace = out;
    round.SetRecording(out != nullptr);
    if (!out) {
        round.onRecord = nullptr;
        return;
    }
    // The callback keeps a pointer to this driver and reads trace at call time, so driver and
    // stream must both outlive the recording.
    round.onRecord = [this](const DealRecord& record) {
        *trace << record.ToJsonLine() << '\n';
        trace->flush();
    };
}

void GameDriver::StoreFirstPlayer() {
    preferences.SetInt(GameController::kFirstMoveIndexKey, GameController::GetInstance().firstMovePlayerIndex);
}

void GameDriver::StartGame() {
    auto& table = GameController::GetInstance();
    auto& seats = rules::PlayerController::GetInstance();
    // Seats left from an earlier game mean old totals too. The reset and its store come before the
    // key is read below, so the first player read there is the one just written.
    if (seats.GetPlayer(0)) {
        table.ReinitializeData_newGame();
        StoreFirstPlayer();
    }
    seats.CreatePlayers();
    table.gameMode = setup.mode;
    table.targetScore = setup.targetScore;
    table.Is_DeClaration = setup.declarations;
    table.GameEnd = false;
    const char* key = GameController::kFirstMoveIndexKey;
    std::optional<int> stored;
    // A missing key stays an empty optional, so RandomIndex can tell it from a stored seat.
    if (preferences.HasKey(key)) stored = preferences.GetInt(key, -1);
    table.RandomIndex(stored, randomSource);
    StoreFirstPlayer();
    round.Restart();
}

Verdict GameDriver::Deal() {
    // Read before round.Deal(), which replaces the need. Two throw-ins in a row make the counter
    // go 0, 1, 2; the first deal after a settled one sets it back to 0.
    const bool again = round.Next().kind == NeedKind::ThrownIn;
    if (again) StoreFirstPlayer();
    const Verdict dealt = round.Deal();
    if (dealt.Taken()) thrownInBeforeThisDeal = again ? thrownInBeforeThisDeal + 1 : 0;
    return dealt;
}

bool GameDriver::TargetReached() const {
    const auto& table = GameController::GetInstance();
    return table.UsTotalScore >= table.targetScore || table.TheirTotalScore >= table.targetScore;
}

void GameDriver::NextDeal() {
    GameController::GetInstance().ReinitializeData_nextGame();
    StoreFirstPlayer();
    round.Restart();
}

void GameDriver::EndGame() {
    NextDeal();
    GameController::GetInstance().ToGameOver();
}

void GameDriver::Replay() {
    auto& table = GameController::GetInstance();
    table.ReinitializeData_ReGame();
    StoreFirstPlayer();
    // With the seats gone, StartGame skips its own reset, so the table is not reset twice.
    rules::PlayerController::GetInstance().ClearPlayers();
    StartGame();
}

void GameDriver::LeaveToHall() {
    GameController::GetInstance().ReinitializeData_newGame();
    StoreFirstPlayer();
    rules::PlayerController::GetInstance().ClearPlayers();
    round.Restart();
}

DealSummary GameDriver::SummaryOfSettledDeal() const {
    DealSummary summary;
    summary.exchanged = round.Exchanged();
    summary.belotes = round.BelotesAnnounced();
    summary.settlement = round.LastSettlement();
    summary.thrownIn = thrownInBeforeThisDeal;
    return summary;
}

DealSummary GameDriver::PlayDealWithComputer() {
    for (;;) {
        if (!Deal().Taken()) return {};
        const NeedKind end = round.AdvanceWithComputer().kind;
        if (end == NeedKind::DealOver) break;
        if (end != NeedKind::ThrownIn) return {};  // a refused computer answer, already logged
    }
    return SummaryOfSettledDeal();
}

int GameDriver::PlayGameWithComputer() {
    int deals = 0;
    for (;;) {
        PlayDealWithComputer();
        ++deals;
        // The summary cannot tell a stopped deal from a played one, so the need decides. A stopped
        // deal is still in the returned count.
        if (round.Next().kind != NeedKind::DealOver) {
            platform::LogError("A computer game stopped before the end of a deal");
            return deals;
        }
        if (TargetReached()) {
            EndGame();
            return deals;
        }
        NextDeal();
    }
}

}  // namespace flow
