/*
 * Tests the components that react to the current language: labels that replace their text, signs
 * shown only in English, and a layout that mirrors its children for Arabic. Each test builds a
 * small element tree and runs one frame, in which the components take their first state and begin
 * to listen. After that SetCurrentLanguage alone must bring the change, so no further frame is run
 * before the checks.
 */
#include <gtest/gtest.h>

#include "platform/engine/Element.h"
#include "platform/engine/components/Text.h"
#include "shell/localization/EnglishOnlyWidget.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/LanguageText.h"
#include "shell/localization/RightToLeftLayout.h"
#include "tests/localization/TinyResources.h"
#include "tests/support/FreshApp.h"

using shell::LanguageService;

namespace {

class LabelFixture : public testing_support::FreshApp {
protected:
    // "Only" is left out of the French file on purpose, so a switch to French meets a key that the
    // new language lacks.
    void SetUp() override {
        FreshApp::SetUp();
        testing_support::UseResources({
            {"Localization/LocalizationConfig.json", testing_support::ThreeLanguageConfig()},
            {"Localization/Belote/English/Menu.json", R"({"Play": "Play istanbul", "Only": "English only"})"},
            {"Localization/Belote/French/Menu.json", R"({"Play": "Jouer"})"},
        });
        root = platform::Element::CreateRoot("Root");
    }

    // Builds a child of root that holds a Text and the LanguageText driving it. The component gets
    // its file and key after it is added, so they must be set before the first Frame. The starting
    // text shows whether a lookup replaced it. The returned pointer is valid only while root
    // lives.
    platform::Text* Label(const char* key, bool upper) {
        platform::Element* element = root->CreateChild(std::string(key) + "Text#");
        auto* text = element->AddComponent<platform::Text>();
        text->SetText("from the template");
        auto* localized = element->AddComponent<shell::LanguageText>();
        localized->File = "Menu";
        localized->Key = key;
        localized->isToUpper = upper;
        return text;
    }

    // Call it once the tree is built; until then the labels still show the template's text and
    // have not registered with the language event.
    void Frame() { platform::Element::RunFrameUpdates(*root, clock); }

    std::unique_ptr<platform::Element> root;
    platform::GameClock clock;
};

}  // namespace

TEST_F(LabelFixture, LabelsFollowTheLanguageAndKeepTextsTheNewOneLacks) {
    platform::Text* play = Label("Play", false);
    platform::Text* upper = Label("Play", true);
    platform::Text* only = Label("Only", false);
    platform::Text* missing = Label("Nowhere", false);
    Frame();
    EXPECT_EQ(play->GetText(), "Play istanbul");
    EXPECT_EQ(upper->GetText(), "PLAY ISTANBUL");
    EXPECT_EQ(only->GetText(), "English only");
    EXPECT_EQ(missing->GetText(), "from the template");

    // The labels are updated inside this call, through the language event. "Only" and "Nowhere"
    // have no French string and keep what they showed before.
    LanguageService::GetInstance().SetCurrentLanguage(shell::FR);
    EXPECT_EQ(play->GetText(), "Jouer");
    EXPECT_EQ(upper->GetText(), "JOUER");
    EXPECT_EQ(only->GetText(), "English only") << "the previous language's text stays";
}

TEST_F(LabelFixture, ALabelThatGoesAwayStopsListening) {
    Label("Play", false);
    Frame();
    EXPECT_EQ(LanguageService::GetInstance().ChangeLanguageEvent.Count(), 1);
    // Destroying the tree must take the label off the event; otherwise the language change below
    // would call into a destroyed component.
    root.reset();
    EXPECT_EQ(LanguageService::GetInstance().ChangeLanguageEvent.Count(), 0);
    LanguageService::GetInstance().SetCurrentLanguage(shell::FR);
}

TEST_F(LabelFixture, EnglishOnlyWidgetsHideInOtherLanguages) {
    platform::Element* sign = root->CreateChild("Sign#");
    sign->AddComponent<shell::EnglishOnlyWidget>();
    Frame();
    // Hiding is done by scaling to 0, so the element stays in the tree and can come back when
    // English returns.
    EXPECT_EQ(sign->LocalScale().x, 1.f);
    LanguageService::GetInstance().SetCurrentLanguage(shell::AR);
    EXPECT_EQ(sign->LocalScale().x, 0.f);
    LanguageService::GetInstance().SetCurrentLanguage(shell::EN);
    EXPECT_EQ(sign->LocalScale().y, 1.f);
}

