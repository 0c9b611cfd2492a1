/*
 * These tests follow a screen's declared widgets along two paths. When the module is loaded, the
 * declarations fill the screen's pointers, and failures are logged as errors. Without a screen,
 * the same declarations are read from UIManager's registry and checked against a bare instance of
 * the template, which returns the problems as text. Both paths must agree on the same four
 * failures.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/core/Log.h"
#include "shell/ui/AssetManager.h"
#include "shell/ui/BoundModule.h"
#include "shell/ui/SystemDefine.h"
#include "shell/ui/UIManager.h"
#include "tests/ui/UiFixture.h"

using platform::LogCapture;
using platform::LogLevel;
using ui::CanvasType;
using ui::UIManager;
using ui::WidgetKind;

namespace {

// A screen over the fixture's "SettingModule" template: three widgets that are there with their parts,
// one of the wrong kind, one hidden when the module is made, one that does not exist, and a pattern of
// three seats of which the last has no label.
class SettingScreen : public ui::BoundModule<SettingScreen> {
public:
    static ui::WidgetList<SettingScreen> DeclaredWidgets() {
        // The table is static, so a list that refers to it stays valid after the function returns.
        // In "Seat{0}#" the {0} stands for the index, and the size of the array member gives the
        // range: Seat0#, Seat1# and Seat2#.
        static constexpr ui::WidgetBinding<SettingScreen> widgets[] = {
            ui::Bind<&SettingScreen::score>("Score*"),   ui::Bind<&SettingScreen::close>("CloseBtn#"),
            ui::Bind<&SettingScreen::inner>("Inner#"),   ui::Bind<&SettingScreen::closeLabel>("CloseBtn#"),
            ui::Bind<&SettingScreen::hidden>("Hidden#"), ui::Bind<&SettingScreen::gone>("Gone#"),
            ui::Bind<&SettingScreen::seats>("Seat{0}#"),
        };
        return widgets;
    }

    platform::Text* score = nullptr;
    platform::Button* close = nullptr;
    platform::Element* inner = nullptr;
    // Bound to the same name as close: one element may serve several members, and each is resolved
    // by its own type. CloseBtn# has a Button but no Text, so this one fails.
    platform::Text* closeLabel = nullptr;
    ui::UIWidget* hidden = nullptr;
    platform::Image* gone = nullptr;
    std::array<platform::Text*, 3> seats{};
    bool boundBeforeCreated = false;
    bool allBound = true;

protected:
    // Records what the hook sees while it runs, since the test can look at the screen only after
    // loading has finished.
    void OnModuleCreated() override {
        // score starts as null, so a value here proves that binding came before the hook.
        boundBeforeCreated = score != nullptr;
        allBound = AllWidgetsBound();
    }
};

class WidgetBinding : public UiFixture {};

}  // namespace

TEST_F(WidgetBinding, AModuleBindsItsDeclaredWidgetsBeforeItsCreationHookAndLogsWhatIsMissing) {
    UIManager::GetInstance().RegisterModuleType<SettingScreen>("SettingModule");
    // Binding happens inside LoadModule, so the capture must already be running.
    LogCapture log;
    UIManager::GetInstance().LoadModule("SettingModule", CanvasType::UICanvas);
    auto* screen = dynamic_cast<SettingScreen*>(UIManager::GetInstance().FindModule("SettingModule"));
    ASSERT_NE(screen, nullptr);

    ASSERT_NE(screen->score, nullptr);
    EXPECT_EQ(screen->score->GetText(), "0");
    ASSERT_NE(screen->close, nullptr);
    // The button has to sit on the very element that the widget lookup finds under that name.
    EXPECT_EQ(&screen->close->GetElement(), &screen->FindWidget("CloseBtn#")->RectTrans());
    ASSERT_NE(screen->inner, nullptr);
    EXPECT_EQ(screen->inner->Name(), "Inner#");
    EXPECT_TRUE(screen->boundBeforeCreated);
    // One failed binding is enough to make this false; here four of the nine targets fail.
    EXPECT_FALSE(screen->allBound);

    // A failed binding leaves its member null and does not stop the ones declared after it.
    EXPECT_EQ(screen->closeLabel, nullptr);
    EXPECT_EQ(screen->hidden, nullptr);
    EXPECT_EQ(screen->gone, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "SettingModule: widget \"CloseBtn#\" has no Text"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "SettingModule: widget \"Hidden#\" is missing"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "SettingModule: widget \"Gone#\" is missing"), 1);
    ASSERT_NE(screen->seats[0], nullptr);
    ASSERT_NE(screen->seats[1], nullptr);
    EXPECT_EQ(screen->seats[0]->GetText(), "south");
    EXPECT_EQ(screen->seats[1]->GetText(), "west");
    // The seats are resolved one by one: the last has an element but no Text, so it alone stays
    // null.
    EXPECT_EQ(screen->seats[2], nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "SettingModule: widget \"Seat2#\" has no Text"), 1);
    // The total rules out further errors, such as one for a widget that did bind.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 4);
}

TEST_F(WidgetBinding, TheDeclarationsReachTheRegistryAndCheckATemplateWithoutTheScreen) {
    UIManager::GetInstance().RegisterModuleType<SettingScreen>("SettingModule");
    UIManager::GetInstance().RegisterModuleType<ui::UIModuleBase>("GameModule");
    const auto& registered = UIManager::GetInstance().RegisteredModuleTypes();
    ASSERT_EQ(registered.size(), 2u);
    // A type without declarations is still registered, with an empty list.
    EXPECT_TRUE(registered.at("GameModule").empty());
    const std::vector<ui::WidgetDeclaration>& declared = registered.at("SettingModule");
    // Seven declarations for nine targets, because the seat pattern is one declaration with a
    // count of 3.
    ASSERT_EQ(declared.size(), 7u);
    EXPECT_EQ(declared[6].count, 3u);
    EXPECT_EQ(declared[6].NameAt(2), "Seat2#");
    EXPECT_EQ(declared[1].name, "CloseBtn#");
    EXPECT_EQ(declared[1].kind, WidgetKind::Button);
    EXPECT_EQ(declared[2].kind, WidgetKind::Element);
    EXPECT_EQ(declared[4].kind, WidgetKind::Element) << "a UIWidget member binds the element itself";

    // Makes the template's elements without going through LoadModule, so no SettingScreen is
    // created.
    platform::Element* made =
        ui::AssetManager::GetInstance().InstantiateAsset("SettingModule", *ui::SystemDefine::uiCanvas());
    ASSERT_NE(made, nullptr);
    // Problems come back in the order of declaration, with the pattern expanded to the name that
    // failed.
    EXPECT_EQ(ui::CheckDeclaredWidgets(*made, declared),
              (std::vector<std::string>{"CloseBtn#: no Text", "Hidden#: missing (or hidden when the module is made)",
                                        "Gone#: missing (or hidden when the module is made)", "Seat2#: no Text"}));
}
