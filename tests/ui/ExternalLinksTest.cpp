/*
 * These tests check which addresses may be handed to the device's opener and where the shell's own
 * addresses come from. The first runs a table through IsOpenableAddress without an app. The others
 * use the fixture's temporary resource folder: links are read through the ExternalLinks singleton,
 * opened through OpenExternalPage, and the outcome is read back from the headless device's list of
 * opened addresses.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessDevice.h"
#include "shell/ui/ExternalLinks.h"
#include "tests/ui/UiFixture.h"

namespace {

class ExternalLinksTest : public UiFixture {
protected:
    // The cast is to a reference, so a device of another type throws std::bad_cast instead of
    // giving null.
    const std::vector<std::string>& Opened() {
        return dynamic_cast<platform::HeadlessDevice&>(platform::Device()).OpenedUrls();
    }
};

TEST(ExternalAddress, OnlyWebAndMailAddressesAreOpenable) {
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
        {"--help", false},
        {" https://example.org", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::IsOpenableAddress(c.address), c.openable) << c.address;
}

TEST_F(ExternalLinksTest, AddressesComeFromTheSettingsFile) {
    // Written before GetInstance, because the links are filled from this file when they are
    // loaded.
    Write("Configurations/ExternalLinks.json",
          R"({"privacyPageUrl": "https://example.org/p", "storePageUrl": "https://store.example/id=",
              "appId": "app", "supportEmail": "help@example.org"})");
    const ui::ExternalLinks& links = ui::ExternalLinks::GetInstance();
    EXPECT_EQ(links.privacyPageUrl, "https://example.org/p");
    EXPECT_EQ(links.StorePageAddress(), "https://store.example/id=app");
    EXPECT_EQ(links.supportEmail, "help@example.org");

    EXPECT_TRUE(ui::OpenExternalPage(links.privacyPageUrl));
    EXPECT_FALSE(ui::OpenExternalPage("file:///tmp/x"));
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://example.org/p"});
}

TEST_F(ExternalLinksTest, AMissingSettingsFileIsLoggedAndOpensNothing) {
    // The capture starts before GetInstance so that it sees the error logged during loading.
    platform::LogCapture log;
    EXPECT_TRUE(ui::ExternalLinks::GetInstance().privacyPageUrl.empty());
    EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, "Configurations/ExternalLinks missing"), 1);
    EXPECT_FALSE(ui::OpenExternalPage(ui::ExternalLinks::GetInstance().privacyPageUrl));
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
