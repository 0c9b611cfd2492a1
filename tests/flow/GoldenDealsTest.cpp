// Two seeds pinned through the game's own round driver: the shuffle, the packets, every bid or trump
// answer, every card the computer plays and the scores. A change to any decision rule, to the road
// of a deal or to the random draws shows up here.
#include <gtest/gtest.h>

#include "tests/players/support/RecordingDecisionView.h"
#include "tests/flow/support/TableSimulation.h"
#include "tests/support/FreshApp.h"

namespace flow_test {
namespace {

// One pinned run. The mode and seed select the game, and expected holds the whole text
// PlayTwoDeals must return, compared character for character, so spaces and the closing newline
// count too.
struct GoldenCase {
    platform::GameMode mode;
    std::uint64_t seed;
    const char* expected;
};

std::string PlayTwoDeals(platform::GameMode mode, std::uint64_t seed) {
    // Seeded before the simulation is built, so nothing it draws, from its constructor through the
    // second deal, can depend on an earlier state of the shared source.
    platform::GameRandom().Seed(seed);
    players_test::RecordingDecisionView view;
    TableSimulation simulation(mode, &view);
    simulation.StartGame();
    simulation.PlayDeal();
    // Goes on from the totals of the first deal. One call plays on through throw-ins: in the
    // Belote case it covers two thrown-in deals before the one that is scored.
    simulation.PlayDeal();
    std::string said;
    // The view's calls are kept apart from the transcript. Their order among themselves is pinned,
    // but not where they fall between the cards.
    for (const auto& call : view.calls) said += call + "\n";
    return simulation.transcript + "said\n" + said;
}

class GoldenDealsTest : public testing_support::FreshApp {};

TEST_F(GoldenDealsTest, PinnedSeeds) {
    // Seats 0 and 2 are the left-hand side of each score, 1 and 3 the right. In the first Belote
    // deal the cards give 37-125, and seat 3 holds hK and hQ with Heart as trump, so 20 more go to
    // its side: totals 37-145.
    const GoldenCase cases[] = {
        {platform::GameMode::Belote, 20261222, R"(first 0
turned hA
trump Heart by 1
hands | hT h7 sK sQ s7 dK d9 c7 | c8 h9 cQ hJ d7 hA dQ cA | dA s8 c9 d8 s9 sJ cK cT | hK dT dJ cJ h8 sA hQ sT
  0:s7 1:hA 2:s8 3:sA
  1:cA 2:c9 3:cJ 0:c7
  1:hJ 2:d8 3:hK 0:h7
  1:d7 2:dA 3:dJ 0:dK
  2:cT 3:h8 0:hT 1:c8
  0:d9 1:dQ 2:s9 3:dT
  3:sT 0:sQ 1:h9 2:sJ
  1:cQ 2:cK 3:hQ 0:sK
score 37-125 totals 37-145
first 1
turned sQ
thrown in
first 2
turned h8
thrown in
first 3
turned cQ
trump Diamond by 2
hands | dA dT d7 sA sT sJ h8 c7 | hA hT d8 h7 s9 hK h9 c9 | d9 hJ s7 cJ dJ cQ cT hQ | dQ c8 cK dK cA s8 sQ sK
  3:cA 0:c7 1:c9 2:cJ
  3:c8 0:d7 1:d8 2:cQ
  1:hA 2:hJ 3:s8 0:h8
  1:hT 2:hQ 3:sK 0:dT
  0:sA 1:s9 2:s7 3:sQ
  0:sT 1:h7 2:cT 3:dQ
  3:cK 0:dA 1:h9 2:dJ
  2:d9 3:dK 0:sJ 1:hK
score 110-52 totals 147-217
said
chat 0 SayingPass1
trump 1 Heart
dealer 1
taken them
playing 3 Belote
chat 1 SayingPass1
chat 2 SayingPass1
chat 3 SayingPass1
chat 0 SayingPass1
chat 1 SayingPass2
chat 2 SayingPass2
chat 3 SayingPass2
chat 0 SayingPass2
chat 2 SayingPass1
chat 3 SayingPass1
chat 0 SayingPass1
chat 1 SayingPass1
chat 2 SayingPass2
chat 3 SayingPass2
chat 0 SayingPass2
chat 1 SayingPass2
chat 3 SayingPass1
chat 0 SayingPass1
chat 1 SayingPass1
chat 2 SayingPass1
chat 3 SayingPass2
chat 0 SayingPass2
chat 1 SayingPass2
trump 2 Diamond
dealer 2
taken us
playing 3 Belote
)"},
        {platform::GameMode::Coinche, 4242, R"(first 1
trump Heart by 1 at 2
hands | h8 h7 sJ dT d9 cJ c8 c7 | cK hK h9 d8 d7 hJ cT hT | dK s9 dJ sQ hQ hA cQ dA | s8 sT dQ c9 sK cA sA s7
  1:hJ 2:hQ 3:c9 0:h7
  1:h9 2:hA 3:sA 0:h8
  1:d7 2:dA 3:dQ 0:dT
  2:dK 3:s7 0:d9 1:d8
  2:dJ 3:s8 0:sJ 1:hK
  1:cK 2:cQ 3:cA 0:c7
  3:sT 0:c8 1:cT 2:s9
  3:sK 0:cJ 1:hT 2:sQ
score 28-134 totals 28-234
first 2
trump Diamond by 2 at 3
hands | dA dK d8 sK sJ s7 hT h8 | dT sT hQ cT hK c9 cQ d7 | dQ cA d9 cJ hA h7 sA dJ | s8 hJ sQ cK c8 c7 h9 s9
  2:sA 3:s8 0:sK 1:sT
  2:cA 3:c7 0:hT 1:c9
  2:hA 3:h9 0:h8 1:hQ
  2:dJ 3:c8 0:dA 1:d7
  2:h7 3:hJ 0:d8 1:hK
  0:s7 1:dT 2:d9 3:s9
  2:cJ 3:cK 0:dK 1:cQ
  0:sJ 1:cT 2:dQ 3:sQ
score 162-0 totals 390-234
said
bid 1 Heart 0
bid 2 Diamond 1
chat 3 SayingPass1
chat 0 SayingPass1
bid 1 Heart 2
chat 2 SayingPass1
chat 3 SayingPass1
chat 0 SayingPass1
taken them
bid 2 Diamond 3
chat 3 SayingPass1
chat 0 SayingPass1
chat 1 SayingPass1
taken us
)"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.mode == platform::GameMode::Belote ? "Belote" : "Coinche") + " seed " +
                     std::to_string(row.seed));
        // Both rows run inside one test, so the fixture is set up only once. This reset gives the
        // second row its own context.
        platform::AppContext::Reset();
        EXPECT_EQ(PlayTwoDeals(row.mode, row.seed), row.expected);
    }
}

}  // namespace
}  // namespace flow_test
