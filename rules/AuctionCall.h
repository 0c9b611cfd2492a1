#pragma once
// What a seat says during the Belote trump selection or the Coinche auction. The selection knows
// Pass, Take (the turned card's suit, first pass) and Suit (any suit, second pass); the auction
// knows Pass, Bid (a level and a trump), Coinche and Surcoinche.
#include <ostream>
#include <string_view>

#include "rules/BidScore.h"
#include "rules/CardSuit.h"

namespace rules {

enum class CallKind { Pass, Take, Suit, Bid, Coinche, Surcoinche };

struct AuctionCall {
    CallKind kind = CallKind::Pass;
    CardSuit suit = CardSuit::Default;   // Take, Suit, Bid
    BidScore level = BidScore::Default;  // Bid

    static constexpr AuctionCall Pass() { return {}; }
    static constexpr AuctionCall Take(CardSuit turned) { return {CallKind::Take, turned, BidScore::Default}; }
    static constexpr AuctionCall NameSuit(CardSuit suit) { return {CallKind::Suit, suit, BidScore::Default}; }
    static constexpr AuctionCall MakeBid(CardSuit suit, BidScore level) { return {CallKind::Bid, suit, level}; }
    static constexpr AuctionCall Coinche() { return {CallKind::Coinche, CardSuit::Default, BidScore::Default}; }
    static constexpr AuctionCall Surcoinche() { return {CallKind::Surcoinche, CardSuit::Default, BidScore::Default}; }

    friend constexpr bool operator==(const AuctionCall&, const AuctionCall&) = default;
};

// "pass", "take", "suit", "bid", "coinche", "surcoinche": the words of the deal record.
constexpr std::string_view CallKindName(CallKind kind) {
    switch (kind) {
        case CallKind::Pass: return "pass";
        case CallKind::Take: return "take";
        case CallKind::Suit: return "suit";
        case CallKind::Bid: return "bid";
        case CallKind::Coinche: return "coinche";
        case CallKind::Surcoinche: return "surcoinche";
    }
    return "pass";
}

// "bid Heart 2", "pass": in test failure output and log lines.
inline std::ostream& operator<<(std::ostream& out, const AuctionCall& call) {
    out << CallKindName(call.kind);
    if (call.suit != CardSuit::Default) out << ' ' << SuitName(call.suit);
    if (call.kind == CallKind::Bid) out << ' ' << BidScoreValue(call.level);
    return out;
}

}  // namespace rules
