#pragma once
// A game above the round driver: it starts the game (seats, first player), deals until a total
// reaches the target, moves the first player on after every deal and throw-in and keeps it under
// "currentFirstMoveIndex_Key_0", and ends the game (higher total wins; equal totals go to THEM).
#include <iosfwd>
#include <memory>

#include "flow/round/RoundDriver.h"
#include "platform/core/GameMode.h"
#include "rules/Group.h"

namespace platform {
class PreferenceStore;
class RandomSource;
}  // namespace platform

namespace flow {

struct GameSetup {
    platform::GameMode mode = platform::GameMode::Belote;
    int targetScore = 501;
    bool declarations = false;  // the hall's option: only shows the score sheet's declarations row
};

// What a deal played by the computer at every seat came to.
struct DealSummary {
    int thrownIn = 0;  // deals thrown in before this one was played
    rules::SettlementResult settlement;
    bool exchanged = false;  // the losing streak brought in the partner's exchange
    int belotes = 0;         // announced; a rebelote is part of its belote
};

class GameDriver {
public:
    GameDriver(GameSetup setup, platform::RandomSource& random, platform::PreferenceStore& preferences,
               players::DecisionView* view);

    RoundDriver& Round() { return round; }
    const GameSetup& Setup() const { return setup; }

    // Each finished deal (settled or thrown in) as one JSON line on `out`; null stops it.
    void SetTrace(std::ostream* out);

    // A new game: the table reset when seats remain from an earlier one (as after a return to the
    // hall), seats created, the first player from the stored key or drawn, then stored.
    void StartGame();
    // Deals the next deal: the first of the game, the one after a throw-in (the first player has
    // already moved on and is stored here) or after NextDeal.
    Verdict Deal();

    bool TargetReached() const;
    // The deal is settled and the game goes on: the table is reset for the next deal.
    void NextDeal();
    // The deal is settled and a total reached the target: reset for a next deal, then game over.
    void EndGame();
    // The game-over screen's replay: same mode and target, totals 0, a new first player.
    void Replay();
    // Back to the hall, from the game-over screen or the in-game menu: the table reset, seats gone.
    void LeaveToHall();

    // What the settled deal came to, with the deals thrown in before it.
    DealSummary SummaryOfSettledDeal() const;
    // One deal by the computer rules at every seat, from its dealing to its settlement, throw-ins
    // dealt again. The table is left settled (call NextDeal or EndGame).
    DealSummary PlayDealWithComputer();
    // A whole game by the computer rules: deals until the target; the game is over afterwards.
    int PlayGameWithComputer();  // deals played

private:
    void StoreFirstPlayer();

    GameSetup setup;
    platform::PreferenceStore& preferences;
    RoundDriver round;
    platform::RandomSource& randomSource;
    std::ostream* trace = nullptr;
    int thrownInBeforeThisDeal = 0;
};

}  // namespace flow
