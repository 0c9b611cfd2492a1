/*
 * Runs a deal as timed sequences around the round driver: a loop asks the driver what it needs
 * next, shows or asks for it, and passes the answer back. DealSequence covers the dealing and the
 * calls and ends by raising isPlay; BeginTricks then starts the play, and PlayGameRound is the hub
 * to which the computer's moves return. The human's side is split in two, since HumanCalls and
 * HumanPlays arrive from outside the sequences and count only while the matching pending flag is
 * up. Sequences are started with this object as owner, so StopAll can end them together.
 */
#include "flow/table/TableRound.h"

#include "flow/table/CardInstance.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/SelectTrumpCardModule.h"
#include "platform/core/Log.h"
#include "platform/time/SequenceScheduler.h"
#include "rules/GameController.h"
#include "services/analytics/LogManager.h"
#include "shell/settings/GameConst.h"
#include "shell/settings/GameData.h"
#include "shell/ui/SoundManager.h"

namespace flow {
namespace {

constexpr double kComputerCallPause = 1.0;  // a computer seat "thinks" before it speaks
constexpr double kBeforeComputerMove = 0.5;
constexpr double kAfterComputerMove = 1.0;
constexpr double kAfterHumanCard = 1.0;
constexpr double kAfterHumanTrumpHonour = 1.2;
// Seconds the human may hesitate before the turn hint shows; the second value applies when
// quickGame is set.
constexpr double kYourTurnHint = 10;
constexpr double kYourTurnHintQuick = 15;

}  // namespace

TableRound::TableRound(GameModule_Belote& table, SelectTrumpCardModule* panel, GameDriver& game,
                       rules::GameFlagSink& flags)
    : table(table), panel(panel), game(game), driver(game.Round()), flags(flags), tableLife(table.Watch()) {
    if (panel) panelLife = panel->Watch();
    table.SetHumanInput(this);
}

// The table may already be gone here, so its life watch is tested before it is touched. The input
// is cleared only if it is still this object, so that a round which has registered itself since
// keeps its place.
TableRound::~TableRound() {
    StopAll();
    if (!platform::Expired(tableLife) && table.HumanInput() == this) table.SetHumanInput(nullptr);
}

SelectTrumpCardModule* TableRound::Panel() const {
    return panel && !platform::Expired(panelLife) ? panel : nullptr;
}

// The pending flags and the stored call are reset here because a stopped sequence never reaches
// its own lines that would do it. Without this, a late tap could still be taken as an answer.
void TableRound::StopAll() {
    platform::Sequences().StopAll(this);
    humanCallPending = false;
    humanCardPending = false;
    humanCall.reset();
    if (SelectTrumpCardModule* open = Panel()) open->ClosePanel();
}

// The callback is taken by value so that it lives in the coroutine's frame through the wait.
// Callbacks that capture this rely on the sequence being started with this as owner, which lets
// StopAll drop them.
platform::Sequence TableRound::Delayed(double seconds, std::function<void()> then) {
    co_await platform::WaitSeconds(seconds);
    then();
}

void TableRound::GameCardsInit() {
    platform::Sequences().Start(DealSequence(), this);
}

// Each pass asks the driver afresh, so a refused call or a thrown-in deal needs no special path:
// the next need simply says what follows. A refused deal or an unexpected need ends the sequence
// without raising isPlay.
platform::Sequence TableRound::DealSequence() {
    table.HideCalls();
    table.SetInitTrumpCard();
    for (;;) {
        const RoundNeed need = driver.Next();
        switch (need.kind) {
            case NeedKind::ThrownIn:
                // Nobody took: the cards go back, the first player has moved on, and the deal starts again.
                table.ClearHandMark();
                co_await platform::WaitSeconds(1);
                table.ClearCards();
                table.HideCalls();
                table.SetInitTrumpCard();
                [[fallthrough]];
            case NeedKind::Deal: {
                // The card objects must exist before the deal, and the pile can be restacked only
                // after it, when the shuffled order is known.
                table.CreateCards();
                table.SetFirstPlayer();
                table.SetScoreText();
                ui::SoundManager::GetInstance().PlaySound(ui::SoundType::ViewCard);
                co_await platform::WaitSeconds(0.3);
                const Verdict dealt = game.Deal();
                if (!dealt.Taken()) {
                    platform::LogError("The table could not deal: " + dealt.refusal);
                    co_return;
                }
                table.StackPile(driver.ShuffledCards());
                // Both marks belong to one deal and start over with it; otherwise a deal after a
                // throw-in would not show its turned card and would skip packets.
                turnedShown = false;
                packetsShown = 0;
                co_await AnimatePackets(0);
                if (driver.Mode() == platform::GameMode::Coinche) co_await platform::WaitSeconds(table.longTime);
                break;
            }
            case NeedKind::TrumpAnswer:
            case NeedKind::AuctionCall:
                // Several calls can follow one another in a deal, but the turned card flips only
                // at the first of them. With longTime at 2, that call waits two seconds more and
                // the later ones go straight to the question.
                if (!turnedShown && driver.TurnedCard()) {
                    turnedShown = true;
                    table.SelectTrumpCardAni(*driver.TurnedCard());
                    co_await platform::WaitSeconds(table.longTime);
                    table.MarkHandSuit(driver.TurnedCard()->cardSuit);
                }
                co_await AskCall(need);
                break;
            case NeedKind::BeginPlay:
                table.ClearHandMark();
                // Deals only the packets not yet flown. If 8 were shown before the calls and the
                // driver now holds 12, the loop runs over indexes 8 to 11.
                co_await AnimatePackets(packetsShown);
                co_await platform::WaitSeconds(1);
                // ShitfInGameState: the deal is ready for the tricks.
                Flag(rules::GameFlag::isPlay, true);
                Flag(rules::GameFlag::isGame, false);
                Flag(rules::GameFlag::isNextGame, false);
                co_return;
            default:
                platform::LogError(std::string("The deal's sequence did not expect ") + NeedKindName(need.kind));
                co_return;
        }
    }
}

platform::Sequence TableRound::AnimatePackets(std::size_t from) {
    for (std::size_t p = from; p < driver.Packets().size(); ++p) {
        // The packet is copied because the loop suspends after each card, and the copy stays valid
        // whatever happens to the driver's list meanwhile.
        const DealtPacket packet = driver.Packets()[p];
        ui::SoundManager::GetInstance().PlaySound(ui::SoundType::GiveCard);
        for (const rules::Card& card : packet.cards) {
            table.GiveCard(packet.seat, card, packet.turnedCard);
            co_await platform::WaitSeconds(0.1);
        }
        packetsShown = p + 1;
    }
}

platform::Sequence TableRound::AskCall(RoundNeed need) {
    rules::AuctionCall call;
    table.PlayTipAnimation(need.seat);
    if (IsHumanSeat(need.seat)) {
        // The old answer is dropped and the flag raised before the panel opens, so a stale call
        // cannot end the wait and a new one is accepted from the first moment. With no panel the
        // wait still holds until HumanCalls delivers something.
        humanCall.reset();
        humanCallPending = true;
        ++humanQuestion;
        if (SelectTrumpCardModule* open = Panel()) open->OpenFor(need, driver.TurnedCard(), *this);
        if (shell::GameData::isFirstIn()) services::LogManager::GetInstance().LogFirstInStep(3);
        co_await platform::WaitUntil([this] { return humanCall.has_value(); });
        humanCallPending = false;
        if (SelectTrumpCardModule* open = Panel()) open->ClosePanel();
        call = *humanCall;
        humanCall.reset();
    } else {
        co_await platform::WaitSeconds(kComputerCallPause);
        call = driver.ComputerCall();
    }
    // The driver shows the call at the seat; a refused one is asked again by the deal's loop.
    const Verdict verdict = driver.Answer(need.seat, call);
    if (!verdict.Taken()) platform::LogWarning("Call refused: " + verdict.refusal);
}

void TableRound::HumanCalls(const rules::AuctionCall& call) {
    // A call outside a question is ignored. Until the waiting sequence resumes, a second call
    // replaces the first.
    if (humanCallPending) humanCall = call;
}

void TableRound::BeginTricks() {
    // Clears leftovers of the dealing before the driver moves on to the play.
    StopAll();
    const Verdict begun = driver.BeginPlay();
    if (!begun.Taken()) platform::LogError("Play could not begin: " + begun.refusal);
    if (driver.Exchanged()) table.LayComputerHandsInListOrder();
    table.HideCalls();
    table.ArrangeHumanHand(true);
    const int first = rules::GameController::GetInstance().firstMovePlayerIndex;
    if (IsHumanSeat(first))
        platform::Sequences().Start(Delayed(0.5, [this] { PlayGameRound(); }), this);
    else
        PlayGameRound();
}

// The driver may ask the table for the flight itself while it plays the card. The counter tells: 5
// before and 6 after means the card has flown, while 5 and 5 means it must be sent here. The
// flight uses played.card, since in the last trick the driver picks the card and the arguments do
// not decide it. A refused card changes nothing on the table.
PlayedCard TableRound::Play(int seat, const rules::Card& card, bool lastTrick) {
    const int flightsBefore = table.DroppedCount();
    PlayedCard played = lastTrick ? driver.PlayLastTrickCard() : driver.PlayCard(seat, card);
    if (!played.verdict.Taken()) return played;
    if (table.DroppedCount() == flightsBefore) table.OnCardDropped(seat, played.card);
    return played;
}

void TableRound::PlayGameRound() {
    AiRoundCoroutine.Stop();
    // Only a collected trick goes round again; the other needs return. After a trick's fourth
    // card, step 0 collects it and step 1 finds the next card, the last trick or the settlement.
    // The bound keeps the loop finite.
    for (int step = 0; step < 4; ++step) {
        const RoundNeed need = driver.Next();
        switch (need.kind) {
            case NeedKind::CollectTrick: {
                const int collectedBefore = table.CollectedCount();
                const std::optional<CollectedTrick> trick = driver.CollectTrick();
                // Same test as in Play: the table collects here only if the driver's call has not
                // already made it do so.
                if (trick && table.CollectedCount() == collectedBefore)
                    table.CollectCardsAndScoringRound(trick->cards, trick->oldScore, trick->nowScore, trick->winner);
                continue;
            }
            case NeedKind::Card:
                table.PlayTipAnimation(need.seat);
                if (IsHumanSeat(need.seat)) {
                    // For the human only the flags change here; the hand opens in PlayerTurn.
                    Flag(rules::GameFlag::isAiTurn, false);
                    Flag(rules::GameFlag::isPlayerTurn, true);
                } else {
                    AiRoundCoroutine = platform::Sequences().Start(GameRound(need.seat), this);
                }
                return;
            case NeedKind::LastTrickCard:
                AiRoundCoroutine = platform::Sequences().Start(PlayGameFinalRound(), this);
                return;
            case NeedKind::Settle:
                Flag(rules::GameFlag::isAiTurn, false);
                Flag(rules::GameFlag::isPlayerTurn, false);
                Flag(rules::GameFlag::isPlay, false);
                Flag(rules::GameFlag::isSettleScore, true);
                return;
            default:
                platform::LogError(std::string("The tricks did not expect ") + NeedKindName(need.kind));
                return;
        }
    }
}

platform::Sequence TableRound::GameRound(int seat) {
    co_await platform::WaitSeconds(kBeforeComputerMove);
    platform::LogInfo("进入了AI循环：" + std::to_string(seat));
    const PlayedCard played = Play(seat, driver.ComputerCard(), false);
    if (!played.verdict.Taken()) {
        platform::LogError("The computer's card was refused: " + played.verdict.refusal);
        co_return;
    }
    co_await platform::WaitSeconds(kAfterComputerMove);
    // Must stay the last statement: PlayGameRound stops AiRoundCoroutine, which is this very
    // sequence.
    PlayGameRound();
}

platform::Sequence TableRound::PlayGameFinalRound() {
    for (int i = 0; i < 4 && driver.Next().kind == NeedKind::LastTrickCard; ++i) {
        const RoundNeed need = driver.Next();
        // The card passed is only a filler, so an empty legal list does no harm. With
        // longDelayTime at 1.2, four cards take 4.8 seconds.
        Play(need.seat, need.legal.empty() ? rules::Card{} : need.legal.front(), true);
        co_await platform::WaitSeconds(table.longDelayTime);
    }
    PlayGameRound();
}

void TableRound::PlayerTurn() {
    AiRoundCoroutine.Stop();
    const RoundNeed& need = driver.Next();
    // Guards against a turn raised when the driver is not waiting for the human's card; the hand
    // then stays as it was.
    if (need.kind != NeedKind::Card || !IsHumanSeat(need.seat)) return;
    table.ShowUpGamerHandCards(true);
    table.LimitGamerHandCardsShow(need.legal);
    table.BlockHand(false);
    humanCardPending = true;
    ++humanQuestion;
    if (shell::GameConst::GetInstance().tipsOpen) {
        const double wait = shell::GameConst::GetInstance().quickGame ? kYourTurnHintQuick : kYourTurnHint;
        yourTurnHint =
            platform::Sequences().Start(Delayed(wait,
                                                [this] {
                                                    // Checked again when the wait ends, so the hint
                                                    // shows only if the card is still owed.
                                                    if (humanCardPending)
                                                        table.ShowHint(GameModule_Belote::Localized("HintYouTrun"), 0);
                                                }),
                                        this);
    }
}

void TableRound::HumanPlays(const rules::Card& card) {
    if (!humanCardPending) return;
    const RoundNeed& need = driver.Next();
    if (need.kind != NeedKind::Card || !IsHumanSeat(need.seat)) return;
    // Read before Play, which moves the driver on to its next need.
    const int seat = need.seat;
    const PlayedCard played = Play(seat, card, false);
    if (!played.verdict.Taken()) {
        // The pending flag stays up and the hand stays open, so after the shake the human can
        // choose another card.
        if (CardInstance* object = table.FindCard(card)) object->UnmoveShake();
        return;
    }
    humanCardPending = false;
    if (shell::GameData::isFirstIn()) services::LogManager::GetInstance().LogFirstInStep(4);
    // The timer is stopped before the hint is closed, so it cannot bring the hint up afterwards.
    yourTurnHint.Stop();
    table.CloseHint();
    table.BlockHand(true);
    platform::Sequences().Start(HumanCardDown(played.humanWaitsLonger ? kAfterHumanTrumpHonour : kAfterHumanCard),
                                this);
}

// The turn passes on through the flags alone; unlike GameRound, this sequence does not call
// PlayGameRound.
platform::Sequence TableRound::HumanCardDown(double wait) {
    co_await platform::WaitSeconds(wait);
    Flag(rules::GameFlag::isPlayerTurn, false);
    Flag(rules::GameFlag::isAiTurn, true);
}

}  // namespace flow
