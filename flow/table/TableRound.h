#pragma once
// The timing of a deal on the table, around the round driver: the dealing flights, the turned card,
// the selection and auction answers (the human's through the panel, the computer's after a pause),
// throw-ins, the computer's moves (0.5 s before, 1 s after), the human's card (1 s, or 1.2 s after a
// king or queen of trumps that is not a rebelote), the automatic last trick and the hand-over to the
// settlement. It raises the game state machine's flags; the driver decides everything else.
#include <functional>
#include <optional>

#include "flow/round/GameDriver.h"
#include "flow/round/RoundDriver.h"
#include "flow/table/HumanSeatInput.h"
#include "platform/core/Lifetime.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceHandle.h"
#include "rules/GameFlagSink.h"

namespace flow {

class GameModule_Belote;
class SelectTrumpCardModule;

class TableRound : public HumanSeatInput {
public:
    TableRound(GameModule_Belote& table, SelectTrumpCardModule* panel, GameDriver& game, rules::GameFlagSink& flags);
    ~TableRound() override;
    TableRound(const TableRound&) = delete;
    TableRound& operator=(const TableRound&) = delete;

    RoundDriver& Driver() { return driver; }

    // GameCardsInit: the whole deal up to the tricks (isPlay), thrown-in deals dealt again.
    void GameCardsInit();
    // "inGame": play begins; the first move comes at once, or 0.5 s later when the human leads.
    void BeginTricks();
    // The turn driver: collects a full trick, then starts the next computer move, hands the turn to
    // the human, plays the last trick, or hands over to the settlement.
    void PlayGameRound();
    // "playerTurn": the legal cards are marked and the hand takes touches.
    void PlayerTurn();
    // Stops every sequence of the deal (leaving the table, a new deal).
    void StopAll();

    // HumanSeatInput
    void HumanPlays(const rules::Card& card) override;
    void HumanCalls(const rules::AuctionCall& call) override;

    // The human is being asked (the panel is open, or the cards take touches).
    bool WaitingForHumanCall() const { return humanCallPending; }
    bool WaitingForHumanCard() const { return humanCardPending; }
    bool IsHumanSeat(int seat) const { return !driver.IsComputerSeat(seat); }
    // Counts the questions put to the human, so a script answers each one once.
    int HumanQuestion() const { return humanQuestion; }

private:
    platform::Sequence DealSequence();
    platform::Sequence AnimatePackets(std::size_t from);
    platform::Sequence AskCall(RoundNeed need);
    platform::Sequence GameRound(int seat);
    platform::Sequence PlayGameFinalRound();
    platform::Sequence HumanCardDown(double wait);
    platform::Sequence Delayed(double seconds, std::function<void()> then);
    void Flag(rules::GameFlag flag, bool value) { flags.SetFlag(flag, value); }
    // Plays through the driver and makes sure the card flies even if the rules did not ask for it.
    PlayedCard Play(int seat, const rules::Card& card, bool lastTrick);
    SelectTrumpCardModule* Panel() const;

    GameModule_Belote& table;
    SelectTrumpCardModule* panel;
    GameDriver& game;
    RoundDriver& driver;
    rules::GameFlagSink& flags;
    // The screens may go first when the whole scene is torn down.
    platform::LifeWatch tableLife;
    platform::LifeWatch panelLife;
    platform::SequenceHandle AiRoundCoroutine;
    platform::SequenceHandle yourTurnHint;
    std::optional<rules::AuctionCall> humanCall;
    bool humanCallPending = false;
    bool humanCardPending = false;
    bool turnedShown = false;
    int humanQuestion = 0;
    std::size_t packetsShown = 0;
};

}  // namespace flow
