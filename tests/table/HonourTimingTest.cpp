// The pause after the human's card: 1.2 s after a king or queen of trumps that is no rebelote (a
// belote announced, or a lone honour), the usual 1 s after a rebelote or any other card; a computer's
// honour changes nothing of its beat. Under all-trumps every king and queen counts.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "flow/table/GameModule_Belote.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "tests/table/TableFixture.h"

namespace flow_test {
namespace {

enum class Kind { Plain, LoneHonour, Belote, Rebelote, ComputerHonour };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Plain:
            return "a plain card of the human";
        case Kind::LoneHonour:
            return "the human's lone king or queen of trumps";
        case Kind::Belote:
            return "the human's belote";
        case Kind::Rebelote:
            return "the human's rebelote";
        case Kind::ComputerHonour:
            return "a computer's king or queen of trumps";
    }
    return "";
}

bool TrumpHonour(const rules::Card& card, rules::CardSuit trump) {
    return (card.number == 12 || card.number == 13) && (card.cardSuit == trump || trump == rules::CardSuit::TA);
}

// The card just played, sorted by what the wait after it must be. The seat's belote record tells a
// belote (entry true) from a rebelote (false) and from a lone honour (no entry).
Kind Sort(const rules::Card& card, rules::CardSuit trump) {
    if (!TrumpHonour(card, trump)) return Kind::Plain;
    if (card.owner != 0) return Kind::ComputerHonour;
    const auto& calls = rules::PlayerController::GetInstance().GetPlayer(0)->CallBeloteMap;
    const auto entry = calls.find(card.cardSuit);
    if (entry == calls.end()) return Kind::LoneHonour;
    return entry->second ? Kind::Belote : Kind::Rebelote;
}

double ExpectedGap(Kind kind) {
    return kind == Kind::LoneHonour || kind == Kind::Belote ? 1.2 + 0.5 : 1.0 + 0.5;
}

struct HonourCase {
    const char* name;
    platform::GameMode mode;
    std::uint64_t seed;
};

class HonourTiming : public TableFixture, public testing::WithParamInterface<HonourCase> {};

// Every card of tricks 1 to 7 followed by a computer's card of the same trick: the gap between the two
// is the wait after the first plus the computer's 0.5 s. Deals until every kind was seen.
TEST_P(HonourTiming, TheHumansTrumpHonourHoldsTheTableLonger) {
    const HonourCase c = GetParam();
    StartGame(c.mode, c.seed);
    constexpr double Frame = 1.5 / 60 + 1e-6;  // one frame of game time at normal speed
    std::map<Kind, int> seen;
    for (int deal = 0; deal < 40 && seen.size() < 5; ++deal) {
        ASSERT_TRUE(RunUntil([this] { return game->stateName == "inGame"; }, 600)) << "deal " << deal;
        struct Drop {
            double at;
            rules::Card card;
            Kind kind;
        };
        std::vector<Drop> drops;
        int counted = Table().DroppedCount();
        ASSERT_TRUE(RunUntil(
            [&] {
                const rules::GameController& table = rules::GameController::GetInstance();
                if (Table().DroppedCount() != counted && !table.cardsInDropPool.empty()) {
                    counted = Table().DroppedCount();
                    const rules::Card card = table.cardsInDropPool.back();
                    drops.push_back({GameTime(), card, Sort(card, table.trumpSuit)});
                }
                return game->stateName == "settleScore";
            },
            1200))
            << "stuck in " << game->stateName;
        if (drops.size() != 32) continue;  // a thrown-in deal
        for (std::size_t i = 0; i + 1 < 28; ++i) {
            if (i % 4 == 3 || drops[i + 1].card.owner == 0) continue;  // the next card opens a trick or is the human's
            const double gap = drops[i + 1].at - drops[i].at;
            EXPECT_NEAR(gap, ExpectedGap(drops[i].kind), 2 * Frame)
                << "after " << KindName(drops[i].kind) << ", deal " << deal << ", card " << i;
            ++seen[drops[i].kind];
        }
        ASSERT_TRUE(RunUntil([this] { return game->stateName == "nextGame" || game->stateName == "newGame"; }, 600))
            << "deal " << deal << " ended in " << game->stateName;
        if (game->stateName == "newGame") StartGame(c.mode, c.seed + deal + 1);  // the game is over: another
    }
    std::ostringstream missing;
    for (Kind kind : {Kind::Plain, Kind::LoneHonour, Kind::Belote, Kind::Rebelote, Kind::ComputerHonour})
        if (!seen.count(kind)) missing << KindName(kind) << "; ";
    EXPECT_TRUE(missing.str().empty()) << "never seen: " << missing.str();
}

INSTANTIATE_TEST_SUITE_P(BothModes, HonourTiming,
                         testing::Values(HonourCase{"Belote", platform::GameMode::Belote, 2},
                                         HonourCase{"Coinche", platform::GameMode::Coinche, 12}),
                         [](const testing::TestParamInfo<HonourCase>& info) { return info.param.name; });

}  // namespace
}  // namespace flow_test
