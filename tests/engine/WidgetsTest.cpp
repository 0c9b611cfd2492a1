// The slider, the dropdown and the scrollbar, made from a template and used only through the
// headless backend's pointer input, as a player's finger would.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Dropdown.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Scrollbar.h"
#include "platform/engine/components/Slider.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/HeadlessApp.h"

using namespace platform;

namespace {

// A 1920 x 1080 panel on a 1920 x 1080 window: canvas units are window pixels. The slider's track
// runs from x 660 to 1260 at y 840, the dropdown sits at the centre, the strip of three 400-unit pages
// at y 240 with its bar below.
constexpr const char* kPanel = R"({"name": "Panel", "sizeDelta": [1920, 1080], "children": [
  {"name": "Volume#", "anchoredPosition": [0, 300], "sizeDelta": [600, 40],
   "components": [{"type": "Image"}, {"type": "Slider", "min": 0, "max": 10, "wholeNumbers": true, "value": 5}],
   "children": [{"name": "Fill", "components": [{"type": "Image"}]},
                {"name": "Handle", "sizeDelta": [40, 60], "components": [{"type": "Image"}]}]},
  {"name": "Speed#", "sizeDelta": [400, 80],
   "components": [{"type": "Image"}, {"type": "Dropdown", "options": ["Slow", "Normal", "Fast"], "value": 1,
                  "rowHeight": 70}],
   "children": [{"name": "Label", "components": [{"type": "Text", "fontSize": 40}], "stretch": true},
                {"name": "List", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1], "sizeDelta": [0, 10],
                 "components": [{"type": "Image"}]}]},
  {"name": "Pages", "anchoredPosition": [0, -300], "sizeDelta": [400, 200],
   "components": [{"type": "Image"}, {"type": "ScrollArea", "horizontal": true, "vertical": false, "inertia": false}],
   "children": [{"name": "Content", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                 "sizeDelta": [1200, 200], "components": [{"type": "Image"}]}]},
  {"name": "Bar#", "anchoredPosition": [0, -420], "sizeDelta": [400, 20],
   "components": [{"type": "Image"}, {"type": "Scrollbar", "size": 0.3333, "scrollArea": "Pages"}],
   "children": [{"name": "Handle", "components": [{"type": "Image"}]}]}
]})";

class Widgets : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        LogCapture log;
        panel = TemplateLoader::InstantiateText(kPanel, "UI/Widgets", CurrentScene().UICanvasRoot());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(log.CountAt(LogLevel::Warning) + log.CountAt(LogLevel::Error), 0);
        slider = panel->Find("Volume#")->GetComponent<Slider>();
        dropdown = panel->Find("Speed#")->GetComponent<Dropdown>();
        bar = panel->Find("Bar#")->GetComponent<Scrollbar>();
        pages = panel->Find("Pages")->GetComponent<ScrollArea>();
        backend->Step();
    }
    std::string Label() const { return panel->Find("Speed#/Label")->GetComponent<Text>()->GetText(); }

    Element* panel = nullptr;
    Slider* slider = nullptr;
    Dropdown* dropdown = nullptr;
    Scrollbar* bar = nullptr;
    ScrollArea* pages = nullptr;
};

TEST_F(Widgets, ASliderTakesTheValueUnderTheFingerInWholeStepsAndShowsIt) {
    ASSERT_NE(slider, nullptr);
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
    EXPECT_EQ(slider->Value(), 5);

    backend->TapCanvas({660 + 600 * 0.31f, 840});  // a tap near 3
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_NEAR(panel->Find("Volume#/Fill")->AnchorMax().x, 0.3f, 1e-5);
    EXPECT_NEAR(panel->Find("Volume#/Handle")->AnchorMin().x, 0.3f, 1e-5);

    backend->DragCanvas({840, 840}, {1500, 830});  // past the right end: held at the top
    EXPECT_EQ(slider->Value(), 10);
    backend->DragCanvas({1200, 840}, {100, 850});  // and the left
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(heard.front(), 3);
    EXPECT_EQ(heard.back(), 0);

    const std::size_t before = heard.size();
    backend->TapCanvas({660, 840});  // the value it has: no news
    EXPECT_EQ(heard.size(), before);

    slider->SetInteractable(false);
    backend->TapCanvas({1200, 840});
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(Widgets, ASliderKeepsOddValuesAndRangesSane) {
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->Value(), 0);
    slider->SetValue(7.6f);
    EXPECT_EQ(slider->Value(), 8);
    slider->SetRange(20, 12);  // turned round, and the value brought in
    EXPECT_EQ(slider->MinValue(), 12);
    EXPECT_EQ(slider->MaxValue(), 20);
    EXPECT_EQ(slider->Value(), 12);
    slider->SetRange(3, 3);  // nothing to slide: no division by nothing
    EXPECT_EQ(slider->NormalizedValue(), 0);
    backend->TapCanvas({1000, 840});
    EXPECT_EQ(slider->Value(), 3);
}

