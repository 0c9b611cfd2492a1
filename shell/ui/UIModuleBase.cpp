/*
 * Sets up a module when it awakes and shows or hides its view. Awake collects the marked elements
 * into allChildDic, which FindWidget later reads. Opening hides the view at once and starts a
 * sequence that shows it on the next frame; closing hides it and then pops the back stack.
 */
#include "shell/ui/UIModuleBase.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "shell/ui/UIViewController.h"
#include "shell/ui/WidgetBinding.h"

namespace ui {
namespace {

platform::Sequence ShowNextFrame(UIView* view) {
    co_await platform::NextFrame();
    // Alpha is already 1 when Show starts its fade towards 1, so the scale animation is what is
    // seen.
    view->SetAlpha(1);
    view->Show();
}

}  // namespace

void UIModuleBase::Awake() {
    if (!myUIView) myUIView = GetElement().GetComponent<UIView>();
    // Registration comes first so that the two hooks below can already look widgets up.
    RegisterWidgets();
    BindDeclaredWidgets();
    OnModuleCreated();
}

void UIModuleBase::RegisterWidgets() {
    for (platform::Element* element : ImportantElements(GetElement())) {
        const std::string& name = element->Name();
        // Among elements sharing a name, the first one found is kept.
        if (allChildDic.count(name)) continue;
        UIWidget* widget = element->GetComponent<UIWidget>();
        if (!widget) widget = element->AddComponent<UIWidget>();
        allChildDic.emplace(name, widget);
    }
}

UIWidget* UIModuleBase::FindWidget(const std::string& widgetName) const {
    auto it = allChildDic.find(widgetName);
    if (it != allChildDic.end()) return it->second;
    platform::LogWarning("Widget " + widgetName + " is not registered in " + ModuleName());
    return nullptr;
}

void UIModuleBase::OpenModuleView() {
    if (myUIView) OpenView(myUIView);
}

void UIModuleBase::OpenView(UIView* view) {
    if (!view) return;
    view->HideInstantly();
    platform::Sequences().Start(ShowNextFrame(view), {view, view->Watch()});
}

void UIModuleBase::CloseModuleViewAnime() {
    if (myUIView)
        myUIView->Hide();
    else
        GetElement().SetActive(false);
    if (UIViewController* controller = UIViewController::GetInstance()) controller->PopViewOnly();
}

void UIModuleBase::AdjustImageWidth(platform::Element& rect, float maxWidth) {
    const platform::Vec2 size = rect.Size();
    // Only shrinks, and keeps the height: with maxWidth 200, 300 x 50 becomes 200 x 50, while 150
    // x 50 stays as it is.
    if (size.x > maxWidth) rect.SetSize({maxWidth, size.y});
}

}  // namespace ui
