/*
 * Shows a list of options on demand and keeps the index of the chosen one. Show moves the list
 * element from its home below this element into a blocker created on the root, whose tap listener
 * closes it; Hide reverses that from the saved placement. Rows are built at each opening and
 * destroyed at closing. Life watches guard the raw pointers to the list, the blocker and this
 * component, since each can be destroyed on its own.
 */
#include "platform/engine/components/Dropdown.h"

#include "platform/engine/Element.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/PointerListener.h"
#include "platform/engine/components/Text.h"

namespace platform {

void Dropdown::Awake() {
    ShowChosen();
    if (Element* list = List()) list->SetActive(false);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // Closes first, as open rows and the indices they captured belong to the old options.
    Hide();
    options = std::move(texts);
    // An index that still exists is kept even if its text has changed; otherwise the first option
    // is chosen, or -1 for none. Listeners are not called for this.
    if (options.empty())
        value = -1;
    else if (value < 0 || value >= static_cast<int>(options.size()))
        value = 0;
    ShowChosen();
}

void Dropdown::Apply(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    // Choosing the current value again refreshes the label but calls no listener.
    const bool changed = index != value;
    value = index;
    ShowChosen();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Dropdown::SetValue(int index) {
    Apply(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Apply(index, false);
}

std::string Dropdown::ChosenText() const {
    return value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string();
}

void Dropdown::ShowChosen() {
    if (Element* label = GetElement().Find(labelPath))
        if (auto* text = label->GetComponent<Text>()) text->SetText(ChosenText());
}

Element* Dropdown::List() const {
    // While open, the list sits in the blocker and no longer below this element, so the search by
    // path would miss it.
    if (openList && !Expired(listWatch)) return openList;
    return GetElement().Find(listPath);
}

Element* Dropdown::Row(int index) const {
    if (!IsOpen() || index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return rows[index];
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!interactable || !FadeGroup::AllowsInteraction(GetElement())) return;
    if (IsOpen())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsOpen() || options.empty() || !GetElement().ActiveInHierarchy()) return;
    Element* list = GetElement().Find(listPath);
    if (!list) return;
    Element& layer = *GetElement().Root();
    blocker = layer.CreateChild("DropdownBlocker");
    blockerWatch = blocker->Watch();
    blocker->Stretch();
    auto* catcher = blocker->AddComponent<Image>();
    catcher->SetColor({0, 0, 0, 0});
    // The tap listener captures a raw this; the watch tells it whether this component still exists
    // when the tap comes.
    const LifeWatch alive = Watch();
    blocker->AddComponent<PointerListener>()->onTap = [this, alive](const PointerEvent&) {
        if (!Expired(alive)) Hide();
    };

    // Saved before BuildRows resizes and moves the list and before SetParent takes it away, so
    // that Hide can restore its original state.
    listPlacement = {list->AnchorMin(),        list->AnchorMax(), list->Pivot(),
                     list->AnchoredPosition(), list->SizeDelta(), list->SiblingIndex()};
    openList = list;
    listWatch = list->Watch();
    list->SetActive(true);
    BuildRows(*list);
    list->SetParent(*blocker, true);
}

void Dropdown::BuildRows(Element& list) {
    rows.clear();
    const Text* label = nullptr;
    if (Element* labelElement = GetElement().Find(labelPath)) label = labelElement->GetComponent<Text>();
    const float height = rowStyle.height > 0 ? rowStyle.height : GetElement().Size().y;
    const float fontSize = rowStyle.fontSize > 0 ? rowStyle.fontSize : label ? label->FontSize() : 40;
    const Color textColor = rowStyle.textColor ? *rowStyle.textColor : label ? label->GetColor() : Color{0, 0, 0, 1};
    // The list grows down from its top edge to hold every row.
    const float top = list.AnchoredPosition().y + list.Size().y * (1 - list.Pivot().y);
    list.SetSize({list.Size().x, height * static_cast<float>(options.size())});
    // Keeps the top edge in place: position 100, height 60 and pivot 0.5 put the top at 130; three
    // rows of 40 make the height 120, so the position becomes 130 - 60 = 70.
    list.SetAnchoredPosition({list.AnchoredPosition().x, top - list.Size().y * (1 - list.Pivot().y)});
    const LifeWatch alive = Watch();
    for (std::size_t i = 0; i < options.size(); ++i) {
        Element* row = list.CreateChild("Item" + std::to_string(i));
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, height});
        row->SetAnchoredPosition({0, -height * static_cast<float>(i)});
        auto* back = row->AddComponent<Image>();
        back->SetSprite(rowStyle.rowSprite);
        back->SetColor(static_cast<int>(i) == value ? rowStyle.chosenColor : rowStyle.rowColor);
        const int index = static_cast<int>(i);
        row->AddComponent<PointerListener>()->onTap = [this, alive, index](const PointerEvent&) {
            if (!Expired(alive)) Choose(index);
        };
        Element* caption = row->CreateChild("ItemLabel");
        caption->Stretch();
        caption->SetSizeDelta({-height * 0.5f, 0});
        auto* text = caption->AddComponent<Text>();
        text->SetText(options[i]);
        text->SetFontSize(fontSize);
        text->SetColor(textColor);
        text->SetAlignment(label ? label->Alignment() : TextAlignment::MiddleLeft);
        text->SetOverflow(TextOverflow::Shrink);
        text->SetRaycastTarget(false);
        rows.push_back(row);
    }
}

void Dropdown::Choose(int index) {
    // Closes before setting the value, so a listener called by SetValue finds the dropdown closed
    // and can replace its options.
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (!IsOpen()) return;
    Element* list = openList && !Expired(listWatch) ? openList : nullptr;
    if (list) {
        for (Element* row : rows) row->Destroy();
        // The sibling index counts within a parent, so the list goes home before it is set.
        list->SetParent(GetElement(), false);
        list->SetSiblingIndex(listPlacement.siblingIndex);
        list->SetAnchorMin(listPlacement.anchorMin);
        list->SetAnchorMax(listPlacement.anchorMax);
        list->SetPivot(listPlacement.pivot);
        list->SetAnchoredPosition(listPlacement.anchoredPosition);
        list->SetSizeDelta(listPlacement.sizeDelta);
        list->SetActive(false);
    }
    rows.clear();
    openList = nullptr;
    // Comes after the list has moved out, or the list would be destroyed along with the blocker.
    if (!Expired(blockerWatch)) blocker->Destroy();
    blocker = nullptr;
}

void Dropdown::OnDisable() {
    Hide();
}

// Unlike Hide, this does not bring the list home, since the element it belongs to is going away.
void Dropdown::OnDestroy() {
    // The list went with this element's tree only when it was at home; an open one sits in the catcher.
    if (IsOpen() && !Expired(blockerWatch)) blocker->Destroy();
    blocker = nullptr;
    openList = nullptr;
    rows.clear();
}

}  // namespace platform
