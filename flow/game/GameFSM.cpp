/*
 * Walks a game through ten named states, from the lobby through deals and turns to game over and
 * back to the hall. BuildMachine ties each state to one enter method and each edge to one flag.
 * OnStartGame builds the table, the GameDriver that keeps the game, and the TableRound that plays
 * it on screen; OnNextGame reuses all three for another deal, and OnNewGame takes them down. Waits
 * run as sequences that raise the next flag when they end, so StopEverything must run before the
 * objects they touch go. A flag left up fires again the next time its edge is tested, so lowering
 * flags matters as much as raising them.
 */
#include "flow/game/GameFSM.h"

#include <fmt/format.h>

#include "flow/round/GameDriver.h"
#include "flow/round/RoundDriver.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/GoBackHomeModule.h"
#include "flow/table/SelectTrumpCardModule.h"
#include "flow/table/TableRound.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/time/DelayManager.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/TweenManager.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "shell/localization/TextComposition.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/UIManager.h"

namespace flow {

// Set by the first machine to wake and cleared when that one is destroyed, so it is null before
// and after.
GameFSM* GameFSM::instance = nullptr;

namespace {

using NewThemeFrame::FSM::Condition;
using NewThemeFrame::FSM::State;
using NewThemeFrame::FSM::StateAction;

// The first is how long a deal's result stays up before the next deal or the end of the game; the
// second is how long the winner shows when no game-over screen is plugged in.
constexpr double kDealResultSeconds = 2.5;
constexpr double kGameOverSeconds = 3;

rules::GameController& Game() {
    return rules::GameController::GetInstance();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares GameDriver
// and TableRound, and unique_ptr needs the complete types to delete them.
GameFSM::GameFSM() = default;
GameFSM::~GameFSM() = default;

// A second machine leaves before it touches the flag sink or builds states, so the first keeps
// receiving the flags. OnDestroy tells the two apart by the same comparison with instance. The
// states must be built before EnterState runs the first enter action.
void GameFSM::Awake() {
    if (instance && instance != this) {
        platform::LogWarning("GameFSM: a second state machine destroys itself");
        GetElement().Destroy();
        return;
    }
    instance = this;
    Game().SetFlagSink(this);
    BuildMachine();
    GameStateMachine->EnterState();
}

// Screens that were destroyed first are set to null through their life watches, so that
// StopEverything does not work with a dead table. The driver goes after the round, which holds a
// reference to it.
void GameFSM::OnDestroy() {
    if (instance != this) return;
    if (platform::Expired(tableLife)) table = nullptr;
    if (platform::Expired(panelLife)) panel = nullptr;
    round.reset();  // before the screens it points at
    StopEverything();
    driver.reset();
    if (GameStateMachine) GameStateMachine->ExitState();
    // The controller may already be gone when the scene is torn down. The table view is withdrawn
    // only if it is still this machine's table.
    if (rules::GameController::HasInstance()) {
        Game().SetFlagSink(nullptr);
        if (Game().GetTableView() == table) Game().SetTableView(nullptr);
    }
    instance = nullptr;
}

void GameFSM::BuildMachine() {
    GameStateMachine = std::make_unique<NewThemeFrame::FSM::StateMachine>("GameStateMachine");
    auto& machine = *GameStateMachine;
    struct Entry {
        const char* name;
        void (GameFSM::*enter)();
    };
    static constexpr Entry States[] = {
        {"gameMenu", &GameFSM::OnGameMenu},       {"initParam", &GameFSM::OnInitParam},
        {"startGame", &GameFSM::OnStartGame},     {"inGame", &GameFSM::OnInGame},
        {"settleScore", &GameFSM::OnSettleScore}, {"nextGame", &GameFSM::OnNextGame},
        {"gameOver", &GameFSM::OnGameOver},       {"newGame", &GameFSM::OnNewGame},
        {"aiTurn", &GameFSM::OnAiTurn},           {"playerTurn", &GameFSM::OnPlayerTurn},
    };
    for (const Entry& entry : States) {
        State* state = machine.AddState(entry.name);
        const auto enter = entry.enter;
        state->OnStateEnter += StateAction([this, enter](State&) { (this->*enter)(); });
    }
    struct Edge {
        const char* from;
        const char* to;
        bool GameFSM::*flag;
    };
    // Both names of an edge must appear in States, as the result of FindState is used unchecked.
    // Only startGame and nextGame lead to inGame, so it is entered once per deal; after it the two
    // turn states alternate until the deal is settled or the game is left.
    static constexpr Edge Edges[] = {
        {"gameMenu", "initParam", &GameFSM::isInit},
        {"initParam", "startGame", &GameFSM::isGame},
        {"startGame", "inGame", &GameFSM::isPlay},
        {"startGame", "newGame", &GameFSM::isNewGame},
        {"inGame", "settleScore", &GameFSM::isSettleScore},
        {"inGame", "newGame", &GameFSM::isNewGame},
        {"inGame", "aiTurn", &GameFSM::isAiTurn},
        {"inGame", "playerTurn", &GameFSM::isPlayerTurn},
        {"playerTurn", "settleScore", &GameFSM::isSettleScore},
        {"playerTurn", "newGame", &GameFSM::isNewGame},
        {"playerTurn", "aiTurn", &GameFSM::isAiTurn},
        {"aiTurn", "settleScore", &GameFSM::isSettleScore},
        {"aiTurn", "newGame", &GameFSM::isNewGame},
        {"aiTurn", "playerTurn", &GameFSM::isPlayerTurn},
        {"settleScore", "nextGame", &GameFSM::isNextGame},
        {"settleScore", "gameOver", &GameFSM::isOver},
        {"nextGame", "inGame", &GameFSM::isPlay},
        {"nextGame", "newGame", &GameFSM::isNewGame},
        {"gameOver", "newGame", &GameFSM::isNewGame},
        {"gameOver", "startGame", &GameFSM::isGame},
        {"newGame", "startGame", &GameFSM::isGame},
    };
    for (const Edge& edge : Edges) {
        const auto flag = edge.flag;
        // The condition captures which flag to read, not its value, so it sees the flag as it
        // stands when the edge is tested.
        machine.FindState(edge.from)->AddTransition(edge.to, Condition([this, flag] { return this->*flag; }));
    }
    machine.SetStateNamePublisher([this](const std::string& name) { stateName = name; });
    // Named by hand so that PlayFromTitle and PlayLoneDeals can recognise the lobby before any
    // transition has happened.
    stateName = "gameMenu";
}

bool* GameFSM::FlagField(rules::GameFlag flag) {
    switch (flag) {
        case rules::GameFlag::isInit:
            return &isInit;
        case rules::GameFlag::isGame:
            return &isGame;
        case rules::GameFlag::isPlay:
            return &isPlay;
        case rules::GameFlag::isSettleScore:
            return &isSettleScore;
        case rules::GameFlag::isNextGame:
            return &isNextGame;
        case rules::GameFlag::isOver:
            return &isOver;
        case rules::GameFlag::isNewGame:
            return &isNewGame;
        case rules::GameFlag::isPlayerTurn:
            return &isPlayerTurn;
        case rules::GameFlag::isAiTurn:
            return &isAiTurn;
    }
    return nullptr;
}

// A value without a field is ignored.
void GameFSM::SetFlag(rules::GameFlag flag, bool value) {
    if (bool* field = FlagField(flag)) *field = value;
}

bool GameFSM::Flag(rules::GameFlag flag) const {
    return *const_cast<GameFSM*>(this)->FlagField(flag);
}

// isNewGame must be down before isGame goes up: startGame has an edge to newGame, so a leftover
// flag would throw the player out of the game just started. The mode is written to both GameConst
// and the controller, which each keep a copy.
void GameFSM::StartFromHall(const GameChoice& choice) {
    isInit = false;
    isNewGame = false;
    shell::GameConst::GetInstance().gameMode = choice.mode;
    Game().gameMode = choice.mode;
    Game().targetScore = choice.targetScore;
    Game().Is_DeClaration = choice.declarations;
    isGame = true;
}

// From the lobby the game cannot start directly, since gameMenu only leads to initParam. The
// choice is therefore parked in pendingChoice and OnInitParam picks it up; from other states it is
// applied at once.
void GameFSM::PlayLoneDeals(platform::GameMode mode) {
    GameChoice choice;
    choice.mode = mode;
    choice.targetScore = kNoTarget;
    shell::GameConst::GetInstance().gameMode = mode;
    if (stateName == "gameMenu") {
        pendingChoice = choice;
        isInit = true;
    } else {
        StartFromHall(choice);
    }
}

void GameFSM::PlayFromTitle(std::optional<platform::GameMode> mode) {
    GameChoice choice;
    choice.mode = mode.value_or(shell::GameConst::GetInstance().gameMode);
    // The first target of the mode's list, as the hall offers it first.
    shell::GameConst::GetInstance().gameMode = choice.mode;
    // The list is asked for without naming a mode, so the mode has to be stored in GameConst
    // first. Only the lobby, initParam and newGame react to the choice; in other states no game
    // starts.
    choice.targetScore = shell::GameConst::GetTotalScoreList().front();
    if (stateName == "gameMenu") {
        pendingChoice = choice;
        isInit = true;
    } else if (stateName == "initParam" || stateName == "newGame") {
        StartFromHall(choice);
    }
}

void GameFSM::LeaveGame() {
    // The menu's leave button: the flags the game's phases wait on all fall, and the hall is next.
    isGame = false;
    // With the turn and deal flags down, isNewGame is what leads out. settleScore has no edge to
    // newGame, so leaving there takes effect only after nextGame or gameOver has been entered,
    // both of which have one.
    isPlay = false;
    isNextGame = false;
    isPlayerTurn = false;
    isAiTurn = false;
    isNewGame = true;
    if (round) round->StopAll();
    if (table) {
        table->HideHintNow();
        table->ClearCards();
        table->isLookingOther = false;
    }
}

// Tweens and delayed calls are stopped for the whole app, while sequences are stopped by owner:
// the table's and this machine's own, which include the waits started by OnSettleScore and
// OnGameOver.
void GameFSM::StopEverything() {
    platform::Tweens().KillAll();
    platform::DelayManager::GetInstance().StopAll();
    if (round) round->StopAll();
    if (table) platform::Sequences().StopAll(table);
    platform::Sequences().StopAll(this);
}

// ---- enter actions ----

void GameFSM::OnGameMenu() {
    if (screens.showLobby) screens.showLobby();
}

void GameFSM::OnInitParam() {
    if (screens.showHall) screens.showHall();
    // The choice is copied out and cleared before use, so it starts one game and does not start
    // another when this state is entered again.
    if (pendingChoice) {
        const GameChoice choice = *pendingChoice;
        pendingChoice.reset();
        StartFromHall(choice);
    }
}

void GameFSM::OnStartGame() {
    StopEverything();
    // The round refers to the driver, so it is dropped first.
    round.reset();
    driver.reset();

    ui::UIManager& modules = ui::UIManager::GetInstance();
    modules.LoadModule(GameModule_Belote::ModuleName, ui::CanvasType::GameCanvas);
    table = dynamic_cast<GameModule_Belote*>(modules.FindModule(GameModule_Belote::ModuleName));
    // Without a table the method ends with round and driver null, which is why the later enter
    // actions test them before use.
    if (!table) {
        platform::LogError("GameFSM: the table screen cannot be made");
        return;
    }
    tableLife = table->Watch();
    modules.PreLoadModule(SelectTrumpCardModule::ModuleName, ui::CanvasType::UICanvas);
    panel = dynamic_cast<SelectTrumpCardModule*>(modules.FindModule(SelectTrumpCardModule::ModuleName));
    if (panel) panelLife = panel->Watch();
    modules.PreLoadModule(InitParamsModule::ModuleName, ui::CanvasType::UICanvas);
    if (auto* confirm = dynamic_cast<InitParamsModule*>(modules.FindModule(InitParamsModule::ModuleName)))
        confirm->onLeave = [this] { LeaveGame(); };
    table->InitTable();
    table->GetElement().SetAsFirstSibling();
    if (screens.closeHall) screens.closeHall();

    // The game driver makes the seats, draws or reads the first player and keeps it.
    GameSetup setup{Game().gameMode, Game().targetScore, Game().Is_DeClaration};
    driver = std::make_unique<GameDriver>(setup, dealRandom,
                                          firstPlayerStore ? *firstPlayerStore : platform::Preferences(), table);
    RoundDriver& deals = driver->Round();
    // Seats and recording are set before StartGame so they hold from the start of the game. The
    // callback looks up recordSink at call time, but whether deals are recorded at all is decided
    // here.
    deals.SetComputerSeats(computerSeats);
    deals.SetRecording(static_cast<bool>(recordSink));
    if (recordSink) deals.onRecord = [this](const DealRecord& record) { recordSink(record.ToJsonLine()); };
    driver->StartGame();
    // Comes after StartGame because it works on the seats that call made.
    GameBeloteInit();
    table->SetFirstPlayer();
    if (screens.gameStarted) screens.gameStarted();

    Game().SetTableView(table);
    round = std::make_unique<TableRound>(*table, panel, *driver, *this);
    // Comes last, when the round has its table, panel, driver and flag sink. The state is left
    // only once isPlay or isNewGame is up.
    round->GameCardsInit();
}

void GameFSM::GameBeloteInit() {
    platform::LogInfo("Log: 进入初始化方法");
    rules::PlayerController& seats = rules::PlayerController::GetInstance();
    seats.ClearHandCards();
    for (auto& seat : seats.playerInfos)
        if (seat) seat->CallBeloteMap.clear();
    table->SetTieColor();
    // Names and heads draw from GameRandom rather than dealRandom, so they do not shift the seeded
    // stream of the deals.
    seats.InitAiHeadTokenIndex(platform::GameRandom());
    seats.InitAiName(platform::GameRandom());
    table->SetAiHeadToken();
    table->SetAiName();
    table->SetGoalText();
    table->SetScoreText();
}

void GameFSM::OnInGame() {
    platform::Tweens().KillAll(true);
    platform::DelayManager::GetInstance().StopAll();
    // Whatever the table still had running from the deal's start is stopped before the first trick
    // begins.
    if (table) platform::Sequences().StopAll(table);
    Game().RoundStartTime = std::chrono::system_clock::now();
    if (round) round->BeginTricks();
}

void GameFSM::OnPlayerTurn() {
    if (round) round->PlayerTurn();
}

void GameFSM::OnAiTurn() {
    if (round) round->PlayGameRound();
}

void GameFSM::OnSettleScore() {
    if (!driver || !table) return;
    table->roundEndAnimePlaying = true;
    table->BlockHand(true);
    table->ShowUpGamerHandCards(false);
    const std::optional<rules::SettlementResult> result = driver->Round().Settle();
    // Counted even when Settle returns no result, because RunAutoplay watches this number to see
    // that a deal has ended.
    ++dealsSettled;
    table->SetScoreText();
    if (result) {
        if (screens.dealSettled) screens.dealSettled(*result);
        const char* outcome = result->outcome == rules::ContractOutcome::Made     ? "Done"
                              : result->outcome == rules::ContractOutcome::Failed ? "Failed"
                                                                                  : "Hanging";
        // The deal's gain of each group; the totals are on the score board.
        const auto line = [](const char* group, int gain, int) {
            return shell::ComposeForCurrentLanguage({GameModule_Belote::Localized(group), "  ", std::to_string(gain)});
        };
        table->ShowDealResult(GameModule_Belote::Localized(outcome),
                              line("Us", result->credit[rules::At(rules::Group::US)], Game().UsTotalScore),
                              line("Them", result->credit[rules::At(rules::Group::THEM)], Game().TheirTotalScore));
    }
    // Until the score sheet exists, the deal's result shows for a moment and the game goes on.
    auto next = [](GameFSM* self) -> platform::Sequence {
        co_await platform::WaitSeconds(kDealResultSeconds);
        self->table->HideDealResult();
        self->table->roundEndAnimePlaying = false;
        // Checked after the result has been shown. This branch leaves isSettleScore up; OnNewGame
        // lowers it.
        if (self->driver->TargetReached()) {
            self->driver->EndGame();  // ToGameOver raises isOver
            co_return;
        }
        self->driver->NextDeal();
        // If it stayed up, the next deal would go from inGame straight back to settleScore.
        self->isSettleScore = false;
        self->isNextGame = true;
    };
    // The coroutine takes self as a parameter because parameters are copied into its frame, while
    // a capture would die with the local lambda when this method returns.
    platform::Sequences().Start(next(this), {this, Watch()});
}

// Driver, round and modules are kept, so scores carry over; only the table is reset, with the old
// cards cleared before GameCardsInit sets up the new deal.
void GameFSM::OnNextGame() {
    platform::Tweens().KillAll();
    platform::DelayManager::GetInstance().StopAll();
    if (round) round->StopAll();
    if (!table || !round) return;
    platform::Sequences().StopAll(table);
    table->InitTable();
    table->SetScoreText();
    table->SetFirstPlayer();
    table->ClearCards();
    round->GameCardsInit();
}

void GameFSM::OnGameOver() {
    if (screens.gameEnded) screens.gameEnded();
    // A plugged-in screen takes over the exit: raising isNewGame leads to the hall, raising isGame
    // leads straight to another game.
    if (screens.showGameOver) {
        screens.showGameOver();
        return;
    }
    // Until the game-over screen exists: the winner is shown, then the way home.
    if (table) {
        const bool won = Game().winner == rules::Group::US;
        table->ShowDealResult(GameModule_Belote::Localized(won ? "Win" : "Lose"),
                              shell::ComposeForCurrentLanguage(
                                  {GameModule_Belote::Localized("Us"), "  ", std::to_string(Game().UsTotalScore)}),
                              shell::ComposeForCurrentLanguage({GameModule_Belote::Localized("Them"), "  ",
                                                                std::to_string(Game().TheirTotalScore)}));
    }
    auto home = [](GameFSM* self) -> platform::Sequence {
        co_await platform::WaitSeconds(kGameOverSeconds);
        // A leftover isOver would end the next game at its first settlement.
        self->isOver = false;
        self->isNewGame = true;
    };
    platform::Sequences().Start(home(this), {this, Watch()});
}

void GameFSM::OnNewGame() {
    StopEverything();
    if (table) table->ShowUpGamerHandCards(false);
    platform::LogInfo("进入新游戏>>>>>>");
    // Dropped before the driver and the table it refers to; the driver itself must survive until
    // LeaveToHall has run.
    round.reset();
    if (driver)
        driver->LeaveToHall();  // the table reset for a new game, the seats gone
    else
        Game().ReinitializeData_newGame();
    driver.reset();
    if (table) {
        table->ClearCards();
        table->isLookingOther = false;
        if (Game().GetTableView() == table) Game().SetTableView(nullptr);
        ui::UIManager::GetInstance().CloseModuleWithoutAnime(GameModule_Belote::ModuleName);
    }
    if (panel) panel->ClosePanel();
    if (rules::PlayerController::GetInstance().GetPlayer(0)) rules::PlayerController::GetInstance().ClearPlayers();
    // Left up, it would send the next game from inGame straight to settleScore.
    isSettleScore = false;
    if (screens.showHall) screens.showHall();
}

}  // namespace flow
