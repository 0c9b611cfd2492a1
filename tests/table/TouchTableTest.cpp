// The human's cards played with real SDL touch events through the SDL backend (dummy video driver):
// a tap, a drag out of the hand, and a second finger on the glass during a drag.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/GameServices.h"
#include "flow/game/AutoPlayer.h"
#include "flow/game/GameFSM.h"
#include "flow/game/HumanSeatScript.h"
#include "flow/round/RoundDriver.h"
#include "flow/table/CardInstance.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/SelectTrumpCardModule.h"
#include "flow/table/TableRound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/time/MainLoop.h"
#include "rules/PlayerController.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/UIManager.h"
#include "tests/support/FreshApp.h"
#include "tests/support/PlatformAbilities.h"

namespace {

using platform::Vec2;

constexpr double Frame = 1.0 / 60;
constexpr double WaitingFrame = 1.0 / 20;  // while nobody touches: fewer frames drawn, same game
constexpr SDL_TouchID Glass = 7;

class TouchTableTest : public testing_support::FreshApp {
protected:
    void SetUp() override {
        BELOTE_SKIP_WITHOUT_SDL_VIDEO();
        FreshApp::SetUp();
        platform::SdlBackendOptions options;
        options.sound = false;
        options.hidden = true;  // 1280 x 720, a phone held sideways
        backend = platform::SdlBackend::Create(options);
        ASSERT_NE(backend, nullptr) << "SDL could not start with the dummy video driver";
        app::ConnectGameServices({std::string("en"), false});
        shell::GameConst::GetInstance().gameMode = platform::GameMode::Belote;
        game = platform::CurrentScene().SystemRoot().CreateChild("GameFSM")->AddComponent<flow::GameFSM>();
        game->SetDealSeed(91);
        game->PlayFromTitle();
        ASSERT_TRUE(RunUntil([this] { return game->Round() != nullptr; }));
    }
    void TearDown() override {
        game = nullptr;
        backend.reset();
        FreshApp::TearDown();
    }

    // One finger report at a canvas point, as the phone's screen sends it. With `mouseCopy`, also the
    // mouse event SDL makes of it, which must not count twice.
    static void Finger(Uint32 type, SDL_FingerID finger, Vec2 canvas, bool mouseCopy = false) {
        const platform::CanvasScaler& screen = platform::CurrentScene().Screen();
        const Vec2 window = screen.CanvasToWindow(canvas);
        SDL_Event e{};
        e.type = type;
        e.tfinger.timestamp = SDL_GetTicks();
        e.tfinger.touchId = Glass;
        e.tfinger.fingerId = finger;
        e.tfinger.x = window.x / screen.WindowWidth();
        e.tfinger.y = window.y / screen.WindowHeight();
        e.tfinger.pressure = 1;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        if (mouseCopy) Mouse(type, window, SDL_TOUCH_MOUSEID);
    }
    // A mouse report in window pixels; `which` SDL_TOUCH_MOUSEID marks one made from a touch.
    static void Mouse(Uint32 fingerType, Vec2 window, Uint32 which) {
        SDL_Event m{};
        if (fingerType == SDL_FINGERMOTION) {
            m.type = SDL_MOUSEMOTION;
            m.motion.which = which;
            m.motion.x = static_cast<int>(window.x);
            m.motion.y = static_cast<int>(window.y);
        } else {
            m.type = fingerType == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            m.button.which = which;
            m.button.button = SDL_BUTTON_LEFT;
            m.button.state = m.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            m.button.clicks = 1;
            m.button.x = static_cast<int>(window.x);
            m.button.y = static_cast<int>(window.y);
        }
        ASSERT_EQ(SDL_PushEvent(&m), 1) << SDL_GetError();
    }
    void Step(int frames = 1, double seconds = Frame) {
        for (int i = 0; i < frames; ++i) backend->StepFrame(seconds);
    }
    void FingerTap(Vec2 canvas, bool mouseCopy = true) {
        Finger(SDL_FINGERDOWN, 1, canvas, mouseCopy);
        Step();
        Finger(SDL_FINGERUP, 1, canvas, mouseCopy);
        Step();
    }

