/*
 * Stores a label's string under a serial from a counter shared by all labels, and measures it on
 * request.
 */
#include "platform/engine/components/Text.h"

#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"

namespace platform {
namespace {

std::uint64_t lastTextSerial = 0;

}  // namespace

void Text::SetText(std::string value) {
    // The serial is 0 until the first call, which therefore goes through even with an equal text.
    if (value == text && serial != 0) return;
    text = std::move(value);
    serial = ++lastTextSerial;
}

Vec2 Text::PreferredSize() const {
    const float wrapWidth = wrap ? GetElement().Size().x : 0;
    return Engine::GetInstance().Measurer().Measure(text, fontSize, bold, wrapWidth);
}

}  // namespace platform
