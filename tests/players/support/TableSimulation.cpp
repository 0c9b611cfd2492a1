/*
 * Plays whole deals on the app's single table and seat registry, with the decision classes
 * answering for all four seats in plain loops. PlayDeal shuffles and deals until a trump is fixed,
 * runs the losing-streak help, plays the tricks, settles, and resets the table. Each stage reads
 * what the previous one left in the GameController, so their order matters. StartGame must come
 * first, because it creates the seats and sets the table's mode.
 */
#include "tests/players/support/TableSimulation.h"

#include <cassert>
#include <string>

#include "platform/core/AppContext.h"
#include "players/decisions/CardKnowledge.h"
#include "players/decisions/CardPlayAi.h"
#include "players/decisions/CoincheBiddingAi.h"
#include "players/decisions/DynamicDifficulty.h"
#include "players/decisions/TrumpSelectionAi.h"
#include "rules/GameDefine.h"
#include "rules/Group.h"
#include "tests/players/support/CardText.h"

namespace players_test {

using rules::BidScore;
using rules::Card;
using rules::CardSuit;
using rules::Group;
using rules::SelectRound;

namespace {

// Two rounds give each seat 3 + 2 = 5 cards, 20 in all, so the turned card is the 21st.
constexpr int kBelotePackets[] = {3, 3, 3, 3, 2, 2, 2, 2};  // then the turned card and 3, 3, 3, 2
// Three rounds give each seat 3 + 3 + 2 = 8 cards, which uses up all 32 before the auction.
constexpr int kCoinchePackets[] = {3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2};
constexpr int kLongestAuction = 64;  // levels only rise, so a computer auction ends well before this

int G(Group group) {
    return static_cast<int>(group);
}

}  // namespace

TableSimulation::TableSimulation(platform::GameMode mode, players::DecisionView* view) : mode(mode), view(view) {}

rules::GameController& TableSimulation::Table() const {
    return rules::GameController::GetInstance();
}
rules::PlayerInfo& TableSimulation::Seat(int seat) const {
    return *rules::PlayerController::GetInstance().GetPlayer(seat);
}

void TableSimulation::StartGame() {
    auto& table = Table();
    auto& seats = rules::PlayerController::GetInstance();
    // Seats left from an earlier game: back to the hall first, as the game does.
    if (seats.GetPlayer(0)) table.ReinitializeData_newGame();
    seats.CreatePlayers();
    table.gameMode = mode;
    table.RandomIndex();
}

// Draws without replacement: each pick is a random place among the indices left, which is then
// removed, so no card comes twice. The pick must stay below remaining.size(), so Range has to
// leave out its upper end.
void TableSimulation::Shuffle() {
    std::vector<int> remaining;
    for (int index = 0; index < Card::kDeckSize; ++index) remaining.push_back(index);
    shuffled.clear();
    while (!remaining.empty()) {
        const int pick = platform::GameRandom().Range(0, static_cast<int>(remaining.size()));
        shuffled.push_back(remaining[static_cast<std::size_t>(pick)]);
        remaining.erase(remaining.begin() + pick);
    }
}

// The front of `shuffled` is the top of the deck. Dealt cards leave it, so the next packet starts
// where this one stopped.
void TableSimulation::DealPacket(int seat, int count) {
    for (int i = 0; i < count; ++i) {
        assert(!shuffled.empty());
        Seat(seat).AddHandCard(Card::FromDeckIndex(shuffled.front()));
        shuffled.erase(shuffled.begin());
    }
}

void TableSimulation::RecordHands(const char* when) {
    if (!keepTranscript) return;
    transcript += when;
    for (int seat = 0; seat < 4; ++seat) transcript += " | " + Text(Seat(seat).handCards);
    transcript += "\n";
}

// Deals five cards each, asks the seats in up to two rounds, and after a take fills every hand to
// eight. The answers' return values are not used: a take shows up through hasTrumpCard and
// hasTrumpCardPlayerIndex in the table.
bool TableSimulation::DealBelote() {
    auto& table = Table();
    // Despite its name, this is the seat receiving the next packet.
    int dealer = table.firstMovePlayerIndex;
    for (int packet : kBelotePackets) {
        DealPacket(dealer, packet);
        dealer = rules::NextSeatOf(dealer);
    }
    // Only looked at, not removed: it stays at the front of `shuffled`, so the one-card packet
    // after a take hands out exactly this card.
    const Card turned = Card::FromDeckIndex(shuffled.front());
    table.trumpCard = turned;
    if (keepTranscript) transcript += "turned " + Text(turned) + "\n";

    players::TrumpSelectionAi selection(table, view);
    for (SelectRound round : {SelectRound::Round01, SelectRound::Round02}) {
        // The answer depends on the round held in the table, so it is set before any seat is
        // asked.
        table.SelectRound = round;
        int seat = table.firstMovePlayerIndex;
        for (int asked = 0; asked < 4 && !table.hasTrumpCard; ++asked, seat = rules::NextSeatOf(seat)) {
            if (hooks.beforeTrumpAnswer) hooks.beforeTrumpAnswer(seat, turned);
            selection.AiSelectResult(Seat(seat), turned);
        }
        if (table.hasTrumpCard) break;
    }
    if (!table.hasTrumpCard) {
        // Nobody took: the deal passes on to the next seat.
        table.trumpCard.reset();
        // PlayDeal tries again on this same table, so the suit, taker and round also go back to
        // their starting values.
        table.trumpSuit = CardSuit::Default;
        table.hasTrumpCardPlayerIndex = 0;
        table.SelectRound = SelectRound::Round01;
        return false;
    }
    dealer = table.hasTrumpCardPlayerIndex;
    DealPacket(dealer, 1);  // the turned card goes to the taker
    // The seat after the taker is served first and the taker last, with the packet of 2. The taker
    // ends with 5 + 1 + 2 = 8 cards and the others with 5 + 3 = 8.
    for (int packet : {3, 3, 3, 2}) {
        dealer = rules::NextSeatOf(dealer);
        DealPacket(dealer, packet);
    }
    return true;
}

void TableSimulation::AskBid(int seat) {
    if (hooks.beforeBid) hooks.beforeBid(seat);
    players::CoincheBiddingAi(Seat(seat), Table(), view).AiSelectResult_Coinche();
}

// Asks each seat at most once for an opening bid, then keeps going round until the turn returns to
// the seat holding the last bid or coinche. If nobody answers an opening bid, the other three
// seats are each asked once more and the auction ends.
bool TableSimulation::Auction() {
    auto& table = Table();
    int seat = table.firstMovePlayerIndex;
    table.SelectRound = SelectRound::Round01;
    for (int asked = 0; asked < 4 && !table.hasBid; ++asked) {
        AskBid(seat);
        // Moves on even after a bid, so the second loop starts past the bidder and its stop test
        // does not fire at once.
        seat = rules::NextSeatOf(seat);
    }
    if (!table.hasBid) return false;

    table.SelectRound = table.bidScore == BidScore::Generale ? SelectRound::RoundCoinche : SelectRound::Round02;
    for (int turns = 0;; ++turns) {
        assert(turns < kLongestAuction && "the computer auction does not end");
        if (turns >= kLongestAuction) break;
        // A switch of round asks nobody: `continue` tests the same seat again under the new round.
        // It still counts as one of the turns in the limit.
        if (table.SelectRound == SelectRound::Round02 && table.bidScore == BidScore::Generale) {
            table.SelectRound = SelectRound::RoundCoinche;
            continue;
        }
        if (table.SelectRound != SelectRound::RoundSurCoinche && table.hasCoinche) {
            table.SelectRound = SelectRound::RoundSurCoinche;
            continue;
        }
        // Once coinched, only a surcoinche or the turn's return to the coinching seat ends the
        // auction. Before that, the holder of the bid is read afresh each turn, so a higher bid
        // gives the others another chance.
        if (table.SelectRound == SelectRound::RoundSurCoinche) {
            if (table.hasSurCoinche || seat == table.hasCoinchePlayerIndex) break;
        } else if (seat == table.hasBidPlayerIndex) {
            break;
        }
        AskBid(seat);
        seat = rules::NextSeatOf(seat);
    }
    // Copies the winning contract into the trump fields that PlayDeal reads in both modes.
    table.hasTrumpCard = true;
    table.trumpSuit = table.bidSuit;
    table.hasTrumpCardPlayerIndex = table.hasBidPlayerIndex;
    return true;
}

bool TableSimulation::DealCoinche() {
    auto& table = Table();
    int dealer = table.firstMovePlayerIndex;
    for (int packet : kCoinchePackets) {
        DealPacket(dealer, packet);
        dealer = rules::NextSeatOf(dealer);
    }
    return Auction();
}

bool TableSimulation::DealAndFixTrump() {
    Shuffle();
    // After a thrown-in try the seats still hold their cards, so hands are emptied before each
    // dealing.
    rules::PlayerController::GetInstance().ClearHandCards();
    if (keepTranscript) transcript += "first " + std::to_string(Table().firstMovePlayerIndex) + "\n";
    const bool fixed = mode == platform::GameMode::Coinche ? DealCoinche() : DealBelote();
    if (!fixed) {
        if (keepTranscript) transcript += "thrown in\n";
        Table().ChangeHost();
    }
    return fixed;
}

// Each pass of the loop settles a full trick if there is one, then plays one card, or the whole
// last trick at once.
void TableSimulation::PlayTricks() {
    auto& table = Table();
    players::CardKnowledge knowledge(table);
    table.nowMovePlayerIndex = table.firstMovePlayerIndex;
    knowledge.InitHandCardStatusMap();
    knowledge.InitLeaveCardsStatusMap();

    int tricksDone = 0;
    std::string trick;
    for (;;) {
        if (table.cardsInDropPool.size() == 4) {
            // Scoring and the record of gone cards need the four cards still in the pool, so both
            // run before StartNextTrick. The next mover is read only after it.
            table.ComputerScoreAfterRound();
            knowledge.UpdateLeaveCardsStatusMap();
            table.StartNextTrick();
            ++tricksDone;
            if (keepTranscript) transcript += "  " + trick + "\n";
            trick.clear();
            if (hooks.afterTrick) hooks.afterTrick(tricksDone);
        }
        // Tested after the settlement above, so the eighth trick is scored before the return.
        if (table.hasBeenDropCardNum == 32) return;

        const int mover = table.nowMovePlayerIndex;
        rules::PlayerInfo& seat = Seat(mover);
        // Every trick takes one card from each seat, so this is first true for the leader of the
        // last trick, when all four hold one card. The card hooks do not run for it, but
        // afterTrick does.
        if (seat.handCards.size() == 1) {
            // The last trick plays itself: no choice, no knowledge update, no belote.
            for (int i = 0; i < 4; ++i) {
                rules::PlayerInfo& last = Seat(table.nowMovePlayerIndex);
                const Card card = last.handCards.front();
                last.mySimpleAI().DropCard(card, table);
                table.UpdateMaxCardNow(table.cardsInDropPool.back());
                if (keepTranscript)
                    trick += (trick.empty() ? "" : " ") + std::to_string(last.playerID) + ":" + Text(card);
                table.nowMovePlayerIndex = rules::NextSeatOf(table.nowMovePlayerIndex);
            }
            continue;
        }

        rules::SimpleAI& ai = seat.mySimpleAI();
        const std::vector<Card> legal = ai.LimitHandCards(table);
        if (hooks.beforeCardChoice) hooks.beforeCardChoice(mover, legal);
        const auto played = players::CardPlayAi(ai, table, view).AiSelectCardToPlay(legal);
        assert(played && "a computer seat's card was refused");
        // With asserts compiled out, a refused card ends play here instead of reading an empty
        // result.
        if (!played) return;
        table.UpdateMaxCardNow(*played);
        if (keepTranscript) trick += (trick.empty() ? "" : " ") + std::to_string(mover) + ":" + Text(*played);
        if (hooks.afterCardPlayed) hooks.afterCardPlayed(mover, legal, *played);
        table.nowMovePlayerIndex = rules::NextSeatOf(mover);
    }
}

DealOutcome TableSimulation::PlayDeal() {
    auto& table = Table();
    DealOutcome outcome;
    while (!DealAndFixTrump()) ++outcome.thrownIn;

    outcome.taker = table.hasTrumpCardPlayerIndex;
    outcome.trump = table.trumpSuit;
    outcome.bidScore = table.bidScore;
    outcome.coinched = table.hasCoinche;
    outcome.surcoinched = table.hasSurCoinche;
    if (keepTranscript)
        transcript += "trump " + std::string(rules::SuitName(table.trumpSuit)) + " by " + std::to_string(outcome.taker);
    if (keepTranscript && mode == platform::GameMode::Coinche) {
        transcript += " at " + std::to_string(rules::BidScoreValue(table.bidScore)) +
                      (table.hasCoinche ? " coinched" : "") + (table.hasSurCoinche ? " surcoinched" : "");
    }
    if (keepTranscript) transcript += "\n";
    RecordHands("hands");

    // Runs after the trump is fixed and before the first card, since it may exchange cards in the
    // hands.
    players::DynamicDifficulty(rules::PlayerController::GetInstance(), table, view).ExcitationMechanism();
    // The streak still holds only earlier deals here; this deal's result is added further down.
    outcome.helped = table.LoseStreaksNum >= players::DynamicDifficulty::kLosingStreak;
    if (outcome.helped) RecordHands("helped");
    PlayTricks();

    for (Group group : {Group::THEM, Group::US}) {
        outcome.roundScore[G(group)] = table.RoundScoreNowOf(group);
        outcome.beloteScore[G(group)] = table.BeloteScoreOf(group);
        outcome.tricks[G(group)] = table.WinRoudNumOf(group);
        // Starts at minus the old total, and the new one is added after the settlement: 300 before
        // and 420 after give -300 + 420 = 120.
        outcome.totalGain[G(group)] = -table.TotalScoreOf(group);
    }
    outcome.poolBefore = table.UsScorePool;
    table.ComputeSettlementScore();
    for (Group group : {Group::THEM, Group::US}) outcome.totalGain[G(group)] += table.TotalScoreOf(group);
    outcome.poolAfter[G(Group::US)] = table.UsScorePool;
    outcome.poolAfter[G(Group::THEM)] = table.TheirScorePool;
    if (keepTranscript)
        transcript += "score " + std::to_string(outcome.roundScore[G(Group::US)]) + "-" +
                      std::to_string(outcome.roundScore[G(Group::THEM)]) + " totals " +
                      std::to_string(table.UsTotalScore) + "-" + std::to_string(table.TheirTotalScore) + "\n";

    // The deal's result for the human's side feeds the losing streak, as the end of a deal does.
    const int us = table.UsRoundScoreNow + table.UsBeloteScore;
    const int them = table.TheirRoundScoreNow + table.TheirBeloteScore;
    // Coinche needs strictly more points than the other side and more than the value looked up for
    // the bid, while Belote counts only fewer points as a loss. An equal score is therefore a loss
    // in Coinche but not in Belote.
    const bool lost = mode == platform::GameMode::Coinche
                          ? !(us > them && us > rules::GameDefine::CoincheScoreOptionsValue[static_cast<std::size_t>(
                                                    rules::BidScoreValue(table.bidScore))])
                          : us < them;
    table.LoseStreaksNum = lost ? table.LoseStreaksNum + 1 : 0;
    // Comes last, because the outcome and the streak above are worked out from this deal's values
    // in the table.
    table.ReinitializeData_nextGame();
    return outcome;
}

}  // namespace players_test
