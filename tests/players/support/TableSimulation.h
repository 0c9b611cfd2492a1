#pragma once
// Whole deals with the computer deciding for all four seats and no clock: the shuffle and the packets
// of the dealing, the Belote trump selection or the Coinche auction (thrown-in deals redealt), the
// dynamic difficulty, eight tricks with the automatic last one, and the settlement. Hooks let a test
// look at every decision as it is about to be made.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameMode.h"
#include "rules/BidScore.h"
#include "rules/Card.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"

namespace players {
class DecisionView;
}

namespace players_test {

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
    // Uses the app's table state and seat registry; `view` may be null.
    explicit TableSimulation(platform::GameMode mode, players::DecisionView* view = nullptr);

    // A new game: the table reset after an earlier one, seats created, first player drawn.
    void StartGame();
    // One deal from the shuffle to the settlement; the table is then reset for the next deal.
    DealOutcome PlayDeal();

    SimulationHooks hooks;
    std::string transcript;  // hands, trump or contract, every card, the scores
    bool keepTranscript = true;

private:
    rules::GameController& Table() const;
    rules::PlayerInfo& Seat(int seat) const;
    void Shuffle();
    void DealPacket(int seat, int count);
    // Returns false when the deal was thrown in.
    bool DealAndFixTrump();
    bool DealBelote();
    bool DealCoinche();
    bool Auction();
    void AskBid(int seat);
    void PlayTricks();
    void RecordHands(const char* when);

    platform::GameMode mode;
    players::DecisionView* view;
    std::vector<int> shuffled;  // deck indices in dealing order
};

}  // namespace players_test
