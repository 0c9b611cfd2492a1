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

namespace ui {

class UIManager : public platform::Singleton<UIManager> {
public:
    // Screens register the component type of their module, so the module's root gets it when made.
    // Unregistered names get a plain UIModuleBase.
    using ModuleFactory = std::function<UIModuleBase*(platform::Element& root)>;
    void RegisterModuleType(const std::string& moduleName, ModuleFactory factory);
    template <class T>
    void RegisterModuleType(const std::string& moduleName) {
        RegisterModuleType(moduleName, [](platform::Element& root) { return root.AddComponent<T>(); });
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
};

}  // namespace ui
