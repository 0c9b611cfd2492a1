/*
 * Plays one deal as a state machine: `need` holds the single thing the deal waits for, and each
 * public step checks it, changes the shared table and sets the next need. Control runs from Deal
 * through the calls (Answer) to BeginPlay, then through cards and CollectTrick until Settle, or
 * ends early in ThrowIn. A step that does not fit the need is refused and logged before it changes
 * anything. StepWithComputer drives the same steps with computer answers, so people and computer
 * pass the same checks. The record is filled along the way and handed out once the deal is settled
 * or thrown in.
 */
#include "flow/round/RoundDriver.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "players/decisions/CardKnowledge.h"
#include "players/decisions/CardPlayAi.h"
#include "players/decisions/CoincheBiddingAi.h"
#include "players/decisions/DecisionView.h"
#include "players/decisions/DynamicDifficulty.h"
#include "players/decisions/TrumpSelectionAi.h"
#include "rules/CardsComparer.h"
#include "rules/GameDefine.h"
#include "rules/Group.h"
#include "rules/HandCardsSortAlgorithm.h"
#include "rules/TurnMatchResult.h"

namespace flow {

using rules::AuctionCall;
using rules::BidScore;
using rules::CallKind;
using rules::Card;
using rules::CardSuit;
using rules::SelectRound;

namespace {

// Four threes and four twos make 20 cards, five for each seat.
constexpr int kBelotePackets[] = {3, 3, 3, 3, 2, 2, 2, 2};  // then the turned card and 3, 3, 3, 2
// Starts at the seat after the taker, so the final 2 falls to the taker: 5 + 1 + 2 = 8 cards,
// against 5 + 3 = 8 for the others.
constexpr int kBeloteCompletion[] = {3, 3, 3, 2};
// Here the whole deck goes out before the auction: 3 + 3 + 2 = 8 cards for each seat.
constexpr int kCoinchePackets[] = {3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2};
constexpr int kTrickPlayers = 4;

std::string SeatName(int seat) {
    return "Player" + std::to_string(seat);
}

// Wider than the Belote selection, where CheckSelectionCall accepts real suits only.
bool IsBidSuit(CardSuit suit) {
    return rules::IsRealSuit(suit) || suit == CardSuit::TA || suit == CardSuit::SA;
}

}  // namespace

// Builds the refusal and logs it in one place. A Verdict without a reason, as from `return {}`,
// counts as taken.
Verdict Verdict::Refuse(std::string reason) {
    platform::LogWarning("Round driver refused: " + reason);
    return Verdict{std::move(reason)};
}

// The view may be null, for a game with nothing to show, so each call made on it in this class is
// guarded.
RoundDriver::RoundDriver(platform::GameMode mode, platform::RandomSource& random, players::DecisionView* view)
    : mode(mode), random(random), view(view) {}

rules::GameController& RoundDriver::Table() const {
    return rules::GameController::GetInstance();
}

rules::PlayerInfo& RoundDriver::Seat(int seat) const {
    rules::PlayerInfo* info = rules::PlayerController::GetInstance().GetPlayer(seat);
    assert(info && "the round driver runs without seats");
    return *info;
}

std::vector<std::vector<Card>> RoundDriver::Hands() const {
    std::vector<std::vector<Card>> hands;
    for (int seat = 0; seat < 4; ++seat) hands.push_back(Seat(seat).handCards);
    return hands;
}

// Only the need is reset, which is what lets Deal run again after a settled deal; the cards,
// packets and record of the old deal stay until Deal clears them.
void RoundDriver::Restart() {
    need = RoundNeed{};
}

// ---- Dealing ----

Verdict RoundDriver::Deal() {
    // A thrown-in deal can be dealt again directly, but after DealOver the caller has to go
    // through Restart first.
    if (need.kind != NeedKind::Deal && need.kind != NeedKind::ThrownIn)
        return Verdict::Refuse(std::string("a deal is under way (") + NeedKindName(need.kind) + ")");
    auto& table = Table();
    table.gameMode = mode;

    // Each draw takes one of the cards left, so every order is equally likely.
    std::vector<int> remaining(Card::kDeckSize);
    for (int index = 0; index < Card::kDeckSize; ++index) remaining[static_cast<std::size_t>(index)] = index;
    shuffled.clear();
    while (!remaining.empty()) {
        // The pick is used as an index, so it must stay below the number of cards left: with three
        // left it is 0, 1 or 2.
        const int pick = random.Range(0, static_cast<int>(remaining.size()));
        shuffled.push_back(remaining[static_cast<std::size_t>(pick)]);
        remaining.erase(remaining.begin() + pick);
    }
    nextToDeal = 0;
    exchanged = false;
    belotesAnnounced = 0;
    packets.clear();
    packets.reserve(13);  // the most packets of a deal: Belote's eight, the turned card and four more
    turned.reset();
    // DealPacket appends to the hands, so they have to be empty before the first packet.
    rules::PlayerController::GetInstance().ClearHandCards();

    record = DealRecord{};
    // Counts every dealing, so a thrown-in deal uses up a number and the deal dealt in its place
    // gets the next one. It advances even when nothing is recorded.
    record.deal = ++dealNumber;
    record.mode = mode;
    record.first = table.firstMovePlayerIndex;

    // Holds the seat that receives the next packet, starting with the first player.
    int dealer = table.firstMovePlayerIndex;
    if (mode == platform::GameMode::Coinche) {
        for (int packet : kCoinchePackets) {
            DealPacket(dealer, packet);
            dealer = rules::NextSeatOf(dealer);
        }
        if (recording) record.auctionHands = Hands();
        Ask(NeedKind::AuctionCall, table.firstMovePlayerIndex, SelectRound::Round01);
    } else {
        for (int packet : kBelotePackets) {
            DealPacket(dealer, packet);
            dealer = rules::NextSeatOf(dealer);
        }
        // The next card is turned face up; it stays on the deck until the taker receives it.
        turned = Card::FromDeckIndex(shuffled[nextToDeal]);
        table.trumpCard = turned;
        if (recording) {
            record.selectionHands = Hands();
            record.turned = turned;
        }
        Ask(NeedKind::TrumpAnswer, table.firstMovePlayerIndex, SelectRound::Round01);
    }
    // Counts the answers given in the current round of calls. It has to restart here because a
    // thrown-in deal leaves it at four.
    asked = 0;
    return {};
}

// Moves the next cards of the shuffled deck to a seat and keeps the same cards as a packet. The
// packet preserves the order of dealing, which seat 0's hand loses when it is sorted.
void RoundDriver::DealPacket(int seat, int count, bool turnedCard) {
    DealtPacket packet{seat, {}, turnedCard};
    for (int i = 0; i < count; ++i) {
        assert(nextToDeal < shuffled.size() && "dealt past the deck");
        Card card = Card::FromDeckIndex(shuffled[nextToDeal++], seat);
        Seat(seat).AddHandCard(card);
        packet.cards.push_back(card);
    }
    // Display keys never tie, so sorting once a packet gives the order sorting after every card would.
    if (seat == 0) SortHumanHand();
    packets.push_back(std::move(packet));
}

// The human's hand is kept in display order, by the trump known at the moment.
void RoundDriver::SortHumanHand() {
    rules::HandCardsSortAlgorithm::Sort(Seat(0).handCards, rules::CardsComparer(Table().trumpSuit));
}

// Writes the stage to both the table and the need, so the two agree while a call is awaited; the
// auction reads it from either. The legal list stays empty because it only serves cards.
void RoundDriver::Ask(NeedKind kind, int seat, SelectRound round) {
    Table().SelectRound = round;
    need = RoundNeed{kind, seat, round, {}};
}

// ---- Calls ----

Verdict RoundDriver::Answer(int seat, const AuctionCall& call) {
    // One entry for both kinds of call: in Belote the need is TrumpAnswer, in Coinche AuctionCall.
    // The call is checked in full before the table or the record changes, so a refused caller can
    // simply answer again.
    const bool selection = need.kind == NeedKind::TrumpAnswer;
    if (!selection && need.kind != NeedKind::AuctionCall)
        return Verdict::Refuse(SeatName(seat) + " speaks but no call is asked for (" + NeedKindName(need.kind) + ")");
    if (seat != need.seat)
        return Verdict::Refuse(SeatName(seat) + " speaks out of turn: " + SeatName(need.seat) + " is asked");
    if (Verdict verdict = selection ? CheckSelectionCall(seat, call) : CheckAuctionCall(seat, call); !verdict.Taken())
        return verdict;

    // The call must be recorded before it is applied. Completing the Belote deal clears `turned`,
    // which is read here, and a throw-in hands the record out, so the last pass would be missing
    // from it.
    if (recording) {
        // A take is recorded with the suit it takes, whoever answered it.
        AuctionCall said = call;
        if (said.kind == CallKind::Take) said.suit = turned->cardSuit;
        record.calls.push_back({seat, said});
    }
    if (selection) {
        ApplySelectionCall(seat, call);
        AfterSelectionCall(seat);
    } else {
        ApplyAuctionCall(seat, call);
        AfterAuctionCall(seat);
    }
    return {};
}

// Only chooses a call for the seat being asked; the caller still has to give it to Answer. When no
// call is awaited the result is a Pass, which Answer then refuses.
AuctionCall RoundDriver::ComputerCall() {
    auto& table = Table();
    if (need.kind == NeedKind::TrumpAnswer) return players::TrumpSelectionAi(table).AiSelectResult(Seat(need.seat), *turned);
    if (need.kind == NeedKind::AuctionCall)
        return players::CoincheBiddingAi(Seat(need.seat), table, random).AiSelectResult_Coinche();
    platform::LogWarning(std::string("A computer call is asked for while the deal needs ") + NeedKindName(need.kind));
    return AuctionCall::Pass();
}

Verdict RoundDriver::CheckSelectionCall(int seat, const AuctionCall& call) const {
    const bool firstPass = need.round == SelectRound::Round01;
    switch (call.kind) {
        case CallKind::Pass: return {};
        case CallKind::Take:
            if (!firstPass) return Verdict::Refuse(SeatName(seat) + " takes the turned card's suit in the second pass");
            // A take may leave its suit at Default, since the turned card already fixes it. If a
            // suit is given it has to match.
            if (call.suit != CardSuit::Default && call.suit != turned->cardSuit)
                return Verdict::Refuse(SeatName(seat) + " takes a suit that is not the turned card's");
            return {};
        case CallKind::Suit:
            if (firstPass) return Verdict::Refuse(SeatName(seat) + " names a suit in the first pass");
            if (!rules::IsRealSuit(call.suit))
                return Verdict::Refuse(SeatName(seat) + " names " + std::string(rules::SuitName(call.suit)) + ", which is no suit");
            return {};
        default: return Verdict::Refuse(SeatName(seat) + " makes an auction call in the trump selection");
    }
}

Verdict RoundDriver::CheckAuctionCall(int seat, const AuctionCall& call) const {
    const auto& table = Table();
    const SelectRound stage = need.round;
    const bool bidding = stage == SelectRound::Round01 || stage == SelectRound::Round02;
    // False while there is no bid, because hasBidPlayerIndex means nothing until then.
    const bool holdersSide = table.hasBid && rules::GroupOfSeat(seat) == rules::GroupOfSeat(table.hasBidPlayerIndex);
    switch (call.kind) {
        case CallKind::Pass: return {};
        case CallKind::Bid:
            // Bidding ends for good once the stage moves on to RoundCoinche, since a Generale
            // cannot be outbid and a coinche freezes the contract.
            if (!bidding) return Verdict::Refuse(SeatName(seat) + " bids after a Generale or a coinche");
            if (!IsBidSuit(call.suit) || !rules::IsContract(call.level))
                return Verdict::Refuse(SeatName(seat) + " bids no real contract");
            // A new bid has to be strictly higher; repeating the standing level in another suit is
            // refused.
            if (table.hasBid && call.level <= table.bidScore)
                return Verdict::Refuse(SeatName(seat) + " bids " + std::to_string(rules::BidScoreValue(call.level)) +
                                       ", not above the standing bid " +
                                       std::to_string(rules::BidScoreValue(table.bidScore)));
            return {};
        case CallKind::Coinche:
            // In these two stages a bid is standing and nobody has coinched yet. The holder's
            // partner is asked as well but can only pass, or bid higher while bidding is open.
            if (stage != SelectRound::Round02 && stage != SelectRound::RoundCoinche)
                return Verdict::Refuse(SeatName(seat) + " coinches when no contract can be coinched");
            if (holdersSide) return Verdict::Refuse(SeatName(seat) + " coinches its own side's contract");
            return {};
        case CallKind::Surcoinche:
            if (stage != SelectRound::RoundSurCoinche)
                return Verdict::Refuse(SeatName(seat) + " surcoinches a contract nobody coinched");
            if (!holdersSide) return Verdict::Refuse(SeatName(seat) + " surcoinches the other side's contract");
            return {};
        default: return Verdict::Refuse(SeatName(seat) + " makes a trump selection call in the auction");
    }
}

void RoundDriver::ApplySelectionCall(int seat, const AuctionCall& call) {
    auto& table = Table();
    if (call.kind == CallKind::Pass) {
        if (view) view->ShowChat(seat, "SayingPass" + std::to_string(static_cast<int>(need.round) + 1));
        return;
    }
    // The suit comes from the turned card for a take, because call.suit may still be Default.
    const CardSuit suit = call.kind == CallKind::Take ? turned->cardSuit : call.suit;
    if (view) view->ShowSelectTrumpSuit(seat, suit);
    table.trumpSuit = suit;
    table.hasTrumpCardPlayerIndex = seat;
    if (view) {
        view->SetDealsPlayerNowIndex(seat);
        view->Update_ContractsTaken(rules::IsUsSeat(seat));
    }
    // AfterSelectionCall reads this flag to tell a take from a pass.
    table.hasTrumpCard = true;
}

void RoundDriver::ApplyAuctionCall(int seat, const AuctionCall& call) {
    auto& table = Table();
    switch (call.kind) {
        case CallKind::Bid:
            // Each bid overwrites the one before, so the table only knows the standing contract
            // and its holder. That is also why ContinueAuction waits for the turn to return to the
            // latest bidder.
            table.bidScore = call.level;
            table.bidSuit = call.suit;
            table.hasBid = true;
            table.hasBidPlayerIndex = seat;
            if (view) view->ShowBidScoreAndSuitChat(seat, call.level, call.suit);
            break;
        case CallKind::Coinche:
            table.hasCoinche = true;
            table.hasCoinchePlayerIndex = seat;
            if (view) view->ShowChat(seat, "Coinche");
            break;
        case CallKind::Surcoinche:
            table.hasSurCoinche = true;
            table.hasSurCoinchePlayerIndex = seat;
            if (view) view->ShowChat(seat, "Surcoinche");
            break;
        default:
            if (view) view->ShowChat(seat, "SayingPass1");
            break;
    }
}

// Decides what follows an answer in the Belote selection. A take completes the deal at once; four
// passes open the second round at the first player again, and four more throw the deal in.
void RoundDriver::AfterSelectionCall(int seat) {
    auto& table = Table();
    ++asked;
    if (table.hasTrumpCard) {
        CompleteBeloteDeal();
        return;
    }
    if (asked < kTrickPlayers) {
        Ask(NeedKind::TrumpAnswer, rules::NextSeatOf(seat), need.round);
        return;
    }
    if (need.round == SelectRound::Round01) {
        platform::LogInfo("进入到第二轮选择王牌阶段");
        asked = 0;
        Ask(NeedKind::TrumpAnswer, table.firstMovePlayerIndex, SelectRound::Round02);
        return;
    }
    platform::LogInfo("重新发牌重开");
    ThrowIn();
}

void RoundDriver::CompleteBeloteDeal() {
    int dealer = Table().hasTrumpCardPlayerIndex;
    // Deal read the turned card without advancing nextToDeal, so it is still the next card: 20
    // cards are out and index 20 is the turned one. Dealing anything else first would give it to
    // the wrong seat.
    DealPacket(dealer, 1, true);  // the turned card goes to the taker
    turned.reset();
    // Every seat receives cards here, seat 0 included, so DealPacket re-sorts the human's hand by
    // the new trump without a separate call.
    for (int packet : kBeloteCompletion) {
        dealer = rules::NextSeatOf(dealer);
        DealPacket(dealer, packet);
    }
    // The first player leads, whoever took.
    need = RoundNeed{NeedKind::BeginPlay, Table().firstMovePlayerIndex, Table().SelectRound, {}};
}

void RoundDriver::AfterAuctionCall(int seat) {
    auto& table = Table();
    const int next = rules::NextSeatOf(seat);
    // `asked` only matters until the first bid. From then on the auction ends by whose turn it is,
    // which ContinueAuction works out.
    if (need.round != SelectRound::Round01) {
        ContinueAuction(next);
        return;
    }
    ++asked;
    // A Generale as the opening bid skips Round02, as there is nothing higher to bid. The other
    // seats may still coinche it.
    if (table.bidScore == BidScore::Generale) {
        table.SelectRound = SelectRound::RoundCoinche;
        ContinueAuction(next);
    } else if (table.hasBid) {
        table.SelectRound = SelectRound::Round02;
        // If four seats pass in a row with no bid, the deal is thrown in. A bid by the fourth seat
        // is caught by the branches above, so it still gets its answers.
        ContinueAuction(next);
    } else if (asked == kTrickPlayers) {
        ThrowIn();
    } else {
        Ask(NeedKind::AuctionCall, next, SelectRound::Round01);
    }
}

// Before each seat of stages 2 to 4: a Generale or a coinche opens the next stage at this seat; the
// turn coming back to the holder (or the coincher) closes the auction.
void RoundDriver::ContinueAuction(int seat) {
    // Each `continue` re-examines the same seat under the new stage, so no seat loses its turn
    // when the stage changes. After a bid and three passes, for instance, the turn is back at the
    // bidder and the auction closes.
    auto& table = Table();
    for (;;) {
        switch (table.SelectRound) {
            case SelectRound::Round02:
                if (table.bidScore == BidScore::Generale) {
                    table.SelectRound = SelectRound::RoundCoinche;
                    continue;
                }
                [[fallthrough]];
            case SelectRound::RoundCoinche:
                // This test has to come before the one for the holder. If the seat after the
                // coincher is the holder, closing first would take away its chance to surcoinche.
                if (table.hasCoinche) {
                    table.SelectRound = SelectRound::RoundSurCoinche;
                    continue;
                }
                if (seat == table.hasBidPlayerIndex) {
                    platform::LogInfo(table.SelectRound == SelectRound::Round02 ? "有人叫了分，都Pass"
                                                                                : "开始游戏: 叫了分但没有人叫Coinche");
                    CloseAuction();
                    return;
                }
                break;
            case SelectRound::RoundSurCoinche:
                // A surcoinche ends the auction at once. Otherwise the other three seats are
                // asked, and the turn reaching the coincher closes it.
                if (table.hasSurCoinche || seat == table.hasCoinchePlayerIndex) {
                    platform::LogInfo(table.hasSurCoinche ? "开始游戏: 有人叫了SurCoinche"
                                                          : "开始游戏：有人叫了Coinche，但没有SurCoinche");
                    CloseAuction();
                    return;
                }
                break;
            case SelectRound::Round01: assert(false && "stage 1 does not continue this way"); break;
        }
        Ask(NeedKind::AuctionCall, seat, table.SelectRound);
        return;
    }
}

void RoundDriver::CloseAuction() {
    auto& table = Table();
    // Copies the winning bid into the fields that the Belote selection fills directly, so play can
    // read trump and taker the same way in both modes.
    table.hasTrumpCard = true;
    table.trumpSuit = table.bidSuit;
    table.hasTrumpCardPlayerIndex = table.hasBidPlayerIndex;
    if (view) view->Update_ContractsTaken(rules::IsUsSeat(table.hasBidPlayerIndex));
    // No cards are dealt after the auction, so the human's hand must be re-sorted here now that
    // trump is known.
    SortHumanHand();
    need = RoundNeed{NeedKind::BeginPlay, table.firstMovePlayerIndex, table.SelectRound, {}};
}

void RoundDriver::ThrowIn() {
    auto& table = Table();
    // Undoes what the Belote deal put on the table, above all the turned card. In Coinche a
    // throw-in means nobody bid, so no contract was set.
    if (mode == platform::GameMode::Belote) {
        table.hasTrumpCard = false;
        table.trumpCard.reset();
        table.trumpSuit = CardSuit::Default;
        table.hasTrumpCardPlayerIndex = 0;
        table.SelectRound = SelectRound::Round01;
    }
    table.inPlayerSelect = false;
    // Moves the first player on, so the need built below names the new one, while record.first
    // keeps the one who was first in this deal.
    table.ChangeHost();
    rules::PlayerController::GetInstance().ClearHandCards();
    turned.reset();
    record.thrownIn = true;
    FinishRecord();
    need = RoundNeed{NeedKind::ThrownIn, table.firstMovePlayerIndex, SelectRound::Round01, {}};
}

// ---- Play ----

Verdict RoundDriver::BeginPlay() {
    if (need.kind != NeedKind::BeginPlay)
        return Verdict::Refuse(std::string("play cannot begin now (") + NeedKindName(need.kind) + ")");
    auto& table = Table();
    // The streak is read before ExcitationMechanism runs. The hands are recorded after it, so
    // record.hands shows the cards that play starts with.
    exchanged = table.LoseStreaksNum >= players::DynamicDifficulty::kLosingStreak;
    players::DynamicDifficulty(rules::PlayerController::GetInstance(), table, view).ExcitationMechanism();
    table.nowMovePlayerIndex = table.firstMovePlayerIndex;
    players::CardKnowledge knowledge(table);
    knowledge.InitHandCardStatusMap();
    knowledge.InitLeaveCardsStatusMap();
    if (recording) {
        record.hands = Hands();
        record.exchanged = exchanged;
        record.trump = table.trumpSuit;
        record.taker = table.hasTrumpCardPlayerIndex;
        record.bid = table.bidScore;
        record.coinched = table.hasCoinche;
        record.surcoinched = table.hasSurCoinche;
    }
    NeedNextMove();
    return {};
}

void RoundDriver::NeedNextMove() {
    auto& table = Table();
    // A full pile is tested before the end of the deck. After the very last card both conditions
    // hold, and settling first would leave the last trick uncounted.
    if (table.cardsInDropPool.size() == kTrickPlayers) {
        need = RoundNeed{NeedKind::CollectTrick, table.maxCardNow ? table.maxCardNow->owner : -1, table.SelectRound, {}};
        return;
    }
    if (table.hasBeenDropCardNum == Card::kDeckSize) {
        need = RoundNeed{NeedKind::Settle, -1, table.SelectRound, {}};
        return;
    }
    const int mover = table.nowMovePlayerIndex;
    rules::PlayerInfo& seat = Seat(mover);
    // One card left means the seat is in the last trick. That card is put in the legal list, where
    // PlayLastTrickCard and ComputerCard find it.
    if (seat.handCards.size() == 1) {
        // The last trick plays itself: no choice, no knowledge update, no belote.
        need = RoundNeed{NeedKind::LastTrickCard, mover, table.SelectRound, {seat.handCards.front()}};
        return;
    }
    // The legal list keeps its storage from move to move.
    need.kind = NeedKind::Card;
    need.seat = mover;
    need.round = table.SelectRound;
    seat.mySimpleAI().LegalCards(table, need.legal);
}

PlayedCard RoundDriver::PlayCard(int seat, const Card& card) {
    PlayedCard refused;
    refused.card = card;
    if (need.kind != NeedKind::Card) {
        refused.verdict = Verdict::Refuse(SeatName(seat) + " plays " + card.Name() + " but no card is asked for (" +
                                          NeedKindName(need.kind) + ")");
        return refused;
    }
    if (seat != need.seat) {
        refused.verdict =
            Verdict::Refuse(SeatName(seat) + " plays out of turn: " + SeatName(need.seat) + " is to move");
        return refused;
    }
    // Tested before legality so that the refusal gives the more exact reason; a card not held
    // would fail the next test too.
    if (!Seat(seat).HasHandCard(card)) {
        refused.verdict = Verdict::Refuse(SeatName(seat) + " does not hold " + card.Name());
        return refused;
    }
    if (std::find(need.legal.begin(), need.legal.end(), card) == need.legal.end()) {
        refused.verdict = Verdict::Refuse(card.Name() + " is not a legal card for " + SeatName(seat) + " now");
        return refused;
    }
    return Play(seat, card, false);
}

Card RoundDriver::ComputerCard() {
    if (need.kind == NeedKind::LastTrickCard) return need.legal.front();
    if (need.kind != NeedKind::Card || need.legal.empty()) {
        platform::LogWarning(std::string("A computer card is asked for while the deal needs ") + NeedKindName(need.kind));
        // A blank card marks the misuse.
        return Card{};
    }
    scratch.assign(need.legal.begin(), need.legal.end());
    const players::CardPlayAi ai(Seat(need.seat).mySimpleAI(), Table());
    // The position counts in scratch, the list that was passed in, so it is looked up there.
    // need.legal stays untouched for the check in PlayCard.
    Card chosen = scratch[static_cast<std::size_t>(ai.ChooseCardPosition(scratch))];
    chosen.owner = need.seat;
    return chosen;
}

PlayedCard RoundDriver::PlayLastTrickCard() {
    if (need.kind != NeedKind::LastTrickCard) {
        PlayedCard refused;
        refused.verdict = Verdict::Refuse(std::string("the last trick is not being played (") + NeedKindName(need.kind) + ")");
        return refused;
    }
    return Play(need.seat, need.legal.front(), true);
}

// The common path of a chosen card and the last card. `card` may refer into need.legal, which
// NeedNextMove overwrites, so everything kept from it goes through the copy in played.card.
PlayedCard RoundDriver::Play(int seat, const Card& card, bool lastTrick) {
    auto& table = Table();
    PlayedCard played;
    played.card = card;
    // The caller's card may carry no owner or another one. CollectTrick later takes the winner
    // from the owner of maxCardNow, so it must be right before UpdateMaxCardNow.
    played.card.owner = seat;
    if (!Seat(seat).mySimpleAI().DropCard(card, table)) {
        played.verdict = Verdict::Refuse("the table refused " + card.Name() + " from " + SeatName(seat));
        return played;
    }
    table.UpdateMaxCardNow(played.card);
    if (!lastTrick) {
        players::CardKnowledge(table).UpdateHandCardStatusMap(seat, card.cardSuit);
        played.announce = rules::BeloteRule::Check(Seat(seat), played.card, table);
        if (played.announce == rules::BeloteCall::Belote) ++belotesAnnounced;
        if (view && played.announce == rules::BeloteCall::Belote) view->ShowChatOnPlaying(seat, "Belote");
        if (view && played.announce == rules::BeloteCall::Rebelote) view->ShowChatOnPlaying(seat, "Rebelote");
        played.humanWaitsLonger =
            rules::BeloteRule::HumanTurnTakesLonger(played.card, table.trumpSuit, table.hasBeenDropCardNum, played.announce);
    }
    // need.legal still holds the choices of this move, so recording has to come before
    // NeedNextMove replaces them.
    if (recording) record.plays.push_back({seat, played.card, need.legal, played.announce});
    table.nowMovePlayerIndex = rules::NextSeatOf(seat);
    NeedNextMove();
    return played;
}

std::optional<CollectedTrick> RoundDriver::CollectTrick() {
    if (need.kind != NeedKind::CollectTrick) {
        // Called for its log line only; the caller learns of the refusal from the empty result.
        Verdict::Refuse(std::string("no trick is complete (") + NeedKindName(need.kind) + ")");
        return std::nullopt;
    }
    auto& table = Table();
    CollectedTrick trick;
    // The cards and the winning card are copied first, because StartNextTrick makes room for the
    // next trick. maxCardNow is set by then, since each card on the pile went through
    // UpdateMaxCardNow.
    trick.cards = table.cardsInDropPool;
    trick.winningCard = *table.maxCardNow;
    trick.winner = trick.winningCard.owner;
    const rules::Group group = rules::GroupOfSeat(trick.winner);
    trick.oldScore = table.RoundScoreNowOf(group);
    table.ComputerScoreAfterRound();
    trick.nowScore = table.RoundScoreNowOf(group);
    // The points are the growth of the winning side's round score: going from 20 to 35 gives 15.
    // Anything ComputerScoreAfterRound adds for that side is therefore included.
    trick.points = trick.nowScore - trick.oldScore;
    players::CardKnowledge(table).UpdateLeaveCardsStatusMap();
    table.StartNextTrick();
    if (recording) record.tricks.push_back({trick.winner, trick.points});
    NeedNextMove();
    return trick;
}

// ---- The end of the deal ----

std::optional<rules::SettlementResult> RoundDriver::Settle() {
    if (need.kind != NeedKind::Settle) {
        Verdict::Refuse(std::string("the deal is not finished (") + NeedKindName(need.kind) + ")");
        return std::nullopt;
    }
    auto& table = Table();
    // The record wants gains, while the table keeps running totals, so the old values are saved
    // before settlement changes them. A total going from 200 to 282 is recorded as a gain of 82.
    const int poolBefore = table.UsScorePool;
    const int usBefore = table.UsTotalScore;
    const int themBefore = table.TheirTotalScore;
    const rules::SettlementResult result = table.ComputeSettlementScore();
    settlement = result;
    UpdateLosingStreak();
    if (recording) {
        record.result = {table.UsRoundScoreNow,        table.TheirRoundScoreNow,         table.UsBeloteScore,
                         table.TheirBeloteScore,       table.UsTotalScore - usBefore,    table.TheirTotalScore - themBefore,
                         poolBefore,                   table.UsScorePool};
    }
    FinishRecord();
    need = RoundNeed{NeedKind::DealOver, -1, table.SelectRound, {}};
    return result;
}

void RoundDriver::UpdateLosingStreak() {
    auto& table = Table();
    const int us = table.UsRoundScoreNow + table.UsBeloteScore;
    const int them = table.TheirRoundScoreNow + table.TheirBeloteScore;
    // Zero when no contract was bid, as in Belote.
    const int contract = rules::IsContract(table.bidScore) ? rules::GameDefine::ContractValue(table.bidScore) : 0;
    const bool lost = rules::DealResultForUs(mode, us, them, contract) == rules::TurnMatchResult::LOSE;
    // Any result other than LOSE ends the streak, so 2 becomes 3 after a loss and 0 otherwise. The
    // table carries the number to the next deal, where BeginPlay compares it with kLosingStreak.
    table.LoseStreaksNum = lost ? table.LoseStreaksNum + 1 : 0;
}

void RoundDriver::FinishRecord() {
    if (!recording) return;
    record.computerSeats.clear();
    for (int seat = 0; seat < 4; ++seat)
        if (IsComputerSeat(seat)) record.computerSeats.push_back(seat);
    // Runs before ThrowIn or Settle sets the final need, so a callback that asks the driver still
    // sees the previous one. The record is passed by reference and the next Deal overwrites it; a
    // listener that wants to keep it must copy it.
    if (onRecord) onRecord(record);
}

// ---- The computer at every seat ----

bool RoundDriver::StepWithComputer() {
    // Stays taken in the cases that do not assign it. CollectTrick and Settle cannot refuse here,
    // because the switch has just matched the need they check.
    Verdict verdict;
    switch (need.kind) {
        case NeedKind::Deal: verdict = Deal(); break;
        case NeedKind::TrumpAnswer:
        case NeedKind::AuctionCall: verdict = Answer(need.seat, ComputerCall()); break;
        case NeedKind::BeginPlay: verdict = BeginPlay(); break;
        case NeedKind::Card: verdict = PlayCard(need.seat, ComputerCard()).verdict; break;
        case NeedKind::LastTrickCard: verdict = PlayLastTrickCard().verdict; break;
        case NeedKind::CollectTrick: CollectTrick(); break;
        case NeedKind::Settle: Settle(); break;
        case NeedKind::DealOver:
        // A throw-in stops the run instead of being dealt again, which lets the caller store the
        // new first player and count it.
        case NeedKind::ThrownIn: return false;
    }
    if (!verdict.Taken()) {
        // The computer rules only give legal answers; stop rather than ask again forever.
        platform::LogError("The computer's answer was refused: " + verdict.refusal);
        // The need is left as it was, so the caller can see from its kind that the deal stopped
        // short of DealOver or ThrownIn.
        return false;
    }
    return true;
}

// Carries on from whatever the deal waits for now, so it can also finish a deal begun by hand. The
// returned reference follows the driver's later steps; copy what has to last.
const RoundNeed& RoundDriver::AdvanceWithComputer() {
    while (StepWithComputer()) {
    }
    return need;
}

}  // namespace flow
