/*
 * Resets the table between deals and games, picks the first seat and signals the state machine
 * through an optional sink. The resets nest: both game-level ones clear the totals, then run the
 * per-deal reset, which drops the trump and round scores and moves the first seat on. A deal must
 * therefore be settled before any of them runs.
 */
#include "rules/GameController.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "rules/GameFlagSink.h"
#include "rules/PlayerController.h"
#include "rules/TableView.h"

namespace rules {

void GameController::SetFlag(GameFlag flag, bool value) {
    if (flagSink) flagSink->SetFlag(flag, value);
}

void GameController::SetFirstPlayer(int seat) {
    firstMovePlayerIndex = seat;
    lastFirstIndex = seat;
}

int GameController::RandomIndex(std::optional<int> storedSeat, platform::RandomSource& random) {
    int seat = storedSeat.value_or(-1);
    // A missing seat and an out-of-range one both end as -1 and get drawn, but only the second is
    // logged.
    if (storedSeat && (seat < 0 || seat > 3)) {
        platform::LogWarning("Stored first player " + std::to_string(seat) + " is not a seat; drawing one");
        seat = -1;
    }
    if (seat < 0) seat = random.Range(0, 4);
    SetFirstPlayer(seat);
    return seat;
}

int GameController::ChangeHost() {
    // Counts from lastFirstIndex and wraps, so seat 3 is followed by (3 + 1) % 4 = 0.
    SetFirstPlayer((lastFirstIndex + 1) % 4);
    return firstMovePlayerIndex;
}

void GameController::ClearBeloteAnnouncements() {
    if (!PlayerController::HasInstance()) return;
    for (auto& seat : PlayerController::GetInstance().playerInfos)
        if (seat) seat->CallBeloteMap.clear();
}

void GameController::ReinitializeData_nextGame_Coinche() {
    RoundWinMap.clear();
    hasBid = false;
    hasCoinche = false;
    hasSurCoinche = false;
    hasBidPlayerIndex = 0;
    hasCoinchePlayerIndex = 0;
    hasSurCoinchePlayerIndex = 0;
    bidScore = BidScore::Default;
    bidSuit = CardSuit::Default;
}

void GameController::ReinitializeData_nextGame() {
    // gameMode must be set before this runs: in Belote mode the contract fields and RoundWinMap
    // keep their values.
    if (gameMode == platform::GameMode::Coinche) ReinitializeData_nextGame_Coinche();
    ClearBeloteAnnouncements();
    // Game-level resets pass through here too, so a first seat picked before one of them moves on
    // by one.
    ChangeHost();

    hasTrumpCard = false;
    trumpCard.reset();
    for (Group group : {Group::US, Group::THEM}) {
        DeclarationScoreOf(group) = 0;
        WinRoudNumOf(group) = 0;
        RoundScoreNowOf(group) = 0;
        BeloteScoreOf(group) = 0;
    }
    maxCardNow.reset();
    trumpSuit = CardSuit::Default;
    inPlayerSelect = false;
    hasTrumpCardPlayerIndex = 0;
    SelectRound = rules::SelectRound::Round01;
    hasBeenDropCardNum = 0;
    leadCardSuit = CardSuit::Default;
}

void GameController::ReinitializeData_newGame() {
    UsTotalScore = 0;
    TheirTotalScore = 0;
    targetScore = 0;
    Is_DeClaration = false;
    winner = Group::US;
    LoseStreaksNum = 0;
    cardsInDropPool.clear();
    ReinitializeData_nextGame();
}

// Unlike ReinitializeData_newGame, this keeps targetScore and Is_DeClaration, so play continues
// under the same choices.
void GameController::ReinitializeData_ReGame() {
    UsTotalScore = 0;
    TheirTotalScore = 0;
    winner = Group::US;
    LoseStreaksNum = 0;
    cardsInDropPool.clear();
    ReinitializeData_nextGame();
}

void GameController::ShitfInGameState() {
    SetFlag(GameFlag::isNextGame, false);
    SetFlag(GameFlag::isGame, false);
    SetFlag(GameFlag::isPlay, true);
}

void GameController::ToGameOver() {
    // Stored before the flags change, so code reacting to isOver can already read it. Equal totals
    // go to THEM.
    winner = UsTotalScore > TheirTotalScore ? Group::US : Group::THEM;
    GameEnd = true;
    if (tableView) tableView->RefreshScoreTexts();
    SetFlag(GameFlag::isSettleScore, false);
    SetFlag(GameFlag::isOver, true);
}

int GameController::TricksWonBySeat(int seat) const {
    auto found = RoundWinMap.find(seat);
    return found == RoundWinMap.end() ? 0 : found->second;
}

}  // namespace rules
