#pragma once
// Base of a screen that binds its named widgets from the list it declares (see WidgetBinding.h):
//
//   class HallModule : public ui::BoundModule<HallModule> {
//   public:
//       static ui::WidgetList<HallModule> DeclaredWidgets();
//   ...
//
// The list is bound once, when the module is made and before OnModuleCreated runs; a widget that is
// missing or lacks its part is logged and its member stays null. Registering the screen with
// UIManager::RegisterModuleType<HallModule>("HallModule") also hands the list to the templates test.
#include "shell/ui/UIModuleBase.h"
#include "shell/ui/WidgetBinding.h"

namespace ui {

template <class Screen>
class BoundModule : public UIModuleBase {
protected:
    // True when every declared widget was found with its part.
    bool AllWidgetsBound() const { return allBound; }

    void BindDeclaredWidgets() final {
        allBound = true;
        auto& screen = static_cast<Screen&>(*this);
        for (const WidgetBinding<Screen>& binding : Screen::DeclaredWidgets()) {
            for (std::size_t index = 0; index < binding.declared.count; ++index) {
                const std::string name = binding.declared.NameAt(index);
                auto it = allChildDic.find(name);
                UIWidget* widget = it == allChildDic.end() ? nullptr : it->second;
                if (binding.assign(screen, index, widget)) continue;
                ReportUnboundWidget(ModuleName(), name, binding.declared.kind, widget != nullptr);
                allBound = false;
            }
        }
    }

private:
    bool allBound = false;
};

}  // namespace ui
