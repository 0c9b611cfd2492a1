#include "shell/ui/UIModuleBase.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "shell/ui/SystemDefine.h"
#include "shell/ui/UIViewController.h"

namespace ui {
namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The root and its active descendants, depth first, root first. Hidden parts are skipped whole.
void CollectActive(platform::Element& element, std::vector<platform::Element*>& out) {
    if (!element.ActiveInHierarchy()) return;
    out.push_back(&element);
    for (std::size_t i = 0; i < element.ChildCount(); ++i) CollectActive(*element.Child(i), out);
}

platform::Sequence ShowNextFrame(UIView* view) {
    co_await platform::NextFrame();
    view->SetAlpha(1);
    view->Show();
}

}  // namespace

void UIModuleBase::Awake() {
    if (!myUIView) myUIView = GetElement().GetComponent<UIView>();
    RegisterWidgets();
    OnModuleCreated();
}

void UIModuleBase::RegisterWidgets() {
    std::vector<platform::Element*> elements;
    CollectActive(GetElement(), elements);
    for (platform::Element* element : elements) {
        const std::string& name = element->Name();
        bool important = false;
        for (const char* suffix : SystemDefine::Important_Widget_Token) important = important || EndsWith(name, suffix);
        if (!important || allChildDic.count(name)) continue;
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
    if (UIViewController* controller = UIViewController::Instance()) controller->PopViewOnly();
}

void UIModuleBase::AdjustImageWidth(platform::Element& rect, float maxWidth) {
    const platform::Vec2 size = rect.Size();
    if (size.x > maxWidth) rect.SetSize({maxWidth, size.y});
}

}  // namespace ui
