/*
 * Simulated pointer input on a headless canvas checks how controls share gestures with the
 * scrolling list around them. SetUp builds a list with a switch inside, and the tests add a button
 * or toggles or turn the list into a horizontal strip. Pointer positions are canvas units with y
 * upwards and (960, 540) in the middle, so the list covers x 560 to 1360 and y 240 to 840.
 * Expected values follow from that geometry.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Switch.h"
#include "platform/engine/components/Toggle.h"
#include "platform/engine/components/ToggleGroup.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/HeadlessApp.h"

using namespace platform;

namespace {

class Controls : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // A settings list 600 high holding 1600 units of rows, with a switch in it.
        Element* list = CurrentScene().UICanvasRoot().CreateChild("List");
        list->SetSizeDelta({800, 600});
        list->AddComponent<Image>();
        scroll = list->AddComponent<ScrollArea>();
        // Without inertia the content stops where the pointer leaves it, so positions can be
        // checked exactly.
        scroll->SetInertia(false);
        content = list->CreateChild("Content");
        // Anchors and pivot sit on the top edge, so y 0 shows the first rows and scrolling down
        // raises y, up to 1600 - 600 = 1000. A width delta of 0 means as wide as the list.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1600});
        Element* track = content->CreateChild("SoundSwitch#");
        track->SetAnchors({0.5f, 1}, {0.5f, 1});
        track->SetAnchoredPosition({0, -300});  // the centre of the list at first
        track->SetSizeDelta({200, 80});
        track->AddComponent<Image>();
        Element* knob = track->CreateChild("Knob");
        knob->SetSizeDelta({80, 80});
        knob->AddComponent<Image>();
        sw = track->AddComponent<Switch>();
        // One frame has to run before input, so that the new components have had their Start.
        backend->Step();
    }
    ScrollArea* scroll = nullptr;
    Element* content = nullptr;
    Switch* sw = nullptr;
};

TEST_F(Controls, SwitchFollowsSidewaysDragsAndLetsVerticalOnesScrollTheList) {
    int changes = 0;
    sw->OnValueChanged().AddListener([&](bool) { ++changes; });
    // 140 across against 5 up counts as sideways, so the switch takes the drag and the list stays
    // put.
    backend->DragCanvas({900, 540}, {1040, 545});  // to the right
    EXPECT_TRUE(sw->IsOn());
    EXPECT_EQ(sw->Value(), 1);
    // An 80 wide knob in a 200 wide track rests 60 from the centre, so going back 50 leaves it
    // about 10 to the right.
    backend->DragCanvas({1040, 540}, {990, 540}, 4);  // back a little, lifted still right of the centre
    EXPECT_TRUE(sw->IsOn());

    backend->DragCanvas({960, 540}, {965, 840});  // up the list
    EXPECT_TRUE(sw->IsOn());
    // The content moves by the full pointer distance, 840 - 540 = 300; what was travelled before
    // the list took the drag is not lost.
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3);
    // Just the first drag changed the value. The second ended on the same side, and ending where
    // it began raises no event.
    EXPECT_EQ(changes, 1);

    backend->TapCanvas({960, 540 + 300});  // it moved up with the list; a tap flips it
    EXPECT_FALSE(sw->IsOn());
    EXPECT_EQ(changes, 2);
}

TEST_F(Controls, AButtonInAListLetsGoWhenTheListTakesTheDrag) {
    Element* row = content->CreateChild("RulesBtn#");
    row->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->SetAnchoredPosition({0, -450});  // canvas y 390, below the switch
    row->SetSizeDelta({600, 100});
    row->AddComponent<Image>();
    auto* button = row->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });

    backend->PointerDown(backend->CanvasToWindow({960, 390}));
    backend->Step();
    EXPECT_TRUE(button->IsPressed());
    // The pointer climbs from 390 to 600 with a frame after each move, so the list can take over
    // the drag while the button is held.
    for (int y = 400; y <= 600; y += 50) {
        backend->PointerMove(backend->CanvasToWindow({960, static_cast<float>(y)}));
        backend->Step();
    }
    EXPECT_FALSE(button->IsPressed());
    EXPECT_NEAR(content->AnchoredPosition().y, 210, 1e-3);
    // The row has moved up by 210 as well, so the pointer is lifted over the button. There is no
    // click because the press was already given up.
    backend->PointerUp(backend->CanvasToWindow({960, 600}));
    backend->Step();
    EXPECT_EQ(clicks, 0);

    // A fresh tap at the row's new place clicks, so the abandoned press leaves nothing behind.
    backend->TapCanvas({960, 390 + 210});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, PageStripsReadAndSetTheirHorizontalPosition) {
    scroll->SetVertical(false);
    scroll->SetHorizontal(true);
    // Now anchored to the left edge with a left pivot, so x runs from 0 on the first page down to
    // 800 - 3200 = -2400 on the last.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({3200, 0});  // four pages of 800
    content->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(scroll->HorizontalProgress(), 0, 1e-5);
    // Progress is the share of the 2400 units of travel: two thirds of it puts x at -1600, the
    // start of the third page.
    scroll->SetHorizontalProgress(2.0f / 3);
    EXPECT_NEAR(content->AnchoredPosition().x, -1600, 1e-2);
    EXPECT_NEAR(scroll->HorizontalProgress(), 2.0f / 3, 1e-5);
    backend->DragCanvas({1200, 300}, {400, 300});  // a page further, then held at the end
    EXPECT_NEAR(scroll->HorizontalProgress(), 1, 1e-5);
}

TEST_F(Controls, GroupedTogglesStayExclusiveAndKeepOneOn) {
    Element* group = CurrentScene().UICanvasRoot().CreateChild("Targets");  // above the list
    auto* toggles = group->AddComponent<ToggleGroup>();
    std::vector<Toggle*> members;
    for (int i = 0; i < 3; ++i) {
        Element* e = group->CreateChild("Target" + std::to_string(i));
        // The toggles are centred on canvas x 660, 960 and 1260. The outer ones lie outside the
        // group's own rectangle and still receive taps.
        e->SetAnchoredPosition({-300.0f + 300 * i, 0});
        e->AddComponent<Image>();
        Element* tick = e->CreateChild("Tick");
        auto* tickImage = tick->AddComponent<Image>();
        auto* t = e->AddComponent<Toggle>();
        t->SetGraphic(tickImage);
        t->SetGroup(toggles);
        members.push_back(t);
    }
    // Switched on from code first, so the tap on the third toggle has a member to switch off
    // through the group.
    members[0]->SetIsOn(true);
    backend->TapCanvas({960 + 300, 540});
    EXPECT_FALSE(members[0]->IsOn());
    EXPECT_TRUE(members[2]->IsOn());
    // The graphic shows the state through its state alpha: 0 when off, 1 when on.
    EXPECT_FLOAT_EQ(members[0]->GetGraphic()->StateAlpha(), 0);
    EXPECT_FLOAT_EQ(members[2]->GetGraphic()->StateAlpha(), 1);
    backend->TapCanvas({960 + 300, 540});  // the one that is on stays on
    EXPECT_TRUE(members[2]->IsOn());
    EXPECT_EQ(toggles->ActiveToggle(), members[2]);
}

}  // namespace
