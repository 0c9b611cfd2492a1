/*
 * Drives the engine's input path from outside: scripted fingers, mouse, wheel, back key and typing
 * go into a headless backend, and the checks look at which element or component answered. The
 * backend's raw pointer calls take window points, so canvas points pass through CanvasToWindow
 * first, while TapCanvas and DragCanvas take canvas points directly. Raw reports are only queued
 * until Step runs a frame, so a check on them has to follow a Step. Some tests ask Raycaster
 * directly what lies under a point, with no event involved. Handlers capture local counters and
 * lists by reference, and the checks read those afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/InputField.h"
#include "platform/engine/components/PointerListener.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/input/Raycaster.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/time/MainLoop.h"
#include "tests/support/HeadlessApp.h"

using namespace platform;

namespace {

// Elements made under Game() lie in the game layer; tests that need something in front of it build
// under UICanvasRoot() instead.
class InputRouting : public testing_support::HeadlessApp {
protected:
    void SetUp() override { HeadlessApp::SetUp(); }
    // A touchable square centred at a canvas point.
    Element* Square(Element& parent, const char* name, Vec2 centre, float size = 200) {
        Element* e = parent.CreateChild(name);
        // Both anchors sit on the parent's lower left corner, so the anchored position counts from
        // there. The pivot stays at its default centre, which makes that position the square's
        // middle: {200, 200} in a parent 400 wide is the parent's own centre.
        e->SetAnchors({0, 0}, {0, 0});
        e->SetAnchoredPosition(centre);
        e->SetSizeDelta({size, size});
        // The Image is what a touch lands on. Clearing its raycast flag, as done for Ghost below,
        // is enough to make the square untouchable.
        e->AddComponent<Image>();
        return e;
    }
    Element& Game() { return CurrentScene().GameCanvasRoot(); }
};

// Back spans x 400..600 and Front 450..650, so x 420 lies on Back alone and x 560 on both. The
// elements that must not answer are placed over the same points in the UI layer, where they would
// win if they counted.
TEST_F(InputRouting, HitsTheFrontmostTouchableElement) {
    Element* back = Square(Game(), "Back", {500, 500});
    Element* front = Square(Game(), "Front", {550, 500});
    Element* dialog = Square(CurrentScene().UICanvasRoot(), "Dialog", {900, 500});
    // Inactive and spanning x 350..550, so it would take the touch at x 420 if inactive elements
    // were not skipped.
    Element* hidden = Square(CurrentScene().UICanvasRoot(), "Hidden", {450, 500});
    hidden->SetActive(false);
    // Active and spanning x 370..570, so it covers both x 420 and x 560; only its cleared raycast
    // flag lets those touches reach the game layer.
    Element* ghost = Square(CurrentScene().UICanvasRoot(), "Ghost", {470, 500});
    ghost->GetComponent<Image>()->SetRaycastTarget(false);
    Element* tilted = Square(CurrentScene().UICanvasRoot(), "Tilted", {1500, 500}, 100);
    // Replaces the 100 x 100 size given above. Turned by 90 degrees, 400 x 40 covers x 1480..1520
    // and y 300..700: {1500, 680} hits, while {1650, 500} would hit only if the rotation were
    // ignored.
    tilted->SetSizeDelta({400, 40});
    tilted->SetRotation(90);  // now tall and thin

    struct Case {
        Vec2 point;
        Element* expected;
    };
    const Case cases[] = {
        {{420, 500}, back},    {{560, 500}, front},  // overlap: the later sibling is in front
        {{820, 500}, dialog},                        // the UI layer covers the game layer
        {{1500, 680}, tilted}, {{1650, 500}, nullptr}, {{50, 50}, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Raycaster::Raycast(CurrentScene(), c.point), c.expected) << c.point.x << "," << c.point.y;
    // Sibling order decides who is in front, so moving Front to the first place puts it behind
    // Back and the answer at the overlap flips.
    front->SetAsFirstSibling();
    EXPECT_EQ(Raycaster::Raycast(CurrentScene(), {560, 500}), back);
}

// Three squares share the centre {960, 540}: Table, Overlay on top of it, and Inside within
// Overlay. The group sits on Overlay, yet switching off its raycast blocking must remove Inside
// from the hits too, leaving Table.
TEST_F(InputRouting, FadeGroupsThatLetTouchesThroughHideTheirSubtree) {
    Element* table = Square(Game(), "Table", {960, 540}, 800);
    Element* overlay = Square(Game(), "Overlay", {960, 540}, 400);
    Square(*overlay, "Inside", {200, 200}, 100);
    auto* group = overlay->AddComponent<FadeGroup>();
    EXPECT_EQ(Raycaster::Raycast(CurrentScene(), {960, 540})->Name(), "Inside");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(Raycaster::Raycast(CurrentScene(), {960, 540}), table);
    group->SetEnabled(false);  // a disabled group has no say
    EXPECT_EQ(Raycaster::Raycast(CurrentScene(), {960, 540})->Name(), "Inside");
}

// Follows one button through a plain tap, a slide off it, a wandering press and two ways of being
// disabled. The click count carries on through the steps, so each expected value includes the
// clicks before it. The button spans x 810..1110 and y 390..690.
TEST_F(InputRouting, ButtonClicksOnTapButNotAfterSlidingOffOrDragging) {
    Element* e = Square(Game(), "PlayBtn#", {960, 540}, 300);
    auto* button = e->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    backend->TapCanvas({960, 540});
    EXPECT_EQ(clicks, 1);

    // Pressed look while held, released look after.
    backend->PointerDown(backend->CanvasToWindow({960, 540}));
    backend->Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(e->GetComponent<Image>()->StateTint(), Button::PressedTint);
    backend->PointerMove(backend->CanvasToWindow({960, 900}));  // slid off: no longer looks pressed
    backend->Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(e->GetComponent<Image>()->StateTint(), Color::White());
    // The press began on the button but ends at x 1500, outside it, so the count must stay at 1.
    backend->PointerUp(backend->CanvasToWindow({1500, 540}));  // released elsewhere
    backend->Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(clicks, 1);

    // A finger that wanders on the button still presses it: nothing else wants the drag.
    backend->DragCanvas({900, 540}, {1000, 540});
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    backend->TapCanvas({960, 540});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(e->GetComponent<Image>()->StateTint(), Button::DisabledTint);

    button->SetInteractable(true);
    // The button itself is interactable again here; the group alone has to stop the click.
    e->AddComponent<FadeGroup>()->SetInteractable(false);
    backend->TapCanvas({960, 540});
    EXPECT_EQ(clicks, 2);
}

// A release counts as either a tap or the end of a drag, not both. The cases go one unit to either
// side of the threshold, which is read from the input system so that they hold if its value
// changes.
TEST_F(InputRouting, TapsAndDragsAreToldApartByTheThreshold) {
    struct Case {
        float distance;
        bool tap, drag;
    };
    const float threshold = Input().DragThreshold();
    const Case cases[] = {
        {0, true, false}, {threshold - 1, true, false}, {threshold + 1, false, true}, {300, false, true}};
    for (const Case& c : cases) {
        // At 800 wide the card reaches from x 560 to 1360, so even the longest drag, ending at 960
        // + 300 = 1260, stays on it and the distance alone decides.
        Element* card = Square(Game(), "Card", {960, 540}, 800);
        auto* listener = card->AddComponent<PointerListener>();
        int taps = 0, begins = 0, moves = 0, ends = 0;
        listener->onTap = [&](const PointerEvent&) { ++taps; };
        listener->onBeginDrag = [&](const PointerEvent&) { ++begins; };
        listener->onDrag = [&](const PointerEvent&) { ++moves; };
        // At the end of a drag the event carries both ends: position is where the finger is now,
        // pressPosition still the point where it went down.
        listener->onEndDrag = [&](const PointerEvent& e) {
            ++ends;
            EXPECT_NEAR(e.position.x, 960 + c.distance, 0.01);
            EXPECT_EQ(e.pressPosition, Vec2(960, 540));
        };
        backend->DragCanvas({960, 540}, {960 + c.distance, 540}, 4);
        EXPECT_EQ(taps, c.tap ? 1 : 0) << "distance " << c.distance;
        EXPECT_EQ(begins, c.drag ? 1 : 0) << "distance " << c.distance;
        EXPECT_EQ(ends, c.drag ? 1 : 0) << "distance " << c.distance;
        // Only a lower bound is checked, since how many moves arrive depends on how the drag is
        // cut into steps and where the threshold falls among them.
        if (c.drag) {
            EXPECT_GE(moves, 1) << "distance " << c.distance;
        }
        // The handlers refer to counters local to this pass, so the card has to go before they
        // leave scope. It would also lie in the same place as the next card.
        card->Destroy();
        backend->Step();
    }
}

// Thirty frames of 1/60 s lie between press and release, which makes 0.5 s. Measured on the game
// clock at factor 2.5 it would come out as 1.25 s.
TEST_F(InputRouting, PressDurationIsRealTimeBetweenPressAndRelease) {
    Element* card = Square(Game(), "Card", {960, 540});
    // Starts at a value no press can have, so a tap that does not arrive fails the check as well.
    double duration = -1;
    card->AddComponent<PointerListener>()->onTap = [&](const PointerEvent& e) { duration = e.PressDuration(); };
    MainLoop().Clock().SetTimeFactor(2.5);  // game speed must not change a press's length
    const Vec2 p = backend->CanvasToWindow({960, 540});
    backend->PointerDown(p);
    backend->StepFrames(30, 1.0 / 60);
    backend->PointerUp(p);
    backend->Step(1.0 / 60);
    EXPECT_NEAR(duration, 0.5, 1e-6);
}

// With multi-touch off, the first finger owns the input: the second raises FingerCount and the
// fingerCount in events, but sends no down to the element under it.
TEST_F(InputRouting, ASecondFingerIsCountedButIgnoredUnlessMultiTouchIsOn) {
    Element* left = Square(Game(), "Left", {400, 540});
    Element* right = Square(Game(), "Right", {1500, 540});
    int leftDowns = 0, rightDowns = 0, fingersDuringDrag = 0;
    auto* l = left->AddComponent<PointerListener>();
    l->onDown = [&](const PointerEvent&) { ++leftDowns; };
    l->onBeginDrag = [&](const PointerEvent&) {};
    l->onDrag = [&](const PointerEvent& e) { fingersDuringDrag = e.fingerCount; };
    right->AddComponent<PointerListener>()->onDown = [&](const PointerEvent&) { ++rightDowns; };

    backend->PointerDown(backend->CanvasToWindow({400, 540}), 1);
    backend->PointerDown(backend->CanvasToWindow({1500, 540}), 2);
    backend->Step();
    EXPECT_EQ(Input().FingerCount(), 2);
    EXPECT_EQ(leftDowns, 1);
    EXPECT_EQ(rightDowns, 0);
    // Moves 80 units, far enough to become a drag and still on Left, which ends at x 500.
    backend->PointerMove(backend->CanvasToWindow({480, 540}), 1);
    backend->Step();
    EXPECT_EQ(fingersDuringDrag, 2);  // a card drag can see it is not alone on the glass
    backend->PointerUp(backend->CanvasToWindow({1500, 540}), 2);
    backend->PointerUp(backend->CanvasToWindow({480, 540}), 1);
    backend->Step();
    EXPECT_EQ(Input().FingerCount(), 0);

    // From here the second finger is routed like the first. New finger ids keep these presses
    // apart from the ones already lifted, and rightDowns goes from 0 to 1.
    Input().SetMultiTouchEnabled(true);
    backend->PointerDown(backend->CanvasToWindow({400, 540}), 3);
    backend->PointerDown(backend->CanvasToWindow({1500, 540}), 4);
    backend->Step();
    EXPECT_EQ(rightDowns, 1);
}

// Records the handlers' calls as one list, so their order is checked as well as their number. A
// spans x 300..500 and B 600..800, with a gap between them.
TEST_F(InputRouting, EnterAndExitFollowFingersAndTheMouse) {
    Element* a = Square(Game(), "A", {400, 540});
    Element* b = Square(Game(), "B", {700, 540});
    std::vector<std::string> seen;
    for (Element* e : {a, b}) {
        auto* l = e->AddComponent<PointerListener>();
        // The name is copied into each handler because this local ends with the loop pass, while
        // the handlers run later; the shared list outlives them all and is taken by reference.
        const std::string n = e->Name();
        l->onEnter = [&seen, n](const PointerEvent&) { seen.push_back(n + ".enter"); };
        l->onExit = [&seen, n](const PointerEvent&) { seen.push_back(n + ".exit"); };
        l->onDown = [&seen, n](const PointerEvent&) { seen.push_back(n + ".down"); };
        l->onUp = [&seen, n](const PointerEvent&) { seen.push_back(n + ".up"); };
    }
    // A finger: enter as it lands, exit as it slides off and as it lifts.
    backend->PointerDown(backend->CanvasToWindow({400, 540}), 0);
    backend->PointerMove(backend->CanvasToWindow({700, 540}), 0);
    backend->PointerUp(backend->CanvasToWindow({700, 540}), 0);
    backend->Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"A.enter", "A.down", "A.exit", "B.enter", "A.up", "B.exit"}));

    // The mouse hovers without a button, and stays over what it was released on.
    seen.clear();
    backend->MouseHover(backend->CanvasToWindow({400, 540}));
    // Still on A, so this move must not add a second enter.
    backend->MouseHover(backend->CanvasToWindow({410, 540}));
    backend->PointerDown(backend->CanvasToWindow({410, 540}));
    backend->PointerUp(backend->CanvasToWindow({410, 540}));
    backend->MouseHover(backend->CanvasToWindow({1500, 540}));
    backend->Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.exit"}));
}

// Feeds in reports that do not fit together: releases and moves of unknown fingers, a repeated
// press, and points off the window. The finger count has to return to 0, or a finger nobody holds
// would stay down.
TEST_F(InputRouting, OddReportsAreHarmless) {
    Element* e = Square(Game(), "E", {960, 540});
    int taps = 0;
    e->AddComponent<PointerListener>()->onTap = [&](const PointerEvent&) { ++taps; };
    const Vec2 p = backend->CanvasToWindow({960, 540});
    backend->PointerUp(p, 7);    // release without press
    backend->PointerMove(p, 8);  // move without press
    backend->PointerDown(p, 9);
    // The repeated press must not count as a second finger: one release ends it, giving one tap
    // and a finger count of 0.
    backend->PointerDown(p, 9);  // the same finger twice
    backend->Step();
    backend->PointerUp(p, 9);
    backend->Step();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Input().FingerCount(), 0);
    backend->PointerDown({-5000, 99999}, 1);  // far outside the window
    backend->Step();
    backend->PointerUp({-5000, 99999}, 1);
    backend->Step();
    EXPECT_EQ(taps, 1);
}

// The element goes away between press and release, so the release must find no one to tap.
// ADD_FAILURE fails the test only if the tap handler runs at all.
TEST_F(InputRouting, AHandlerMayDestroyWhatItWasPressedOn) {
    Element* e = Square(Game(), "E", {960, 540});
    auto* listener = e->AddComponent<PointerListener>();
    listener->onDown = [&](const PointerEvent&) { e->Destroy(); };
    listener->onTap = [&](const PointerEvent&) { ADD_FAILURE() << "a destroyed element got a tap"; };
    backend->TapCanvas({960, 540});
    EXPECT_EQ(Game().ChildCount(), 0u);
}

// The flag has to be up before the BackKey phase runs, stays readable after that frame, and drops
// with the next one.
TEST_F(InputRouting, BackKeyIsDownForExactlyOneFrame) {
    bool seenInBackKeyPhase = false;
    MainLoop().Add(FramePhase::BackKey, [&](const GameClock&) { seenInBackKeyPhase |= Input().BackKeyDown(); });
    backend->BackKey();
    backend->Step();
    EXPECT_TRUE(seenInBackKeyPhase);
    EXPECT_TRUE(Input().BackKeyDown());
    backend->Step();
    EXPECT_FALSE(Input().BackKeyDown());
}

// Walks through one whole edit: focus, typing, limit, erasing, and the end by a tap elsewhere. The
// field is handed neither child, yet it must drive both: Text shows what was typed and Placeholder
// shows only while there is nothing.
TEST_F(InputRouting, InputFieldTakesTypedTextWithinItsLimitAndEndsOnATapElsewhere) {
    Element* fieldElement = Square(Game(), "Name#", {960, 540}, 400);
    Element* label = fieldElement->CreateChild("Text");
    label->AddComponent<Text>();
    Element* placeholder = fieldElement->CreateChild("Placeholder");
    placeholder->AddComponent<Text>()->SetText("Your name");
    auto* field = fieldElement->AddComponent<InputField>();
    field->SetCharacterLimit(5);
    std::vector<std::string> ended;
    field->OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
    int selected = 0;
    field->OnSelect().AddListener([&] { ++selected; });
    bool keyboardShown = false;
    Input().SetTextInputHook([&](bool on) { keyboardShown = on; });

    EXPECT_TRUE(placeholder->ActiveSelf());
    backend->TapCanvas({960, 540});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(keyboardShown);
    backend->TapCanvas({960, 540});  // a second tap while editing takes no new focus
    EXPECT_EQ(selected, 1);
    backend->TypeText("Zoé");
    // Three of the five characters are taken, so after the tab is dropped only "li" fits and "e!"
    // is cut off.
    backend->TypeText("\tlie!");
    backend->Step();
    EXPECT_EQ(field->GetText(), "Zoéli");  // five characters, not five bytes; the tab dropped
    Input().QueueEditKey(EditKey::Backspace);
    backend->Step();
    EXPECT_EQ(field->GetText(), "Zoél");
    EXPECT_FALSE(placeholder->ActiveSelf());

    // Well outside the field, which spans x 760..1160 and y 340..740. Losing focus hides the
    // keyboard and reports the final text exactly once.
    backend->TapCanvas({100, 100});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(keyboardShown);
    EXPECT_EQ(ended, std::vector<std::string>{"Zoél"});
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Zoél");
}

// The app shapes what is typed for display (an Arabic name joins right to left); the field keeps the
// text as typed, and the caret sits where typing goes on.
TEST_F(InputRouting, InputFieldShowsTypedTextInItsShownForm) {
    Element* fieldElement = Square(Game(), "Name#", {960, 540}, 400);
    Element* label = fieldElement->CreateChild("Text");
    label->AddComponent<Text>();
    auto* field = fieldElement->AddComponent<InputField>();
    // The shown form is set on the class, not on this field, so it applies to other fields too and
    // is taken back at the end of the test.
    InputField::SetShownForm([](std::string_view typed) { return "<" + std::string(typed) + ">"; });
    field->SetText("Zo\u00E9");
    EXPECT_EQ(field->GetText(), "Zo\u00E9");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "<Zo\u00E9>");
    InputField::SetShownForm([](std::string_view) { return std::string("\uFE8F"); });  // a shaped Arabic letter
    backend->TapCanvas({960, 540});
    ASSERT_TRUE(field->IsFocused());
    // The caret stands left of the letter, since right-to-left typing goes on at the left.
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "|\uFE8F");
    InputField::SetShownForm(nullptr);
}

// The viewport covers y 340..740, so the drags below all begin inside it, even where they end
// outside.
TEST_F(InputRouting, ScrollAreaDragsItsContentWithinItsExtent) {
    Element* view = Square(Game(), "Rules", {960, 540}, 400);  // viewport 400 high
    auto* scroll = view->AddComponent<ScrollArea>();
    // Without this the content could glide on after the finger lifts, and the exact positions
    // below would not hold.
    scroll->SetInertia(false);
    Element* content = view->CreateChild("Content");
    // Pinned to the viewport's top edge at full width, with the pivot on top: an anchored y of 0
    // shows the content's top, and a larger y moves it up to reveal what lies below. The range is
    // 0 to 1000 - 400 = 600.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});                                // 600 more than the viewport
    Element* lowLine = Square(*content, "LowLine", {200, 300}, 50);  // from the content's lower left
    Element* highLine = Square(*content, "HighLine", {200, 700}, 50);

    // The content follows the finger from where it went down, threshold included.
    backend->DragCanvas({960, 500}, {960, 800}, 6);
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3);
    // Unlimited, this would give 300 + 600 = 900; the content stops at 600, which VerticalProgress
    // reports as 1.
    backend->DragCanvas({960, 400}, {960, 1000}, 6);  // far beyond the end
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-3);
    EXPECT_NEAR(scroll->VerticalProgress(), 1, 1e-4);
    backend->DragCanvas({960, 700}, {960, 100}, 6);  // back past the top
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
    // A negative amount scrolls down the content, so two notches raise its anchored y by two wheel
    // steps.
    Input().QueueWheel(backend->CanvasToWindow({960, 540}), -2);
    backend->Step();
    EXPECT_NEAR(content->AnchoredPosition().y, 2 * scroll->WheelStep(), 1e-3);
    // The viewport spans y 340..740 and the content's bottom is now at 740 + 120 - 1000 = -140: the
    // low line (y 160) is scrolled out of view and cannot be touched, the high one (y 560) can.
    EXPECT_EQ(Raycaster::Raycast(CurrentScene(), {960, 160}), nullptr);
    EXPECT_NE(lowLine, nullptr);
    EXPECT_EQ(Raycaster::Raycast(CurrentScene(), {960, 560}), highLine);
}

}  // namespace

namespace {

// Buttons are found here by element name rather than by point, so no positions are set up.
class TappingByName : public testing_support::HeadlessApp {};

// TapNamed reports through its return value whether the touch could be made and logs the reason
// when it could not. The button is tried in the open, under a dialog, and after the dialog is
// hidden.
TEST_F(TappingByName, TapsOnlyWhatAPlayerCouldTouch) {
    Element* take = CurrentScene().GameCanvasRoot().CreateChild("TakeBtn#");
    take->AddComponent<Image>();
    int clicks = 0;
    take->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    LogCapture log;

    EXPECT_TRUE(backend->TapNamed("TakeBtn#"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(backend->TapNamed("PassBtn#"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "\"PassBtn#\": no such element"), 1);

    Element* dialog = CurrentScene().UICanvasRoot().CreateChild("QuitDialog");
    // Fills the whole UI canvas, so the button below is covered wherever it lies.
    dialog->Stretch();
    dialog->AddComponent<Image>();
    EXPECT_FALSE(backend->TapNamed("TakeBtn#"));  // covered by the dialog
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "UICanvas/QuitDialog is in the way"), 1);
    EXPECT_EQ(clicks, 1);
    dialog->SetActive(false);
    EXPECT_TRUE(backend->TapNamed("TakeBtn#"));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
