// The lobby's progress label: truncated percent, in the current language's digits.
#include <gtest/gtest.h>

#include "app/GameServices.h"
#include "shell/localization/LanguageService.h"
#include "shell/screens/LobbyModule.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Checks a static label function that follows the language service's current language, so
// SetCurrentLanguage has to run before each group of expectations. 0.987 is 98.7 percent: cutting
// it off gives 98 where rounding would give 99, and Arabic changes the digits but keeps the same
// percent sign.
class LobbyText : public testing_support::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        app::ConnectGameServices({"en", true});
    }
};

TEST_F(LobbyText, ThePercentIsTruncatedAndWrittenInTheLanguagesDigits) {
    shell::LanguageService& texts = shell::LanguageService::GetInstance();
    texts.SetCurrentLanguage(shell::EN);
    EXPECT_EQ(shell::LobbyModule::PercentText(0), "0%");
    EXPECT_EQ(shell::LobbyModule::PercentText(0.987f), "98%");
    EXPECT_EQ(shell::LobbyModule::PercentText(1), "100%");
    texts.SetCurrentLanguage(shell::AR);
    EXPECT_EQ(shell::LobbyModule::PercentText(0.987f), "\u0669\u0668%");
}

}  // namespace
