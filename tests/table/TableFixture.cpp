/*
 * Runs a real game without a screen and plays the human seat in it. SetUp builds the app, joins
 * its services and hangs the game's state machine under the system root; StartGame then sets the
 * mode and the seed before pressing Play. From there RunUntil drives everything: it tests the
 * condition, lets ActAsHuman answer an open question, and otherwise steps one frame. The parts
 * share the game pointer, which is usable only between SetUp and TearDown.
 */
#include "tests/table/TableFixture.h"

#include "app/GameServices.h"
#include "flow/game/AutoPlayer.h"
#include "flow/table/CardInstance.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/SelectTrumpCardModule.h"
#include "flow/table/TableRound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/time/MainLoop.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/UIManager.h"

namespace flow_test {
namespace {

// Counts the element itself and all that hangs below it. The rfind from position 0 is a
// starts-with test, so "Card_" finds the card objects and an empty prefix matches every element.
int CountNamed(const platform::Element& root, std::string_view prefix) {
    int n = root.Name().rfind(prefix, 0) == 0 ? 1 : 0;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) n += CountNamed(*root.Child(i), prefix);
    return n;
}

}  // namespace

void TableFixture::SetUp() {
    // A test that sets another width before calling this keeps its own size; 1920 itself is
    // replaced.
    if (windowWidth == 1920) {  // the fixture's default: a phone held sideways, as the game opens
        windowWidth = 1280;
        windowHeight = 720;
    }
    HeadlessApp::SetUp();
    app::ConnectGameServices({language, false});
    game = platform::CurrentScene().SystemRoot().CreateChild("GameFSM")->AddComponent<flow::GameFSM>();
    game->SetRecording([this](const std::string& line) { records.push_back(line); });
}

void TableFixture::TearDown() {
    game = nullptr;
    HeadlessApp::TearDown();
}

void TableFixture::StartGame(platform::GameMode mode, std::uint64_t seed) {
    shell::GameConst::GetInstance().gameMode =
        mode == platform::GameMode::Coinche ? platform::GameMode::Coinche : platform::GameMode::Belote;
    game->SetDealSeed(seed);
    game->PlayFromTitle();
    ASSERT_TRUE(RunUntil([this] { return game->Round() != nullptr; }, 5)) << "the table never came";
}

double TableFixture::GameTime() const {
    return platform::MainLoop().Clock().GameTime();
}

flow::GameModule_Belote& TableFixture::Table() const {
    return *game->Table();
}

int TableFixture::CountElementsNamed(std::string_view prefix) const {
    platform::Scene& scene = platform::CurrentScene();
    return CountNamed(scene.GameCanvasRoot(), prefix) + CountNamed(scene.UICanvasRoot(), prefix) +
           CountNamed(scene.CanvasRoot(), prefix);
}

// The condition is tested before the human acts, so a wait for a question stops with that question
// still unanswered. An answer skips the frame step, and the condition is looked at again first.
bool TableFixture::RunUntil(const std::function<bool()>& done, double gameSeconds) {
    const double until = GameTime() + gameSeconds;
    // Real time passes even while the menu holds the game clock, so a frozen game also ends the wait.
    for (long long frame = 0; frame < 200000; ++frame) {
        if (done()) return true;
        if (GameTime() > until) return false;
        if (humanActs && ActAsHuman()) continue;
        backend->Step(frameSeconds);
        // Repeats are folded: twenty frames of aiTurn in a row add one entry. Only the state
        // standing after a step is seen.
        if (states.empty() || states.back() != game->stateName) states.push_back(game->stateName);
    }
    return done();
}

bool TableFixture::ActAsHuman() {
    flow::TableRound* round = game->Round();
    if (!round) return false;
    if (round->WaitingForHumanCall()) {
        auto* panel = dynamic_cast<flow::SelectTrumpCardModule*>(
            ui::UIManager::GetInstance().FindModule(flow::SelectTrumpCardModule::ModuleName));
        if (!panel || !panel->IsOpen()) return false;
        const rules::AuctionCall call = *script.Answer(*round)->call;
        // The chosen level is read again after each tap, and twelve tries bound the loop if it
        // does not arrive.
        if (call.kind == rules::CallKind::Bid)
            for (int guard = 0; guard < 12 && panel->ChosenLevel() != call.level; ++guard)
                if (const auto at =
                        flow::AutoPlayer::TouchPoint(panel->ChosenLevel() < call.level ? "PlusBtn#" : "MinusBtn#"))
                    backend->TapCanvas(*at);
        auto at = flow::AutoPlayer::TouchPoint(flow::AutoPlayer::ButtonFor(call, panel->ChosenLevel()));
        if (!at) at = flow::AutoPlayer::TouchPoint("PassBtn#");  // a call the panel never offers
        EXPECT_TRUE(at.has_value());
        if (at) backend->TapCanvas(*at);
        ++humanCalls;
        return true;
    }
    if (round->WaitingForHumanCard() && Table().HandAcceptsTouches()) {
        const std::string name = flow::CardInstance::ObjectName(*script.Answer(*round)->card);
        const auto at = flow::AutoPlayer::TouchPoint(name);
        EXPECT_TRUE(at.has_value()) << name << " cannot be touched";
        if (!at) return false;
        if (humanDrags)
            backend->DragCanvas(*at, {960, 640});
        else
            backend->TapCanvas(*at);
        ++humanCards;
        return true;
    }
    return false;
}

}  // namespace flow_test
