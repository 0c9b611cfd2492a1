// Whole deals on the headless table with a scripted human who only taps and drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "flow/game/AutoPlayer.h"
#include "flow/round/RoundDriver.h"
#include "flow/table/CardInstance.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/TableRound.h"
#include "platform/engine/Engine.h"
#include "platform/time/MainLoop.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/TweenManager.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/UIManager.h"
#include "tests/table/TableFixture.h"

namespace flow_test {
namespace {

using flow::NeedKind;

// Returns the one shared controller by reference, so a wait condition that calls this again on
// each check reads the deal as it stands at that moment.
rules::GameController& Game() {
    return rules::GameController::GetInstance();
}

// Looks through the whole history of entered states, so a state that came and went between two
// checks of a wait condition is still found. The name must match exactly.
bool Entered(const std::vector<std::string>& states, const std::string& name) {
    return std::find(states.begin(), states.end(), name) != states.end();
}

class TableFlowTest : public TableFixture {};

// One run of the whole-deal test: `drags` goes to the fixture's humanDrags, `seed` fixes the deal,
// and `name` becomes the end of the test's name.
struct WholeDealCase {
    const char* name;
    platform::GameMode mode;
    bool drags;
    std::uint64_t seed;
};

class WholeDealTest : public TableFixture, public testing::WithParamInterface<WholeDealCase> {};

// Plays one deal from Play to the score, with the scripted human answering inside RunUntil, then
// checks what was shown on the way and what is left on the table afterwards.
TEST_P(WholeDealTest, FromStartGameToSettleScoreThroughTheTable) {
    const WholeDealCase c = GetParam();
    humanDrags = c.drags;
    StartGame(c.mode, c.seed);
    // The baseline for the last check of this test: once the deal is over, no more elements than
    // this may remain.
    const int elementsAtStart = CountElementsNamed("");
    // A speech bubble goes after its second and a half, also one said as the auction ended.
    std::array<double, 4> bubbleSince{-1, -1, -1, -1};
    double longestBubble = 0;
    // Runs at every check of the wait below and keeps the longest time any seat's bubble stayed
    // up. A bubble first seen at 10.0 and still there at 11.5 raises longestBubble to 1.5.
    const auto watchBubbles = [&] {
        for (int seat = 0; seat < 4; ++seat) {
            const platform::Element* bubble =
                Table().GetElement().FindDescendant("ChatBubble" + std::to_string(seat) + "#");
            double& since = bubbleSince[static_cast<std::size_t>(seat)];
            // A missing or hidden bubble puts the seat back to -1, so the seat's next bubble is
            // timed from its own start and not added to this one.
            if (!bubble || !bubble->ActiveInHierarchy()) {
                since = -1;
                continue;
            }
            if (since < 0) since = GameTime();
            longestBubble = std::max(longestBubble, GameTime() - since);
        }
    };
    // The bubbles are watched inside the condition because that is the code run while the game
    // advances; a look after the wait would see only the final state.
    ASSERT_TRUE(RunUntil(
        [&] {
            watchBubbles();
            return game->stateName == "settleScore";
        },
        1200))
        << "stuck in " << game->stateName;
    // Leaves half a second of slack over the expected second and a half.
    EXPECT_LT(longestBubble, 2.0);
    for (const char* state : {"startGame", "inGame", "aiTurn", "settleScore"})
        EXPECT_TRUE(Entered(states, state)) << state;
    // Four seats with eight cards each: 4 x 8 = 32.
    EXPECT_EQ(Table().DroppedCount(), 32);
    EXPECT_GE(humanCards, 7);  // the eighth trick plays itself
    EXPECT_LE(humanCards, 8);
    ASSERT_FALSE(records.empty());
    // Every card object of the deal is gone once the last trick is collected.
    ASSERT_TRUE(RunUntil([this] { return CountElementsNamed("Card_") == 0; }, 5));
    // Both states are accepted because the table may already have moved on to the following deal
    // by the time this wait starts.
    ASSERT_TRUE(RunUntil([this] { return game->stateName == "nextGame" || game->stateName == "inGame"; }, 10));
    // An upper bound and not an equality: elements present at the start may be gone by now, but
    // the deal must not have added any that stay.
    EXPECT_LE(CountElementsNamed(""), elementsAtStart);
}

// Each mode is played once by tapping and once by dragging. The last argument names the runs after
// the case, so a failure reads as BeloteDragged and not as a number.
INSTANTIATE_TEST_SUITE_P(BothModes, WholeDealTest,
                         testing::Values(WholeDealCase{"BeloteTapped", platform::GameMode::Belote, false, 11},
                                         WholeDealCase{"BeloteDragged", platform::GameMode::Belote, true, 12},
                                         WholeDealCase{"CoincheTapped", platform::GameMode::Coinche, false, 13},
                                         WholeDealCase{"CoincheDragged", platform::GameMode::Coinche, true, 14}),
                         [](const testing::TestParamInfo<WholeDealCase>& info) { return info.param.name; });

// The rhythm of the tricks, in game seconds: each computer card 1.5 s after the card before it (1.7 s
// after the human's king or queen of trumps that is not a rebelote), the last trick 1.2 s apart.
TEST_F(TableFlowTest, ComputerCardsComeOnTheGameClocksBeat) {
    // Records the game time of every card as it drops, then compares each gap with the beat
    // expected at that place in the deal.
    StartGame(platform::GameMode::Belote, 21);
    struct Drop {
        double at;
        int seat;
        int trick;
    };
    std::vector<Drop> drops;
    int seen = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            const int now = Table().DroppedCount();
            // A drop is noticed by the count changing between two checks. Two cards dropped
            // between the same two checks would leave one entry, and the size check of 32 below
            // would then fail.
            if (now != seen) {
                seen = now;
                // The last card in the pool is taken as the one just dropped. If the pool is
                // already empty its owner can't be read, and -1 stands for no seat.
                drops.push_back({GameTime(), Game().cardsInDropPool.empty() ? -1 : Game().cardsInDropPool.back().owner,
                                 (now - 1) / 4});
            }
            return game->stateName == "settleScore";
        },
        1200));
    ASSERT_EQ(drops.size(), 32u);
    // A real frame of 1/60 s is 1.5/60 = 0.025 game seconds here, and the tiny extra absorbs
    // rounding. Gaps are allowed two frames, about 0.05 s, because both of their ends are seen
    // only on whole frames.
    constexpr double Frame = 1.5 / 60 + 1e-6;  // one frame of game time at normal speed
    for (std::size_t i = 1; i < drops.size(); ++i) {
        const double gap = drops[i].at - drops[i - 1].at;
        // Indexes count from 0, so seven tricks fill 0 to 27, card 28 opens the last trick and 29
        // to 31 finish it. This comes before the check for seat 0 because the human's last card is
        // also played on the beat.
        if (i > 28) {
            EXPECT_NEAR(gap, 1.2, 2 * Frame) << "last trick, card " << i;
            continue;
        }
        if (i == 28) {
            // The last trick starts 1 s after the seventh trick's last card (1.2 s after the human's honour).
            EXPECT_TRUE(std::abs(gap - 1.0) < 2 * Frame || std::abs(gap - 1.2) < 2 * Frame) << gap;
            continue;
        }
        if (drops[i].seat == 0) continue;  // the scripted human answers at once
        // The honour is told from the gap itself, not from the card: 1.6 lies between the two
        // beats. After seat 0 a gap of 1.69 is compared with 1.7; after another computer it is
        // compared with 1.5 and fails.
        const bool afterHumanHonour = drops[i - 1].seat == 0 && (gap > 1.6);
        EXPECT_NEAR(gap, afterHumanHonour ? 1.7 : 1.5, 2 * Frame) << "card " << i << " by seat " << drops[i].seat;
    }
}

