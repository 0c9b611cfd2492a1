#pragma once
// What the card rules ask of the table screen: marking the human's playable cards, flying a played
// card, highlighting the winning card, collecting a finished trick and refreshing the score texts.
// The table screen implements it; tests record the calls.
#include <optional>
#include <vector>

#include "rules/Card.h"

namespace rules {

class TableView {
public:
    virtual ~TableView() = default;

    // Seat 0's legal cards were just worked out: enable those, shade the rest.
    virtual void LimitGamerHandCardsShow(const std::vector<Card>& enableHandCards) = 0;

    // A card left `seat`'s hand for the table. When its flight ends the screen calls
    // GameController::UpdateMaxCardNow(card) so the winning card is updated on landing.
    virtual void OnCardDropped(int seat, const Card& card) = 0;

    // The trick's winning card changed: highlight `now`, switch `previous` off.
    virtual void OnMaxCardChanged(const std::optional<Card>& previous, const Card& now) = 0;

    // A trick was scored for `playerIndex`'s group: run the collection sequence.
    virtual void CollectCardsAndScoringRound(const std::vector<Card>& cards, int oldScore, int nowScore,
                                             int playerIndex) = 0;

    // The game is over: the score texts of the table show the final totals.
    virtual void RefreshScoreTexts() = 0;
};

}  // namespace rules
