#include "players/decisions/CoincheBiddingAi.h"

#include "platform/core/AppContext.h"
#include "players/decisions/DecisionView.h"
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

// A level drawn uniformly from `lowest` to `highest`, both included.
BidScore DrawLevel(int lowest, int highest) {
    return static_cast<BidScore>(platform::GameRandom().RangeInclusive(lowest, highest));
}

}  // namespace

CoincheBiddingAi::CoincheBiddingAi(rules::PlayerInfo& seat, rules::GameController& table, DecisionView* view)
    : seat(seat), table(table), view(view) {}

void CoincheBiddingAi::AiSelectResult_Coinche() {
    seat.InitHandCardsDic();
    switch (table.SelectRound) {
        case SelectRound::Round01:
        case SelectRound::Round02:
            AiSeletBid_Round();
            break;
        case SelectRound::RoundCoinche:
            AiSeletBid_Coinche();
            break;
        case SelectRound::RoundSurCoinche:
            AiSeletBid_SurCoinche();
            break;
    }
}

int CoincheBiddingAi::HandCount(int number) const {
    return CountOfNumber(seat.handCards, number);
}

std::vector<CoincheBiddingAi::SuitCandidate> CoincheBiddingAi::SuitCandidates(bool countOwnAce) const {
    std::vector<SuitCandidate> candidates;
    const int allAces = HandCount(kAce);
    for (const auto& [suit, cards] : seat.handCardInfoDic) {
        if (TrumpPointsOf(cards) < kTrumpWorthTaking) continue;
        const int aces = countOwnAce ? allAces : allAces - CountOfNumber(cards, kAce);
        candidates.push_back({suit, static_cast<int>(cards.size()) - 2 + aces});
    }
    return candidates;
}

bool CoincheBiddingAi::BidFromCandidates() {
    const bool noBid = table.bidScore == BidScore::Default;
    const int standing = Level(table.bidScore);
    for (const SuitCandidate& candidate : SuitCandidates(false)) {
        if (noBid) {
            AiBidEvent(candidate.suit, DrawLevel(Level(BidScore::S80), candidate.level));
            return true;
        }
        if (standing >= candidate.level) continue;
        AiBidEvent(candidate.suit, DrawLevel(standing + 1, candidate.level));
        return true;
    }
    return false;
}

bool CoincheBiddingAi::BidFromJacksAndAces() {
    const int jacks = HandCount(kJack);
    const int aces = HandCount(kAce);
    if (jacks < 3 && aces < 2) return false;

    const bool noBid = table.bidScore == BidScore::Default;
    const bool belowHundred = noBid || table.bidScore < BidScore::S100;
    const bool standingEighty = table.bidScore == BidScore::S80;
    if (aces == 4 && belowHundred) {
        AiBidEvent(CardSuit::SA, BidScore::S100);
    } else if (jacks == 4 && belowHundred) {
        AiBidEvent(CardSuit::TA, BidScore::S100);
    } else if (aces >= 2 && noBid) {
        AiBidEvent(CardSuit::SA, BidScore::S80);
    } else if (noBid) {
        AiBidEvent(CardSuit::TA, BidScore::S80);
    } else if (aces >= 3 && standingEighty) {
        AiBidEvent(CardSuit::SA, BidScore::S90);
    } else if (jacks >= 3 && standingEighty) {
        AiBidEvent(CardSuit::TA, BidScore::S90);
    } else {
        return false;
    }
    return true;
}

void CoincheBiddingAi::AiSeletBid_Round() {
    if (BidFromCandidates() || BidFromJacksAndAces()) return;
    if (table.SelectRound == SelectRound::Round02 && Ai_IsCoinche())
        AiCoincheEvent();
    else
        Pass();
}

void CoincheBiddingAi::AiSeletBid_Coinche() {
    if (Ai_IsCoinche())
        AiCoincheEvent();
    else
        Pass();
}

void CoincheBiddingAi::AiSeletBid_SurCoinche() {
    if (Ai_IsSurCoinche())
        AiSurCoincheEvent();
    else
        Pass();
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
        if (CountOfSuit(seat.handCards, table.bidSuit) < 2) return false;
        key = jacks;
    }
    const BidScore bid = table.bidScore;
    return (key >= 1 && bid >= BidScore::S160) || (key >= 2 && bid >= BidScore::S140) ||
           (key >= 3 && bid >= BidScore::S120) || (key == 4 && bid >= BidScore::S100);
}

bool CoincheBiddingAi::Ai_IsSurCoinche() const {
    if (table.hasCoinchePlayerIndex == rules::PartnerSeatOf(seat.playerID)) return false;
    if (table.hasBidPlayerIndex != seat.playerID) return false;

    if (table.bidSuit == CardSuit::TA || table.bidSuit == CardSuit::SA)
        return HandCount(kJack) == 4 || table.bidScore >= BidScore::S100;

    for (const SuitCandidate& candidate : SuitCandidates(true))
        if (candidate.suit == table.bidSuit) return candidate.level > Level(table.bidScore);
    return false;
}

void CoincheBiddingAi::AiBidEvent(CardSuit bidSuit, BidScore bidScore) {
    table.bidScore = bidScore;
    table.bidSuit = bidSuit;
    table.hasBid = true;
    table.hasBidPlayerIndex = seat.playerID;
    if (view) view->ShowBidScoreAndSuitChat(seat.playerID, bidScore, bidSuit);
}

void CoincheBiddingAi::AiCoincheEvent() {
    table.hasCoinche = true;
    table.hasCoinchePlayerIndex = seat.playerID;
    if (view) view->ShowChat(seat.playerID, "Coinche");
}

void CoincheBiddingAi::AiSurCoincheEvent() {
    table.hasSurCoinche = true;
    table.hasSurCoinchePlayerIndex = seat.playerID;
    if (view) view->ShowChat(seat.playerID, "Surcoinche");
}

void CoincheBiddingAi::Pass() {
    if (view) view->ShowChat(seat.playerID, "SayingPass1");
}

}  // namespace players
