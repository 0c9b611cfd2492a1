/*
 * These tests drive UIManager and UIViewController through the life of a module: register a type,
 * load it from a template, open it, close it and look it up again. Loading for opening also pushes
 * most modules on the controller's stack, from which the back key closes the top one. Animations
 * advance only when a test steps frames, so checks made straight after a call see the state before
 * the next frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "shell/ui/UIManager.h"
#include "shell/ui/UIViewController.h"
#include "tests/ui/UiFixture.h"

using platform::LogCapture;
using platform::LogLevel;
using ui::CanvasType;
using ui::UIManager;
using ui::UIViewController;

namespace {

// A settings-like screen: closing saves (counted) and then hides itself.
class CountingModule : public ui::UIModuleBase {
public:
    // The base call does the real opening, and the counter lets a test tell a reopened module from
    // one that was merely found.
    void OpenModuleView() override {
        UIModuleBase::OpenModuleView();
        ++opened;
    }
    // Replaces the default reaction to a close request, so it has to start the hiding itself.
    // Without the CloseModuleViewAnime call the module would be counted as closed but stay active.
    void CloseThisView() override {
        ++closed;
        CloseModuleViewAnime();
    }
    int opened = 0;
    int closed = 0;
};

class ModuleFramework : public UiFixture {
protected:
    // Registration has to come before LoadModule, since the type decides which component is put on
    // the template's root. The cast gives null if the module is absent or of another type, so
    // callers assert the result first.
    CountingModule* LoadSettings() {
        UIManager::GetInstance().RegisterModuleType<CountingModule>("SettingModule");
        UIManager::GetInstance().LoadModule("SettingModule", CanvasType::UICanvas);
        return dynamic_cast<CountingModule*>(UIManager::GetInstance().FindModule("SettingModule"));
    }
};

}  // namespace

TEST_F(ModuleFramework, RegistersActiveElementsWhoseNamesEndInHashOrStar) {
    auto* module = LoadSettings();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetElement().Parent(), platform::CurrentScene().FindWithTag("UICanvas"));

    ASSERT_NE(module->FindWidget("Score*"), nullptr);
    EXPECT_NE(module->FindWidget("Score*")->Text(), nullptr) << "the widget caches the element's label";
    ASSERT_NE(module->FindWidget("CloseBtn#"), nullptr);
    EXPECT_NE(module->FindWidget("CloseBtn#")->Button(), nullptr);
    EXPECT_EQ(module->FindWidget("CloseBtn#")->Text(), nullptr);
    EXPECT_NE(module->FindWidget("Inner#"), nullptr) << "nested elements register too";

    // Started after the successful lookups, so the two warnings counted below come from the two
    // failed ones.
    LogCapture log;
    EXPECT_EQ(module->FindWidget("Score"), nullptr) << "no suffix, not registered";
    EXPECT_EQ(module->FindWidget("Hidden#"), nullptr) << "hidden when the module was made";
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 2);
}

TEST_F(ModuleFramework, LoadingAnOpenModuleAgainReopensTheSameOne) {
    auto* module = LoadSettings();
    ASSERT_NE(module, nullptr);
    Frames(2);
    UIManager::GetInstance().LoadModule("SettingModule", CanvasType::UICanvas);
    EXPECT_EQ(UIManager::GetInstance().FindModule("SettingModule"), module);
    EXPECT_EQ(module->GetElement().Parent()->ChildCount(), 1u) << "no second copy";
    // One opening comes from LoadSettings and one from the second LoadModule call.
    EXPECT_EQ(module->opened, 2);
    // The stack takes the same module twice, so its size counts openings and not distinct modules.
    EXPECT_EQ(UIViewController::GetInstance()->StackSize(), 2u) << "pushed again";
}

TEST_F(ModuleFramework, BackKeyClosesTheTopModuleUnlessTheDealEndAnimationPlays) {
    UIViewController* controller = UIViewController::GetInstance();
    ASSERT_NE(controller, nullptr);
    controller->CheckBackKey(true);  // empty stack: nothing happens
    EXPECT_EQ(controller->StackSize(), 0u);

    auto* module = LoadSettings();
    ASSERT_EQ(controller->StackSize(), 1u);

    // While this flag is set the key press is swallowed: the module gets no close call and stays
    // on the stack.
    controller->roundEndAnimePlaying = true;
    backend->BackKey();
    // A frame is stepped after the key so that the press is handled before the checks.
    Frames(1);
    EXPECT_EQ(module->closed, 0);
    EXPECT_EQ(controller->StackSize(), 1u);

    controller->roundEndAnimePlaying = false;
    backend->BackKey();
    Frames(1);
    EXPECT_EQ(module->closed, 1);
    EXPECT_EQ(controller->StackSize(), 0u);
    // 30 frames of 1/60 s make half a second. The module leaves the stack as soon as it is closed,
    // but its element turns inactive only once the animation is over.
    Frames(30);  // the hide animation ends
    EXPECT_FALSE(module->GetElement().ActiveSelf());
    EXPECT_EQ(UIManager::GetInstance().FindModule("SettingModule"), module) << "closing only hides";
}

TEST_F(ModuleFramework, TheTableIsFoundUnderBothNamesAndNeverStacked) {
    // No type is registered for this name in the test, and a module is still made from the
    // template.
    UIManager::GetInstance().LoadModule("GameModule", CanvasType::GameCanvas);
    auto* game = UIManager::GetInstance().FindModule("GameModule");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(UIManager::GetInstance().FindModule("GameModule_Belote"), game);
    // The module on GameCanvas stays off the stack, so the back key has no entry through which to
    // close it.
    EXPECT_EQ(UIViewController::GetInstance()->StackSize(), 0u);
}

TEST_F(ModuleFramework, PreLoadMakesTheModuleHidden) {
    // Preloading builds the module and makes it findable, but neither shows it nor pushes it,
    // unlike LoadModule.
    UIManager::GetInstance().PreLoadModule("SettingModule", CanvasType::UICanvas);
    auto* module = UIManager::GetInstance().FindModule("SettingModule");
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->GetElement().ActiveSelf());
    EXPECT_EQ(UIViewController::GetInstance()->StackSize(), 0u);
}

TEST_F(ModuleFramework, UnknownAndBrokenAssetsMakeNothing) {
    LogCapture log;
    // This name is not in the fixture's asset table, so the load fails at the lookup and logs one
    // error.
    UIManager::GetInstance().LoadModule("NoSuchModule", CanvasType::UICanvas);
    EXPECT_EQ(UIManager::GetInstance().FindModule("NoSuchModule"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "NoSuchModule不存在！！！！！！"), 1);

    // This name is in the table but its template is cut off in mid JSON, so the load fails later,
    // at parsing. The canvas must be left without a half-built element.
    UIManager::GetInstance().LoadModule("Broken", CanvasType::UICanvas);
    EXPECT_EQ(UIManager::GetInstance().FindModule("Broken"), nullptr);
    EXPECT_EQ(platform::CurrentScene().UICanvasRoot().ChildCount(), 0u);

    // Calls on names never registered are ignored.
    UIManager::GetInstance().OpenModule("Nope");
    UIManager::GetInstance().CloseModule("Nope");
    UIManager::GetInstance().CloseModuleWithoutAnime("Nope");
    UIManager::GetInstance().RemoveModule("Nope");
}

TEST_F(ModuleFramework, OpeningAViewStartsTransparentAndShowsOneFrameLater) {
    // This overload takes a factory instead of a type, which lets the test add a UIView beside the
    // module. myUIView is set inside the factory because LoadModule opens the module before it
    // returns.
    UIManager::GetInstance().RegisterModuleType("SettingModule", [](platform::Element& root) {
        auto* module = root.AddComponent<CountingModule>();
        module->myUIView = root.AddComponent<ui::UIView>();
        return module;
    });
    UIManager::GetInstance().LoadModule("SettingModule", CanvasType::UICanvas);
    auto* module = UIManager::GetInstance().FindModule("SettingModule");
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->myUIView, nullptr);
    // Opening has begun but no frame has run: the view is not yet visible and its alpha is 0, so
    // it cannot flash up at its starting scale.
    EXPECT_FALSE(module->myUIView->IsVisible());
    auto* fade = module->GetElement().GetComponent<platform::FadeGroup>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->Alpha(), 0.0f);
    Frames(1);
    EXPECT_EQ(fade->Alpha(), 1.0f);
    EXPECT_TRUE(module->myUIView->IsVisible());
    // 40 frames are about 0.67 s, enough for the show animation to end with the scale back at
    // exactly 1.
    Frames(40);
    EXPECT_EQ(module->myUIView->Visibility(), ui::ViewVisibility::Visible);
    EXPECT_FLOAT_EQ(module->GetElement().LocalScale().x, 1.0f);
}