TEST_F(Widgets, ADropdownOpensAboveEverythingChoosesByTapAndClosesOnATapElsewhere) {
    ASSERT_NE(dropdown, nullptr);
    std::vector<int> heard;
    dropdown->OnValueChanged().AddListener([&](int v) { heard.push_back(v); });
    EXPECT_EQ(Label(), "Normal");
    EXPECT_FALSE(panel->Find("Speed#/List")->ActiveSelf());

    backend->TapCanvas({960, 540});
    ASSERT_TRUE(dropdown->IsOpen());
    ASSERT_NE(dropdown->Row(2), nullptr);
    // The rows hang below the box, in order, over the slider's track and whatever else lies there.
    EXPECT_LT(dropdown->Row(2)->WorldPosition().y, dropdown->Row(0)->WorldPosition().y);
    backend->TapElement(*dropdown->Row(2));
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(Label(), "Fast");
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_FALSE(panel->Find("Speed#/List")->ActiveSelf()) << "the list is back home, hidden";

    backend->TapCanvas({960, 540});
    ASSERT_TRUE(dropdown->IsOpen());
    backend->TapCanvas({1200, 840});  // on the slider's track, beside the list
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(slider->Value(), 5) << "the tap that closes the list reaches nothing behind it";
    EXPECT_EQ(dropdown->Value(), 2);

    backend->TapCanvas({960, 540});
    backend->TapElement(*dropdown->Row(2));  // the chosen one again: closed, no news
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Widgets, ADropdownWithoutOptionsOrGoneAwayLeavesNothingBehind) {
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->Value(), 1) << "an index past the options is refused";
    dropdown->SetOptions({});
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(Label(), "");
    backend->TapCanvas({960, 540});
    EXPECT_FALSE(dropdown->IsOpen());

    dropdown->SetOptions({"A", "B"});
    EXPECT_EQ(dropdown->Value(), 0);
    backend->TapCanvas({960, 540});
    ASSERT_TRUE(dropdown->IsOpen());
    const std::size_t layerChildren = CurrentScene().UICanvasRoot().ChildCount();
    panel->Destroy();  // the screen goes while its list is open
    backend->Step();
    EXPECT_EQ(CurrentScene().UICanvasRoot().ChildCount(), layerChildren - 2) << "panel and catcher both gone";
    backend->TapCanvas({960, 540});
}

TEST_F(Widgets, AScrollbarDrivesAndFollowsItsScrollArea) {
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->JoinedArea(), pages);
    Element* content = panel->Find("Pages/Content");
    bar->SetValue(1);
    EXPECT_NEAR(pages->HorizontalProgress(), 1, 1e-5);
    EXPECT_NEAR(content->AnchoredPosition().x, -800, 1e-2);
    bar->SetValue(0);

    backend->DragCanvas({1100, 240}, {700, 240});  // the content half of its way
    backend->Step();
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4);
    const Element* handle = panel->Find("Bar#/Handle");
    EXPECT_NEAR(handle->AnchorMin().x, 0.5f * (1 - bar->Size()), 1e-4);
    EXPECT_NEAR(handle->AnchorMax().x - handle->AnchorMin().x, bar->Size(), 1e-4);

    // The handle (a third of the 400-unit bar, now centred on x 960) dragged by a quarter of its travel.
    backend->DragCanvas({960, 120}, {960 + 400 * (2.0f / 3) / 4, 120});
    EXPECT_NEAR(bar->Value(), 0.75f, 1e-3);
    EXPECT_NEAR(pages->HorizontalProgress(), 0.75f, 1e-3);

    backend->TapCanvas({762, 120});  // on the bar, left of the handle: the handle's middle comes there
    EXPECT_NEAR(bar->Value(), 0, 1e-3);
}

TEST_F(Widgets, AScrollbarKeepsOddInputWithinItsBounds) {
    bar->SetValue(std::numeric_limits<float>::infinity());
    EXPECT_EQ(bar->Value(), 0) << "not a number it can use";
    bar->SetValue(3);
    EXPECT_EQ(bar->Value(), 1);
    bar->SetSize(0);
    EXPECT_EQ(bar->Size(), Scrollbar::MinSize);
    bar->SetSize(1);  // nothing to move along
    backend->DragCanvas({900, 120}, {1100, 120});
    EXPECT_EQ(bar->Value(), 1);

    panel->Find("Pages")->Destroy();
    backend->Step();
    EXPECT_EQ(bar->JoinedArea(), nullptr);
    bar->SetValue(0.5f);
    EXPECT_EQ(bar->Value(), 0.5f);
}

}  // namespace
