#pragma once
// A computer seat speaking in the Coinche auction: bid a suit, all trumps or no trump, pass, coinche
// the opponents' contract or surcoinche its own. Rules are tried in a fixed order; the first that
// gives a bid decides. Levels are drawn from the random source handed in. It only decides; the round
// driver applies the call.
#include <vector>

#include "rules/AuctionCall.h"
#include "rules/BidScore.h"
#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/PlayerInfo.h"

namespace platform {
class RandomSource;
}

namespace players {

class CoincheBiddingAi {
public:
    CoincheBiddingAi(rules::PlayerInfo& seat, const rules::GameController& table, platform::RandomSource& random);

    // The seat's call at the current stage (`SelectRound`), its per-suit view rebuilt first.
    rules::AuctionCall AiSelectResult_Coinche();

    // Stages 1 and 2: a suit bid, a jack-or-ace bid, else (stage 2) a coinche or a pass.
    rules::AuctionCall AiSeletBid_Round();
    // Stage 3, after a Generale: coinche or pass.
    rules::AuctionCall AiSeletBid_Coinche() const;
    // Stage 4, after a coinche: surcoinche or pass.
    rules::AuctionCall AiSeletBid_SurCoinche() const;

    // Whether to double the opponents' standing bid: enough jacks (aces against all trumps).
    bool Ai_IsCoinche() const;
    // Whether the holder redoubles its own coinched contract; reads the current per-suit view.
    bool Ai_IsSurCoinche() const;

    // A suit worth 34 trump points or more, with the level the seat would go to in it.
    struct SuitCandidate {
        rules::CardSuit suit;
        int level;  // a BidScore value
    };
    // Shortest suit first. The level is the suit's length − 2 plus the aces counted (those of the
    // other suits, or every ace with `countOwnAce`).
    std::vector<SuitCandidate> SuitCandidates(bool countOwnAce) const;

private:
    // A suit bid above the standing one from the candidates; Pass when none reaches above it.
    rules::AuctionCall BidFromCandidates();
    // The all-trumps and no-trump openings for three jacks or two aces; Pass when none applies.
    rules::AuctionCall BidFromJacksAndAces() const;
    int HandCount(int number) const;
    rules::BidScore DrawLevel(int lowest, int highest);

    rules::PlayerInfo& seat;
    const rules::GameController& table;
    platform::RandomSource& random;
};

}  // namespace players
