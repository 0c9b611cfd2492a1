/*
 * Checks a module's element tree against the widgets its screen declares. The tree is first
 * flattened to the active elements with a marked name, then each declaration is expanded to one
 * name per index and looked up in that list, and the element found is asked for the declared kind
 * of part. Problems come back as text instead of stopping the check, so one pass reports them all.
 * The log function words the same two failures, missing widget and missing part, for a module
 * being bound.
 */
#include "shell/ui/WidgetBinding.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "shell/ui/SystemDefine.h"

namespace ui {
namespace {

// The length test comes first because size() is unsigned: for a text shorter than the suffix the
// subtraction would wrap to a huge position and compare would throw.
bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// One matching suffix from the shared token list is enough. The match is on the end of the name
// only, so a marker in the middle does not count.
bool IsImportant(const std::string& name) {
    for (const char* suffix : SystemDefine::Important_Widget_Token)
        if (EndsWith(name, suffix)) return true;
    return false;
}

// Hidden parts are skipped whole, as a module registers only what is active when it is made.
void CollectImportant(platform::Element& element, std::vector<platform::Element*>& out) {
    if (!element.ActiveInHierarchy()) return;
    // The parent goes in before its children, and children in index order. Lookups that take the
    // first element of a name depend on this order.
    if (IsImportant(element.Name())) out.push_back(&element);
    for (std::size_t i = 0; i < element.ChildCount(); ++i) CollectImportant(*element.Child(i), out);
}

// Asks the element itself, not a UIWidget, so a tree can be checked before widgets are added to
// it. A new WidgetKind needs a case here and in WidgetKindName, or it counts as absent and is
// printed as "?".
bool HasKind(const platform::Element& element, WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Element:
            return true;
        case WidgetKind::Text:
            return element.GetComponent<platform::Text>() != nullptr;
        case WidgetKind::Image:
            return element.GetComponent<platform::Image>() != nullptr;
        case WidgetKind::RawImage:
            return element.GetComponent<platform::RawImage>() != nullptr;
        case WidgetKind::Button:
            return element.GetComponent<platform::Button>() != nullptr;
        case WidgetKind::InputField:
            return element.GetComponent<platform::InputField>() != nullptr;
        case WidgetKind::Toggle:
            return element.GetComponent<platform::Toggle>() != nullptr;
        case WidgetKind::Switch:
            return element.GetComponent<platform::Switch>() != nullptr;
        case WidgetKind::Slider:
            return element.GetComponent<platform::Slider>() != nullptr;
        case WidgetKind::Dropdown:
            return element.GetComponent<platform::Dropdown>() != nullptr;
        case WidgetKind::Scrollbar:
            return element.GetComponent<platform::Scrollbar>() != nullptr;
        case WidgetKind::ScrollArea:
            return element.GetComponent<platform::ScrollArea>() != nullptr;
        case WidgetKind::FadeGroup:
            return element.GetComponent<platform::FadeGroup>() != nullptr;
    }
    return false;
}

}  // namespace

std::string_view WidgetKindName(WidgetKind kind) {
    switch (kind) {
        case WidgetKind::Element:
            return "Element";
        case WidgetKind::Text:
            return "Text";
        case WidgetKind::Image:
            return "Image";
        case WidgetKind::RawImage:
            return "RawImage";
        case WidgetKind::Button:
            return "Button";
        case WidgetKind::InputField:
            return "InputField";
        case WidgetKind::Toggle:
            return "Toggle";
        case WidgetKind::Switch:
            return "Switch";
        case WidgetKind::Slider:
            return "Slider";
        case WidgetKind::Dropdown:
            return "Dropdown";
        case WidgetKind::Scrollbar:
            return "Scrollbar";
        case WidgetKind::ScrollArea:
            return "ScrollArea";
        case WidgetKind::FadeGroup:
            return "FadeGroup";
    }
    return "?";
}

std::string WidgetDeclaration::NameAt(std::size_t index) const {
    std::string text(name);
    // Only the first "{0}" is replaced: "Theme{0}#" at index 2 gives "Theme2#". A name without the
    // pattern comes back unchanged for every index.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(index));
    return text;
}

std::vector<platform::Element*> ImportantElements(platform::Element& root) {
    std::vector<platform::Element*> found;
    CollectImportant(root, found);
    return found;
}

std::vector<std::string> CheckDeclaredWidgets(platform::Element& moduleRoot,
                                              std::span<const WidgetDeclaration> declared) {
    const std::vector<platform::Element*> widgets = ImportantElements(moduleRoot);
    std::vector<std::string> problems;
    for (const WidgetDeclaration& d : declared) {
        // A plain member has count 1 and is checked once; an array of 4 checks indexes 0 to 3, and
        // each missing one gets its own line.
        for (std::size_t index = 0; index < d.count; ++index) {
            const std::string name = d.NameAt(index);
            const platform::Element* element = nullptr;
            for (const platform::Element* candidate : widgets)
                if (candidate->Name() == name) {
                    element = candidate;  // the first of a name is the one registered
                    break;
                }
            if (!element)
                problems.push_back(fmt::format("{}: missing (or hidden when the module is made)", name));
            else if (!HasKind(*element, d.kind))
                problems.push_back(fmt::format("{}: no {}", name, WidgetKindName(d.kind)));
        }
    }
    return problems;
}

// The kind appears in the message only when the widget was found; for a missing widget it is
// ignored.
void ReportUnboundWidget(std::string_view moduleName, std::string_view widgetName, WidgetKind kind, bool widgetFound) {
    platform::LogError(widgetFound
                           ? fmt::format("{}: widget \"{}\" has no {}", moduleName, widgetName, WidgetKindName(kind))
                           : fmt::format("{}: widget \"{}\" is missing", moduleName, widgetName));
}

}  // namespace ui
