#pragma once
// The registry of screen modules. Modules are made once from their template (named after the module),
// kept by name, shown and hidden; all but a few enter the back stack when opened.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "shell/ui/CanvasType.h"
#include "shell/ui/UIModuleBase.h"
#include "shell/ui/WidgetBinding.h"

namespace ui {

class UIManager : public platform::Singleton<UIManager> {
public:
    // Screens register the component type of their module, so the module's root gets it when made.
    // Unregistered names get a plain UIModuleBase. A screen that declares its widgets (BoundModule)
    // leaves the declarations here for the test that checks them against the shipped templates.
    using ModuleFactory = std::function<UIModuleBase*(platform::Element& root)>;
    void RegisterModuleType(const std::string& moduleName, ModuleFactory factory,
                            std::vector<WidgetDeclaration> declaredWidgets = {});
    template <class T>
    void RegisterModuleType(const std::string& moduleName) {
        std::vector<WidgetDeclaration> declared;
        if constexpr (requires { T::DeclaredWidgets(); }) declared = Declarations<T>(T::DeclaredWidgets());
        RegisterModuleType(
            moduleName, [](platform::Element& root) { return root.AddComponent<T>(); }, std::move(declared));
    }
    // The names of the registered module types, each with the widgets its screen declares.
    const std::map<std::string, std::vector<WidgetDeclaration>>& RegisteredModuleTypes() const {
        return declaredWidgets;
    }

    void LoadModule(const std::string& moduleName, CanvasType canvasType);
    void PreLoadModule(const std::string& moduleName, CanvasType canvasType);
    void OpenModule(const std::string& moduleName);
    void CloseModule(const std::string& moduleName);
    void CloseModuleWithoutAnime(const std::string& moduleName);
    UIModuleBase* FindModule(const std::string& moduleName) const;
    void AddModule(UIModuleBase* module);
    void RemoveModule(const std::string& moduleName);

    bool IsExpected(const std::string& moduleName) const;

    const std::vector<std::string> _expectModuleName = {"GameModule", "BidModule", "LobbyModule",
                                                        "SelectTrumpCardModule"};

private:
    UIModuleBase* CreateModule(const std::string& moduleName, CanvasType canvasType);

    struct Registered {
        UIModuleBase* module;
        platform::LifeWatch life;  // a module destroyed behind our back is never handed out
    };
    std::map<std::string, Registered> allModules;
    std::map<std::string, ModuleFactory> factories;
    std::map<std::string, std::vector<WidgetDeclaration>> declaredWidgets;
};

}  // namespace ui
