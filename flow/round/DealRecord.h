#pragma once
// One deal as it was played, written as one JSON line of the deal record (--trace FILE): the hands,
// every call and card with the legal choices of the moment, the tricks and the result.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/AuctionCall.h"
#include "rules/BeloteRule.h"
#include "rules/Card.h"
#include "platform/core/GameMode.h"

namespace flow {

struct RecordedCall {
    int seat = 0;
    rules::AuctionCall call;
};

struct RecordedPlay {
    int seat = 0;
    rules::Card card;
    std::vector<rules::Card> legal;
    rules::BeloteCall announce = rules::BeloteCall::None;
};

struct RecordedTrick {
    int winner = 0;
    int points = 0;
};

struct RecordedResult {
    int usRound = 0;
    int themRound = 0;
    int usBelote = 0;
    int themBelote = 0;
    int usGain = 0;
    int themGain = 0;
    int poolBefore = 0;
    int poolAfter = 0;
};

struct DealRecord {
    int deal = 0;  // number in the run, from 1
    platform::GameMode mode = platform::GameMode::Belote;
    int first = 0;
    std::vector<std::vector<rules::Card>> selectionHands;  // Belote: five cards each at the selection
    std::optional<rules::Card> turned;                     // Belote
    std::vector<std::vector<rules::Card>> auctionHands;    // Coinche: the four hands at the auction
    std::vector<RecordedCall> calls;
    std::vector<std::vector<rules::Card>> hands;  // when play begins, after any exchange
    bool exchanged = false;
    bool thrownIn = false;
    rules::CardSuit trump = rules::CardSuit::Default;
    int taker = 0;
    rules::BidScore bid = rules::BidScore::Default;
    bool coinched = false;
    bool surcoinched = false;
    std::vector<RecordedPlay> plays;
    std::vector<RecordedTrick> tricks;
    std::vector<int> computerSeats;
    RecordedResult result;

    // The deal as one line of JSON, without the newline.
    std::string ToJsonLine() const;
};

// "s", "h", "c", "d", "TA", "SA" (and "" for no suit): the deal record's suit words.
const char* SuitCode(rules::CardSuit suit);

}  // namespace flow
