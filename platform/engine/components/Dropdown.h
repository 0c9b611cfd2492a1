#pragma once
// A choice among option texts (a language, a speed). Its label child ("Label") shows the chosen
// option; a tap opens the list child ("List") with one row per option, drawn above everything else on
// its layer. A tap on a row chooses it and closes the list; a tap anywhere else closes it unchanged.
// The rows are made when the list opens, in the row style the template gives.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Listeners.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/input/PointerHandlers.h"

namespace platform {

class Element;

struct DropdownRowStyle {
    float height = 0;                // 0: the dropdown's own height
    float fontSize = 0;              // 0: the label's
    std::optional<Color> textColor;  // unset: the label's
    Color rowColor{1, 1, 1, 1};
    Color chosenColor{0.85f, 0.9f, 1, 1};
    Sprite rowSprite;
};

class Dropdown : public Component, public PointerClickHandler {
public:
    std::string_view KindName() const override { return "Dropdown"; }

    const std::vector<std::string>& Options() const { return options; }
    // New options keep the chosen index when it still names one, else the first (or none).
    void SetOptions(std::vector<std::string> texts);
    // The chosen option's index; -1 while there are no options.
    int Value() const { return value; }
    // Out of range is refused; listeners hear a change only.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Listeners<int>& OnValueChanged() { return onValueChanged; }
    std::string ChosenText() const;

    bool IsOpen() const { return blocker != nullptr; }
    // Opens the list (when there is something to choose); Hide closes it.
    void Show();
    void Hide();
    // The row of an open list, for tests and the text-fit check; null when closed or out of range.
    Element* Row(int index) const;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    void SetLabelPath(std::string path) { labelPath = std::move(path); }
    void SetListPath(std::string path) { listPath = std::move(path); }
    DropdownRowStyle& RowStyle() { return rowStyle; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply(int index, bool notify);
    void ShowChosen();
    void Choose(int index);
    Element* List() const;
    void BuildRows(Element& list);

    Listeners<int> onValueChanged;
    std::vector<std::string> options;
    int value = -1;
    bool interactable = true;
    std::string labelPath = "Label";
    std::string listPath = "List";
    DropdownRowStyle rowStyle;

    // While open, the list lives in a catcher that covers the layer; it goes back when closed.
    Element* blocker = nullptr;
    LifeWatch blockerWatch;
    Element* openList = nullptr;
    LifeWatch listWatch;
    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        int siblingIndex = 0;
    } listPlacement;
    std::vector<Element*> rows;
};

}  // namespace platform
