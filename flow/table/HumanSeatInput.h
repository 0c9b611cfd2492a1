#pragma once
// What the human's touches on the table hand over to the deal's timing: a card to play, a call of the
// trump selection or of the auction.
#include "rules/AuctionCall.h"
#include "rules/Card.h"

namespace flow {

class HumanSeatInput {
public:
    virtual ~HumanSeatInput() = default;
    // A playable card was tapped or dragged out of the hand.
    virtual void HumanPlays(const rules::Card& card) = 0;
    // A button of the selection or auction panel.
    virtual void HumanCalls(const rules::AuctionCall& call) = 0;
};

}  // namespace flow