TEST_F(TableFlowTest, TheHumanLeadingWaitsHalfASecondAndAComputerLeadsAtOnce) {
    // Deals until both a human-led and a computer-led first trick were seen.
    StartGame(platform::GameMode::Belote, 31);
    // Keyed by whether the human led. A later deal with the same kind of leader overwrites the
    // earlier delay.
    std::map<bool, double> firstMoveDelay;
    // Who leads depends on the deal, so up to six are played. If they all have the same kind of
    // leader, the size check after the loop fails.
    for (int deal = 0; deal < 6 && firstMoveDelay.size() < 2; ++deal) {
        ASSERT_TRUE(RunUntil([this] { return game->stateName == "inGame"; }, 600));
        const double enteredAt = GameTime();
        const int dropsBefore = Table().DroppedCount();
        const bool humanLeads = Game().firstMovePlayerIndex == 0;
        bool humanAsked = false;
        // The script must stay silent here, or it could answer the request for a card before the
        // condition below has seen it.
        humanActs = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Kept outside the condition because the wait can end in two ways, and the check
                // after it must know whether it was the request or a dropped card.
                humanAsked = game->Round() && game->Round()->WaitingForHumanCard();
                return humanAsked || Table().DroppedCount() != dropsBefore;
            },
            10));
        humanActs = true;
        // A computer's first card comes after its own 0.5 s; the human is asked after the 0.5 s.
        firstMoveDelay[humanLeads] = GameTime() - enteredAt;
        EXPECT_EQ(humanAsked, humanLeads);
        // Playing on to nextGame makes the next pass wait for a new deal's inGame; otherwise it
        // could match the state of this deal again.
        ASSERT_TRUE(RunUntil([this] { return game->stateName == "nextGame"; }, 600));
    }
    ASSERT_EQ(firstMoveDelay.size(), 2u);
    // The tolerance of 0.06 is a little over two frames of 0.025 game seconds.
    EXPECT_NEAR(firstMoveDelay[true], 0.5, 0.06);
    EXPECT_NEAR(firstMoveDelay[false], 0.5, 0.06);  // inGame moves at once; the move itself waits 0.5 s
}

