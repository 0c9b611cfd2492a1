#pragma once
// Belote and rebelote: the king and queen of trumps held together score 20 for the seat's group,
// announced with the first of the two played ("Belote") and again with the second ("Rebelote").
#include "rules/Card.h"

namespace rules {

class GameController;
class PlayerInfo;

enum class BeloteCall { None, Belote, Rebelote };

class BeloteRule {
public:
    static constexpr int kBelotePoints = 20;
    static constexpr int kFourBelotesPoints = 100;  // all four suits under TA

    // A king or queen of trumps (any suit under TA), played in tricks 1 to 7.
    static bool Qualifies(const Card& card, CardSuit trumpSuit, int cardsPlayedIncludingThis);

    // Runs the check for a card `seat` has just played (already out of its hand): records the
    // announcement, scores the belote for the seat's group and reports what to show.
    static BeloteCall Check(PlayerInfo& seat, const Card& card, GameController& table);

    // The human waits 1.2 s instead of 1 s after a qualifying card that is not a rebelote.
    static bool HumanTurnTakesLonger(const Card& card, CardSuit trumpSuit, int cardsPlayedIncludingThis,
                                     BeloteCall call);
};

}  // namespace rules
