// The rules' own draws (first player, avatars, names) come from the seeded game random source only,
// so a seed replays a game's table exactly.
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "tests/support/FreshApp.h"

namespace rules_test {
namespace {

struct Draws {
    int firstPlayer;
    std::array<int, 4> avatars;
    std::array<std::string, 4> names;
    bool operator==(const Draws&) const = default;
};

Draws DrawTable(std::uint64_t seed) {
    platform::AppContext::Reset();
    platform::GameRandom().Seed(seed);
    auto& players = rules::PlayerController::GetInstance();
    players.SetNameLists({"Marc", "Louis", "Paul", "Jean", "Hugo", "Leo"}, {"Marie", "Julie", "Lea", "Emma", "Chloe"});
    players.humanNameSource = [] { return std::string("Ana"); };
    players.CreatePlayers();
    rules::GameController::GetInstance().RandomIndex(std::nullopt, platform::GameRandom());
    players.InitAiHeadTokenIndex(platform::GameRandom());
    players.InitAiName(platform::GameRandom());
    return {rules::GameController::GetInstance().firstMovePlayerIndex, players.aiHeadToken, players.aiName};
}

class SeededDraws : public testing_support::FreshApp {};

TEST_F(SeededDraws, ASeedReplaysTheTable) {
    for (std::uint64_t seed : {1ULL, 42ULL, 20261222ULL}) EXPECT_EQ(DrawTable(seed), DrawTable(seed)) << seed;
    EXPECT_NE(DrawTable(1), DrawTable(2));
}

TEST_F(SeededDraws, GoldenTableForSeed42) {
    // Pinned: a change here means saved seeds no longer replay the same table.
    const Draws draws = DrawTable(42);
    std::string text = std::to_string(draws.firstPlayer);
    for (int avatar : draws.avatars) text += " " + std::to_string(avatar);
    for (const auto& name : draws.names) text += " " + name;
    EXPECT_EQ(text, "2 0 3 5 13 Ana Louis Hugo Julie");
}

}  // namespace
}  // namespace rules_test
