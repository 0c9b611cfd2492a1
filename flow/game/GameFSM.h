#pragma once
// The game's state machine "GameStateMachine": the phases from the lobby to the end of a game. Screens
// and sequences move it only by raising its nine flags, which the transitions read once per frame;
// the states' enter actions do the work (a new game, a deal, the turns, the settlement, game over,
// back to the hall). Screens of later phases (lobby, hall, score sheet, game over) plug in through
// GameScreens; until they exist the game goes on without them.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "flow/fsm/StateMachine.h"
#include "platform/core/GameMode.h"
#include "platform/core/Lifetime.h"
#include "platform/core/RandomSource.h"
#include "platform/engine/Component.h"
#include "rules/GameFlagSink.h"
#include "rules/Settlement.h"

namespace platform {
class PreferenceStore;
}

namespace flow {

class GameDriver;
class GameModule_Belote;
class RoundDriver;
class SelectTrumpCardModule;
class TableRound;

// What the hall's start button hands over.
struct GameChoice {
    platform::GameMode mode = platform::GameMode::Belote;
    int targetScore = 0;
    bool declarations = false;
};

// The screens and records the machine calls into; each may stay unset.
struct GameScreens {
    std::function<void()> showLobby;                                  // "gameMenu"
    std::function<void()> showHall;                                   // "initParam" and "newGame"
    std::function<void()> closeHall;                                  // "startGame"
    std::function<void()> gameStarted;                                // the statistics count a game started
    std::function<void(const rules::SettlementResult&)> dealSettled;  // the end of a deal
    std::function<void()> gameEnded;                                  // the statistics record the finished game
    std::function<void()> showGameOver;                               // the game-over screen
};

class GameFSM : public platform::Component, public rules::GameFlagSink {
public:
    static GameFSM* instance;

    GameFSM();
    ~GameFSM() override;

    std::string_view KindName() const override { return "GameFSM"; }

    std::string stateName;
    std::unique_ptr<NewThemeFrame::FSM::StateMachine> GameStateMachine;

    bool isInit = false;
    bool isGame = false;
    bool isPlay = false;
    bool isSettleScore = false;
    bool isNextGame = false;
    bool isOver = false;
    bool isNewGame = false;
    bool isPlayerTurn = false;
    bool isAiTurn = false;

    GameScreens screens;

    // The seats the computer answers for; the human's seat 0 is answered through the screen.
    void SetComputerSeats(std::array<bool, 4> seats) { computerSeats = seats; }
    // The deals and the computer's choices draw from their own stream, seeded here.
    void SetDealSeed(std::uint64_t seed) { dealRandom.Seed(seed); }
    // Where the first player is kept between games; the app's preferences unless set (a simulated
    // run leaves the player's own alone).
    void SetFirstPlayerStore(platform::PreferenceStore* store) { firstPlayerStore = store; }
    // Every finished deal (settled or thrown in) as one JSON line of the deal record (--trace).
    void SetRecording(std::function<void(const std::string& jsonLine)> sink) { recordSink = std::move(sink); }

    // rules::GameFlagSink
    void SetFlag(rules::GameFlag flag, bool value) override;
    bool Flag(rules::GameFlag flag) const;

    // The hall's start button: the choices go to the table state and the game starts.
    void StartFromHall(const GameChoice& choice);
    // The title screen's Play button, while there is no hall: a Belote game to the first target.
    void PlayFromTitle(std::optional<platform::GameMode> mode = std::nullopt);
    // Deals without end (--autoplay, tests): a game whose target no total reaches.
    static constexpr int kNoTarget = 1 << 30;
    void PlayLoneDeals(platform::GameMode mode);
    // Leaving the game from the in-game menu.
    void LeaveGame();

    GameModule_Belote* Table() const { return table; }
    TableRound* Round() const { return round.get(); }
    GameDriver* Driver() const { return driver.get(); }
    int DealsSettled() const { return dealsSettled; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildMachine();
    void OnGameMenu();
    void OnInitParam();
    void OnStartGame();
    void OnInGame();
    void OnPlayerTurn();
    void OnAiTurn();
    void OnSettleScore();
    void OnNextGame();
    void OnGameOver();
    void OnNewGame();
    void GameBeloteInit();
    void StopEverything();
    bool* FlagField(rules::GameFlag flag);

    GameModule_Belote* table = nullptr;
    SelectTrumpCardModule* panel = nullptr;
    platform::LifeWatch tableLife;  // the screens may go first when the scene is torn down
    platform::LifeWatch panelLife;
    platform::RandomSource dealRandom;
    std::unique_ptr<GameDriver> driver;
    std::unique_ptr<TableRound> round;
    std::optional<GameChoice> pendingChoice;
    std::array<bool, 4> computerSeats{false, true, true, true};
    std::function<void(const std::string&)> recordSink;
    int dealsSettled = 0;
    platform::PreferenceStore* firstPlayerStore = nullptr;
};

}  // namespace flow
