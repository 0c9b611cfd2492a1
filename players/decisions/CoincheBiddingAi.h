#pragma once
// A computer seat speaking in the Coinche auction: bid a suit, all trumps or no trump, pass, coinche
// the opponents' contract or surcoinche its own. Rules are tried in a fixed order; the first that
// gives a bid decides. Levels are drawn with the game's random source.
#include <vector>

#include "rules/BidScore.h"
#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/PlayerInfo.h"

namespace players {

class DecisionView;

class CoincheBiddingAi {
public:
    // `view` may be null (headless simulations): nothing is shown.
    CoincheBiddingAi(rules::PlayerInfo& seat, rules::GameController& table, DecisionView* view);

    // One turn of the seat at the current stage (`SelectRound`), its per-suit view rebuilt first.
    void AiSelectResult_Coinche();

    // Stages 1 and 2: a suit bid, a jack-or-ace bid, else (stage 2) a coinche or a pass.
    void AiSeletBid_Round();
    // Stage 3, after a Generale: coinche or pass.
    void AiSeletBid_Coinche();
    // Stage 4, after a coinche: surcoinche or pass.
    void AiSeletBid_SurCoinche();

    // Whether to double the opponents' standing bid: enough jacks (aces against all trumps).
    bool Ai_IsCoinche() const;
    // Whether the holder redoubles its own coinched contract; reads the current per-suit view.
    bool Ai_IsSurCoinche() const;

    void AiBidEvent(rules::CardSuit bidSuit, rules::BidScore bidScore);
    void AiCoincheEvent();
    void AiSurCoincheEvent();

    // A suit worth 34 trump points or more, with the level the seat would go to in it.
    struct SuitCandidate {
        rules::CardSuit suit;
        int level;  // a BidScore value
    };
    // Shortest suit first. The level is the suit's length − 2 plus the aces counted (those of the
    // other suits, or every ace with `countOwnAce`).
    std::vector<SuitCandidate> SuitCandidates(bool countOwnAce) const;

private:
    void Pass();
    // A suit bid above the standing one from the candidates; false when none reaches above it.
    bool BidFromCandidates();
    // The all-trumps and no-trump openings for three jacks or two aces; false when none applies.
    bool BidFromJacksAndAces();
    int HandCount(int number) const;

    rules::PlayerInfo& seat;
    rules::GameController& table;
    DecisionView* view;
};

}  // namespace players
