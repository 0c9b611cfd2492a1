// The trick half of the table state: the winning card and the scoring of a finished trick.
#include <string>

#include "platform/core/Log.h"
#include "rules/CardStrength.h"
#include "rules/GameController.h"
#include "rules/TableView.h"

namespace rules {

// leadCardSuit must be set before cards are compared. Without the lead bonus, an off-suit ace (8)
// would beat a led king (6 instead of 16).
void GameController::UpdateMaxCardNow(const Card& card) {
    // Copied before the overwrite, so the view learns which card lost the lead; it is empty for
    // the first card of a trick.
    const std::optional<Card> previous = maxCardNow;
    // A card of equal strength played later takes the lead.
    if (!maxCardNow || TrickStrength(card, trumpSuit, leadCardSuit) >= TrickStrength(*maxCardNow, trumpSuit, leadCardSuit)) {
        maxCardNow = card;
        if (tableView) tableView->OnMaxCardChanged(previous, card);
    }
}

int GameController::TrickPoints(const std::vector<Card>& cards, CardSuit pointsTrump) const {
    int points = 0;
    for (const Card& card : cards) points += CardPoints(card, pointsTrump);
    return points;
}

void GameController::ScoreTrick(CardSuit pointsTrump, bool countSeatTricks) {
    if (cardsInDropPool.size() != 4 || !maxCardNow) {
        platform::LogError("A trick is scored with " + std::to_string(cardsInDropPool.size()) +
                           (maxCardNow ? " cards" : " cards and no winning card") + "; nothing is scored");
        return;
    }
    const int winnerSeat = maxCardNow->owner;
    if (winnerSeat < 0 || winnerSeat > 3) {
        platform::LogError("The winning card " + maxCardNow->Name() + " has no seat; nothing is scored");
        return;
    }
    int points = TrickPoints(cardsInDropPool, pointsTrump);
    // The 32nd card ends the deal, so only the last trick earns the extra points. The counter must
    // already include this trick's four cards when scoring starts.
    if (hasBeenDropCardNum == 32) {
        LastRoundWinner = winnerSeat;
        points += LastRoundRewardScore;
    }
    // A missing seat starts at 0 here, so its first trick creates the entry with 1.
    if (countSeatTricks) RoundWinMap[winnerSeat] += 1;

    const Group group = GroupOfSeat(winnerSeat);
    // Kept so the view receives the score from both before and after the trick.
    const int oldScore = RoundScoreNowOf(group);
    RoundScoreNowOf(group) += points;
    WinRoudNumOf(group) += 1;
    if (tableView) tableView->CollectCardsAndScoringRound(cardsInDropPool, oldScore, RoundScoreNowOf(group), winnerSeat);
}

void GameController::ComputerScoreAfterRound() {
    if (gameMode == platform::GameMode::Coinche)
        ComputerScoreAfterRound_Coinche();
    else
        ComputerScoreAfterRound_Belote();
}

void GameController::ComputerScoreAfterRound_Belote() {
    // Belote mode knows only suit trumps; anything else counts every card as a plain one.
    ScoreTrick(IsRealSuit(trumpSuit) ? trumpSuit : CardSuit::Default, false);
}

// The trump goes through unchanged, so TA and SA reach their own point tables, and tricks are also
// counted per seat.
void GameController::ComputerScoreAfterRound_Coinche() { ScoreTrick(trumpSuit, true); }

int GameController::StartNextTrick() {
    // The winner's seat must be read before the reset below. Without a seated winner the turn
    // stays where it was. Scoring has to come first, since it needs both the winning card and the
    // four cards cleared here.
    if (maxCardNow && maxCardNow->owner >= 0 && maxCardNow->owner <= 3) nowMovePlayerIndex = maxCardNow->owner;
    maxCardNow.reset();
    leadCardSuit = CardSuit::Default;
    cardsInDropPool.clear();
    return nowMovePlayerIndex;
}

}  // namespace rules
