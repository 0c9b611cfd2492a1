#pragma once
// What the round driver waits for next. The front end (the table screen, a simulation, a test, a
// recorded deal) reads it, does its animation or asks its player, and answers the driver.
#include <vector>

#include "rules/Card.h"
#include "rules/SelectRound.h"

namespace flow {

enum class NeedKind {
    Deal,           // shuffle and deal: RoundDriver::Deal()
    TrumpAnswer,    // Belote selection: `seat` answers in pass `round` (Round01 or Round02)
    AuctionCall,    // Coinche auction: `seat` speaks at stage `round`
    BeginPlay,      // trump or contract fixed, every hand full: RoundDriver::BeginPlay()
    Card,           // `seat` plays one of `legal` (tricks 1 to 7)
    LastTrickCard,  // the eighth trick plays itself: RoundDriver::PlayLastTrickCard() plays `legal[0]`
    CollectTrick,   // four cards down: RoundDriver::CollectTrick(); `seat` is the trick's winner
    Settle,         // 32 cards played: RoundDriver::Settle()
    DealOver,       // settled; the game driver resets the table for the next deal
    ThrownIn,       // nobody took or bid; the first player has moved on: deal again
};

struct RoundNeed {
    NeedKind kind = NeedKind::Deal;
    int seat = -1;
    rules::SelectRound round = rules::SelectRound::Round01;
    std::vector<rules::Card> legal;  // Card: the seat's legal cards in hand order; LastTrickCard: its last card
};

const char* NeedKindName(NeedKind kind);

}  // namespace flow
