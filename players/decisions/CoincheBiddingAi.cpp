/*
 * Turns a seat's hand and the standing contract into one auction call. The per-suit view is
 * rebuilt first, then the auction stage selects the bidding rules, the coinche test or the
 * surcoinche test. Bidding tries suits with enough trump points before it looks at jacks and aces.
 * Only suit bids draw from the random source; the other calls follow from the hand and the table
 * alone.
 */
#include "players/decisions/CoincheBiddingAi.h"

#include "platform/core/RandomSource.h"
#include "players/decisions/HandValue.h"
#include "rules/Group.h"

namespace players {

using rules::BidScore;
using rules::CardSuit;
using rules::SelectRound;

namespace {

constexpr int kJack = 11;
constexpr int kAce = 14;

int Level(BidScore score) {
    return rules::BidScoreValue(score);
}

using rules::AuctionCall;

bool IsPass(const AuctionCall& call) {
    return call.kind == rules::CallKind::Pass;
}

}  // namespace

CoincheBiddingAi::CoincheBiddingAi(rules::PlayerInfo& seat, const rules::GameController& table,
                                   platform::RandomSource& random)
    : seat(seat), table(table), random(random) {}

// A level drawn uniformly from `lowest` to `highest`, both included.
BidScore CoincheBiddingAi::DrawLevel(int lowest, int highest) {
    return static_cast<BidScore>(random.RangeInclusive(lowest, highest));
}

AuctionCall CoincheBiddingAi::AiSelectResult_Coinche() {
    // SuitCandidates reads this view, so a stage method called directly needs it rebuilt
    // beforehand.
    seat.InitHandCardsDic();
    switch (table.SelectRound) {
        case SelectRound::RoundCoinche: return AiSeletBid_Coinche();
        case SelectRound::RoundSurCoinche: return AiSeletBid_SurCoinche();
        case SelectRound::Round01:
        case SelectRound::Round02: break;
    }
    return AiSeletBid_Round();
}

int CoincheBiddingAi::HandCount(int number) const {
    return CountOfNumber(seat.handCards, number);
}

std::vector<CoincheBiddingAi::SuitCandidate> CoincheBiddingAi::SuitCandidates(bool countOwnAce) const {
    std::vector<SuitCandidate> candidates;
    const int allAces = HandCount(kAce);
    for (const auto& [suit, cards] : seat.handCardInfoDic) {
        if (TrumpPointsOf(cards) < kTrumpWorthTaking) continue;
        // Bidding leaves out the suit's own ace, the surcoinche test counts it. Five cards
        // including their ace, with one more ace elsewhere, give 5 - 2 + 1 = 4 when bidding and 5
        // - 2 + 2 = 5 for the surcoinche.
        const int aces = countOwnAce ? allAces : allAces - CountOfNumber(cards, kAce);
        candidates.push_back({suit, static_cast<int>(cards.size()) - 2 + aces});
    }
    return candidates;
}

AuctionCall CoincheBiddingAi::BidFromCandidates() {
    const bool noBid = table.bidScore == BidScore::Default;
    const int standing = Level(table.bidScore);
    for (const SuitCandidate& candidate : SuitCandidates(false)) {
        if (noBid) return AuctionCall::MakeBid(candidate.suit, DrawLevel(Level(BidScore::S80), candidate.level));
        // A suit that cannot go above the standing bid gives way to the next candidate. With the
        // standing value at 3 and a candidate level of 5, the draw below is 4 or 5.
        if (standing >= candidate.level) continue;
        return AuctionCall::MakeBid(candidate.suit, DrawLevel(standing + 1, candidate.level));
    }
    return AuctionCall::Pass();
}

AuctionCall CoincheBiddingAi::BidFromJacksAndAces() const {
    const int jacks = HandCount(kJack);
    const int aces = HandCount(kAce);
    // Past this point the hand has at least three jacks or two aces, and the branches below rely
    // on it.
    if (jacks < 3 && aces < 2) return AuctionCall::Pass();

    const bool noBid = table.bidScore == BidScore::Default;
    const bool belowHundred = noBid || table.bidScore < BidScore::S100;
    const bool standingEighty = table.bidScore == BidScore::S80;
    if (aces == 4 && belowHundred) return AuctionCall::MakeBid(CardSuit::SA, BidScore::S100);
    if (jacks == 4 && belowHundred) return AuctionCall::MakeBid(CardSuit::TA, BidScore::S100);
    if (aces >= 2 && noBid) return AuctionCall::MakeBid(CardSuit::SA, BidScore::S80);
    // Two aces would have been bid above, so a hand that gets here without a standing bid has
    // three jacks or more.
    if (noBid) return AuctionCall::MakeBid(CardSuit::TA, BidScore::S80);
    // Among standing bids below 100, three of a kind raise only an 80; two aces alone can open but
    // not raise.
    if (aces >= 3 && standingEighty) return AuctionCall::MakeBid(CardSuit::SA, BidScore::S90);
    if (jacks >= 3 && standingEighty) return AuctionCall::MakeBid(CardSuit::TA, BidScore::S90);
    return AuctionCall::Pass();
}

AuctionCall CoincheBiddingAi::AiSeletBid_Round() {
    if (const AuctionCall bid = BidFromCandidates(); !IsPass(bid)) return bid;
    if (const AuctionCall bid = BidFromJacksAndAces(); !IsPass(bid)) return bid;
    // The coinche comes last, so a seat that can still outbid does that instead.
    if (table.SelectRound == SelectRound::Round02 && Ai_IsCoinche()) return AuctionCall::Coinche();
    return AuctionCall::Pass();
}

AuctionCall CoincheBiddingAi::AiSeletBid_Coinche() const {
    return Ai_IsCoinche() ? AuctionCall::Coinche() : AuctionCall::Pass();
}

AuctionCall CoincheBiddingAi::AiSeletBid_SurCoinche() const {
    return Ai_IsSurCoinche() ? AuctionCall::Surcoinche() : AuctionCall::Pass();
}

bool CoincheBiddingAi::Ai_IsCoinche() const {
    if (table.hasBidPlayerIndex == rules::PartnerSeatOf(seat.playerID)) return false;

    const int jacks = HandCount(kJack);
    const int aces = HandCount(kAce);
    int key = 0;
    if (table.bidSuit == CardSuit::TA) {
        key = aces;
    } else if (table.bidSuit == CardSuit::SA) {
        key = jacks;
    } else {
        // Against a suit contract the jacks count only with at least two cards of that suit in
        // hand.
        if (CountOfSuit(seat.handCards, table.bidSuit) < 2) return false;
        key = jacks;
    }
    // The fewer key cards the seat holds, the higher the bid must be: two jacks double 140 but not
    // 120, which takes three.
    const BidScore bid = table.bidScore;
    return (key >= 1 && bid >= BidScore::S160) || (key >= 2 && bid >= BidScore::S140) ||
           (key >= 3 && bid >= BidScore::S120) || (key == 4 && bid >= BidScore::S100);
}

bool CoincheBiddingAi::Ai_IsSurCoinche() const {
    if (table.hasCoinchePlayerIndex == rules::PartnerSeatOf(seat.playerID)) return false;
    if (table.hasBidPlayerIndex != seat.playerID) return false;

    // These contracts name no suit whose length could be weighed, so four jacks or a bid of 100
    // and up decides.
    if (table.bidSuit == CardSuit::TA || table.bidSuit == CardSuit::SA)
        return HandCount(kJack) == 4 || table.bidScore >= BidScore::S100;

    for (const SuitCandidate& candidate : SuitCandidates(true))
        if (candidate.suit == table.bidSuit) return candidate.level > Level(table.bidScore);
    // The contract's suit is not among the candidates when it is worth less than 34 trump points
    // in this hand.
    return false;
}

}  // namespace players
