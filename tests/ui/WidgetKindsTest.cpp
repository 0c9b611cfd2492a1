// The slider, dropdown and scrollbar as widget parts: bound by their kind, and reported by the
// templates check when a template lacks the part a screen declares.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "shell/ui/BoundModule.h"
#include "shell/ui/UIManager.h"
#include "tests/ui/UiFixture.h"

namespace {

// Three members of different pointer types. The member's type decides which component is looked
// for, so the table below names no kinds.
class VolumeScreen : public ui::BoundModule<VolumeScreen> {
public:
    static ui::WidgetList<VolumeScreen> DeclaredWidgets() {
        static constexpr ui::WidgetBinding<VolumeScreen> widgets[] = {
            ui::Bind<&VolumeScreen::volume>("Volume#"),
            ui::Bind<&VolumeScreen::speed>("Speed#"),
            ui::Bind<&VolumeScreen::bar>("Bar#"),
        };
        return widgets;
    }
    platform::Slider* volume = nullptr;
    platform::Dropdown* speed = nullptr;
    platform::Scrollbar* bar = nullptr;
};

class WidgetKinds : public UiFixture {};

TEST_F(WidgetKinds, SlidersDropdownsAndScrollbarsBindByKind) {
    // Replaces the asset table written by the fixture's SetUp, so in this test VolumeModule is the
    // one name that can be resolved. It has to be in place before the module is loaded.
    Write("Configurations/AssetPathConfiguration.json",
          R"({"AssetPathConfiguration": [{"AssetName": "VolumeModule", "AssetPath": "UI/VolumeModule"}]})");
    // Each element carries exactly the component its member asks for, so binding should log no
    // error at all.
    Write("UI/VolumeModule.json", R"({"name": "VolumeModule", "stretch": true, "children": [
        {"name": "Volume#", "components": [{"type": "Slider"}]},
        {"name": "Speed#", "components": [{"type": "Dropdown", "options": ["a"]}]},
        {"name": "Bar#", "components": [{"type": "Scrollbar"}]}]})");
    ui::UIManager::GetInstance().RegisterModuleType<VolumeScreen>("VolumeModule");
    // Started before LoadModule because missing parts are reported while the module is being made.
    platform::LogCapture log;
    ui::UIManager::GetInstance().LoadModule("VolumeModule", ui::CanvasType::UICanvas);
    auto* screen = dynamic_cast<VolumeScreen*>(ui::UIManager::GetInstance().FindModule("VolumeModule"));
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->volume, nullptr);
    EXPECT_NE(screen->speed, nullptr);
    EXPECT_NE(screen->bar, nullptr);
    EXPECT_EQ(log.CountAt(platform::LogLevel::Error), 0);

    // The same names on bare elements: each is reported with the part it lacks.
    platform::Element* bare = platform::CurrentScene().UICanvasRoot().CreateChild("Bare");
    // The names match but the elements have no components, so the check gets past the name lookup
    // and fails on the part. The messages therefore say "no Slider" and not "missing".
    for (const char* name : {"Volume#", "Speed#", "Bar#"}) bare->CreateChild(name);
    // Turns the typed bindings into plain declarations, the form the check takes, without
    // registering the screen or making one.
    const auto declared = ui::Declarations<VolumeScreen>(VolumeScreen::DeclaredWidgets());
    const auto problems = ui::CheckDeclaredWidgets(*bare, declared);
    EXPECT_EQ(problems, (std::vector<std::string>{"Volume#: no Slider", "Speed#: no Dropdown", "Bar#: no Scrollbar"}));
}

}  // namespace
