/*
 * Plays a deal by reading the round driver's pending need, calling the matching hook and letting
 * the computer answer, one need per Step, until the round waits for settlement or is thrown in.
 * The contract, scores and pools come from the shared table singleton, so PlayDeal copies them at
 * fixed moments around the steps, before later stages change them. The transcript grows along the
 * way as text, while the cards of the current trick gather in a string that PlayDeal owns and Step
 * fills and empties.
 */
#include "tests/flow/support/TableSimulation.h"

#include "platform/core/AppContext.h"
#include "rules/GameController.h"
#include "rules/Group.h"
#include "rules/PlayerController.h"
#include "tests/flow/support/Seats.h"
#include "tests/players/support/CardText.h"

namespace flow_test {

using flow::NeedKind;
using players_test::Text;
using rules::Group;

namespace {

// Gives the index into the two-element arrays of DealOutcome, so the values of THEM and US must
// stay within 0 and 1.
int G(Group group) {
    return static_cast<int>(group);
}

}  // namespace

TableSimulation::TableSimulation(platform::GameMode mode, players::DecisionView* view)
    : mode(mode), game(flow::GameSetup{mode, 100000, false}, platform::GameRandom(), platform::Preferences(), view) {}

void TableSimulation::StartGame() {
    game.StartGame();
}

// Writes one line: the label, then the hands of seats 0 to 3, each after a bar.
void TableSimulation::RecordHands(const char* when) {
    if (!keepTranscript) return;
    transcript += when;
    for (int seat = 0; seat < 4; ++seat)
        transcript += " | " + Text(rules::PlayerController::GetInstance().GetPlayer(seat)->handCards);
    transcript += "\n";
}

// The need is copied before the step because answering it moves the round on; the code after the
// step still has to know what was answered.
bool TableSimulation::Step(std::string& trick, int& tricksDone) {
    flow::RoundDriver& round = game.Round();
    const flow::RoundNeed need = round.Next();
    switch (need.kind) {
        case NeedKind::TrumpAnswer:
            if (hooks.beforeTrumpAnswer) hooks.beforeTrumpAnswer(need.seat, *round.TurnedCard());
            break;
        case NeedKind::AuctionCall:
            if (hooks.beforeBid) hooks.beforeBid(need.seat);
            break;
        case NeedKind::Card:
            if (hooks.beforeCardChoice) hooks.beforeCardChoice(need.seat, need.legal);
            break;
        // Contract and hands are written before the step, since starting play can change the hands
        // when a losing streak brings help; RecordHands then runs again under "helped".
        case NeedKind::BeginPlay: {
            auto& table = Table();
            if (keepTranscript) {
                transcript += "trump " + std::string(rules::SuitName(table.trumpSuit)) + " by " +
                              std::to_string(table.hasTrumpCardPlayerIndex);
                if (mode == platform::GameMode::Coinche)
                    transcript += " at " + std::to_string(rules::BidScoreValue(table.bidScore)) +
                                  (table.hasCoinche ? " coinched" : "") + (table.hasSurCoinche ? " surcoinched" : "");
                transcript += "\n";
            }
            RecordHands("hands");
            break;
        }
        default: break;
    }

    // Compared after the step: a card is taken from the back of the drop pool only if this count
    // grew.
    const int cardsBefore = Table().hasBeenDropCardNum;
    if (!round.StepWithComputer()) return false;

    if (need.kind == NeedKind::BeginPlay && Table().LoseStreaksNum >= 2) RecordHands("helped");
    if ((need.kind == NeedKind::Card || need.kind == NeedKind::LastTrickCard) && Table().hasBeenDropCardNum > cardsBefore) {
        const rules::Card& played = Table().cardsInDropPool.back();
        if (keepTranscript) trick += (trick.empty() ? "" : " ") + std::to_string(need.seat) + ":" + Text(played);
        // A LastTrickCard reaches the transcript but not this hook, which reports chosen cards
        // together with the legal list from before the play.
        if (need.kind == NeedKind::Card && hooks.afterCardPlayed) hooks.afterCardPlayed(need.seat, need.legal, played);
    }
    // The counter goes up before the hook runs, so afterTrick receives 1 for the first trick.
    if (need.kind == NeedKind::CollectTrick) {
        ++tricksDone;
        if (keepTranscript) transcript += "  " + trick + "\n";
        trick.clear();
        if (hooks.afterTrick) hooks.afterTrick(tricksDone);
    }
    return true;
}

// Deals again until a round reaches settlement, counting the thrown-in ones. If Step is refused,
// the outcome returns early with its score, trick and pool fields still at their defaults, and
// neither Settle nor NextDeal runs.
DealOutcome TableSimulation::PlayDeal() {
    auto& table = Table();
    flow::RoundDriver& round = game.Round();
    DealOutcome outcome;
    std::string trick;
    int tricksDone = 0;
    for (;;) {
        if (keepTranscript) transcript += "first " + std::to_string(table.firstMovePlayerIndex) + "\n";
        game.Deal();
        if (keepTranscript && round.TurnedCard()) transcript += "turned " + Text(*round.TurnedCard()) + "\n";
        while (round.Next().kind != NeedKind::Settle && round.Next().kind != NeedKind::ThrownIn) {
            // The contract is copied while BeginPlay is still pending. The streak limit of 2
            // matches the one in Step, so helped agrees with the second listing of hands.
            if (round.Next().kind == NeedKind::BeginPlay) {
                outcome.taker = table.hasTrumpCardPlayerIndex;
                outcome.trump = table.trumpSuit;
                outcome.bidScore = table.bidScore;
                outcome.coinched = table.hasCoinche;
                outcome.surcoinched = table.hasSurCoinche;
                outcome.helped = table.LoseStreaksNum >= 2;
            }
            if (!Step(trick, tricksDone)) return outcome;  // a refused answer, already logged
        }
        if (round.Next().kind == NeedKind::Settle) break;
        if (keepTranscript) transcript += "thrown in\n";
        ++outcome.thrownIn;
    }

    for (Group group : {Group::THEM, Group::US}) {
        outcome.roundScore[G(group)] = table.RoundScoreNowOf(group);
        outcome.beloteScore[G(group)] = table.BeloteScoreOf(group);
        outcome.tricks[G(group)] = table.WinRoudNumOf(group);
        // Starts as the negated old total and gets the new total added after Settle: with 300
        // before and 462 after, the gain is -300 + 462 = 162.
        outcome.totalGain[G(group)] = -table.TotalScoreOf(group);
    }
    outcome.poolBefore = table.UsScorePool;
    round.Settle();
    for (Group group : {Group::THEM, Group::US}) outcome.totalGain[G(group)] += table.TotalScoreOf(group);
    outcome.poolAfter[G(Group::US)] = table.UsScorePool;
    outcome.poolAfter[G(Group::THEM)] = table.TheirScorePool;
    if (keepTranscript)
        transcript += "score " + std::to_string(outcome.roundScore[G(Group::US)]) + "-" +
                      std::to_string(outcome.roundScore[G(Group::THEM)]) + " totals " +
                      std::to_string(table.UsTotalScore) + "-" + std::to_string(table.TheirTotalScore) + "\n";
    // Comes last because it resets the table that the outcome and the score line are read from.
    game.NextDeal();
    return outcome;
}

}  // namespace flow_test
