#pragma once
// Base of every screen, panel and dialog: the component at the root of a module's element tree. When it
// is made it registers the module's named elements (names ending in "#" or "*") as widgets.
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Element.h"
#include "shell/ui/UIView.h"
#include "shell/ui/UIWidget.h"

namespace ui {

class UIModuleBase : public platform::Component {
public:
    std::string_view KindName() const override { return "UIModuleBase"; }

    const std::string& ModuleName() const { return GetElement().Name(); }

    // The named element, by its full name including the suffix ("TakeBtn#"); null and a warning for a
    // name this module did not register.
    UIWidget* FindWidget(const std::string& widgetName) const;

    // Shows the module; screens extend it to refresh their content and call the base first.
    virtual void OpenModuleView();
    // What closing means for a screen (save, sound, log); ends with CloseModuleViewAnime(). The base
    // does nothing.
    virtual void CloseThisView() {}
    // Hides the view (or, with no view, deactivates the module), then pops the back stack.
    virtual void CloseModuleViewAnime();

    // Not visible and transparent at once, then one frame later opaque and shown animated.
    void OpenView(UIView* view);
    static void AdjustImageWidth(platform::Element& rect, float maxWidth);

    UIView* myUIView = nullptr;
    std::map<std::string, UIWidget*> allChildDic;

protected:
    // The creation hook: registers the named elements, binds the screen's declared widgets
    // (BoundModule), then calls OnModuleCreated.
    void Awake() override;
    virtual void BindDeclaredWidgets() {}
    virtual void OnModuleCreated() {}

private:
    void RegisterWidgets();
};

}  // namespace ui
