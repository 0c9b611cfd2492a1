#pragma once
// Receives keyboard text while it has the focus (an input field being edited).
#include <string_view>

namespace platform {

enum class EditKey { Backspace, Enter };

class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnEditKey(EditKey key) = 0;
    // The focus moved elsewhere (a touch outside, another field, the field going away).
    virtual void OnFocusLost() = 0;
};

}  // namespace platform