    bool RunUntil(const std::function<bool()>& done, int frames = 20 * 600) {
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            if (!AnswerCall()) Step(1, WaitingFrame);
        }
        return done();
    }
    // The trump selection answered by the computer's rules, with fingers on the panel's buttons.
    bool AnswerCall() {
        flow::TableRound* round = game->Round();
        if (!round || !round->WaitingForHumanCall()) return false;
        auto* panel = dynamic_cast<flow::SelectTrumpCardModule*>(
            ui::UIManager::GetInstance().FindModule(flow::SelectTrumpCardModule::ModuleName));
        if (!panel || !panel->IsOpen()) return false;
        const rules::AuctionCall call = *script.Answer(*round)->call;
        auto at = flow::AutoPlayer::TouchPoint(flow::AutoPlayer::ButtonFor(call, panel->ChosenLevel()));
        if (!at) at = flow::AutoPlayer::TouchPoint("PassBtn#");
        if (!at) return false;
        FingerTap(*at);
        return true;
    }
    // Until the human may play; answers the card the computer's rules would choose.
    rules::Card HumanTurn() {
        EXPECT_TRUE(RunUntil(
            [this] { return game->Round() && game->Round()->WaitingForHumanCard() && Table().HandAcceptsTouches(); }));
        return *script.Answer(*game->Round())->card;
    }
    flow::GameModule_Belote& Table() const { return *game->Table(); }
    Vec2 TouchPoint(const rules::Card& card) const {
        const auto at = flow::AutoPlayer::TouchPoint(flow::CardInstance::ObjectName(card));
        EXPECT_TRUE(at.has_value()) << flow::CardInstance::ObjectName(card) << " cannot be touched";
        return at.value_or(Vec2{});
    }
    bool InHand(const rules::Card& card) const {
        const flow::CardInstance* instance = Table().FindCard(card);
        return instance && instance->GetElement().Parent() == Table().HandArea(0);
    }
    // Where a dragged card sits, in canvas units.
    Vec2 CardAt(const rules::Card& card) const { return Table().FindCard(card)->GetElement().WorldPosition(); }

    std::unique_ptr<platform::SdlBackend> backend;
    flow::GameFSM* game = nullptr;
    flow::HumanSeatScript script;
};

TEST_F(TouchTableTest, AQuickTapPlaysTheCardOnce) {
    const rules::Card card = HumanTurn();
    const int drops = Table().DroppedCount();
    FingerTap(TouchPoint(card));
    EXPECT_EQ(Table().DroppedCount(), drops + 1);
    EXPECT_FALSE(InHand(card));
    // A whole deal more of taps: every card of the human goes down by touch.
    ASSERT_TRUE(RunUntil([&] {
        if (game->stateName == "settleScore") return true;
        flow::TableRound* round = game->Round();
        if (round && round->WaitingForHumanCard() && Table().HandAcceptsTouches())
            FingerTap(TouchPoint(*script.Answer(*round)->card));
        return false;
    })) << "stuck in "
        << game->stateName;
    EXPECT_EQ(Table().DroppedCount(), 32);
}

// A finger that slides the card up out of the hand plays it; the card follows the finger on its way,
// also when SDL sends its mouse copies of the touch, or its touch copies of a real mouse.
struct DragCase {
    const char* name;
    bool withFinger;  // a finger with SDL's mouse copies; otherwise the mouse with SDL's touch copies
};

