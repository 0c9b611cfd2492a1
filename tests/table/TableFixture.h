#pragma once
// A whole game on the headless table: the app's services joined as at start-up, the game's state
// machine, and a scripted human who acts only as a player can, by tapping the panel's buttons and
// tapping or dragging cards by their names.
#include <functional>
#include <string>
#include <vector>

#include "flow/game/GameFSM.h"
#include "flow/game/HumanSeatScript.h"
#include "platform/core/GameMode.h"
#include "tests/support/HeadlessApp.h"

namespace flow_test {

class TableFixture : public testing_support::HeadlessApp {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a game from the title screen's Play, in this mode, and waits for the table.
    void StartGame(platform::GameMode mode, std::uint64_t seed = 11);
    // Steps frames (answering for the human when asked) until `done` holds or `gameSeconds` of game
    // time have passed; false when it never held.
    bool RunUntil(const std::function<bool()>& done, double gameSeconds = 400);
    // One answer for the human if one is asked for: the computer's choice, made on the screen.
    bool ActAsHuman();
    double GameTime() const;
    flow::GameModule_Belote& Table() const;
    int CountElementsNamed(std::string_view prefix) const;

    flow::GameFSM* game = nullptr;
    bool humanActs = true;
    flow::HumanSeatScript script;
    bool humanDrags = false;  // drag every card instead of tapping it
    int humanCards = 0;
    int humanCalls = 0;
    std::vector<std::string> states;   // every state entered, in order
    std::vector<std::string> records;  // the deal record's lines
    double frameSeconds = 1.0 / 60;
    std::string language = "en";
};

}  // namespace flow_test
