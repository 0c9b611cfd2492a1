#pragma once
// A screen's named widgets, declared once as a list of bindings: the widget's full name, the kind of
// part the screen needs of it, and the member that keeps that part. The module binds the list when it
// is made (BoundModule), and a test walks every shipped template to check that each declared name
// exists with its kind, so a renamed or missing widget fails a test rather than a screen.
//
//   ui::WidgetList<HallModule> HallModule::DeclaredWidgets() {
//       static constexpr ui::WidgetBinding<HallModule> widgets[] = {
//           ui::Bind<&HallModule::startBtn>("StartBtn#"),   // platform::Button* startBtn
//           ui::Bind<&HallModule::goalText>("Goal#"),       // platform::Text* goalText
//           ui::Bind<&HallModule::themes>("Theme{0}#"),     // std::array<platform::Toggle*, 4> themes
//       };
//       return widgets;
//   }
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Element.h"
#include "shell/ui/UIWidget.h"

namespace ui {

enum class WidgetKind {
    Element,
    Text,
    Image,
    RawImage,
    Button,
    InputField,
    Toggle,
    Switch,
    Slider,
    Dropdown,
    Scrollbar,
    ScrollArea,
    FadeGroup
};

std::string_view WidgetKindName(WidgetKind kind);

// What a binding asks of a template: an active element of that name with a part of that kind. A
// binding to an array member names a pattern ("Player{0}HandCard#") and asks for one widget per index.
struct WidgetDeclaration {
    std::string_view name;
    WidgetKind kind;
    std::size_t count = 1;

    // The widget name for one index: the pattern with "{0}" replaced by it, or the name itself.
    std::string NameAt(std::size_t index) const;
};

// The part a member of type Part* takes from a widget, and its kind: the element itself (Element* or
// UIWidget*) or one of the parts UIWidget offers.
template <class Part>
constexpr WidgetKind KindOf() {
    if constexpr (std::is_same_v<Part, platform::Element> || std::is_same_v<Part, UIWidget>)
        return WidgetKind::Element;
    else if constexpr (std::is_same_v<Part, platform::Text>)
        return WidgetKind::Text;
    else if constexpr (std::is_same_v<Part, platform::Image>)
        return WidgetKind::Image;
    else if constexpr (std::is_same_v<Part, platform::RawImage>)
        return WidgetKind::RawImage;
    else if constexpr (std::is_same_v<Part, platform::Button>)
        return WidgetKind::Button;
    else if constexpr (std::is_same_v<Part, platform::InputField>)
        return WidgetKind::InputField;
    else if constexpr (std::is_same_v<Part, platform::Toggle>)
        return WidgetKind::Toggle;
    else if constexpr (std::is_same_v<Part, platform::Switch>)
        return WidgetKind::Switch;
    else if constexpr (std::is_same_v<Part, platform::Slider>)
        return WidgetKind::Slider;
    else if constexpr (std::is_same_v<Part, platform::Dropdown>)
        return WidgetKind::Dropdown;
    else if constexpr (std::is_same_v<Part, platform::Scrollbar>)
        return WidgetKind::Scrollbar;
    else if constexpr (std::is_same_v<Part, platform::ScrollArea>)
        return WidgetKind::ScrollArea;
    else {
        static_assert(std::is_same_v<Part, platform::FadeGroup>, "a widget binds its element or a UIWidget part");
        return WidgetKind::FadeGroup;
    }
}

template <class Part>
Part* PartOf(UIWidget& widget) {
    if constexpr (std::is_same_v<Part, UIWidget>)
        return &widget;
    else if constexpr (std::is_same_v<Part, platform::Element>)
        return &widget.RectTrans();
    else if constexpr (std::is_same_v<Part, platform::Text>)
        return widget.Text();
    else if constexpr (std::is_same_v<Part, platform::Image>)
        return widget.Image();
    else if constexpr (std::is_same_v<Part, platform::RawImage>)
        return widget.RawImage();
    else if constexpr (std::is_same_v<Part, platform::Button>)
        return widget.Button();
    else if constexpr (std::is_same_v<Part, platform::InputField>)
        return widget.InputField();
    else if constexpr (std::is_same_v<Part, platform::Toggle>)
        return widget.Toggle();
    else if constexpr (std::is_same_v<Part, platform::Switch>)
        return widget.Switch();
    else if constexpr (std::is_same_v<Part, platform::Slider>)
        return widget.Slider();
    else if constexpr (std::is_same_v<Part, platform::Dropdown>)
        return widget.Dropdown();
    else if constexpr (std::is_same_v<Part, platform::Scrollbar>)
        return widget.Scrollbar();
    else if constexpr (std::is_same_v<Part, platform::ScrollArea>)
        return widget.ScrollRect();
    else
        return widget.MyCanvasGroup();
}

template <class Screen>
struct WidgetBinding {
    WidgetDeclaration declared;
    // Stores the widget's part (null for no widget) in the screen's member, at the index for an array
    // member; false when there is none.
    bool (*assign)(Screen& screen, std::size_t index, UIWidget* widget);
};

template <class Screen>
using WidgetList = std::span<const WidgetBinding<Screen>>;

namespace detail {
template <class Member>
struct MemberOf;
template <class Screen, class Part>
struct MemberOf<Part * Screen::*> {
    using ScreenType = Screen;
    using PartType = Part;
    static constexpr std::size_t count = 1;
    static Part*& Slot(Screen& screen, Part* Screen::*member, std::size_t) { return screen.*member; }
};
template <class Screen, class Part, std::size_t N>
struct MemberOf<std::array<Part*, N> Screen::*> {
    using ScreenType = Screen;
    using PartType = Part;
    static constexpr std::size_t count = N;
    static Part*& Slot(Screen& screen, std::array<Part*, N> Screen::*member, std::size_t index) {
        return (screen.*member)[index];
    }
};
}  // namespace detail

// A binding of the widget `name` to the member `Member`: a pointer to a part (Text*, Button*, ...), or
// an std::array of them bound to the pattern's widgets for indexes 0, 1, ...
template <auto Member>
constexpr auto Bind(std::string_view name) {
    using Of = detail::MemberOf<decltype(Member)>;
    using Screen = typename Of::ScreenType;
    using Part = typename Of::PartType;
    return WidgetBinding<Screen>{{name, KindOf<Part>(), Of::count},
                                 [](Screen& screen, std::size_t index, UIWidget* widget) {
                                     Part*& slot = Of::Slot(screen, Member, index);
                                     slot = widget ? PartOf<Part>(*widget) : nullptr;
                                     return slot != nullptr;
                                 }};
}

template <class Screen>
std::vector<WidgetDeclaration> Declarations(WidgetList<Screen> bindings) {
    std::vector<WidgetDeclaration> declared;
    for (const WidgetBinding<Screen>& binding : bindings) declared.push_back(binding.declared);
    return declared;
}

// The elements a module registers as widgets when it is made: the root and its descendants that are
// active then, depth first, whose names end in "#" or "*".
std::vector<platform::Element*> ImportantElements(platform::Element& root);

// What is wrong with a module's tree for these declarations, one line each ("PlayBtn#: no Button");
// empty when every declared widget is there with its kind.
std::vector<std::string> CheckDeclaredWidgets(platform::Element& moduleRoot,
                                              std::span<const WidgetDeclaration> declared);

// Logs, for a module being bound, a widget that is missing or lacks the declared part.
void ReportUnboundWidget(std::string_view moduleName, std::string_view widgetName, WidgetKind kind, bool widgetFound);

}  // namespace ui
