#pragma once
// A computer seat's move in tricks 1 to 7: sort the legal cards, choose by the lead or follow rules,
// play the card, record what it tells the other seats, and announce a belote or rebelote.
#include <optional>
#include <vector>

#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/SimpleAI.h"

namespace players {

class DecisionView;

class CardPlayAi {
public:
    // `view` may be null (headless simulations, benchmarks): nothing is shown.
    CardPlayAi(rules::SimpleAI& ai, rules::GameController& table, DecisionView* view);

    // Plays the chosen card of `enableCards` (this seat's LimitHandCards, just worked out). Returns
    // the card played, or nothing when the table refused it.
    std::optional<rules::Card> AiSelectCardToPlay(std::vector<rules::Card> enableCards);

    // The choice alone: sorts `enableCards` weakest first and answers a position in it.
    int ChooseCardPosition(std::vector<rules::Card>& enableCards) const;

private:
    void AnnounceBelote(const rules::Card& played);

    rules::SimpleAI& ai;
    rules::GameController& table;
    DecisionView* view;
};

}  // namespace players