// A row of the in-game menu: a left-aligned label at the left, a switch at the right, and a child
// anchored to the right edge. In Arabic each takes the mirrored place; back in French, the template's.
TEST_F(LabelFixture, RightToLeftLayoutMirrorsItsChildrenAndPutsThemBack) {
    platform::Element* row = root->CreateChild("Row");
    platform::Element* label = row->CreateChild("Label");
    label->SetAnchoredPosition({-130, 4});
    auto* text = label->AddComponent<platform::Text>();
    text->SetAlignment(platform::TextAlignment::MiddleLeft);
    platform::Element* toggle = row->CreateChild("Switch");
    toggle->SetAnchoredPosition({230, 0});
    platform::Element* corner = row->CreateChild("Corner");
    // Both anchors lie on the right edge and the child stretches vertically. Mirroring turns an x
    // of 1 into 0 for anchors and pivot and flips the sign of the position, so 10 units inside the
    // right edge become 10 units inside the left one.
    corner->SetAnchors({1, 0}, {1, 1});
    corner->SetPivot({1, 0.5f});
    corner->SetAnchoredPosition({-10, 0});
    // The knob moves along with its parent; mirroring its own offset too would shift it within the
    // switch.
    platform::Element* grandchild = toggle->CreateChild("Knob");
    grandchild->SetAnchoredPosition({-44, 0});
    auto* layout = row->AddComponent<shell::RightToLeftLayout>();
    Frame();
    EXPECT_FALSE(layout->Mirrored());
    EXPECT_EQ(label->AnchoredPosition().x, -130);

    LanguageService::GetInstance().SetCurrentLanguage(shell::AR);
    EXPECT_TRUE(layout->Mirrored());
    // Only the horizontal part changes: x goes from -130 to 130 while y stays 4, and the text
    // alignment swaps sides to match.
    EXPECT_EQ(label->AnchoredPosition().x, 130);
    EXPECT_EQ(label->AnchoredPosition().y, 4);
    EXPECT_EQ(text->Alignment(), platform::TextAlignment::MiddleRight);
    EXPECT_EQ(toggle->AnchoredPosition().x, -230);
    EXPECT_EQ(corner->AnchorMin().x, 0);
    EXPECT_EQ(corner->AnchorMax().x, 0);
    EXPECT_EQ(corner->Pivot().x, 0);
    EXPECT_EQ(corner->AnchoredPosition().x, 10);
    EXPECT_EQ(grandchild->AnchoredPosition().x, -44) << "only direct children move";

    // Leaving Arabic must give back the starting values exactly, with the label at -130 again.
    LanguageService::GetInstance().SetCurrentLanguage(shell::FR);
    EXPECT_EQ(label->AnchoredPosition().x, -130);
    EXPECT_EQ(text->Alignment(), platform::TextAlignment::MiddleLeft);
    EXPECT_EQ(corner->AnchorMin().x, 1);
    EXPECT_EQ(corner->Pivot().x, 1);
    EXPECT_EQ(corner->AnchoredPosition().x, -10);
}

TEST(MirroredAlignment, LeftAndRightSwapTheMiddleStays) {
    using platform::TextAlignment;
    // The vertical part of an alignment is kept, as in UpperLeft to UpperRight, and centred values
    // map to themselves.
    const std::pair<TextAlignment, TextAlignment> cases[] = {
        {TextAlignment::UpperLeft, TextAlignment::UpperRight},
        {TextAlignment::MiddleLeft, TextAlignment::MiddleRight},
        {TextAlignment::LowerRight, TextAlignment::LowerLeft},
        {TextAlignment::MiddleCenter, TextAlignment::MiddleCenter},
        {TextAlignment::UpperCenter, TextAlignment::UpperCenter},
    };
    for (const auto& [from, to] : cases) EXPECT_EQ(shell::MirroredAlignment(from), to);
}
