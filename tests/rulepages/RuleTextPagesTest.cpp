// The basic rules, the glossary and the introduction as the player meets them: opened by name, read
// in every language with the window's fonts, scrolled, closed by the back button or key; the
// support mail's capture, address, subject and body.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/ScreenModules.h"
#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/text/TextFit.h"
#include "platform/sdl/SdlOffscreenPicture.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "services/rating/RateDialog.h"
#include "services/rating/RateStrategy.h"
#include "shell/localization/LanguageService.h"
#include "shell/screens/RuleTextPage.h"
#include "shell/ui/ExternalLinks.h"
#include "shell/ui/SupportMail.h"
#include "shell/ui/UIManager.h"
#include "tests/support/HeadlessApp.h"

namespace {

namespace fs = std::filesystem;
using shell::BasicRulesModule;
using shell::RuleIntroductionModule;
using shell::TerminologyModule;

class RuleTextPages : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // The SDL measurer replaces the one in use so that wrapping, preferred heights and the fit
        // checks follow real font metrics. The readability checks below depend on it.
        platform::Engine::GetInstance().SetMeasurer(std::make_unique<platform::SdlTextMeasurer>());
        app::RegisterScreenModules();
    }

    // Loads the page by its own module name and steps three frames before handing it back, so that
    // callers look at a page that has been through layout. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value. The page stays with the UI manager; callers hold
    // just a reference.
    template <class Page>
    Page& Open() {
        ui::UIManager::GetInstance().LoadModule(Page::ModuleName, ui::CanvasType::UICanvas);
        backend->StepFrames(3);
        auto* page = dynamic_cast<Page*>(ui::UIManager::GetInstance().FindModule(Page::ModuleName));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // A closed page can still be reached through the reference from Open, so being closed is
    // judged by the element's active state and not by whether the module exists.
    static bool Shown(const ui::UIModuleBase& page) { return page.GetElement().ActiveSelf(); }

    // With BELOTE_SHOTS_OUT naming a folder, the screen as drawn now is saved there.
    void Shot(const std::string& name) {
        const char* folder = std::getenv("BELOTE_SHOTS_OUT");
        if (!folder) return;
        // One more frame is stepped so that the saved draw list reflects changes made since the
        // last step. In a run without the variable this step does not happen either, so a test
        // must not depend on it.
        backend->Step();
        fs::create_directories(folder);
        EXPECT_TRUE(platform::SaveDrawListPicture(backend->LastDrawList(), platform::CurrentScene().Screen(),
                                                  fs::path(folder) / (name + ".png")));
    }

    // Puts each problem on its own line for the failure message; with no problems the text is
    // empty.
    static std::string Report(const std::vector<platform::TextFitProblem>& problems) {
        std::string text;
        for (const auto& p : problems) text += "\n  " + platform::Describe(p);
        return text;
    }

    // The whole text is in the scrolled content, inside the viewport's width, and fits its box.
    template <class Page>
    void ExpectReadable(Page& page, const std::string& expectedText) {
        platform::Text* label = page.TextLabel();
        ASSERT_NE(label, nullptr);
        // Without this check a missing translation could pass, since an empty label would equal an
        // empty expected text.
        EXPECT_FALSE(expectedText.empty());
        EXPECT_EQ(label->GetText(), expectedText);
        const auto problems = platform::CheckTextFit(page.GetElement(), platform::Engine::GetInstance().Measurer());
        EXPECT_TRUE(problems.empty()) << Report(problems);

        platform::Element& viewport = page.Scroll()->GetElement();
        platform::Element& content = *page.Scroll()->Content();
        const platform::Element& box = label->GetElement();
        // The three size checks work together: the box is no wider than the viewport, so no line
        // runs out at the side; the content is at least as tall as the box, so scrolling can reach
        // its end; and the box is at least as tall as the text needs, so the last lines are not
        // cut.
        EXPECT_LE(box.Size().x, viewport.Size().x);
        EXPECT_GE(content.Size().y, box.Size().y);
        EXPECT_GE(box.Size().y, label->PreferredHeight());
        // Zero is the top of the page and 1 the far end, so a freshly opened page must read 0.
        EXPECT_FLOAT_EQ(page.Scroll()->VerticalProgress(), 0);
        // The rules run longer than a screen in every language: the player scrolls to read them.
        EXPECT_GT(content.Size().y, viewport.Size().y);
    }
};