TEST_F(TableFlowTest, TheMenuFreezesAWaitAndResumesItAtTheChosenSpeed) {
    // The switch in the menu flips this setting, so it needs a known start for the check that it
    // ends up true.
    shell::GameConst::GetInstance().quickGame = false;
    StartGame(platform::GameMode::Belote, 41);
    // Wait for a computer's move to be under way.
    ASSERT_TRUE(RunUntil([this] { return game->stateName == "aiTurn" || game->stateName == "inGame"; }, 600));
    // With the script silent, a change in the drop count behind the menu can only come from the
    // table itself.
    humanActs = false;
    const int drops = Table().DroppedCount();
    ASSERT_TRUE(backend->TapNamed("GameModeButton#"));
    EXPECT_TRUE(Table().isLookingOther);
    EXPECT_EQ(platform::MainLoop().Clock().TimeFactor(), 0);
    // Far longer than the 1.5 s beat of the computer's cards, so a wait that still ran behind the
    // menu would have played one by now.
    backend->StepFrames(300);  // five seconds of real time
    EXPECT_EQ(Table().DroppedCount(), drops) << "a card was played behind the menu";
    ASSERT_TRUE(backend->TapNamed("SpeedSwitch#"));
    EXPECT_TRUE(shell::GameConst::GetInstance().quickGame);
    ASSERT_TRUE(backend->TapNamed("ResumeBtn#"));
    backend->Step();
    EXPECT_FALSE(Table().isLookingOther);
    // The speed chosen in the menu shows on the clock only after Resume: 2.5 is the fast factor,
    // against 1.5 at normal speed.
    EXPECT_DOUBLE_EQ(platform::MainLoop().Clock().TimeFactor(), 2.5);
    humanActs = true;
    // Shows that the interrupted wait goes on. The script is back because the next card may be the
    // human's.
    EXPECT_TRUE(RunUntil([&] { return Table().DroppedCount() > drops; }, 5));
}

TEST_F(TableFlowTest, TheMenuButtonDoesNothingWhileTheDealEnds) {
    StartGame(platform::GameMode::Belote, 51);
    ASSERT_TRUE(RunUntil([this] { return game->stateName == "settleScore"; }, 1200));
    // Makes sure the tap really falls within the end of the deal; without it the checks below
    // could pass for another reason.
    ASSERT_TRUE(Table().roundEndAnimePlaying);
    backend->TapNamed("GameModeButton#");
    EXPECT_FALSE(Table().isLookingOther);
    EXPECT_NE(platform::MainLoop().Clock().TimeFactor(), 0);
}

// `leaveAt` is what the round must be waiting for at the moment the player leaves.
struct LeaveCase {
    const char* name;
    platform::GameMode mode;
    NeedKind leaveAt;
};

class LeaveTest : public TableFixture, public testing::WithParamInterface<LeaveCase> {};

