/*
 * Keeps screen modules by name and drives their creation, opening and closing. CreateModule takes
 * a root from the ObjectPool, makes sure it has a module component and registers it; LoadModule
 * goes on to open it, while PreLoadModule leaves it inactive. Opening shows the module and, unless
 * its name is in the expected list, pushes it on the view controller's back stack. Lookups go
 * through FindModule, which checks a life watch and answers null for a destroyed module.
 */
#include "shell/ui/UIManager.h"

#include <algorithm>

#include "shell/ui/ObjectPool.h"
#include "shell/ui/SystemDefine.h"
#include "shell/ui/UIViewController.h"

namespace ui {

void UIManager::RegisterModuleType(const std::string& moduleName, ModuleFactory factory,
                                   std::vector<WidgetDeclaration> declared) {
    // Registering a name again replaces both its factory and its widget declarations.
    factories[moduleName] = std::move(factory);
    declaredWidgets[moduleName] = std::move(declared);
}

bool UIManager::IsExpected(const std::string& moduleName) const {
    return std::find(_expectModuleName.begin(), _expectModuleName.end(), moduleName) != _expectModuleName.end();
}

UIModuleBase* UIManager::CreateModule(const std::string& moduleName, CanvasType canvasType) {
    platform::Element* layer = SystemDefine::LayerRoot(canvasType);
    if (!layer) return nullptr;
    // This overload skips the pool's Init call, so a PoolObject on the root starts no recycle
    // timer.
    platform::Element* root = ObjectPool::GetInstance().SpawnObject(moduleName, layer, {});
    if (!root) return nullptr;
    // AddModule takes its key from the root's name, so the name must be set before that call.
    root->SetName(moduleName);
    // A module component already on the root wins over the registered factory.
    UIModuleBase* module = root->GetComponent<UIModuleBase>();
    if (!module) {
        auto factory = factories.find(moduleName);
        module = factory != factories.end() ? factory->second(*root) : root->AddComponent<UIModuleBase>();
    }
    if (!module) return nullptr;
    AddModule(module);
    // The table screen answers to both names.
    if (moduleName == "GameModule") allModules.emplace("GameModule_Belote", Registered{module, module->Watch()});
    return module;
}

void UIManager::LoadModule(const std::string& moduleName, CanvasType canvasType) {
    if (!FindModule(moduleName)) CreateModule(moduleName, canvasType);
    // Looked up again because creation can fail, for example without a layer root; then nothing is
    // opened.
    if (FindModule(moduleName)) OpenModule(moduleName);
}

void UIManager::PreLoadModule(const std::string& moduleName, CanvasType canvasType) {
    if (FindModule(moduleName)) return;
    if (UIModuleBase* module = CreateModule(moduleName, canvasType)) module->GetElement().SetActive(false);
}

void UIManager::OpenModule(const std::string& moduleName) {
    UIModuleBase* module = FindModule(moduleName);
    if (!module) return;
    module->GetElement().SetActive(true);
    module->GetElement().SetAsLastSibling();
    module->OpenModuleView();
    if (!IsExpected(moduleName))
        if (UIViewController* controller = UIViewController::GetInstance()) controller->PushView(module);
}

void UIManager::CloseModule(const std::string& moduleName) {
    UIModuleBase* module = FindModule(moduleName);
    if (!module) return;
    // Expected modules close directly, without the CloseThisView hook that other screens override.
    if (IsExpected(moduleName))
        module->CloseModuleViewAnime();
    else
        module->CloseThisView();
}

void UIManager::CloseModuleWithoutAnime(const std::string& moduleName) {
    if (UIModuleBase* module = FindModule(moduleName)) module->GetElement().SetActive(false);
}

UIModuleBase* UIManager::FindModule(const std::string& moduleName) const {
    auto it = allModules.find(moduleName);
    if (it == allModules.end() || platform::Expired(it->second.life)) return nullptr;
    return it->second.module;
}

void UIManager::AddModule(UIModuleBase* module) {
    if (module) allModules.emplace(module->ModuleName(), Registered{module, module->Watch()});
}

void UIManager::RemoveModule(const std::string& moduleName) { allModules.erase(moduleName); }

}  // namespace ui
