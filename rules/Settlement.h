#pragma once
// The settlement of a finished deal as pure functions: the deal's points in, the game points out.
// GameController::ComputeSettlementScore applies the result to the table, the score sheet and the
// statistics; tests and simulations can call these directly.
#include <array>

#include "rules/BidScore.h"
#include "rules/CardSuit.h"
#include "platform/core/GameMode.h"
#include "rules/Group.h"

namespace rules {

class GameController;

// Per group, indexed by Group (THEM 0, US 1).
using GroupPoints = std::array<int, 2>;
constexpr std::size_t At(Group group) { return static_cast<std::size_t>(group); }

struct DealPoints {
    platform::GameMode mode = platform::GameMode::Belote;
    int taker = 0;  // seat that took the trump or holds the contract
    CardSuit trump = CardSuit::Default;
    BidScore bid = BidScore::Default;  // Coinche
    bool coinched = false;
    bool surcoinched = false;
    GroupPoints roundScore{};        // card points with the last trick's 10
    GroupPoints beloteScore{};
    GroupPoints declarationScore{};
    GroupPoints tricks{};            // tricks won, 0..8
    int takerSeatTricks = 0;         // Coinche: the taker's own tricks (générale)
    int pool = 0;                    // Belote: hung points waiting (both pools hold the same)

    static DealPoints FromTable(const GameController& table);
};

enum class ContractOutcome { Made, Failed, Hung };

struct SettlementResult {
    ContractOutcome outcome = ContractOutcome::Made;
    bool capot = false;       // the score sheet's capot row: the takers won all eight, or none
    GroupPoints credit{};     // game points each group gains
    int poolAfter = 0;        // Belote: what waits for the next decided deal
    Group poolWinner = Group::US;  // Belote, made or failed: the group taking `pool`
    // The statistics' view, for the human's side.
    bool isOurTaken = false;
    bool isWin = false;
    int statsScore = 0;
};

SettlementResult SettleBelote(const DealPoints& points);
SettlementResult SettleCoinche(const DealPoints& points);
SettlementResult Settle(const DealPoints& points);

}  // namespace rules
