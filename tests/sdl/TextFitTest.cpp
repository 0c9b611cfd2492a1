// Every shipped screen template, in every language, fits its texts in their boxes as the window draws
// them. A new screen's template is held to it the day it lands under resources/UI.
#include <gtest/gtest.h>

#include "platform/core/AppContext.h"
#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/templates/ComponentReaders.h"
#include "platform/engine/templates/TemplateLoader.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/LocalizationComponents.h"
#include "shell/localization/TemplateTextFit.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class TextFit : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        ASSERT_TRUE(Resources().Find("Fonts/DejaVuSans")) << "fonts are copied into the build's resources";
        // Replaces the engine's measurer with the one that uses the real fonts. The narrow box
        // test below fetches it again through Measurer().
        Engine::GetInstance().SetMeasurer(std::make_unique<SdlTextMeasurer>());
        // Has to happen before a template is read, so that the component types it names are known
        // to the loader.
        shell::RegisterLocalizationComponents(ComponentReaders::GetInstance());
    }
    // Each problem starts on a new line, so the list hangs below the failure message. No problems
    // give an empty text.
    static std::string Report(const std::vector<TextFitProblem>& problems) {
        std::string text;
        for (const auto& p : problems) text += "\n  " + Describe(p);
        return text;
    }
};

// Runs through each pair of template and language. A misfit is an expectation, not an assertion,
// so one run lists them all instead of stopping at the first.
TEST_F(TextFit, EveryShippedTemplateFitsInEveryLanguage) {
    const auto templates = Resources().ReadAllTexts("UI");
    // Without this, an empty UI folder would pass, as the loops would check nothing.
    ASSERT_FALSE(templates.empty());
    const auto& languages = shell::LanguageService::GetInstance().LanguageNames;
    for (const NamedText& t : templates)
        for (int language = 0; language < static_cast<int>(languages.size()); ++language) {
            // The language is passed as its position in LanguageNames, the same index that names
            // it in the message.
            const auto problems = shell::CheckTemplateTextFit("UI/" + t.name, language);
            EXPECT_TRUE(problems.empty()) << t.name << " in " << languages[language] << ":" << Report(problems);
        }
}

// The words and type size stay the same; only the box width and the overflow mode change. The same
// 120 units give a different complaint under Overflow than under Truncate, and Shrink passes at
// 500 but fails at 40.
TEST_F(TextFit, ABoxTooNarrowForItsTextIsReported) {
    struct Case {
        const char* overflow;
        float width;
        const char* what;  // empty: fits
    };
    const Case cases[] = {
        {"Overflow", 1200, ""},
        {"Overflow", 120, "overflows its box"},
        {"Truncate", 120, "is cut"},
        {"Shrink", 500, ""},  // smaller type makes it fit
        {"Shrink", 40, "does not fit even shrunk"},
    };
    for (const Case& row : cases) {
        // The width is written with decimals, 120 as 120.000000, which is still a valid JSON
        // number.
        const std::string json = std::string(R"({"name": "Panel", "sizeDelta": [1400, 400], "children": [
            {"name": "Hint#", "sizeDelta": [)") +
                                 std::to_string(row.width) + R"(, 50], "components": [
              {"type": "Text", "text": "Tap Play to take your seat", "fontSize": 38, "overflow": ")" +
                                 row.overflow + R"("}]}]})";
        Element* made = TemplateLoader::InstantiateText(json, "UI/Narrow", CurrentScene().UICanvasRoot());
        ASSERT_NE(made, nullptr);
        const auto problems = CheckTextFit(*made, Engine::GetInstance().Measurer());
        // An empty string starts with its terminating zero, which marks the rows that must fit.
        if (*row.what == 0) {
            EXPECT_TRUE(problems.empty()) << row.overflow << " " << row.width << Report(problems);
        } else {
            // An assertion, because the lines below read the first entry, which an empty list does
            // not have.
            ASSERT_EQ(problems.size(), 1u) << row.overflow << " " << row.width;
            // The path starts at the instantiated root, so a report names the element within its
            // template.
            EXPECT_EQ(problems[0].element, "Panel/Hint#");
            EXPECT_EQ(problems[0].what, row.what);
        }
        made->Destroy();
    }
}

}  // namespace