TEST_F(RuleTextPages, EveryLanguageWrapsTheWholeTextInsideTheScrolledPage) {
    shell::LanguageService& languages = shell::LanguageService::GetInstance();
    const int count = static_cast<int>(languages.LanguageNames.size());
    // A language added to or taken from the list stops the test here until the number is changed
    // to match, which keeps the loop from quietly covering fewer languages.
    ASSERT_EQ(count, 13);
    for (int language = 0; language < count; ++language) {
        SCOPED_TRACE(languages.LanguageNames[language]);
        // The language is switched before the pages open, so the label and the expected string are
        // both taken in the same language.
        languages.SetCurrentLanguage(language);
        {
            BasicRulesModule& page = Open<BasicRulesModule>();
            ExpectReadable(page, languages.GetBasicRulesStr());
            Shot(languages.LanguageNames[language] + "_BasicRules");
            // The page must be inactive straight after the click, with no frame stepped in
            // between. It also clears the screen before the glossary opens and is drawn.
            page.OnBackBtnClick();
            EXPECT_FALSE(Shown(page));
        }
        {
            TerminologyModule& page = Open<TerminologyModule>();
            ExpectReadable(page, languages.GetTerminologyStr());
            Shot(languages.LanguageNames[language] + "_Terminology");
            page.OnBackBtnClick();
            EXPECT_FALSE(Shown(page));
        }
    }
}

TEST_F(RuleTextPages, ReopeningStartsAtTheTopAndTheBackKeyCloses) {
    BasicRulesModule& page = Open<BasicRulesModule>();
    // The page is first moved off the top; otherwise the final check for 0 would pass even if
    // reopening left the scroll position alone.
    page.Scroll()->SetVerticalProgress(1);
    backend->BackKey();
    // The key press is given two frames to take effect, whereas the tap on the back button below
    // is checked at once.
    backend->StepFrames(2);
    EXPECT_FALSE(Shown(page));

    Open<BasicRulesModule>();
    EXPECT_TRUE(Shown(page));
    // This reads through the reference from the first opening, so the test relies on the manager
    // reusing the same page object when it is opened again.
    EXPECT_FLOAT_EQ(page.Scroll()->VerticalProgress(), 0);
    ASSERT_TRUE(backend->TapNamed("BackBtn#"));
    EXPECT_FALSE(Shown(page));
}

TEST_F(RuleTextPages, ThePageKeepsRoomAboveTheBannerAndItsMaskStillReachesTheBottom) {
    TerminologyModule& page = Open<TerminologyModule>();
    const platform::Element* body = backend->FindNamed("Page#");
    const platform::Element* mask = backend->FindNamed("MaskBg#");
    ASSERT_TRUE(body && mask);
    // Corner 0 supplies the lower edge in world units. The page body must end kBannerMargin above
    // it, while the mask must end exactly on it, so the strip under the body is still covered. The
    // tolerance of 0.01 absorbs float rounding.
    const float bottom = platform::CurrentScene().UICanvasRoot().WorldCorners()[0].y;
    // No banner is loaded here, so only the margin is kept.
    EXPECT_NEAR(body->WorldCorners()[0].y, bottom + TerminologyModule::kBannerMargin, 0.01f);
    EXPECT_NEAR(mask->WorldCorners()[0].y, bottom, 0.01f);
    page.OnBackBtnClick();
}

TEST_F(RuleTextPages, TheMailButtonSendsTheFreshCaptureToSupport) {
    const fs::path capture = platform::DataFolder() / "EmailScreenCapture.jpg";
    // An older picture is planted under the name the mail uses. Reading "this frame" afterwards
    // proves that the file was written anew and that the old one was not simply attached.
    std::ofstream(capture) << "an earlier capture";
    backend->Device().SetCaptureStandIn([](const fs::path& file) {
        std::ofstream(file) << "this frame";
        return true;
    });
    Open<BasicRulesModule>();
    ASSERT_TRUE(backend->TapNamed("SendEmailBtn#"));
    backend->StepFrames(2);

    const auto& mails = backend->Device().SharedMails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].attachment, capture);
    EXPECT_EQ(platform::ReadWholeFile(capture).value_or(""), "this frame");
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{ui::ExternalLinks::GetInstance().supportEmail});
    EXPECT_FALSE(mails[0].recipients[0].empty());
    EXPECT_EQ(mails[0].title, "Support (Quarvel)");
    const platform::DeviceFacts& facts = backend->Device().Facts();
    // The body is compared in full, so a changed order, label or line break shows up. The values
    // come from the same device facts the app reads, which keeps the test independent of the
    // machine it runs on.
    EXPECT_EQ(mails[0].text, "\n\n\n\n\n\n\n\n\n\nPlease don't delete the important info below!\nAndroid Version:" +
                                 facts.operatingSystem + "\nModel:" + facts.deviceModel +
                                 "\nApp Version:" + facts.appVersionName + "\n");
}