class TouchDrag : public TouchTableTest, public testing::WithParamInterface<DragCase> {
protected:
    void Report(Uint32 fingerType, Vec2 canvas) {
        if (GetParam().withFinger) {
            Finger(fingerType, 1, canvas, true);
            return;
        }
        Mouse(fingerType, platform::CurrentScene().Screen().CanvasToWindow(canvas), 0);
        SDL_Event copy{};
        copy.type = fingerType;
        copy.tfinger.touchId = SDL_MOUSE_TOUCHID;
        copy.tfinger.fingerId = 0;
        const platform::CanvasScaler& screen = platform::CurrentScene().Screen();
        const Vec2 window = screen.CanvasToWindow(canvas);
        copy.tfinger.x = window.x / screen.WindowWidth();
        copy.tfinger.y = window.y / screen.WindowHeight();
        ASSERT_EQ(SDL_PushEvent(&copy), 1);
    }
};

TEST_P(TouchDrag, ADragOutOfTheHandPlaysTheCard) {
    const rules::Card card = HumanTurn();
    const int drops = Table().DroppedCount();
    const Vec2 from = TouchPoint(card);
    Report(SDL_FINGERDOWN, from);
    Step(2);  // the press feedback allows the drag after a moment
    const Vec2 midway{from.x - 100, 420};
    for (const Vec2 at : {Vec2{from.x, from.y + 40}, Vec2{from.x - 50, 300}, midway}) {
        Report(SDL_FINGERMOTION, at);
        Step();
    }
    EXPECT_NEAR(CardAt(card).x, midway.x, 2);
    EXPECT_NEAR(CardAt(card).y, midway.y, 2);
    EXPECT_EQ(Table().DroppedCount(), drops);
    Report(SDL_FINGERMOTION, {960, 640});
    Step();
    Report(SDL_FINGERUP, {960, 640});
    Step();
    EXPECT_EQ(Table().DroppedCount(), drops + 1);
    EXPECT_FALSE(InHand(card));
}

INSTANTIATE_TEST_SUITE_P(FingerAndMouse, TouchDrag, testing::Values(DragCase{"Finger", true}, DragCase{"Mouse", false}),
                         [](const testing::TestParamInfo<DragCase>& info) { return info.param.name; });

// A second finger while a card is dragged: the card holds still until the glass has one finger
// again, and the second finger's own touches play nothing.
TEST_F(TouchTableTest, ASecondFingerHoldsTheDraggedCardAndPlaysNothing) {
    const rules::Card card = HumanTurn();
    const auto& hand = rules::PlayerController::GetInstance().GetPlayer(0)->handCards;
    ASSERT_GE(hand.size(), 2u);
    const rules::Card other = hand.front() == card ? hand.back() : hand.front();
    const Vec2 otherAt = TouchPoint(other);
    const int drops = Table().DroppedCount();

    const Vec2 from = TouchPoint(card);
    Finger(SDL_FINGERDOWN, 1, from);
    Step(2);
    const Vec2 held{from.x, 380};
    Finger(SDL_FINGERMOTION, 1, held);
    Step();
    ASSERT_NEAR(CardAt(card).y, held.y, 2) << "the drag never began";

    Finger(SDL_FINGERDOWN, 2, otherAt);
    Step();
    Finger(SDL_FINGERMOTION, 1, {from.x + 200, 500});
    Step();
    EXPECT_NEAR(CardAt(card).x, held.x, 2);
    EXPECT_NEAR(CardAt(card).y, held.y, 2);
    Finger(SDL_FINGERUP, 2, otherAt);
    Step();
    EXPECT_TRUE(InHand(other)) << "the second finger's tap played a card";
    EXPECT_EQ(Table().DroppedCount(), drops);

    const Vec2 free{from.x - 150, 560};
    Finger(SDL_FINGERMOTION, 1, free);
    Step();
    EXPECT_NEAR(CardAt(card).x, free.x, 2);
    EXPECT_NEAR(CardAt(card).y, free.y, 2);
    Finger(SDL_FINGERUP, 1, free);
    Step();
    EXPECT_EQ(Table().DroppedCount(), drops + 1);
    EXPECT_FALSE(InHand(card));
    EXPECT_TRUE(InHand(other));
}

}  // namespace
