/*
 * Checks how JSON templates become element trees, and what is logged when they are faulty. Most
 * tests pass text straight to InstantiateText, whose second argument is the asset name used in
 * messages; others go through Instantiate, which looks a template up by path. Text that cannot be
 * parsed, or whose top is not an object, yields null, while a bad part inside a good tree is
 * skipped and the rest is still made. The log is captured throughout, and tests with several cases
 * clear it before each one so that counts belong to that case alone.
 */
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/components/Toggle.h"
#include "platform/engine/components/ToggleGroup.h"
#include "platform/engine/templates/ComponentReaders.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "shell/localization/LocalizationComponents.h"
#include "tests/engine/RecordingComponent.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class TemplateLoading : public testing_support::FreshApp {
protected:
    // New trees are attached under this root, which also owns them; the tests hold plain pointers
    // into it.
    std::unique_ptr<Element> parent = Element::CreateRoot("Parent");
    LogCapture log;
};

// One template that uses many features at once: placement, nested children, an inactive element,
// and components that refer to others. A's toggle names its graphic "Check", an element that is
// A's own child, and "group": true asks for the ToggleGroup further up.
constexpr const char* Panel = R"({
  "name": "Panel",
  "stretch": true,
  "components": [ { "type": "Image", "color": "#1B5E20", "raycastTarget": false }, { "type": "FadeGroup", "alpha": 0.5 } ],
  "children": [
    { "name": "TakeBtn#", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
      "anchoredPosition": [0, 40], "sizeDelta": [300, 90], "rotation": 5, "scale": [1.2, 1.2],
      "components": [ { "type": "Image", "sprite": { "texture": "UI/buttons", "rect": [0, 64, 128, 32] } },
                      { "type": "Button" } ],
      "children": [ { "name": "Label", "stretch": true,
                      "components": [ { "type": "Text", "text": "Prendre", "fontSize": 40, "bold": true,
                                        "alignment": "MiddleLeft", "color": [1, 0.9, 0.2, 1] } ] } ] },
    { "name": "Hidden", "active": false },
    { "name": "Options", "components": [ { "type": "ToggleGroup" } ],
      "children": [
        { "name": "A", "components": [ { "type": "Image" }, { "type": "Toggle", "isOn": true, "group": true, "graphic": "Check" } ],
          "children": [ { "name": "Check", "components": [ { "type": "Image" } ] } ] },
        { "name": "B", "components": [ { "type": "Image" }, { "type": "Toggle", "group": true } ] } ] }
  ]
})";

TEST_F(TemplateLoading, MakesTheTreeWithPlacementAndComponents) {
    Element* panel = TemplateLoader::InstantiateText(Panel, "UI/Panel", *parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
    EXPECT_EQ(panel->Parent(), parent.get());
    EXPECT_EQ(panel->AnchorMax(), Vec2(1, 1));
    // The colour text gives no alpha, and neither does FromBytes here, so both must fall back to
    // the same one.
    EXPECT_EQ(panel->GetComponent<Image>()->GetColor(), Color::FromBytes(0x1B, 0x5E, 0x20));
    EXPECT_FALSE(panel->GetComponent<Image>()->RaycastTarget());
    EXPECT_FLOAT_EQ(panel->GetComponent<FadeGroup>()->Alpha(), 0.5f);

    Element* take = panel->Find("TakeBtn#");
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->AnchoredPosition(), Vec2(0, 40));
    EXPECT_EQ(take->SizeDelta(), Vec2(300, 90));
    EXPECT_FLOAT_EQ(take->Rotation(), 5);
    // The template gives two numbers for the scale; z has to come out as 1.
    EXPECT_EQ(take->LocalScale(), Vec3(1.2f, 1.2f, 1));
    EXPECT_EQ(take->GetComponent<Image>()->GetSprite(), (Sprite{"UI/buttons", {0, 64, 128, 32}}));
    ASSERT_NE(take->GetComponent<Button>(), nullptr);
    // The template names no target graphic, so the button falls back to the Image on its own
    // element.
    EXPECT_EQ(take->GetComponent<Button>()->TargetGraphic(), take->GetComponent<Image>());

    const Text* label = panel->Find("TakeBtn#/Label")->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "Prendre");
    EXPECT_FLOAT_EQ(label->FontSize(), 40);
    EXPECT_TRUE(label->Bold());
    EXPECT_EQ(label->Alignment(), TextAlignment::MiddleLeft);

    EXPECT_FALSE(panel->Find("Hidden")->ActiveSelf());
    auto* a = panel->Find("Options/A")->GetComponent<Toggle>();
    auto* b = panel->Find("Options/B")->GetComponent<Toggle>();
    EXPECT_EQ(a->Group(), panel->Find("Options")->GetComponent<ToggleGroup>());
    EXPECT_EQ(a->GetGraphic(), panel->Find("Options/A/Check")->GetComponent<Image>());
    // A starts switched on. Switching B on turns A off only if both toggles joined the same group,
    // which B's "group" entry asked for as well.
    b->SetIsOn(true);
    EXPECT_FALSE(a->IsOn());
}