TEST_F(RuleTextPages, AFailedCaptureSendsNoMailAndNoStalePicture) {
    const fs::path capture = platform::DataFolder() / "EmailScreenCapture.jpg";
    std::ofstream(capture) << "an earlier capture";
    // The capture of the log starts before the page opens, so errors from opening and from the
    // failed picture would both be counted.
    platform::LogCapture log;  // the headless device has no screen to capture
    Open<TerminologyModule>();
    ASSERT_TRUE(backend->TapNamed("SendEmailBtn#"));
    backend->StepFrames(2);
    EXPECT_TRUE(backend->Device().SharedMails().empty());
    // The planted file has to be gone, not just left out of a mail, so that a later attempt cannot
    // pick up the old picture.
    EXPECT_FALSE(fs::exists(capture));
    EXPECT_EQ(log.CountAt(platform::LogLevel::Error), 0);
}

TEST_F(RuleTextPages, TheIntroductionLeadsToBothTextPages) {
    RuleIntroductionModule& intro = Open<RuleIntroductionModule>();
    // The rule books belong to another screen set; without them their buttons stay away.
    for (const char* book : {"BeloteRulesBtn#", "CoincheRulesBtn#"})
        EXPECT_EQ(
            backend->FindNamed(book) != nullptr,
            ui::UIManager::GetInstance().RegisteredModuleTypes().count(
                book[0] == 'B' ? RuleIntroductionModule::BeloteBookName : RuleIntroductionModule::CoincheBookName) > 0)
            << book;

    ASSERT_TRUE(backend->TapNamed("TerminologyBtn#"));
    backend->StepFrames(2);
    // The mail button belongs to the text pages, so finding it shows that the tap really opened
    // the glossary. Without this check the back key below might be acting on the introduction
    // itself.
    ASSERT_NE(backend->FindNamed("SendEmailBtn#"), nullptr);
    backend->BackKey();
    backend->StepFrames(2);
    // The back key closes the page on top and leaves the introduction showing beneath it. That is
    // why the end of the test presses the key twice: first for the basic rules, then for the
    // introduction.
    EXPECT_TRUE(Shown(intro));
    ASSERT_TRUE(backend->TapNamed("BasicRulesBtn#"));
    backend->StepFrames(2);
    backend->BackKey();
    backend->StepFrames(2);
    backend->BackKey();
    backend->StepFrames(2);
    EXPECT_FALSE(Shown(intro));
}

// The rating dialog with both of its cancel words and the feedback button shown, and the
// introduction, in every language: the template check sees only the words the template holds.
TEST_F(RuleTextPages, TheRatingDialogAndTheIntroductionFitInEveryLanguageAsShown) {
    shell::LanguageService& languages = shell::LanguageService::GetInstance();
    // The return type is spelled out because a plain lambda would deduce a value and try to copy
    // the measurer instead of returning a reference to it.
    const auto measurer = []() -> platform::TextMeasurer& { return platform::Engine::GetInstance().Measurer(); };
    for (int language = 0; language < static_cast<int>(languages.LanguageNames.size()); ++language) {
        const std::string& name = languages.LanguageNames[language];
        SCOPED_TRACE(name);
        languages.SetCurrentLanguage(language);
        RuleIntroductionModule& intro = Open<RuleIntroductionModule>();
        EXPECT_TRUE(platform::CheckTextFit(intro.GetElement(), measurer()).empty());
        Shot(name + "_RuleIntroduction");
        // The introduction is closed before the dialog comes up, so it does not stay behind it in
        // the saved pictures.
        intro.OnBackBtnClick();

        for (int shown : {0, 2}) {  // "Later" at the first showing, "Cancel" at the third
            services::RateStrategy::SetShowRateCount(shown);
            // The flag outlives the dialog, so without this the third showing in one language
            // would keep the prompt from appearing in the next.
            platform::Preferences().DeleteKey("HasRateApp_Key");  // cancelled at the third showing before
            // Game 1 serves for both rounds: the game number decides whether the prompt comes,
            // while the stored count decides which cancel word it shows.
            services::RateStrategy::TryShowRateDialog(true, 1);
            auto* dialog = dynamic_cast<services::RateDialog*>(
                ui::UIManager::GetInstance().FindModule(services::RateDialog::ModuleName));
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(backend->StepUntil([dialog] { return dialog->StarsTakeTaps(); }, 5));
            if (shown == 0) Shot(name + "_RateDialog_Asking");
            // Three stars bring up the feedback button, so its label takes part in the fit check
            // too. The frames after the tap give the dialog time to settle in its new layout.
            ASSERT_TRUE(backend->TapNamed("StarBtn2#"));
            backend->StepFrames(20);
            const auto problems = platform::CheckTextFit(dialog->GetElement(), measurer());
            EXPECT_TRUE(problems.empty()) << Report(problems);
            // The picture is numbered by the showing, so a stored count of 0 gives _1 and a count
            // of 2 gives _3.
            Shot(name + "_RateDialog_" + std::to_string(shown + 1));
            dialog->OnCancelBtnClick();
            // The dialog gets 40 frames to finish closing before the next round shows it again.
            backend->StepFrames(40);
        }
    }
}

}  // namespace
