#pragma once
// A computer seat's choice in tricks 1 to 7: sort the legal cards, choose by the lead or follow rules.
// It only decides; the round driver plays the card, records what it tells and checks the belote.
#include <vector>

#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/SimpleAI.h"

namespace players {

class CardPlayAi {
public:
    CardPlayAi(const rules::SimpleAI& ai, const rules::GameController& table) : ai(ai), table(table) {}

    // The card to play of `enableCards` (this seat's LimitHandCards, just worked out, not empty).
    rules::Card AiSelectCardToPlay(std::vector<rules::Card> enableCards) const;

    // The choice alone: sorts `enableCards` weakest first and answers a position in it.
    int ChooseCardPosition(std::vector<rules::Card>& enableCards) const;

private:
    const rules::SimpleAI& ai;
    const rules::GameController& table;
};

}  // namespace players
