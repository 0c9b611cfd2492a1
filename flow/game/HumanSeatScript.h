#pragma once
// The computer's rules answering for the human's seat, once per question the table puts: what to say
// on the panel or which card to play. The rules may draw from the deals' random stream, so asking
// twice would change the deals that follow; a script that retries a touch reuses its answer.
#include <optional>

#include "rules/AuctionCall.h"
#include "rules/Card.h"

namespace flow {

class TableRound;

struct HumanAnswer {
    std::optional<rules::AuctionCall> call;
    std::optional<rules::Card> card;
};

class HumanSeatScript {
public:
    // The answer to the table's current question, or nothing when the human is not being asked.
    std::optional<HumanAnswer> Answer(TableRound& round);

private:
    int question = -1;
    HumanAnswer answer;
};

}  // namespace flow