// Leaves through the menu in the middle of a deal and checks that the round, the cards, the
// running sequences and tweens, and the players are all gone.
TEST_P(LeaveTest, LeavingLeavesNoSequenceTweenOrCardBehind) {
    const LeaveCase c = GetParam();
    StartGame(c.mode, 61);
    ASSERT_TRUE(RunUntil(
        [&] {
            flow::TableRound* round = game->Round();
            // Cards must be on the table before leaving, or the later count of zero would prove
            // nothing.
            return round && round->Driver().Next().kind == c.leaveAt && CountElementsNamed("Card_") > 0;
        },
        600));
    // Keeps the round at the chosen need: an answer from the script during the next frames would
    // move it on.
    humanActs = false;
    backend->StepFrames(10);
    ASSERT_TRUE(backend->TapNamed("GameModeButton#"));
    ASSERT_TRUE(backend->TapNamed("LeaveBtn#"));
    ASSERT_TRUE(backend->TapNamed("LeaveConfirmBtn#"));
    ASSERT_TRUE(RunUntil([this] { return game->stateName == "newGame"; }, 5));
    backend->StepFrames(3);
    EXPECT_EQ(game->Round(), nullptr);
    EXPECT_EQ(CountElementsNamed("Card_"), 0);
    EXPECT_EQ(platform::Sequences().RunningCount(), 0);
    EXPECT_EQ(platform::Tweens().ActiveCount(), 0);
    EXPECT_FALSE(Table().GetElement().ActiveSelf());
    // The menu stops the clock, so leaving has to start it again or the next game would stand
    // still.
    EXPECT_NE(platform::MainLoop().Clock().TimeFactor(), 0);
    EXPECT_EQ(rules::PlayerController::GetInstance().GetPlayer(0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(MidTrickAndMidAuction, LeaveTest,
                         testing::Values(LeaveCase{"MidTrick", platform::GameMode::Belote, NeedKind::Card},
                                         LeaveCase{"MidAuction", platform::GameMode::Coinche, NeedKind::AuctionCall},
                                         LeaveCase{"MidSelection", platform::GameMode::Belote, NeedKind::TrumpAnswer}),
                         [](const testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

TEST_F(TableFlowTest, AnIllegalCardShakesShowsAHintAndStaysInTheHand) {
    // The hint appears only with this setting on; a later test covers the same tap with it off.
    shell::GameConst::GetInstance().tipsOpen = true;
    StartGame(platform::GameMode::Belote, 71);
    // Until the human must follow a suit while holding a card that does not.
    std::optional<rules::Card> illegal;
    ASSERT_TRUE(RunUntil(
        [&] {
            flow::TableRound* round = game->Round();
            // The order matters: the round must exist before it is asked, and the hand must take
            // touches before a tap can mean anything.
            if (!round || !round->WaitingForHumanCard() || !Table().HandAcceptsTouches()) return false;
            const flow::RoundNeed& need = round->Driver().Next();
            // Looks for a card in the human's hand that is not among the legal ones; with several,
            // the last one stays. If every card is legal, nothing is set and the game plays on to
            // the next turn.
            for (const rules::Card& card : rules::PlayerController::GetInstance().GetPlayer(0)->handCards)
                if (std::find(need.legal.begin(), need.legal.end(), card) == need.legal.end()) illegal = card;
            return illegal.has_value();
        },
        2400));
    humanActs = false;
    const auto at = flow::AutoPlayer::TouchPoint(flow::CardInstance::ObjectName(*illegal));
    ASSERT_TRUE(at.has_value());
    const int drops = Table().DroppedCount();
    backend->TapCanvas(*at);
    EXPECT_EQ(Table().DroppedCount(), drops);
    EXPECT_TRUE(Table().HintShowing());
    EXPECT_TRUE(game->Round()->WaitingForHumanCard());
    // Counts the tweens on this card's own element, so that movement elsewhere on the table is not
    // taken for the shake.
    EXPECT_GT(platform::Tweens().ActiveCount(Table().FindCard(*illegal) ? &Table().FindCard(*illegal)->GetElement()
                                                                        : nullptr),
              0)
        << "the card did not shake";
}

// A playable card dragged and let go still within the hand goes back and stays; a press held longer
// than a tap plays nothing; a quick tap plays it.
TEST_F(TableFlowTest, ACardLetGoInTheHandOrHeldTooLongStaysInTheHand) {
    StartGame(platform::GameMode::Belote, 91);
    ASSERT_TRUE(RunUntil(
        [this] { return game->Round() && game->Round()->WaitingForHumanCard() && Table().HandAcceptsTouches(); },
        1200));
    humanActs = false;
    // A legal card, so the rules can't be what keeps it in the hand; only the gesture can.
    const rules::Card card = game->Round()->Driver().Next().legal.front();
    const std::string name = flow::CardInstance::ObjectName(card);
    platform::Element& element = Table().FindCard(card)->GetElement();
    const auto at = flow::AutoPlayer::TouchPoint(name);
    ASSERT_TRUE(at.has_value());
    const int drops = Table().DroppedCount();

    backend->DragCanvas(*at, {at->x + 60, 150});  // sideways, still low over the hand
    // Time for the card to travel back before its place is checked.
    backend->StepFrames(40);
    EXPECT_EQ(Table().DroppedCount(), drops);
    EXPECT_EQ(element.Parent(), Table().HandArea(0));
    EXPECT_TRUE(game->Round()->WaitingForHumanCard());

    // The touch point is looked up again because the card has moved since the first one.
    const auto again = flow::AutoPlayer::TouchPoint(name);
    ASSERT_TRUE(again.has_value());
    // Pressed and released at the same point, so only the length of the press sets this apart from
    // a tap.
    backend->PointerDown(backend->CanvasToWindow(*again));
    backend->StepFrames(30);  // half a second of real time
    backend->PointerUp(backend->CanvasToWindow(*again));
    backend->StepFrames(2);
    EXPECT_EQ(Table().DroppedCount(), drops) << "a long press played the card";

    const auto tap = flow::AutoPlayer::TouchPoint(name);
    ASSERT_TRUE(tap.has_value());
    backend->TapCanvas(*tap);
    // The same card goes down at once with a quick tap, which shows that it was playable all
    // along.
    EXPECT_EQ(Table().DroppedCount(), drops + 1);
}

// The your-turn hint: after 10 s of game clock at the normal speed, 15 s at the fast one; never with
// the hints switched off.
struct YourTurnCase {
    // The waits are in game seconds, so the longer one is not longer for the player: 10 / 1.5 is
    // about 6.7 real seconds at normal speed, 15 / 2.5 is 6 at the fast one.
    const char* name;
    bool quick;
    bool tips;
    double after;  // game seconds; 0: never
};

class YourTurnHint : public TableFixture, public testing::WithParamInterface<YourTurnCase> {};

TEST_P(YourTurnHint, ComesAfterTheWaitOfTheSpeed) {
    const YourTurnCase c = GetParam();
    shell::GameConst::GetInstance().quickGame = c.quick;
    shell::GameConst::GetInstance().tipsOpen = c.tips;
    StartGame(platform::GameMode::Belote, 81);
    ASSERT_TRUE(RunUntil([this] { return game->Round() && game->Round()->WaitingForHumanCard(); }, 1200));
    humanActs = false;
    const double askedAt = GameTime();
    // Not asserted at once, because false is the right answer with the hints off. The limit of 20
    // lies beyond both waits.
    const bool shown = RunUntil([this] { return Table().HintShowing(); }, 20);
    if (c.after == 0) {
        EXPECT_FALSE(shown);
        return;
    }
    ASSERT_TRUE(shown);
    // The tolerance is four frames at normal speed (0.025 each) and a little over two at the fast
    // one (2.5/60, about 0.042).
    EXPECT_NEAR(GameTime() - askedAt, c.after, 0.1);
    // A card touched closes it.
    humanActs = true;
    EXPECT_TRUE(RunUntil([this] { return !Table().HintShowing(); }, 5));
}

INSTANTIATE_TEST_SUITE_P(Speeds, YourTurnHint,
                         testing::Values(YourTurnCase{"Normal", false, true, 10}, YourTurnCase{"Quick", true, true, 15},
                                         YourTurnCase{"HintsOff", false, false, 0}),
                         [](const testing::TestParamInfo<YourTurnCase>& info) { return info.param.name; });

// The counterpart of the illegal-card test above: the setting silences the hint only, not the
// shake.
TEST_F(TableFlowTest, WithHintsOffAnIllegalCardStillShakesButShowsNothing) {
    shell::GameConst::GetInstance().tipsOpen = false;
    StartGame(platform::GameMode::Coinche, 9);
    std::optional<rules::Card> illegal;
    ASSERT_TRUE(RunUntil(
        [&] {
            flow::TableRound* round = game->Round();
            if (!round || !round->WaitingForHumanCard() || !Table().HandAcceptsTouches()) return false;
            const flow::RoundNeed& need = round->Driver().Next();
            for (const rules::Card& card : rules::PlayerController::GetInstance().GetPlayer(0)->handCards)
                if (std::find(need.legal.begin(), need.legal.end(), card) == need.legal.end()) illegal = card;
            return illegal.has_value();
        },
        3000));
    humanActs = false;
    const auto at = flow::AutoPlayer::TouchPoint(flow::CardInstance::ObjectName(*illegal));
    ASSERT_TRUE(at.has_value());
    backend->TapCanvas(*at);
    EXPECT_FALSE(Table().HintShowing());
    EXPECT_GT(platform::Tweens().ActiveCount(&Table().FindCard(*illegal)->GetElement()), 0) << "the card did not shake";
}

}  // namespace
}  // namespace flow_test
