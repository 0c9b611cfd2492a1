/*
 * Keeps a line of typed text and redraws the label and placeholder that show it. Focus registers
 * the field for keyboard input; typed bytes and backspaces then go through SetText, which cuts,
 * stores, redraws and notifies in that order. Update blinks the caret while the field is focused.
 * An edit ends through EndEdit or OnFocusLost, and both clear the focus and redraw before the
 * end-edit listeners run.
 */
#include "platform/engine/components/InputField.h"

#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Utf8.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Text.h"
#include "platform/engine/text/TextLines.h"

namespace platform {

void InputField::Awake() {
    ReceiveUpdates(true);
    Refresh();
}

void InputField::SetText(std::string value) {
    if (characterLimit > 0) value = Utf8Truncate(value, characterLimit);
    // Compared after the cut, so typing at the end of a full field neither redraws nor notifies.
    if (value == text) return;
    text = std::move(value);
    Refresh();
    onValueChanged.Invoke(text);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit < 0 ? 0 : limit;
    // Passing the stored text back lets SetText do the cutting and the notifying: with a limit of
    // 3, "abcde" becomes "abc".
    if (characterLimit > 0 && Utf8Length(text) > static_cast<std::size_t>(characterLimit)) SetText(text);
}

void InputField::Focus() {
    if (focused || !IsActiveAndEnabled()) return;
    focused = true;
    caretVisible = true;
    caretClock = 0;
    Input().FocusText(this, Watch());
    Refresh();
    onSelect.Invoke();
}

void InputField::EndEdit() {
    if (!focused) return;
    // Cleared before the release, so an OnFocusLost call arriving during it returns early and
    // listeners hear one end.
    focused = false;
    // At shutdown the engine may already be on its way out.
    if (Engine::HasInstance()) Input().ReleaseText(this);
    Refresh();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (interactable && FadeGroup::AllowsInteraction(GetElement())) Focus();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused) return;
    std::string typed;
    // Keyboards may send line breaks or tabs; a one-line field keeps printable text only.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typed.push_back(c);
    // Bytes of multi-byte characters are 0x80 and above, so they pass the filter; a chunk that is
    // not valid UTF-8 is dropped whole.
    if (typed.empty() || !Utf8Valid(typed)) return;
    SetText(text + typed);
}

void InputField::OnEditKey(EditKey key) {
    if (!focused) return;
    if (key == EditKey::Backspace)
        SetText(Utf8DropLast(text));
    else
        EndEdit();
}

void InputField::OnFocusLost() {
    if (!focused) return;
    focused = false;
    Refresh();
    onEndEdit.Invoke(text);
}

void InputField::OnDisable() {
    EndEdit();
}

void InputField::Update(const GameClock& clock) {
    if (!focused) return;
    KeepFramesComing();
    caretClock += clock.RealDelta();
    if (caretClock >= CaretBlinkSeconds) {
        caretClock = 0;
        caretVisible = !caretVisible;
        Refresh();
    }
}

InputField::ShownForm InputField::shownForm = nullptr;

void InputField::SetShownForm(ShownForm form) {
    shownForm = form;
}

void InputField::Refresh() {
    if (Element* label = GetElement().Find(textPath))
        if (auto* t = label->GetComponent<Text>()) {
            std::string shown = shownForm ? shownForm(text) : text;
            // The caret sits where typing goes on: the left end of a right-to-left line.
            if (focused && caretVisible) shown = HoldsRightToLeft(shown) ? "|" + shown : shown + "|";
            t->SetText(std::move(shown));
        }
    if (Element* placeholder = GetElement().Find(placeholderPath)) placeholder->SetActive(text.empty() && !focused);
}

}  // namespace platform