// First comes before Later in the template. If components woke as soon as they were added, Later
// would not exist yet and the search would find nothing.
TEST_F(TemplateLoading, ComponentsWakeOnlyOnceTheWholeTreeExists) {
    // A component that looks for its sibling when it wakes, as screens bind their widgets.
    struct SiblingSeeker : Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = GetElement().Parent()->FindChild("Later") != nullptr; }
    };
    // Adds a component kind under a new name, the way code outside the engine extends what
    // templates may contain.
    ComponentReaders::GetInstance().Register(
        "SiblingSeeker", [](Element& e, const JsonFields&, TemplateBuild&) { e.AddComponent<SiblingSeeker>(); });
    Element* made = TemplateLoader::InstantiateText(
        R"({"name": "Root", "children": [ {"name": "First", "components": [ {"type": "SiblingSeeker"} ]}, {"name": "Later"} ]})",
        "UI/Seeker", *parent);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Find("First")->GetComponent<SiblingSeeker>()->sawSibling);
}

// The position is where parsing had to stop, counted from 1: in the first case the closing brace
// stands where a value is due, at column 27 of the third line. Text that ends too early is
// reported just past its last character.
TEST_F(TemplateLoading, BrokenJsonNamesTheAssetAndPositionAndMakesNothing) {
    struct Case {
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"{\n  \"name\": \"A\",\n  \"children\": [ { \"name\": } ]\n}", "line 3, column 27"},
        {"{ \"name\": \"A\" ", "line 1, column 15"},
        {"", "line 1, column 1"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(TemplateLoader::InstantiateText(c.text, "UI/Broken", *parent), nullptr) << c.text;
        EXPECT_EQ(
            log.CountContaining(LogLevel::Error, std::string("Template \"UI/Broken\": broken JSON at ") + c.where), 1)
            << c.text << "\n"
            << (log.Records().empty() ? "" : log.Records().back().message);
    }
    // A failed load must leave no half-made tree under the parent.
    EXPECT_EQ(parent->ChildCount(), 0u);
}

