#pragma once
// Whole deals through the game's round and game drivers, with the computer deciding for all four
// seats: a readable transcript of each deal, and hooks that let a test look at every decision as it
// is about to be made.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/round/GameDriver.h"
#include "rules/BidScore.h"
#include "rules/Card.h"
#include "platform/core/GameMode.h"

namespace players {
class DecisionView;
}

namespace flow_test {

struct SimulationHooks {
    std::function<void(int seat, const rules::Card& turned)> beforeTrumpAnswer;
    std::function<void(int seat)> beforeBid;
    std::function<void(int seat, const std::vector<rules::Card>& legal)> beforeCardChoice;
    std::function<void(int seat, const std::vector<rules::Card>& legal, const rules::Card& played)> afterCardPlayed;
    std::function<void(int tricksDone)> afterTrick;
};

struct DealOutcome {
    int thrownIn = 0;     // deals thrown in before this one was played
    bool helped = false;  // the losing streak brought in the partner's exchange
    int taker = 0;
    rules::CardSuit trump = rules::CardSuit::Default;
    rules::BidScore bidScore = rules::BidScore::Default;
    bool coinched = false;
    bool surcoinched = false;
    int roundScore[2] = {0, 0};  // indexed by rules::Group: THEM, US
    int beloteScore[2] = {0, 0};
    int tricks[2] = {0, 0};
    int totalGain[2] = {0, 0};
    int poolBefore = 0;
    int poolAfter[2] = {0, 0};
};

class TableSimulation {
public:
    // The app's table state, seats, preferences and random source; `view` may be null.
    explicit TableSimulation(platform::GameMode mode, players::DecisionView* view = nullptr);

    void StartGame();
    // One deal from the shuffle to the settlement (thrown-in deals dealt again); the table is then
    // reset for the next deal.
    DealOutcome PlayDeal();

    flow::GameDriver& Game() { return game; }

    SimulationHooks hooks;
    std::string transcript;  // hands, trump or contract, every card, the scores
    bool keepTranscript = true;

private:
    // Answers the current need with the computer, calling the hooks around it; false when refused.
    bool Step(std::string& trick, int& tricksDone);
    void RecordHands(const char* when);

    platform::GameMode mode;
    flow::GameDriver game;
};

}  // namespace flow_test
