#pragma once
// The one owner of the road of a deal, in both modes: the shuffle and the packets, the Belote trump
// selection or the Coinche auction, the throw-ins, the dynamic difficulty, eight tricks with the
// automatic last one, the settlement and the losing streak. It says what it needs next (Next()) and
// takes answers from any source: the computer rules (AnswerWithComputer), the human's panels and
// cards, a test script, a recorded deal. An answer out of turn or against the rules is refused with
// a reason and changes nothing. No clock, no screen: the front end animates around it.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/round/DealRecord.h"
#include "flow/round/RoundNeed.h"
#include "rules/AuctionCall.h"
#include "rules/BeloteRule.h"
#include "rules/Card.h"
#include "rules/GameController.h"
#include "platform/core/GameMode.h"
#include "rules/PlayerController.h"
#include "rules/Settlement.h"

namespace platform {
class RandomSource;
}
namespace players {
class DecisionView;
}

namespace flow {

// Empty when the answer was taken; otherwise why it was refused (also logged).
struct Verdict {
    std::string refusal;
    bool Taken() const { return refusal.empty(); }
    static Verdict Refuse(std::string reason);
};

// One dealt packet, in dealing order, for the dealing animation.
struct DealtPacket {
    int seat = 0;
    std::vector<rules::Card> cards;
    bool turnedCard = false;  // Belote: the turned card going to the taker
};

struct PlayedCard {
    Verdict verdict;
    rules::Card card;
    rules::BeloteCall announce = rules::BeloteCall::None;
    bool humanWaitsLonger = false;  // a king or queen of trumps that is not a rebelote: 1.2 s, not 1 s
};

struct CollectedTrick {
    std::vector<rules::Card> cards;  // in playing order, each with its seat as owner
    rules::Card winningCard;
    int winner = 0;
    int points = 0;  // with the last trick's 10
    int oldScore = 0;  // the winner's group round score before and after this trick
    int nowScore = 0;
};

class RoundDriver {
public:
    // Uses the app's table state and seats (GameController, PlayerController), which must exist.
    // The deals and the computer's choices draw from `random` alone. `view` may be null.
    RoundDriver(platform::GameMode mode, platform::RandomSource& random, players::DecisionView* view);

    platform::GameMode Mode() const { return mode; }
    const RoundNeed& Next() const { return need; }

    // Which seats the computer rules answer for (the deal record's computer_seats). All four by default.
    void SetComputerSeats(std::array<bool, 4> seats) { computerSeats = seats; }
    bool IsComputerSeat(int seat) const { return seat >= 0 && seat < 4 && computerSeats[static_cast<std::size_t>(seat)]; }

    // Keeps a DealRecord of every deal (off by default: it costs time in long simulations) and hands
    // each finished one (settled or thrown in) to `onRecord`.
    void SetRecording(bool on) { recording = on; }
    const DealRecord& Record() const { return record; }
    std::function<void(const DealRecord&)> onRecord;

    // Need Deal: shuffles, clears the hands and deals up to the selection (Belote: five cards each
    // and the turned card) or the auction (Coinche: all 32).
    Verdict Deal();
    // Deck indices in dealing order, as shuffled for this deal.
    const std::vector<int>& ShuffledCards() const { return shuffled; }
    // Every packet dealt so far this deal, in order (the Belote completion follows the selection).
    const std::vector<DealtPacket>& Packets() const { return packets; }
    std::optional<rules::Card> TurnedCard() const { return turned; }

    // Need TrumpAnswer or AuctionCall: `seat`'s call.
    Verdict Answer(int seat, const rules::AuctionCall& call);
    // What the computer rules say for the seat now asked (without applying it).
    rules::AuctionCall ComputerCall();

    // Need BeginPlay: the dynamic difficulty, the first player leads, the knowledge records start.
    Verdict BeginPlay();

    // Need Card: `seat` plays `card`, which must be one of its legal cards.
    PlayedCard PlayCard(int seat, const rules::Card& card);
    // What the computer rules would play for the seat now to move (without playing it).
    rules::Card ComputerCard();
    // Need LastTrickCard: plays the mover's only card; no belote, no knowledge update.
    PlayedCard PlayLastTrickCard();

    // Need CollectTrick: scores the trick, updates what is left out, the winner leads.
    std::optional<CollectedTrick> CollectTrick();

    // Need Settle: the deal's points become game points; the losing streak follows the result.
    std::optional<rules::SettlementResult> Settle();
    const rules::SettlementResult& LastSettlement() const { return settlement; }
    // This deal, whether a record is kept or not: the losing streak brought in the partner's exchange,
    // and the belotes announced (a rebelote is part of its belote).
    bool Exchanged() const { return exchanged; }
    int BelotesAnnounced() const { return belotesAnnounced; }

    // Answers whatever is needed with the computer rules (and the driver's own steps) until the deal
    // is over or thrown in. Returns the last need.
    const RoundNeed& AdvanceWithComputer();
    // One step of it: answers the current need. False at DealOver or ThrownIn, and (logged) when
    // the computer's answer was refused.
    bool StepWithComputer();

    // For the game driver: ready for the next deal (after a reset of the table state).
    void Restart();

private:
    rules::GameController& Table() const;
    rules::PlayerInfo& Seat(int seat) const;

    void DealPacket(int seat, int count, bool turnedCard = false);
    void SortHumanHand();
    void Ask(NeedKind kind, int seat, rules::SelectRound round);
    void AfterSelectionCall(int seat);
    void AfterAuctionCall(int seat);
    void ContinueAuction(int seat);
    void CompleteBeloteDeal();
    void CloseAuction();
    void ThrowIn();
    void NeedNextMove();

    Verdict CheckSelectionCall(int seat, const rules::AuctionCall& call) const;
    Verdict CheckAuctionCall(int seat, const rules::AuctionCall& call) const;
    void ApplySelectionCall(int seat, const rules::AuctionCall& call);
    void ApplyAuctionCall(int seat, const rules::AuctionCall& call);
    PlayedCard Play(int seat, const rules::Card& card, bool lastTrick);
    std::vector<std::vector<rules::Card>> Hands() const;
    void UpdateLosingStreak();
    void FinishRecord();

    platform::GameMode mode;
    platform::RandomSource& random;
    players::DecisionView* view;
    std::array<bool, 4> computerSeats{true, true, true, true};
    bool recording = false;

    RoundNeed need;
    std::vector<rules::Card> scratch;  // the computer's sorted copy of the legal list
    std::vector<int> shuffled;
    std::vector<DealtPacket> packets;
    std::size_t nextToDeal = 0;  // position in `shuffled`
    std::optional<rules::Card> turned;
    int asked = 0;  // seats asked in the current selection pass or stage 1 of the auction
    int dealNumber = 0;
    bool exchanged = false;
    int belotesAnnounced = 0;
    rules::SettlementResult settlement;
    DealRecord record;
};

}  // namespace flow
