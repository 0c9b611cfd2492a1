#pragma once
// A one-line text entry. A tap gives it the keyboard focus; typed text arrives from the backend; Enter
// or a tap elsewhere ends the edit and calls the end-edit listeners with the text. Its text child
// shows the text (with a blinking caret while editing); the placeholder child shows while it is empty.
#include <string>

#include "platform/core/Listeners.h"
#include "platform/engine/Component.h"
#include "platform/engine/input/PointerHandlers.h"
#include "platform/engine/input/TextInputTarget.h"

namespace platform {

class Text;

class InputField : public Component, public PointerClickHandler, public TextInputTarget {
public:
    std::string_view KindName() const override { return "InputField"; }

    const std::string& GetText() const { return text; }
    // Cut to the character limit.
    void SetText(std::string value);
    // Characters (code points, not bytes); 0 means no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsFocused() const { return focused; }
    void Focus();
    void EndEdit();

    // Runs when the field takes the keyboard focus, before any typing.
    Listeners<>& OnSelect() { return onSelect; }
    Listeners<const std::string&>& OnValueChanged() { return onValueChanged; }
    Listeners<const std::string&>& OnEndEdit() { return onEndEdit; }

    // How typed text is shown: the app shapes it like every other text (an Arabic name joins its
    // letters right to left); the field keeps and reports the text as typed.
    using ShownForm = std::string (*)(std::string_view typed);
    static void SetShownForm(ShownForm form);

    void SetTextPath(std::string path) { textPath = std::move(path); }
    void SetPlaceholderPath(std::string path) { placeholderPath = std::move(path); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;
    void OnFocusLost() override;

    static constexpr double CaretBlinkSeconds = 0.53;

protected:
    void Awake() override;
    void Update(const GameClock& clock) override;
    void OnDisable() override;

private:
    void Refresh();

    static ShownForm shownForm;

    std::string text;
    int characterLimit = 0;
    bool interactable = true;
    bool focused = false;
    bool caretVisible = true;
    double caretClock = 0;
    std::string textPath = "Text";
    std::string placeholderPath = "Placeholder";
    Listeners<> onSelect;
    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;
};

}  // namespace platform