// Each case has one fault and expects one message, matched as a whole text. The path starts at the
// template's own top element, so "R/Icon" does not mention the parent it is placed under; a fault
// in a component's property adds the component's kind, and children are counted from 1.
TEST_F(TemplateLoading, BadPartsAreLoggedWithTheirPathAndSkipped) {
    struct Case {
        const char* text;
        const char* expectedError;
    };
    const Case cases[] = {
        {R"({"name": "R", "children": [ {"name": "Icon", "components": [ {"type": "Sparkles"} ]} ]})",
         R"(Template "UI/Odd", element "R/Icon": unknown component kind "Sparkles", skipped)"},
        {R"({"name": "R", "components": [ {"type": "Text", "fontSize": "big"} ]})",
         R"(Template "UI/Odd", element "R", Text: "fontSize" should be a number, skipped)"},
        {R"({"name": "R", "sizeDelta": [1, "x"]})",
         R"(Template "UI/Odd", element "R": "sizeDelta" should be two numbers [x, y], skipped)"},
        {R"({"name": "R", "components": [ {"type": "Image", "color": "#12345"} ]})",
         R"(Template "UI/Odd", element "R", Image: "color" should be a colour "#RRGGBB", "#RRGGBBAA" or [r, g, b, a], skipped)"},
        {R"({"name": "R", "components": [ {"type": "Text", "alignment": "Diagonal"} ]})",
         R"(Template "UI/Odd", element "R", Text: "alignment" has no value named "Diagonal", skipped)"},
        {R"({"name": "R", "children": [ 42 ]})",
         R"(Template "UI/Odd", element "R": child 1 is not an element object, skipped)"},
        {R"({"name": "R", "components": [ {"type": "Button", "targetGraphic": "Nope"} ]})",
         R"(Template "UI/Odd", element "R", Button: "targetGraphic" names "Nope", which is not there, skipped)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        Element* made = TemplateLoader::InstantiateText(c.text, "UI/Odd", *parent);
        // One bad part does not cost the whole tree: the top element is made in all of these
        // cases.
        EXPECT_NE(made, nullptr) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error, c.expectedError), 1)
            << c.text << "\n got: " << (log.Records().empty() ? "(nothing)" : log.Records().back().message);
    }
}

// The text is valid JSON, so parsing succeeds; it is refused afterwards because a list cannot
// describe an element.
TEST_F(TemplateLoading, ATopThatIsNotAnElementMakesNothing) {
    EXPECT_EQ(TemplateLoader::InstantiateText("[1, 2]", "UI/List", *parent), nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "UI/List"), 1);
}

// Nothing is made and the message gives the path as asked for, which is what a reader needs to
// find the wrong name.
TEST_F(TemplateLoading, MissingTemplateIsLoggedByPath) {
    EXPECT_EQ(TemplateLoader::GetInstance().Instantiate("UI/NoSuchModule", *parent), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Template \"UI/NoSuchModule\" not found"), 1);
}

// Builds 500 elements nested in one another. Following them without a limit could exhaust the
// stack, so the loader stops at a fixed depth, keeps what it has made above it and logs this once
// rather than for each level left out.
TEST_F(TemplateLoading, VeryDeepNestingIsCutOffNotFollowed) {
    std::string deep;
    for (int i = 0; i < 500; ++i) deep += R"({"name": "N", "children": [)";
    deep += "{}";
    for (int i = 0; i < 500; ++i) deep += "]}";
    Element* made = TemplateLoader::InstantiateText(deep, "UI/Deep", *parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "nested deeper than"), 1);
}

// Loads the real templates through the normal path and allows no errors but the three unknown
// kinds subtracted below.
TEST_F(TemplateLoading, EveryShippedTemplateMakesElementsCleanly) {
    // The game's own components, as the app registers them before any template loads.
    shell::RegisterLocalizationComponents(ComponentReaders::GetInstance());
    const auto templates = Resources().ReadAllTexts("UI");
    // Without this an empty folder would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_FALSE(templates.empty()) << "no templates under " << Resources().Root();
    for (const NamedText& t : templates) {
        log.Clear();
        // The names come back without the folder they were read from, so it is put in front again
        // to form the asset path.
        Element* made = TemplateLoader::GetInstance().Instantiate("UI/" + t.name, *parent);
        EXPECT_NE(made, nullptr) << t.name;
        // The game's own component kinds (localized labels) are unknown to the bare engine; the screens'
        // test loads every template again with them registered.
        const int gameKinds = log.CountContaining(LogLevel::Error, "unknown component kind \"LanguageText\"") +
                              log.CountContaining(LogLevel::Error, "unknown component kind \"ChildScroll\"") +
                              log.CountContaining(LogLevel::Error, "unknown component kind \"ChidlSlider\"");
        EXPECT_EQ(log.CountAt(LogLevel::Error) - gameKinds, 0)
            << t.name << ": " << (log.Records().empty() ? "" : log.Records()[0].message);
    }
}

}  // namespace
